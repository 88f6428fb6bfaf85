#include "Runtime/Utilities/PlatformShell.h"
#include <atomic>

namespace
{
std::atomic<IPlatformShell*> s_Shell{nullptr};
}

IPlatformShell& GetPlatformShell()
{
    if (IPlatformShell* shell = s_Shell.load(std::memory_order_acquire))
        return *shell;
    return GetHostPlatformShell();
}

IPlatformShell* SetPlatformShell(IPlatformShell* shell)
{
    return s_Shell.exchange(shell, std::memory_order_acq_rel);
}

const char* NuvexAdvertisingIdentifier()
{
    return GetPlatformShell().GetAdvertisingIdentifier();
}

bool AdvertisingTrackingEnabled()
{
    return GetPlatformShell().IsAdvertisingTrackingEnabled();
}

const char* GetUserDocumentsDirectory()
{
    return GetPlatformShell().GetUserDocumentsDirectory();
}

const char* GetUserCachesDirectory()
{
    return GetPlatformShell().GetUserCachesDirectory();
}

const char* GetUserLibraryDirectory()
{
    return GetPlatformShell().GetUserLibraryDirectory();
}

bool NuvexSetExcludeFromBackup(const char* path, bool exclude)
{
    return path != nullptr && GetPlatformShell().SetExcludeFromBackup(path, exclude);
}

void ShowBlockingDebugMessage(const char* text, void (*onDismissed)())
{
    GetPlatformShell().ShowBlockingDebugMessage(text != nullptr ? text : "");
    if (onDismissed != nullptr)
        onDismissed();
}
