#include "Runtime/SceneManager/LoadSceneOperation.h"
#include "Runtime/BaseClasses/GameManager.h"
#include "Runtime/BaseClasses/GlobalCallbacks.h"
#include "Runtime/BaseClasses/LoadProgress.h"
#include "Runtime/BaseClasses/ManagerContext.h"
#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/BaseClasses/MessageIdentifiers.h"
#include "Runtime/BaseClasses/NativeTypeRegistry.h"
#include "Runtime/BaseClasses/Object.h"
#include "Runtime/BaseClasses/PersistentManagerInterface.h"
#include "Runtime/Interfaces/ModuleInterfaces.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/PreloadManager/PreloadManager.h"
#include "Runtime/SceneManager/PreloadData.h"
#include "Runtime/SceneManager/RuntimeInitializeOnLoadManager.h"
#include "Runtime/SceneManager/RuntimeSceneManager.h"
#include "Runtime/ScriptBindings/ScriptBindingHelpers.h"
#include "Runtime/Threads/BlockQueue.h"

namespace
{
SceneLoadHooks s_SceneLoadHooks;
SceneLoadTimingCallbacks s_SceneLoadTimings;

// The level managers' slot whose object the lighting preparation reads.
constexpr int32_t kSceneLoadLightmapSettingsSlot = 25;
// The read takes 90% of the progress; activation the rest.
constexpr float kSceneLoadReadProgress = 0.9f;

// Assets among a level file's objects: everything else is the scene's own
// (game objects, components, level managers) and waits for activation.
const char* const kSceneLoadAssetClassNames[6] = {"Material", "Sprite", "AnimationClip", "Texture", "AudioClip", "Mesh"};

bool SceneLoadIsAssetType(const NativeTypeRecord* type, const NativeTypeRecord* const (&assetTypes)[6])
{
    if (type == nullptr)
        return false;
    for (const NativeTypeRecord* asset : assetTypes)
        if (asset != nullptr && type->IsDerivedFrom(asset))
            return true;
    return false;
}

void SceneLoadPushAll(LoadOperation& operation, const dynamic_array<int32_t>& ids)
{
    for (int32_t id : ids)
        operation.PushForIntegration(id);
}

void SceneLoadStep()
{
    GetGlobalCallbacks().loadingStep.Invoke(true);
}
} // namespace

SceneLoadHooks& GetSceneLoadHooks()
{
    return s_SceneLoadHooks;
}

SceneLoadTimingCallbacks& GetSceneLoadTimings()
{
    return s_SceneLoadTimings;
}

LoadSceneOperation::LoadSceneOperation(MemLabelId label, NuvexScene& scene, const char* levelFile, int32_t loadKind,
                                       bool mustCompleteNextFrame)
    : LoadOperation(label), m_Scene(&scene), m_LevelFile(levelFile != nullptr ? levelFile : ""),
      m_AwakeQueue(kMemSceneLoad), m_LoadKind(loadKind), m_BlockingCompletion(mustCompleteNextFrame)
{
    m_Scene->AddRef();
}

LoadSceneOperation::~LoadSceneOperation()
{
    m_Scene->Release();
}

void LoadSceneOperation::ReportTimings(float performMs, float mainThreadIntegrationMs, float timeSlicedIntegrationMs,
                                       float totalMs)
{
    const SceneLoadTimingRecord record{m_Scene->GetBuildIndex(), performMs, mainThreadIntegrationMs,
                                       timeSlicedIntegrationMs, totalMs};
    s_SceneLoadTimings.Invoke(&record, &m_Scene->GetName());
}

