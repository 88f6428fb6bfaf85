#include "Game/Season/ScheduleLoader.h"
#include "Game/Match/Model/MatchNew.h"
#include "Game/Season/GameSchedule.h"
#include "Game/Season/ScheduledGame.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
bool ScheduleLoader::Fill(GameSchedule* schedule, const std::vector<ScheduleRow>& rows, int32_t userTeamId)
{
    ScriptNotNull(schedule)->Reserve(static_cast<int32_t>(rows.size()));
    bool anyStageValueA = false;
    int32_t number = 0;
    int32_t previousDay = 0;
    for (size_t i = 0; i < rows.size(); ++i)
    {
        const ScheduleRow& row = rows[i];
        number = (i == 0 || row.day != previousDay) ? 1 : number + 1;
        previousDay = row.day;
        const bool isUserGame = row.awayTeamId == userTeamId || row.homeTeamId == userTeamId;
        schedule->Add(MatchNew<ScheduledGame>(row.day, number, row.awayTeamId, row.homeTeamId, isUserGame, row.stageValueA, row.stageValueB,
                                              row.rowValue));
        anyStageValueA = anyStageValueA || row.stageValueA != 0;
    }
    return anyStageValueA;
}
}  // namespace Game
