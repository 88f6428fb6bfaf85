#include "Game/Data/Players/CoachBooster.h"
#include "Game/Data/AbilitySet.h"
#include "Game/Data/CoachSkillTables.h"
#include "Game/Data/CoachTables.h"
#include "Game/Data/ExpireTimer.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Data/TeamTable.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
// ---------------------------------------------------------------------------
// The slot conditions' player tests

bool SlotCondition::MatchesPlayer(PlayerRecord* player)
{
    if (player->IsPitcher() != m_Pitcher)
        return false;
    return m_Slot == player->get_AssignedOrder() && m_Enabled;
}

bool SlotConditionRow::Matches(PlayerRecord* player)
{
    for (int32_t i = 0; i < m_Entries->m_Size; ++i)
        if (m_Entries->m_Items->Begin()[i]->MatchesPlayer(player))
            return true;
    return false;
}

// ---------------------------------------------------------------------------
// CoachBooster

void CoachBooster::Construct()
{
    ScriptingObject::Construct();
    m_Timer = ScriptNew<ExpireTimer>();
}

void CoachBooster::Clear()
{
    m_Coach = nullptr;
    m_OwnTeamSkill = nullptr;
    m_OtherSkill = nullptr;
    m_Seconds = 0;
    m_Timer->Start(0);
}

bool CoachBooster::Start(int32_t coachId, int32_t seconds)
{
    Clear();
    CoachRow* coach = CoachTable::Get(coachId);
    if (coach == nullptr)
        return false;
    m_Coach = coach;
    m_Seconds = seconds;
    m_Timer->Start(seconds);
    m_OwnTeamSkill = CoachSkillTable::Find(coach->m_Id, coach->m_OwnTeamSkill);
    m_OtherSkill = CoachSkillTable::Find(coach->m_Id, coach->m_OtherSkill);
    return true;
}

bool CoachBooster::MatchesRowCode(PlayerRecord* player)
{
    if (m_Coach == nullptr)
        return false;
    int32_t teamId = TeamTable::GetRow(m_Coach->m_TeamId) != nullptr ? m_Coach->m_TeamId : 0;
    return player->get_RowCode() == teamId;
}

CoachSkillRow* CoachBooster::SkillFor(PlayerRecord* player)
{
    return MatchesRowCode(player) ? m_OwnTeamSkill : m_OtherSkill;
}

bool CoachBooster::MatchesConditions(PlayerRecord* player, CoachSkillRow* skill)
{
    if (skill == nullptr)
        return false;
    for (int32_t i = 0; i < skill->m_ConditionIds->Length(); ++i)
    {
        int32_t id = (*skill->m_ConditionIds)[i];
        if (id < 0)
            continue;
        SlotConditionRow* condition = SlotConditionTable::Find(id);
        if (condition != nullptr && condition->Matches(player))
            return true;
    }
    return false;
}

bool CoachBooster::ApplyTo(PlayerRecord* player)
{
    if (player == nullptr || m_Coach == nullptr)
        return false;
    CoachSkillRow* skill = SkillFor(player);
    if (!MatchesConditions(player, skill))
        return false;
    AbilityBonusRow* bonus = AbilityBonusTable::Find(skill->m_BonusId);
    if (bonus == nullptr)
        return false;
    player->ApplyGroup0(bonus->m_Values);
    return true;
}

void CoachBooster::Apply(ScriptingListOf<PlayerRecord*>* players)
{
    if (players == nullptr)
        return;
    for (int32_t i = 0; i < players->m_Size; ++i)
        ApplyTo(players->m_Items->Begin()[i]);
}

void CoachBooster::ClearPlayers(ScriptingListOf<PlayerRecord*>* players)
{
    if (players == nullptr)
        return;
    for (int32_t i = 0; i < players->m_Size; ++i)
        if (PlayerRecord* player = players->m_Items->Begin()[i])
            player->ClearGroup0();
}
}  // namespace Game

NUVEX_SCRIPT_METHOD(Game::SlotCondition, MatchesPlayer);
NUVEX_SCRIPT_METHOD(Game::SlotConditionRow, Matches);

NUVEX_SCRIPT_CLASS(Game::CoachBooster, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "CoachBooster");
NUVEX_SCRIPT_FIELD(Game::CoachBooster, m_Coach);
NUVEX_SCRIPT_FIELD(Game::CoachBooster, m_Timer);
NUVEX_SCRIPT_FIELD(Game::CoachBooster, m_OwnTeamSkill);
NUVEX_SCRIPT_FIELD(Game::CoachBooster, m_OtherSkill);
NUVEX_SCRIPT_METHOD(Game::CoachBooster, HasCoach);
NUVEX_SCRIPT_METHOD(Game::CoachBooster, get_Coach);
NUVEX_SCRIPT_METHOD(Game::CoachBooster, get_Timer);
NUVEX_SCRIPT_METHOD(Game::CoachBooster, get_OwnTeamSkill);
NUVEX_SCRIPT_METHOD(Game::CoachBooster, get_OtherSkill);
NUVEX_SCRIPT_METHOD(Game::CoachBooster, Clear);
NUVEX_SCRIPT_METHOD(Game::CoachBooster, Start);
NUVEX_SCRIPT_METHOD(Game::CoachBooster, MatchesRowCode);
NUVEX_SCRIPT_METHOD(Game::CoachBooster, SkillFor);
NUVEX_SCRIPT_METHOD(Game::CoachBooster, MatchesConditions);
NUVEX_SCRIPT_METHOD(Game::CoachBooster, ApplyTo);
NUVEX_SCRIPT_METHOD(Game::CoachBooster, Apply);
NUVEX_SCRIPT_FIELD(Game::CoachBooster, m_Seconds);
NUVEX_SCRIPT_METHOD(Game::CoachBooster, ClearPlayers);
NUVEX_SCRIPT_METHOD(Game::CoachBooster, get_Seconds);
