#pragma once
// LayerMask (one 32-bit mask) and PropertyName (one 32-bit id, PropertyName.h),
// laid out as the engine reads and writes them in script fields.
#include <cstdint>
#include "Runtime/Scripting/ScriptingForward.h"
#include "ScriptApi/Core/PropertyName.h"

namespace NuvexEngine
{
// Bit n set: layer n included.
struct LayerMask
{
    int32_t m_Mask;

    int32_t get_value() const { return m_Mask; }
    void set_value(int32_t value) { m_Mask = value; }
    static int32_t op_Implicit(const LayerMask& mask) { return mask.m_Mask; }
    static LayerMask op_Implicit(int32_t intVal) { return LayerMask{intVal}; }
    // The layer of a name in the engine's layer names; -1 when none.
    static int32_t NameToLayer(ScriptingStringPtr layerName);
};

static_assert(sizeof(LayerMask) == 4 && sizeof(PropertyName) == 4, "the layouts the engine's field transfers rely on");
}  // namespace NuvexEngine
