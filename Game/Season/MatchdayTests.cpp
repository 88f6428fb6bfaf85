#include <gtest/gtest.h>
#include "Game/Core/GameLogRecorder.h"
#include "Game/Data/Hub/SeasonSettings.h"
#include "Game/Data/PlayerTables.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Data/Players/PlayerRecordTestTables.h"
#include "Game/Data/Players/PlayerStore.h"
#include "Game/Match/Model/TeamTotals.h"
#include "Game/Season/GameSlot.h"
#include "Game/Season/Matchday.h"
#include "Game/Season/ScheduleLoader.h"
#include "Game/Season/SeasonTeamStatSheet.h"
#include "Game/Season/StandingsGroup.h"
#include "Game/Season/TeamStanding.h"
#include "Game/Season/WinLossRecord.h"
#include "Game/Season/testing/CandidateTestSupport.h"
#include "Game/Season/testing/SeasonTestSupport.h"

using Game::GameSlot;
using Game::MatchNew;
using Game::Matchday;
using Game::ScheduledGame;
using SeasonTesting::Games;
using SeasonTesting::NewGame;
using SeasonTesting::Played;

namespace
{
constexpr int32_t kMatchdayUser = 301;

class MatchdayTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Game::TeamTable::get_Instance()->Unload();
        SeasonTesting::AddTeamRow(302, 72);
        SeasonTesting::AddTeamRow(304, 74);
        m_Day = MatchNew<Matchday>(5);
        m_Settings = ScriptNew<Game::SeasonSettings>();
        m_Settings->SetSeason(kMatchdayUser, 9);
        m_Info = MatchNew<Game::MatchInfo>(6);
        m_Clubs = SeasonTesting::Clubs({301, 302, 303, 304}, kMatchdayUser);
    }
    void TearDown() override { Game::TeamTable::get_Instance()->Unload(); }

    // Day 3: 303 at 304, then the user (301) at 302.
    void SetUpDay()
    {
        m_Other = NewGame(3, 1, 303, 304);
        m_User = NewGame(3, 2, 301, 302, true);
        ASSERT_TRUE(m_Day->Setup(3, Games({m_Other, m_User})));
    }
    GameSlot* Slot(int32_t index) { return ScriptListGet(m_Day->m_Slots, index); }
    // The match of a slot's game as the season would hand it back.
    void Finish(int32_t awayTeam, int32_t awayRuns, int32_t homeTeam, int32_t homeRuns, int32_t code)
    {
        m_Info->ResetForSetup();
        m_Info->m_Rules->m_FirstValue = code;
        SeasonTesting::AddSide(m_Info, 0, awayTeam, awayTeam == kMatchdayUser);
        SeasonTesting::AddSide(m_Info, 1, homeTeam, homeTeam == kMatchdayUser);
        Played(awayTeam, awayRuns, homeTeam, homeRuns)->CopyTo(m_Info->m_Result);
    }

    Matchday* m_Day = nullptr;
    Game::SeasonSettings* m_Settings = nullptr;
    Game::MatchInfo* m_Info = nullptr;
    Game::SeasonClubList* m_Clubs = nullptr;
    ScheduledGame* m_Other = nullptr;
    ScheduledGame* m_User = nullptr;
};
}  // namespace

