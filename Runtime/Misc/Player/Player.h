#pragma once
// The player's start-up stages and its shut-down, in the order the shell
// calls them: RuntimeInitialize (once per process), the script runtime
// (StartPlayerScriptingRuntime), PlayerInitEngineNoGraphics, the graphics
// device, PlayerInitEngineGraphics, PlayerLoadFirstScene, then frames; at
// the end PlayerCleanup and RuntimeCleanup.
//
// A stage that fails logs one console line that starts with its name and
// answers false; the shell then ends the process. Main thread only: the
// thread that runs RuntimeInitialize is the main thread.
#include <cstdint>
#include "Runtime/Utilities/CoreString.h"

class PreloadManagerOperation;

// The shell's start-up entry: the build banner (to the system log), the boot options ("Data/boot.config" of the
// bundle merged with the arguments), the command-line options, then
// RuntimeInitialize.
void EngineRuntimeInit(int argc, const char* const* argv);
// "Built from '<branch>' branch, Version '<version>', Build type 'Release',
// Scripting Backend '<backend>'".
core::string EngineBuildBanner();

// Once per process (a second call does nothing): the calling thread becomes
// the main thread with its temporary stack allocator, the file system is
// created (the memory and archive file systems plugged in), then every
// registered start-up node runs.
void RuntimeInitialize();
// Once, at the very end (nothing unless RuntimeInitialize ran): the shutdown
// nodes, the file system and the current folder, the player loop, the
// allocators' last maintenance, the log handlers and the allocators.
void RuntimeCleanup();
bool IsRuntimeInitialized();

// Starts the script runtime over `dataFolder`/"Managed" after registering
// the script API natives of the player's libraries. Always true.
bool StartPlayerScriptingRuntime(const char* dataFolder, int argc, const char* const* argv);

// The engine without graphics, from `dataFolder` (made the current folder)
// and `applicationFolder` (where the built-in resource file lies): the
// persistent manager and built-in file names, engine initialisation, the
// optional "data.nuvex3d" archive, the settings managers of
// "globalgamemanagers". Raises GlobalCallbacks::globalGameManagersLoaded.
bool PlayerInitEngineNoGraphics(const core::string& dataFolder, const core::string& applicationFolder);
// (The shell starts the input backends, InitializeInputBackends, once
// graphics are up; PlayerCleanup shuts them down.)
// The engine with graphics: engine graphics initialisation, the GPU check,
// every game manager and the assets of "globalgamemanagers.assets", sRGB
// writes exactly in linear space. Raises
// GlobalCallbacks::playerGraphicsInitialized.
bool PlayerInitEngineGraphics();
// An empty active scene, GlobalCallbacks::beforeFirstSceneLoad, then the
// first scene (unless an XR device shows its splash screen first, which
// loads it when it ends). Asynchronously: answers the load operation (the
// caller holds one reference). Synchronously: loads it completely and
// answers null.
PreloadManagerOperation* PlayerLoadFirstScene(bool async);
// The load itself: the DontDestroyOnLoad roots detached, the clocks reset,
// then build index 0 from "level0" and "sharedassets0.assets" with the build
// settings' first scene path, as the first scene (kind 2).
PreloadManagerOperation* LoadFirstScene(bool async);
// Pauses, runs the quit sequence (PlayerQuit) and, when the player quits,
// takes it down (true). A refused quit restores the running state (false).
bool PlayerCleanup(bool forceQuit);

// The application contents folder joined with "Data" (kept from the first
// call until the runtime's clean-up).
core::string GetDataFolder();

// Graphics services that are not built yet; null hooks pass.
struct PlayerStartupHooks
{
    // The GPU check over the graphics capabilities: "" or the reason the GPU
    // cannot run the player.
    core::string (*checkGraphicsRequirements)() = nullptr;
    // Sets the shaders' time values (-1: the time manager's current time).
    void (*setShaderTimeValues)(float time) = nullptr;
};
PlayerStartupHooks& GetPlayerStartupHooks();

// The start-up messages (printf formats) and the built-in file names.
inline constexpr const char* kPlayerInitEngineFailed = "PlayerInitEngineNoGraphics: InitializeEngine failed\n";
inline constexpr const char* kPlayerNoGlobalGameManagers = "No GlobalGameManagers file was found at %s, quitting player!\n";
inline constexpr const char* kPlayerSettingsFailed = "PlayerInitEngineNoGraphics settings: %s\n";
inline constexpr const char* kPlayerInitGraphicsFailed = "PlayerInitEngineGraphics: InitializeEngineGraphics failed\n";
inline constexpr const char* kPlayerGpuNotSupported = "PlayerInitEngineGraphics: GPU not supported; %s\n";
inline constexpr const char* kPlayerGraphicsManagersFailed = "PlayerInitEngineGraphics: %s\n";
inline constexpr const char* kPlayerGlobalGameManagersFile = "globalgamemanagers";
inline constexpr const char* kPlayerGlobalGameManagersAssetsFile = "globalgamemanagers.assets";
inline constexpr const char* kPlayerDataArchiveFile = "data.nuvex3d";
inline constexpr const char* kPlayerFirstLevelFile = "level0";
inline constexpr const char* kPlayerFirstSharedAssetsFile = "sharedassets0.assets";
inline constexpr int32_t kPlayerFirstSceneLoadKind = 2;
