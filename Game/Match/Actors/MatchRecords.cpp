#include "Game/Match/Actors/MatchRecords.h"
#include <cmath>
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Match/Model/MatchNew.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
void LineScore::Construct(int32_t capacity)
{
    ScriptingObject::Construct();
    m_Entries = ScriptListNew<LineScoreEntry>(capacity > 1 ? capacity : 1);
}

void LineScore::SetRuns(int32_t inning, int32_t runs)
{
    for (int32_t i = 0; i < m_Entries->m_Size; ++i)
    {
        LineScoreEntry& entry = m_Entries->m_Items->Begin()[i];
        if (entry.inning == inning)
        {
            entry.runs = runs;
            return;
        }
    }
    ScriptListAdd(m_Entries, LineScoreEntry{inning, runs});
}

void LineScore::AddRuns(int32_t inning, int32_t runs)
{
    for (int32_t i = 0; i < m_Entries->m_Size; ++i)
    {
        LineScoreEntry& entry = m_Entries->m_Items->Begin()[i];
        if (entry.inning == inning)
        {
            entry.runs += runs;
            return;
        }
    }
    ScriptListAdd(m_Entries, LineScoreEntry{inning, runs});
}

int32_t LineScore::GetRuns(int32_t inning)
{
    for (int32_t i = 0; i < m_Entries->m_Size; ++i)
        if (m_Entries->m_Items->Begin()[i].inning == inning)
            return m_Entries->m_Items->Begin()[i].runs;
    return 0;
}

int32_t LineScore::Total()
{
    int32_t total = 0;
    for (int32_t i = 0; i < m_Entries->m_Size; ++i)
        total += m_Entries->m_Items->Begin()[i].runs;
    return total;
}

LineScoreEntry* LineScore::Find(int32_t inning)
{
    for (int32_t i = 0; i < m_Entries->m_Size; ++i)
        if (m_Entries->m_Items->Begin()[i].inning == inning)
            return &m_Entries->m_Items->Begin()[i];
    return nullptr;
}

LineScore* LineScore::Copy()
{
    LineScore* copy = MatchNew<LineScore>(m_Entries->m_Size);
    for (int32_t i = 0; i < m_Entries->m_Size; ++i)
        ScriptListAdd(copy->m_Entries, m_Entries->m_Items->Begin()[i]);
    return copy;
}

void StealOrders::Construct()
{
    ScriptingObject::Construct();
    m_Go = ScriptNewArray<bool>(kSlots);
    m_Jump = ScriptNewArray<float>(kSlots);
}

void StealOrders::Clear()
{
    for (int32_t i = 0; i < kSlots; ++i)
    {
        (*m_Jump)[i] = 0.0f;
        (*m_Go)[i] = false;
    }
}

bool StealOrders::AnyRunnerGoing()
{
    return (*m_Go)[1] || (*m_Go)[2] || (*m_Go)[3];
}

void MatchRules::Construct()
{
    ScriptingObject::Construct();
    Reset();
}

void MatchRules::Reset()
{
    m_FirstValue = 0;
    m_SecondValue = 0;
    m_ThirdValue = 2;
    m_CountRule = 0;
    m_StartInning = 1;
    // The default as it is now, not as it was when the record was made.
    m_InningCount = GameSettings::MaxInnings;
    m_RuleValue2 = 0;
    m_RuleValue3 = 0;
    m_StadiumId = 0;
    m_RuleValue4 = 1;
    m_RuleValue5 = 1;
    m_RuleRate = 0.0f;
    m_RuleFlag1 = true;
    m_RuleFlag2 = false;
    m_RuleFlag3 = false;
}

namespace
{
enum class TeamInfoRosterKey
{
    PitcherSlot,
    Order,
    Id,
};

int32_t TeamInfoRosterValue(PlayerRecord* player, TeamInfoRosterKey key)
{
    switch (key)
    {
        case TeamInfoRosterKey::PitcherSlot:
            return player->m_PitcherOrder;
        case TeamInfoRosterKey::Order:
            return player->m_BattingOrder;
        case TeamInfoRosterKey::Id:
            return player->get_Id();
    }
    return 0;
}

PlayerRecord* TeamInfoFindInRoster(ScriptingArrayOf<PlayerRecord*>* roster, TeamInfoRosterKey key, int32_t value)
{
    if (roster == nullptr)
        return nullptr;
    for (int32_t i = 0; i < roster->Length(); ++i)
    {
        PlayerRecord* player = (*roster)[i];
        if (player != nullptr && TeamInfoRosterValue(player, key) == value)
            return player;
    }
    return nullptr;
}

ScriptingArrayOf<PlayerRecord*>* TeamInfoBuildSlots(ScriptingArrayOf<PlayerRecord*>* roster, TeamInfoRosterKey key, int32_t size)
{
    ScriptingArrayOf<PlayerRecord*>* slots = ScriptNewArray<PlayerRecord*>(size);
    if (roster == nullptr)
        return slots;
    for (int32_t i = 0; i < roster->Length(); ++i)
    {
        PlayerRecord* player = (*roster)[i];
        if (player == nullptr)
            continue;
        const int32_t index = TeamInfoRosterValue(player, key);
        if (index >= 0 && index < size)
            (*slots)[index] = player;
    }
    return slots;
}
}  // namespace

