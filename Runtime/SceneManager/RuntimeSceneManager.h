#pragma once
// The scenes that exist at run time: the records of scenes being loaded,
// loaded or unloaded, the active scene, and the DontDestroyOnLoad scene that
// holds the roots surviving single-mode loads. The manager turns a scene
// request into the files to read, moves roots between scenes, installs a
// scene's four level managers (slots 23 to 26) and tells script code about
// every change ("Internal_SceneLoaded", "Internal_SceneUnloaded",
// "Internal_ActiveSceneChanged" of SceneManager).
//
// It serves the script bindings (ISceneManager) and the transforms' root
// lists (TransformSceneServices); CreateRuntimeSceneManager installs both.
// Main thread only; scene records are counted atomically because load
// operations, which hold references, may be released from another thread.
//
// Load states: 0 created or unloaded, 1 loading, 2 loaded, 3 unloading.
#include <atomic>
#include <cstdint>
#include "Runtime/Allocator/MemoryLabels.h"
#include "Runtime/ScriptBindings/SceneBindings.h"
#include "Runtime/Transform/SceneRootList.h"
#include "Runtime/Utilities/CoreString.h"
#include "Runtime/Utilities/DynamicArray.h"

class AwakeFromLoadQueue;
class Object;
class PreloadManagerOperation;

enum SceneLoadState : int32_t
{
    kSceneNotLoaded = 0,
    kSceneLoading = 1,
    kSceneLoaded = 2,
    kSceneUnloading = 3
};

// The four level managers of a scene, for manager slots 23 to 26.
inline constexpr int32_t kSceneLevelManagerCount = 4;
inline constexpr int32_t kSceneFirstLevelManagerSlot = 23;

class NuvexScene
{
public:
    // Reference count 1 (the creator's); a fresh handle.
    NuvexScene(MemLabelId label, const char* path, const char* sharedAssetsFile, int32_t buildIndex);
    NuvexScene(const NuvexScene&) = delete;
    NuvexScene& operator=(const NuvexScene&) = delete;

    void AddRef() { m_RefCount.fetch_add(1, std::memory_order_seq_cst); }
    // The release that reaches 0 destroys the record.
    void Release();
    int32_t GetRefCount() const { return m_RefCount.load(std::memory_order_seq_cst); }

    int32_t GetHandle() const { return m_Handle; }
    const core::string& GetPath() const { return m_Path; }
    const core::string& GetName() const { return m_Name; }
    const core::string& GetSharedAssetsFile() const { return m_SharedAssetsFile; }
    int32_t GetBuildIndex() const { return m_BuildIndex; }
    SceneLoadState GetLoadState() const { return m_LoadState; }
    void SetLoadState(SceneLoadState state) { m_LoadState = state; }
    MemLabelId GetMemoryLabel() const { return m_Label; }
    const uint8_t* GetGUID() const { return m_GUID; }

    // The manager for slot 23 + index (loaded on demand), or null.
    Object* GetLevelManager(int32_t index) const;
    int32_t GetLevelManagerID(int32_t index) const { return m_LevelManagers[index]; }
    void SetLevelManagerID(int32_t index, int32_t instanceID) { m_LevelManagers[index] = instanceID; }

    SceneRootList& GetRootList() { return m_Roots; }
    int32_t GetRootCount() { return SceneRootCount(this); }
    // Unlinks every root and clears its scene.
    void DetachAllRoots();

private:
    friend class RuntimeSceneManager;
    ~NuvexScene() = default;

    MemLabelId m_Label;
    std::atomic<int32_t> m_RefCount{1};
    int32_t m_Handle;
    core::string m_Path;
    core::string m_Name;
    core::string m_SharedAssetsFile;
    uint8_t m_GUID[16] = {};
    int32_t m_BuildIndex;
    SceneLoadState m_LoadState = kSceneNotLoaded;
    int32_t m_LevelManagers[kSceneLevelManagerCount] = {};
    SceneRootList m_Roots;
};

// What GetSceneLoadInfo finds for a request.
struct SceneLoadInfo
{
    core::string path;
    core::string levelFile;
    core::string sharedAssetsFile;
    int32_t buildIndex = -1;
};

// Creates the load operation of a scene: the operation holds one scene
// reference and one reference for the caller, and is already queued on the
// preload manager. The default is the scene load operation
// (CreateLoadSceneOperation); null restores it.
using LoadSceneOperationFactory = PreloadManagerOperation* (*)(NuvexScene& scene, const char* levelFile,
                                                               int32_t loadKind, bool mustCompleteNextFrame);
void SetLoadSceneOperationFactory(LoadSceneOperationFactory factory);
// Queues the unloading of unused assets behind a replacing load (kinds 0 and
// 3); by default the collector's operation with (true, false). Null restores
// the default.
using UnusedAssetUnloadQueue = void (*)();
void SetUnusedAssetUnloadQueue(UnusedAssetUnloadQueue queue);

class RuntimeSceneManager : public ISceneManager
{
public:
    // Registers the collector-root, scene-unloaded and active-scene-changed
    // callbacks.
    explicit RuntimeSceneManager(MemLabelId label = kMemSceneManager);
    // Unregisters them and releases every scene.
    ~RuntimeSceneManager() override;

