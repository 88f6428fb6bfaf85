#include "Runtime/SceneManager/RuntimeSceneManager.h"
#include <strings.h>
#include <cstring>
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/BaseClasses/AwakeFromLoadQueue.h"
#include "Runtime/BaseClasses/GameManager.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/GlobalCallbacks.h"
#include "Runtime/BaseClasses/ManagerContext.h"
#include "Runtime/BaseClasses/Object.h"
#include "Runtime/GarbageCollector/GarbageCollectSharedAssets.h"
#include "Runtime/GarbageCollector/UnloadUnusedAssetsOperation.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Misc/AsyncOperation.h"
#include "Runtime/Misc/BuildSettings.h"
#include "Runtime/Misc/DestroyObject.h"
#include "Runtime/PreloadManager/PreloadManager.h"
#include "Runtime/SceneManager/LoadSceneOperation.h"
#include "Runtime/SceneManager/SceneOperations.h"
#include "Runtime/Scripting/CoreScriptingClasses.h"
#include "Runtime/Scripting/ScriptMethodCall.h"
#include "Runtime/Serialize/IDCollectorFunctor.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Utilities/PathNameUtility.h"
#include "Runtime/Utilities/StringFormatting.h"

namespace
{
// Unused assets are freed behind a replacing load: the collector's
// operation with (true, false), the creator's reference given up at once.
void SceneManagerQueueUnusedAssetUnload()
{
    if (UnloadUnusedAssetsOperation* operation = CreateUnloadUnusedAssetsOperation(true, false))
        operation->Release();
}

constinit RuntimeSceneManager* s_RuntimeSceneManager = nullptr;
constinit LoadSceneOperationFactory s_LoadSceneOperationFactory = &CreateLoadSceneOperation;
constinit UnusedAssetUnloadQueue s_UnusedAssetUnloadQueue = &SceneManagerQueueUnusedAssetUnload;

// Scene load kinds that replace the world and therefore also free the
// assets nothing uses any more.
bool SceneKindQueuesUnusedAssetUnload(int32_t loadKind)
{
    return loadKind == 0 || loadKind == 3;
}

core::string SceneNameFromPath(const core::string& path)
{
    return DeletePathNameExtension(GetLastPathNameComponent(path));
}

void SceneManagerCallScript(ScriptingMethodPtr method, const int32_t* arguments, int32_t count)
{
    if (method == nullptr)
        return;
    ScriptMethodCall call;
    call.InitWithMethod(method);
    for (int32_t i = 0; i < count; ++i)
        call.AddInt(arguments[i]);
    ScriptingExceptionPtr exception = nullptr;
    InvokeScriptMethod(call, &exception);
}

void SceneManagerOnSceneUnloaded(int32_t handle)
{
    CoreScriptingClasses* classes = GetCoreScriptingClassesIfExists();
    if (classes != nullptr)
        SceneManagerCallScript(classes->sceneManager_Internal_SceneUnloaded, &handle, 1);
}

void SceneManagerOnActiveSceneChanged(NuvexScene* previous, NuvexScene* next)
{
    CoreScriptingClasses* classes = GetCoreScriptingClassesIfExists();
    if (classes == nullptr)
        return;
    const int32_t arguments[2] = {previous != nullptr ? previous->GetHandle() : 0, next != nullptr ? next->GetHandle() : 0};
    SceneManagerCallScript(classes->sceneManager_Internal_ActiveSceneChanged, arguments, 2);
}

void SceneManagerCollectRoots(GenericSlowGarbageCollector& collector)
{
    if (s_RuntimeSceneManager == nullptr)
        return;
    for (size_t i = 0; i < s_RuntimeSceneManager->GetSceneCount(); ++i)
    {
        NuvexScene* scene = s_RuntimeSceneManager->GetSceneAt(i);
        for (int32_t m = 0; m < kSceneLevelManagerCount; ++m)
            collector.MarkInstanceID(scene->GetLevelManagerID(m));
    }
}

// Transform services.
NuvexScene* SceneServicesActiveScene()
{
    return s_RuntimeSceneManager != nullptr ? s_RuntimeSceneManager->GetActiveScene() : nullptr;
}
NuvexScene* SceneServicesSceneBeingLoaded()
{
    // Roots woken by an activation join the scene being activated, also
    // when another scene is active (additive loads).
    if (s_RuntimeSceneManager == nullptr)
        return nullptr;
    if (NuvexScene* activating = s_RuntimeSceneManager->GetSceneBeingActivated())
        return activating;
    return s_RuntimeSceneManager->GetActiveScene();
}
SceneRootList* SceneServicesRootList(NuvexScene* scene)
{
    return scene != nullptr ? &scene->GetRootList() : nullptr;
}
void SceneServicesDidAddRoot(NuvexScene* scene, Transform& transform)
{
    (void)scene;
    if (GameObject* gameObject = transform.GetGameObjectPtr())
        GetGlobalCallbacks().rootAddedToScene.Invoke(*gameObject);
}
} // namespace

