#include "Game/Match/Session/SessionMatchReport.h"
#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <vector>
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Data/Players/StatLines.h"
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/MatchRecords.h"
#include "Game/Match/Actors/PitchingStaff.h"
#include "Game/Match/Actors/PlayerMatchStats.h"
#include "Game/Match/Control/MatchController.h"
#include "Game/Match/Model/MatchState.h"
#include "Game/Match/Model/PitchingDecisions.h"
#include "Game/Match/Model/Scoreboard.h"
#include "Game/Match/Model/ScoreTotals.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
namespace
{
constexpr int32_t kReportRegulationInnings = 9;
constexpr size_t kReportNameWidth = 18;

std::string ReportFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string ReportFormat(const char* format, ...)
{
    char buffer[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof(buffer), format, args);
    va_end(args);
    return buffer;
}

// The players' names by player id, from the side's runtime players.
std::string ReportNameOf(MatchTeam* team, int32_t playerId)
{
    auto find = [&](ScriptingArrayOf<MatchPlayer*>* players) -> std::string {
        for (int32_t i = 0; players != nullptr && i < players->Length(); ++i)
        {
            MatchPlayer* player = (*players)[i];
            if (player != nullptr && player->get_PlayerId() == playerId && player->get_Record() != nullptr)
                if (ScriptingStringPtr name = player->get_Record()->get_Name())
                    return ScriptingStringToUtf8(name);
        }
        return std::string();
    };
    std::string name = find(team->m_BattingOrder);
    if (name.empty())
        name = find(team->m_PitchingStaff);
    if (name.empty())
        name = ReportFormat("Player %d", playerId);
    if (name.size() > kReportNameWidth)
        name.resize(kReportNameWidth);
    return name;
}

std::vector<PlayerMatchStats*> ReportStats(PitchingStaff* staff)
{
    std::vector<PlayerMatchStats*> stats;
    ScriptingListOf<PlayerMatchStats*>* records = staff != nullptr ? staff->m_Records : nullptr;
    for (int32_t i = 0; records != nullptr && i < records->m_Size; ++i)
        if (PlayerMatchStats* entry = ScriptListGet(records, i))
            stats.push_back(entry);
    return stats;
}

void ReportBatters(std::string& text, MatchTeam* team, PitchingStaff* staff)
{
    std::vector<PlayerMatchStats*> batters;
    for (PlayerMatchStats* stats : ReportStats(staff))
        if (stats->get_Appearance() > 0 && stats->get_BattingSlot() < MatchTeam::kLineupSize)
            batters.push_back(stats);
    std::stable_sort(batters.begin(), batters.end(), [](PlayerMatchStats* a, PlayerMatchStats* b) {
        if (a->get_BattingSlot() != b->get_BattingSlot())
            return a->get_BattingSlot() < b->get_BattingSlot();
        return a->get_Appearance() < b->get_Appearance();
    });
    text += ReportFormat("    %-*s %3s %3s %3s %3s %3s %3s\n", static_cast<int>(kReportNameWidth + 2), "Batters", "AB", "R", "H", "RBI", "BB",
                         "SO");
    int32_t totals[6] = {0, 0, 0, 0, 0, 0};
    for (PlayerMatchStats* stats : batters)
    {
        BatterStatLine* line = stats->m_Batting;
        const int32_t values[6] = {line->get_AtBats(), line->GetStat(static_cast<int32_t>(BatterStat::Runs)), line->GetHits(),
                                   line->GetStat(static_cast<int32_t>(BatterStat::RunsBattedIn)),
                                   line->GetStat(static_cast<int32_t>(BatterStat::Walks)),
                                   line->GetStat(static_cast<int32_t>(BatterStat::Strikeouts))};
        // A substitute is indented under the slot's starter.
        const bool starter = stats->get_Appearance() == 1;
        std::string label = starter ? ReportFormat("%d ", stats->get_BattingSlot() + 1) : std::string("  ");
        label += ReportNameOf(team, stats->m_PlayerId);
        text += ReportFormat("    %-*s %3d %3d %3d %3d %3d %3d\n", static_cast<int>(kReportNameWidth + 2), label.c_str(), values[0], values[1],
                             values[2], values[3], values[4], values[5]);
        for (int32_t i = 0; i < 6; ++i)
            totals[i] += values[i];
    }
    text += ReportFormat("    %-*s %3d %3d %3d %3d %3d %3d\n", static_cast<int>(kReportNameWidth + 2), "Totals", totals[0], totals[1], totals[2],
                         totals[3], totals[4], totals[5]);
}

void ReportPitchers(std::string& text, MatchTeam* team, PitchingStaff* staff, int32_t runsAllowed)
{
    std::vector<PlayerMatchStats*> pitchers;
    for (PlayerMatchStats* stats : ReportStats(staff))
        if (stats->get_PitcherOrder() > 0)
            pitchers.push_back(stats);
    std::stable_sort(pitchers.begin(), pitchers.end(),
                     [](PlayerMatchStats* a, PlayerMatchStats* b) { return a->get_PitcherOrder() < b->get_PitcherOrder(); });
    int32_t earned = 0;
    for (PlayerMatchStats* stats : pitchers)
        earned += stats->m_Pitching->GetStat(static_cast<int32_t>(PitcherStat::EarnedRuns));
    const int32_t unearned = runsAllowed > earned ? runsAllowed - earned : 0;
    text += ReportFormat("    %-*s %5s %3s %3s %3s %3s %3s\n", static_cast<int>(kReportNameWidth + 2), "Pitchers", "IP", "H", "R", "ER", "BB",
                         "SO");
    for (PlayerMatchStats* stats : pitchers)
    {
        PitcherStatLine* line = stats->m_Pitching;
        auto get = [line](PitcherStat stat) { return line->GetStat(static_cast<int32_t>(stat)); };
        const int32_t outs = get(PitcherStat::Outs);
        const int32_t er = get(PitcherStat::EarnedRuns);
        const int32_t runs = er + (stats->get_PitcherOrder() == 1 ? unearned : 0);
        std::string decision;
        if (get(PitcherStat::Wins) > 0)
            decision = "W";
        else if (get(PitcherStat::Losses) > 0)
            decision = "L";
        else if (get(PitcherStat::Saves) > 0)
            decision = "S";
        std::string ip = ReportFormat("%d.%d", outs / 3, outs % 3);
        std::string row = ReportFormat("    %-*s %5s %3d %3d %3d %3d %3d", static_cast<int>(kReportNameWidth + 2),
                                       ReportNameOf(team, stats->m_PlayerId).c_str(), ip.c_str(), get(PitcherStat::HitsAllowed), runs, er,
                                       get(PitcherStat::Walks), get(PitcherStat::Strikeouts));
        if (!decision.empty())
            row += "  " + decision;
        text += row + "\n";
    }
}
}  // namespace

