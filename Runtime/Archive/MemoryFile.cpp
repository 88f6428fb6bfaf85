#include "Runtime/Archive/MemoryFile.h"
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/Archive/MemoryFileData.h"
#include "Runtime/File/IFileAdapter.h"

MemoryFile::MemoryFile(MemLabelId label, MemoryFileData* data, FileOpenMode mode)
    : m_Data(data)
    , m_Mode(mode)
    , m_Label(label)
{
    if (m_Data == nullptr)
        m_Data = NUVEX_NEW(MultiBlocksMemoryFileData, label)(label, MultiBlocksMemoryFileData::kDefaultBlockSize);
    else
        m_Data->Retain();
}

MemoryFile::~MemoryFile()
{
    Close();
}

bool MemoryFile::IsOpen()
{
    return m_Data != nullptr;
}

bool MemoryFile::Close()
{
    if (m_Data != nullptr)
    {
        m_Data->Release();
        m_Data = nullptr;
    }
    return true;
}

bool MemoryFile::ReadAt(uint64_t position, uint64_t size, void* buffer, uint64_t& bytesRead)
{
    bytesRead = 0;
    if (m_Data == nullptr || (m_Mode != kFileOpenRead && m_Mode != kFileOpenReadWrite))
        return false;
    const uint64_t count = m_Data->Read(position, size, buffer);
    bytesRead = count;
    if (count > 0)
    {
        m_Position = position + count;
        return true;
    }
    return m_Data->GetLength() >= position;
}

bool MemoryFile::Read(uint64_t size, void* buffer, uint64_t& bytesRead)
{
    return ReadAt(m_Position, size, buffer, bytesRead);
}

bool MemoryFile::WriteAt(uint64_t position, uint64_t size, const void* data, uint64_t& bytesWritten)
{
    bytesWritten = 0;
    if (m_Data == nullptr || m_Mode == kFileOpenRead)
        return false;
    const uint64_t stored = m_Data->Write(position, size, data);
    m_Position = position + stored;
    bytesWritten = stored;
    return true;
}

bool MemoryFile::Write(uint64_t size, const void* data, uint64_t& bytesWritten)
{
    return WriteAt(m_Position, size, data, bytesWritten);
}

bool MemoryFile::Seek(int64_t offset, FileSeekOrigin origin)
{
    if (m_Data == nullptr)
        return false;
    const uint64_t length = m_Data->GetLength();
    // Worked in unsigned arithmetic: a negative target wraps to a huge value
    // and is refused by the length check below.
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
            target = length - static_cast<uint64_t>(offset);
            break;
        default:
            return false;
    }
    if (target > length)
        return false;
    m_Position = target;
    return true;
}

bool MemoryFile::SetLength(uint64_t length)
{
    if (m_Data == nullptr || m_Mode == kFileOpenRead)
        return false;
    m_Data->SetLength(length);
    return true;
}

uint64_t MemoryFile::GetLength()
{
    return m_Data != nullptr ? m_Data->GetLength() : 0;
}

FileEntryData MakeMemoryFileEntry(MemLabelId label, FileOpenMode mode, void* bytes, uint64_t length, bool takeOwnership)
{
    MemoryFileData* data = NUVEX_NEW(SingleBlockMemoryFileData, label)(label, bytes, length, takeOwnership);
    MemoryFile* file = NUVEX_NEW(MemoryFile, label)(label, data, mode);
    data->Release(); // the file holds it now
    return MakeAdapterEntry(label, file, true);
}
