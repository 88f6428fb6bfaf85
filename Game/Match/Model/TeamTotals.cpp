#include "Game/Match/Model/TeamTotals.h"
#include "Game/Data/Players/StatLines.h"
#include "Game/Match/Model/MatchNew.h"
#include "Game/Match/Model/TeamStatSheet.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
void TeamTotals::Construct(int32_t teamId)
{
    ScriptingObject::Construct();
    m_TeamId = teamId;
    m_Batting = BatterStatLine::New(0, 0, teamId);
    m_Pitching = PitcherStatLine::New(0, 0, teamId);
}

void TeamTotals::AddLines(TeamStatSheet* sheet)
{
    ScriptNotNull(sheet);
    for (int32_t i = 0; i < ScriptListCount(sheet->m_Batters); ++i)
    {
        if (BatterStatLine* line = ScriptListGet(sheet->m_Batters, i))
            m_Batting->AddAll(line);
    }
    for (int32_t i = 0; i < ScriptListCount(sheet->m_Pitchers); ++i)
    {
        if (PitcherStatLine* line = ScriptListGet(sheet->m_Pitchers, i))
            m_Pitching->AddAll(line);
    }
}

void StatSheetCollector::Construct()
{
    ScriptingObject::Construct();
    m_Batters = ScriptListNew<BatterStatLine*>(16);
    m_Pitchers = ScriptListNew<PitcherStatLine*>(8);
}

void StatSheetCollector::CollectBatter(StatSheetCollector* collector, BatterStatLine* line)
{
    if (collector != nullptr && line != nullptr)
        ScriptListAdd(collector->m_Batters, line);
}

void StatSheetCollector::CollectPitcher(StatSheetCollector* collector, PitcherStatLine* line)
{
    if (collector != nullptr && line != nullptr)
        ScriptListAdd(collector->m_Pitchers, line);
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::TeamTotals, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "TeamTotals");
NUVEX_SCRIPT_FIELD(Game::TeamTotals, m_TeamId);
NUVEX_SCRIPT_FIELD(Game::TeamTotals, m_Batting);
NUVEX_SCRIPT_FIELD(Game::TeamTotals, m_Pitching);
NUVEX_SCRIPT_METHOD(Game::TeamTotals, AddLines);
NUVEX_SCRIPT_CLASS(Game::StatSheetCollector, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "StatSheetCollector");
NUVEX_SCRIPT_FIELD(Game::StatSheetCollector, m_Batters);
NUVEX_SCRIPT_FIELD(Game::StatSheetCollector, m_Pitchers);
NUVEX_SCRIPT_METHOD(Game::StatSheetCollector, CollectBatter);
NUVEX_SCRIPT_METHOD(Game::StatSheetCollector, CollectPitcher);