TEST_F(MatchdayTest, InitResetAndSetupKeepOnlyTheDaysGames)
{
    Matchday* empty = MatchNew<Matchday>(0);
    EXPECT_EQ(nullptr, empty->m_Slots) << "no capacity, no list";
    empty->Reset();
    EXPECT_EQ(nullptr, empty->m_Slots);

    EXPECT_FALSE(m_Day->AllPlayed()) << "no slot";
    EXPECT_FALSE(m_Day->Setup(4, Games({NewGame(3, 1, 303, 304)}))) << "no game of day 4";
    EXPECT_EQ(4, m_Day->m_Day);
    EXPECT_TRUE(m_Day->Setup(3, Games({NewGame(3, 1, 303, 304), NewGame(2, 1, 301, 302), NewGame(3, 2, 301, 302, false, 0, 4)})));
    EXPECT_EQ(2, ScriptListCount(m_Day->m_Slots));
    EXPECT_EQ(2, m_Day->get_DayIndex());
    EXPECT_EQ(0, m_Day->GetStageValueA());
    EXPECT_EQ(4, m_Day->GetStageValueB()) << "the first value of 1 or more";
    EXPECT_TRUE(m_Day->IsBelowStageValueB(3));
    EXPECT_FALSE(m_Day->IsBelowStageValueA(0));
    EXPECT_FALSE(Slot(0)->m_IsOpenPairing);
    EXPECT_NE(nullptr, Slot(0)->m_Result);
    EXPECT_FALSE(m_Day->AllPlayed());

    m_Day->Reset();
    EXPECT_EQ(nullptr, m_Day->m_Slots);
    EXPECT_EQ(0, m_Day->m_Day);
    m_Day->Init(5);
    EXPECT_EQ(0, ScriptListCount(m_Day->m_Slots));
}

TEST_F(MatchdayTest, SetupOrOpenKeepsTheGamesFromTheSecondStageValueAndOpensOnePairingBelowIt)
{
    Game::ScheduleTable::SetPlaceholderTeamIds(91, 92);
    auto dayGames = [] { return Games({NewGame(7, 1, 303, 304, false, 2, 3), NewGame(7, 2, 301, 302, true, 0, 3)}); };
    EXPECT_TRUE(m_Day->SetupOrOpen(7, dayGames(), 3));
    EXPECT_FALSE(m_Day->m_IsOpenPairingDay);
    EXPECT_EQ(2, ScriptListCount(m_Day->m_Slots)) << "the counter equals the stage value";

    EXPECT_TRUE(m_Day->SetupOrOpen(7, dayGames(), 2));
    EXPECT_TRUE(m_Day->m_IsOpenPairingDay);
    ASSERT_EQ(1, ScriptListCount(m_Day->m_Slots));
    GameSlot* open = Slot(0);
    EXPECT_TRUE(open->m_IsOpenPairing);
    EXPECT_EQ(701, open->get_GameCode());
    EXPECT_EQ(91, open->get_AwayTeamId());
    EXPECT_EQ(92, open->get_HomeTeamId());
    EXPECT_TRUE(open->get_IsUserGame());
    EXPECT_EQ(2, open->get_StageValueA());
    EXPECT_EQ(3, open->get_StageValueB());
    EXPECT_FALSE(open->m_Game->m_IsPlayed);

    EXPECT_TRUE(m_Day->SetupOrOpen(8, Games({NewGame(8, 1, 303, 304)}), 0)) << "no stage value: always the games";
    EXPECT_FALSE(m_Day->m_IsOpenPairingDay);
    EXPECT_FALSE(m_Day->SetupOrOpen(9, Games({}), 0));
    Game::ScheduleTable::SetPlaceholderTeamIds(0, 0);
}

