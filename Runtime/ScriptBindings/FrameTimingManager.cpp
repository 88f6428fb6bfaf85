#include "Runtime/ScriptBindings/FrameTimingManager.h"
#include <new>
#include "Runtime/Allocator/MemoryMacros.h"

namespace
{
FrameTimingManager* s_Manager = nullptr;
} // namespace

void CreateFrameTimingManager()
{
    if (s_Manager == nullptr)
        s_Manager = NUVEX_NEW(FrameTimingManager, kMemDefault)();
}

void DestroyFrameTimingManager()
{
    if (s_Manager != nullptr)
        NUVEX_DELETE(s_Manager, kMemDefault);
    s_Manager = nullptr;
}

FrameTimingManager* GetFrameTimingManager()
{
    return s_Manager;
}
