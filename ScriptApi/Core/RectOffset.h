#pragma once
// RectOffset: four integer insets (left, right, top, bottom) kept in a
// native block. A RectOffset made by script code owns its block (made by
// the engine in the constructor, freed by Destroy or the finaliser, exactly
// once); one built on a GUI style wraps a block inside that style and never
// frees it. Every side is read and written through the engine; after
// Destroy they raise System.ArgumentNullException naming "_nuvex_self".
// The finaliser runs on the runtime's finalizer thread: the engine hands the
// free to the main thread.
#include <cstdint>
#include "Runtime/Scripting/ScriptClass.h"

namespace NuvexEngine
{
class RectOffset : public ScriptingObject
{
public:
    void* nativePtr;                 // the block; null once destroyed
    ScriptingObject* sourceStyle;    // the owner of a wrapped block, else null

    // A new zeroed block of its own.
    void Construct();
    // A new block, then the setters in the order left, right, top, bottom.
    void Construct(int32_t left, int32_t right, int32_t top, int32_t bottom);
    // Wraps `source`, owned by `style`; nothing is created.
    void Construct(ScriptingObject* style, void* source);

    int32_t get_left();
    void set_left(int32_t value);
    int32_t get_right();
    void set_right(int32_t value);
    int32_t get_top();
    void set_top(int32_t value);
    int32_t get_bottom();
    void set_bottom(int32_t value);
    // left + right; top + bottom.
    int32_t get_horizontal();
    int32_t get_vertical();

    // Frees an owned block once (nothing when there is none) and withdraws
    // the object from finalisation.
    void Destroy();
    // Destroy unless the block belongs to a style; the base finaliser runs
    // in any case, before an exception of Destroy is raised again.
    void Finalize() override;
    // The four sides, read in the order left, right, top, bottom.
    ScriptingStringPtr ToString();

private:
    static void* InternalCreate();
    static void InternalDestroy(void* block);
};
}  // namespace NuvexEngine