TEST_F(MatchdayTest, ASlotCopiesItsResultWritesItToTheGameAndKnowsTheWinner)
{
    SetUpDay();
    GameSlot* slot = Slot(1);
    EXPECT_FALSE(slot->get_IsPlayed());
    EXPECT_FALSE(slot->WriteResultToGame());
    EXPECT_FALSE(slot->TeamWon(301));
    Game::MatchResult* result = Played(301, 2, 302, 5);
    slot->StoreResult(result);
    EXPECT_NE(result, slot->m_Result) << "the slot keeps its own object";
    EXPECT_EQ(result->m_Scoreboard, slot->m_Result->m_Scoreboard);
    EXPECT_TRUE(slot->get_IsPlayed());
    EXPECT_TRUE(slot->TeamWon(302));
    EXPECT_FALSE(slot->TeamWon(301));
    EXPECT_FALSE(slot->TeamWon(999));
    EXPECT_TRUE(slot->WriteResultToGame());
    EXPECT_TRUE(m_User->m_IsPlayed);
    EXPECT_EQ(2, m_User->m_AwayScore);
    EXPECT_EQ(5, m_User->m_HomeScore);
    EXPECT_EQ(302, m_User->m_AwayDesignatedPlayerId);
    EXPECT_EQ(303, m_User->m_HomeDesignatedPlayerId);

    GameSlot* draw = Slot(0);
    draw->StoreResult(Played(303, 4, 304, 4));
    EXPECT_FALSE(draw->TeamWon(303)) << "a draw is no win";
    EXPECT_FALSE(draw->TeamWon(304));

    Game::TeamInfo* away = ScriptNew<Game::TeamInfo>();
    draw->SetTeamInfos(away, away);
    EXPECT_EQ(nullptr, draw->m_AwayTeamInfo) << "only a user-team game keeps its sides";
    slot->SetTeamInfos(away, nullptr);
    EXPECT_EQ(away, slot->m_AwayTeamInfo);
}

TEST_F(MatchdayTest, PrepareMatchTakesTheUsersGameThenTheFirstUnplayedAndLoadsHomeThenAway)
{
    SetUpDay();
    SeasonTesting::LoaderRecorder loader;
    m_Clubs->FindById(301)->m_StageGames = 7;
    m_Clubs->FindById(302)->m_StageGames = 10;
    m_Info->m_Rules->m_FirstValue = 77;
    SeasonTesting::AddSide(m_Info, 0, 999, false);

    ASSERT_TRUE(m_Day->PrepareMatch(m_Info, m_Settings, m_Clubs));
    EXPECT_EQ(302, m_Info->m_Rules->m_FirstValue) << "the user's game first";
    EXPECT_EQ(72, m_Info->m_Rules->m_StadiumId) << "the home team's stadium";
    EXPECT_TRUE(m_Info->m_Rules->m_RuleFlag1);
    const std::vector<SeasonTesting::LoadCall> expected = {{1, 9, 302, 0, false}, {0, 9, 301, 2, true}};
    EXPECT_EQ(expected, SeasonTesting::LoaderRecorder::Calls()) << "side 1 then side 0, rotation = stage games mod 5";
    EXPECT_EQ(2, m_Info->get_Teams()->get_Count()) << "the earlier side was cleared";

    Slot(1)->StoreResult(Played(301, 1, 302, 0));
    SeasonTesting::LoaderRecorder::Calls().clear();
    ASSERT_TRUE(m_Day->PrepareMatch(m_Info, m_Settings, SeasonTesting::Clubs({}, 0)));
    EXPECT_EQ(301, m_Info->m_Rules->m_FirstValue) << "the user's game is played: the first unplayed game";
    EXPECT_EQ(74, m_Info->m_Rules->m_StadiumId);
    const std::vector<SeasonTesting::LoadCall> others = {{1, 9, 304, 0, false}, {0, 9, 303, 0, false}};
    EXPECT_EQ(others, SeasonTesting::LoaderRecorder::Calls()) << "rotation 0 for clubs not in the list";

    Slot(0)->StoreResult(Played(303, 1, 304, 0));
    GameLogTesting::Recorder log;
    EXPECT_FALSE(m_Day->PrepareMatch(m_Info, m_Settings, m_Clubs));
    EXPECT_EQ(1, log.Count(Game::GameLogKind::WarningFormat));
}

