#include "Game/Match/Actors/PitchingStaff.h"
#include "Game/Match/Model/TeamStatSheet.h"
#include "Game/Match/Model/MatchNew.h"
#include "Game/Data/PlayerTables.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Match/Actors/SprayChart.h"
#include "Game/Match/Model/DecisionsTestSupport.h"
#include "Game/Match/Model/MatchResult.h"

namespace
{

// A result of a final score with two staffs carrying side marks 3 (away)
// and 4 (home), winning pitcher 11 and losing pitcher 22.
Game::MatchResult* MatchResultOfScore(int32_t away, int32_t home)
{
    Game::MatchResult* result = ScriptNew<Game::MatchResult>();
    Game::Scoreboard* board = ScriptNew<Game::Scoreboard>();
    board->Init(1, 9);
    board->m_AwayTotals->m_Runs = away;
    board->m_HomeTotals->m_Runs = home;
    result->m_Scoreboard = board;
    result->m_AwayStaff = ScriptNew<Game::PitchingStaff>();
    result->m_AwayStaff->m_SideMark = 3;
    result->m_HomeStaff = ScriptNew<Game::PitchingStaff>();
    result->m_HomeStaff->m_SideMark = 4;
    result->m_WinningPitcher = 11;
    result->m_LosingPitcher = 22;
    return result;
}
}  // namespace

TEST(MatchResult, MarginsDecisionPitchersAndSideMarksFollowTheWinner)
{
    struct
    {
        int away, home, awayMargin, awayPitcher, homePitcher, winnerMark, loserMark;
    } cases[] = {
        {5, 3, 2, 11, 22, 3, 4},
        {1, 4, -3, 22, 11, 4, 3},
        {2, 2, 0, 22, 22, 0, 0},
    };
    for (const auto& c : cases)
    {
        Game::MatchResult* result = MatchResultOfScore(c.away, c.home);
        EXPECT_TRUE(result->HasScoreboard());
        EXPECT_EQ(c.away, result->AwayRuns());
        EXPECT_EQ(c.home, result->HomeRuns());
        EXPECT_EQ(c.awayMargin, result->AwayMargin()) << c.away << "-" << c.home;
        EXPECT_EQ(-c.awayMargin, result->HomeMargin()) << c.away << "-" << c.home;
        EXPECT_EQ(c.awayPitcher, result->AwayDecisionPitcher()) << c.away << "-" << c.home;
        EXPECT_EQ(c.homePitcher, result->HomeDecisionPitcher()) << c.away << "-" << c.home;
        EXPECT_EQ(c.winnerMark, result->WinnerSideMark()) << c.away << "-" << c.home;
        EXPECT_EQ(c.loserMark, result->LoserSideMark()) << c.away << "-" << c.home;
    }
}

TEST(MatchResult, ANewResultIsEmptyAndCopyToSharesReferences)
{
    Game::MatchResult* empty = ScriptNew<Game::MatchResult>();
    EXPECT_FALSE(empty->HasScoreboard());
    EXPECT_EQ(0, empty->m_WinningPitcher);
    Game::MatchResult* source = MatchResultOfScore(3, 1);
    source->m_SavingPitcher = 33;
    source->m_HomeDesignatedPlayer = 44;
    Game::MatchResult* target = ScriptNew<Game::MatchResult>();
    source->CopyTo(target);
    EXPECT_EQ(source->m_Scoreboard, target->m_Scoreboard);
    EXPECT_EQ(source->m_AwayStaff, target->m_AwayStaff);
    EXPECT_EQ(33, target->m_SavingPitcher);
    EXPECT_EQ(44, target->m_HomeDesignatedPlayer);
    EXPECT_EQ(11, target->m_WinningPitcher);

    source->m_AwaySheet = Game::MatchNew<Game::TeamStatSheet>(1, 2, false);
    source->CopyTo(target);
    EXPECT_EQ(source->m_AwaySheet, target->m_AwaySheet) << "the sides' sheets are fields too";
    EXPECT_EQ(nullptr, target->m_HomeSheet);
}

TEST(MatchResult, ASideSheetIsTheKeptOneElseBuiltOnceFromTheStaff)
{
    Game::MatchResult* result = ScriptNew<Game::MatchResult>();
    EXPECT_EQ(nullptr, result->GetSideSheet(0)) << "neither sheet nor staff";
    Game::TeamStatSheet* kept = Game::MatchNew<Game::TeamStatSheet>(1, 2, false);
    result->m_HomeSheet = kept;
    result->m_AwayStaff = ScriptNew<Game::PitchingStaff>();
    result->m_AwayStaff->m_Records = ScriptListNew<Game::PlayerMatchStats*>(0);
    EXPECT_EQ(kept, result->GetSideSheet(1));
    Game::TeamStatSheet* built = result->GetSideSheet(0);
    ASSERT_NE(nullptr, built);
    EXPECT_EQ(built, result->GetSideSheet(0)) << "built once";
    EXPECT_EQ(built, result->m_AwaySheet);
}

