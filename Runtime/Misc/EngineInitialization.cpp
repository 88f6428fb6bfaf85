#include "Runtime/Misc/EngineInitialization.h"
#include "Runtime/Misc/GraphicsSettings.h"
#include "Runtime/Misc/QualitySettings.h"
#include <algorithm>
#include "Modules/AssetBundle/AssetBundleModule.h"
#include "Modules/Localization/LocalizationAsset.h"
#include "Modules/Input/InputModule.h"
#include "Modules/JSONSerialize/JsonUtility.h"
#include "Runtime/AsyncRead/AsyncReadManager.h"
#include "Runtime/BaseClasses/GameManager.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/GlobalCallbacks.h"
#include "Runtime/BaseClasses/ManagerContext.h"
#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/BaseClasses/NativeTypeRegistry.h"
#include "Runtime/BaseClasses/Object.h"
#include "Runtime/BaseClasses/PlayerLoopCallbacks.h"
#include "Runtime/BaseClasses/PersistentManagerInterface.h"
#include "Runtime/DelayedCall/DelayedCallManager.h"
#include "Runtime/GarbageCollector/UnloadUnusedAssetsOperation.h"
#include "Runtime/Input/InputManager.h"
#include "Runtime/Input/TimeManager.h"
#include "Runtime/Interfaces/ModuleCallbackRegistry.h"
#include "Runtime/Interfaces/RegistrationLists.h"
#include "Runtime/Jobs/JobSystem.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Misc/BuildSettings.h"
#include "Runtime/Misc/BuiltinResourceManager.h"
#include "Runtime/Misc/DestroyObject.h"
#include "Runtime/Misc/PlayerLoop/CorePlayerLoopCallbacks.h"
#include "Runtime/Misc/PlayerSettings.h"
#include "Runtime/Misc/ResourceManager.h"
#include "Runtime/PreloadManager/PreloadManager.h"
#include "Runtime/SceneManager/LoadSceneOperation.h"
#include "Runtime/SceneManager/PreloadData.h"
#include "Runtime/SceneManager/RuntimeInitializeOnLoadManager.h"
#include "Runtime/SceneManager/RuntimeSceneManager.h"
#include "Runtime/Scripting/Behaviours/CodeBehaviour.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "Runtime/Scripting/SendMessageQueue.h"
#include "Runtime/Scripting/Serialization/ScriptFieldCommands.h"
#include "Runtime/Scripting/Serialization/ScriptFieldTransfer.h"
#include "Runtime/Serialize/ClassIDRedirection.h"
#include "Runtime/Serialize/PersistentManager.h"
#include "Runtime/Serialize/StandardConverters.h"
#include "Runtime/Serialize/TypeTreeConversions.h"
#include "Runtime/Threads/Thread.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Utilities/DynamicArray.h"
#include "Runtime/Utilities/EndOfFrameCallbacks.h"
#include "Runtime/Utilities/PlatformTicks.h"

