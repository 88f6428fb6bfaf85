#include "Game/Match/Session/SessionRecords.h"
#include "Game/Data/Players/PlayerStore.h"
#include "Game/Data/Players/StatLines.h"
#include "Game/Match/Session/TeamRecords.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
void SessionSide::Construct(int32_t sideIndex, bool isUser)
{
    ScriptingObject::Construct();
    m_SideIndex = sideIndex;
    m_IsUser = isUser;
    m_TeamId = 0;
    m_Players = nullptr;
    m_IconId = 0;
}

bool SessionSide::LoadPlayers()
{
    return PlayerStore::FillFromLineupTable(m_Players, m_TeamId);
}

void SessionMatchEntry::Construct()
{
    ScriptingObject::Construct();
    m_Year = 9999;
    m_Month = 9;
    m_Day = 9;
    m_Label = ScriptingStringNew("");
}

void SessionMatchEntry::SetTeams(uint8_t flag, int32_t first, int32_t second)
{
    m_Swapped = flag == 1;
    m_FirstTeamId = m_Swapped ? second : first;
    m_SecondTeamId = m_Swapped ? first : second;
}

void SessionRecordGroup::Reset()
{
    m_ValueA = 0;
    m_ValueB = 0;
    m_ValueC = 0;
    if (m_Entries == nullptr)
        m_Entries = ScriptListNew<SessionMatchEntry*>(0);
    ScriptListClear(m_Entries);
}

void StandingsSheet::Construct()
{
    ScriptingObject::Construct();
    m_Values = ScriptNewArray<int32_t>(kRows * kColumns);
    m_Rates = ScriptNewArray<float>(kRows * kRates);
}

void StandingsSheet::Reset()
{
    for (int32_t i = 0; i < m_Values->Length(); ++i)
        (*m_Values)[i] = 0;
    for (int32_t i = 0; i < m_Rates->Length(); ++i)
        (*m_Rates)[i] = 0.0f;
}

void StandingsSheet::SetValue(int32_t row, int32_t column, int32_t value)
{
    if (row >= 0 && row < kRows && column >= 0 && column < kColumns)
        (*m_Values)[row * kColumns + column] = value;
}

int32_t StandingsSheet::GetValue(int32_t row, int32_t column)
{
    if (row >= 0 && row < kRows && column >= 0 && column < kColumns)
        return (*m_Values)[row * kColumns + column];
    return 0;
}

float StandingsSheet::GetRate(int32_t row, int32_t kind)
{
    if (row < 0 || row >= kRows || kind < 0 || kind >= kRates)
        return 0.0f;
    return (*m_Rates)[row * kRates + kind];
}

void StandingsSheet::FillRow(int32_t row, int32_t firstColumn, ScriptingArrayOf<int32_t>* values, ScriptingArrayOf<float>* rates)
{
    if (row < 0 || row >= kRows)
        return;
    for (int32_t i = 0; values != nullptr && i < values->Length(); ++i)
        SetValue(row, firstColumn + i, (*values)[i]);
    for (int32_t i = 0; rates != nullptr && i < rates->Length() && i < kRates; ++i)
        (*m_Rates)[row * kRates + i] = (*rates)[i];
}

void StandingsSheet::ReadRow(int32_t row, int32_t firstColumn, ScriptingArrayOf<int32_t>*& values)
{
    const int32_t first = firstColumn < 0 ? 0 : firstColumn;
    const int32_t count = first < kColumns ? kColumns - first : 0;
    values = ScriptNewArray<int32_t>(count);
    for (int32_t i = 0; i < count; ++i)
        (*values)[i] = GetValue(row, first + i);
}

void StandingsSheet::ReadColumn(int32_t column, ScriptingArrayOf<int32_t>*& values)
{
    values = ScriptNewArray<int32_t>(kRows);
    for (int32_t row = 0; row < kRows; ++row)
        (*values)[row] = GetValue(row, column);
}

void ChoiceList::Construct()
{
    ScriptingObject::Construct();
    m_Items = ScriptListNew<ChoiceItem*>(0);
}