void LoadSceneOperation::RunOnPreloadThread()
{
    IPersistentManager& persistent = GetPersistentManager();
    if (s_SceneLoadHooks.beginSceneLoad != nullptr)
        s_SceneLoadHooks.beginSceneLoad();

    // The preload list: the PreloadData at identifier 1 of the shared-assets
    // file, when there is one.
    dynamic_array<int32_t> preloadList(kMemTempAlloc);
    const core::string sharedAssets = m_Scene->GetSharedAssetsFile();
    if (!sharedAssets.empty())
    {
        const int32_t preloadID = persistent.GetInstanceIDFromPathAndLocalID(sharedAssets.c_str(), 1);
        // The loaded object, else read on this thread.
        Object* object = preloadID != 0 ? persistent.LoadObjectThreaded(preloadID) : nullptr;
        if (object != nullptr && object->Is<PreloadData>())
        {
            const PreloadData& preloadData = static_cast<const PreloadData&>(*object);
            preloadList = preloadData.m_Assets;
            IAssetBundle* bundles = GetAssetBundleInterface();
            if (!preloadData.m_ExplicitDataLayout && bundles != nullptr)
                bundles->CollectDependencies(preloadData.m_Dependencies, preloadList, false);
        }
    }

    const core::string loadError = persistent.GetLoadError(m_LevelFile.c_str());
    if (!loadError.empty())
        ErrorString(loadError.c_str());

    // The load list: every object of the level file but the global game
    // managers; the positions of the scene's own objects are remembered.
    const NativeTypeRecord* assetTypes[6];
    for (int i = 0; i < 6; ++i)
        assetTypes[i] = FindTypeByName(kSceneLoadAssetClassNames[i]);
    dynamic_array<int64_t> loadList(kMemTempAlloc);
    dynamic_array<size_t> scenePositions(kMemTempAlloc);
    persistent.Lock(kPersistentIntegrationLockHeld);
    {
        dynamic_array<int64_t> identifiers(kMemTempAlloc);
        dynamic_array<const NativeTypeRecord*> types(kMemTempAlloc);
        persistent.ListObjectsInFile(m_LevelFile.c_str(), identifiers, types);
        for (size_t i = 0; i < identifiers.size() && i < types.size(); ++i)
        {
            if (types[i] != nullptr && types[i]->IsDerivedFrom(TypeOf<GlobalGameManager>()))
                continue;
            if (!SceneLoadIsAssetType(types[i], assetTypes))
                scenePositions.push_back(loadList.size());
            loadList.push_back(identifiers[i]);
        }
    }
    persistent.Unlock(kPersistentIntegrationLockHeld);

    LoadProgress progress;
    progress.output = &m_ReadProgress;
    progress.weight = kSceneLoadReadProgress;
    progress.total = static_cast<float>(preloadList.size() + loadList.size());
    progress.callbacks.push_back(LoadProgress::CallbackEntry{&LoadOperation::ObjectLoadedForIntegration, this});

    // Kept in the given order: it is ordered for reading already.
    persistent.LoadObjectsThreaded(preloadList.data(), preloadList.size(), progress, false);
    preloadList.clear_dealloc();

    persistent.SetSerializedFileObjectLabel(m_LevelFile.c_str(), m_Scene->GetMemoryLabel());
    if (!sharedAssets.empty())
        persistent.LoadFileObjectsThreaded(sharedAssets.c_str(), nullptr, nullptr, -1, 0, progress,
                                           kPersistentLockNone);
    dynamic_array<int32_t> integration(kMemTempAlloc);
    persistent.MoveIntegrationObjectsToQueue(integration);
    SceneLoadPushAll(*this, integration);

    persistent.Lock(kPersistentIntegrationLockHeld);
    {
        persistent.SetSerializedFileObjectLabel(m_LevelFile.c_str(), m_Scene->GetMemoryLabel());
        // Computed (preallocated) IDs: the scene's objects are not
        // persistent, so the next single load's unloading destroys them.
        dynamic_array<int32_t> instanceIDs(kMemTempAlloc);
        instanceIDs.resize_initialized(loadList.size(), 0);
        if (!loadList.empty())
            persistent.LoadFileObjectsThreaded(m_LevelFile.c_str(), loadList.data(), instanceIDs.data(),
                                               static_cast<int32_t>(loadList.size()), kLoadFilePreallocateIDs,
                                               progress, kPersistentMainLockHeld);
        dynamic_array<int32_t> sceneObjects(kMemTempAlloc);
        for (size_t position : scenePositions)
            if (instanceIDs[position] != 0)
                sceneObjects.push_back(instanceIDs[position]);
        persistent.MoveObjectsToAwakeQueue(sceneObjects.data(), sceneObjects.size(), m_AwakeQueue);
        integration.clear();
        persistent.MoveIntegrationObjectsToQueue(integration);
        SceneLoadPushAll(*this, integration);
    }
    persistent.Unlock(kPersistentIntegrationLockHeld);

    if (s_SceneLoadHooks.beginSceneLoad != nullptr && s_SceneLoadHooks.updateLightingAfterLoad != nullptr)
        s_SceneLoadHooks.updateLightingAfterLoad();

    if (!persistent.IsStreamKept(m_LevelFile.c_str()))
        persistent.UnloadStream(m_LevelFile.c_str(), true);
    if (!sharedAssets.empty() && !persistent.IsStreamKept(sharedAssets.c_str()))
        persistent.UnloadStream(sharedAssets.c_str(), true);

    SetLoadProgress(kSceneLoadReadProgress);
}

bool LoadSceneOperation::IntegrateInSlices(int32_t budgetMs)
{
    if (!LoadOperation::IntegrateInSlices(budgetMs))
        return false;
    // Objects the read handed over after this step's state check are
    // integrated by one more step before completion.
    if (!m_ExtraPassTaken)
    {
        if (GetState() != kPreloadOperationPerformed)
            return true;
        m_ExtraPassTaken = true;
        return false;
    }
    if (s_SceneLoadHooks.beginSceneLoad != nullptr && s_SceneLoadHooks.prepareSceneLighting != nullptr)
    {
        const NativeTypeRecord* lightmapType = GetManagerSlotTable().classes[kSceneLoadLightmapSettingsSlot];
        dynamic_array<Object*> managers(kMemTempAlloc);
        m_AwakeQueue.CollectQueueObjects(0, managers);
        for (Object* object : managers)
        {
            if (object == nullptr || lightmapType == nullptr || object->GetType() != lightmapType)
                continue;
            if (!s_SceneLoadHooks.prepareSceneLighting(budgetMs, m_Scene->GetHandle(), *object, m_LoadKind))
                return false;
            break;
        }
    }
    return true;
}

