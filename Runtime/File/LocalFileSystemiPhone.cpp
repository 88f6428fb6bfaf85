#include "Runtime/File/LocalFileSystem.h"
#include "Runtime/Utilities/PlatformShell.h"

namespace
{
// SetFileFlags bits that stand for "exclude from backups".
constexpr uint32_t kLocalExcludeFromBackupFlags = 0x1 | 0x8;

core::string LocalShellFolder(const char* folder)
{
    return core::string(folder != nullptr ? folder : "");
}
}

bool LocalFileSystemiPhone::SetFileFlags(FileEntryData& entry, uint32_t mask, uint32_t values)
{
    if ((mask & kLocalExcludeFromBackupFlags) == 0)
        return true;
    if ((mask & 0x8) == 0 && (values & kLocalExcludeFromBackupFlags) == 0)
        return true;
    const bool exclude = (values & kLocalExcludeFromBackupFlags) != 0;
    return NuvexSetExcludeFromBackup(entry.GetPath(), exclude);
}

core::string LocalFileSystemiPhone::GetApplicationFolder()
{
    return LocalShellFolder(GetPlatformShell().GetApplicationContentsPath());
}

core::string LocalFileSystemiPhone::GetApplicationRootFolder()
{
    return GetApplicationFolder();
}

core::string LocalFileSystemiPhone::GetCachesFolder()
{
    return LocalShellFolder(GetUserCachesDirectory());
}

core::string LocalFileSystemiPhone::GetUserDataFolder()
{
    return LocalShellFolder(GetUserLibraryDirectory());
}
