#include "Game/Season/SeasonTeamStatSheet.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Data/Players/PlayerStore.h"
#include "Game/Data/Players/StatLines.h"
#include "Game/Match/Model/TeamTotals.h"
#include "Game/Season/WinLossRecord.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
namespace
{
// Whether the roster still holds the line's player: a replaced player
// (the same instance id now carrying another player) no longer counts.
bool SeasonSheetRosterHolds(PlayerStore* roster, StatLineBase* line)
{
    if (roster == nullptr)
        return true;
    PlayerRecord* player = roster->FindPlayer(line->m_InstanceId);
    return player != nullptr && player->get_Id() == line->m_PlayerId;
}
}  // namespace

void SeasonTeamStatSheet::Construct(int32_t teamId, bool withExtras)
{
    TeamStatSheet::Construct(teamId, teamId, withExtras);
    m_Record = ScriptNew<WinLossRecord>();
    m_SecondCollector = nullptr;
}

void SeasonTeamStatSheet::AddResult(int32_t runsFor, int32_t runsAgainst)
{
    ScriptNotNull(m_Record)->AddResult(runsFor - runsAgainst);
}

void SeasonTeamStatSheet::Absorb(TeamStatSheet* matchSheet, PlayerStore* roster)
{
    ScriptNotNull(matchSheet);
    for (int32_t i = 0; i < ScriptListCount(matchSheet->m_Batters); ++i)
    {
        BatterStatLine* line = ScriptListGet(matchSheet->m_Batters, i);
        if (line == nullptr)
            continue;
        StatSheetCollector::CollectBatter(m_SecondCollector, line);
        if (SeasonSheetRosterHolds(roster, line))
            MergeBatter(line);
    }
    for (int32_t i = 0; i < ScriptListCount(matchSheet->m_Pitchers); ++i)
    {
        PitcherStatLine* line = ScriptListGet(matchSheet->m_Pitchers, i);
        if (line == nullptr)
            continue;
        StatSheetCollector::CollectPitcher(m_SecondCollector, line);
        if (SeasonSheetRosterHolds(roster, line))
            MergePitcher(line);
    }
    if (matchSheet->m_Extras != nullptr)
    {
        for (int32_t i = 0; i < ScriptListCount(matchSheet->m_Extras); ++i)
            AddExtra(ScriptListGet(matchSheet->m_Extras, i), true);
    }
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::SeasonTeamStatSheet, Game::TeamStatSheet, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "SeasonTeamStatSheet");
NUVEX_SCRIPT_FIELD(Game::SeasonTeamStatSheet, m_Record);
NUVEX_SCRIPT_FIELD(Game::SeasonTeamStatSheet, m_SecondCollector);
NUVEX_SCRIPT_METHOD(Game::SeasonTeamStatSheet, AddResult);
NUVEX_SCRIPT_METHOD(Game::SeasonTeamStatSheet, Absorb);
