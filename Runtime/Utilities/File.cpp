#include "Runtime/Utilities/File.h"
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/File/FileAccessor.h"
#include "Runtime/File/FileSystem.h"
#include "Runtime/File/FileSystemHandler.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Threads/Thread.h"
#include <cstring>

namespace
{
// One handler call moves at most this much; the loops go on past it.
constexpr uint64_t kFileMaxTransferChunk = uint64_t(1) << 30;
constexpr uint64_t kFileMaxOffset = static_cast<uint64_t>(INT64_MAX);
constexpr int kFileOpenAttempts = 5;
constexpr double kFileOpenRetryDelaySeconds = 0.2;
} // namespace

File::File() : m_Entry(nullptr), m_Accessor(nullptr), m_Position(0), m_HandlerAtPosition(false)
{
}

File::~File()
{
    Close();
}

bool File::Open(const FileEntryData& entry, FileOpenMode mode, uint32_t flags)
{
    CloseInternal(false);
    m_Position = 0;
    m_HandlerAtPosition = false;
    FileSystemHandler* handler = entry.GetFileSystemHandler();
    if (handler == nullptr || entry.GetPath()[0] == '\0')
        return false;

    m_Entry = NUVEX_NEW(FileEntryData, kMemResource)(entry);
    m_Accessor = NUVEX_NEW(FileAccessor, kMemResource)();
    // A folder opens on this platform but reads and writes nothing: it is
    // refused here so that callers see one failure at the open.
    if (handler->IsDirectory(*m_Entry))
    {
        CloseInternal(false);
        return false;
    }

    const int attempts = (flags & kFileFlagRetryOpen) != 0 ? kFileOpenAttempts : 1;
    for (int attempt = 0; attempt < attempts; ++attempt)
    {
        if (attempt > 0)
            Thread::Sleep(kFileOpenRetryDelaySeconds);
        if (m_Accessor->Open(*m_Entry, mode, 0))
            return true;
    }
    CloseInternal(false);
    return false;
}

bool File::OpenPath(core::string_ref path, FileOpenMode mode, uint32_t flags)
{
    CloseInternal(false);
    m_Position = 0;
    FileSystem* fileSystem = GetFileSystem();
    if (fileSystem == nullptr || path.empty() || std::memchr(path.data(), '\0', path.size()) != nullptr)
        return false;
    const core::string text(path.data(), path.size(), kMemFile);
    const core::string absolute = fileSystem->ToAbsolutePath(text.c_str());
    const FileEntryData entry(absolute.c_str());
    return Open(entry, mode, flags);
}

bool File::IsOpen() const
{
    return m_Entry != nullptr && m_Accessor != nullptr;
}

bool File::Close()
{
    return CloseInternal(true);
}

bool File::CloseInternal(bool logFailure)
{
    if (m_Accessor == nullptr && m_Entry == nullptr)
        return true;
    bool closed = true;
    if (m_Accessor != nullptr)
    {
        closed = m_Accessor->Close();
        NUVEX_DELETE(m_Accessor, kMemResource);
        m_Accessor = nullptr;
    }
    if (m_Entry != nullptr)
    {
        // A lock taken through the entry keeps the file open on the entry
        // itself until it is released; the file's end releases it.
        FileAccessorHandler* handler = m_Entry->GetAccessorHandler();
        if (m_Entry->GetOpenState() != nullptr && handler != nullptr)
            handler->Close(*m_Entry);
        if (!closed && logFailure)
        {
            core::string message("Closing file ", kMemFile);
            message += m_Entry->GetPath();
            ErrorString(message.c_str());
        }
        NUVEX_DELETE(m_Entry, kMemResource);
        m_Entry = nullptr;
    }
    return closed;
}

uint64_t File::Read(void* buffer, uint64_t size)
{
    return ReadAt(m_Position, buffer, size);
}

uint64_t File::ReadAt(uint64_t position, void* buffer, uint64_t size)
{
    uint64_t done = 0;
    if (IsOpen())
    {
        // Reading on where the last read stopped needs no seek: files read
        // block after block cost one system call per block, not two.
        bool atPosition = m_HandlerAtPosition && position == m_Position;
        char* destination = static_cast<char*>(buffer);
        while (done < size && position <= kFileMaxOffset - done)
        {
            const uint64_t chunk = size - done < kFileMaxTransferChunk ? size - done : kFileMaxTransferChunk;
            uint64_t got = 0;
            const bool read = atPosition ? m_Accessor->Read(chunk, destination + done, got)
                                         : m_Accessor->ReadAt(position + done, chunk, destination + done, got);
            if (!read || got == 0)
            {
                // Where a failed read leaves the handler is not known.
                atPosition = atPosition && read;
                break;
            }
            done += got;
            atPosition = true;
        }
        m_HandlerAtPosition = atPosition;
    }
    m_Position = position + done;
    return done;
}

bool File::Write(const void* data, uint64_t size)
{
    if (!IsOpen())
        return false;
    m_HandlerAtPosition = false;
    const char* source = static_cast<const char*>(data);
    uint64_t done = 0;
    while (done < size && m_Position <= kFileMaxOffset - done)
    {
        const uint64_t chunk = size - done < kFileMaxTransferChunk ? size - done : kFileMaxTransferChunk;
        uint64_t put = 0;
        if (!m_Accessor->WriteAt(m_Position + done, chunk, source + done, put) || put == 0)
            break;
        done += put;
    }
    m_Position += done;
    return done == size;
}

uint64_t File::GetLength()
{
    if (!IsOpen())
        return 0;
    FileAccessorHandler* handler = m_Entry->GetAccessorHandler();
    return handler != nullptr ? handler->GetSize(*m_Entry) : 0;
}

bool File::Lock(FileLockMode mode)
{
    if (!IsOpen())
        return false;
    m_HandlerAtPosition = false;
    FileSystemHandler* handler = m_Entry->GetFileSystemHandler();
    return handler != nullptr && handler->Lock(*m_Entry, mode);
}

core::string File::GetPath() const
{
    return m_Entry != nullptr ? core::string(m_Entry->GetPath(), kMemFile) : core::string(kMemFile);
}
