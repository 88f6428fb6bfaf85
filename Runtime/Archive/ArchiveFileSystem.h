#pragma once
// The nodes of mounted archives as files. The player's data archive is
// mounted by path (MountArchiveFile); asset bundles hand over readers they
// own (AddArchive / RemoveArchive, through the asset-bundle file system).
// A node is known by its key: the reader's mount prefix followed by the
// node's path. A path names a key once the handler's root, or the mount
// folder of a path-mounted archive, and one "/" are cut from its front.
//
// Any thread may call: one mutex guards the readers, the path mounts and
// the node map; reads of an opened node go to the shared reader.
#include <map>
#include <unordered_map>
#include "Runtime/File/FileSystemHandler.h"
#include "Runtime/Threads/Mutex.h"

class ArchiveStorageReader;
struct ArchiveNode;

// The seed of the path-mount map's 32-bit xxHash.
inline constexpr uint32_t kArchivePathMountHashSeed = 2402751819u;

// The 32-bit xxHash of a path's bytes with the seed above.
struct ArchivePathMountHash
{
    size_t operator()(const core::string& path) const;
};

class ArchiveFileSystem final : public FileSystemHandler
{
public:
    // `root` loses one trailing "/" ("archive:/" becomes "archive:").
    ArchiveFileSystem(MemLabelId label, const char* root);
    // Releases the readers mounted by path.
    ~ArchiveFileSystem() override;

    // Reads the archive's tables and mounts its nodes under `prefix` (none:
    // empty). False when the archive cannot be read or the path is mounted
    // already (the first reader stays).
    bool MountArchiveFile(const char* archivePath, const char* prefix);
    // Mounts a reader the caller keeps; its nodes get the reader's mount
    // prefix. A key mounted before is taken over. Always true.
    bool AddArchive(ArchiveStorageReader* reader);
    // Forgets the reader's nodes (a reader mounted by path keeps its
    // reference). Always true.
    bool RemoveArchive(ArchiveStorageReader* reader);
    bool HasArchives();

    // The node key of a path: without the root or the first matching mount
    // folder, then without one leading "/".
    core::string StripMountPrefix(const char* path);
    const core::string& GetRoot() const { return m_Root; }

    // Reading only: any other mode fails without touching the entry. A node
    // whose file cannot be opened records error 14.
    bool Open(FileEntryData& entry, FileOpenMode mode, uint32_t options) override;
    bool ReadAt(FileEntryData& entry, uint64_t position, uint64_t size, void* buffer, uint64_t& bytesRead) override;
    bool Read(FileEntryData& entry, uint64_t size, void* buffer, uint64_t& bytesRead) override;
    bool WriteAt(FileEntryData& entry, uint64_t position, uint64_t size, const void* data, uint64_t& bytesWritten) override;
    bool Write(FileEntryData& entry, uint64_t size, const void* data, uint64_t& bytesWritten) override;
    bool Close(FileEntryData& entry) override;
    bool Seek(FileEntryData& entry, int64_t offset, FileSeekOrigin origin) override;
    int64_t GetPosition(FileEntryData& entry) override;
    bool SetLength(FileEntryData&, uint64_t) override { return false; }
    // The open file's length, else the node's size, else 0.
    uint64_t GetSize(FileEntryData& entry) override;

    // The path begins with the root or with a mount folder.
    bool HandlesPath(const char* path) override;
    core::string ToAbsolutePath(const char* path) override;
    bool IsAbsolutePath(const char* path) override;
    void AttachEntry(FileEntryData& entry) override;
    void DetachEntry(FileEntryData&) override {}
    const char* GetName() const override { return "Archive"; }

    // The parent folder; true when a node exists under its key.
    bool GetParentDirectory(const char* path, core::string& parent) override;
    // The path unchanged.
    const char* GetFileName(const char* path) override { return path; }
    // A node exists with flag bit 0.
    bool IsDirectory(FileEntryData& entry) override;
    bool TestFileFlag4(FileEntryData&) override { return false; }
    bool IsSymbolicLink(FileEntryData&) override { return false; }
    bool IsReadOnly(FileEntryData&) override { return false; }
    int64_t GetModificationTime(FileEntryData&) override { return 0; }
    bool IsLocked(FileEntryData&) override { return false; }
    bool CreateDirectory(FileEntryData&) override { return false; }
    bool Delete(FileEntryData&, bool) override { return false; }
    bool DeleteRecursive(FileEntryData&) override { return false; }
    bool ResolveRealPath(FileEntryData&, FileEntryData&) override { return false; }
    bool Lock(FileEntryData&, FileLockMode) override { return false; }
    bool SetReadOnly(FileEntryData&, bool) override { return false; }
    bool Copy(FileEntryData&, FileEntryData&) override { return false; }
    bool Move(FileEntryData&, FileEntryData&) override { return false; }
    bool ExistsUnlessSkipped(FileEntryData&, uint32_t) override { return false; }
    bool TouchModificationTime(FileEntryData&) override { return false; }
    bool ReservedEntryOperation(FileEntryData&) override { return false; }
    // The archive file and byte range of a node stored raw.
    bool GetNativeFileRange(FileEntryData& entry, core::string& nativePath, uint64_t& offset, uint64_t& size) override;
    // Lists the nodes whose keys lie under the path's key (the byte total is
    // not touched).
    bool Enumerate(FileEntryData& entry, FileEntryList& list, bool recursive, uint64_t& byteTotal, uint32_t filter) override;
    bool Exists(FileEntryData& entry) override;

private:
    struct NodeRef
    {
        ArchiveStorageReader* reader;
        size_t index;
    };
    typedef std::map<core::string, NodeRef> NodeMap;

    void AddArchiveLocked(ArchiveStorageReader* reader);
    void IndexNodes(ArchiveStorageReader* reader);
    // Readers whose directory arrived after they were mounted get their
    // nodes indexed now (mutex held).
    void IndexLateDirectories();
    // Mutex held.
    const ArchiveNode* FindNode(const char* path, ArchiveStorageReader** reader);
    bool BeginsWithMountFolder(const char* path, const core::string** folder);

    MemLabelId m_Label;
    core::string m_Root;
    dynamic_array<ArchiveStorageReader*> m_Readers;
    // Mounted readers whose directory was not known yet.
    dynamic_array<ArchiveStorageReader*> m_AwaitingDirectory;
    std::unordered_map<core::string, ArchiveStorageReader*, ArchivePathMountHash> m_PathMounts;
    NodeMap m_Nodes;
    Mutex m_Mutex;
};

// Lets the file-system registry create the player data archive's handler and
// mount "data.nuvex3d" into it (the other plugin services are kept). Call
// before CreateFileSystem.
void InstallArchiveFileSystemServices();
