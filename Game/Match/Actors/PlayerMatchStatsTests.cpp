#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Data/Players/StatLines.h"
#include "Game/Data/StreakRecord.h"
#include "Game/Match/Actors/PitchingStaff.h"
#include "Game/Match/Actors/PlayerMatchStats.h"
#include "Game/Match/Control/MatchController.h"
#include "Game/Match/Control/ModeSideRecords.h"
#include "Game/Match/Model/MatchNew.h"
#include "Game/Match/Model/PitchingDecisions.h"
#include "Game/Match/Model/ScoreTotals.h"
#include "Game/Match/Model/StatLineView.h"
#include "Runtime/Scripting/ScriptCollections.h"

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

namespace
{
// A user side (key 7, team id 70) with running totals, whose changes reach
// a change log through a match that keeps one.
class StatsSideFixture : public ::testing::Test
{
protected:
    Game::PitchingStaff* m_Side = nullptr;
    Game::SideReportRecord* m_Log = nullptr;

    void SetUp() override
    {
        m_Side = ScriptNew<Game::PitchingStaff>();
        m_Side->m_SideMark = 1;
        m_Side->m_TeamKey = 7;
        m_Side->m_TeamId = 70;
        m_Side->m_Totals = ScriptNew<Game::ScoreTotals>();
        Game::MatchController* controller = ScriptNew<Game::MatchController>();
        controller->m_ModeRecords = Game::MatchNew<Game::ModeSideRecords>(static_cast<Game::MatchController*>(nullptr));
        m_Log = controller->m_ModeRecords->m_AwayRecord;
        m_Log->m_TeamId = 7;
        Game::PitchingDecisions::s_Controller = controller;
    }
    void TearDown() override { Game::PitchingDecisions::s_Controller = nullptr; }

    Game::PlayerMatchStats* Player(int32_t id) { return m_Side->Ensure(id, id); }
    // The streaks of the batter and the pitcher he faces, with the watched
    // ones at 1 so that a break shows.
    void SetStreaks(Game::PlayerMatchStats* batter, Game::PlayerMatchStats* pitcher)
    {
        for (int32_t index : {5, 6})
            batter->m_Streaks->SetCounter(index, Game::StreakCounter(1, 1));
        for (int32_t index : {8, 9})
            pitcher->m_Streaks->SetCounter(index, Game::StreakCounter(1, 1));
    }
};

struct StatsStreakCase
{
    const char* name;
    std::function<void(Game::PlayerMatchStats*)> apply;
    int batter5, batter6, pitcher9, pitcher8;
    int hits, walks;
};
}  // namespace

TEST_F(StatsSideFixture, EveryPlayMovesItsStreaksAndTheSidesTotals)
{
    const std::vector<StatsStreakCase> cases = {
        {"single", [](Game::PlayerMatchStats* r) { r->Single(); }, 2, 0, 0, 0, 1, 0},
        {"double", [](Game::PlayerMatchStats* r) { r->Double(); }, 2, 0, 0, 0, 1, 0},
        {"triple", [](Game::PlayerMatchStats* r) { r->Triple(); }, 2, 0, 0, 0, 1, 0},
        {"home run", [](Game::PlayerMatchStats* r) { r->HomeRun(); }, 2, 2, 0, 0, 1, 0},
        {"walk", [](Game::PlayerMatchStats* r) { r->Walk(); }, 1, 1, 0, 0, 0, 1},
        {"hit by pitch", [](Game::PlayerMatchStats* r) { r->HitByPitch(); }, 1, 1, 0, 0, 0, 1},
        {"sacrifice", [](Game::PlayerMatchStats* r) { r->Sacrifice(); }, 1, 1, 2, 0, 0, 0},
        {"reached on error", [](Game::PlayerMatchStats* r) { r->ReachedOnError(); }, 0, 0, 0, 0, 0, 0},
        {"strikeout", [](Game::PlayerMatchStats* r) { r->Strikeout(); }, 0, 0, 2, 2, 0, 0},
        {"out", [](Game::PlayerMatchStats* r) { r->BattedOut(); }, 0, 0, 2, 0, 0, 0},
        {"plate appearance", [](Game::PlayerMatchStats* r) { r->PlateAppearance(); }, 1, 1, 1, 1, 0, 0},
    };
    for (const StatsStreakCase& c : cases)
    {
        Game::PlayerMatchStats* batter = Player(11);
        Game::PlayerMatchStats* pitcher = Player(22);
        batter->NewGame();
        pitcher->NewGame();
        m_Side->m_Totals->ClearCounts();
        batter->m_Faced = pitcher;
        SetStreaks(batter, pitcher);
        c.apply(batter);
        EXPECT_EQ(c.batter5, batter->GetStreak(5).get_Current()) << c.name << ": plate appearances with a hit";
        EXPECT_EQ(c.batter6, batter->GetStreak(6).get_Current()) << c.name << ": plate appearances with a home run";
        EXPECT_EQ(c.pitcher9, pitcher->GetStreak(9).get_Current()) << c.name << ": the pitcher's outs";
        EXPECT_EQ(c.pitcher8, pitcher->GetStreak(8).get_Current()) << c.name << ": the pitcher's strikeouts";
        EXPECT_EQ(1, batter->GetStreak(5).get_Best() >= 1) << c.name << ": a best never falls";
        EXPECT_EQ(c.hits, m_Side->m_Totals->m_Hits) << c.name;
        EXPECT_EQ(c.walks, m_Side->m_Totals->m_WalksAndHitBatters) << c.name;
        EXPECT_EQ(0, m_Side->m_Totals->m_Errors) << c.name;
    }
}

