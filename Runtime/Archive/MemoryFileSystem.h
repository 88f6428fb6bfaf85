#pragma once
// Named in-memory files and folders under the root "mem:" (asset bundles
// built or converted in memory are written and read there). Keys are the
// path after the root, lower-cased, so two paths that differ in letter case
// name one entry; listings show the letter case an entry was created with.
//
// Any thread may call: one re-entrant mutex guards the entries; the contents
// of an open file are read and written through its MemoryFile without it.
#include <map>
#include "Runtime/File/FileSystemHandler.h"
#include "Runtime/Threads/Mutex.h"

class MemoryFileData;

// The open states of an entry.
enum MemoryFileOpenState : int32_t
{
    kMemoryFileOpenForReading = 1,
    kMemoryFileOpenForWriting = 2,
    kMemoryFileClosed = 8
};

struct MemoryFileEntry
{
    MemoryFileData* data = nullptr; // null for a folder
    int64_t time = 0;               // the empty time; moves carry it along
    MemoryFileOpenState openState = kMemoryFileClosed;
    uint32_t flags = 0;
    // The data is shared with a copy: the next write open clones it first.
    bool cloneBeforeWrite = false;
    // The relative path as created, when its letter case differs from the key.
    core::string asGivenPath;
};

class MemoryFileSystem final : public FileSystemHandler
{
public:
    // `root` loses one trailing "/": the registry's "mem:/" gives "mem:".
    explicit MemoryFileSystem(const char* root);
    // Releases every entry's data.
    ~MemoryFileSystem() override;

    // The key of a path: the text after the first occurrence of the root
    // (the whole path without one) and the "/" after it, without one
    // trailing "/", A-Z lower-cased.
    core::string NormalizePath(const char* path) const;
    // The entry of the path, created when missing: a folder, or a file with
    // empty multi-block data. Call with the mutex held or from one thread.
    MemoryFileEntry* FindOrCreateEntry(const char* path, bool folder);
    const core::string& GetRoot() const { return m_Root; }

    // Read (0) needs an existing entry that is not open for writing; write,
    // read-write and append (1 to 3) create a missing file, refuse a folder
    // and a file already open for writing, and clone data shared by a copy.
    // A failure after the entry was found records error 14.
    bool Open(FileEntryData& entry, FileOpenMode mode, uint32_t options) override;
    bool ReadAt(FileEntryData& entry, uint64_t position, uint64_t size, void* buffer, uint64_t& bytesRead) override;
    bool Read(FileEntryData& entry, uint64_t size, void* buffer, uint64_t& bytesRead) override;
    bool WriteAt(FileEntryData& entry, uint64_t position, uint64_t size, const void* data, uint64_t& bytesWritten) override;
    bool Write(FileEntryData& entry, uint64_t size, const void* data, uint64_t& bytesWritten) override;
    // Frees the open file; the entry is closed again when no other open file
    // holds its data. Always true.
    bool Close(FileEntryData& entry) override;
    bool Seek(FileEntryData& entry, int64_t offset, FileSeekOrigin origin) override;
    int64_t GetPosition(FileEntryData& entry) override;
    bool SetLength(FileEntryData& entry, uint64_t length) override;
    uint64_t GetSize(FileEntryData& entry) override;

    // The root anywhere in the path.
    bool HandlesPath(const char* path) override;
    core::string ToAbsolutePath(const char* path) override;
    // The path begins with the root.
    bool IsAbsolutePath(const char* path) override;
    void AttachEntry(FileEntryData& entry) override;
    void DetachEntry(FileEntryData&) override {}
    const char* GetName() const override { return "Memory"; }

    bool GetParentDirectory(const char* path, core::string& parent) override;
    const char* GetFileName(const char* path) override;
    bool IsDirectory(FileEntryData& entry) override;
    bool TestFileFlag4(FileEntryData& entry) override;
    bool IsLocked(FileEntryData& entry) override;
    int64_t GetModificationTime(FileEntryData& entry) override;
    bool SetFileFlags(FileEntryData& entry, uint32_t mask, uint32_t values) override;
    bool CreateEmptyFile(FileEntryData& entry) override;
    // Parent folders are not required; an existing path records error 7.
    bool CreateDirectory(FileEntryData& entry) override;
    // A folder with entries inside fails unless `recursive`; entries whose
    // names merely begin with the folder's name are not inside it.
    bool Delete(FileEntryData& entry, bool recursive) override;
    bool Lock(FileEntryData& entry, FileLockMode mode) override;
    // Both entries share the data until one of them is opened for writing.
    bool Copy(FileEntryData& from, FileEntryData& to) override;
    // Moves a file, or a folder with everything beneath it.
    bool Move(FileEntryData& from, FileEntryData& to) override;
    bool Enumerate(FileEntryData& entry, FileEntryList& list, bool recursive, uint64_t& byteTotal, uint32_t filter) override;
    bool TouchModificationTime(FileEntryData& entry) override;
    bool Exists(FileEntryData& entry) override;

    // Entries, the root folder included (tests).
    size_t GetEntryCount();

private:
    typedef std::map<core::string, MemoryFileEntry> EntryMap;

    MemoryFileEntry* Find(const char* path);
    void Collect(const core::string& folderKey, bool recursive, dynamic_array<EntryMap::iterator>& out);

    core::string m_Root;
    EntryMap m_Entries;
    Mutex m_Mutex;
};

// Whether `key` lies inside the folder `folderKey` (or is it), ignoring one
// trailing separator of each and ASCII letter case. Every key lies inside the
// empty (root) folder key.
bool IsInsideFolder(core::string_ref key, core::string_ref folderKey);

// Lets the file-system registry create a MemoryFileSystem over "mem:/" when
// it is created (the other plugin services are kept). Call before
// CreateFileSystem.
void InstallMemoryFileSystemServices();
