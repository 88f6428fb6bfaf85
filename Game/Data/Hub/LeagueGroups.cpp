#include "Game/Data/Hub/LeagueGroups.h"
#include <cmath>
#include "Game/Data/LeagueTierTable.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/UI/UserInfo.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
void LeagueTier::Construct()
{
    ScriptingObject::Construct();
    m_Value = 0;
    m_Level = 0;
    m_Score = 0;
    m_Name = nullptr;
}

LeagueTierRow* LeagueTier::Init(int32_t kind, int32_t value, int32_t score)
{
    m_Value = value;
    m_Score = score;
    LeagueTierRow* row = LeagueTierTable::Find(kind, score);
    if (row == nullptr)
    {
        m_Level = 0;
        return nullptr;
    }
    m_Level = row->m_Level;
    m_Name = row->m_Label;
    return row;
}

int32_t LeagueTier::RefreshName(int32_t kind)
{
    LeagueTierRow* row = LeagueTierTable::Find(kind, m_Score);
    if (row == nullptr)
        return 0;
    m_Name = row->m_Label;
    return row->m_Level;
}

void LeagueTeam::Construct()
{
    ScriptingObject::Construct();
    m_TeamId = 0;
    m_Value = 0;
    m_Extra = 0;
    m_Name = nullptr;
    m_Tier = ScriptNew<LeagueTier>();
    m_ByteValue = 0;
    m_IconId = 0;
    m_Player = nullptr;
    m_Flag = 0;
}

int32_t LeagueTeam::Compare(LeagueTeam* a, LeagueTeam* b)
{
    const int32_t aValue = a->m_Tier->m_Value;
    const int32_t bValue = b->m_Tier->m_Value;
    if (aValue != bValue)
        return aValue < bValue ? -1 : 1;
    if (a->m_TeamId != b->m_TeamId)
        return a->m_TeamId > b->m_TeamId ? -1 : 1;
    return 0;
}

void StandingRow::Construct()
{
    ScriptingObject::Construct();
    m_Team = ScriptNew<LeagueTeam>();
    m_Value1 = 0;
    m_Value2 = 0;
    m_Value3 = 0;
    m_Value4 = 0;
    m_Rate = 0.0;
    m_IsUser = false;
}

StandingRow* StandingRow::New(int32_t teamId, int32_t value, ScriptingStringPtr name, int32_t value1, int32_t value2, int32_t value3, int32_t value4,
                              double rate, int32_t userByte)
{
    StandingRow* row = ScriptNew<StandingRow>();
    row->m_Team->m_TeamId = teamId;
    row->m_Team->m_Value = value;
    row->m_Team->m_Name = name;
    row->m_Value1 = value1;
    row->m_Value2 = value2;
    row->m_Value3 = value3;
    row->m_Value4 = value4;
    row->m_Rate = rate;
    row->m_IsUser = userByte == 1;
    return row;
}

void StandingSlot::Construct()
{
    ScriptingObject::Construct();
    m_Row = nullptr;
}

void StandingSlot::SetRowIfAny(StandingRow* row)
{
    if (row != nullptr)
        m_Row = row;
}

int32_t StandingSlot::Compare(StandingSlot* a, StandingSlot* b)
{
    // A consistent order (the sort needs one): empty slots lead, then the
    // latest game.
    const bool aEmpty = a->m_Row == nullptr;
    const bool bEmpty = b->m_Row == nullptr;
    if (aEmpty || bEmpty)
        return aEmpty == bEmpty ? 0 : (aEmpty ? -1 : 1);
    // A rate that is not a number compares with nothing: it goes last, so
    // that the order stays one order.
    const double aRate = a->m_Row->m_Rate;
    const double bRate = b->m_Row->m_Rate;
    const bool aNaN = std::isnan(aRate);
    const bool bNaN = std::isnan(bRate);
    if (aNaN || bNaN)
        return aNaN == bNaN ? 0 : (aNaN ? 1 : -1);
    if (aRate > bRate)
        return -1;
    return aRate < bRate ? 1 : 0;
}

void LeagueRecordLine::Construct()
{
    ScriptingObject::Construct();
    Clear();
}

void LeagueRecordLine::Clear()
{
    m_Id = 0;
    m_Wins = 0;
    m_ResultB = 0;
    m_ResultC = 0;
    m_Value = 0;
    m_Batting = nullptr;
    m_Pitching = nullptr;
}

float LeagueRecordLine::GetWinRate()
{
    const int32_t played = GetGamesPlayed();
    if (m_Wins <= 0 || played <= 0)
        return 0.0f;
    return static_cast<float>(m_Wins) / static_cast<float>(played);
}

void LeagueGroupMatch::Construct()
{
    ScriptingObject::Construct();
    m_VenueId = 0;
    m_Kind = 0;
    m_Home = nullptr;
    m_Away = nullptr;
}

bool LeagueGroupMatch::UserIsSecond()
{
    return m_Home != nullptr && m_Away != nullptr && m_Away->m_Value == UserInfo::get_Instance()->get_MyTeamId();
}