TEST_F(StatsSideFixture, ChangesAreReportedUnderTheSidesKeyAndUnchangedStreaksAreNot)
{
    Game::PlayerMatchStats* batter = Player(11);
    batter->AddBatting(Game::BatterStat::Runs, 2);
    batter->AddBatting(Game::BatterStat::Runs, 0);
    batter->AddBatting(Game::BatterStat::Runs, -3);
    ASSERT_EQ(1, ScriptListCount(m_Log->m_ListA));
    EXPECT_EQ(2, ScriptListGet(m_Log->m_ListA, 0)->m_Value) << "amounts of 0 or less report the unchanged value";
    EXPECT_EQ(2, batter->GetBatting(Game::BatterStat::Runs));

    batter->SetStreak(5, false);
    EXPECT_EQ(0, ScriptListCount(m_Log->m_ListC)) << "breaking a streak at 0 changes and reports nothing";
    batter->SetStreak(5, true);
    batter->SetStreak(5, true);
    batter->SetStreak(5, false);
    ASSERT_EQ(1, ScriptListCount(m_Log->m_ListC));
    EXPECT_EQ(0, ScriptListGet(m_Log->m_ListC, 0)->m_Value.get_Current());
    EXPECT_EQ(2, ScriptListGet(m_Log->m_ListC, 0)->m_Value.get_Best()) << "the best stays when the streak breaks";
    batter->SetStreak(5, true);
    EXPECT_EQ(1, batter->GetStreak(5).get_Current());
    EXPECT_EQ(2, batter->GetStreak(5).get_Best());

    batter->StartBatting(3, 1);
    batter->StartPitching(1);
    EXPECT_EQ(1, batter->GetBatting(Game::BatterStat::Games));
    EXPECT_EQ(1, batter->GetPitching(Game::PitcherStat::Games));
    EXPECT_EQ(1, ScriptListCount(m_Log->m_ListA)) << "the games counters are set without a report";
    EXPECT_EQ(0, ScriptListCount(m_Log->m_ListB));

    Game::PlayerMatchStats* loose = Game::MatchNew<Game::PlayerMatchStats>(5, 55, 7, 70);
    loose->AddBatting(Game::BatterStat::Runs, 1);
    EXPECT_EQ(1, ScriptListCount(m_Log->m_ListA)) << "stats of no side report nothing";
    EXPECT_EQ(nullptr, loose->m_Streaks);
    loose->SetStreak(5, true);
    EXPECT_EQ(0, loose->GetStreak(5).m_Value) << "no streak record: a zero pair";
}

TEST_F(StatsSideFixture, AnErrorCountsForTheSideAndThePitcherOrTheFielder)
{
    Game::PlayerMatchStats* pitcher = Player(22);
    Game::PlayerMatchStats* fielder = Player(33);
    pitcher->Error(2, true);
    fielder->Error(1, false);
    EXPECT_EQ(2, pitcher->GetPitching(Game::PitcherStat::Errors));
    EXPECT_EQ(0, pitcher->GetBatting(Game::BatterStat::Errors));
    EXPECT_EQ(1, fielder->GetBatting(Game::BatterStat::Errors));
    EXPECT_EQ(2, m_Side->m_Totals->m_Errors) << "one per error, whatever its amount";
}