TEST_F(MatchdayTest, ApplyFinishedMatchRefusesUnplayedOrSwappedMatchesAndStoresACopy)
{
    SetUpDay();
    GameLogTesting::Recorder log;
    m_Info->m_Rules->m_FirstValue = 302;
    EXPECT_FALSE(m_Day->ApplyFinishedMatch(m_Info, false, nullptr)) << "not played";

    Finish(301, 3, 302, 1, 399);
    EXPECT_FALSE(m_Day->ApplyFinishedMatch(m_Info, false, nullptr)) << "no such game";

    Finish(302, 1, 301, 3, 302);
    EXPECT_FALSE(m_Day->ApplyFinishedMatch(m_Info, true, nullptr)) << "teams swapped";
    EXPECT_FALSE(Slot(1)->get_IsPlayed()) << "the slot is left";
    EXPECT_EQ(nullptr, Slot(1)->m_AwayTeamInfo);
    EXPECT_EQ(3, log.Count(Game::GameLogKind::WarningFormat));

    Finish(301, 3, 302, 1, 302);
    Game::Scoreboard* board = m_Info->m_Result->m_Scoreboard;
    ASSERT_TRUE(m_Day->ApplyFinishedMatch(m_Info, true, nullptr));
    EXPECT_TRUE(Slot(1)->get_IsPlayed());
    EXPECT_EQ(board, Slot(1)->m_Result->m_Scoreboard);
    ASSERT_NE(nullptr, Slot(1)->m_AwayTeamInfo);
    EXPECT_EQ(301, Slot(1)->m_AwayTeamInfo->m_TeamId);
    EXPECT_EQ(302, Slot(1)->m_HomeTeamInfo->m_TeamId);
    EXPECT_FALSE(m_Info->m_Result->HasScoreboard()) << "the description's result is cleared";
    EXPECT_EQ(0, m_Info->get_Teams()->get_Count());
    EXPECT_EQ(302, m_Info->m_Rules->m_FirstValue) << "the rules stay";
    EXPECT_EQ(nullptr, m_Day->m_BestLine) << "no best performer without a scorer";

    Finish(303, 2, 304, 2, 301);
    ASSERT_TRUE(m_Day->ApplyFinishedMatch(m_Info, false, nullptr));
    EXPECT_EQ(nullptr, Slot(0)->m_AwayTeamInfo) << "not a user-team game";
    EXPECT_TRUE(m_Day->AllPlayed());
}

TEST_F(MatchdayTest, ApplyFinishedMatchWithPickBestKeepsTheMatchsBestPerformersLine)
{
    SetUpDay();
    CandidateTesting::FixedScorer* scorer = ScriptNew<CandidateTesting::FixedScorer>();
    // The pitchers' marks are their side's runs + 1: the away pitcher's 4
    // beats the home pitcher's 2 and the batters' 0.
    Finish(301, 3, 302, 1, 302);
    ASSERT_TRUE(m_Day->ApplyFinishedMatch(m_Info, true, scorer));
    Game::TeamStatSheet* away = Slot(1)->m_Result->m_AwaySheet;
    ASSERT_NE(nullptr, away);
    EXPECT_EQ(ScriptListGet(away->m_Pitchers, 0), m_Day->m_BestLine);

    Finish(303, 2, 304, 2, 301);
    scorer->matchBatterOffset = 10;
    ASSERT_TRUE(m_Day->ApplyFinishedMatch(m_Info, false, scorer));
    EXPECT_EQ(ScriptListGet(away->m_Pitchers, 0), m_Day->m_BestLine) << "without pickBest the line stays";
}

TEST_F(MatchdayTest, ApplyResultsStopsAtAnUnplayedSlotKeepingTheEarlierScores)
{
    SetUpDay();
    Slot(0)->StoreResult(Played(303, 6, 304, 2));
    GameLogTesting::Recorder log;
    EXPECT_FALSE(m_Day->ApplyResults(m_Clubs, true));
    EXPECT_TRUE(m_Other->m_IsPlayed) << "not atomic: the first slot is written";
    EXPECT_EQ(6, m_Other->m_AwayScore);
    EXPECT_EQ(1, m_Clubs->FindById(303)->m_Standing->m_Wins);
    EXPECT_FALSE(m_User->m_IsPlayed);
}