// NuvexScene

NuvexScene::NuvexScene(MemLabelId label, const char* path, const char* sharedAssetsFile, int32_t buildIndex)
    : m_Label(label), m_Handle(AllocateRuntimeInstanceID()), m_Path(path != nullptr ? path : ""),
      m_SharedAssetsFile(sharedAssetsFile != nullptr ? sharedAssetsFile : ""), m_BuildIndex(buildIndex)
{
    m_Name = SceneNameFromPath(m_Path);
}

void NuvexScene::Release()
{
    if (m_RefCount.fetch_sub(1, std::memory_order_seq_cst) == 1)
    {
        const MemLabelId label = m_Label;
        this->~NuvexScene();
        NUVEX_FREE(label, this);
    }
}

Object* NuvexScene::GetLevelManager(int32_t index) const
{
    if (index < 0 || index >= kSceneLevelManagerCount || m_LevelManagers[index] == 0)
        return nullptr;
    return ResolveInstanceID(m_LevelManagers[index], false);
}

void NuvexScene::DetachAllRoots()
{
    while (m_Roots.first != nullptr)
    {
        Transform* root = GetSceneRoot(this, 0);
        if (root == nullptr)
            break;
        RemoveFromSceneRootList(*root);
    }
}

// RuntimeSceneManager

namespace
{
NuvexScene* NewSceneRecord(MemLabelId label, const char* path, const char* sharedAssets, int32_t buildIndex)
{
    void* memory = NUVEX_MALLOC_ALIGNED(label, sizeof(NuvexScene), alignof(NuvexScene));
    return memory != nullptr ? new (memory) NuvexScene(label, path, sharedAssets, buildIndex) : nullptr;
}
} // namespace

RuntimeSceneManager::RuntimeSceneManager(MemLabelId label)
    : m_Label(label), m_Scenes(label), m_LoadingScenes(label), m_ActivationStack(label),
      m_DontDestroyOnLoadScene(label, "DontDestroyOnLoad", "", -1)
{
    m_DontDestroyOnLoadScene.m_LoadState = kSceneLoaded;
    GlobalCallbacks& callbacks = GetGlobalCallbacks();
    callbacks.collectUnloadRoots.Register(&SceneManagerCollectRoots);
    callbacks.sceneUnloaded.Register(&SceneManagerOnSceneUnloaded);
    callbacks.activeSceneChanged.Register(&SceneManagerOnActiveSceneChanged);
}

RuntimeSceneManager::~RuntimeSceneManager()
{
    GlobalCallbacks& callbacks = GetGlobalCallbacks();
    callbacks.collectUnloadRoots.Unregister(&SceneManagerCollectRoots);
    callbacks.sceneUnloaded.Unregister(&SceneManagerOnSceneUnloaded);
    callbacks.activeSceneChanged.Unregister(&SceneManagerOnActiveSceneChanged);
    m_DontDestroyOnLoadScene.DetachAllRoots();
    for (NuvexScene* scene : m_LoadingScenes)
        scene->Release();
    for (NuvexScene* scene : m_Scenes)
    {
        scene->DetachAllRoots();
        scene->Release();
    }
}

