#include "Game/Season/SeasonScheduleBuilder.h"
#include <vector>
#include "Game/Core/GameLog.h"
#include "Game/Data/Hub/SeasonSettings.h"
#include "Game/Data/SeasonScheduleTables.h"
#include "Game/Match/Model/MatchNew.h"
#include "Game/Season/GameSchedule.h"
#include "Game/Season/PostseasonSeries.h"
#include "Game/Season/ScheduleLoader.h"
#include "Game/Season/ScheduledGame.h"
#include "Game/Season/SeasonClub.h"
#include "Game/Season/SeasonState.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
namespace
{
// A seeded side takes its club; whether it has one then.
bool SeasonScheduleFillSide(SeasonState* season, SeriesSide* side)
{
    if (ScriptNotNull(side)->m_Seed <= 0)
        return true;
    side->SetTeam(ScriptNotNull(ScriptNotNull(season)->m_Clubs)->FindBySeed(side->m_Seed));
    return side->HasTeam();
}

int32_t SeasonScheduleTeamFor(PostseasonSeries* series, int32_t code)
{
    SeriesSide* side = code == 1 ? series->m_SideA : series->m_SideB;
    return side != nullptr && side->HasTeam() ? side->m_TeamId : code;
}
}  // namespace

bool SeasonScheduleBuilder::BuildRegularSchedule(SeasonState* season, GameSchedule* schedule, bool& anyFlagged)
{
    anyFlagged = false;
    ScriptingListOf<RegularScheduleRow*>* rows = RegularScheduleTable::GetRows(ScriptNotNull(season)->get_SeasonTypeId());
    if (rows == nullptr || schedule == nullptr)
        return false;
    std::vector<ScheduleRow> lines;
    lines.reserve(static_cast<size_t>(rows->m_Size));
    for (int32_t i = 0; i < rows->m_Size; ++i)
    {
        RegularScheduleRow* row = ScriptListGet(rows, i);
        lines.push_back({row->m_Group, row->m_SideB, row->m_SideA, row->m_FlagA, row->m_FlagB, row->m_ValueA});
    }
    anyFlagged = ScheduleLoader::Fill(schedule, lines, season->get_UserTeamId());
    return true;
}

bool SeasonScheduleBuilder::BuildSettingsEntries(SeasonState* season, ScriptingListOf<PostseasonSeries*>*& list)
{
    if (list == nullptr)
        list = ScriptListNew<PostseasonSeries*>(0);
    ScriptingListOf<SettingsRow*>* rows = SettingsRowTable::GetRows(ScriptNotNull(ScriptNotNull(season)->m_Settings)->m_BracketFormatId);
    for (int32_t i = 0; rows != nullptr && i < rows->m_Size; ++i)
    {
        SettingsRow* row = ScriptListGet(rows, i);
        PostseasonSeries* series = ScriptNew<PostseasonSeries>();
        series->Init(row->Column(2), static_cast<uint8_t>(row->Column(4)), static_cast<uint8_t>(row->Column(9)), static_cast<uint8_t>(row->Column(10)),
                     static_cast<uint8_t>(row->Column(7)), row->Column(5), row->Column(6), row->Column(8));
        ScriptListAdd(list, series);
    }
    return true;
}

bool SeasonScheduleBuilder::BuildSeries(SeasonState* season, PostseasonSeries* series, GameSchedule* schedule)
{
    const int32_t key = SeriesKeyOf(ScriptNotNull(series));
    ScriptingListOf<SeriesPairingRow*>* rows = SeriesPairingTable::GetRows(key);
    if (rows == nullptr || rows->m_Size == 0 || schedule == nullptr)
        return false;
    schedule->Reserve(rows->m_Size);
    for (SeriesSide* side : {series->m_SideA, series->m_SideB})
    {
        if (!SeasonScheduleFillSide(season, side))
        {
            ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(2);
            args->Begin()[0] = ScriptBox(key);
            args->Begin()[1] = ScriptBox(side->m_Seed);
            GameLog::ErrorFormat(ScriptingStringNew("SeasonScheduleBuilder: series {0} has no club for seed {1}"), args);
            return false;
        }
    }
    while (schedule->get_Count() < series->MaxGames())
        AppendSeriesGames(series, schedule, schedule->get_Count() + 1, rows);
    return true;
}

bool SeasonScheduleBuilder::ExtendSeries(PostseasonSeries* series, GameSchedule* schedule, int32_t firstNumber)
{
    if (ScriptNotNull(schedule)->get_Count() >= firstNumber + ScriptNotNull(series)->MaxGames())
        return true;
    ScriptingListOf<SeriesPairingRow*>* rows = SeriesPairingTable::GetRows(SeriesKeyOf(series));
    if (rows == nullptr || rows->m_Size == 0)
        return false;
    AppendSeriesGames(series, schedule, schedule->get_Count() + 1, rows);
    return true;
}

void SeasonScheduleBuilder::AppendSeriesGames(PostseasonSeries* series, GameSchedule* schedule, int32_t number, ScriptingListOf<SeriesPairingRow*>* rows)
{
    const int32_t key = SeriesKeyOf(ScriptNotNull(series));
    const bool userSeries = series->HasUserTeam();
    for (int32_t i = 0; i < ScriptNotNull(rows)->m_Size; ++i)
    {
        SeriesPairingRow* row = ScriptListGet(rows, i);
        const int32_t first = SeasonScheduleTeamFor(series, row->m_Home);
        const int32_t second = SeasonScheduleTeamFor(series, row->m_Away);
        ScriptNotNull(schedule)->Add(MatchNew<ScheduledGame>(number, key, first, second, userSeries, 0, 0, 0));
        ++number;
    }
}

int32_t SeasonScheduleBuilder::SeriesKeyOf(PostseasonSeries* series)
{
    return ScriptNotNull(series)->m_Round;
}

int32_t SeasonScheduleBuilder::GetStaticFirst()
{
    return ScheduleTable::PlaceholderTeamIdA;
}

int32_t SeasonScheduleBuilder::GetStaticSecond()
{
    return ScheduleTable::PlaceholderTeamIdB;
}
}  // namespace Game