// A player's pitcher slot is its pitcher order (the lineup entry's pitcher slot).
PlayerRecord* TeamInfo::FindByPitcherSlot(int32_t slot)
{
    return TeamInfoFindInRoster(m_Roster, TeamInfoRosterKey::PitcherSlot, slot);
}

PlayerRecord* TeamInfo::FindByOrder(int32_t order)
{
    return TeamInfoFindInRoster(m_Roster, TeamInfoRosterKey::Order, order);
}

PlayerRecord* TeamInfo::FindById(int32_t playerId)
{
    return TeamInfoFindInRoster(m_Roster, TeamInfoRosterKey::Id, playerId);
}

int32_t TeamInfo::GetStartingPitcherInstanceId()
{
    PlayerRecord* starter = GetStartingPitcher();
    return starter != nullptr ? starter->get_InstanceId() : 0;
}

ScriptingArrayOf<PlayerRecord*>* TeamInfo::BuildBattingOrder()
{
    return TeamInfoBuildSlots(m_Roster, TeamInfoRosterKey::Order, BattingOrderSize);
}

ScriptingArrayOf<PlayerRecord*>* TeamInfo::BuildPitchingStaff()
{
    return TeamInfoBuildSlots(m_Roster, TeamInfoRosterKey::PitcherSlot, PitchingStaffSize);
}

int32_t TeamInfo::AverageOverall(bool pitchers)
{
    ScriptingArrayOf<PlayerRecord*>* slots = pitchers ? BuildPitchingStaff() : BuildBattingOrder();
    int32_t sum = 0;
    int32_t filled = 0;
    for (int32_t i = 0; i < slots->Length(); ++i)
    {
        PlayerRecord* player = (*slots)[i];
        if (player == nullptr)
            continue;
        sum += player->GetOverall();
        ++filled;
    }
    if (filled == 0)
        return 0;
    return static_cast<int32_t>(std::floor(static_cast<float>(sum) / static_cast<float>(filled)));
}

int32_t TeamInfo::TeamOverall()
{
    return (AverageOverall(true) + AverageOverall(false)) / 2;
}

void MatchTeamList::Construct()
{
    ScriptingObject::Construct();
    m_Teams = ScriptListNew<TeamInfo*>(2);
}

void MatchTeamList::Add(TeamInfo* team)
{
    if (team == nullptr)
        return;
    RemoveByKey(team->m_OwnerKey);
    ScriptListAdd(m_Teams, team);
}

void MatchTeamList::RemoveByKey(int32_t key)
{
    for (int32_t i = 0; i < m_Teams->m_Size; ++i)
    {
        if (ScriptListGet(m_Teams, i)->m_OwnerKey == key)
        {
            ScriptListRemoveAt(m_Teams, i);
            return;
        }
    }
}

TeamInfo* MatchTeamList::FindByKey(int32_t key)
{
    for (int32_t i = 0; i < m_Teams->m_Size; ++i)
    {
        TeamInfo* team = ScriptListGet(m_Teams, i);
        if (team->m_OwnerKey == key)
            return team;
    }
    return nullptr;
}

void MatchTeamList::Clear()
{
    ScriptListClear(m_Teams);
}

bool MatchTeamList::Reset()
{
    Clear();
    return true;
}

TeamInfo* MatchTeamList::FindCpuTeam()
{
    for (int32_t i = 0; i < m_Teams->m_Size; ++i)
    {
        TeamInfo* team = ScriptListGet(m_Teams, i);
        if (!team->m_IsUser)
            return team;
    }
    return nullptr;
}

bool MatchTeamList::IsUserTeam(int32_t teamId)
{
    TeamInfo* user = FindUser();
    return user != nullptr && user->m_TeamId == teamId;
}

