#pragma once
// The headless host's platform shell: the bundle is the executable's folder,
// the user folders come from the XDG base directories, the backup mark is a
// user extended attribute (BackupExclusion.h), there is no
// advertising identifier (null, tracking disabled) and the debug alert is
// answered on the terminal or by the installed responder.
#include "Runtime/Utilities/PlatformShell.h"
#include <string>
#include <mutex>

class HostPlatformShell : public IPlatformShell
{
public:
    const char* GetApplicationContentsPath() override;
    const char* GetUserDocumentsDirectory() override;
    const char* GetUserCachesDirectory() override;
    const char* GetUserLibraryDirectory() override;
    bool SetExcludeFromBackup(const char* path, bool exclude) override;
    const char* GetAdvertisingIdentifier() override;
    bool IsAdvertisingTrackingEnabled() override;
    double GetTimeSinceStartup() override;
    void ShowBlockingDebugMessage(const char* text) override;

private:
    void ResolveFolders();

    // Folders are looked up once, on first use, and kept.
    std::once_flag m_FoldersResolved;
    std::string m_ContentsPath;
    std::string m_DocumentsDirectory;
    std::string m_CachesDirectory;
    std::string m_LibraryDirectory;
};
