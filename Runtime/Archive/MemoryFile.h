#pragma once
// An open file over MemoryFileData (an IFile): what the memory file system
// hands out, and what lets code written against FileAccessor parse bytes
// already in memory (MakeMemoryFileEntry). One thread at a time.
#include "Runtime/File/IFile.h"

class MemoryFileData;

class MemoryFile final : public IFile
{
public:
    // With null data, new multi-block data of 8,192-byte blocks is made under
    // `label`; otherwise the file holds a reference to `data`.
    MemoryFile(MemLabelId label, MemoryFileData* data, FileOpenMode mode);
    ~MemoryFile() override;

    // Open while it holds data.
    bool IsOpen() override;
    // Drops the data reference.
    bool Close() override;
    // Needs a mode that reads. Bytes moved the position on; a read of 0 bytes
    // succeeds when the position is within the length (at its end, too).
    bool ReadAt(uint64_t position, uint64_t size, void* buffer, uint64_t& bytesRead) override;
    bool Read(uint64_t size, void* buffer, uint64_t& bytesRead) override;
    // Needs a mode other than read.
    bool WriteAt(uint64_t position, uint64_t size, const void* data, uint64_t& bytesWritten) override;
    bool Write(uint64_t size, const void* data, uint64_t& bytesWritten) override;
    // End: length minus offset. A target beyond the length fails (the length
    // itself is allowed).
    bool Seek(int64_t offset, FileSeekOrigin origin) override;
    int64_t GetPosition() override { return static_cast<int64_t>(m_Position); }
    bool SetLength(uint64_t length) override;
    uint64_t GetLength() override;
    bool QueryCapability() override { return true; }

    MemoryFileData* GetData() const { return m_Data; }
    FileOpenMode GetMode() const { return m_Mode; }

private:
    MemoryFileData* m_Data;
    FileOpenMode m_Mode;
    MemLabelId m_Label;
    uint64_t m_Position = 0;
};

// An entry (no path, no file-system handler) over `length` bytes in memory:
// single-block data over the bytes (lent, or owned with `takeOwnership`),
// a MemoryFile with `mode`, and an adapter that owns the file. Open it with
// a FileAccessor; closing frees the file and drops the data.
FileEntryData MakeMemoryFileEntry(MemLabelId label, FileOpenMode mode, void* bytes, uint64_t length, bool takeOwnership);