void ChoiceList::Add(int32_t key, int32_t value)
{
    ChoiceItem* item = ScriptNew<ChoiceItem>();
    item->Construct(key, value);
    ScriptListAdd(m_Items, item);
}

void ChoiceList::Clear()
{
    ScriptListClear(m_Items);
}

int32_t ChoiceList::get_Count()
{
    return m_Items->m_Size;
}

ChoiceItem* ChoiceList::GetAt(int32_t index)
{
    if (index < 0 || index >= m_Items->m_Size)
        return nullptr;
    return ScriptListGet(m_Items, index);
}

void SessionRecords::Construct()
{
    ScriptingObject::Construct();
    m_RangeCode = 2;
    m_SeasonPitchers = ScriptListNew<PitcherStatLine*>(0);
    m_SeasonBatters = ScriptListNew<BatterStatLine*>(0);
    m_Standings = ScriptNewArray<StandingsSheet*>(kGroupCount);
    m_PitcherTotals = ScriptNewArray<PitcherStatLine*>(kGroupCount);
    m_BatterTotals = ScriptNewArray<BatterStatLine*>(kGroupCount);
    for (int32_t i = 0; i < kGroupCount; ++i)
    {
        (*m_Standings)[i] = ScriptNew<StandingsSheet>();
        (*m_PitcherTotals)[i] = PitcherStatLine::New(0, 0, 0);
        (*m_BatterTotals)[i] = BatterStatLine::New(0, 0, 0);
    }
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::SessionSide, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "SessionSide");
NUVEX_SCRIPT_FIELD(Game::SessionSide, m_TeamId);
NUVEX_SCRIPT_FIELD(Game::SessionSide, m_SideIndex);
NUVEX_SCRIPT_FIELD(Game::SessionSide, m_Players);
NUVEX_SCRIPT_METHOD(Game::SessionSide, LoadPlayers);
NUVEX_SCRIPT_CLASS(Game::SessionMatchEntry, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "SessionMatchEntry");
NUVEX_SCRIPT_FIELD(Game::SessionMatchEntry, m_Label);
NUVEX_SCRIPT_LIST(Game::SessionMatchEntry*);
NUVEX_SCRIPT_CLASS(Game::SessionRecordGroup, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "SessionRecordGroup");
NUVEX_SCRIPT_FIELD(Game::SessionRecordGroup, m_Entries);
NUVEX_SCRIPT_CLASS(Game::EntryRequest, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "EntryRequest");
NUVEX_SCRIPT_CLASS(Game::StandingsSheet, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "StandingsSheet");
NUVEX_SCRIPT_FIELD(Game::StandingsSheet, m_Values);
NUVEX_SCRIPT_FIELD(Game::StandingsSheet, m_Rates);
NUVEX_SCRIPT_CLASS(Game::ChoiceItem, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ChoiceItem");
NUVEX_SCRIPT_LIST(Game::ChoiceItem*);
NUVEX_SCRIPT_CLASS(Game::ChoiceList, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ChoiceList");
NUVEX_SCRIPT_FIELD(Game::ChoiceList, m_Items);
NUVEX_SCRIPT_CLASS(Game::SessionRecords, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "SessionRecords");
NUVEX_SCRIPT_FIELD(Game::SessionRecords, m_Rankings);
NUVEX_SCRIPT_FIELD(Game::SessionRecords, m_Slots);
NUVEX_SCRIPT_FIELD(Game::SessionRecords, m_Groups);
NUVEX_SCRIPT_FIELD(Game::SessionRecords, m_SeasonPitchers);
NUVEX_SCRIPT_FIELD(Game::SessionRecords, m_SeasonBatters);
NUVEX_SCRIPT_FIELD(Game::SessionRecords, m_Standings);
NUVEX_SCRIPT_FIELD(Game::SessionRecords, m_RankedTeamRecords);
NUVEX_SCRIPT_FIELD(Game::SessionRecords, m_TeamRecords);
NUVEX_SCRIPT_DICTIONARY(int32_t, ScriptingListOf<Game::RankEntry*>*);
