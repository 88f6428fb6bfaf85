#include "Runtime/Utilities/ApplicationFolderPaths.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Runtime/Utilities/PathNameUtility.h"
#include "Runtime/Utilities/PlatformShell.h"

namespace
{
std::string EnsureWritableFolder(const char* base)
{
    if (base == nullptr || base[0] == '\0')
        return std::string();
    if (IsDirectoryCreated(base) || CreateDirectoryRecursive(base))
        return std::string(base);
    return std::string();
}
}

std::string GetAppDataPath()
{
    const char* bundle = GetPlatformShell().GetApplicationContentsPath();
    return std::string(core::string_ref(AppendPathName(bundle != nullptr ? bundle : "", "Data")));
}

std::string GetStreamingAssetPath()
{
    return std::string(core::string_ref(AppendPathName(GetAppDataPath(), "Raw")));
}

std::string GetPersistentDataPath()
{
    return EnsureWritableFolder(GetUserDocumentsDirectory());
}

std::string GetTemporaryCachePath()
{
    return EnsureWritableFolder(GetUserCachesDirectory());
}

std::string GetSharedDataPath()
{
    return "Shared";
}

namespace
{
std::string& ProjectFolderStorage()
{
    static std::string* s_Folder = new std::string();  // never destroyed: read until process exit
    return *s_Folder;
}
}

std::string GetProjectFolder()
{
    return ProjectFolderStorage();
}

void SetProjectFolderPath(const char* folder)
{
    ProjectFolderStorage() = folder != nullptr ? folder : "";
}