std::string SessionMatchReport::TeamLabel(int32_t teamId)
{
    return ReportFormat("Team %d", teamId);
}

std::string SessionMatchReport::Build(MatchController* controller)
{
    ScriptNotNull(controller);
    Scoreboard* board = ScriptNotNull(ScriptNotNull(controller->m_State)->m_Scoreboard);
    MatchTeam* teams[2] = {controller->m_AwayTeam, controller->m_HomeTeam};
    PitchingDecisions* decisions = controller->m_Decisions;
    PitchingStaff* staffs[2] = {decisions != nullptr ? decisions->m_AwayStaff : nullptr, decisions != nullptr ? decisions->m_HomeStaff : nullptr};
    ScoreTotals* totals[2] = {board->m_AwayTotals, board->m_HomeTotals};
    const int32_t runs[2] = {board->AwayRuns(), board->HomeRuns()};
    std::string labels[2];
    for (int32_t side = 0; side < 2; ++side)
        labels[side] = TeamLabel(teams[side] != nullptr && teams[side]->m_Info != nullptr ? teams[side]->m_Info->m_TeamId : 0);

    const int32_t innings = std::max(board->m_Inning, kReportRegulationInnings);
    // The home side's last half is not played when the match ended in the
    // top of the inning.
    const bool homeLastSkipped = board->m_Half == 0;
    std::string text = "Line score\n";
    text += ReportFormat("  %-12s", "");
    for (int32_t inning = 1; inning <= innings; ++inning)
        text += ReportFormat(" %2d", inning);
    text += "    R   H   E\n";
    for (int32_t side = 0; side < 2; ++side)
    {
        text += ReportFormat("  %-12s", labels[side].c_str());
        for (int32_t inning = 1; inning <= innings; ++inning)
        {
            const bool played = inning < board->m_Inning || (inning == board->m_Inning && !(side == 1 && homeLastSkipped));
            if (played)
                text += ReportFormat(" %2d", board->GetInningRuns(inning, side == 0));
            else
                text += "  x";
        }
        text += ReportFormat("  %3d %3d %3d\n", runs[side], totals[side] != nullptr ? totals[side]->m_Hits : 0,
                             totals[side] != nullptr ? totals[side]->m_Errors : 0);
    }
    for (int32_t side = 0; side < 2; ++side)
    {
        if (teams[side] == nullptr)
            continue;
        text += ReportFormat("\nBox score: %s (%s)\n", labels[side].c_str(), side == 0 ? "away" : "home");
        ReportBatters(text, teams[side], staffs[side]);
        ReportPitchers(text, teams[side], staffs[side], runs[1 - side]);
    }
    text += "\n";
    if (runs[0] == runs[1])
        text += ReportFormat("Result: a tie, %d-%d after %d innings\n", runs[0], runs[1], board->m_Inning);
    else
    {
        const int32_t winner = runs[0] > runs[1] ? 0 : 1;
        text += ReportFormat("Winner: %s, %d-%d\n", labels[winner].c_str(), runs[winner], runs[1 - winner]);
    }
    return text;
}
}  // namespace Game
