#pragma once
// What transforms need of the scene manager: each scene keeps the list of
// its root transforms, and a transform that becomes a root joins the list of
// the scene its tree belongs to. The scene manager installs its services at
// start-up; without them no scene exists and no transform joins a list.
#include <cstdint>

class NuvexScene;
class Transform;
struct SceneRootListLink;

// The head of a scene's root list; the scene keeps one.
struct SceneRootList
{
    SceneRootListLink* first = nullptr;
};

struct TransformSceneServices
{
    // The active scene, else the scene on top of the stack of scenes being loaded.
    NuvexScene* (*getActiveScene)() = nullptr;
    // The scene being loaded (top of the loading stack), or null.
    NuvexScene* (*getSceneBeingLoaded)() = nullptr;
    // The root list of a scene.
    SceneRootList* (*getRootList)(NuvexScene* scene) = nullptr;
    // A transform joined the scene's roots: its game object now belongs to
    // the scene (the scene manager's bookkeeping). May be null.
    void (*didAddRoot)(NuvexScene* scene, Transform& transform) = nullptr;
    // The scene's culling mask. May be null (-1 for every scene).
    int32_t (*getCullingMask)(NuvexScene* scene) = nullptr;
};

const TransformSceneServices& GetTransformSceneServices();
// Installs the services (copied); a default-constructed set removes them.
void SetTransformSceneServices(const TransformSceneServices& services);

NuvexScene* GetActiveSceneForTransforms();
NuvexScene* GetSceneBeingLoadedForTransforms();

// Links the transform at the head of the scene's root list unless it is in
// a list already, and makes the scene its owning scene. Null scene: nothing.
void AddToSceneRootList(NuvexScene* scene, Transform& transform);
// Unlinks the transform when listed; always clears its owning scene.
void RemoveFromSceneRootList(Transform& transform);
// The number of roots in the scene's list.
int32_t SceneRootCount(NuvexScene* scene);
// The roots of the scene, from the head; null past the end.
Transform* GetSceneRoot(NuvexScene* scene, int32_t index);
