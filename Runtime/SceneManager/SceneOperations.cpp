#include "Runtime/SceneManager/SceneOperations.h"
#include "Runtime/SceneManager/RuntimeSceneManager.h"

void UnloadSceneOperation::FinishOnMainThread()
{
    if (RuntimeSceneManager* manager = GetRuntimeSceneManager())
    {
        if (NuvexScene* scene = manager->GetSceneByHandle(m_SceneHandle))
        {
            manager->UnloadSceneContents(*scene);
            manager->RemoveScene(scene);
        }
    }
    SetProgress(1.0f);
}
