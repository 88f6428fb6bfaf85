#include "Platform/Host/iOS/HostDataAsset.h"
#include <cstdio>
#include <cstring>
#include <mutex>
#include <sys/stat.h>
#include "Platform/Host/iOS/BundlePath.h"

namespace
{
std::mutex s_HostDataAssetMutex;
std::string s_HostDataAssetFolder;

bool HostDataAssetNameIsSafe(const char* name)
{
    if (name == nullptr || name[0] == '\0' || name[0] == '/')
        return false;
    const char* component = name;
    for (;;)
    {
        const char* slash = strchr(component, '/');
        const size_t length = slash != nullptr ? static_cast<size_t>(slash - component) : strlen(component);
        if (length == 2 && component[0] == '.' && component[1] == '.')
            return false;
        if (slash == nullptr)
            return true;
        component = slash + 1;
    }
}
} // namespace

void SetHostDataAssetFolder(const char* folder)
{
    std::lock_guard<std::mutex> lock(s_HostDataAssetMutex);
    s_HostDataAssetFolder = folder != nullptr ? folder : "";
}

std::string GetHostDataAssetFolder()
{
    {
        std::lock_guard<std::mutex> lock(s_HostDataAssetMutex);
        if (!s_HostDataAssetFolder.empty())
            return s_HostDataAssetFolder;
    }
    return FindExecutableFolder() + "/DataAssets";
}

bool HostDataAssetClassAvailable()
{
    struct stat info;
    const std::string folder = GetHostDataAssetFolder();
    return stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

NSDataAsset* HostDataAssetCreate(const char* name)
{
    if (!HostDataAssetNameIsSafe(name))
        return nullptr;
    const std::string path = GetHostDataAssetFolder() + "/" + name;
    struct stat info;
    if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return nullptr;
    FILE* file = fopen(path.c_str(), "rb");
    if (file == nullptr)
        return nullptr;
    NSDataAsset* asset = new NSDataAsset;
    asset->name = name;
    asset->data.resize(static_cast<size_t>(info.st_size));
    const size_t read = asset->data.empty() ? 0 : fread(asset->data.data(), 1, asset->data.size(), file);
    fclose(file);
    if (read != asset->data.size())
    {
        delete asset;
        return nullptr;
    }
    return asset;
}
