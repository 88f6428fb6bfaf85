#pragma once
// KeyValueRecord: four (key text, 32-bit int) pairs filled in one call, the
// unit the condition store keeps. ConditionKeyText makes the key texts of
// a saved match condition from its slot and its index in the list, one
// format text per pair.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class KeyValueRecord : public ScriptingObject
{
public:
    static constexpr int32_t kPairCount = 4;

    ScriptingArrayOf<ScriptingStringPtr>* m_Keys;
    ScriptingArrayOf<int32_t>* m_Values;

    void Construct();

    void Fill(ScriptingStringPtr key0, int32_t value0, ScriptingStringPtr key1, int32_t value1, ScriptingStringPtr key2, int32_t value2,
              ScriptingStringPtr key3, int32_t value3);
    // Pair 0 to 3.
    ScriptingStringPtr GetKey(int32_t pair);
    int32_t GetValue(int32_t pair);
};

class ConditionKeyText : public ScriptingObject
{
public:
    // The key text of pair `part` (0 to 3) of the condition at `index` of
    // `slot`.
    static ScriptingStringPtr Get(int32_t slot, int32_t index, int32_t part);
};
}  // namespace Game
