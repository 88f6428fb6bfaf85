// Process entry of the headless player: starts the engine's core runtime
// services and its modules, and shuts them down again. Later layers grow
// this into the game.
#include <filesystem>
#include <set>
#include <system_error>
#include "Runtime/DebuggerWait/DebuggerWait.h"
#include "Runtime/File/FileSystem.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Misc/EngineInitialization.h"
#include "Runtime/Serialize/PersistentManager.h"
#include "Runtime/Utilities/EngineRuntime.h"

namespace
{
// Interim, until player start-up loads the data folder itself: "level0" of
// the Data folder beside the executable (Tools/DataBuilder writes it), read
// whole through the persistent manager with the data folder as the current
// directory. Answers whether the file system and the persistent manager
// were started (and must be taken down).
bool PlayerLoadSampleScene()
{
    std::error_code error;
    const std::filesystem::path data = std::filesystem::read_symlink("/proc/self/exe", error).parent_path() / "Data";
    const std::string level = (data / "level0").string();
    if (error || !std::filesystem::is_regular_file(level, error))
    {
        LogConsolePrintf("Nuvex player: no sample data at %s\n", level.c_str());
        return false;
    }
    CreateFileSystem();
    FileSystem::SetCurrentDirectory(data.string().c_str());
    InitPersistentManager();
    PersistentManager* persistent = GetPersistentManagerIfCreated();
    const int32_t failed = persistent->LoadFileCompletely("level0");
    std::set<int32_t> loaded;
    persistent->GetLoadedInstanceIDsAtPath("level0", loaded);
    LogConsolePrintf("Nuvex player: %s level0, %zu objects loaded\n", failed != 0 ? "could not load" : "loaded", loaded.size());
    return true;
}
} // namespace

int main(int argc, char** argv)
{
    // Boot options ("Data/boot.config" of the bundle merged with the command
    // line), command-line options, then the core services.
    EngineRuntimeInit(argc, argv);
    WaitForNativeDebuggerIfRequested();
    // The engine without and with graphics (no graphics device yet: its
    // services stay behind their hooks), then its clean-up.
    InitializeEngineNoGraphics();
    InitializeEngineGraphics();
    LogConsolePrintf("Nuvex player: core services started\n");
    const bool sampleLoaded = PlayerLoadSampleScene();
    // Open files close through the asynchronous reader, which the engine's
    // clean-up releases.
    if (sampleLoaded)
        CleanupPersistentManager();
    CleanupEngine();
    if (sampleLoaded)
        DestroyFileSystem();
    EngineRuntimeShutdown();
    LogConsolePrintf("Nuvex player: shut down\n");
    return 0;
}
