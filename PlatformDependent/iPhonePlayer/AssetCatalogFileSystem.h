#pragma once
// The application's asset-catalog data assets as read-only files: the file
// system handler for paths that begin with a prefix ("res:" for the engine).
// "res:Folder/Name", "res:/Folder/Name" and "res://Folder/Name" all name the
// data asset "Folder/Name". Writing, creating, deleting, renaming and the
// metadata queries are refused with error 15 (not supported).
#include "Runtime/File/FileSystemHandler.h"

struct NSDataAsset;

// The asset name of `path`: the characters equal to `prefix` skipped (up to
// the first difference), then every "/" that follows.
core::string AssetCatalogNameFromPath(const char* prefix, const char* path);

class AssetCatalogFileSystemHandler final : public FileSystemHandler
{
public:
    explicit AssetCatalogFileSystemHandler(const char* prefix);
    ~AssetCatalogFileSystemHandler() override;

    // Only reading (mode 0) of a present asset.
    bool Open(FileEntryData& entry, FileOpenMode mode, uint32_t options) override;
    bool ReadAt(FileEntryData& entry, uint64_t position, uint64_t size, void* buffer, uint64_t& bytesRead) override;
    bool Read(FileEntryData& entry, uint64_t size, void* buffer, uint64_t& bytesRead) override;
    bool WriteAt(FileEntryData& entry, uint64_t position, uint64_t size, const void* data, uint64_t& bytesWritten) override;
    bool Write(FileEntryData& entry, uint64_t size, const void* data, uint64_t& bytesWritten) override;
    bool Close(FileEntryData& entry) override;
    // Origin 1 sets, 2 adds, 3 counts back from the end; a result past the
    // end fails and keeps the position; another origin rewinds.
    bool Seek(FileEntryData& entry, int64_t offset, FileSeekOrigin origin) override;
    int64_t GetPosition(FileEntryData& entry) override;
    bool SetLength(FileEntryData& entry, uint64_t length) override;
    // Open: the data length; otherwise the asset's length (0 when absent).
    uint64_t GetSize(FileEntryData& entry) override;

    bool HandlesPath(const char* path) override;
    core::string ToAbsolutePath(const char* path) override;
    bool IsAbsolutePath(const char* path) override;
    void AttachEntry(FileEntryData& entry) override;
    void DetachEntry(FileEntryData&) override {}
    const char* GetName() const override { return "AssetCatalog"; }
    bool IsDirectory(FileEntryData& entry) override;
    bool CreateDirectory(FileEntryData& entry) override;
    bool Delete(FileEntryData& entry, bool recursive) override;
    bool Lock(FileEntryData& entry, FileLockMode mode) override;
    bool Enumerate(FileEntryData& entry, FileEntryList& list, bool recursive, uint64_t& byteTotal, uint32_t filter) override;
    bool Exists(FileEntryData& entry) override;

    const core::string& GetPrefix() const { return m_Prefix; }

private:
    // The data asset of the path, or null (after the console line when the
    // data-asset class is missing).
    NSDataAsset* OpenDataAsset(const char* path) const;

    core::string m_Prefix;
};
