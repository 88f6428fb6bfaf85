#pragma once
// One node of an archive as an IFile: reads go to the archive's storage
// reader at the node's offset and stop at the node's end. The file holds a
// reference to the reader and one user of its archive file. One thread at a
// time (the reader beneath is shared).
#include "Runtime/Archive/ArchiveFormat.h"
#include "Runtime/File/IFile.h"

class ArchiveStorageReader;

class ArchiveReadFile final : public IFile
{
public:
    // Takes a reference to `reader` and opens a user of its archive file
    // (a file that cannot be opened still reports open; its reads fail).
    ArchiveReadFile(ArchiveStorageReader* reader, const ArchiveNode& node);
    ~ArchiveReadFile() override;

    // A reader is held.
    bool IsOpen() override { return m_Reader != nullptr; }
    // The archive file itself opened for this file's user.
    bool IsArchiveFileOpen() const { return m_ArchiveFileOpen; }
    // Closes the user, drops the reference; always true.
    bool Close() override;
    // Past the node's end fails; at exactly the end succeeds with 0 bytes.
    bool ReadAt(uint64_t position, uint64_t size, void* buffer, uint64_t& bytesRead) override;
    bool Read(uint64_t size, void* buffer, uint64_t& bytesRead) override;
    bool WriteAt(uint64_t, uint64_t, const void*, uint64_t& bytesWritten) override;
    bool Write(uint64_t, const void*, uint64_t& bytesWritten) override;
    // End: node size minus offset. A target at or beyond the node size fails.
    bool Seek(int64_t offset, FileSeekOrigin origin) override;
    int64_t GetPosition() override { return static_cast<int64_t>(m_Position); }
    bool SetLength(uint64_t) override { return false; }
    uint64_t GetLength() override { return m_Node.size; }
    bool QueryCapability() override { return true; }

    const ArchiveNode& GetNode() const { return m_Node; }

private:
    ArchiveStorageReader* m_Reader;
    ArchiveNode m_Node;
    uint64_t m_Position = 0;
    bool m_ArchiveFileOpen = false;
};