namespace
{
EngineInitializationHooks s_EngineInitHooks;
bool s_EngineGraphicsInitialized = false;
// The shader LOD limit is set by the first graphics initialisation of the
// process only.
bool s_EngineShaderLODSet = false;

// Hide-flag value 4 (flags-word bit 15): the object survives the
// destruction of a replaced scene.
constexpr int32_t kEngineKeepHideFlag = 4;

#define ENGINE_HOOK(name) \
    if (s_EngineInitHooks.name != nullptr) \
    s_EngineInitHooks.name()

bool EngineHasKeepFlag(const Object& object)
{
    return (object.GetHideFlags() & kEngineKeepHideFlag) != 0;
}

// True when the game object has no transform or a transform without parent.
bool EngineIsRootGameObject(const GameObject& gameObject)
{
    const Transform* transform = gameObject.QueryComponent<Transform>();
    return transform == nullptr || transform->GetParent() == nullptr;
}

void EngineWarmupPreloadedShaders()
{
    ENGINE_HOOK(warmupPreloadedShaders);
}

bool EngineIsRegisteredPlain(CallbackArrayBase& list, CallbackArrayBase::GenericFunction function)
{
    for (uint32_t i = 0; i < list.GetCount(); ++i)
    {
        const CallbackArrayBase::Entry& entry = list.GetEntry(i);
        if (entry.function == function && !entry.hasUserData && entry.userData == nullptr)
            return true;
    }
    return false;
}

// Deletes at once (the caller holds the object lock) every object that
// `spare` does not keep. Objects are found again by ID: deleting one may
// take others with it.
template<typename Spare>
void EngineDeleteObjectsExcept(Spare spare)
{
    InstanceIDArray ids(kMemTempAlloc);
    FindObjectIDsOfTypeIncludingDerived(TypeOf<Object>(), ids, false);
    for (int32_t id : ids)
    {
        Object* object = GetLoadedObjectByInstanceID(id);
        if (object != nullptr && !spare(*object))
            DestroyObjectWithoutLock(object);
    }
}

void EngineCleanupAllObjects()
{
    GetGlobalCallbacks().beforeCleanupAllObjects.Invoke();

    InstanceIDArray ids(kMemTempAlloc);

    // Roots without the keep flag first; destroying a root takes its
    // children along. Objects gone meanwhile are skipped by ID.
    FindObjectIDsOfTypeIncludingDerived(TypeOf<GameObject>(), ids, false);
    for (int32_t id : ids)
    {
        GameObject* gameObject = static_cast<GameObject*>(GetLoadedObjectByInstanceID(id));
        if (gameObject == nullptr || gameObject->IsPersistent() || EngineHasKeepFlag(*gameObject))
            continue;
        if (EngineIsRootGameObject(*gameObject))
            DestroyObjectHighLevelChecked(gameObject, false);
    }
    // Then the roots that carry the keep flag.
    ids.clear();
    FindObjectIDsOfTypeIncludingDerived(TypeOf<GameObject>(), ids, false);
    for (int32_t id : ids)
    {
        GameObject* gameObject = static_cast<GameObject*>(GetLoadedObjectByInstanceID(id));
        if (gameObject == nullptr || gameObject->IsPersistent())
            continue;
        const Transform* transform = gameObject->QueryComponent<Transform>();
        if (transform != nullptr && transform->GetParent() == nullptr)
            DestroyObjectHighLevelChecked(gameObject, false);
    }

    DisableScriptObjectsForShutdown();

    ObjectLock.Lock();
    ENGINE_HOOK(releaseFontCaches);
    ENGINE_HOOK(releaseAllRenderBuffers);
    ENGINE_HOOK(resetShaderGlobalsList);

    EngineDeleteObjectsExcept([](const Object& object) { return EngineHasKeepFlag(object) || object.Is<GameManager>(); });

    GetGlobalCallbacks().beforeDestroyGameManagers.Invoke();

    EngineDeleteObjectsExcept([](const Object& object) { return object.Is<GameManager>(); });

    // The managers, slot 0 (the player settings) left for the last pass.
    for (int32_t slot = kManagerSlotCount - 1; slot >= 1; --slot)
    {
        Object* manager = GetManagerBySlot(slot);
        if (manager == nullptr)
            continue;
        GetPersistentManager().MakeObjectUnpersistent(manager->GetInstanceID(), 0);
        DestroyObjectWithoutLock(manager);
        SetManagerBySlot(slot, nullptr);
    }

    EngineDeleteObjectsExcept([](const Object&) { return false; });
    // The player settings are gone with the last pass: nothing may find
    // them in their slot any more.
    SetManagerBySlot(0, nullptr);

    ENGINE_HOOK(resetMaterialRenderingStates);
    ObjectLock.Unlock();
    GetGlobalCallbacks().afterCleanupAllObjects.Invoke();
}

bool EngineCleanupEngineGraphics()
{
    if (!s_EngineGraphicsInitialized)
        return true;
    ENGINE_HOOK(clearErrorShader);
    ENGINE_HOOK(clearStaticVertexFormats);
    ENGINE_HOOK(destroyBuiltinResources);
    ENGINE_HOOK(destroyGlobalShaderProperties);
    ENGINE_HOOK(destroyFrameTimingManager);
    s_EngineGraphicsInitialized = false;
    return true;
}

void EngineWaitForGfxDeviceJobs()
{
    if (s_EngineInitHooks.isGfxDevice != nullptr && s_EngineInitHooks.isGfxDevice())
        ENGINE_HOOK(waitForGfxDeviceJobs);
}
} // namespace

void EngineInitializeBuiltinResources()
{
    GetBuiltinResourceManager().InitializeResources();
}

void EngineDestroyBuiltinResources()
{
    GetBuiltinResourceManager().DestroyAllResources();
}

void EngineDropUnloadedScenes()
{
    if (RuntimeSceneManager* scenes = GetRuntimeSceneManager())
        scenes->DropScenesAfterWorldUnload();
}

EngineInitializationHooks& GetEngineInitializationHooks()
{
    return s_EngineInitHooks;
}

namespace
{
// The type the persistent manager recorded for an object not loaded yet.
const NativeTypeRecord* EngineStoredTypeOfInstanceID(int32_t instanceID)
{
    PersistentManager* manager = GetPersistentManagerIfCreated();
    return manager != nullptr ? manager->InstanceIDToType(instanceID, kPersistentLockNone) : nullptr;
}
} // namespace

