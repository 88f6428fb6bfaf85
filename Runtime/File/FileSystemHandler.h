#pragma once
// The interface every file system of the engine implements: the player's own
// files, mounted archives, files in memory. A FileAccessorHandler moves the
// contents of an open entry; a FileSystemHandler also answers the path
// operations. Path operations read the path from the entry they are given
// and record their error in it; the few that the registry asks before any
// entry exists (HandlesPath, ToAbsolutePath, IsAbsolutePath) take the text.
//
// Handler objects are shared by every thread; a handler that keeps shared
// state guards it itself. Booleans answer true on success; nothing throws.
#include <cstddef>
#include <cstdint>
#include "Runtime/File/FileEntryData.h"
#include "Runtime/Utilities/CoreString.h"
#include "Runtime/Utilities/DynamicArray.h"

// One listed directory entry.
struct FileEntryInfo
{
    char path[kFilePathBufferSize]; // the entry's full path
    int64_t modificationTime;       // 100-nanosecond ticks since 0001-01-01
    bool isDirectory;
    bool isSymbolicLink;
    bool isHidden; // the name begins with "."
};

// Seconds since 1970 as ticks of 100 ns since 0001-01-01.
inline constexpr int64_t FileTimeTicksFromUnixSeconds(int64_t seconds)
{
    return seconds * 10000000 + 621355968000000000;
}

// The records Enumerate produces, kept in blocks of 32 that never move once
// allocated: a record's address stays valid while the list grows. Record i
// lives in block i / 32 at place i % 32.
class FileEntryList
{
public:
    static constexpr size_t kBlockSize = 32;

    explicit FileEntryList(MemLabelId label = kMemDynamicArray);
    ~FileEntryList();
    FileEntryList(const FileEntryList&) = delete;
    FileEntryList& operator=(const FileEntryList&) = delete;

    size_t size() const { return m_Count; }
    bool empty() const { return m_Count == 0; }
    FileEntryInfo& operator[](size_t i) { return m_Blocks[i / kBlockSize][i % kBlockSize]; }
    const FileEntryInfo& operator[](size_t i) const { return m_Blocks[i / kBlockSize][i % kBlockSize]; }
    // Appends a zeroed record and answers it.
    FileEntryInfo& push_back();
    // Frees every block.
    void clear();
    MemLabelId GetLabel() const { return m_Label; }

private:
    dynamic_array<FileEntryInfo*> m_Blocks;
    size_t m_Count = 0;
    MemLabelId m_Label;
};

// Filter bits of Enumerate; 0 lets everything through. A dropped entry is
// not listed and not descended into.
enum EnumerationFilter : uint32_t
{
    kEnumerationSkipHiddenFiles = 0x02,
    kEnumerationSkipHiddenDirectories = 0x04,
    kEnumerationSkipFiles = 0x08,       // files that are not hidden
    kEnumerationSkipDirectories = 0x10, // directories that are not hidden
    // Names beginning with ".", the name "cvs" in any case, names ending in "~".
    kEnumerationSkipIgnoredNames = 0x20,
    // Files (not directories) whose name ends in ".tmp" in any case.
    kEnumerationSkipTemporaryFiles = 0x40,
    // List nothing: add the size of each file to the byte total.
    kEnumerationCountBytesOnly = 0x80
};

// Whether `filter` drops a listed entry named `name` (the last component of
// its path); hidden entries are those whose name begins with ".". The one
// rule every handler's Enumerate applies.
bool EnumerationFilterDrops(uint32_t filter, const char* name, size_t nameLength, bool isDirectory, bool isHidden);

// Two words answered by ReservedPairQuery.
struct FileReservedPair
{
    uint64_t first = 0;
    uint64_t second = 0;
};

class FileAccessorHandler
{
public:
    FileAccessorHandler() = default;
    virtual ~FileAccessorHandler();
    FileAccessorHandler(const FileAccessorHandler&) = delete;
    FileAccessorHandler& operator=(const FileAccessorHandler&) = delete;