    // Lookups (the DontDestroyOnLoad scene is found by handle only).
    NuvexScene* GetSceneByHandle(int32_t handle) override;
    NuvexScene* GetSceneByPath(const char* path) override;
    NuvexScene* GetSceneByName(const char* name) override;
    NuvexScene* GetSceneByBuildIndex(int32_t buildIndex) override;
    NuvexScene* GetActiveScene() override;
    NuvexScene* GetDontDestroyOnLoadScene() override { return &m_DontDestroyOnLoadScene; }
    int32_t GetSceneHandle(NuvexScene* scene) override { return scene != nullptr ? scene->GetHandle() : 0; }
    const char* GetSceneName(NuvexScene* scene) override { return scene != nullptr ? scene->GetName().c_str() : ""; }
    int32_t GetLoadState(NuvexScene* scene) override { return scene != nullptr ? scene->GetLoadState() : 0; }
    // Every scene whose state is not 0, in list order.
    void GetScenesInUse(dynamic_array<NuvexScene*>& out) const;
    size_t GetSceneCount() const { return m_Scenes.size(); }
    NuvexScene* GetSceneAt(size_t index) const { return m_Scenes[index]; }
    size_t GetLoadingSceneCount() const { return m_LoadingScenes.size(); }

    // Loading.
    bool GetSceneLoadInfo(const char* name, int32_t buildIndex, SceneLoadInfo& out);
    PreloadManagerOperation* LoadSceneAsync(const char* name, int32_t buildIndex, int32_t loadKind,
                                            bool mustCompleteNextFrame);
    AsyncOperation* LoadSceneAsync(const char* name, int32_t buildIndex, bool additive, bool mustCompleteNextFrame) override;
    PreloadManagerOperation* CreateSceneAndLoad(const SceneLoadInfo& info, int32_t loadKind, bool mustCompleteNextFrame,
                                                NuvexScene** outScene);
    // Loads synchronously: CreateSceneAndLoad with must-complete, then the
    // preload manager runs until idle; answers the scene (the manager's
    // record; null when no operation could be made). The first scene at
    // start-up loads this way with kind 2.
    NuvexScene* LoadSceneNow(const SceneLoadInfo& info, int32_t loadKind);
    NuvexScene* CreateEmptyScene();
    NuvexScene* CreateEmptySceneAndActivate();

    // Activation hooks of the load operation.
    void PushSceneBeingActivated(NuvexScene& scene) { m_ActivationStack.push_back(&scene); }
    // The top of the activation stack, or null.
    NuvexScene* GetSceneBeingActivated() const
    {
        return m_ActivationStack.empty() ? nullptr : m_ActivationStack.back();
    }
    void RegisterLevelManagers(NuvexScene& scene, const AwakeFromLoadQueue& queue);
    void InstallLevelManagers(NuvexScene& scene);
    void SceneLoaded(NuvexScene& scene, int32_t loadKind);

    // Unloading and moving.
    bool CanUnloadScene(NuvexScene* scene);
    AsyncOperation* UnloadSceneAsync(NuvexScene* scene) override;
    bool UnloadSceneNow(NuvexScene* scene);
    bool UnloadScene(NuvexScene* scene) override { return UnloadSceneNow(scene); }
    void UnloadSceneContents(NuvexScene& scene);
    bool RemoveScene(NuvexScene* scene);
    // True when the scene became the active one (it must be loaded and not
    // active already).
    bool SetActiveSceneRecord(NuvexScene* scene);
    int32_t SetActiveScene(NuvexScene* scene) override;
    bool DontDestroyOnLoad(Object* object);
    bool MoveToDontDestroyOnLoadScene(GameObject& gameObject) override;
    void AddRootToScene(NuvexScene& scene, Transform& transform);
    void RemoveRootFromScene(Transform& transform);
    bool MergeScenes(NuvexScene* source, NuvexScene* destination);
    void DropScenesAfterWorldUnload();
    void AbortLoadingScenes();
    // The instance IDs of every DontDestroyOnLoad root's game object and of
    // everything it references, recursively.
    void CollectDontDestroyOnLoadObjects(dynamic_array<int32_t>& out);

private:
    void DestroyLevelManagers(NuvexScene& scene);

    MemLabelId m_Label;
    dynamic_array<NuvexScene*> m_Scenes;
    dynamic_array<NuvexScene*> m_LoadingScenes;
    NuvexScene* m_ActiveScene = nullptr;
    dynamic_array<NuvexScene*> m_ActivationStack;
    NuvexScene m_DontDestroyOnLoadScene;
};

// The process's manager, or null before CreateRuntimeSceneManager.
RuntimeSceneManager* GetRuntimeSceneManager();
// Engine start-up: creates the manager and installs it as the script
// bindings' scene manager and as the transforms' scene services.
void CreateRuntimeSceneManager();
// Shutdown: removes both installations and destroys the manager.
void ReleaseRuntimeSceneManager();