TEST_F(MatchdayTest, ApplyResultsFillsStandingsSheetsAttachmentsAndHeadToHead)
{
    PlayerRecordTesting::PlayerRecordTables tables;
    for (int32_t id : {3010, 3011})
    {
        PlayerRecordTesting::PlayerRowDesc desc;
        desc.id = id;
        tables.AddPlayer(desc);
    }
    tables.Load();
    Game::SeasonClub* user = m_Clubs->FindById(301);
    user->m_Roster = ScriptNew<Game::PlayerStore>();
    user->m_Roster->AddPlayer(Game::PlayerStore::kMainGroup, Game::PlayerRecord::Create(3010, 3010));
    Game::SeasonClub* rival = m_Clubs->FindById(302);
    Game::TeamTotals* totals = MatchNew<Game::TeamTotals>(302);
    rival->m_AttachmentA = totals;
    Game::WinLossRecord* record = ScriptNew<Game::WinLossRecord>();
    rival->m_AttachmentB = record;

    SetUpDay();
    Slot(0)->StoreResult(Played(303, 2, 304, 5));
    Slot(1)->StoreResult(Played(301, 4, 302, 1));
    ASSERT_TRUE(m_Day->ApplyResults(m_Clubs, true));

    EXPECT_TRUE(m_Other->m_IsPlayed && m_User->m_IsPlayed);
    EXPECT_EQ(1, m_Clubs->FindById(304)->m_Standing->m_Wins);
    EXPECT_EQ(1, m_Clubs->FindById(303)->m_Standing->m_Losses);
    EXPECT_EQ(1, user->m_Standing->m_Wins);
    EXPECT_EQ(1, user->m_StageGames);
    EXPECT_EQ(1, rival->m_Standing->m_Losses);
    EXPECT_EQ(1, rival->m_StageGames);

    EXPECT_EQ(1, ScriptListCount(user->m_SeasonStats->m_Batters)) << "the user's batter is on the roster";
    EXPECT_EQ(0, ScriptListCount(user->m_SeasonStats->m_Pitchers)) << "instance 3011 is not on the user's roster";
    EXPECT_EQ(1, ScriptListCount(rival->m_SeasonStats->m_Batters)) << "no roster rule for another club";
    EXPECT_EQ(2, totals->m_Batting->GetStat(3)) << "the home side's lines into the totals";
    EXPECT_EQ(1, record->m_Losses);

    EXPECT_EQ(1, rival->m_SeasonStats->m_Record->m_Wins) << "head to head: the user's team scored more";
    EXPECT_EQ(0, user->m_SeasonStats->m_Record->get_Games()) << "not for the user's own club";
    EXPECT_EQ(0, m_Clubs->FindById(303)->m_SeasonStats->m_Record->get_Games()) << "only user-team games";
    EXPECT_EQ(0, ScriptListCount(rival->m_SecondStats->m_Batters));
}

TEST_F(MatchdayTest, ApplyResultsOnAnOpenPairingDayWritesTheFirstScoreAndNoStanding)
{
    Game::ScheduleTable::SetPlaceholderTeamIds(301, 302);
    ASSERT_TRUE(m_Day->SetupOrOpen(4, Games({NewGame(4, 1, 303, 304, false, 0, 2)}), 0));
    Game::ScheduleTable::SetPlaceholderTeamIds(0, 0);
    Slot(0)->StoreResult(Played(301, 3, 302, 0));
    EXPECT_TRUE(m_Day->ApplyResults(m_Clubs, true));
    EXPECT_TRUE(Slot(0)->m_Game->m_IsPlayed);
    EXPECT_EQ(3, Slot(0)->m_Game->m_AwayScore);
    EXPECT_EQ(0, m_Clubs->FindById(301)->m_Standing->GamesPlayed());
    EXPECT_EQ(0, ScriptListCount(m_Clubs->FindById(301)->m_SeasonStats->m_Batters));
}