NuvexScene* RuntimeSceneManager::GetSceneByHandle(int32_t handle)
{
    if (handle == 0)
        return nullptr;
    if (handle == m_DontDestroyOnLoadScene.GetHandle())
        return &m_DontDestroyOnLoadScene;
    for (NuvexScene* scene : m_Scenes)
        if (scene->GetHandle() == handle)
            return scene;
    return nullptr;
}

NuvexScene* RuntimeSceneManager::GetSceneByPath(const char* path)
{
    if (path == nullptr)
        return nullptr;
    for (NuvexScene* scene : m_Scenes)
        if (strcmp(scene->GetPath().c_str(), path) == 0)
            return scene;
    return nullptr;
}

NuvexScene* RuntimeSceneManager::GetSceneByName(const char* name)
{
    // Scene names never contain "/": a path-form name finds no scene (the
    // unload binding turns such names into paths itself).
    if (name == nullptr)
        return nullptr;
    const size_t length = strlen(name);
    for (NuvexScene* scene : m_Scenes)
        if (scene->GetName().size() == length && strncasecmp(scene->GetName().c_str(), name, length) == 0)
            return scene;
    return nullptr;
}

NuvexScene* RuntimeSceneManager::GetSceneByBuildIndex(int32_t buildIndex)
{
    for (NuvexScene* scene : m_Scenes)
        if (scene->GetBuildIndex() == buildIndex)
            return scene;
    return nullptr;
}

NuvexScene* RuntimeSceneManager::GetActiveScene()
{
    if (m_ActiveScene != nullptr)
        return m_ActiveScene;
    return m_ActivationStack.empty() ? nullptr : m_ActivationStack.back();
}

void RuntimeSceneManager::GetScenesInUse(dynamic_array<NuvexScene*>& out) const
{
    for (NuvexScene* scene : m_Scenes)
        if (scene->GetLoadState() != kSceneNotLoaded)
            out.push_back(scene);
}

bool RuntimeSceneManager::GetSceneLoadInfo(const char* name, int32_t buildIndex, SceneLoadInfo& out)
{
    out = SceneLoadInfo();
    BuildSettings* settings = GetBuildSettingsPtr();
    if (buildIndex == -1)
    {
        // Scenes of loaded asset bundles come first; the asset-bundle
        // interface is not part of this build, so only build scenes are found.
        const int32_t index = settings != nullptr && name != nullptr ? settings->GetSceneIndex(core::string(name)) : -1;
        if (index >= 0 && index < settings->GetSceneCount())
        {
            out.buildIndex = index;
            out.path = settings->GetScenePathAt(index);
            out.levelFile = settings->GetLevelFileName(index);
        }
    }
    else if (buildIndex >= 0)
    {
        if (settings == nullptr || buildIndex >= settings->GetSceneCount())
            return false;
        out.buildIndex = buildIndex;
        out.path = settings->GetScenePathAt(buildIndex);
        out.levelFile = settings->GetLevelFileName(buildIndex);
    }
    if (out.path.empty() && out.levelFile.empty())
        return false;
    out.sharedAssetsFile = FormatString("sharedassets%d.assets", out.buildIndex);
    return true;
}

PreloadManagerOperation* RuntimeSceneManager::LoadSceneAsync(const char* name, int32_t buildIndex, int32_t loadKind,
                                                             bool mustCompleteNextFrame)
{
    SceneLoadInfo info;
    if (GetSceneLoadInfo(name, buildIndex, info))
        return CreateSceneAndLoad(info, loadKind, mustCompleteNextFrame, nullptr);
    if (buildIndex >= 0)
        ErrorString(FormatString("Scene with build index: %d couldn't be loaded because it has not been added to the "
                                 "build settings.\nTo add a scene to the build settings use the menu File->Build "
                                 "Settings...",
                                 buildIndex).c_str());
    else if (name != nullptr && name[0] != '\0')
        ErrorString(FormatString("Scene '%s' couldn't be loaded because it has not been added to the build settings "
                                 "or the AssetBundle has not been loaded.\nTo add a scene to the build settings use "
                                 "the menu File->Build Settings...",
                                 name).c_str());
    else
        ErrorString(FormatString("Cannot load scene: Invalid scene name (empty string) and invalid build index %d",
                                 buildIndex).c_str());
    return nullptr;
}

