#include "Runtime/File/IFileAdapter.h"
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/File/IFile.h"

namespace
{
IFile* IFileAdapterOpenFile(FileEntryData& entry)
{
    return static_cast<IFile*>(entry.GetOpenState());
}
}

IFile::~IFile() = default;

IFileAdapter::IFileAdapter(MemLabelId label, IFile* file, bool ownsFile)
    : m_File(file)
    , m_Label(label)
    , m_OwnsFile(ownsFile)
{
}

bool IFileAdapter::Open(FileEntryData& entry, FileOpenMode, uint32_t)
{
    if (m_File == nullptr || !m_File->IsOpen())
        return false;
    entry.SetOpenState(m_File);
    return true;
}

bool IFileAdapter::ReadAt(FileEntryData& entry, uint64_t position, uint64_t size, void* buffer, uint64_t& bytesRead)
{
    IFile* file = IFileAdapterOpenFile(entry);
    bytesRead = 0;
    return file != nullptr && file->ReadAt(position, size, buffer, bytesRead);
}

bool IFileAdapter::Read(FileEntryData& entry, uint64_t size, void* buffer, uint64_t& bytesRead)
{
    IFile* file = IFileAdapterOpenFile(entry);
    bytesRead = 0;
    return file != nullptr && file->Read(size, buffer, bytesRead);
}

bool IFileAdapter::WriteAt(FileEntryData& entry, uint64_t position, uint64_t size, const void* data, uint64_t& bytesWritten)
{
    IFile* file = IFileAdapterOpenFile(entry);
    bytesWritten = 0;
    return file != nullptr && file->WriteAt(position, size, data, bytesWritten);
}

bool IFileAdapter::Write(FileEntryData& entry, uint64_t size, const void* data, uint64_t& bytesWritten)
{
    IFile* file = IFileAdapterOpenFile(entry);
    bytesWritten = 0;
    return file != nullptr && file->Write(size, data, bytesWritten);
}

bool IFileAdapter::Close(FileEntryData& entry)
{
    bool closed = true;
    if (m_OwnsFile && m_File != nullptr)
    {
        closed = m_File->Close();
        NUVEX_DELETE(m_File, m_Label);
    }
    entry.SetOpenState(nullptr);
    entry.SetHandlers(entry.GetFileSystemHandler(), nullptr);
    const MemLabelId label = m_Label;
    NUVEX_DELETE(this, label);
    return closed;
}

bool IFileAdapter::Seek(FileEntryData& entry, int64_t offset, FileSeekOrigin origin)
{
    IFile* file = IFileAdapterOpenFile(entry);
    return file != nullptr && file->Seek(offset, origin);
}

int64_t IFileAdapter::GetPosition(FileEntryData& entry)
{
    IFile* file = IFileAdapterOpenFile(entry);
    return file != nullptr ? file->GetPosition() : 0;
}

bool IFileAdapter::SetLength(FileEntryData& entry, uint64_t length)
{
    IFile* file = IFileAdapterOpenFile(entry);
    return file != nullptr && file->SetLength(length);
}

uint64_t IFileAdapter::GetSize(FileEntryData& entry)
{
    IFile* file = IFileAdapterOpenFile(entry);
    return file != nullptr ? file->GetLength() : 0;
}

FileEntryData MakeAdapterEntry(MemLabelId label, IFile* file, bool ownsFile)
{
    FileEntryData entry;
    entry.SetHandlers(nullptr, NUVEX_NEW(IFileAdapter, label)(label, file, ownsFile));
    return entry;
}