TEST_F(MatchdayTest, ApplyResultsWithoutStandingsFillsOnlyTheSecondSheets)
{
    SetUpDay();
    Slot(0)->StoreResult(Played(303, 2, 304, 5));
    Slot(1)->StoreResult(Played(301, 4, 302, 1));
    ASSERT_TRUE(m_Day->ApplyResults(m_Clubs, false));
    EXPECT_TRUE(m_User->m_IsPlayed);
    Game::SeasonClub* home = m_Clubs->FindById(304);
    EXPECT_EQ(0, home->m_Standing->GamesPlayed());
    EXPECT_EQ(0, ScriptListCount(home->m_SeasonStats->m_Batters));
    ASSERT_EQ(1, ScriptListCount(home->m_SecondStats->m_Batters));
    EXPECT_EQ(6, ScriptListGet(home->m_SecondStats->m_Batters, 0)->GetStat(3)) << "the home side's lines";
    EXPECT_EQ(1, ScriptListCount(m_Clubs->FindById(301)->m_SecondStats->m_Batters)) << "a user's club without a roster keeps every line";
    EXPECT_EQ(0, m_Clubs->FindById(302)->m_SeasonStats->m_Record->get_Games());
}

TEST_F(MatchdayTest, TheDaysLinesAreCollectedHomeSideFirstAndTheUsersSideAlone)
{
    SetUpDay();
    ScriptingListOf<Game::BatterStatLine*>* batters = nullptr;
    ScriptingListOf<Game::PitcherStatLine*>* pitchers = nullptr;
    Slot(1)->StoreResult(Played(301, 4, 302, 1));
    EXPECT_FALSE(m_Day->CollectOtherGameLines(batters, pitchers)) << "only the user's game is played";
    ASSERT_NE(nullptr, batters);
    EXPECT_EQ(0, ScriptListCount(batters));

    Slot(0)->StoreResult(Played(303, 2, 304, 5));
    EXPECT_TRUE(m_Day->CollectOtherGameLines(batters, pitchers));
    ASSERT_EQ(2, ScriptListCount(batters));
    EXPECT_EQ(304, ScriptListGet(batters, 0)->m_TeamId) << "home side first";
    EXPECT_EQ(303, ScriptListGet(batters, 1)->m_TeamId);
    EXPECT_EQ(304, ScriptListGet(pitchers, 0)->m_TeamId);

    EXPECT_FALSE(m_Day->CollectUserGameLines(batters, pitchers)) << "no side marked as the user's";
    Game::TeamInfo* away = ScriptNew<Game::TeamInfo>();
    Game::TeamInfo* home = ScriptNew<Game::TeamInfo>();
    home->m_IsUser = true;
    Slot(1)->SetTeamInfos(away, home);
    EXPECT_TRUE(m_Day->CollectUserGameLines(batters, pitchers));
    ASSERT_EQ(1, ScriptListCount(batters));
    EXPECT_EQ(302, ScriptListGet(batters, 0)->m_TeamId) << "the side marked as the user's";
    away->m_IsUser = true;
    EXPECT_TRUE(m_Day->CollectUserGameLines(batters, pitchers));
    EXPECT_EQ(301, ScriptListGet(batters, 0)->m_TeamId) << "side 0 tested first";
}

TEST_F(MatchdayTest, RefreshStandingsRanksEveryGroup)
{
    Game::StandingsGroupList* groups = MatchNew<Game::StandingsGroupList>(1);
    Game::TeamStanding* a = MatchNew<Game::TeamStanding>(301, 1, 1, 0);
    Game::TeamStanding* b = MatchNew<Game::TeamStanding>(302, 1, 1, 0);
    a->AddResult(-1);
    b->AddResult(1);
    groups->AddStanding(a, 0, false);
    groups->AddStanding(b, 0, false);
    EXPECT_TRUE(Matchday::RefreshStandings(groups));
    EXPECT_EQ(1, b->m_Rank);
    EXPECT_EQ(2, a->m_Rank);
}