AsyncOperation* RuntimeSceneManager::LoadSceneAsync(const char* name, int32_t buildIndex, bool additive,
                                                    bool mustCompleteNextFrame)
{
    return LoadSceneAsync(name, buildIndex, additive ? 1 : 0, mustCompleteNextFrame);
}

PreloadManagerOperation* RuntimeSceneManager::CreateSceneAndLoad(const SceneLoadInfo& info, int32_t loadKind,
                                                                 bool mustCompleteNextFrame, NuvexScene** outScene)
{
    if (outScene != nullptr)
        *outScene = nullptr;
    if (s_LoadSceneOperationFactory == nullptr)
        return nullptr;
    NuvexScene* scene = NewSceneRecord(kMemSceneLoad, info.path.c_str(), info.sharedAssetsFile.c_str(), info.buildIndex);
    if (scene == nullptr)
        return nullptr;
    m_Scenes.push_back(scene);
    scene->SetLoadState(kSceneLoading);
    scene->AddRef();
    m_LoadingScenes.push_back(scene);
    PreloadManagerOperation* operation =
        s_LoadSceneOperationFactory(*scene, info.levelFile.c_str(), loadKind, mustCompleteNextFrame);
    if (SceneKindQueuesUnusedAssetUnload(loadKind) && s_UnusedAssetUnloadQueue != nullptr)
        s_UnusedAssetUnloadQueue();
    if (outScene != nullptr)
        *outScene = scene;
    return operation;
}

NuvexScene* RuntimeSceneManager::LoadSceneNow(const SceneLoadInfo& info, int32_t loadKind)
{
    NuvexScene* scene = nullptr;
    PreloadManagerOperation* operation = CreateSceneAndLoad(info, loadKind, true, &scene);
    if (operation == nullptr)
        return nullptr;
    GetPreloadManager().WaitUntilIdle();
    operation->Release();
    return scene;
}

NuvexScene* RuntimeSceneManager::CreateEmptyScene()
{
    NuvexScene* scene = NewSceneRecord(kMemSceneManager, "", "", -1);
    if (scene == nullptr)
        return nullptr;
    m_Scenes.push_back(scene);
    AwakeFromLoadQueue none(kMemTempAlloc);
    RegisterLevelManagers(*scene, none);
    scene->SetLoadState(kSceneLoaded);
    return scene;
}

NuvexScene* RuntimeSceneManager::CreateEmptySceneAndActivate()
{
    NuvexScene* scene = CreateEmptyScene();
    if (scene != nullptr)
        SetActiveSceneRecord(scene);
    return scene;
}

void RuntimeSceneManager::RegisterLevelManagers(NuvexScene& scene, const AwakeFromLoadQueue& queue)
{
    for (int32_t i = 0; i < kSceneLevelManagerCount; ++i)
        scene.m_LevelManagers[i] = 0;
    dynamic_array<Object*> firstBucket(kMemTempAlloc);
    queue.CollectQueueObjects(0, firstBucket);
    const ManagerSlotTable& table = GetManagerSlotTable();
    for (int32_t i = 0; i < kSceneLevelManagerCount; ++i)
    {
        const NativeTypeRecord* type = table.classes[kSceneFirstLevelManagerSlot + i];
        if (type == nullptr)
            continue;
        for (Object* object : firstBucket)
        {
            if (object == nullptr || object->GetType() != type)
                continue;
            if (scene.m_LevelManagers[i] == 0 && object->IsDerivedFrom(TypeOf<LevelGameManager>()))
                scene.m_LevelManagers[i] = object->GetInstanceID();
            else
                ErrorString(FormatString("Multiple managers are loaded of type: %s", type->className).c_str());
        }
    }
    for (int32_t i = 0; i < kSceneLevelManagerCount; ++i)
    {
        const NativeTypeRecord* type = table.classes[kSceneFirstLevelManagerSlot + i];
        if (type == nullptr || scene.GetLevelManager(i) != nullptr)
            continue;
        Object* manager = ProduceObject(type, type, 0, kMemBaseObject, kCreateObjectDefault);
        if (manager == nullptr)
            continue;
        manager->Reset();
        manager->PostLoadSetup(0);
        manager->SetName(type->className);
        scene.m_LevelManagers[i] = manager->GetInstanceID();
    }
}

