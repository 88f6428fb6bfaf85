#include "Game/Data/Players/PlayerStatSummary.h"
#include "Game/Core/GameLog.h"
#include "Game/Data/LocalizedText.h"
#include "Game/Data/PlayerStatTable.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Data/Players/StatFormula.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
void PlayerStatSummary::Construct(int32_t instanceId, int32_t playerId, int32_t nameValue)
{
    ScriptingObject::Construct();
    m_InstanceId = instanceId;
    m_PlayerId = playerId;
    m_NameValue = nameValue;
    m_Values = ScriptNewArray<float>(kValueCount);
}

void PlayerStatSummary::Construct(PlayerRecord* record)
{
    ScriptNotNull(record);
    Construct(record->get_InstanceId(), record->get_Id(), LocalizedText::GetRowValue(record->get_RowCode()));
    m_Position = static_cast<uint8_t>(record->get_Position());
    m_BackNumber = record->get_BackNumber();
    // The stat row has its 22 figures; a missing row leaves them at 0.
    PlayerStatRow* row = PlayerStatTable::GetRow(m_PlayerId);
    if (row == nullptr)
        return;
    for (int32_t i = 0; i < kValueCount && i < row->m_Values->Length(); ++i)
        SetValueIfPositive(i, (*row->m_Values)[i]);
}

PlayerStatSummary* PlayerStatSummary::New(int32_t instanceId, int32_t playerId, int32_t nameValue)
{
    PlayerStatSummary* summary = ScriptNew<PlayerStatSummary>();
    summary->Construct(instanceId, playerId, nameValue);
    return summary;
}

PlayerStatSummary* PlayerStatSummary::FromRecord(PlayerRecord* record)
{
    PlayerStatSummary* summary = ScriptNew<PlayerStatSummary>();
    summary->Construct(record);
    return summary;
}

float PlayerStatSummary::GetValueOrZero(int32_t index)
{
    return index > kValueCount - 1 ? 0.0f : GetValue(index);
}

void PlayerStatSummary::SetValue(int32_t index, float value)
{
    if (index > kValueCount - 1)
        return;
    (*m_Values)[index] = value;
}

void PlayerStatSummary::SetValueIfPositive(int32_t index, float value)
{
    if (value > 0.0f)
        SetValue(index, value);
}

void PlayerStatSummary::ClearValues()
{
    for (int32_t i = 0; i < kValueCount; ++i)
        (*m_Values)[i] = 0.0f;
}

void PlayerStatSummary::SetPositionAndNumber(uint8_t position, int32_t backNumber)
{
    m_Position = position;
    m_BackNumber = backNumber;
}

void PlayerStatSummary::SetFlagLogged(uint8_t flag)
{
    m_Flag = flag;
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(2);
    args->Begin()[0] = ScriptBox(m_PlayerId);
    args->Begin()[1] = ScriptBox(static_cast<int32_t>(flag));
    GameLog::InfoFormat(ScriptingStringNew("Stat summary of player {0}: flag {1}"), args);
}

ScriptingStringPtr PlayerStatSummary::GetInningsText()
{
    // The figure is decimal innings (6.3333 for 6 1/3): three times it, as
    // the single-precision product, lands just below the whole outs, and the
    // 0.01 carries it over before the integer part is taken.
    const float thrice = GetInningsPitched() * 3.0f;
    const int32_t outs = static_cast<int32_t>(static_cast<double>(thrice) + 0.01);
    return StatFormula::InningsText(outs);
}

void PlayerStatSummary::CopyTo(PlayerStatSummary* other)
{
    ScriptNotNull(other);
    other->m_InstanceId = m_InstanceId;
    other->m_PlayerId = m_PlayerId;
    other->m_NameValue = m_NameValue;
    other->m_Position = m_Position;
    other->m_Flag = m_Flag;
    other->m_BackNumber = m_BackNumber;
    for (int32_t i = 0; i < kValueCount; ++i)
        (*other->m_Values)[i] = (*m_Values)[i];
}

PlayerStatSummary* PlayerStatSummary::Clone()
{
    PlayerStatSummary* copy = New(m_InstanceId, m_PlayerId, m_NameValue);
    CopyTo(copy);
    return copy;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::PlayerStatSummary, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PlayerStatSummary");
NUVEX_SCRIPT_FIELD(Game::PlayerStatSummary, m_InstanceId);
NUVEX_SCRIPT_FIELD(Game::PlayerStatSummary, m_PlayerId);
NUVEX_SCRIPT_FIELD(Game::PlayerStatSummary, m_NameValue);
NUVEX_SCRIPT_FIELD(Game::PlayerStatSummary, m_Position);
NUVEX_SCRIPT_FIELD(Game::PlayerStatSummary, m_Flag);
NUVEX_SCRIPT_FIELD(Game::PlayerStatSummary, m_BackNumber);
NUVEX_SCRIPT_FIELD(Game::PlayerStatSummary, m_Values);
NUVEX_SCRIPT_METHOD(Game::PlayerStatSummary, get_Kind);
NUVEX_SCRIPT_METHOD(Game::PlayerStatSummary, get_HasFlag);
NUVEX_SCRIPT_METHOD(Game::PlayerStatSummary, get_IsPitcher);
NUVEX_SCRIPT_METHOD(Game::PlayerStatSummary, GetValue);
NUVEX_SCRIPT_METHOD(Game::PlayerStatSummary, GetValueOrZero);
NUVEX_SCRIPT_METHOD(Game::PlayerStatSummary, SetValue);
NUVEX_SCRIPT_METHOD(Game::PlayerStatSummary, SetValueIfPositive);
NUVEX_SCRIPT_METHOD(Game::PlayerStatSummary, ClearValues);
NUVEX_SCRIPT_METHOD(Game::PlayerStatSummary, SetPositionAndNumber);
NUVEX_SCRIPT_METHOD(Game::PlayerStatSummary, SetFlagLogged);
NUVEX_SCRIPT_METHOD(Game::PlayerStatSummary, GetInningsPitched);
NUVEX_SCRIPT_METHOD(Game::PlayerStatSummary, GetInningsText);
NUVEX_SCRIPT_METHOD(Game::PlayerStatSummary, CopyTo);
NUVEX_SCRIPT_METHOD(Game::PlayerStatSummary, Clone);
