#pragma once
// The handler of "archive:/", where the serialized files of loaded asset
// bundles live. It serves nothing itself: the readers of loaded bundles are
// mounted into an inner ArchiveFileSystem, and every entry bound to this
// handler is handed on to that inner one (which then opens, reads and lists
// it). The handler is mounted in the process-wide registry only while some
// bundle is mounted, so that no path under the root is claimed otherwise.
//
// One instance per process (GetAssetBundleFileSystem), destroyed at engine
// shutdown. Mounting and unmounting run on the main thread; the inner file
// system guards its own containers.
#include <cstdint>
#include "Runtime/File/FileSystemHandler.h"

class ArchiveFileSystem;
class ArchiveStorageReader;

// The root of asset-bundle files, as the asset-bundle interface answers it.
inline constexpr const char* kArchiveProtocol = "archive:/";

class AssetBundleFileSystem final : public FileSystemHandler
{
public:
    AssetBundleFileSystem(MemLabelId label, const char* root);
    ~AssetBundleFileSystem() override;

    // Mounts this handler when it is not, creates the inner file system on
    // first use and adds the reader to it. Always true.
    bool MountBundle(ArchiveStorageReader* reader);
    // Removes the reader; the handler unmounts itself with the last one.
    void UnmountBundle(ArchiveStorageReader* reader);
    bool IsMounted() const { return m_Mounted; }
    ArchiveFileSystem* GetInnerFileSystem() const { return m_Inner; }
    const core::string& GetRoot() const { return m_Root; }

    // Entries never stay bound here: content operations answer false or 0.
    bool Open(FileEntryData&, FileOpenMode, uint32_t) override { return false; }
    bool ReadAt(FileEntryData&, uint64_t, uint64_t, void*, uint64_t& bytesRead) override;
    bool Read(FileEntryData&, uint64_t, void*, uint64_t& bytesRead) override;
    bool WriteAt(FileEntryData&, uint64_t, uint64_t, const void*, uint64_t& bytesWritten) override;
    bool Write(FileEntryData&, uint64_t, const void*, uint64_t& bytesWritten) override;
    bool Close(FileEntryData&) override { return false; }
    bool Seek(FileEntryData&, int64_t, FileSeekOrigin) override { return false; }
    int64_t GetPosition(FileEntryData&) override { return 0; }
    bool SetLength(FileEntryData&, uint64_t) override { return false; }
    uint64_t GetSize(FileEntryData&) override { return 0; }

    // The path begins with the whole root ("archive:/", the "/" included).
    bool HandlesPath(const char* path) override;
    // A path under the root unchanged; any other joined to the root.
    core::string ToAbsolutePath(const char* path) override;
    bool IsAbsolutePath(const char* path) override { return HandlesPath(path); }
    // Hands the entry to the inner file system (the local handler without one).
    void AttachEntry(FileEntryData& entry) override;
    void DetachEntry(FileEntryData&) override {}
    const char* GetName() const override { return "ArchiveRedirect"; }

    bool IsDirectory(FileEntryData&) override { return false; }
    bool CreateDirectory(FileEntryData&) override { return false; }
    bool Delete(FileEntryData&, bool) override { return false; }
    // Records error 15.
    bool Lock(FileEntryData& entry, FileLockMode mode) override;
    bool GetNativeFileRange(FileEntryData& entry, core::string& nativePath, uint64_t& offset, uint64_t& size) override;
    bool Enumerate(FileEntryData&, FileEntryList&, bool, uint64_t&, uint32_t) override { return false; }
    bool Exists(FileEntryData&) override { return false; }

private:
    void MountSelf();
    void UnmountIfIdle();

    MemLabelId m_Label;
    core::string m_Root;
    ArchiveFileSystem* m_Inner = nullptr;
    bool m_Mounted = false;
};

// The process's instance, created on first request over kArchiveProtocol.
AssetBundleFileSystem* GetAssetBundleFileSystem();
// Destroys the instance (engine shutdown; also registered as a cleanup).
void DestroyAssetBundleFileSystem();
