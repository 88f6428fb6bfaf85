#include "Runtime/File/FileAccessor.h"
#include "Runtime/File/FileSystemHandler.h"

FileAccessor::~FileAccessor()
{
    if (m_OpenAttempted && m_Entry.GetAccessorHandler() != nullptr)
        m_Entry.GetAccessorHandler()->Close(m_Entry);
}

bool FileAccessor::Open(const FileEntryData& entry, FileOpenMode mode, uint32_t options)
{
    // A file still open from an earlier Open would be lost with its
    // descriptor when the entry is replaced.
    if (m_OpenAttempted)
        Close();
    m_Entry.Assign(entry);
    m_Entry.SetOpenState(nullptr);
    m_OpenAttempted = true;
    FileAccessorHandler* handler = m_Entry.GetAccessorHandler();
    return handler != nullptr && handler->Open(m_Entry, mode, options);
}

bool FileAccessor::Open(const char* path, FileOpenMode mode, uint32_t options)
{
    const FileEntryData entry(path);
    return Open(entry, mode, options);
}

bool FileAccessor::Close()
{
    if (!m_OpenAttempted)
        return true;
    FileAccessorHandler* handler = m_Entry.GetAccessorHandler();
    return handler == nullptr || handler->Close(m_Entry);
}

bool FileAccessor::Read(uint64_t size, void* buffer, uint64_t& bytesRead)
{
    bytesRead = 0;
    FileAccessorHandler* handler = m_Entry.GetAccessorHandler();
    return handler != nullptr && handler->Read(m_Entry, size, buffer, bytesRead);
}

bool FileAccessor::ReadAt(uint64_t position, uint64_t size, void* buffer, uint64_t& bytesRead)
{
    bytesRead = 0;
    FileAccessorHandler* handler = m_Entry.GetAccessorHandler();
    return handler != nullptr && handler->ReadAt(m_Entry, position, size, buffer, bytesRead);
}

bool FileAccessor::Write(uint64_t size, const void* data, uint64_t& bytesWritten)
{
    bytesWritten = 0;
    FileAccessorHandler* handler = m_Entry.GetAccessorHandler();
    return handler != nullptr && handler->Write(m_Entry, size, data, bytesWritten);
}

bool FileAccessor::WriteAt(uint64_t position, uint64_t size, const void* data, uint64_t& bytesWritten)
{
    bytesWritten = 0;
    FileAccessorHandler* handler = m_Entry.GetAccessorHandler();
    return handler != nullptr && handler->WriteAt(m_Entry, position, size, data, bytesWritten);
}

bool FileAccessor::Seek(int64_t offset, FileSeekOrigin origin)
{
    FileAccessorHandler* handler = m_Entry.GetAccessorHandler();
    return handler != nullptr && handler->Seek(m_Entry, offset, origin);
}

int64_t FileAccessor::GetPosition()
{
    FileAccessorHandler* handler = m_Entry.GetAccessorHandler();
    return handler != nullptr ? handler->GetPosition(m_Entry) : 0;
}

bool FileAccessor::SetLength(uint64_t length)
{
    FileAccessorHandler* handler = m_Entry.GetAccessorHandler();
    return handler != nullptr && handler->SetLength(m_Entry, length);
}

uint64_t FileAccessor::GetSize()
{
    FileAccessorHandler* handler = m_Entry.GetAccessorHandler();
    return handler != nullptr ? handler->GetSize(m_Entry) : 0;
}

bool FileAccessor::Lock(FileEntryData& entry, FileLockMode mode, FileAccessor* accessor)
{
    FileSystemHandler* handler = entry.GetFileSystemHandler();
    if (handler == nullptr || !handler->Lock(entry, mode))
        return false;
    if (accessor != nullptr)
    {
        accessor->m_Entry.Assign(entry);
        accessor->m_Entry.SetHandlers(entry.GetFileSystemHandler(), entry.GetAccessorHandler());
        accessor->m_Entry.SetOpenState(entry.GetOpenState());
        accessor->m_OpenAttempted = true;
        // The accessor now owns the open file: closing it through the entry
        // as well would free it twice.
        entry.SetOpenState(nullptr);
    }
    return true;
}
