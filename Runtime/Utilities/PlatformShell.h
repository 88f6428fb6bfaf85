#pragma once
// What the engine core asks of the application shell and the platform layer:
// the bundle and user folders, the advertising identifier, the start-up clock
// and the blocking debug alert. The shell installs its implementation once at
// start-up; until then (and after SetPlatformShell(nullptr)) the host's own
// implementation answers. Tests install a fake.

class IPlatformShell
{
public:
    virtual ~IPlatformShell() = default;

    // Folder of the application bundle's contents; "" when unknown. The text
    // lives as long as the shell.
    virtual const char* GetApplicationContentsPath() = 0;
    // The user's documents and caches folders, or null when the platform
    // gives none. The folders need not exist yet. The text lives as long as
    // the shell.
    virtual const char* GetUserDocumentsDirectory() = 0;
    virtual const char* GetUserCachesDirectory() = 0;
    // The application's library folder (its private data; the caches folder
    // usually lies inside it), or null when the platform gives none.
    virtual const char* GetUserLibraryDirectory() { return nullptr; }
    // Sets (or with `exclude` false removes) the mark that keeps `path` out
    // of the user's backups. False when the platform or the file system
    // cannot keep such a mark.
    virtual bool SetExcludeFromBackup(const char* /*path*/, bool /*exclude*/) { return false; }
    // The advertising identifier, or null when the platform has none; the
    // text stays valid until the next call.
    virtual const char* GetAdvertisingIdentifier() = 0;
    virtual bool IsAdvertisingTrackingEnabled() = 0;
    // Seconds since the first call, monotonic.
    virtual double GetTimeSinceStartup() = 0;
    // Shows an alert titled "Debug" with `text` and one "Ok" button and
    // returns once the user has pressed it.
    virtual void ShowBlockingDebugMessage(const char* text) = 0;
};

// The installed shell; never null.
IPlatformShell& GetPlatformShell();
// Installs `shell` (null restores the host's own) and returns the previous
// one. Called on the main thread before other threads ask.
IPlatformShell* SetPlatformShell(IPlatformShell* shell);

// The host's own implementation, provided by the platform layer.
IPlatformShell& GetHostPlatformShell();

// The platform layer's entry points as the engine calls them.
const char* NuvexAdvertisingIdentifier();
bool AdvertisingTrackingEnabled();
const char* GetUserDocumentsDirectory();
const char* GetUserCachesDirectory();
const char* GetUserLibraryDirectory();
bool NuvexSetExcludeFromBackup(const char* path, bool exclude);
// Blocks the calling thread until the alert is dismissed, then calls
// `onDismissed` when given.
void ShowBlockingDebugMessage(const char* text, void (*onDismissed)() = nullptr);
