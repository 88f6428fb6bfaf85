#pragma once
// Scene work the preload manager runs for the runtime scene manager.
#include <cstdint>
#include "Runtime/Misc/AsyncOperation.h"

// Unloads one scene on the main thread when the preload manager reaches it
// (nothing happens on the preload thread). A scene that has gone meanwhile
// only completes the progress.
class UnloadSceneOperation : public PreloadManagerOperation
{
public:
    UnloadSceneOperation(MemLabelId label, int32_t sceneHandle)
        : PreloadManagerOperation(label), m_SceneHandle(sceneHandle)
    {
    }
    void RunOnPreloadThread() override {}
    void FinishOnMainThread() override;
    const char* GetDebugName() override { return "UnloadScene"; }
    int32_t GetSceneHandle() const { return m_SceneHandle; }

private:
    int32_t m_SceneHandle;
};
