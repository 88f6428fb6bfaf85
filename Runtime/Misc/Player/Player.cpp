#include "Runtime/Misc/Player/Player.h"

#include "Modules/AssetBundle/AssetBundleBindings.h"
#include "Modules/GameCenter/GameCenterBindings.h"
#include "Modules/GameCenter/Public/GameCenterScriptingGlue.h"
#include "Platform/Host/iOS/SystemLog.h"
#include "Modules/Input/InputModule.h"
#include "Modules/Input/InputModuleBindings.h"
#include "Modules/Input/NativeInputState.h"
#include "Modules/JSONSerialize/JsonUtility.h"
#include "PlatformDependent/iPhonePlayer/PlayerPrefs.h"
#include "PlatformDependent/iPhonePlayer/PlayerPrefsBindings.h"
#include "PlatformDependent/iPhonePlayer/ScreenManagerIPhone.h"
#include "PlatformDependent/iPhonePlayer/iPhoneNotifications.h"
#include "PlatformDependent/iPhonePlayer/iPhonePlatformGlue.h"
#include "PlatformDependent/iPhonePlayer/iOSDeviceBindings.h"
#include "PlatformDependent/iPhonePlayer/iPhoneTouches.h"
#include "Runtime/Allocator/MemoryManager.h"
#include "Runtime/Archive/ArchiveFileSystem.h"
#include "Runtime/Archive/ArchiveFormat.h"
#include "Runtime/Archive/MemoryFileSystem.h"
#include "Runtime/BaseClasses/GlobalCallbacks.h"
#include "Runtime/BaseClasses/PlayerLoopCallbacks.h"
#include "Runtime/BaseClasses/ManagerContext.h"
#include "Runtime/DebuggerWait/DebuggerWait.h"
#include "Runtime/File/FileSystem.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Input/GUIEventManager.h"
#include "Runtime/Input/TimeBindings.h"
#include "Runtime/Input/TimeManager.h"
#include "Runtime/Interfaces/IVRDevice.h"
#include "Runtime/Interfaces/ModuleInterfaces.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Math/ColorUtility.h"
#include "Runtime/Misc/AsyncOperation.h"
#include "Runtime/Misc/BuildSettings.h"
#include "Runtime/Misc/EngineInitialization.h"
#include "Runtime/Misc/Player/PlayerPause.h"
#include "Runtime/Misc/PlayerLoop/PlayerLoop.h"
#include "Runtime/Misc/PlayerLoop/RenderFrame.h"
#include "Runtime/PreloadManager/PreloadManager.h"
#include "Runtime/SceneManager/RuntimeSceneManager.h"
#include "Runtime/Scripting/ScriptingLookupReport.h"
#include "Runtime/Scripting/ScriptingRuntimeStartup.h"
#include "Runtime/Serialize/PersistentManager.h"
#include "Runtime/Shaders/ShaderPropertyNameID.h"
#include "Runtime/Threads/Thread.h"
#include "Runtime/Transform/TransformJobSystemServices.h"
#include "Runtime/Transform/TransformJobs.h"
#include "Runtime/Utilities/Argv.h"
#include "Runtime/Utilities/BootConfig.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Runtime/Utilities/InitCleanupCallbacks.h"
#include "Runtime/Utilities/PathNameUtility.h"
#include "Runtime/Utilities/PlatformShell.h"
#include "Runtime/Utilities/StringFormatting.h"
#include "Runtime/Utilities/StringUtilities.h"

