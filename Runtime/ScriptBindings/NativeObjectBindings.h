#pragma once
// Disposal paths of script-owned native objects (culling groups) and the
// playable handle check of the playable bindings.
#include <cstdint>

class CullingGroup;

// Destroys a culling group (the culling module installs how); without one
// installed the memory is only freed.
using CullingGroupDestructor = void (*)(CullingGroup* group);
void SetCullingGroupDestructor(CullingGroupDestructor destructor);

namespace CullingGroup_Bindings
{
// Destroys the group and frees it under the Culling label; null does nothing.
void Dispose(CullingGroup* group);
// From the finaliser of a group that was never disposed: logs the error,
// then disposes it on the main thread.
void FinalizerFailure(CullingGroup* group);
} // namespace CullingGroup_Bindings

// A node of a playable graph, as far as handles see it: its version grows
// (by 2) each time the node is reused.
struct PlayableNode
{
    uint32_t version = 0;
};

struct PlayableHandle
{
    PlayableNode* node = nullptr;
    uint32_t version = 0;
};

// The graph's shared null node and the null handle built on it.
PlayableNode* GetNullPlayableNode();
inline constexpr uint32_t kNullPlayableVersion = 10;
PlayableHandle GetNullPlayableHandle();

// True for a valid handle, and for the null handle when `allowNull`; raises
// System.ArgumentException for a disposed or never-created playable and
// System.ArgumentNullException for a disallowed null handle. Call only from
// a native implementation that script code invoked.
bool CheckPlayableHandle(const PlayableHandle& handle, bool allowNull);
