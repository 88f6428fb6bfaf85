#include "Platform/Host/iOS/HostPlatformShell.h"
#include "Platform/Host/iOS/BackupExclusion.h"
#include "Platform/Host/iOS/BundlePath.h"
#include "Platform/Host/iOS/DebugAlert.h"
#include "Platform/Host/iOS/HostDeviceFacts.h"
#include "Platform/Host/iOS/UserDirectories.h"
#include <cstdio>
#include <cstdlib>

namespace
{
const char* ReadProcessEnvironment(const char* name)
{
    return getenv(name);
}
}

void HostPlatformShell::ResolveFolders()
{
    std::call_once(m_FoldersResolved, [this] {
        m_ContentsPath = FindExecutableFolder();
        m_DocumentsDirectory = ResolveUserDirectory(UserDirectoryKind::kDocuments, &ReadProcessEnvironment);
        m_CachesDirectory = ResolveUserDirectory(UserDirectoryKind::kCaches, &ReadProcessEnvironment);
        m_LibraryDirectory = ResolveUserDirectory(UserDirectoryKind::kLibrary, &ReadProcessEnvironment);
    });
}

const char* HostPlatformShell::GetApplicationContentsPath()
{
    ResolveFolders();
    return m_ContentsPath.c_str();
}

const char* HostPlatformShell::GetUserDocumentsDirectory()
{
    ResolveFolders();
    return m_DocumentsDirectory.empty() ? nullptr : m_DocumentsDirectory.c_str();
}

const char* HostPlatformShell::GetUserCachesDirectory()
{
    ResolveFolders();
    return m_CachesDirectory.empty() ? nullptr : m_CachesDirectory.c_str();
}

const char* HostPlatformShell::GetUserLibraryDirectory()
{
    ResolveFolders();
    return m_LibraryDirectory.empty() ? nullptr : m_LibraryDirectory.c_str();
}

bool HostPlatformShell::SetExcludeFromBackup(const char* path, bool exclude)
{
    return SetBackupExclusionAttribute(path, exclude);
}

const char* HostPlatformShell::GetAdvertisingIdentifier()
{
    // No advertising identifier exists on this host.
    return nullptr;
}

bool HostPlatformShell::IsAdvertisingTrackingEnabled()
{
    return false;
}

double HostPlatformShell::GetTimeSinceStartup()
{
    // The engine clock runs on the time since boot, the base of touch and
    // sensor time stamps, so their ages carry over unchanged. The first call
    // records the start and answers exactly 0.
    double now = HostSystemUptime();
    static const double s_Start = now;
    return now - s_Start;
}

void HostPlatformShell::ShowBlockingDebugMessage(const char* text)
{
    if (DebugAlertResponder responder = GetDebugAlertResponder())
        responder(text);
    else
        ShowBlockingDebugAlert(text, nullptr);
}

IPlatformShell& GetHostPlatformShell()
{
    static HostPlatformShell s_Shell;
    return s_Shell;
}
