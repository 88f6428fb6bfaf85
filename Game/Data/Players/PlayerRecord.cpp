#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Data/AbilitySet.h"
#include "Game/Data/PlayerTables.h"

namespace Game
{
void PlayerRecord::Construct()
{
    ScriptingObject::Construct();
    m_BatterPosition = kNoPosition;
    m_PitcherPosition = kNoPosition;
    m_BattingOrder = -1;
    m_PitcherSlot = -1;
    m_FormCode = 2;
}

PlayerRecord* PlayerRecord::Create(int32_t instanceId, int32_t playerId)
{
    PlayerRow* row = PlayerTable::GetRow(playerId);
    if (row == nullptr)
        return nullptr;
    PlayerRecord* record = ScriptNew<PlayerRecord>();
    record->m_Row = row;
    record->m_InstanceId = instanceId;
    return record;
}

int32_t PlayerRecord::get_Id()
{
    return m_Row != nullptr ? m_Row->m_Id : 0;
}

AbilitySet* PlayerRecord::FindValueGroup(int32_t key)
{
    if (m_ValueGroups == nullptr || key < 0 || key >= m_ValueGroups->Length())
        return nullptr;
    return (*m_ValueGroups)[key];
}

AbilitySet* PlayerRecord::EnsureValueGroup(int32_t key)
{
    if (key < 0 || key >= kGroupKeys)
        return nullptr;
    if (m_ValueGroups == nullptr)
        m_ValueGroups = ScriptNewArray<AbilitySet*>(kGroupKeys);
    if ((*m_ValueGroups)[key] == nullptr)
        (*m_ValueGroups)[key] = AbilitySet::Create();
    return (*m_ValueGroups)[key];
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::PlayerRecord, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PlayerRecord");
NUVEX_SCRIPT_FIELD(Game::PlayerRecord, m_Row);
NUVEX_SCRIPT_FIELD(Game::PlayerRecord, m_InstanceId);
NUVEX_SCRIPT_FIELD(Game::PlayerRecord, m_Condition);
NUVEX_SCRIPT_FIELD(Game::PlayerRecord, m_Stamina);
NUVEX_SCRIPT_FIELD(Game::PlayerRecord, m_BatterPosition);
NUVEX_SCRIPT_FIELD(Game::PlayerRecord, m_PitcherPosition);
NUVEX_SCRIPT_FIELD(Game::PlayerRecord, m_BattingOrder);
NUVEX_SCRIPT_FIELD(Game::PlayerRecord, m_PitcherSlot);
NUVEX_SCRIPT_FIELD(Game::PlayerRecord, m_FormCode);
NUVEX_SCRIPT_FIELD(Game::PlayerRecord, m_ValueGroups);
NUVEX_SCRIPT_METHOD(Game::PlayerRecord, get_PitcherSlot);
NUVEX_SCRIPT_METHOD(Game::PlayerRecord, set_PitcherSlot);
NUVEX_SCRIPT_METHOD(Game::PlayerRecord, get_Id);
