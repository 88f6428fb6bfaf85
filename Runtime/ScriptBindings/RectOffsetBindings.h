#pragma once
// The native side of the script RectOffset: a block of four 32-bit insets
// that a script RectOffset owns (made by InternalCreate, freed by
// InternalDestroy) or that lives inside a GUI style and is only wrapped. The
// instance calls read the block through the script object's first field and
// raise System.ArgumentNullException naming "_nuvex_self" when the object is
// null or holds no block. Main thread, except InternalDestroy, which the
// finalizer thread may call: the block is then freed on the main thread
// (MainThreadRelease.h).
#include <cstdint>

class ScriptingObject;

// The insets in this order; a GUI style embeds four of them.
struct RectOffset
{
    int32_t left;
    int32_t right;
    int32_t top;
    int32_t bottom;
};

namespace RectOffset_Bindings
{
// A new zeroed block (label Default).
RectOffset* InternalCreate();
// Frees a block of InternalCreate (null does nothing): at once on the main
// thread, else at the main thread's next release point.
void InternalDestroy(RectOffset* block);
int32_t get_left(ScriptingObject* self);
void set_left(ScriptingObject* self, int32_t value);
int32_t get_right(ScriptingObject* self);
void set_right(ScriptingObject* self, int32_t value);
int32_t get_top(ScriptingObject* self);
void set_top(ScriptingObject* self, int32_t value);
int32_t get_bottom(ScriptingObject* self);
void set_bottom(ScriptingObject* self, int32_t value);
// left + right and top + bottom (32-bit wrap).
int32_t get_horizontal(ScriptingObject* self);
int32_t get_vertical(ScriptingObject* self);
}  // namespace RectOffset_Bindings

// Registers the twelve under "NuvexEngine.RectOffset::<name>".
void RegisterRectOffsetInternalCalls();