bool LeagueGroupMatch::IsOwnSide()
{
    return m_Home != nullptr && m_Away != nullptr && m_Away->m_TeamId == UserInfo::get_Instance()->get_MyTeamId();
}

void LeagueGroupData::Construct()
{
    ScriptingObject::Construct();
    m_PitcherIds = ScriptListNew<int32_t>(4);
    m_SummaryPitcherIds = ScriptListNew<int32_t>(4);
    m_BatterIds = ScriptListNew<int32_t>(4);
    m_SummaryBatterIds = ScriptListNew<int32_t>(4);
    m_Stats = nullptr;
    m_SummaryStats = nullptr;
    m_Slots = ScriptListNew<StandingSlot*>(kSlotCount);
    for (int32_t i = 0; i < kSlotCount; ++i)
        ScriptListAdd(m_Slots, ScriptNew<StandingSlot>());
    m_Wins = 0;
    m_ResultB = 0;
    m_ResultC = 0;
    m_Stage = 1;
    m_Closed = false;
    m_Standings = ScriptListNew<StandingSlot*>(4);
    m_Summary = ScriptNew<LeagueRecordLine>();
    m_Members = ScriptListNew<LeagueRecordLine*>(4);
}

void LeagueGroupData::Clear()
{
    ScriptListClear(m_PitcherIds);
    ScriptListClear(m_SummaryPitcherIds);
    ScriptListClear(m_BatterIds);
    ScriptListClear(m_SummaryBatterIds);
    ScriptListClear(m_Standings);
    ScriptListClear(m_Members);
    m_Summary->Clear();
    m_Stage = 1;
    m_Closed = false;
}

float LeagueGroupData::GetWinRate()
{
    const int32_t played = GetGamesPlayed();
    if (m_Wins <= 0 || played <= 0)
        return 0.0f;
    return static_cast<float>(m_Wins) / static_cast<float>(played);
}

void LeagueGroupData::SortSlots()
{
    ScriptListSort(m_Slots, &StandingSlot::Compare);
}

void LeagueGroupData::SortStandings()
{
    ScriptListSort(m_Standings, &StandingSlot::Compare);
}

namespace
{
int32_t LeagueGroupsSumMembers(ScriptingListOf<LeagueRecordLine*>* members, int32_t LeagueRecordLine::*field)
{
    int32_t sum = 0;
    for (int32_t i = 0; i < ScriptListCount(members); ++i)
        sum += ScriptListGet(members, i)->*field;
    return sum;
}
}  // namespace

int32_t LeagueGroupData::SumMemberWins() { return LeagueGroupsSumMembers(m_Members, &LeagueRecordLine::m_Wins); }
int32_t LeagueGroupData::SumMemberResultB() { return LeagueGroupsSumMembers(m_Members, &LeagueRecordLine::m_ResultB); }
int32_t LeagueGroupData::SumMemberResultC() { return LeagueGroupsSumMembers(m_Members, &LeagueRecordLine::m_ResultC); }

BatterStatLine* LeagueGroupData::GetOrAddBatter(int32_t instanceId, int32_t playerId, int32_t teamId)
{
    return s_Sheets.batter != nullptr ? s_Sheets.batter(m_Stats, instanceId, playerId, teamId) : nullptr;
}

PitcherStatLine* LeagueGroupData::GetOrAddPitcher(int32_t instanceId, int32_t playerId, int32_t teamId)
{
    return s_Sheets.pitcher != nullptr ? s_Sheets.pitcher(m_Stats, instanceId, playerId, teamId) : nullptr;
}

BatterStatLine* LeagueGroupData::GetOrAddSummaryBatter(int32_t instanceId, int32_t playerId, int32_t teamId)
{
    return s_Sheets.batter != nullptr ? s_Sheets.batter(m_SummaryStats, instanceId, playerId, teamId) : nullptr;
}

PitcherStatLine* LeagueGroupData::GetOrAddSummaryPitcher(int32_t instanceId, int32_t playerId, int32_t teamId)
{
    return s_Sheets.pitcher != nullptr ? s_Sheets.pitcher(m_SummaryStats, instanceId, playerId, teamId) : nullptr;
}

void LeagueGroupData::ClearStats()
{
    if (m_Stats != nullptr && s_Sheets.clear != nullptr)
        s_Sheets.clear(m_Stats);
}

void LeagueGroupData::ClearSummaryStats()
{
    if (m_SummaryStats != nullptr && s_Sheets.clear != nullptr)
        s_Sheets.clear(m_SummaryStats);
}

void MatchSides::Construct()
{
    ScriptingObject::Construct();
    m_UserSide = 0;
    m_OtherSide = 0;
}

void MatchSides::Set(int32_t userSide, int32_t otherSide)
{
    m_UserSide = userSide;
    m_OtherSide = otherSide;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::LeagueTier, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "LeagueTier");
