#include "Runtime/ScriptBindings/NativeObjectBindings.h"
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/ScriptBindings/MainThreadRelease.h"
#include "Runtime/Scripting/ScriptingApi.h"

namespace
{
CullingGroupDestructor s_CullingGroupDestructor = nullptr;

void DisposeCullingGroup(void* memory)
{
    CullingGroup* group = static_cast<CullingGroup*>(memory);
    if (s_CullingGroupDestructor != nullptr)
        s_CullingGroupDestructor(group);
    NUVEX_FREE(kMemCulling, memory);
}

PlayableNode s_NullPlayableNode{kNullPlayableVersion};
} // namespace

void SetCullingGroupDestructor(CullingGroupDestructor destructor)
{
    s_CullingGroupDestructor = destructor;
}

namespace CullingGroup_Bindings
{
void Dispose(CullingGroup* group)
{
    if (group != nullptr)
        DisposeCullingGroup(group);
}

void FinalizerFailure(CullingGroup* group)
{
    DebugStringToFile("Culling group was not disposed. You have to call Dispose explicitly from the main thread. This will "
                      "likely result in a crash.",
                      kLogModeError);
    // The finaliser runs on its own thread while the main thread may still
    // cull with the group: the destruction waits for the main thread.
    if (group != nullptr)
        ReleaseOnMainThread(&DisposeCullingGroup, group);
}
} // namespace CullingGroup_Bindings

PlayableNode* GetNullPlayableNode()
{
    return &s_NullPlayableNode;
}

PlayableHandle GetNullPlayableHandle()
{
    return PlayableHandle{&s_NullPlayableNode, kNullPlayableVersion};
}

bool CheckPlayableHandle(const PlayableHandle& handle, bool allowNull)
{
    const bool isNull = handle.node == &s_NullPlayableNode && handle.version == kNullPlayableVersion;
    const bool valid = handle.node != nullptr && handle.node->version == (handle.version & ~1u);
    if (!valid && !isNull)
        ScriptingRaiseArgumentException("The Playable is invalid. It has either been Disposed or was never created.");
    if (isNull && !allowNull)
        ScriptingRaiseArgumentNullException("The Playable is null.");
    return true;
}
