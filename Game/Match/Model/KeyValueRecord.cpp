#include "Game/Match/Model/KeyValueRecord.h"
#include "Runtime/Scripting/ScriptClassLibrary.h"
#include "Runtime/Scripting/ScriptingApi.h"

namespace
{
// Row id, current value, slot and index of a saved condition.
constexpr const char* kConditionKeyTextFormats[Game::KeyValueRecord::kPairCount] = {
    "MatchCondition.{0}.{1}.Id", "MatchCondition.{0}.{1}.Value", "MatchCondition.{0}.{1}.Slot", "MatchCondition.{0}.{1}.Index"};
}  // namespace

namespace Game
{
void KeyValueRecord::Construct()
{
    ScriptingObject::Construct();
    m_Keys = ScriptNewArray<ScriptingStringPtr>(kPairCount);
    m_Values = ScriptNewArray<int32_t>(kPairCount);
}

void KeyValueRecord::Fill(ScriptingStringPtr key0, int32_t value0, ScriptingStringPtr key1, int32_t value1, ScriptingStringPtr key2,
                          int32_t value2, ScriptingStringPtr key3, int32_t value3)
{
    (*m_Keys)[0] = key0;
    (*m_Keys)[1] = key1;
    (*m_Keys)[2] = key2;
    (*m_Keys)[3] = key3;
    (*m_Values)[0] = value0;
    (*m_Values)[1] = value1;
    (*m_Values)[2] = value2;
    (*m_Values)[3] = value3;
}

ScriptingStringPtr KeyValueRecord::GetKey(int32_t pair)
{
    return (*ScriptNotNull(m_Keys))[pair];
}

int32_t KeyValueRecord::GetValue(int32_t pair)
{
    return (*ScriptNotNull(m_Values))[pair];
}

ScriptingStringPtr ConditionKeyText::Get(int32_t slot, int32_t index, int32_t part)
{
    if (static_cast<uint32_t>(part) >= static_cast<uint32_t>(KeyValueRecord::kPairCount))
        ScriptingRaiseException(ScriptingCreateIndexOutOfRangeException("Index was outside the bounds of the array."));
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(2);
    args->Begin()[0] = ScriptBox(slot);
    args->Begin()[1] = ScriptBox(index);
    return ScriptStringFormat(kConditionKeyTextFormats[part], args);
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::KeyValueRecord, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "KeyValueRecord");
NUVEX_SCRIPT_FIELD(Game::KeyValueRecord, m_Keys);
NUVEX_SCRIPT_FIELD(Game::KeyValueRecord, m_Values);
NUVEX_SCRIPT_METHOD(Game::KeyValueRecord, Fill);
NUVEX_SCRIPT_LIST(Game::KeyValueRecord*);
NUVEX_SCRIPT_CLASS(Game::ConditionKeyText, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ConditionKeyText");
NUVEX_SCRIPT_METHOD(Game::ConditionKeyText, Get);
