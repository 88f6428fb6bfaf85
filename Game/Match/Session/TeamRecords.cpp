#include "Game/Match/Session/TeamRecords.h"
#include "Game/Data/Players/StatLines.h"
#include "Game/Data/Players/StatValueByCode.h"
#include "Game/Match/Model/MatchNew.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
void TeamRecord::Construct()
{
    ScriptingObject::Construct();
    m_PitcherTotals = PitcherStatLine::New(0, 0, 0);
    m_BatterTotals = BatterStatLine::New(0, 0, 0);
}

float TeamRecord::WinRate()
{
    if (m_Wins <= 0)
        return 0.0f;
    return static_cast<float>(m_Wins) / static_cast<float>(m_Wins + m_ResultC + m_ResultB) * 100.0f;
}

bool TeamRecord::Read(const int32_t* ints, int32_t count)
{
    if (ints == nullptr || count < kWireInts)
        return false;
    m_TeamId = ints[0];
    m_Wins = ints[1];
    m_ResultB = ints[2];
    m_ResultC = ints[3];
    m_PitcherTotals->m_PlayerId = m_TeamId;
    m_BatterTotals->m_PlayerId = m_TeamId;
    for (int32_t i = 0; i < kPitcherInts; ++i)
        m_PitcherTotals->SetFromServer(i, ints[4 + i]);
    for (int32_t i = 0; i < kBatterKept; ++i)
        m_BatterTotals->SetFromServer(i, ints[4 + kPitcherInts + i]);
    return true;
}

float TeamRecord::StatValue(int32_t code)
{
    if (StatValueByCode::IsBatterCode(code))
        return StatValueByCode::Batter(code, m_BatterTotals);
    return StatValueByCode::Pitcher(code, m_PitcherTotals);
}

void TeamRecordList::Construct(int32_t capacity)
{
    ScriptingObject::Construct();
    m_Records = ScriptListNew<TeamRecord*>(capacity > 0 ? capacity : 0);
}

int32_t TeamRecordList::get_Count()
{
    return m_Records == nullptr ? 0 : m_Records->m_Size;
}

TeamRecord* TeamRecordList::GetAt(int32_t index)
{
    if (index < 0 || index >= get_Count())
        return nullptr;
    return ScriptListGet(m_Records, index);
}

void TeamRecordList::Add(TeamRecord* record)
{
    ScriptListAdd(m_Records, record);
}

void TeamRecordList::Clear()
{
    ScriptListClear(m_Records);
}

TeamRecord* TeamRecordList::FindByIndex(int32_t position)
{
    for (int32_t i = 0; i < get_Count(); ++i)
    {
        TeamRecord* record = ScriptListGet(m_Records, i);
        if (record != nullptr && record->m_ListIndex == position)
            return record;
    }
    return nullptr;
}

TeamRecord* TeamRecordList::FindByTeam(int32_t teamId)
{
    for (int32_t i = 0; i < get_Count(); ++i)
    {
        TeamRecord* record = ScriptListGet(m_Records, i);
        if (record != nullptr && record->m_TeamId == teamId)
            return record;
    }
    return nullptr;
}

int32_t TeamRecordList::MostGames(int32_t& games)
{
    int32_t team = 0;
    games = 0;
    for (int32_t i = 0; i < get_Count(); ++i)
    {
        TeamRecord* record = ScriptListGet(m_Records, i);
        if (record == nullptr)
            continue;
        const int32_t value = record->Games();
        if (value > 0 && value > games)
        {
            games = value;
            team = record->m_TeamId;
        }
    }
    return team;
}

int32_t TeamRecordList::BestWinRate(float& rate)
{
    int32_t team = 0;
    rate = 0.0f;
    for (int32_t i = 0; i < get_Count(); ++i)
    {
        TeamRecord* record = ScriptListGet(m_Records, i);
        if (record == nullptr || record->m_Wins <= 0)
            continue;
        const float value = record->WinRate();
        if (value > 0.0f && value > rate)
        {
            rate = value;
            team = record->m_TeamId;
        }
    }
    return team;
}

int32_t TeamRecordList::BestStat(int32_t statCode, float& value)
{
    const bool lowest = statCode == TeamRecordSummary::kBestStatCode;
    int32_t team = 0;
    value = 0.0f;
    for (int32_t i = 0; i < get_Count(); ++i)
    {
        TeamRecord* record = ScriptListGet(m_Records, i);
        if (record == nullptr)
            continue;
        const float stat = record->StatValue(statCode);
        if (stat <= 0.0f)
            continue;
        const bool better = lowest ? (value <= 0.0f || stat < value) : stat > value;
        if (better)
        {
            value = stat;
            team = record->m_TeamId;
        }
    }
    return team;
}

void TeamRecordSummary::Construct()
{
    ScriptingObject::Construct();
    m_Records = MatchNew<TeamRecordList>(kCapacity);
}

void TeamRecordSummary::Compute()
{
    if (m_Records == nullptr)
        return;
    m_MostGamesTeam = m_Records->MostGames(m_MostGames);
    m_BestRateTeam = m_Records->BestWinRate(m_BestRate);
    m_BestStatTeam = m_Records->BestStat(kBestStatCode, m_BestStatValue);
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::TeamRecord, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "TeamRecord");
NUVEX_SCRIPT_FIELD(Game::TeamRecord, m_TeamId);
NUVEX_SCRIPT_FIELD(Game::TeamRecord, m_PitcherTotals);
NUVEX_SCRIPT_FIELD(Game::TeamRecord, m_BatterTotals);
NUVEX_SCRIPT_LIST(Game::TeamRecord*);
NUVEX_SCRIPT_CLASS(Game::TeamRecordList, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "TeamRecordList");
NUVEX_SCRIPT_FIELD(Game::TeamRecordList, m_Records);
NUVEX_SCRIPT_CLASS(Game::TeamRecordSummary, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "TeamRecordSummary");
NUVEX_SCRIPT_FIELD(Game::TeamRecordSummary, m_Records);
NUVEX_SCRIPT_METHOD(Game::TeamRecordSummary, Compute);
NUVEX_SCRIPT_CLASS(Game::RankEntry, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "RankEntry");
NUVEX_SCRIPT_FIELD(Game::RankEntry, m_Id);
NUVEX_SCRIPT_FIELD(Game::RankEntry, m_Value);
NUVEX_SCRIPT_LIST(Game::RankEntry*);