namespace
{
bool s_PlayerRuntimeInitialized = false;
bool s_PlayerScriptingStarted = false;
bool s_PlayerInternalCallsRegistered = false;
PlayerStartupHooks s_PlayerStartupHooks;
// "list-missing-script-members" (boot.config or command line): each script
// type and member the build lacks gets its own "Unable to find" line; by
// default they are summarised as one line per assembly.
BootConfigParameter<bool> s_PlayerListMissingScriptMembers("list-missing-script-members", false);

// The data folder, made on the first request and freed by the runtime's
// clean-up.
core::string* s_PlayerDataFolderCache = nullptr;
InitCleanupNode s_PlayerDataFolderNode;

// The colour-space value of linear rendering.
constexpr int32_t kPlayerLinearColorSpace = 1;
// The build's branch and script backend, fixed when it is built.
constexpr const char* kPlayerBuildBranch = "main";
constexpr const char* kPlayerScriptingBackend = "NuvexScript";
// Every manager slot.
constexpr uint32_t kPlayerAllManagerSlots = 0xFFFFFFFFu;

void PlayerFreeDataFolderCache(void*)
{
    delete s_PlayerDataFolderCache;
    s_PlayerDataFolderCache = nullptr;
}

// The built-in resource files: the engine's default resources beside the
// application, and the extra resources under the name the data asks for.
void PlayerMapBuiltinFileNames(PersistentManager& manager, const core::string& applicationFolder)
{
    manager.SetPathRemap("library/nuvex default resources",
                         AppendPathName(applicationFolder, "Data/nuvex default resources").c_str());
    core::string extraName("Resources/nuvex_builtin_extra");
    ToLowerASCIIInPlace(extraName);
    manager.SetPathRemap(extraName.c_str(), "Resources/nuvex_builtin_extra");
}

void PlayerCreateScreenManager()
{
    CreateScreenManager();
}

// What the player's libraries add to the engine once it is initialised, and
// takes away before it is cleaned up.
void PlayerInstallEngineServices()
{
    InstallFrameRenderingLoopHooks();
    InstallIosPlatformGlueLoopHooks();
    SetInputModulePlayerFocusQuery(&GetPlayerFocus);
    // The job system is up: transform change collection runs on its workers.
    InstallJobSystemTransformServices();
    InstallInternedShaderPropertyNames();
    InstallNotificationRecordServices();
    // One queued Game Center answer per frame reaches script code.
    GameCenter::InstallGameCenterPlayerLoopHook();
}

void PlayerRemoveEngineServices()
{
    GetPlayerLoopCallbackTable().systemCallbacks[kPlayerLoopPostLateUpdateExecuteGameCenterCallbacks] = nullptr;
    SetNotificationRecordServices(nullptr);
    SetShaderPropertyNameLookup(nullptr);
    SetTransformJobServices(TransformJobServices());
    SetInputModulePlayerFocusQuery(nullptr);
    RemoveIosPlatformGlueLoopHooks();
    RemoveFrameRenderingLoopHooks();
}
} // namespace

core::string EngineBuildBanner()
{
    return FormatString("Built from '%s' branch, Version '%s', Build type '%s', Scripting Backend '%s'", kPlayerBuildBranch,
                  GetEngineVersionString(), "Release", kPlayerScriptingBackend);
}

void EngineRuntimeInit(int argc, const char* const* argv)
{
    NSLogLine(EngineBuildBanner().c_str());
    LoadPlayerBootConfig(argc, argv);
    ParseCommandLine(argc, argv);
    RuntimeInitialize();
}

void RuntimeInitialize()
{
    if (s_PlayerRuntimeInitialized)
        return;
    Thread::SetMainThreadID();
    s_PlayerRuntimeInitialized = true;
    MemoryManager& memory = GetMemoryManager();
    if (!memory.IsInitialized())
        memory.InitializeMainThread();
    // The memory and archive file systems join the registry when it is made.
    InstallMemoryFileSystemServices();
    InstallArchiveFileSystemServices();
    SetArchiveEngineVersion(GetEngineVersionString());
    CreateFileSystem();
    ExecuteInitializations();
}

