#pragma once
// Loading one scene on the preload queue. The preload thread reads the
// scene's shared-assets file (its preload list first) and its level file;
// the assets are integrated in slices on the main thread while the read
// goes on; activation then replaces or keeps the world, wakes the scene's
// objects, installs its managers and tells script code ("OnLevelWasLoaded",
// "Internal_SceneLoaded").
//
// Load kinds: 0 single (replaces the world), 1 additive, 2 the first scene
// at start-up (replaces the world; "OnLevelWasLoaded" is not sent, the
// methods run on load are), 3 and 4 read and integrate only (4 runs the
// after-load methods), 5 as 1.
#include <cstdint>
#include "Runtime/BaseClasses/AwakeFromLoadQueue.h"
#include "Runtime/SceneManager/LoadOperation.h"
#include "Runtime/Utilities/CallbackArray.h"
#include "Runtime/Utilities/CoreString.h"

class NuvexScene;

// What a finished scene load reports to the performance clients.
struct SceneLoadTimingRecord
{
    int32_t buildIndex;
    float preloadThreadMs;
    float mainThreadFinishMs;
    float slicedIntegrationMs;
    float totalMs;
};
// sceneLoadTimings: up to 128 callbacks, each called with the record and
// the scene's name once a scene load completes.
using SceneLoadTimingCallbacks = CallbackArray<const SceneLoadTimingRecord*, const core::string*>;
SceneLoadTimingCallbacks& GetSceneLoadTimings();

// Services of other subsystems the load and its activation reach; engine
// initialisation and the shell install theirs, null ones do nothing.
struct SceneLoadHooks
{
    // Realtime lighting: present when beginSceneLoad is set.
    void (*beginSceneLoad)() = nullptr;
    // After the read, when realtime GI is enabled: update, then reset the
    // update markers.
    void (*updateLightingAfterLoad)() = nullptr;
    // Main thread, during integration: prepares the scene's lighting from
    // its LightmapSettings object; false asks for another step.
    bool (*prepareSceneLighting)(int32_t budgetMs, int32_t sceneHandle, Object& lightmapSettings,
                                 int32_t loadKind) = nullptr;
    // Single activation: the on-screen keyboard loses focus; video textures
    // stop; the world's game objects (not persistent, not protected) are
    // destroyed and the emptied scenes dropped (without a hook only the
    // scenes are dropped); touches reset; the post-load update; the time
    // manager learns that a level was loaded.
    void (*keyboardLoseFocus)() = nullptr;
    void (*stopVideoTextures)() = nullptr;
    void (*unloadSceneObjects)() = nullptr;
    void (*resetTouchInput)() = nullptr;
    void (*postLoadSceneUpdate)() = nullptr;
    void (*didLoadLevel)() = nullptr;
    // Start-up activation: the physics manager's PostLoadSetup (mode 0).
    void (*physicsPostLoadSetup)() = nullptr;
};
SceneLoadHooks& GetSceneLoadHooks();

// The protective hide flag (flags-word bit 15) that keeps DontDestroyOnLoad
// objects through a single load's unloading.
inline constexpr int32_t kSceneLoadProtectHideFlag = 4;

class LoadSceneOperation : public LoadOperation
{
public:
    // Takes a reference on the scene.
    LoadSceneOperation(MemLabelId label, NuvexScene& scene, const char* levelFile, int32_t loadKind,
                       bool mustCompleteNextFrame);
    // Releases the scene reference (the last destroys the scene).
    ~LoadSceneOperation() override;

    bool GetActivationAllowed() const override { return m_ActivationAllowed; }
    void SetActivationAllowed(bool allowed) override { m_ActivationAllowed = allowed; }
    void ReportTimings(float performMs, float mainThreadIntegrationMs, float timeSlicedIntegrationMs,
                       float totalMs) override;
    void RunOnPreloadThread() override;
    bool IntegrateInSlices(int32_t budgetMs) override;
    void FinishOnMainThread() override;
    bool NeedsBlockingCompletion() override { return m_BlockingCompletion; }
    const char* GetDebugName() override { return "LoadScene"; }

    NuvexScene& GetScene() const { return *m_Scene; }
    const core::string& GetLevelFile() const { return m_LevelFile; }
    int32_t GetLoadKind() const { return m_LoadKind; }
    // Main thread, after the read (state 1): the scene's own objects.
    const AwakeFromLoadQueue& GetAwakeQueue() const { return m_AwakeQueue; }

private:
    void ActivateSingle();
    void AwakeScene();

    NuvexScene* m_Scene;
    core::string m_LevelFile;
    AwakeFromLoadQueue m_AwakeQueue;
    int32_t m_LoadKind;
    bool m_ActivationAllowed = true;
    bool m_ExtraPassTaken = false;
    bool m_BlockingCompletion;
};

// The factory the runtime scene manager uses (SetLoadSceneOperationFactory):
// a new operation holding a scene reference, queued on the preload manager;
// the caller gets its own reference.
PreloadManagerOperation* CreateLoadSceneOperation(NuvexScene& scene, const char* levelFile, int32_t loadKind,
                                                  bool mustCompleteNextFrame);