TEST_F(StatsSideFixture, TheStartersDecisions)
{
    struct Case
    {
        int32_t outs;
        int32_t earnedRuns;
        bool relieved;
        int32_t order;
        int32_t quality, complete, shutout;
    };
    const Case cases[] = {
        {18, 3, false, 1, 1, 1, 0},
        {18, 4, false, 1, 0, 1, 0},
        {17, 0, true, 1, 0, 0, 0},
        {27, 0, true, 1, 1, 0, 0},
        {27, 0, false, 1, 1, 1, 1},
        {27, 0, false, 2, 0, 0, 0},
    };
    for (const Case& c : cases)
    {
        Game::PitchingStaff* side = ScriptNew<Game::PitchingStaff>();
        Game::PlayerMatchStats* pitcher = side->Ensure(1, 1);
        pitcher->StartPitching(c.order);
        pitcher->AddPitching(Game::PitcherStat::Outs, c.outs);
        pitcher->AddPitching(Game::PitcherStat::EarnedRuns, c.earnedRuns);
        if (c.relieved)
            side->Ensure(2, 2)->FollowPitcher(pitcher);
        pitcher->CloseStartingPitcher();
        const std::string name = std::to_string(c.outs) + " outs, " + std::to_string(c.earnedRuns) + " runs, order " + std::to_string(c.order) + (c.relieved ? ", relieved" : "");
        EXPECT_EQ(c.quality, pitcher->GetPitching(Game::PitcherStat::QualityStarts)) << name;
        EXPECT_EQ(c.complete, pitcher->GetPitching(Game::PitcherStat::CompleteGames)) << name;
        EXPECT_EQ(c.shutout, pitcher->GetPitching(Game::PitcherStat::Shutouts)) << name;
    }
}

TEST_F(StatsSideFixture, ClosingTheGameMovesTheGameStreaksOfWhoPlayed)
{
    Game::PlayerMatchStats* batter = Player(11);
    batter->StartBatting(0, 1);
    batter->AddBatting(Game::BatterStat::Doubles, 1);
    batter->AddBatting(Game::BatterStat::Runs, 1);
    batter->m_Streaks->SetCounter(2, Game::StreakCounter(3, 3));
    batter->CloseGame();
    EXPECT_EQ(1, batter->GetStreak(0).get_Current()) << "a hit";
    EXPECT_EQ(0, batter->GetStreak(1).get_Current()) << "no home run";
    EXPECT_EQ(0, batter->GetStreak(2).get_Current()) << "no run batted in breaks it";
    EXPECT_EQ(3, batter->GetStreak(2).get_Best());
    EXPECT_EQ(1, batter->GetStreak(3).get_Current()) << "a run";
    EXPECT_EQ(0, batter->GetStreak(4).get_Current());
    EXPECT_EQ(0, batter->GetStreak(7).get_Current()) << "he did not pitch";

    Game::PlayerMatchStats* bench = Player(12);
    bench->AddBatting(Game::BatterStat::Singles, 1);
    bench->CloseGame();
    EXPECT_EQ(0, bench->GetStreak(0).get_Current()) << "a player who did not bat keeps his streaks";

    Game::PlayerMatchStats* pitcher = Player(22);
    pitcher->StartPitching(1);
    pitcher->AddPitching(Game::PitcherStat::QualityStarts, 1);
    pitcher->CloseGame();
    EXPECT_EQ(1, pitcher->GetStreak(7).get_Current());
    EXPECT_EQ(0, pitcher->GetStreak(0).get_Current()) << "he did not bat";
}

