// A season of match statistics, side by side in one run:
// - Nuvex/Season162: 162 games between two 25-player sides (15 in the
//   batting order, 10 on the staff; the home side is the user's and keeps
//   streaks). Per game: NewGame and RegisterStarters on both sides, about 40
//   plate appearances a side through the players' per-play operations
//   (outcomes, runs, runs batted in, steals, errors) with every change
//   reported into both sides' change logs, the logs taken as the result
//   request does, then CloseGame (EndOfMatch) and BuildSheet on both sides;
// - Peer/Season162: the floor: the same counts added to plain int arrays.
// Target: the season under 0.5 s (a twentieth of the season budget of 10 s).
// Run in a release build; with --benchmark_repetitions=N the medians count.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "Game/Data/Players/StatLines.h"
#include "Game/Match/Actors/MatchPlayer.h"
#include "Game/Match/Actors/MatchRecords.h"
#include "Game/Match/Actors/MatchTeam.h"
#include "Game/Match/Actors/PitchingStaff.h"
#include "Game/Match/Actors/PlayerMatchStats.h"
#include "Game/Match/Control/MatchController.h"
#include "Game/Match/Control/ModeSideRecords.h"
#include "Game/Match/Model/MatchNew.h"
#include "Game/Match/Model/PitchingDecisions.h"
#include "Game/Match/Model/ScoreTotals.h"
#include "Game/Match/Model/TeamStatSheet.h"
#include "PeerRatioReporter.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace
{
constexpr int32_t kStatsBenchGames = 162;
constexpr int32_t kStatsBenchPlateAppearances = 40;
constexpr int32_t kStatsBenchOrder = 15;
constexpr int32_t kStatsBenchStaff = 10;
constexpr int32_t kStatsBenchLineup = 9;
constexpr int32_t kStatsBenchOutcomes = 12;

// The outcome of plate appearance i of a game: 0 single, 1 out, 2 strikeout,
// 3 walk, 4 double, 5 out, 6 home run, 7 sacrifice, 8 hit by pitch,
// 9 reached on error, 10 triple, 11 out.
int32_t StatsBenchOutcome(int32_t game, int32_t side, int32_t i)
{
    return (game * 7 + side * 5 + i * 11) % kStatsBenchOutcomes;
}

Game::MatchTeam* StatsBenchTeam(int32_t side, bool user)
{
    Game::MatchTeam* team = ScriptNew<Game::MatchTeam>();
    team->m_Info = ScriptNew<Game::TeamInfo>();
    team->m_Info->m_IsUser = user;
    team->m_Info->m_OwnerKey = side + 1;
    team->m_Info->m_TeamId = 100 + side;
    team->m_BattingOrder = ScriptNewArray<Game::MatchPlayer*>(Game::MatchTeam::kBattingOrderSize);
    team->m_PitchingStaff = ScriptNewArray<Game::MatchPlayer*>(Game::MatchTeam::kPitchingStaffSize);
    team->m_Positions = ScriptNew<ScriptingDictionaryOf<int32_t, Game::MatchPlayer*>>();
    for (int32_t i = 0; i < kStatsBenchOrder + kStatsBenchStaff; ++i)
    {
        Game::MatchPlayer* player = ScriptNew<Game::MatchPlayer>();
        player->m_PlayerId = 1000 * (side + 1) + i + 1;
        if (i < kStatsBenchOrder)
            (*team->m_BattingOrder)[i] = player;
        else
            (*team->m_PitchingStaff)[i - kStatsBenchOrder] = player;
    }
    team->m_Positions->Set(1, (*team->m_PitchingStaff)[0]);
    return team;
}

struct StatsBenchSeason
{
    Game::MatchTeam* teams[2];
    Game::PitchingStaff* sides[2];
    Game::ModeSideRecords* logs;
    int32_t sheetLines = 0;
    int32_t sentChanges = 0;
};

StatsBenchSeason StatsBenchSetUp()
{
    StatsBenchSeason season;
    Game::MatchController* controller = ScriptNew<Game::MatchController>();
    for (int32_t side = 0; side < 2; ++side)
    {
        season.teams[side] = StatsBenchTeam(side, side == 1);
        season.sides[side] = ScriptNew<Game::PitchingStaff>();
        season.sides[side]->Init(season.teams[side], ScriptNew<Game::ScoreTotals>());
    }
    controller->m_AwayTeam = season.teams[0];
    controller->m_HomeTeam = season.teams[1];
    season.logs = Game::MatchNew<Game::ModeSideRecords>(controller);
    controller->m_ModeRecords = season.logs;
    Game::PitchingDecisions::s_Controller = controller;
    return season;
}

void StatsBenchPlay(Game::PlayerMatchStats* batter, int32_t outcome)
{
    switch (outcome)
    {
        case 0: batter->Single(); break;
        case 2: batter->Strikeout(); break;
        case 3: batter->Walk(); break;
        case 4: batter->Double(); break;
        case 6:
            batter->HomeRun();
            batter->Run();
            batter->RunsBattedIn(1);
            break;
        case 7:
            batter->Sacrifice();
            batter->RunsBattedIn(1);
            break;
        case 8: batter->HitByPitch(); break;
        case 9: batter->ReachedOnError(); break;
        case 10: batter->Triple(); break;
        default: batter->BattedOut(); break;
    }
}

void StatsBenchGame(StatsBenchSeason& season, int32_t game)
{
    for (int32_t side = 0; side < 2; ++side)
        season.sides[side]->ReInit(season.teams[side]);
    for (int32_t side = 0; side < 2; ++side)
    {
        Game::PitchingStaff* fielding = season.sides[1 - side];
        Game::PlayerMatchStats* pitcher = fielding->ByOrder(1);
        Game::MatchTeam* team = season.teams[side];
        for (int32_t i = 0; i < kStatsBenchPlateAppearances; ++i)
        {
            Game::PlayerMatchStats* batter = (*team->m_BattingOrder)[i % kStatsBenchLineup]->m_Stats;
            batter->m_Faced = pitcher;
            const int32_t outcome = StatsBenchOutcome(game, side, i);
            StatsBenchPlay(batter, outcome);
            if (outcome == 0 && i % 3 == 0)
                batter->StealAttempt(i % 2 == 0);
            if (outcome == 5)
                (*season.teams[1 - side]->m_BattingOrder)[i % kStatsBenchLineup]->m_Stats->Error(1, false);
        }
    }
    Game::StatChangeBatch* batch = season.logs->TakeResultChanges();
    season.sentChanges += ScriptListCount(batch->m_BatterChanges) + ScriptListCount(batch->m_PitcherChanges) + ScriptListCount(batch->m_StreakChanges);
    for (int32_t side = 0; side < 2; ++side)
    {
        season.sides[side]->EndOfMatch();
        Game::TeamStatSheet* sheet = season.sides[side]->BuildSheet();
        season.sheetLines += ScriptListCount(sheet->m_Batters) + ScriptListCount(sheet->m_Pitchers);
    }
}

void StatsBenchNuvex(benchmark::State& state)
{
    StatsBenchSeason season = StatsBenchSetUp();
    for (auto _ : state)
    {
        season.sheetLines = 0;
        season.sentChanges = 0;
        for (int32_t game = 0; game < kStatsBenchGames; ++game)
            StatsBenchGame(season, game);
        benchmark::DoNotOptimize(season.sheetLines);
    }
    Game::PitchingDecisions::s_Controller = nullptr;
    state.counters["sheetLines"] = season.sheetLines;
    state.counters["changes"] = season.sentChanges;
}

// The floor: the same counters in plain arrays, per side and player.
struct StatsBenchFloor
{
    int32_t batter[2][kStatsBenchOrder + kStatsBenchStaff][18];
    int32_t pitcher[2][kStatsBenchOrder + kStatsBenchStaff][18];
    int32_t totals[2][3];
};

void StatsBenchFloorPlay(StatsBenchFloor& f, int32_t side, int32_t slot, int32_t outcome)
{
    int32_t* b = f.batter[side][slot];
    int32_t* p = f.pitcher[1 - side][kStatsBenchOrder];
    ++b[1];
    ++p[5];
    switch (outcome)
    {
        case 0: ++b[3]; ++p[7]; ++f.totals[side][0]; break;
        case 2: ++b[9]; ++p[10]; ++p[1]; break;
        case 3: ++b[10]; ++p[11]; ++f.totals[side][2]; break;
        case 4: ++b[4]; ++p[7]; ++f.totals[side][0]; break;
        case 6: ++b[6]; ++p[8]; ++p[7]; ++f.totals[side][0]; ++b[8]; ++p[9]; ++b[7]; break;
        case 7: ++b[2]; ++p[6]; ++p[1]; ++b[7]; break;
        case 8: ++b[11]; ++p[12]; ++f.totals[side][2]; break;
        case 9: break;
        case 10: ++b[5]; ++p[7]; ++f.totals[side][0]; break;
        default: ++p[1]; break;
    }
}

void StatsBenchPeer(benchmark::State& state)
{
    static StatsBenchFloor floor;
    for (auto _ : state)
    {
        for (int32_t game = 0; game < kStatsBenchGames; ++game)
        {
            std::memset(&floor, 0, sizeof(floor));
            for (int32_t side = 0; side < 2; ++side)
            {
                for (int32_t slot = 0; slot < kStatsBenchLineup; ++slot)
                    floor.batter[side][slot][0] = 1;
                floor.pitcher[side][kStatsBenchOrder][0] = 1;
            }
            for (int32_t side = 0; side < 2; ++side)
            {
                for (int32_t i = 0; i < kStatsBenchPlateAppearances; ++i)
                {
                    const int32_t slot = i % kStatsBenchLineup;
                    const int32_t outcome = StatsBenchOutcome(game, side, i);
                    StatsBenchFloorPlay(floor, side, slot, outcome);
                    if (outcome == 0 && i % 3 == 0)
                    {
                        ++floor.batter[side][slot][12];
                        floor.batter[side][slot][13] += i % 2 == 0 ? 1 : 0;
                    }
                    if (outcome == 5)
                    {
                        ++floor.batter[1 - side][slot][14];
                        ++floor.totals[1 - side][1];
                    }
                }
            }
            benchmark::DoNotOptimize(floor);
        }
    }
}

BENCHMARK(StatsBenchNuvex)->Name("Nuvex/Season162")->Unit(benchmark::kMillisecond);
BENCHMARK(StatsBenchPeer)->Name("Peer/Season162")->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    BenchSupport::PeerRatioOptions options;
    options.ratioLabel = "stats/floor";
    options.nameWidth = 16;
    BenchSupport::PeerRatioReporter reporter(options);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nSeason162: a 162-game season of two 25-player sides through the match statistics / the same counts in plain int arrays\n"
                "(target: the season under 500 ms)\n");
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