void RuntimeSceneManager::InstallLevelManagers(NuvexScene& scene)
{
    for (int32_t i = 0; i < kSceneLevelManagerCount; ++i)
        if (Object* manager = scene.GetLevelManager(i))
            SetManagerBySlot(kSceneFirstLevelManagerSlot + i, manager);
}

void RuntimeSceneManager::SceneLoaded(NuvexScene& scene, int32_t loadKind)
{
    if (!m_ActivationStack.empty())
        m_ActivationStack.back()->SetLoadState(kSceneLoaded);
    for (size_t i = 0; i < m_LoadingScenes.size(); ++i)
    {
        if (m_LoadingScenes[i] == &scene)
        {
            m_LoadingScenes.erase(m_LoadingScenes.begin() + i);
            scene.Release();
            break;
        }
    }
    NuvexScene* popped = &scene;
    if (!m_ActivationStack.empty())
    {
        popped = m_ActivationStack.back();
        m_ActivationStack.pop_back();
    }
    if (m_ActiveScene == nullptr)
        SetActiveSceneRecord(popped);
    CoreScriptingClasses* classes = GetCoreScriptingClassesIfExists();
    if (classes != nullptr)
    {
        const int32_t arguments[2] = {scene.GetHandle(), loadKind};
        SceneManagerCallScript(classes->sceneManager_Internal_SceneLoaded, arguments, 2);
    }
}

bool RuntimeSceneManager::SetActiveSceneRecord(NuvexScene* scene)
{
    if (scene == nullptr || scene->GetLoadState() != kSceneLoaded || scene == m_ActiveScene)
        return false;
    NuvexScene* previous = m_ActiveScene;
    m_ActiveScene = scene;
    InstallLevelManagers(*scene);
    GetGlobalCallbacks().activeSceneChanged.Invoke(previous, scene);
    return true;
}

int32_t RuntimeSceneManager::SetActiveScene(NuvexScene* scene)
{
    // Script code may not make the DontDestroyOnLoad scene active.
    if (scene == nullptr || scene == &m_DontDestroyOnLoadScene)
        return 0;
    return SetActiveSceneRecord(scene) ? 1 : 0;
}

bool RuntimeSceneManager::CanUnloadScene(NuvexScene* scene)
{
    bool listed = false;
    for (NuvexScene* candidate : m_Scenes)
        listed |= candidate == scene;
    if (!listed)
        return false;
    switch (scene->GetLoadState())
    {
        case kSceneNotLoaded:
            return true;
        case kSceneLoading:
        case kSceneUnloading:
            return false;
        case kSceneLoaded:
            break;
    }
    int32_t loaded = 0;
    for (NuvexScene* candidate : m_Scenes)
        loaded += candidate->GetLoadState() == kSceneLoaded ? 1 : 0;
    if (loaded > 1)
        return true;
    WarningString(FormatString("Unloading the last loaded scene %s(build index: %d), is not supported. Please use "
                               "SceneManager.LoadScene()/EditorSceneManager.OpenScene() to switch to another scene.",
                               scene->GetPath().c_str(), scene->GetBuildIndex()).c_str());
    return false;
}

