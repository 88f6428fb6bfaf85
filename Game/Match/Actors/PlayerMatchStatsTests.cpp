#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>
#include "Game/Data/Players/StatLines.h"
#include "Game/Match/Actors/PlayerMatchStats.h"
#include "Game/Match/Model/MatchNew.h"

namespace
{
struct StatsOutcomeCase
{
    const char* name;
    std::function<void(Game::PlayerMatchStats*)> apply;
    std::vector<Game::BatterStat> batting;
    std::vector<Game::PitcherStat> pitching;
};

int32_t StatsBattingSum(Game::PlayerMatchStats* record)
{
    int32_t sum = 0;
    for (int32_t i = 0; i < 18; ++i)
        sum += record->m_Batting->GetStat(i);
    return sum;
}

int32_t StatsPitchingSum(Game::PlayerMatchStats* record)
{
    int32_t sum = 0;
    for (int32_t i = 0; i < 18; ++i)
        sum += record->m_Pitching->GetStat(i);
    return sum;
}
}  // namespace

TEST(PlayerMatchStats, EveryOutcomeAddsItsBatterAndPitcherCounters)
{
    const std::vector<StatsOutcomeCase> cases = {
        {"single", [](Game::PlayerMatchStats* r) { r->Single(); }, {Game::BatterStat::PlateAppearances, Game::BatterStat::Singles}, {Game::PitcherStat::BattersFaced, Game::PitcherStat::HitsAllowed}},
        {"double", [](Game::PlayerMatchStats* r) { r->Double(); }, {Game::BatterStat::PlateAppearances, Game::BatterStat::Doubles}, {Game::PitcherStat::BattersFaced, Game::PitcherStat::HitsAllowed}},
        {"triple", [](Game::PlayerMatchStats* r) { r->Triple(); }, {Game::BatterStat::PlateAppearances, Game::BatterStat::Triples}, {Game::PitcherStat::BattersFaced, Game::PitcherStat::HitsAllowed}},
        {"home run", [](Game::PlayerMatchStats* r) { r->HomeRun(); }, {Game::BatterStat::PlateAppearances, Game::BatterStat::HomeRuns}, {Game::PitcherStat::BattersFaced, Game::PitcherStat::HomeRunsAllowed, Game::PitcherStat::HitsAllowed}},
        {"walk", [](Game::PlayerMatchStats* r) { r->Walk(); }, {Game::BatterStat::PlateAppearances, Game::BatterStat::Walks}, {Game::PitcherStat::BattersFaced, Game::PitcherStat::Walks}},
        {"hit by pitch", [](Game::PlayerMatchStats* r) { r->HitByPitch(); }, {Game::BatterStat::PlateAppearances, Game::BatterStat::HitByPitch}, {Game::PitcherStat::BattersFaced, Game::PitcherStat::HitBatters}},
        {"sacrifice", [](Game::PlayerMatchStats* r) { r->Sacrifice(); }, {Game::BatterStat::PlateAppearances, Game::BatterStat::Sacrifices}, {Game::PitcherStat::BattersFaced, Game::PitcherStat::SacrificesAllowed, Game::PitcherStat::Outs}},
        {"strikeout", [](Game::PlayerMatchStats* r) { r->Strikeout(); }, {Game::BatterStat::PlateAppearances, Game::BatterStat::Strikeouts}, {Game::PitcherStat::BattersFaced, Game::PitcherStat::Strikeouts, Game::PitcherStat::Outs}},
        {"batted out", [](Game::PlayerMatchStats* r) { r->BattedOut(); }, {Game::BatterStat::PlateAppearances}, {Game::PitcherStat::BattersFaced, Game::PitcherStat::Outs}},
        {"reached on error", [](Game::PlayerMatchStats* r) { r->ReachedOnError(); }, {Game::BatterStat::PlateAppearances}, {Game::PitcherStat::BattersFaced}},
        {"plate appearance", [](Game::PlayerMatchStats* r) { r->PlateAppearance(); }, {Game::BatterStat::PlateAppearances}, {Game::PitcherStat::BattersFaced}},
        {"steal", [](Game::PlayerMatchStats* r) { r->StealAttempt(true); }, {Game::BatterStat::StealAttempts, Game::BatterStat::Steals}, {}},
        {"caught stealing", [](Game::PlayerMatchStats* r) { r->StealAttempt(false); }, {Game::BatterStat::StealAttempts}, {}},
        {"run", [](Game::PlayerMatchStats* r) { r->Run(); }, {Game::BatterStat::Runs}, {Game::PitcherStat::EarnedRuns}},
        {"runs batted in", [](Game::PlayerMatchStats* r) { r->RunsBattedIn(1); }, {Game::BatterStat::RunsBattedIn}, {}},
        {"fielding error", [](Game::PlayerMatchStats* r) { r->Error(1, false); }, {Game::BatterStat::Errors}, {}},
    };
    for (const StatsOutcomeCase& c : cases)
    {
        Game::PlayerMatchStats* batter = Game::MatchNew<Game::PlayerMatchStats>(1, 11, 7, 70);
        Game::PlayerMatchStats* pitcher = Game::MatchNew<Game::PlayerMatchStats>(2, 22, 8, 80);
        batter->m_Faced = pitcher;
        c.apply(batter);
        for (Game::BatterStat stat : c.batting)
            EXPECT_EQ(1, batter->GetBatting(stat)) << c.name << " batting counter " << static_cast<int>(stat);
        for (Game::PitcherStat stat : c.pitching)
            EXPECT_EQ(1, pitcher->GetPitching(stat)) << c.name << " pitching counter " << static_cast<int>(stat);
        EXPECT_EQ(static_cast<int32_t>(c.batting.size()), StatsBattingSum(batter)) << c.name << ": no other batting counter";
        EXPECT_EQ(static_cast<int32_t>(c.pitching.size()), StatsPitchingSum(pitcher)) << c.name << ": no other pitching counter";
        EXPECT_EQ(0, StatsPitchingSum(batter)) << c.name;
    }
}

