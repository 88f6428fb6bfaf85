#pragma once
// How game objects reach the transform hierarchy without knowing the
// transform's storage. The transform module installs the hooks at start-up;
// with none installed a transform has no parent and no children, merging
// moves nothing, and no scene culling mask applies.
#include <cstdint>

namespace Nuvex
{
class Component;
}

struct TransformHierarchyHooks
{
    // The parent transform, or null for a root.
    Nuvex::Component* (*getParent)(Nuvex::Component& transform) = nullptr;
    // The children, in child order.
    int32_t (*getChildCount)(Nuvex::Component& transform) = nullptr;
    Nuvex::Component* (*getChild)(Nuvex::Component& transform, int32_t index) = nullptr;
    // Merges transform `from` into `into`: scene-root membership, parent
    // slot and children move over, both hierarchies are rebuilt; with
    // `copyPose` `into` also takes the local position, rotation and scale.
    void (*merge)(Nuvex::Component& from, Nuvex::Component& into, bool copyPose) = nullptr;
    // Puts `replacement` in the hierarchy place of `current` (parent, scene
    // root list, children, storage slot, pose) and detaches `current` from
    // its storage; the game object then swaps its list entry.
    void (*replace)(Nuvex::Component& current, Nuvex::Component& replacement) = nullptr;
    // After a replacement joined its game object: recompute the transform's
    // system interests and announce the hierarchy change.
    void (*didReplace)(Nuvex::Component& replacement) = nullptr;
    // The culling mask of the scene the transform's hierarchy belongs to
    // (the current scene for a transform in none); -1 with neither.
    int32_t (*getCullSceneMask)(Nuvex::Component* transform) = nullptr;
};

const TransformHierarchyHooks& GetTransformHierarchyHooks();
// Installs the hooks (copied); a default-constructed set removes them.
void SetTransformHierarchyHooks(const TransformHierarchyHooks& hooks);