TEST_F(StatsSideFixture, InitAndNewGame)
{
    Game::PlayerRecord* record = ScriptNew<Game::PlayerRecord>();
    record->set_InstanceId(44);
    Game::PlayerMatchStats* plain = ScriptNew<Game::PlayerMatchStats>();
    plain->Init(m_Side, record, false);
    EXPECT_EQ(nullptr, plain->m_Streaks) << "streaks only when asked";
    Game::PlayerMatchStats* stats = m_Side->CreateEntry(record, true);
    EXPECT_EQ(stats, m_Side->FindByInstanceId(record->get_InstanceId()));
    EXPECT_EQ(record->get_Id(), stats->m_PlayerId);
    EXPECT_EQ(m_Side, stats->m_Team);
    EXPECT_TRUE(stats->get_LineupPending());
    EXPECT_EQ(record->get_Position(), stats->m_Batting->get_PositionCode());
    EXPECT_EQ(record->get_Position(), stats->m_Pitching->get_PositionCode());
    EXPECT_EQ(70, stats->m_Batting->m_TeamId);
    ASSERT_NE(nullptr, stats->m_Streaks);
    EXPECT_EQ(stats->m_PlayerId, stats->m_LinkOwner);
    ASSERT_NE(nullptr, stats->m_Display);
    EXPECT_EQ(7, stats->m_Display->m_TeamId) << "the display is keyed by the team key";

    stats->StartBatting(2, 1);
    stats->SetStreak(0, true);
    stats->AddBatting(Game::BatterStat::Singles, 1);
    stats->NewGame();
    EXPECT_TRUE(stats->get_LineupPending());
    EXPECT_FALSE(stats->IsInGame());
    EXPECT_EQ(0, stats->GetBatting(Game::BatterStat::Singles));
    EXPECT_EQ(0, stats->GetStreak(0).m_Value) << "streaks start again at (0, 0)";
}

TEST(PlayerMatchStats, LinkTakesRecordsByKindAndTheDisplayCombinesThem)
{
    Game::PlayerMatchStats* stats = Game::MatchNew<Game::PlayerMatchStats>(1, 11, 7, 70);
    stats->AddBatting(Game::BatterStat::HomeRuns, 2);
    stats->AddPitching(Game::PitcherStat::Strikeouts, 3);
    Game::BatterStatLine* season = Game::BatterStatLine::New(1, 11, 70);
    season->Add(static_cast<int32_t>(Game::BatterStat::HomeRuns), 20);
    Game::PitcherStatLine* seasonPitching = Game::PitcherStatLine::New(1, 11, 70);
    seasonPitching->Add(static_cast<int32_t>(Game::PitcherStat::Strikeouts), 30);

    stats->Link(Game::StreakRecord::Create(1, 11, 70));
    EXPECT_EQ(nullptr, stats->m_LinkedBatter) << "kind 2 changes nothing";
    stats->Link(season);
    stats->Link(seasonPitching);
    EXPECT_EQ(season, stats->m_LinkedBatter);
    EXPECT_EQ(seasonPitching, stats->m_LinkedPitcher);
    stats->RefreshDisplay();
    EXPECT_EQ(22, stats->GetDisplayBatter(static_cast<int32_t>(Game::BatterStat::HomeRuns)));
    EXPECT_EQ(33, stats->GetDisplayPitcher(static_cast<int32_t>(Game::PitcherStat::Strikeouts)));

    Game::BatterStatLine* both = Game::BatterStatLine::New(1, 11, 70);
    both->Add(static_cast<int32_t>(Game::BatterStat::HomeRuns), 5);
    Game::StatLinePair* pair = Game::MatchNew<Game::StatLinePair>(both, Game::PitcherStatLine::New(1, 11, 70));
    stats->Link(pair);
    EXPECT_EQ(pair, stats->m_LinkedBatter);
    EXPECT_EQ(pair, stats->m_LinkedPitcher);
    stats->RefreshDisplay();
    EXPECT_EQ(5, stats->GetDisplayBatter(static_cast<int32_t>(Game::BatterStat::HomeRuns))) << "a kind-3 record alone";
    EXPECT_EQ(0, stats->GetDisplayPitcher(static_cast<int32_t>(Game::PitcherStat::Strikeouts)));
}

TEST(PlayerMatchStats, RebindRefreshesTheDisplay)
{
    Game::PlayerMatchStats* stats = Game::MatchNew<Game::PlayerMatchStats>(1, 11, 7, 70);
    stats->AddBatting(Game::BatterStat::Walks, 2);
    stats->Rebind();
    EXPECT_EQ(2, stats->GetDisplayBatter(static_cast<int32_t>(Game::BatterStat::Walks)));
    stats->AddBatting(Game::BatterStat::Walks, 1);
    EXPECT_EQ(3, stats->GetDisplayBatter(static_cast<int32_t>(Game::BatterStat::Walks))) << "the display reads the live line";
}