namespace
{
// The scene load's activation steps this library owns; the shell installs
// the keyboard and touch steps itself.
void InstallEngineSceneLoadHooks()
{
    SceneLoadHooks& hooks = GetSceneLoadHooks();
    hooks.unloadSceneObjects = &UnloadSceneObjects;
    hooks.postLoadSceneUpdate = &PostLoadSceneUpdate;
    hooks.physicsPostLoadSetup = [] { ENGINE_HOOK(physicsPostLoadSetup); };
    hooks.didLoadLevel = [] {
        if (TimeManager* time = GetTimeManager())
            time->DidLoadLevel();
    };
}

void ClearEngineSceneLoadHooks()
{
    SceneLoadHooks& hooks = GetSceneLoadHooks();
    hooks.unloadSceneObjects = nullptr;
    hooks.postLoadSceneUpdate = nullptr;
    hooks.physicsPostLoadSetup = nullptr;
    hooks.didLoadLevel = nullptr;
}
} // namespace

bool InitializeEngineNoGraphics()
{
    Thread::SetMainThreadID();
    InitJobSystem();
    ENGINE_HOOK(startBatchDeleteThread);

    RegisterAllNativeClasses();
    // The managers of the player library register beside the modules' classes.
    RegisterTimeManagerClass();
    RegisterInputManagerClass();
    RegisterPlayerSettingsClass();
    RegisterBuildSettingsClass();
    RegisterGraphicsSettingsClass();
    RegisterQualitySettingsClass();
    RegisterResourceManagerClass();
    SetResourceStoredTypeQuery(&EngineStoredTypeOfInstanceID);
    GetPlayerLoopCoreHooks().runEndOfFrameCallbacks = &RunEndOfFrameCallbacks;
    RegisterAssetBundleModuleTypes();
    RegisterLocalizationModuleTypes();
    RegisterPreloadDataClass();
    RegisterRuntimeInitializeOnLoadManagerClass();
    ENGINE_HOOK(registerExtraClasses);
    InitializeDerivedFromInfo();
    // Both read the numbered classes.
    BuildClassIDRedirectionMap();
    RegisterStandardConverters();

    ENGINE_HOOK(createPerClassScriptTable);
    ENGINE_HOOK(createManagedAttributeManager);
    ENGINE_HOOK(recordTypeIDAliases);
    CreateAsyncReadManager();

    GetMessageHandler().Initialize(TypeOf<Object>());
    InitializeManagerSlotClasses();
    ENGINE_HOOK(createRenderBufferManager);

    // The module registry, with the modules built above the registration
    // lists, then the modules' initialise callbacks.
    ModuleCallbackRegistry& registry = GetModuleCallbackRegistry();
    if (!registry.modulesRegistered)
    {
        RegisterModulesOnce(registry);
        RegisterInputModuleCallbacks();
        RegisterJSONSerializeModule();
        RegisterAssetBundleModuleCallbacks();
    }
    registry.initializeCallbacks.Invoke();

    ENGINE_HOOK(createScreenManager);
    CallInitializeClass();
    // Scenes: the manager the bindings and transforms report to, and the
    // reader the global managers' load uses for preload data.
    CreateRuntimeSceneManager();
    InstallPreloadDataAssetReader();
    InstallEngineSceneLoadHooks();

    // The player loop's native callbacks.
    RegisterCorePlayerLoopCallbacks();
    InstallPreloadManagerLoopHooks();
    InstallInputManagerLoopHooks();
    InstallSendMessageQueueHooks();
    // Script fields get their transfer tables when the script manager loads
    // the assemblies; unused assets are collected on the preload queue.
    InstallScriptFieldSerialization();
    SetPreloadOperationQueue(&EnqueuePreloadOperation);
    return true;
}

bool IsEngineGraphicsInitialized()
{
    return s_EngineGraphicsInitialized;
}

bool InitializeEngineGraphics()
{
    if (s_EngineGraphicsInitialized)
        return true;
    const char* version = s_EngineInitHooks.getEngineVersion != nullptr ? s_EngineInitHooks.getEngineVersion() : nullptr;
    LogConsolePrintf("Initialize engine version: %s\n", version != nullptr ? version : "");
    ENGINE_HOOK(ensurePluginInterfaceRegistry);
    ENGINE_HOOK(createFrameTimingManager);
    if (!s_EngineShaderLODSet)
    {
        s_EngineShaderLODSet = true;
        if (s_EngineInitHooks.setGlobalMaximumShaderLOD != nullptr)
            s_EngineInitHooks.setGlobalMaximumShaderLOD(2147483647);
    }
    ENGINE_HOOK(createGlobalShaderProperties);
    CallPostInitializeClass();
    GetMessageHandler().ResolveCallbacks();
    ENGINE_HOOK(initializeBuiltinResources);
    ENGINE_HOOK(createStaticVertexFormats);
    ENGINE_HOOK(loadErrorShader);
    if (s_EngineInitHooks.hasGraphicsSettings != nullptr && s_EngineInitHooks.hasGraphicsSettings())
    {
        CallbackArray<>& beforeFirstScene = GetGlobalCallbacks().beforeFirstSceneLoad;
        if (!EngineIsRegisteredPlain(beforeFirstScene, reinterpret_cast<CallbackArrayBase::GenericFunction>(&EngineWarmupPreloadedShaders)))
            beforeFirstScene.Register(&EngineWarmupPreloadedShaders);
        ENGINE_HOOK(selectTierSettings);
    }
    s_EngineGraphicsInitialized = true;
    GetGlobalCallbacks().graphicsInitialized.Invoke();
    return true;
}