void RuntimeCleanup()
{
    if (!s_PlayerRuntimeInitialized)
        return;
    s_PlayerRuntimeInitialized = false;
    ExecuteCleanups();
    DestroyFileSystem();
    FileSystem::SetCurrentDirectory("");
    CleanupPlayerLoop();
    MemoryManager& memory = GetMemoryManager();
    memory.FrameMaintenance(true);
    DestroyLogHandlers();
    memory.ThreadCleanup();
}

bool IsRuntimeInitialized()
{
    return s_PlayerRuntimeInitialized;
}

bool StartPlayerScriptingRuntime(const char* dataFolder, int argc, const char* const* argv)
{
    // Every native of the script API exists before the runtime starts.
    if (!s_PlayerInternalCallsRegistered)
    {
        s_PlayerInternalCallsRegistered = true;
        RegisterTimeInternalCalls();
        RegisterInputModuleInternalCalls();
        RegisterJsonUtilityInternalCalls();
        RegisterIPhonePlayerInternalCalls();
        RegisterAssetBundleInternalCalls();
        RegisterGameCenterInternalCalls();
    }
    ScriptingSetMissingLookupsListed(s_PlayerListMissingScriptMembers.Get());
    const core::string managed = AppendPathName(dataFolder != nullptr ? dataFolder : "", "Managed");
    s_PlayerScriptingStarted = StartScriptingRuntime(managed.c_str(), managed.c_str(), argc, argv);
    return s_PlayerScriptingStarted;
}

bool PlayerInitEngineNoGraphics(const core::string& dataFolder, const core::string& applicationFolder)
{
    WaitForNativeDebuggerIfRequested();
    FileSystem::SetCurrentDirectory(dataFolder.c_str());
    InitPersistentManager();
    PlayerMapBuiltinFileNames(*GetPersistentManagerIfCreated(), applicationFolder);

    EngineInitializationHooks& engineHooks = GetEngineInitializationHooks();
    engineHooks.createScreenManager = &PlayerCreateScreenManager;
    engineHooks.destroyScreenManager = &DestroyScreenManager;
    if (!InitializeEngineNoGraphics())
    {
        LogConsolePrintf(kPlayerInitEngineFailed);
        return false;
    }
    PlayerInstallEngineServices();

    const core::string archive = AppendPathName(dataFolder, kPlayerDataArchiveFile);
    if (FileSystem* fileSystem = GetFileSystem())
        fileSystem->MountPlayerDataArchive(dataFolder.c_str(), archive.c_str());

    if (!IsFileCreated(AppendPathName(dataFolder, kPlayerGlobalGameManagersFile).c_str()))
    {
        LogConsolePrintf(kPlayerNoGlobalGameManagers, dataFolder.c_str());
        return false;
    }
    const core::string error = LoadGlobalManagersNoGraphics(kPlayerGlobalGameManagersFile);
    if (!error.empty())
    {
        LogConsolePrintf(kPlayerSettingsFailed, error.c_str());
        return false;
    }
    GetGlobalCallbacks().globalGameManagersLoaded.Invoke();
    return true;
}

bool PlayerInitEngineGraphics()
{
    if (!InitializeEngineGraphics())
    {
        LogConsolePrintf(kPlayerInitGraphicsFailed);
        return false;
    }
    if (s_PlayerStartupHooks.checkGraphicsRequirements != nullptr)
    {
        const core::string reason = s_PlayerStartupHooks.checkGraphicsRequirements();
        if (!reason.empty())
        {
            LogConsolePrintf(kPlayerGpuNotSupported, reason.c_str());
            return false;
        }
    }
    WaitForManagedDebuggerIfRequested();
    const core::string error =
        LoadGlobalManagers(kPlayerGlobalGameManagersFile, kPlayerGlobalGameManagersAssetsFile, kPlayerAllManagerSlots);
    if (!error.empty())
    {
        LogConsolePrintf(kPlayerGraphicsManagersFailed, error.c_str());
        return false;
    }
    if (s_PlayerStartupHooks.setShaderTimeValues != nullptr)
        s_PlayerStartupHooks.setShaderTimeValues(-1.0f);
    if (GfxDevice* device = GetGfxDeviceIfExists())
        device->SetSRGBWrite(GetActiveColorSpace() == kPlayerLinearColorSpace);
    GetGlobalCallbacks().playerGraphicsInitialized.Invoke();
    return true;
}