NUVEX_SCRIPT_FIELD(Game::LeagueTier, m_Value, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::LeagueTier, m_Level, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::LeagueTier, m_Score, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::LeagueTier, m_Name, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::LeagueTier, Init);
NUVEX_SCRIPT_METHOD(Game::LeagueTier, RefreshName);
NUVEX_SCRIPT_CLASS(Game::LeagueTeam, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "LeagueTeam");
NUVEX_SCRIPT_FIELD(Game::LeagueTeam, m_TeamId, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::LeagueTeam, m_Value, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::LeagueTeam, m_Extra, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::LeagueTeam, m_Name, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::LeagueTeam, m_Tier, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::LeagueTeam, m_ByteValue, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::LeagueTeam, m_IconId, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::LeagueTeam, m_Player, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::LeagueTeam, m_Flag, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::LeagueTeam, Compare);
NUVEX_SCRIPT_CLASS(Game::StandingRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "StandingRow");
NUVEX_SCRIPT_FIELD(Game::StandingRow, m_Team, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::StandingRow, m_Value1, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::StandingRow, m_Value2, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::StandingRow, m_Value3, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::StandingRow, m_Value4, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::StandingRow, m_Rate, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::StandingRow, m_IsUser, kScriptingFieldPrivate);
NUVEX_SCRIPT_LIST(Game::StandingRow*);
NUVEX_SCRIPT_LIST(Game::LeagueTeam*);
NUVEX_SCRIPT_CLASS(Game::StandingSlot, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "StandingSlot");
NUVEX_SCRIPT_FIELD(Game::StandingSlot, m_Row, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::StandingSlot, IsEmpty);
NUVEX_SCRIPT_METHOD(Game::StandingSlot, SetRowIfAny);
NUVEX_SCRIPT_LIST(Game::StandingSlot*);
NUVEX_SCRIPT_CLASS(Game::LeagueRecordLine, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "LeagueRecordLine");
NUVEX_SCRIPT_FIELD(Game::LeagueRecordLine, m_Id, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::LeagueRecordLine, m_Wins, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::LeagueRecordLine, m_ResultB, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::LeagueRecordLine, m_ResultC, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::LeagueRecordLine, m_Value, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::LeagueRecordLine, m_Batting, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::LeagueRecordLine, m_Pitching, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::LeagueRecordLine, Clear);
NUVEX_SCRIPT_METHOD(Game::LeagueRecordLine, GetGamesPlayed);
NUVEX_SCRIPT_METHOD(Game::LeagueRecordLine, GetWinRate);
NUVEX_SCRIPT_LIST(Game::LeagueRecordLine*);
NUVEX_SCRIPT_CLASS(Game::LeagueGroupMatch, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "LeagueGroupMatch");
NUVEX_SCRIPT_FIELD(Game::LeagueGroupMatch, m_VenueId, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::LeagueGroupMatch, m_Kind, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::LeagueGroupMatch, m_Home, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::LeagueGroupMatch, m_Away, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::LeagueGroupMatch, UserIsSecond);
NUVEX_SCRIPT_METHOD(Game::LeagueGroupMatch, IsOwnSide);
NUVEX_SCRIPT_CLASS(Game::LeagueGroupData, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "LeagueGroupData");
NUVEX_SCRIPT_FIELD(Game::LeagueGroupData, m_PitcherIds, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::LeagueGroupData, m_SummaryPitcherIds, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::LeagueGroupData, m_BatterIds, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::LeagueGroupData, m_SummaryBatterIds, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::LeagueGroupData, m_Stats, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::LeagueGroupData, m_SummaryStats, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::LeagueGroupData, m_Slots, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::LeagueGroupData, m_Wins, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::LeagueGroupData, m_ResultB, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::LeagueGroupData, m_ResultC, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::LeagueGroupData, m_Stage, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::LeagueGroupData, m_Closed, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::LeagueGroupData, m_Standings, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::LeagueGroupData, m_Summary, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::LeagueGroupData, m_Members, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::LeagueGroupData, Clear);
NUVEX_SCRIPT_METHOD(Game::LeagueGroupData, GetGamesPlayed);
NUVEX_SCRIPT_METHOD(Game::LeagueGroupData, GetWinRate);
NUVEX_SCRIPT_METHOD(Game::LeagueGroupData, SortSlots);
NUVEX_SCRIPT_METHOD(Game::LeagueGroupData, SortStandings);
NUVEX_SCRIPT_METHOD(Game::LeagueGroupData, SumMemberWins);
NUVEX_SCRIPT_METHOD(Game::LeagueGroupData, SumMemberResultB);
NUVEX_SCRIPT_METHOD(Game::LeagueGroupData, SumMemberResultC);
NUVEX_SCRIPT_CLASS(Game::MatchSides, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchSides");
NUVEX_SCRIPT_FIELD(Game::MatchSides, m_UserSide, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::MatchSides, m_OtherSide, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::MatchSides, GetUserSide);
NUVEX_SCRIPT_METHOD(Game::MatchSides, GetOtherSide);
NUVEX_SCRIPT_METHOD(Game::MatchSides, Set);