void CleanupEngine()
{
    EngineWaitForGfxDeviceJobs();
    if (s_EngineInitHooks.isGfxDevice != nullptr && s_EngineInitHooks.isGfxDevice())
        ENGINE_HOOK(finishRendering);

    EngineCleanupAllObjects();
    // The roots left their scenes as the objects went.
    ReleaseRuntimeSceneManager();
    ClearEngineSceneLoadHooks();

    ENGINE_HOOK(clearTypeIDAliases);
    ENGINE_HOOK(destroyManagedAttributeManager);
    ENGINE_HOOK(destroyPerClassScriptTable);
    GetMessageHandler().Cleanup();
    CallCleanupClass();
    // What engine initialisation installed beside the classes.
    SetPreloadOperationQueue(nullptr);
    ClearPreloadManagerLoopHooks();
    RemoveInputManagerLoopHooks();
    UninstallSendMessageQueueHooks();
    ClearScriptFieldCallbackTables();
    ClearClassIDRedirectionMap();
    CleanupConversionTable();

    CleanupEngineModules();

    ENGINE_HOOK(releaseSharedTextureData);
    ENGINE_HOOK(destroyRenderBufferManager);
    EngineCleanupEngineGraphics();
    ENGINE_HOOK(stopBatchDeleteThread);
    ENGINE_HOOK(destroyScreenManager);
    StopJobSystem();
    DestroyJobSystem();
    ReleaseAsyncReadManager();
}

void CollectSceneGameObjects(InstanceIDArray& out)
{
    ObjectPtrArray gameObjects(kMemTempAlloc);
    FindObjectsOfTypeIncludingDerived(TypeOf<GameObject>(), gameObjects, false);
    for (Object* object : gameObjects)
    {
        if (!object->IsPersistent() && !EngineHasKeepFlag(*object))
            out.push_back(object->GetInstanceID());
    }
}

void UnloadSceneObjects()
{
    EngineWaitForGfxDeviceJobs();
    const uint64_t start = GetPlatformTicks();

    InstanceIDArray ids(kMemTempAlloc);
    CollectSceneGameObjects(ids);
    // Roots first: each takes its children along.
    for (int32_t id : ids)
    {
        GameObject* gameObject = static_cast<GameObject*>(GetLoadedObjectByInstanceID(id));
        if (gameObject != nullptr && EngineIsRootGameObject(*gameObject))
            DestroyObjectHighLevelChecked(gameObject, false);
    }
    // Then whatever is still there (children of kept roots).
    for (int32_t id : ids)
        DestroyObjectHighLevelChecked(GetLoadedObjectByInstanceID(id), false);

    ENGINE_HOOK(dropUnloadedScenes);
    GetGlobalCallbacks().sceneObjectsUnloaded.Invoke();

    const double milliseconds = TicksToMilliseconds(GetPlatformTicks() - start);
    LogConsolePrintf("UnloadTime: %f ms\n", milliseconds);
}

void PostLoadSceneUpdate()
{
    GetGlobalCallbacks().afterSceneLoaded.Invoke();
    if (s_EngineInitHooks.garbageCollectRenderBuffers != nullptr)
        s_EngineInitHooks.garbageCollectRenderBuffers(0);
    ENGINE_HOOK(invalidateGfxState);
    ENGINE_HOOK(clearLogStringOnce);
    if (ScriptingGetRootDomain() != nullptr)
        ScriptingCollectGarbage();
    ENGINE_HOOK(refreshPerSceneData);
    if (GetManagerBySlot(kPhysicsManagerSlot) != nullptr)
        ENGINE_HOOK(physicsPostLoadSetup);
    if (DelayedCallManager* delayedCalls = GetDelayedCallManager())
        delayedCalls->Update(16);
    ENGINE_HOOK(applyQualitySettings);
}

Object* BeforeSceneLoadObjectHook(Object* object)
{
    return object;
}

Object* AfterSceneLoadObjectHook(Object* object)
{
    return object;
}

#undef ENGINE_HOOK