AsyncOperation* RuntimeSceneManager::UnloadSceneAsync(NuvexScene* scene)
{
    if (!CanUnloadScene(scene))
        return nullptr;
    UnloadSceneOperation* operation = NewAsyncOperation<UnloadSceneOperation>(kMemDefault, scene->GetHandle());
    if (operation == nullptr)
        return nullptr;
    scene->SetLoadState(kSceneUnloading);
    GetPreloadManager().Enqueue(*operation);
    return operation;
}

bool RuntimeSceneManager::UnloadSceneNow(NuvexScene* scene)
{
    if (!CanUnloadScene(scene))
        return false;
    scene->SetLoadState(kSceneUnloading);
    UnloadSceneContents(*scene);
    RemoveScene(scene);
    return true;
}

void RuntimeSceneManager::DestroyLevelManagers(NuvexScene& scene)
{
    for (int32_t i = 0; i < kSceneLevelManagerCount; ++i)
    {
        if (Object* manager = scene.GetLevelManager(i))
            DestroyObjectHighLevelChecked(manager, false);
        scene.m_LevelManagers[i] = 0;
    }
}

void RuntimeSceneManager::UnloadSceneContents(NuvexScene& scene)
{
    if (m_ActiveScene == &scene)
    {
        for (NuvexScene* other : m_Scenes)
        {
            if (other != &scene && other->GetLoadState() == kSceneLoaded)
            {
                SetActiveSceneRecord(other);
                break;
            }
        }
    }
    while (Transform* root = GetSceneRoot(&scene, 0))
    {
        GameObject* gameObject = root->GetGameObjectPtr();
        if (gameObject == nullptr)
        {
            RemoveFromSceneRootList(*root);
            continue;
        }
        DestroyObjectHighLevelChecked(gameObject, false);
        // A root that survived its destruction leaves the list all the same,
        // so the loop always ends.
        if (GetSceneRoot(&scene, 0) == root)
            RemoveFromSceneRootList(*root);
    }
    GetGlobalCallbacks().sceneUnloaded.Invoke(scene.GetHandle());
    DestroyLevelManagers(scene);
    scene.SetLoadState(kSceneNotLoaded);
    if (m_ActiveScene == &scene)
        m_ActiveScene = nullptr;
}

bool RuntimeSceneManager::RemoveScene(NuvexScene* scene)
{
    for (size_t i = 0; i < m_Scenes.size(); ++i)
    {
        if (m_Scenes[i] == scene)
        {
            m_Scenes.erase(m_Scenes.begin() + i);
            if (m_ActiveScene == scene)
                m_ActiveScene = nullptr;
            scene->Release();
            return true;
        }
    }
    return false;
}

bool RuntimeSceneManager::DontDestroyOnLoad(Object* object)
{
    if (object == nullptr)
        return false;
    GameObject* gameObject = nullptr;
    if (object->IsDerivedFrom(TypeOf<GameObject>()))
        gameObject = static_cast<GameObject*>(object);
    else if (object->IsDerivedFrom(TypeOf<Nuvex::Component>()))
        gameObject = static_cast<Nuvex::Component*>(object)->GetGameObjectPtr();
    else
        return false;
    Transform* transform = gameObject != nullptr ? gameObject->QueryComponent<Transform>() : nullptr;
    if (transform == nullptr || transform->GetParent() != nullptr)
    {
        WarningString("DontDestroyOnLoad only work for root GameObjects or components on root GameObjects.");
        return false;
    }
    RemoveRootFromScene(*transform);
    AddRootToScene(m_DontDestroyOnLoadScene, *transform);
    return true;
}

bool RuntimeSceneManager::MoveToDontDestroyOnLoadScene(GameObject& gameObject)
{
    return DontDestroyOnLoad(&gameObject);
}

void RuntimeSceneManager::AddRootToScene(NuvexScene& scene, Transform& transform)
{
    if (transform.GetSceneRootListLink().IsInList())
        return;
    // The root list announces the new root (rootAddedToScene) through the
    // transform services.
    AddToSceneRootList(&scene, transform);
}

void RuntimeSceneManager::RemoveRootFromScene(Transform& transform)
{
    RemoveFromSceneRootList(transform);
}

