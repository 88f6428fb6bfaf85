#include "Game/Data/Players/LineupMemberData.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace
{
constexpr int32_t kLineupMemberLowBits = 0xFF;
}  // namespace

namespace Game
{
void LineupMemberData::Construct()
{
    ScriptingObject::Construct();
    m_InstanceId = 0;
    m_PlayerId = 0;
    m_Position = 0;
    m_Order = -1;
    m_Bonuses = ScriptNew<ScriptingDictionaryOf<int32_t, ScriptingArrayOf<int32_t>*>>();
}

PlayerRecord* LineupMemberData::BuildPlayer()
{
    PlayerRecord* player = PlayerRecord::CreateWithLineup(m_PlayerId, m_Position, m_Order);
    if (player != nullptr)
        player->set_InstanceId(m_InstanceId);
    return player;
}

ScriptingArrayOf<int32_t>* LineupMemberData::BonusArray(int32_t kind)
{
    ScriptingArrayOf<int32_t>* values = nullptr;
    if (!m_Bonuses->TryGetValue(kind, values))
    {
        values = ScriptNewArray<int32_t>(kBonusCount);
        m_Bonuses->Set(kind, values);
    }
    return values;
}

void LineupMemberData::SetBonus(int32_t kind, int32_t index, int32_t value)
{
    if (index < 0 || index >= kBonusCount)
        return;
    (*BonusArray(kind))[index] = value & kLineupMemberLowBits;
}

void LineupMemberData::AddBonus(int32_t kind, int32_t index, int32_t value)
{
    if (index < 0 || index >= kBonusCount)
        return;
    (*BonusArray(kind))[index] += value & kLineupMemberLowBits;
}

int32_t LineupMemberData::GetBonus(int32_t kind, int32_t index)
{
    ScriptingArrayOf<int32_t>* values = nullptr;
    if (index < 0 || index >= kBonusCount || !m_Bonuses->TryGetValue(kind, values))
        return 0;
    return (*values)[index];
}

bool LineupMemberData::HasBonusKind(int32_t kind)
{
    return m_Bonuses->ContainsKey(kind);
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::LineupMemberData, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "LineupMemberData");
NUVEX_SCRIPT_FIELD(Game::LineupMemberData, m_InstanceId);
NUVEX_SCRIPT_FIELD(Game::LineupMemberData, m_PlayerId);
NUVEX_SCRIPT_FIELD(Game::LineupMemberData, m_Position);
NUVEX_SCRIPT_FIELD(Game::LineupMemberData, m_Order);
NUVEX_SCRIPT_METHOD(Game::LineupMemberData, BuildPlayer);
NUVEX_SCRIPT_METHOD(Game::LineupMemberData, SetBonus);
NUVEX_SCRIPT_METHOD(Game::LineupMemberData, AddBonus);
NUVEX_SCRIPT_METHOD(Game::LineupMemberData, GetBonus);
NUVEX_SCRIPT_METHOD(Game::LineupMemberData, HasBonusKind);
NUVEX_SCRIPT_LIST(Game::LineupMemberData*);
NUVEX_SCRIPT_DICTIONARY(int32_t, ScriptingArrayOf<int32_t>*);