namespace
{
class MatchResultFixture : public DecisionsTesting::DecisionsFixture
{
protected:
    void SetUp() override
    {
        DecisionsTesting::DecisionsFixture::SetUp();
        // The home side designates its starter (pitcher slot 1), player 211.
        Game::PlayerRecord* starter = ScriptNew<Game::PlayerRecord>();
        starter->m_Row = ScriptNew<Game::PlayerRow>();
        starter->m_Row->m_Id = 211;
        starter->m_PitcherOrder = 1;
        Game::TeamInfo* home = Team(1)->m_Info;
        home->m_Roster = ScriptNewArray<Game::PlayerRecord*>(1);
        (*home->m_Roster)[0] = starter;
        home->m_StarterSlot = 1;
        m_Controller->m_Spray = ScriptNew<Game::SprayChart>();
        m_Controller->m_Spray->Record(0, 1, 3, 2, true, 0);
    }

    // Away 5, home 3: the away starter wins, the home starter loses, two
    // plays in the log.
    void PlayToAnAwayWin()
    {
        SetInning(1, 0);
        Game::PitchingDecisions::LinkRecords(Batter(0, 0), Team(1)->GetPitcher());
        Game::PitchingDecisions::RecordHomeRun(Batter(0, 0));
        Game::PitchingDecisions::AddPlayLogEvent(3, Batter(0, 0), 1);
        Give(Pitcher(0, 1), 27, 3);
        Give(Pitcher(1, 1), 27, 5);
        SetScore(5, 3);
        SetInning(9, 1, 3);
        m_Decisions->UpdateDecisions();
        Game::PitchingDecisions::AddPlayLogEvent(13, Batter(1, 8), 0);
        Game::PitchingDecisions::FinalizeCurrent();
    }
};
}  // namespace

TEST_F(MatchResultFixture, FillTakesCopiesThatLaterPlaysLeaveAlone)
{
    PlayToAnAwayWin();
    Game::MatchResult* result = ScriptNew<Game::MatchResult>();
    result->m_AwayDesignatedPlayer = 77;
    result->Fill(m_Controller);

    EXPECT_EQ(5, result->AwayRuns());
    EXPECT_EQ(3, result->HomeRuns());
    EXPECT_EQ(2, result->m_PlayLog->get_Count());
    EXPECT_EQ(111, result->m_WinningPitcher);
    EXPECT_EQ(211, result->m_LosingPitcher);
    EXPECT_EQ(0, result->m_SavingPitcher);
    EXPECT_EQ(111, result->AwayDecisionPitcher());
    EXPECT_EQ(211, result->HomeDecisionPitcher());
    EXPECT_EQ(0, result->WinnerSideMark()) << "the away side is not the user's";
    EXPECT_EQ(1, result->LoserSideMark()) << "the home side is the user's";
    EXPECT_EQ(211, result->m_HomeDesignatedPlayer);
    EXPECT_EQ(77, result->m_AwayDesignatedPlayer) << "an away side without its designated player keeps the field";
    ASSERT_NE(nullptr, result->m_SideCounters);
    EXPECT_EQ(1, result->m_SideCounters->m_Away->GetCounter(9));
    EXPECT_EQ(1, result->m_AwayStaff->Find(101)->GetBatting(Game::BatterStat::HomeRuns));

    // The match goes on: nothing copied changes.
    SetScore(6, 3);
    m_Controller->m_State->m_Scoreboard->m_Inning = 10;
    Game::PitchingDecisions::RecordHomeRun(Batter(0, 0));
    Game::PitchingDecisions::AddPlayLogEvent(3, Batter(0, 0), 1);
    m_Controller->m_Plays->GetAt(0)->m_Value = 42;
    m_Controller->m_Spray->Record(0, 1, 3, 2, true, 0);
    EXPECT_EQ(5, result->AwayRuns());
    EXPECT_EQ(9, result->m_Scoreboard->m_Inning);
    EXPECT_EQ(2, result->m_PlayLog->get_Count());
    EXPECT_EQ(1, result->m_PlayLog->GetAt(0)->m_Value);
    EXPECT_EQ(1, result->m_AwayStaff->Find(101)->GetBatting(Game::BatterStat::HomeRuns));
    EXPECT_EQ(1, result->m_SideCounters->m_Away->GetCounter(9));
}

TEST_F(MatchResultFixture, ClearAfterFillEmptiesEveryField)
{
    PlayToAnAwayWin();
    Game::MatchResult* result = ScriptNew<Game::MatchResult>();
    result->Fill(m_Controller);
    result->Clear();
    EXPECT_FALSE(result->HasScoreboard());
    EXPECT_EQ(nullptr, result->m_PlayLog);
    EXPECT_EQ(nullptr, result->m_SideCounters);
    EXPECT_EQ(nullptr, result->m_AwayStaff);
    EXPECT_EQ(nullptr, result->m_HomeStaff);
    EXPECT_EQ(0, result->m_WinningPitcher);
    EXPECT_EQ(0, result->m_LosingPitcher);
    EXPECT_EQ(0, result->m_SavingPitcher);
    EXPECT_EQ(0, result->m_AwayDesignatedPlayer);
    EXPECT_EQ(0, result->m_HomeDesignatedPlayer);
}

TEST_F(MatchResultFixture, WithoutASprayChartTheSideCountersStay)
{
    m_Controller->m_Spray = nullptr;
    Game::SprayChart* kept = ScriptNew<Game::SprayChart>();
    Game::MatchResult* result = ScriptNew<Game::MatchResult>();
    result->m_SideCounters = kept;
    result->Fill(m_Controller);
    EXPECT_EQ(kept, result->m_SideCounters);
    EXPECT_EQ(0, result->m_WinningPitcher) << "tied, nobody decided";
}