TEST(PlayerMatchStats, ARunnerWhoReachedOnAnErrorScoresUnearned)
{
    Game::PlayerMatchStats* batter = Game::MatchNew<Game::PlayerMatchStats>(1, 11, 7, 70);
    Game::PlayerMatchStats* pitcher = Game::MatchNew<Game::PlayerMatchStats>(2, 22, 8, 80);
    batter->m_Faced = pitcher;
    batter->ReachedOnError();
    EXPECT_TRUE(batter->get_IsMarked());
    batter->Run();
    EXPECT_EQ(1, batter->GetBatting(Game::BatterStat::Runs));
    EXPECT_EQ(0, pitcher->GetPitching(Game::PitcherStat::EarnedRuns));
}

TEST(PlayerMatchStats, OutcomesWithoutAPitcherFacedCountForTheBatterOnly)
{
    Game::PlayerMatchStats* batter = Game::MatchNew<Game::PlayerMatchStats>(1, 11, 7, 70);
    batter->HomeRun();
    EXPECT_EQ(1, batter->GetBatting(Game::BatterStat::HomeRuns));
}

TEST(PlayerMatchStats, PitcherOwnOutsErrorsAndAppearance)
{
    Game::PlayerMatchStats* pitcher = Game::MatchNew<Game::PlayerMatchStats>(2, 22, 8, 80);
    EXPECT_FALSE(pitcher->HasPitched());
    pitcher->StartPitching(2);
    EXPECT_EQ(2, pitcher->get_PitcherOrder());
    EXPECT_EQ(1, pitcher->GetPitching(Game::PitcherStat::Games));
    pitcher->PitcherOut();
    pitcher->Error(2, true);
    EXPECT_EQ(1, pitcher->GetPitching(Game::PitcherStat::Outs));
    EXPECT_EQ(2, pitcher->GetPitching(Game::PitcherStat::Errors));
    EXPECT_EQ(0, pitcher->GetBatting(Game::BatterStat::Errors));
    pitcher->StartBatting(4, 2);
    EXPECT_EQ(4, pitcher->get_BattingSlot());
    EXPECT_EQ(2, pitcher->get_Appearance());
    pitcher->Clear();
    EXPECT_FALSE(pitcher->HasPitched());
    EXPECT_EQ(0, StatsPitchingSum(pitcher));
}

TEST(PlayerMatchStats, StartingToBatOrPitchEndsLineupPendingAndClearingStartsItAgain)
{
    Game::PlayerMatchStats* batter = Game::MatchNew<Game::PlayerMatchStats>(1, 11, 7, 70);
    EXPECT_TRUE(batter->get_LineupPending());
    batter->StartBatting(2, 1);
    EXPECT_FALSE(batter->get_LineupPending());
    EXPECT_FALSE(batter->Clone()->get_LineupPending()) << "a copy keeps the appearance";
    batter->Clear();
    EXPECT_TRUE(batter->get_LineupPending());

    Game::PlayerMatchStats* pitcher = Game::MatchNew<Game::PlayerMatchStats>(2, 22, 7, 70);
    pitcher->StartPitching(1);
    EXPECT_FALSE(pitcher->get_LineupPending());
}

