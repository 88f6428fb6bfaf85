#include "Runtime/Utilities/File.h"
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/File/FileAccessor.h"
#include "Runtime/File/FileSystemHandler.h"
#include "Runtime/Logging/LogAssert.h"
#include <cstring>

namespace
{
// One handler read asks for at most this much; the loop goes on past it.
constexpr uint64_t kFileMaxReadChunk = uint64_t(1) << 30;
constexpr uint64_t kFileMaxOffset = static_cast<uint64_t>(INT64_MAX);
}

File::File() : m_Path(kMemFile), m_Accessor(nullptr), m_Position(0)
{
}

File::~File()
{
    Close();
}

bool File::Open(core::string_ref path, int32_t permission, uint32_t /*flags*/)
{
    Close();
    if (permission != kFileReadPermission || path.empty())
        return false;
    // The path is handed on as a zero-terminated text, which would end at
    // the zero byte and name a different file.
    if (std::memchr(path.data(), '\0', path.size()) != nullptr)
        return false;

    core::string terminated(path.data(), path.size(), kMemFile);
    FileEntryData entry(terminated.c_str());
    FileSystemHandler* handler = entry.GetFileSystemHandler();
    if (handler == nullptr || handler->IsDirectory(entry))
        return false;

    FileAccessor* accessor = NUVEX_NEW(FileAccessor, kMemResource)();
    if (!accessor->Open(entry, kFileOpenRead))
    {
        NUVEX_DELETE(accessor, kMemResource);
        return false;
    }
    m_Path = terminated;
    m_Accessor = accessor;
    m_Position = 0;
    return true;
}

bool File::IsOpen() const
{
    return !m_Path.empty() && m_Accessor != nullptr;
}

uint64_t File::Read(uint64_t position, void* buffer, uint64_t size)
{
    uint64_t done = 0;
    if (IsOpen())
    {
        char* destination = static_cast<char*>(buffer);
        while (done < size && position <= kFileMaxOffset - done)
        {
            const uint64_t chunk = size - done < kFileMaxReadChunk ? size - done : kFileMaxReadChunk;
            uint64_t got = 0;
            if (!m_Accessor->ReadAt(position + done, chunk, destination + done, got) || got == 0)
                break;
            done += got;
        }
    }
    m_Position = position + done;
    return done;
}

bool File::Close()
{
    if (m_Accessor == nullptr)
    {
        m_Path.clear();
        return true;
    }
    // The accessor is released even when closing fails, so the file is never
    // closed twice.
    const bool closed = m_Accessor->Close();
    NUVEX_DELETE(m_Accessor, kMemResource);
    m_Accessor = nullptr;
    if (!closed)
    {
        core::string message("Closing file ", kMemFile);
        message += m_Path;
        ErrorString(message.c_str());
    }
    m_Path.clear();
    return closed;
}