PreloadManagerOperation* PlayerLoadFirstScene(bool async)
{
    if (RuntimeSceneManager* scenes = GetRuntimeSceneManager())
        scenes->CreateEmptySceneAndActivate();
    GetGlobalCallbacks().beforeFirstSceneLoad.Invoke();
    IVRDevice* vrDevice = GetVRDeviceInterface();
    if (vrDevice != nullptr && vrDevice->ShouldShowSplashScreen())
    {
        vrDevice->StartSplashScreen();
        return nullptr;
    }
    PreloadManagerOperation* operation = LoadFirstScene(async);
    // What start-up looked for and this build lacks, one line per assembly.
    ScriptingReportMissingLookups();
    return operation;
}

PreloadManagerOperation* LoadFirstScene(bool async)
{
    RuntimeSceneManager* scenes = GetRuntimeSceneManager();
    if (scenes == nullptr)
        return nullptr;
    scenes->GetDontDestroyOnLoadScene()->DetachAllRoots();
    if (TimeManager* timeManager = GetTimeManager())
        timeManager->ResetTime(true);

    SceneLoadInfo info;
    const BuildSettings* buildSettings = GetBuildSettingsPtr();
    if (buildSettings != nullptr && buildSettings->GetSceneCount() > 0)
        info.path = buildSettings->GetScenes()[0];
    info.levelFile = kPlayerFirstLevelFile;
    info.sharedAssetsFile = kPlayerFirstSharedAssetsFile;
    info.buildIndex = 0;

    PreloadManagerOperation* operation = scenes->CreateSceneAndLoad(info, kPlayerFirstSceneLoadKind, !async, nullptr);
    if (operation == nullptr)
    {
        ErrorString("The first scene (level0) could not be loaded: no scene load operation is available");
        return nullptr;
    }
    if (async)
        return operation;
    GetPreloadManager().WaitUntilIdle();
    operation->Release();
    return nullptr;
}

bool PlayerCleanup(bool forceQuit)
{
    SetPlayerPauseStateRaw(kPlayerPaused);
    if (!PlayerQuit(forceQuit))
    {
        SetPlayerPauseStateRaw(kPlayerRunning);
        return false;
    }
    GetGlobalCallbacks().playerQuit.Invoke();
    // What the run looked for and this build lacks since start-up; from
    // here on misses are listed again (the default of the script runtime).
    ScriptingReportMissingLookups();
    ScriptingSetMissingLookupsListed(true);
    ReleasePreloadManager();
    PlayerPrefs::Save();
    ShutdownInputBackends();
    PlayerRemoveEngineServices();
    CleanupEngine();
    CleanupPersistentManager();
    DestroyGUIEventManager();
    DestroyNativeInputState();
    if (s_PlayerScriptingStarted)
    {
        ShutdownScriptingRuntime();
        s_PlayerScriptingStarted = false;
    }
    return true;
}

core::string GetDataFolder()
{
    if (s_PlayerDataFolderCache == nullptr)
    {
        s_PlayerDataFolderCache = new core::string(AppendPathName(GetPlatformShell().GetApplicationContentsPath(), "Data"));
        // Made after start-up: the node counts as started so that the next
        // clean-up frees the cache.
        RegisterInitCleanupCallbacks(&s_PlayerDataFolderNode, nullptr, &PlayerFreeDataFolderCache, 0, nullptr);
        s_PlayerDataFolderNode.initialized = true;
    }
    return *s_PlayerDataFolderCache;
}

PlayerStartupHooks& GetPlayerStartupHooks()
{
    return s_PlayerStartupHooks;
}