void LoadSceneOperation::AwakeScene()
{
    RuntimeSceneManager* manager = GetRuntimeSceneManager();
    manager->RegisterLevelManagers(*m_Scene, m_AwakeQueue);
    if (m_LoadKind != 1 && m_LoadKind != 5)
        manager->InstallLevelManagers(*m_Scene);
    GlobalCallbacks& callbacks = GetGlobalCallbacks();
    callbacks.beforeSceneAwake.Invoke(m_Scene->GetHandle(), m_AwakeQueue, m_LoadKind);
    m_AwakeQueue.PersistentManagerAwakeFromLoad();
    callbacks.afterSceneAwake.Invoke(m_Scene->GetHandle(), m_AwakeQueue, m_LoadKind);
}

void LoadSceneOperation::ActivateSingle()
{
    RuntimeSceneManager* manager = GetRuntimeSceneManager();
    if (s_SceneLoadHooks.keyboardLoseFocus != nullptr)
        s_SceneLoadHooks.keyboardLoseFocus();

    // Everything the DontDestroyOnLoad roots reach survives the unloading:
    // protected for its duration, unmarked afterwards (objects that carried
    // the flag before keep it).
    dynamic_array<int32_t> kept(kMemTempAlloc);
    manager->CollectDontDestroyOnLoadObjects(kept);
    dynamic_array<int32_t> marked(kMemTempAlloc);
    for (int32_t id : kept)
    {
        Object* object = GetLoadedObjectByInstanceID(id);
        if (object == nullptr || (object->GetHideFlags() & kSceneLoadProtectHideFlag) != 0)
            continue;
        object->SetHideFlags(object->GetHideFlags() | kSceneLoadProtectHideFlag);
        marked.push_back(id);
    }

    SceneLoadStep();
    if (s_SceneLoadHooks.stopVideoTextures != nullptr)
        s_SceneLoadHooks.stopVideoTextures();
    if (s_SceneLoadHooks.unloadSceneObjects != nullptr)
        s_SceneLoadHooks.unloadSceneObjects();
    else
        manager->DropScenesAfterWorldUnload();

    for (int32_t id : marked)
        if (Object* object = GetLoadedObjectByInstanceID(id))
            object->SetHideFlags(object->GetHideFlags() & ~kSceneLoadProtectHideFlag);

    if (s_SceneLoadHooks.resetTouchInput != nullptr)
        s_SceneLoadHooks.resetTouchInput();
    m_AwakeQueue.RegisterObjectInstanceIDs();
    AwakeScene();
    if (s_SceneLoadHooks.postLoadSceneUpdate != nullptr)
        s_SceneLoadHooks.postLoadSceneUpdate();
    SceneLoadStep();

    if (m_LoadKind != 2)
    {
        MessageData data(m_Scene->GetBuildIndex(), TypeOf<int>());
        BroadcastMessageToActiveGameObjects(kOnLevelWasLoaded, data);
    }
    GetGlobalCallbacks().afterSingleSceneLoad.Invoke();
    if (s_SceneLoadHooks.didLoadLevel != nullptr)
        s_SceneLoadHooks.didLoadLevel();
}

void LoadSceneOperation::FinishOnMainThread()
{
    FreeQueues();
    RuntimeSceneManager* manager = GetRuntimeSceneManager();
    if (manager == nullptr)
    {
        m_AwakeQueue.Clear();
        SetLoadProgress(1.0f);
        return;
    }
    manager->PushSceneBeingActivated(*m_Scene);
    SceneLoadStep();
    switch (m_LoadKind)
    {
        case 0:
            ActivateSingle();
            break;
        case 1:
        case 5:
            m_AwakeQueue.RegisterObjectInstanceIDs();
            AwakeScene();
            SceneLoadStep();
            break;
        case 2:
            ActivateSingle();
            SceneLoadStep();
            if (s_SceneLoadHooks.physicsPostLoadSetup != nullptr)
                s_SceneLoadHooks.physicsPostLoadSetup();
            break;
        default:
            break;
    }
    SceneLoadStep();
    manager->SceneLoaded(*m_Scene, m_LoadKind);
    if (m_LoadKind == 2 || m_LoadKind == 4)
        if (RuntimeInitializeOnLoadManager* methods = GetRuntimeInitializeOnLoadManager())
            methods->ExecuteInitializeOnLoad(false);
    m_AwakeQueue.Clear();
    SetLoadProgress(1.0f);
}

PreloadManagerOperation* CreateLoadSceneOperation(NuvexScene& scene, const char* levelFile, int32_t loadKind,
                                                  bool mustCompleteNextFrame)
{
    LoadSceneOperation* operation =
        NewAsyncOperation<LoadSceneOperation>(kMemFile, scene, levelFile, loadKind, mustCompleteNextFrame);
    if (operation == nullptr)
        return nullptr;
    GetPreloadManager().Enqueue(*operation);
    return operation;
}
