#include "Game/Season/SeasonGameSummary.h"
#include "Game/Data/IdValueTable.h"
#include "Game/Season/GameSlot.h"
#include "Game/Season/ScheduledGame.h"
#include "Game/Season/SeasonState.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
void SummaryCounter::Construct()
{
    ScriptingObject::Construct();
    Clear();
}

void SummaryCounter::Shift(int32_t a, int32_t b)
{
    m_PreviousA = m_CurrentA;
    m_PreviousB = m_CurrentB;
    m_CurrentA = a;
    m_CurrentB = b;
}

void SummaryCounter::ShiftFromList(ScriptingListOf<ScriptingObject*>* list, int32_t /*index*/)
{
    Shift(list != nullptr ? list->m_Size : 0, 0);
    m_Source = list;
}

void SummaryCounter::Clear()
{
    m_PreviousA = 0;
    m_PreviousB = 0;
    m_CurrentA = 0;
    m_CurrentB = 0;
    m_Source = nullptr;
}

void SeasonGameSummary::Construct()
{
    ScriptingObject::Construct();
    m_Main = ScriptNew<SummaryCounter>();
    m_Total = ScriptNew<SummaryCounter>();
    m_Firsts = ScriptNewArray<SummaryCounter*>(kPerSideCount);
    m_Seconds = ScriptNewArray<SummaryCounter*>(kPerSideCount);
    for (int32_t i = 0; i < kPerSideCount; ++i)
    {
        (*m_Firsts)[i] = ScriptNew<SummaryCounter>();
        (*m_Seconds)[i] = ScriptNew<SummaryCounter>();
    }
}

int32_t SeasonGameSummary::CurrentGameValue(SeasonState* season)
{
    if (season == nullptr)
        return 0;
    GameSlot* slot = season->GetFocusGame();
    if (slot == nullptr || slot->m_Game == nullptr)
        return 0;
    return slot->m_Game->m_RowValue;
}

int32_t SeasonGameSummary::LookupGameValue(int32_t a)
{
    ScriptingListOf<IdValueRow*>* rows = IdValueTable::get_Rows();
    for (int32_t i = 0; i < rows->m_Size; ++i)
    {
        IdValueRow* row = ScriptListGet(rows, i);
        if (row->Id == a)
            return static_cast<int32_t>(row->Value);
    }
    return 0;
}

void SeasonGameSummary::Refresh(SeasonState* season)
{
    const int32_t a = CurrentGameValue(season);
    m_Main->Shift(a, a > 0 ? LookupGameValue(a) : 0);
    auto query = [season](int32_t kind, int32_t index) { return s_RosterQuery != nullptr ? s_RosterQuery(season, kind, index) : nullptr; };
    m_Total->ShiftFromList(query(0, 1), 1);
    for (int32_t i = 0; i < kPerSideCount; ++i)
    {
        (*m_Firsts)[i]->ShiftFromList(query(1, i + 1), i + 1);
        (*m_Seconds)[i]->ShiftFromList(query(2, i + 1), i + 1);
    }
}

void SeasonGameSummary::Clear()
{
    m_Main->Clear();
    m_Total->Clear();
    for (int32_t i = 0; i < kPerSideCount; ++i)
    {
        (*m_Firsts)[i]->Clear();
        (*m_Seconds)[i]->Clear();
    }
}

int32_t SeasonGameSummary::SumB(bool previous)
{
    auto b = [previous](SummaryCounter* counter) { return previous ? counter->m_PreviousB : counter->m_CurrentB; };
    int32_t sum = b(m_Main) + b(m_Total);
    for (int32_t i = 0; i < kPerSideCount; ++i)
        sum += b((*m_Firsts)[i]);
    for (int32_t i = 0; i < kPerSideCount; ++i)
        sum += b((*m_Seconds)[i]);
    return sum;
}

void SummaryLine::Construct()
{
    ScriptingObject::Construct();
    m_Values = ScriptNewArray<int32_t>(kValueCount);
    m_List = ScriptListNew<ScriptingObject*>(3);
}

void SummaryLine::Clear()
{
    for (int32_t i = 0; i < 3; ++i)
        (*m_Values)[i] = 0;
    ScriptListClear(m_List);
}

ScriptingStringPtr SummaryLine::Format()
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(kValueCount + 1);
    for (int32_t i = 0; i < kValueCount; ++i)
        args->Begin()[i] = ScriptBox((*m_Values)[i]);
    args->Begin()[kValueCount] = ScriptBox(m_List->m_Size);
    return ScriptStringFormat("{0} {1} {2} {3} {4} {5} ({6})", args);
}

void SeasonSummaryHolder::Construct()
{
    ScriptingObject::Construct();
    m_Summary = ScriptNew<SeasonGameSummary>();
    m_Line = ScriptNew<SummaryLine>();
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::SummaryCounter, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "SummaryCounter");
NUVEX_SCRIPT_FIELD(Game::SummaryCounter, m_PreviousA);
NUVEX_SCRIPT_FIELD(Game::SummaryCounter, m_PreviousB);
NUVEX_SCRIPT_FIELD(Game::SummaryCounter, m_CurrentA);
NUVEX_SCRIPT_FIELD(Game::SummaryCounter, m_CurrentB);
NUVEX_SCRIPT_FIELD(Game::SummaryCounter, m_Source);
NUVEX_SCRIPT_METHOD(Game::SummaryCounter, Shift);
NUVEX_SCRIPT_METHOD(Game::SummaryCounter, ShiftFromList);
NUVEX_SCRIPT_METHOD(Game::SummaryCounter, Clear);
NUVEX_SCRIPT_CLASS(Game::SeasonGameSummary, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "SeasonGameSummary");
NUVEX_SCRIPT_FIELD(Game::SeasonGameSummary, m_Main);
NUVEX_SCRIPT_FIELD(Game::SeasonGameSummary, m_Total);
NUVEX_SCRIPT_FIELD(Game::SeasonGameSummary, m_Firsts);
NUVEX_SCRIPT_FIELD(Game::SeasonGameSummary, m_Seconds);
NUVEX_SCRIPT_METHOD(Game::SeasonGameSummary, Refresh);
NUVEX_SCRIPT_METHOD(Game::SeasonGameSummary, Clear);
NUVEX_SCRIPT_METHOD(Game::SeasonGameSummary, SumB);
NUVEX_SCRIPT_CLASS(Game::SummaryLine, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "SummaryLine");
NUVEX_SCRIPT_FIELD(Game::SummaryLine, m_Values);
NUVEX_SCRIPT_FIELD(Game::SummaryLine, m_List);
NUVEX_SCRIPT_METHOD(Game::SummaryLine, Clear);
NUVEX_SCRIPT_METHOD(Game::SummaryLine, Format);
NUVEX_SCRIPT_CLASS(Game::SeasonSummaryHolder, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "SeasonSummaryHolder");
NUVEX_SCRIPT_FIELD(Game::SeasonSummaryHolder, m_Summary);
NUVEX_SCRIPT_FIELD(Game::SeasonSummaryHolder, m_Line);
