#pragma once
// Lends an IFile to a single entry: the entry's accessor handler becomes an
// adapter that forwards every content operation to the file. The adapter
// lives until the entry is closed; closing destroys it (and the file, when
// the adapter owns it).
#include "Runtime/File/FileSystemHandler.h"

class IFile;

class IFileAdapter final : public FileAccessorHandler
{
public:
    // `label` frees the adapter and, when `ownsFile` is set, the file.
    IFileAdapter(MemLabelId label, IFile* file, bool ownsFile);

    // False when the file is not open; otherwise it becomes the entry's open
    // state.
    bool Open(FileEntryData& entry, FileOpenMode mode, uint32_t options) override;
    bool ReadAt(FileEntryData& entry, uint64_t position, uint64_t size, void* buffer, uint64_t& bytesRead) override;
    bool Read(FileEntryData& entry, uint64_t size, void* buffer, uint64_t& bytesRead) override;
    bool WriteAt(FileEntryData& entry, uint64_t position, uint64_t size, const void* data, uint64_t& bytesWritten) override;
    bool Write(FileEntryData& entry, uint64_t size, const void* data, uint64_t& bytesWritten) override;
    // An owned file is closed, destroyed and freed (the answer is its
    // Close's); a lent one is left open (true). Either way the adapter then
    // destroys itself, and the entry has no open state and no accessor
    // handler any more.
    bool Close(FileEntryData& entry) override;
    bool Seek(FileEntryData& entry, int64_t offset, FileSeekOrigin origin) override;
    int64_t GetPosition(FileEntryData& entry) override;
    bool SetLength(FileEntryData& entry, uint64_t length) override;
    uint64_t GetSize(FileEntryData& entry) override;

private:
    IFile* m_File;
    MemLabelId m_Label;
    bool m_OwnsFile;
};

// An entry with an empty path, no file-system handler and a new adapter
// (allocated under `label`) as its accessor handler.
FileEntryData MakeAdapterEntry(MemLabelId label, IFile* file, bool ownsFile);
