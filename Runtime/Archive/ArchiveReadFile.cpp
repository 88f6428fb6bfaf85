#include "Runtime/Archive/ArchiveReadFile.h"
#include "Runtime/Archive/ArchiveStorageReader.h"

ArchiveReadFile::ArchiveReadFile(ArchiveStorageReader* reader, const ArchiveNode& node) : m_Reader(reader), m_Node(node)
{
    if (m_Reader != nullptr)
    {
        m_Reader->Retain();
        m_ArchiveFileOpen = m_Reader->OpenFile();
    }
}

ArchiveReadFile::~ArchiveReadFile()
{
    Close();
}

bool ArchiveReadFile::Close()
{
    if (m_Reader != nullptr)
    {
        m_Reader->CloseFile();
        m_Reader->Release();
        m_Reader = nullptr;
    }
    return true;
}

bool ArchiveReadFile::ReadAt(uint64_t position, uint64_t size, void* buffer, uint64_t& bytesRead)
{
    bytesRead = 0;
    if (m_Reader == nullptr || position > m_Node.size)
        return false;
    const uint64_t left = m_Node.size - position;
    if (size > left)
        size = left;
    if (size == 0)
    {
        m_Position = position;
        return true;
    }
    const bool ok = m_Reader->Read(m_Node.offset + position, size, buffer, bytesRead);
    m_Position = position + bytesRead;
    return ok;
}

bool ArchiveReadFile::Read(uint64_t size, void* buffer, uint64_t& bytesRead)
{
    return ReadAt(m_Position, size, buffer, bytesRead);
}

bool ArchiveReadFile::WriteAt(uint64_t, uint64_t, const void*, uint64_t& bytesWritten)
{
    bytesWritten = 0;
    return false;
}

bool ArchiveReadFile::Write(uint64_t, const void*, uint64_t& bytesWritten)
{
    bytesWritten = 0;
    return false;
}

bool ArchiveReadFile::Seek(int64_t offset, FileSeekOrigin origin)
{
    // Unsigned arithmetic: a negative target wraps and fails the size test.
    uint64_t target;
    switch (origin)
    {
        case kFileSeekBegin:
            target = static_cast<uint64_t>(offset);
            break;
        case kFileSeekCurrent:
            target = m_Position + static_cast<uint64_t>(offset);
            break;
        case kFileSeekEnd:
            target = m_Node.size - static_cast<uint64_t>(offset);
            break;
        default:
            return false;
    }
    if (target >= m_Node.size)
        return false;
    m_Position = target;
    return true;
}
