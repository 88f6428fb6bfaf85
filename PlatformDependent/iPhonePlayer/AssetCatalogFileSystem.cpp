#include "PlatformDependent/iPhonePlayer/AssetCatalogFileSystem.h"
#include <cstring>
#include "Platform/Host/iOS/HostDataAsset.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Utilities/PathNameUtility.h"

namespace
{
// The state of one open file.
struct AssetCatalogOpenFile
{
    NSDataAsset* asset;
    uint64_t length;
    uint64_t position;
};

AssetCatalogOpenFile* AssetCatalogOpenState(FileEntryData& entry)
{
    return static_cast<AssetCatalogOpenFile*>(entry.GetOpenState());
}

bool AssetCatalogRefuse(FileEntryData& entry)
{
    entry.SetError(kFileSystemErrorNotSupported);
    return false;
}
} // namespace

core::string AssetCatalogNameFromPath(const char* prefix, const char* path)
{
    if (path == nullptr)
        return core::string();
    const char* p = path;
    const char* q = prefix != nullptr ? prefix : "";
    while (*p != '\0' && *q != '\0' && *p == *q)
    {
        ++p;
        ++q;
    }
    while (*p == '/')
        ++p;
    return core::string(p);
}

AssetCatalogFileSystemHandler::AssetCatalogFileSystemHandler(const char* prefix)
    : m_Prefix(prefix != nullptr ? prefix : "")
{
}

AssetCatalogFileSystemHandler::~AssetCatalogFileSystemHandler() = default;

NSDataAsset* AssetCatalogFileSystemHandler::OpenDataAsset(const char* path) const
{
    if (!HostDataAssetClassAvailable())
    {
        LogConsolePrintf("Asset catalog file system is available since iOS9 (path: \"%s\")\n", path != nullptr ? path : "");
        return nullptr;
    }
    const core::string name = AssetCatalogNameFromPath(m_Prefix.c_str(), path);
    return HostDataAssetCreate(name.c_str());
}

bool AssetCatalogFileSystemHandler::Open(FileEntryData& entry, FileOpenMode mode, uint32_t)
{
    if (mode != kFileOpenRead)
        return false;
    NSDataAsset* asset = OpenDataAsset(entry.GetPath());
    if (asset == nullptr)
        return false;
    AssetCatalogOpenFile* file = new AssetCatalogOpenFile{asset, asset->data.size(), 0};
    AttachEntry(entry);
    entry.SetOpenState(file);
    return true;
}

bool AssetCatalogFileSystemHandler::ReadAt(FileEntryData& entry, uint64_t position, uint64_t size, void* buffer, uint64_t& bytesRead)
{
    AssetCatalogOpenFile* file = AssetCatalogOpenState(entry);
    if (file == nullptr)
        return false;
    uint64_t count = 0;
    if (position <= file->length)
        count = size < file->length - position ? size : file->length - position;
    if (count != 0 && buffer != nullptr)
        memcpy(buffer, file->asset->data.data() + position, static_cast<size_t>(count));
    bytesRead = count;
    file->position = position + count;
    return true;
}

bool AssetCatalogFileSystemHandler::Read(FileEntryData& entry, uint64_t size, void* buffer, uint64_t& bytesRead)
{
    AssetCatalogOpenFile* file = AssetCatalogOpenState(entry);
    if (file == nullptr)
        return false;
    return ReadAt(entry, file->position, size, buffer, bytesRead);
}

bool AssetCatalogFileSystemHandler::WriteAt(FileEntryData& entry, uint64_t, uint64_t, const void*, uint64_t& bytesWritten)
{
    bytesWritten = 0;
    return AssetCatalogRefuse(entry);
}

bool AssetCatalogFileSystemHandler::Write(FileEntryData& entry, uint64_t, const void*, uint64_t& bytesWritten)
{
    bytesWritten = 0;
    return AssetCatalogRefuse(entry);
}

bool AssetCatalogFileSystemHandler::Close(FileEntryData& entry)
{
    AssetCatalogOpenFile* file = AssetCatalogOpenState(entry);
    if (file == nullptr)
        return false;
    delete file->asset;
    delete file;
    entry.SetOpenState(nullptr);
    entry.SetError(kFileSystemErrorNone);
    return true;
}

bool AssetCatalogFileSystemHandler::Seek(FileEntryData& entry, int64_t offset, FileSeekOrigin origin)
{
    AssetCatalogOpenFile* file = AssetCatalogOpenState(entry);
    if (file == nullptr)
        return false;
    const uint64_t amount = static_cast<uint64_t>(offset);
    uint64_t target;
    switch (origin)
    {
    case kFileSeekBegin: target = amount; break;
    case kFileSeekCurrent: target = file->position + amount; break;
    case kFileSeekEnd: target = file->length - amount; break;
    default:
        file->position = 0;
        return true;
    }
    if (target > file->length)
        return false;
    file->position = target;
    return true;
}

int64_t AssetCatalogFileSystemHandler::GetPosition(FileEntryData& entry)
{
    AssetCatalogOpenFile* file = AssetCatalogOpenState(entry);
    return file != nullptr ? static_cast<int64_t>(file->position) : 0;
}

bool AssetCatalogFileSystemHandler::SetLength(FileEntryData& entry, uint64_t)
{
    return AssetCatalogRefuse(entry);
}

uint64_t AssetCatalogFileSystemHandler::GetSize(FileEntryData& entry)
{
    if (AssetCatalogOpenFile* file = AssetCatalogOpenState(entry))
        return file->length;
    NSDataAsset* asset = OpenDataAsset(entry.GetPath());
    if (asset == nullptr)
        return 0;
    const uint64_t length = asset->data.size();
    delete asset;
    return length;
}

bool AssetCatalogFileSystemHandler::HandlesPath(const char* path)
{
    return path != nullptr && strncmp(path, m_Prefix.c_str(), m_Prefix.size()) == 0;
}

core::string AssetCatalogFileSystemHandler::ToAbsolutePath(const char* path)
{
    return AppendPathName(m_Prefix, path != nullptr ? path : "");
}

bool AssetCatalogFileSystemHandler::IsAbsolutePath(const char* path)
{
    return HandlesPath(path);
}

void AssetCatalogFileSystemHandler::AttachEntry(FileEntryData& entry)
{
    entry.SetHandlers(this, this);
}

bool AssetCatalogFileSystemHandler::IsDirectory(FileEntryData&)
{
    return false;
}

bool AssetCatalogFileSystemHandler::CreateDirectory(FileEntryData& entry)
{
    return AssetCatalogRefuse(entry);
}

bool AssetCatalogFileSystemHandler::Delete(FileEntryData& entry, bool)
{
    return AssetCatalogRefuse(entry);
}

bool AssetCatalogFileSystemHandler::Lock(FileEntryData&, FileLockMode)
{
    // Nothing here is ever written: there is nothing to lock.
    return true;
}

bool AssetCatalogFileSystemHandler::Enumerate(FileEntryData& entry, FileEntryList&, bool, uint64_t&, uint32_t)
{
    return AssetCatalogRefuse(entry);
}

bool AssetCatalogFileSystemHandler::Exists(FileEntryData& entry)
{
    NSDataAsset* asset = OpenDataAsset(entry.GetPath());
    const bool present = asset != nullptr;
    delete asset;
    return present;
}