TEST(PlayerMatchStats, ASubstituteTakesTheSlotWithTheNextAppearanceTheMarkAndThePitcherFaced)
{
    Game::PlayerMatchStats* pitcher = Game::MatchNew<Game::PlayerMatchStats>(2, 22, 8, 80);
    Game::PlayerMatchStats* runner = Game::MatchNew<Game::PlayerMatchStats>(1, 11, 7, 70);
    runner->StartBatting(5, 1);
    runner->m_Faced = pitcher;
    runner->ReachedOnError();
    Game::PlayerMatchStats* substitute = Game::MatchNew<Game::PlayerMatchStats>(3, 33, 7, 70);
    substitute->TakeLineupFrom(runner);
    EXPECT_EQ(5, substitute->get_BattingSlot());
    EXPECT_EQ(2, substitute->get_Appearance());
    EXPECT_FALSE(substitute->get_LineupPending());
    EXPECT_TRUE(substitute->get_IsMarked());
    EXPECT_EQ(pitcher, substitute->m_Faced);
    substitute->Run();
    EXPECT_EQ(1, substitute->GetBatting(Game::BatterStat::Runs));
    EXPECT_EQ(0, pitcher->GetPitching(Game::PitcherStat::EarnedRuns)) << "the runner's run stays unearned";

    Game::PlayerMatchStats* cleanRunner = Game::MatchNew<Game::PlayerMatchStats>(4, 44, 7, 70);
    cleanRunner->StartBatting(6, 1);
    cleanRunner->m_Faced = pitcher;
    Game::PlayerMatchStats* second = Game::MatchNew<Game::PlayerMatchStats>(5, 55, 7, 70);
    second->SetMarked(true);
    second->TakeLineupFrom(cleanRunner);
    EXPECT_FALSE(second->get_IsMarked()) << "the mark is the outgoing player's";
    second->Run();
    EXPECT_EQ(1, pitcher->GetPitching(Game::PitcherStat::EarnedRuns));
}

TEST(PlayerMatchStats, AFollowingPitcherTakesTheNextOrder)
{
    Game::PlayerMatchStats* starter = Game::MatchNew<Game::PlayerMatchStats>(1, 11, 7, 70);
    starter->StartPitching(1);
    Game::PlayerMatchStats* reliever = Game::MatchNew<Game::PlayerMatchStats>(2, 22, 7, 70);
    reliever->FollowPitcher(starter);
    EXPECT_EQ(2, reliever->get_PitcherOrder());
    EXPECT_EQ(1, reliever->GetPitching(Game::PitcherStat::Games));
    EXPECT_FALSE(reliever->get_LineupPending());
}

TEST(PlayerMatchStats, HandOversWithStatsThatHaveNoLinesChangeNothing)
{
    Game::PlayerMatchStats* joined = Game::MatchNew<Game::PlayerMatchStats>(1, 11, 7, 70);
    joined->StartBatting(3, 1);
    joined->StartPitching(1);
    Game::PlayerMatchStats* bare = ScriptNew<Game::PlayerMatchStats>();
    bare->TakeLineupFrom(joined);
    bare->FollowPitcher(joined);
    EXPECT_TRUE(bare->get_LineupPending());
    EXPECT_EQ(nullptr, bare->m_Batting);
    Game::PlayerMatchStats* other = Game::MatchNew<Game::PlayerMatchStats>(2, 22, 7, 70);
    other->TakeLineupFrom(bare);
    other->FollowPitcher(bare);
    other->TakeLineupFrom(nullptr);
    other->FollowPitcher(nullptr);
    EXPECT_TRUE(other->get_LineupPending());
    EXPECT_EQ(0, other->get_BattingSlot());
    EXPECT_FALSE(other->HasPitched());
}

TEST(PlayerMatchStats, JoiningASideGivesLinesUnderItsTeamId)
{
    Game::PlayerMatchStats* bare = ScriptNew<Game::PlayerMatchStats>();
    bare->m_InstanceId = 5;
    bare->m_PlayerId = 55;
    bare->JoinSide(7, 70);
    EXPECT_EQ(7, bare->m_TeamKey);
    ASSERT_NE(nullptr, bare->m_Batting);
    ASSERT_NE(nullptr, bare->m_Pitching);
    EXPECT_EQ(70, bare->m_Batting->m_TeamId);
    EXPECT_EQ(70, bare->m_Pitching->m_TeamId);

    Game::PlayerMatchStats* moved = Game::MatchNew<Game::PlayerMatchStats>(1, 11, 0, 0);
    moved->AddBatting(Game::BatterStat::Runs, 2);
    Game::BatterStatLine* line = moved->m_Batting;
    moved->JoinSide(8, 80);
    EXPECT_EQ(line, moved->m_Batting) << "the lines and their counters stay";
    EXPECT_EQ(2, moved->GetBatting(Game::BatterStat::Runs));
    EXPECT_EQ(80, moved->m_Pitching->m_TeamId);
}
