#pragma once
// IntSlots21: a fixed table of 21 ints, all 0 when made (the match
// session's per-slot counters).
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class IntSlots21 : public ScriptingObject
{
public:
    static constexpr int32_t kSlotCount = 21;

    ScriptingArrayOf<int32_t>* values;

    void Construct()
    {
        ScriptingObject::Construct();
        values = ScriptNewArray<int32_t>(kSlotCount);
    }

    // A generic member that callers may name for any type; it does nothing.
    template<class U>
    void Accept(U)
    {
    }
};
}  // namespace Game
