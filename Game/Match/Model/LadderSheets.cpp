#include "Game/Match/Model/LadderSheets.h"
#include "Game/Data/Players/StatLines.h"
#include "Game/Match/Model/MatchNew.h"
#include "Game/Match/Model/TeamStatSheet.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
namespace
{
TeamStatSheet* LadderSheetsSheet(ScriptingObject*& sheet, int32_t instanceId, int32_t teamId)
{
    if (sheet == nullptr)
        sheet = MatchNew<TeamStatSheet>(instanceId, teamId, false);
    return static_cast<TeamStatSheet*>(sheet);
}

template<class Line>
Line* LadderSheetsFind(ScriptingListOf<Line*>* lines, int32_t instanceId, int32_t playerId)
{
    for (int32_t i = 0; i < ScriptListCount(lines); ++i)
    {
        Line* line = ScriptListGet(lines, i);
        if (line->m_InstanceId == instanceId && line->m_PlayerId == playerId)
            return line;
    }
    return nullptr;
}

BatterStatLine* LadderSheetsBatter(ScriptingObject*& sheet, int32_t instanceId, int32_t playerId, int32_t teamId)
{
    TeamStatSheet* stats = LadderSheetsSheet(sheet, instanceId, teamId);
    BatterStatLine* line = LadderSheetsFind(stats->m_Batters, instanceId, playerId);
    return line != nullptr ? line : stats->AddBatter(instanceId, playerId, teamId);
}

PitcherStatLine* LadderSheetsPitcher(ScriptingObject*& sheet, int32_t instanceId, int32_t playerId, int32_t teamId)
{
    TeamStatSheet* stats = LadderSheetsSheet(sheet, instanceId, teamId);
    PitcherStatLine* line = LadderSheetsFind(stats->m_Pitchers, instanceId, playerId);
    return line != nullptr ? line : stats->AddPitcher(instanceId, playerId, teamId);
}

void LadderSheetsClear(ScriptingObject* sheet)
{
    TeamStatSheet* stats = static_cast<TeamStatSheet*>(sheet);
    ScriptListClear(stats->m_Batters);
    ScriptListClear(stats->m_Pitchers);
    if (stats->m_Extras != nullptr)
        ScriptListClear(stats->m_Extras);
}
}  // namespace

LeagueSheetAccess LadderSheets::Access()
{
    return LeagueSheetAccess{&LadderSheetsBatter, &LadderSheetsPitcher, &LadderSheetsClear};
}
}  // namespace Game
