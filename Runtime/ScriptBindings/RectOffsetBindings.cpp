#include "Runtime/ScriptBindings/RectOffsetBindings.h"
#include <cstring>
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/ScriptBindings/MainThreadRelease.h"
#include "Runtime/Scripting/ScriptingApi.h"

namespace
{
// The block of a script RectOffset (its first field), or the argument-null
// error the script side shows for a destroyed or unset one.
RectOffset& RectOffsetBlockOf(ScriptingObject* self)
{
    void* block = self != nullptr ? ScriptingObjectGetNativePtr(self) : nullptr;
    if (block == nullptr)
        ScriptingRaiseArgumentNullException("_nuvex_self");
    return *static_cast<RectOffset*>(block);
}

void FreeRectOffsetBlock(void* block)
{
    NUVEX_FREE(kMemDefault, block);
}

int32_t RectOffsetWrappingSum(int32_t a, int32_t b)
{
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
}  // namespace

namespace RectOffset_Bindings
{
RectOffset* InternalCreate()
{
    void* memory = NUVEX_MALLOC(kMemDefault, sizeof(RectOffset));
    memset(memory, 0, sizeof(RectOffset));
    return static_cast<RectOffset*>(memory);
}

void InternalDestroy(RectOffset* block)
{
    if (block != nullptr)
        ReleaseOnMainThread(&FreeRectOffsetBlock, block);
}

int32_t get_left(ScriptingObject* self) { return RectOffsetBlockOf(self).left; }
void set_left(ScriptingObject* self, int32_t value) { RectOffsetBlockOf(self).left = value; }
int32_t get_right(ScriptingObject* self) { return RectOffsetBlockOf(self).right; }
void set_right(ScriptingObject* self, int32_t value) { RectOffsetBlockOf(self).right = value; }
int32_t get_top(ScriptingObject* self) { return RectOffsetBlockOf(self).top; }
void set_top(ScriptingObject* self, int32_t value) { RectOffsetBlockOf(self).top = value; }
int32_t get_bottom(ScriptingObject* self) { return RectOffsetBlockOf(self).bottom; }
void set_bottom(ScriptingObject* self, int32_t value) { RectOffsetBlockOf(self).bottom = value; }

int32_t get_horizontal(ScriptingObject* self)
{
    const RectOffset& block = RectOffsetBlockOf(self);
    return RectOffsetWrappingSum(block.left, block.right);
}

int32_t get_vertical(ScriptingObject* self)
{
    const RectOffset& block = RectOffsetBlockOf(self);
    return RectOffsetWrappingSum(block.top, block.bottom);
}
}  // namespace RectOffset_Bindings

void RegisterRectOffsetInternalCalls()
{
    const struct
    {
        const char* name;
        const void* function;
    } calls[] = {
        {"NuvexEngine.RectOffset::InternalCreate", reinterpret_cast<const void*>(&RectOffset_Bindings::InternalCreate)},
        {"NuvexEngine.RectOffset::InternalDestroy", reinterpret_cast<const void*>(&RectOffset_Bindings::InternalDestroy)},
        {"NuvexEngine.RectOffset::get_left", reinterpret_cast<const void*>(&RectOffset_Bindings::get_left)},
        {"NuvexEngine.RectOffset::set_left", reinterpret_cast<const void*>(&RectOffset_Bindings::set_left)},
        {"NuvexEngine.RectOffset::get_right", reinterpret_cast<const void*>(&RectOffset_Bindings::get_right)},
        {"NuvexEngine.RectOffset::set_right", reinterpret_cast<const void*>(&RectOffset_Bindings::set_right)},
        {"NuvexEngine.RectOffset::get_top", reinterpret_cast<const void*>(&RectOffset_Bindings::get_top)},
        {"NuvexEngine.RectOffset::set_top", reinterpret_cast<const void*>(&RectOffset_Bindings::set_top)},
        {"NuvexEngine.RectOffset::get_bottom", reinterpret_cast<const void*>(&RectOffset_Bindings::get_bottom)},
        {"NuvexEngine.RectOffset::set_bottom", reinterpret_cast<const void*>(&RectOffset_Bindings::set_bottom)},
        {"NuvexEngine.RectOffset::get_horizontal", reinterpret_cast<const void*>(&RectOffset_Bindings::get_horizontal)},
        {"NuvexEngine.RectOffset::get_vertical", reinterpret_cast<const void*>(&RectOffset_Bindings::get_vertical)},
    };
    for (const auto& call : calls)
        AddInternalCall(call.name, call.function);
}
