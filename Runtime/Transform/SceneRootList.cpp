#include "Runtime/Transform/SceneRootList.h"
#include "Runtime/Transform/Transform.h"

namespace
{
TransformSceneServices s_SceneServices;

SceneRootList* RootListOf(NuvexScene* scene)
{
    return scene != nullptr && s_SceneServices.getRootList != nullptr ? s_SceneServices.getRootList(scene) : nullptr;
}
} // namespace

const TransformSceneServices& GetTransformSceneServices()
{
    return s_SceneServices;
}

void SetTransformSceneServices(const TransformSceneServices& services)
{
    s_SceneServices = services;
}

NuvexScene* GetActiveSceneForTransforms()
{
    return s_SceneServices.getActiveScene != nullptr ? s_SceneServices.getActiveScene() : nullptr;
}

NuvexScene* GetSceneBeingLoadedForTransforms()
{
    return s_SceneServices.getSceneBeingLoaded != nullptr ? s_SceneServices.getSceneBeingLoaded() : nullptr;
}

void AddToSceneRootList(NuvexScene* scene, Transform& transform)
{
    SceneRootList* list = RootListOf(scene);
    if (list == nullptr)
        return;
    SceneRootListLink& link = transform.m_SceneRootLink;
    if (!link.IsInList())
    {
        link.next = list->first;
        if (list->first != nullptr)
            list->first->previousNext = &link.next;
        link.previousNext = &list->first;
        list->first = &link;
    }
    transform.m_OwningScene = scene;
    if (s_SceneServices.didAddRoot != nullptr)
        s_SceneServices.didAddRoot(scene, transform);
}

void RemoveFromSceneRootList(Transform& transform)
{
    SceneRootListLink& link = transform.m_SceneRootLink;
    if (link.IsInList())
    {
        *link.previousNext = link.next;
        if (link.next != nullptr)
            link.next->previousNext = link.previousNext;
        link.next = nullptr;
        link.previousNext = nullptr;
    }
    transform.m_OwningScene = nullptr;
}

int32_t SceneRootCount(NuvexScene* scene)
{
    SceneRootList* list = RootListOf(scene);
    int32_t count = 0;
    if (list != nullptr)
        for (const SceneRootListLink* link = list->first; link != nullptr; link = link->next)
            ++count;
    return count;
}

Transform* GetSceneRoot(NuvexScene* scene, int32_t index)
{
    SceneRootList* list = RootListOf(scene);
    if (list == nullptr || index < 0)
        return nullptr;
    for (const SceneRootListLink* link = list->first; link != nullptr; link = link->next, --index)
        if (index == 0)
            return link->owner;
    return nullptr;
}