    // Opens the entry's file; on success sets the entry's open state and
    // binds both of its handlers to the handler that opened it. `options`
    // is passed through; no handler reads it.
    virtual bool Open(FileEntryData& entry, FileOpenMode mode, uint32_t options) = 0;
    virtual bool ReadAt(FileEntryData& entry, uint64_t position, uint64_t size, void* buffer, uint64_t& bytesRead) = 0;
    // At the current position.
    virtual bool Read(FileEntryData& entry, uint64_t size, void* buffer, uint64_t& bytesRead) = 0;
    virtual bool WriteAt(FileEntryData& entry, uint64_t position, uint64_t size, const void* data, uint64_t& bytesWritten) = 0;
    virtual bool Write(FileEntryData& entry, uint64_t size, const void* data, uint64_t& bytesWritten) = 0;
    // Frees the open state.
    virtual bool Close(FileEntryData& entry) = 0;
    virtual bool Seek(FileEntryData& entry, int64_t offset, FileSeekOrigin origin) = 0;
    virtual int64_t GetPosition(FileEntryData& entry) = 0;
    virtual bool SetLength(FileEntryData& entry, uint64_t length) = 0;
    // 0 when the size cannot be read.
    virtual uint64_t GetSize(FileEntryData& entry) = 0;
};

class FileSystemHandler : public FileAccessorHandler
{
public:
    // This handler claims the path.
    virtual bool HandlesPath(const char* path) = 0;
    virtual core::string ToAbsolutePath(const char* path) = 0;
    virtual bool IsAbsolutePath(const char* path) = 0;
    // Binds the entry: both of its handlers become this handler.
    virtual void AttachEntry(FileEntryData& entry) = 0;
    // Releases what the handler keeps for the entry.
    virtual void DetachEntry(FileEntryData& entry) = 0;
    // "Local", "Chain", "Archive", "ArchiveRedirect", "Memory", "AssetCatalog".
    virtual const char* GetName() const = 0;

    // The defaults below are what a handler that does not support the
    // operation answers; most record kFileSystemErrorNotSupported.
    virtual bool GetParentDirectory(const char* path, core::string& parent);  // false
    // The last component, as a position inside `path`.
    virtual const char* GetFileName(const char* path);                        // null
    virtual bool IsDirectory(FileEntryData& entry) = 0;
    virtual bool TestFileFlag4(FileEntryData& entry);                         // error 15, false
    virtual bool IsSymbolicLink(FileEntryData& entry);                        // error 15, false
    virtual bool IsReadOnly(FileEntryData& entry);                            // error 15, false
    // Ticks (see FileEntryInfo), 0 when it cannot be read.
    virtual int64_t GetModificationTime(FileEntryData& entry);                // error 15, 0
    // Another holder locks the file (for a directory: any file in it).
    virtual bool IsLocked(FileEntryData& entry);                              // error 15, false
    virtual bool ReservedPathQuery(FileEntryData& entry, uint32_t word);      // false
    // Bits in `mask` take the bits of `values`.
    virtual bool SetFileFlags(FileEntryData& entry, uint32_t mask, uint32_t values); // false
    // False when the path exists.
    virtual bool CreateEmptyFile(FileEntryData& entry);                       // false
    virtual bool CreateDirectory(FileEntryData& entry) = 0;
    virtual bool Delete(FileEntryData& entry, bool recursive) = 0;
    // Delete(entry, true), then true.
    virtual bool DeleteRecursive(FileEntryData& entry);
    // Re-binds `resolved` (SetPath) to the canonical path.
    virtual bool ResolveRealPath(FileEntryData& entry, FileEntryData& resolved); // error 15, false
    virtual bool Lock(FileEntryData& entry, FileLockMode mode) = 0;
    virtual bool SetReadOnly(FileEntryData& entry, bool readOnly);            // error 15, false
    // Both entries bound to this handler.
    virtual bool Copy(FileEntryData& from, FileEntryData& to);                // error 15 (from), false
    // The error goes to `from`.
    virtual bool Move(FileEntryData& from, FileEntryData& to);                // error 15 (from), false
    virtual FileReservedPair ReservedPairQuery(const char* path);             // two zeros
    virtual bool ExistsUnlessSkipped(FileEntryData& entry, uint32_t skip);    // error 15, false
    // The operating-system file and byte range that hold the entry's data.
    virtual bool GetNativeFileRange(FileEntryData& entry, core::string& nativePath, uint64_t& offset, uint64_t& size); // error 15, false
    // Lists the entry's directory into `list` (see EnumerationFilter);
    // `byteTotal` collects sizes with kEnumerationCountBytesOnly.
    virtual bool Enumerate(FileEntryData& entry, FileEntryList& list, bool recursive, uint64_t& byteTotal, uint32_t filter) = 0;
    virtual bool TouchModificationTime(FileEntryData& entry);                 // error 15, false
    virtual bool Exists(FileEntryData& entry) = 0;
    virtual bool ReservedEntryOperation(FileEntryData& entry);                // error 15, false
    // The registry may hand relative paths to ToAbsolutePath.
    virtual bool ResolvesRelativePaths() const;                               // false
    // The path as the operating system sees it.
    virtual core::string GetNativePath(const char* path);                     // empty
};
