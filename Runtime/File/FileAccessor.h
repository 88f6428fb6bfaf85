#pragma once
// An open file as readers and writers hold it: an entry plus whether an open
// was attempted. Every content operation goes to the entry's accessor
// handler (after a successful open, the handler that opened the file) and
// answers false or 0 when there is none.
//
// A FileAccessor belongs to one thread at a time. Destroying it closes the
// file when an open was attempted, even a failed one.
#include <cstdint>
#include "Runtime/File/FileEntryData.h"

class FileAccessor
{
public:
    FileAccessor() = default;
    ~FileAccessor();
    FileAccessor(const FileAccessor&) = delete;
    FileAccessor& operator=(const FileAccessor&) = delete;

    // Closes what an earlier Open left open, takes over a copy of the entry
    // (or an entry for the path), clears its open state, marks the open as
    // attempted and asks the accessor handler.
    bool Open(const FileEntryData& entry, FileOpenMode mode, uint32_t options = 0);
    bool Open(const char* path, FileOpenMode mode, uint32_t options = 0);
    // True at once when no open was attempted; otherwise the handler's Close.
    bool Close();

    bool Read(uint64_t size, void* buffer, uint64_t& bytesRead);
    bool ReadAt(uint64_t position, uint64_t size, void* buffer, uint64_t& bytesRead);
    bool Write(uint64_t size, const void* data, uint64_t& bytesWritten);
    bool WriteAt(uint64_t position, uint64_t size, const void* data, uint64_t& bytesWritten);
    bool Seek(int64_t offset, FileSeekOrigin origin);
    int64_t GetPosition();
    bool SetLength(uint64_t length);
    uint64_t GetSize();

    // The entry's file-system handler's Lock. When it succeeds and an
    // accessor is given, that accessor adopts the entry and takes its open
    // state over (the entry is left closed; the accessor closes the file, and
    // releases the lock, when it ends).
    static bool Lock(FileEntryData& entry, FileLockMode mode, FileAccessor* accessor = nullptr);

    FileEntryData& GetEntry() { return m_Entry; }
    const FileEntryData& GetEntry() const { return m_Entry; }
    bool IsOpenAttempted() const { return m_OpenAttempted; }

private:
    FileEntryData m_Entry;
    bool m_OpenAttempted = false;
};