TeamInfo* MatchTeamList::FindSide(int32_t side)
{
    for (int32_t i = 0; i < m_Teams->m_Size; ++i)
    {
        TeamInfo* team = ScriptListGet(m_Teams, i);
        if (team->m_Side == side)
            return team;
    }
    return nullptr;
}

int32_t MatchTeamList::GetSideTeamId(int32_t side)
{
    TeamInfo* team = FindSide(side);
    return team != nullptr ? team->m_TeamId : 0;
}

TeamInfo* MatchTeamList::FindUser()
{
    for (int32_t i = 0; i < m_Teams->m_Size; ++i)
    {
        TeamInfo* team = ScriptListGet(m_Teams, i);
        if (team->m_IsUser)
            return team;
    }
    return nullptr;
}

int32_t MatchTeamList::get_Count()
{
    return m_Teams->m_Size;
}
}  // namespace Game

NUVEX_SCRIPT_STRUCT(Game::LineScoreEntry, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "LineScoreEntry");
NUVEX_SCRIPT_FIELD(Game::LineScoreEntry, inning);
NUVEX_SCRIPT_FIELD(Game::LineScoreEntry, runs);
NUVEX_SCRIPT_LIST(Game::LineScoreEntry);
NUVEX_SCRIPT_LIST(Game::TeamInfo*);
NUVEX_SCRIPT_CLASS(Game::LineScore, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "LineScore");
NUVEX_SCRIPT_FIELD(Game::LineScore, m_Entries);
NUVEX_SCRIPT_CLASS(Game::StealOrders, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "StealOrders");
NUVEX_SCRIPT_FIELD(Game::StealOrders, m_Go);
NUVEX_SCRIPT_FIELD(Game::StealOrders, m_Jump);
NUVEX_SCRIPT_CLASS(Game::GameSettings, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "GameSettings");
NUVEX_SCRIPT_STATIC_FIELD(Game::GameSettings, MaxInnings);
NUVEX_SCRIPT_STATIC_FIELD(Game::GameSettings, CentreCellHalfWidth);
NUVEX_SCRIPT_STATIC_FIELD(Game::GameSettings, CentreCellHalfHeight);
NUVEX_SCRIPT_CLASS(Game::MatchRules, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchRules");
NUVEX_SCRIPT_METHOD(Game::MatchRules, Reset);
NUVEX_SCRIPT_CLASS(Game::TeamInfo, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "TeamInfo");
NUVEX_SCRIPT_METHOD_AS(Game::TeamInfo, "FindByPitcherSlot", static_cast<Game::PlayerRecord* (Game::TeamInfo::*)(int32_t)>(&Game::TeamInfo::FindByPitcherSlot));
NUVEX_SCRIPT_METHOD(Game::TeamInfo, HasStarter);
NUVEX_SCRIPT_METHOD(Game::TeamInfo, GetSideLook);
NUVEX_SCRIPT_METHOD(Game::TeamInfo, GetStartingPitcher);
NUVEX_SCRIPT_METHOD(Game::TeamInfo, GetStartingPitcherInstanceId);
NUVEX_SCRIPT_METHOD(Game::TeamInfo, FindByOrder);
NUVEX_SCRIPT_METHOD(Game::TeamInfo, FindById);
NUVEX_SCRIPT_METHOD(Game::TeamInfo, BuildBattingOrder);
NUVEX_SCRIPT_METHOD(Game::TeamInfo, BuildPitchingStaff);
NUVEX_SCRIPT_METHOD(Game::TeamInfo, AverageOverall);
NUVEX_SCRIPT_METHOD(Game::TeamInfo, TeamOverall);
NUVEX_SCRIPT_CLASS(Game::MatchTeamList, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchTeamList");
NUVEX_SCRIPT_FIELD(Game::MatchTeamList, m_Teams);
NUVEX_SCRIPT_METHOD(Game::MatchTeamList, Add);
NUVEX_SCRIPT_METHOD(Game::MatchTeamList, RemoveByKey);
NUVEX_SCRIPT_METHOD(Game::MatchTeamList, FindByKey);
NUVEX_SCRIPT_METHOD(Game::MatchTeamList, FindSide);
NUVEX_SCRIPT_METHOD(Game::MatchTeamList, GetAwayTeamId);
NUVEX_SCRIPT_METHOD(Game::MatchTeamList, GetHomeTeamId);
NUVEX_SCRIPT_METHOD(Game::MatchTeamList, FindCpuTeam);
NUVEX_SCRIPT_METHOD(Game::MatchTeamList, IsUserTeam);
NUVEX_SCRIPT_METHOD(Game::MatchTeamList, Reset);