bool RuntimeSceneManager::MergeScenes(NuvexScene* source, NuvexScene* destination)
{
    if (source == nullptr || destination == nullptr || source == destination)
        return false;
    dynamic_array<Transform*> roots(kMemTempAlloc);
    for (int32_t i = 0; Transform* root = GetSceneRoot(source, i); ++i)
        roots.push_back(root);
    for (Transform* root : roots)
    {
        RemoveFromSceneRootList(*root);
        AddToSceneRootList(destination, *root);
    }
    GetGlobalCallbacks().scenesMerged.Invoke(source, destination);
    return UnloadSceneNow(source);
}

void RuntimeSceneManager::DropScenesAfterWorldUnload()
{
    for (NuvexScene* scene : m_Scenes)
        if (scene->GetLoadState() == kSceneLoaded || scene->GetLoadState() == kSceneUnloading)
            GetGlobalCallbacks().sceneUnloaded.Invoke(scene->GetHandle());
    dynamic_array<NuvexScene*> kept(m_Label);
    dynamic_array<NuvexScene*> dropped(kMemTempAlloc);
    for (NuvexScene* scene : m_Scenes)
        (scene->GetLoadState() == kSceneLoading ? kept : dropped).push_back(scene);
    m_Scenes = kept;
    m_ActiveScene = nullptr;
    for (NuvexScene* scene : dropped)
    {
        if (scene->GetLoadState() == kSceneLoaded || scene->GetLoadState() == kSceneUnloading)
        {
            DestroyLevelManagers(*scene);
            scene->DetachAllRoots();
        }
        scene->Release();
    }
}

void RuntimeSceneManager::AbortLoadingScenes()
{
    dynamic_array<NuvexScene*> loading(m_LoadingScenes);
    m_LoadingScenes.clear();
    for (NuvexScene* scene : loading)
    {
        UnloadSceneContents(*scene);
        RemoveScene(scene);
        scene->Release();
    }
}

void RuntimeSceneManager::CollectDontDestroyOnLoadObjects(dynamic_array<int32_t>& out)
{
    InstanceIDSet set;
    for (int32_t i = 0; Transform* root = GetSceneRoot(&m_DontDestroyOnLoadScene, i); ++i)
        if (GameObject* gameObject = root->GetGameObjectPtr())
            CollectStrongReferences(*gameObject, set);
    for (int32_t id : set)
        out.push_back(id);
}

void SetLoadSceneOperationFactory(LoadSceneOperationFactory factory)
{
    s_LoadSceneOperationFactory = factory != nullptr ? factory : &CreateLoadSceneOperation;
}

void SetUnusedAssetUnloadQueue(UnusedAssetUnloadQueue queue)
{
    s_UnusedAssetUnloadQueue = queue != nullptr ? queue : &SceneManagerQueueUnusedAssetUnload;
}

RuntimeSceneManager* GetRuntimeSceneManager()
{
    return s_RuntimeSceneManager;
}

void CreateRuntimeSceneManager()
{
    if (s_RuntimeSceneManager != nullptr)
        return;
    s_RuntimeSceneManager = NUVEX_NEW(RuntimeSceneManager, kMemSceneManager)(kMemSceneManager);
    SetSceneManager(s_RuntimeSceneManager);
    TransformSceneServices services;
    services.getActiveScene = &SceneServicesActiveScene;
    services.getSceneBeingLoaded = &SceneServicesSceneBeingLoaded;
    services.getRootList = &SceneServicesRootList;
    services.didAddRoot = &SceneServicesDidAddRoot;
    SetTransformSceneServices(services);
}

void ReleaseRuntimeSceneManager()
{
    if (s_RuntimeSceneManager == nullptr)
        return;
    // The scenes detach their roots through the root-list services, so those
    // go last.
    SetSceneManager(nullptr);
    NUVEX_DELETE(s_RuntimeSceneManager, kMemSceneManager);
    s_RuntimeSceneManager = nullptr;
    SetTransformSceneServices(TransformSceneServices());
}
