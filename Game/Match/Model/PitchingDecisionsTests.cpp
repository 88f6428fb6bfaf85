#include <functional>
#include <string>
#include <vector>
#include "Game/Core/GameLog.h"
#include "Game/Match/Control/ModeSideRecords.h"
#include "Game/Match/Model/MatchNew.h"
#include "Game/Match/Model/DecisionsTestSupport.h"

namespace
{

int& DecisionsErrorCount()
{
    static int count = 0;
    return count;
}

void DecisionsCountErrors(Game::GameLogKind kind, ScriptingStringPtr, ScriptingObjectArray*)
{
    if (kind == Game::GameLogKind::ErrorFormat || kind == Game::GameLogKind::Error)
        ++DecisionsErrorCount();
}

struct DecisionsRecorderCase
{
    const char* name;
    std::function<void(Game::MatchPlayer* batter)> record;
    std::vector<Game::BatterStat> batting;
    std::vector<Game::PitcherStat> faced;
    std::vector<Game::PitcherStat> current;
    int32_t hits;
    int32_t walksAndHitBatters;
};

int32_t DecisionsSum(Game::StatLineBase* line)
{
    int32_t sum = 0;
    for (int32_t i = 0; i < 18; ++i)
        sum += line->GetStat(i);
    return sum;
}

class PitchingDecisionsFixture : public DecisionsTesting::DecisionsFixture
{
protected:
    // Top of the inning: away batter 101 faces the home starter 211.
    Game::PlayerMatchStats* LinkLeadoff()
    {
        SetInning(1, 0);
        Game::PitchingDecisions::LinkRecords(Batter(0, 0), Team(1)->GetPitcher());
        return Record(0, 101);
    }
};
}  // namespace

TEST_F(PitchingDecisionsFixture, EveryRecorderRowCountsForBatterPitcherCurrentLineAndSide)
{
    const std::vector<DecisionsRecorderCase> cases = {
        {"single", &Game::PitchingDecisions::RecordSingle, {Game::BatterStat::PlateAppearances, Game::BatterStat::Singles}, {Game::PitcherStat::BattersFaced, Game::PitcherStat::HitsAllowed}, {Game::PitcherStat::HitsAllowed}, 1, 0},
        {"double", &Game::PitchingDecisions::RecordDouble, {Game::BatterStat::PlateAppearances, Game::BatterStat::Doubles}, {Game::PitcherStat::BattersFaced, Game::PitcherStat::HitsAllowed}, {Game::PitcherStat::HitsAllowed}, 1, 0},
        {"triple", &Game::PitchingDecisions::RecordTriple, {Game::BatterStat::PlateAppearances, Game::BatterStat::Triples}, {Game::PitcherStat::BattersFaced, Game::PitcherStat::HitsAllowed}, {Game::PitcherStat::HitsAllowed}, 1, 0},
        {"home run", &Game::PitchingDecisions::RecordHomeRun, {Game::BatterStat::PlateAppearances, Game::BatterStat::HomeRuns}, {Game::PitcherStat::BattersFaced, Game::PitcherStat::HomeRunsAllowed, Game::PitcherStat::HitsAllowed}, {Game::PitcherStat::HitsAllowed, Game::PitcherStat::HomeRunsAllowed}, 1, 0},
        {"walk", &Game::PitchingDecisions::RecordWalk, {Game::BatterStat::PlateAppearances, Game::BatterStat::Walks}, {Game::PitcherStat::BattersFaced, Game::PitcherStat::Walks}, {Game::PitcherStat::Walks}, 0, 1},
        {"hit by pitch", &Game::PitchingDecisions::RecordHitByPitch, {Game::BatterStat::PlateAppearances, Game::BatterStat::HitByPitch}, {Game::PitcherStat::BattersFaced, Game::PitcherStat::HitBatters}, {Game::PitcherStat::HitBatters}, 0, 1},
        {"sacrifice", &Game::PitchingDecisions::RecordSacrifice, {Game::BatterStat::PlateAppearances, Game::BatterStat::Sacrifices}, {Game::PitcherStat::BattersFaced, Game::PitcherStat::SacrificesAllowed, Game::PitcherStat::Outs}, {}, 0, 0},
        {"strikeout", &Game::PitchingDecisions::RecordStrikeout, {Game::BatterStat::PlateAppearances, Game::BatterStat::Strikeouts}, {Game::PitcherStat::BattersFaced, Game::PitcherStat::Strikeouts, Game::PitcherStat::Outs}, {}, 0, 0},
        {"batted out", &Game::PitchingDecisions::RecordBattedOut, {Game::BatterStat::PlateAppearances}, {Game::PitcherStat::BattersFaced, Game::PitcherStat::Outs}, {}, 0, 0},
        {"reached on error", &Game::PitchingDecisions::RecordReachedOnError, {Game::BatterStat::PlateAppearances}, {Game::PitcherStat::BattersFaced}, {}, 0, 0},
        {"plate appearance", &Game::PitchingDecisions::RecordPlateAppearance, {Game::BatterStat::PlateAppearances}, {Game::PitcherStat::BattersFaced}, {}, 0, 0},
        {"steal", [](Game::MatchPlayer* p) { Game::PitchingDecisions::RecordStealAttempt(p, true); }, {Game::BatterStat::StealAttempts, Game::BatterStat::Steals}, {}, {}, 0, 0},
        {"caught stealing", [](Game::MatchPlayer* p) { Game::PitchingDecisions::RecordStealAttempt(p, false); }, {Game::BatterStat::StealAttempts}, {}, {}, 0, 0},
        {"run", &Game::PitchingDecisions::RecordRun, {Game::BatterStat::Runs}, {Game::PitcherStat::EarnedRuns}, {Game::PitcherStat::EarnedRuns}, 0, 0},
        {"runs batted in", [](Game::MatchPlayer* p) { Game::PitchingDecisions::RecordRunsBattedIn(p, 1); }, {Game::BatterStat::RunsBattedIn}, {}, {}, 0, 0},
    };
    for (const DecisionsRecorderCase& c : cases)
    {
        m_Decisions->Reset();
        Game::Scoreboard* board = m_Controller->m_State->m_Scoreboard;
        board->m_AwayTotals->m_Hits = 0;
        board->m_AwayTotals->m_WalksAndHitBatters = 0;
        Game::PlayerMatchStats* batter = LinkLeadoff();
        Game::PlayerMatchStats* pitcher = Record(1, 211);
        const int32_t gamesBefore = DecisionsSum(pitcher->m_Pitching);
        const int32_t batterGamesBefore = DecisionsSum(batter->m_Batting);
        c.record(Batter(0, 0));
        for (Game::BatterStat stat : c.batting)
            EXPECT_EQ(1, batter->GetBatting(stat)) << c.name;
        EXPECT_EQ(static_cast<int32_t>(c.batting.size()), DecisionsSum(batter->m_Batting) - batterGamesBefore) << c.name;
        for (Game::PitcherStat stat : c.faced)
            EXPECT_EQ(1, pitcher->GetPitching(stat)) << c.name;
        EXPECT_EQ(static_cast<int32_t>(c.faced.size()), DecisionsSum(pitcher->m_Pitching) - gamesBefore) << c.name;
        Game::PitcherStatLine* current = Game::PitchingDecisions::get_CurrentPitcherLine();
        for (Game::PitcherStat stat : c.current)
            EXPECT_EQ(1, current->GetStat(static_cast<int32_t>(stat))) << c.name;
        EXPECT_EQ(static_cast<int32_t>(c.current.size()), DecisionsSum(current)) << c.name;
        EXPECT_EQ(c.hits, board->m_AwayTotals->m_Hits) << c.name;
        EXPECT_EQ(c.walksAndHitBatters, board->m_AwayTotals->m_WalksAndHitBatters) << c.name;
        EXPECT_EQ(0, board->m_HomeTotals->m_Hits) << c.name;
    }
}

TEST_F(PitchingDecisionsFixture, TheRunOfABatterWhoReachedOnAnErrorIsUnearnedForThePitcherOnly)
{
    Game::PlayerMatchStats* batter = LinkLeadoff();
    Game::PitchingDecisions::RecordReachedOnError(Batter(0, 0));
    Game::PitchingDecisions::RecordRun(Batter(0, 0));
    EXPECT_EQ(1, Batting(batter, Game::BatterStat::Runs));
    EXPECT_EQ(0, Pitching(Record(1, 211), Game::PitcherStat::EarnedRuns));
    EXPECT_EQ(1, Game::PitchingDecisions::get_CurrentPitcherLine()->GetStat(static_cast<int32_t>(Game::PitcherStat::EarnedRuns)))
        << "the current-pitcher line counts the run all the same";
    Game::PitchingDecisions::LinkRecords(Batter(0, 0), Team(1)->GetPitcher());
    EXPECT_FALSE(batter->get_IsMarked()) << "the next plate appearance starts unmarked";
}

TEST_F(PitchingDecisionsFixture, TheErrorRecorderChargesAPitcherOnHisPitchingLine)
{
    SetInning(3, 0);
    Game::PitchingDecisions::RecordError(Team(1)->GetPitcher(), 2);
    EXPECT_EQ(2, Pitching(Record(1, 211), Game::PitcherStat::Errors));
    EXPECT_EQ(0, Batting(Record(1, 211), Game::BatterStat::Errors));
    Game::MatchPlayer* shortstop = Batter(1, 4);
    shortstop->m_Position = 6;
    Game::PitchingDecisions::RecordError(shortstop, 1);
    EXPECT_EQ(1, Batting(Record(1, 205), Game::BatterStat::Errors));
    EXPECT_EQ(2, m_Controller->m_State->m_Scoreboard->m_HomeTotals->m_Errors) << "one per error on the fielding side";
    EXPECT_EQ(0, m_Controller->m_State->m_Scoreboard->m_AwayTotals->m_Errors);
}

TEST_F(PitchingDecisionsFixture, RecordersIgnoreAPlayerWithoutAMatchRecord)
{
    SetInning(1, 0);
    Game::MatchPlayer* stranger = DecisionsTesting::MakePlayer(999, 3);
    Game::PitchingDecisions::RecordSingle(stranger);
    Game::PitchingDecisions::RecordRun(nullptr);
    Game::PitchingDecisions::RecordError(stranger, 1);
    EXPECT_EQ(0, m_Controller->m_State->m_Scoreboard->m_AwayTotals->m_Hits);
    EXPECT_EQ(0, m_Controller->m_State->m_Scoreboard->m_HomeTotals->m_Errors);
    EXPECT_EQ(nullptr, Game::PitchingDecisions::FindRecord(0, 0));
    EXPECT_EQ(nullptr, Game::PitchingDecisions::FindRecord(999, 0));
    EXPECT_EQ(Record(0, 105), Game::PitchingDecisions::FindRecord(105, 0));
    EXPECT_EQ(nullptr, Game::PitchingDecisions::FindRecord(105, 1));
}

TEST_F(PitchingDecisionsFixture, RecordersCreditThePlayersOwnStats)
{
    SetInning(1, 0);
    EXPECT_EQ(Record(0, 101), Batter(0, 0)->m_Stats) << "the staff's entry is the player's stats";
    // A player whose stats the staffs do not list is still credited: his
    // own stats are his record.
    Game::MatchPlayer* guest = DecisionsTesting::MakePlayer(999, 3);
    Game::PlayerMatchStats* own = Game::MatchNew<Game::PlayerMatchStats>(999, 999, 7, 70);
    guest->m_Stats = own;
    Game::PitchingDecisions::RecordSingle(guest);
    EXPECT_EQ(1, Batting(own, Game::BatterStat::Singles));
    EXPECT_EQ(nullptr, Game::PitchingDecisions::FindRecord(999, 0));
}

TEST_F(PitchingDecisionsFixture, PlayLogEventsGoToTheMainLogOrInTheOnlineKindsToTheSecond)
{
    SetInning(4, 1);
    Game::PitchingDecisions::AddPlayLogEvent(7, Batter(1, 2), 2);
    ASSERT_EQ(1, m_Controller->m_Plays->get_Count());
    Game::PlayLogEvent* event = m_Controller->m_Plays->GetAt(0);
    EXPECT_EQ(1, event->m_Sequence);
    EXPECT_EQ(4, event->m_Inning);
    EXPECT_EQ(1, event->m_Half);
    EXPECT_EQ(203, event->m_Player);
    EXPECT_EQ(7, event->m_Type);
    EXPECT_EQ(99, event->m_FixedValue);
    EXPECT_EQ(2, event->m_Value);
    for (int32_t kind : {4, 5})
    {
        Game::PlayModeHandler* mode = ScriptNew<Game::PlayModeHandler>();
        mode->m_Kind = kind;
        m_Controller->m_ModeSlot->m_Mode = mode;
        Game::PitchingDecisions::AddPlayLogEvent(19, nullptr, 0);
    }
    EXPECT_EQ(1, m_Controller->m_Plays->get_Count());
    ASSERT_EQ(2, m_Controller->m_OnlinePlays->get_Count());
    EXPECT_EQ(0, m_Controller->m_OnlinePlays->GetAt(0)->m_Player);
    EXPECT_EQ(2, m_Controller->m_OnlinePlays->GetAt(1)->m_Sequence);
}

TEST_F(PitchingDecisionsFixture, LeadAndMarginComeFromTheScoreboard)
{
    struct
    {
        int away, home, lead, margin;
    } cases[] = {{5, 3, 0, 2}, {3, 3, 2, 0}, {2, 6, 1, 4}, {0, 0, 2, 0}};
    for (const auto& c : cases)
    {
        SetScore(c.away, c.home);
        EXPECT_EQ(c.lead, Game::PitchingDecisions::ComputeLead()) << c.away << "-" << c.home;
        EXPECT_EQ(c.margin, Game::PitchingDecisions::ComputeMargin()) << c.away << "-" << c.home;
    }
}

TEST_F(PitchingDecisionsFixture, TheTwoReadersOfTheSessionRecordMapTheModeValueApart)
{
    struct
    {
        int flag, mode, update, entry;
    } cases[] = {{1, 1, 15, 15}, {1, 2, 15, 15}, {0, 1, 1, 1}, {0, 2, 15, 15}, {0, 0, 15, 1}, {0, 3, 15, 1}};
    Game::MatchSessionRecord* record = Game::MatchSessionState::get_Instance()->m_Current;
    for (const auto& c : cases)
    {
        record->m_FlagValue = c.flag;
        record->m_ModeValue = c.mode;
        EXPECT_EQ(c.update, Game::PitchingDecisions::StarterThresholdForUpdate()) << c.flag << "/" << c.mode;
        EXPECT_EQ(c.entry, Game::PitchingDecisions::StarterThresholdForEntry()) << c.flag << "/" << c.mode;
    }
}

TEST_F(PitchingDecisionsFixture, TheLosingCandidateIsThePitcherWhoseEarnedRunsCoverTheMargin)
{
    Game::MatchSessionState::get_Instance()->m_Current->m_FlagValue = 1;
    Game::PlayerMatchStats* starter = Pitcher(1, 1);
    Give(starter, 12, 1);
    Game::PlayerMatchStats* reliever = Relieve(1);
    SetInning(5, 0);
    Give(reliever, 0, 2);
    SetScore(3, 1);
    m_Decisions->UpdateDecisions();
    EXPECT_EQ(Game::PitchingDecisions::kAwayLeads, m_Decisions->m_Lead);
    EXPECT_EQ(reliever, m_Decisions->m_LosingCandidate) << "his two runs cover the margin of 2";
    EXPECT_EQ(nullptr, m_Decisions->m_WinningCandidate) << "the away starter is still in";

    // The margin exceeds the reliever's runs: the walk goes back to the starter.
    m_Decisions->ResetState();
    Game::PlayerMatchStats* starter2 = Pitcher(1, 1);
    starter2->StartPitching(1);
    Give(starter2, 12, 2);
    Game::PlayerMatchStats* reliever2 = Pitcher(1, 2);
    reliever2->StartPitching(2);
    Give(reliever2, 0, 1);
    Pitcher(0, 1)->StartPitching(1);
    SetScore(3, 0);
    m_Decisions->UpdateDecisions();
    EXPECT_EQ(starter2, m_Decisions->m_LosingCandidate);
}

TEST_F(PitchingDecisionsFixture, TheChargedPitcherLosesHisHolds)
{
    Game::PlayerMatchStats* reliever = Relieve(1);
    reliever->AddPitching(Game::PitcherStat::Holds, 1);
    Give(reliever, 3, 1);
    SetInning(7, 0);
    SetScore(1, 0);
    m_Decisions->UpdateDecisions();
    EXPECT_EQ(reliever, m_Decisions->m_LosingCandidate);
    EXPECT_EQ(0, Pitching(reliever, Game::PitcherStat::Holds));
}

TEST_F(PitchingDecisionsFixture, AStarterBelowTheThresholdIsNoWinningCandidateUntilTheEnd)
{
    Game::MatchSessionState::get_Instance()->m_Current->m_FlagValue = 1;
    Game::PlayerMatchStats* starter = Pitcher(1, 1);
    Give(starter, 12);
    SetInning(5, 0);
    Game::PlayerMatchStats* reliever = Relieve(1);
    SetInning(5, 1);
    SetScore(0, 2);
    m_Decisions->UpdateDecisions();
    EXPECT_EQ(Game::PitchingDecisions::kHomeLeads, m_Decisions->m_Lead);
    EXPECT_EQ(nullptr, m_Decisions->m_WinningCandidate);
    EXPECT_EQ(0, m_Decisions->WinningPitcherId());
    Give(reliever, 12);
    SetInning(9, 1, 3);
    m_Decisions->Finalize();
    EXPECT_EQ(reliever, m_Decisions->m_WinningCandidate) << "the home side's last pitcher";
    EXPECT_EQ(1, Pitching(reliever, Game::PitcherStat::Wins));
    EXPECT_EQ(Pitcher(0, 1), m_Decisions->m_LosingCandidate);
    EXPECT_EQ(1, Pitching(Pitcher(0, 1), Game::PitcherStat::Losses));
}

TEST_F(PitchingDecisionsFixture, WithTheLowThresholdTheUpdateAcceptsAStarterWithOneOut)
{
    Game::MatchSessionRecord* session = Game::MatchSessionState::get_Instance()->m_Current;
    session->m_FlagValue = 0;
    session->m_ModeValue = 1;
    Game::PlayerMatchStats* starter = Pitcher(1, 1);
    Give(starter, 1);
    SetInning(1, 0, 1);
    Game::PlayerMatchStats* reliever = Relieve(1);
    SetInning(1, 1);
    SetScore(0, 2);
    m_Decisions->UpdateDecisions();
    EXPECT_EQ(starter, m_Decisions->m_WinningCandidate);
    EXPECT_EQ(reliever, m_Decisions->m_SaveCandidate) << "before the 9th the current pitcher is in line for the save";
    EXPECT_EQ(1, Staff(1)->m_SaveRequirement);
}

TEST_F(PitchingDecisionsFixture, AnUnchangedLeadKeepsTheCurrentRelieverInLineForTheSaveByMargin)
{
    SetInning(6, 1);
    SetScore(0, 1);
    m_Decisions->UpdateDecisions();
    Game::PlayerMatchStats* reliever = Relieve(1);
    ASSERT_EQ(Game::PitchingDecisions::kHomeLeads, m_Decisions->m_Lead);
    struct
    {
        int home, inning, requirement;
        bool candidate;
    } cases[] = {{2, 6, 1, true}, {3, 6, 3, true}, {5, 6, 0, false}, {2, 9, 0, false}};
    for (const auto& c : cases)
    {
        m_Decisions->m_SaveCandidate = nullptr;
        Staff(1)->m_SaveRequirement = 0;
        SetInning(c.inning, 1);
        SetScore(0, c.home);
        m_Decisions->UpdateDecisions();
        EXPECT_EQ(c.candidate ? reliever : nullptr, m_Decisions->m_SaveCandidate) << c.home << " in the " << c.inning;
        EXPECT_EQ(c.requirement, Staff(1)->m_SaveRequirement) << c.home << " in the " << c.inning;
    }
    Give(reliever, 1);
    SetInning(7, 1);
    SetScore(0, 2);
    m_Decisions->UpdateDecisions();
    EXPECT_EQ(nullptr, m_Decisions->m_SaveCandidate) << "a reliever with an out is left alone";
}

TEST_F(PitchingDecisionsFixture, ATieClearsEveryCandidate)
{
    SetInning(3, 0);
    SetScore(2, 0);
    m_Decisions->UpdateDecisions();
    ASSERT_NE(nullptr, m_Decisions->m_LosingCandidate == nullptr ? m_Decisions : nullptr);
    m_Decisions->m_WinningCandidate = Pitcher(0, 1);
    SetScore(2, 2);
    m_Decisions->UpdateDecisions();
    EXPECT_EQ(Game::PitchingDecisions::kTied, m_Decisions->m_Lead);
    EXPECT_EQ(nullptr, m_Decisions->m_WinningCandidate);
    EXPECT_EQ(0, m_Decisions->SavingPitcherId());
}

TEST_F(PitchingDecisionsFixture, AnEntryWithoutAnAppearanceIsLoggedAndIgnored)
{
    DecisionsErrorCount() = 0;
    Game::SetGameLogObserver(&DecisionsCountErrors);
    SetScore(0, 2);
    m_Decisions->OnPitcherEntry(Pitcher(1, 3));
    Game::SetGameLogObserver(nullptr);
    EXPECT_EQ(1, DecisionsErrorCount());
    EXPECT_EQ(nullptr, m_Decisions->m_SaveCandidate);
}

TEST_F(PitchingDecisionsFixture, AReliefWithATwoRunLeadIsASaveAndThreeOutsEarnAHold)
{
    Game::MatchSessionState::get_Instance()->m_Current->m_FlagValue = 1;
    Give(Pitcher(1, 1), 21);
    SetScore(1, 3);
    m_Decisions->UpdateDecisions();
    SetInning(8, 0);
    m_Runners->m_OnBase = 0;
    Game::PlayerMatchStats* setup = Relieve(1);
    EXPECT_EQ(Pitcher(1, 1), m_Decisions->m_WinningCandidate);
    EXPECT_EQ(setup, m_Decisions->m_SaveCandidate);
    EXPECT_EQ(1, Staff(1)->m_SaveRequirement);

    Give(setup, 3);
    SetInning(9, 0);
    Game::PlayerMatchStats* closer = Relieve(1);
    EXPECT_EQ(1, Pitching(setup, Game::PitcherStat::Holds));
    EXPECT_EQ(closer, m_Decisions->m_SaveCandidate) << "the new pitcher is tested for the save";
    Give(closer, 3);
    SetInning(9, 0, 3);
    m_Decisions->Finalize();
    EXPECT_EQ(1, Pitching(closer, Game::PitcherStat::Saves));
    EXPECT_EQ(1, Pitching(Pitcher(1, 1), Game::PitcherStat::Wins));
    EXPECT_EQ(closer->m_PlayerId, m_Decisions->SavingPitcherId());
}

TEST_F(PitchingDecisionsFixture, TheEnteringPitchersSaveSituationByMarginRunnersAndInning)
{
    Game::MatchSessionState::get_Instance()->m_Current->m_FlagValue = 1;
    struct
    {
        int home, runners, inning, outs, requirement;
        bool candidate;
    } cases[] = {
        {5, 2, 7, 0, 0, false},  // 2 + 2 < 5: the tying run is not on deck
        {5, 3, 7, 0, 1, true},
        {3, 0, 7, 0, 3, true},
        {3, 0, 9, 0, 3, true},
        {3, 0, 9, 1, 0, false},  // 9th with an out: the tying-run test, 0 + 2 < 3
        {3, 1, 9, 1, 1, true},
        {2, 0, 9, 2, 1, true},
    };
    for (const auto& c : cases)
    {
        Game::PlayerMatchStats* reliever = Pitcher(1, 2);
        reliever->Clear();
        reliever->StartPitching(2);
        m_Decisions->m_WinningCandidate = Pitcher(1, 1);
        m_Decisions->m_SaveCandidate = nullptr;
        Staff(1)->m_SaveRequirement = 0;
        m_Runners->m_OnBase = c.runners;
        SetInning(c.inning, 0, c.outs);
        SetScore(0, c.home);
        m_Decisions->OnPitcherEntry(reliever);
        EXPECT_EQ(c.candidate ? reliever : nullptr, m_Decisions->m_SaveCandidate)
            << "lead " << c.home << " runners " << c.runners << " inning " << c.inning << " outs " << c.outs;
        EXPECT_EQ(c.requirement, Staff(1)->m_SaveRequirement) << "lead " << c.home << " inning " << c.inning;
    }
}

TEST_F(PitchingDecisionsFixture, ALongRelieverBecomesTheSaveCandidateWithRequirementNineAndHoldsIt)
{
    Game::MatchSessionState::get_Instance()->m_Current->m_FlagValue = 1;
    Give(Pitcher(1, 1), 15);
    SetInning(5, 1);
    SetScore(0, 6);
    m_Decisions->UpdateDecisions();
    Game::PlayerMatchStats* longMan = Relieve(1);
    EXPECT_EQ(Pitcher(1, 1), m_Decisions->m_WinningCandidate);
    EXPECT_EQ(nullptr, m_Decisions->m_SaveCandidate) << "6 runs, nobody on";
    Give(longMan, 12, 3);
    SetInning(9, 0);
    Game::PlayerMatchStats* last = Relieve(1);
    EXPECT_EQ(1, Pitching(longMan, Game::PitcherStat::Holds)) << "more than 8 outs and 3 runs (the limit): requirement 9 met";
    EXPECT_EQ(nullptr, m_Decisions->m_SaveCandidate);
    EXPECT_EQ(0, Pitching(last, Game::PitcherStat::Holds));
}

TEST_F(PitchingDecisionsFixture, AnEntryOfTheTrailingOrATiedSideChangesNothing)
{
    SetScore(4, 1);
    m_Decisions->UpdateDecisions();
    Game::PlayerMatchStats* trailing = Relieve(1);
    EXPECT_EQ(nullptr, m_Decisions->m_SaveCandidate);
    SetScore(4, 4);
    m_Decisions->OnPitcherEntry(Relieve(0));
    EXPECT_EQ(nullptr, m_Decisions->m_SaveCandidate);
    EXPECT_EQ(nullptr, m_Decisions->m_WinningCandidate);
    EXPECT_NE(nullptr, trailing);
}

TEST_F(PitchingDecisionsFixture, ATiedEndDecidesNobodyAndClearsTheHoldsOfScoredUponPitchers)
{
    Game::PlayerMatchStats* away = Relieve(0);
    away->AddPitching(Game::PitcherStat::Holds, 1);
    Give(away, 3, 1);
    Game::PlayerMatchStats* home = Relieve(1);
    home->AddPitching(Game::PitcherStat::Holds, 2);
    Give(home, 3, 2);
    Game::PlayerMatchStats* clean = Relieve(1);
    clean->AddPitching(Game::PitcherStat::Holds, 1);
    SetScore(3, 3);
    m_Decisions->m_WinningCandidate = away;
    m_Decisions->Finalize();
    EXPECT_EQ(0, Pitching(away, Game::PitcherStat::Holds));
    EXPECT_EQ(0, Pitching(home, Game::PitcherStat::Holds));
    EXPECT_EQ(1, Pitching(clean, Game::PitcherStat::Holds)) << "no runs, the hold stays";
    for (int32_t side = 0; side < 2; ++side)
        for (int32_t n = 1; n <= 3; ++n)
            if (Game::PlayerMatchStats* p = Pitcher(side, n))
            {
                EXPECT_EQ(0, Pitching(p, Game::PitcherStat::Wins));
                EXPECT_EQ(0, Pitching(p, Game::PitcherStat::Losses));
                EXPECT_EQ(0, Pitching(p, Game::PitcherStat::Saves));
            }
}

TEST_F(PitchingDecisionsFixture, FinalizeFillsMissingCandidatesAndClearsTheTrailingHolds)
{
    Game::PlayerMatchStats* awayReliever = Relieve(0);
    awayReliever->AddPitching(Game::PitcherStat::Holds, 1);
    Give(awayReliever, 6, 1);
    Give(Pitcher(1, 1), 3);
    Game::PlayerMatchStats* longMan = Relieve(1);
    Give(longMan, 24, 1);
    SetScore(1, 2);
    m_Decisions->m_Lead = Game::PitchingDecisions::kHomeLeads;
    m_Decisions->m_WinningCandidate = Pitcher(1, 1);
    m_Decisions->Finalize();
    EXPECT_EQ(0, Pitching(awayReliever, Game::PitcherStat::Holds));
    EXPECT_EQ(awayReliever, m_Decisions->m_LosingCandidate) << "the trailing side's last pitcher";
    EXPECT_EQ(longMan, m_Decisions->m_SaveCandidate) << "more than 8 outs, runs within the limit";
    EXPECT_EQ(1, Pitching(longMan, Game::PitcherStat::Saves));
    EXPECT_EQ(1, Pitching(Pitcher(1, 1), Game::PitcherStat::Wins));
    EXPECT_EQ(211, m_Decisions->WinningPitcherId());
    EXPECT_EQ(112, m_Decisions->LosingPitcherId());
}

TEST_F(PitchingDecisionsFixture, RestoreRebuildsTheCandidatesOfTheLeadingSide)
{
    Game::MatchSessionState::get_Instance()->m_Current->m_FlagValue = 1;
    Give(Pitcher(1, 1), 18);
    Relieve(1);
    SetInning(8, 0);
    SetScore(2, 4);
    m_Decisions->Restore(211, 111, 0, 3, 1);
    EXPECT_EQ(Game::PitchingDecisions::kHomeLeads, m_Decisions->m_Lead);
    EXPECT_EQ(Pitcher(1, 1), m_Decisions->m_WinningCandidate);
    EXPECT_EQ(Pitcher(0, 1), m_Decisions->m_LosingCandidate);
    EXPECT_EQ(nullptr, m_Decisions->m_SaveCandidate) << "with a winning candidate no entry is run";
    EXPECT_EQ(3, Staff(1)->m_SaveRequirement);
    EXPECT_EQ(1, Staff(0)->m_SaveRequirement);

    // Without a saved winner the current home pitcher's entry is run again.
    m_Decisions->Restore(0, 111, 0, 0, 0);
    EXPECT_EQ(Pitcher(1, 1), m_Decisions->m_WinningCandidate);
    EXPECT_EQ(Pitcher(1, 2), m_Decisions->m_SaveCandidate);
    EXPECT_EQ(0, Staff(1)->m_SaveRequirement) << "the requirements given win over the entry's";
}

TEST_F(PitchingDecisionsFixture, ClearHoldsOfScoredUponLeavesCleanPitchers)
{
    Game::PlayerMatchStats* first = Relieve(1);
    Game::PlayerMatchStats* second = Relieve(1);
    first->AddPitching(Game::PitcherStat::Holds, 2);
    first->AddPitching(Game::PitcherStat::EarnedRuns, 1);
    second->AddPitching(Game::PitcherStat::Holds, 1);
    Game::PitchingDecisions::ClearHoldsOfScoredUpon(Staff(1));
    EXPECT_EQ(0, Pitching(first, Game::PitcherStat::Holds));
    EXPECT_EQ(1, Pitching(second, Game::PitcherStat::Holds));
}

TEST_F(PitchingDecisionsFixture, SubstitutionsTakeTheSlotOrTheNextPitchingOrder)
{
    SetInning(4, 0);
    Game::MatchPlayer* pinch = DecisionsTesting::MakePlayer(131, 10);
    Game::MatchPlayer* outgoing = Batter(0, 3);
    Game::PitchingDecisions::RecordSubstitution(pinch, outgoing, true);
    Game::PlayerMatchStats* in = Record(0, 131);
    ASSERT_NE(nullptr, in);
    EXPECT_EQ(in, pinch->m_Stats) << "the incoming player keeps the entry made for him";
    EXPECT_EQ(3, in->get_BattingSlot());
    EXPECT_EQ(2, in->get_Appearance());

    Game::PitchingDecisions::get_CurrentPitcherLine()->Add(static_cast<int32_t>(Game::PitcherStat::Walks), 2);
    Game::PlayerMatchStats* reliever = Relieve(1);
    EXPECT_EQ(2, reliever->get_PitcherOrder());
    EXPECT_EQ(1, Pitching(reliever, Game::PitcherStat::Games));
    EXPECT_EQ(2, Staff(1)->Count());
    EXPECT_EQ(0, DecisionsSum(Game::PitchingDecisions::get_CurrentPitcherLine())) << "a pitching change starts the line anew";

    Game::PitchingDecisions::RegisterEntry(Batter(1, 0), 0, 5, false);
    EXPECT_EQ(5, Record(1, 201)->get_PitcherOrder());
}

TEST_F(PitchingDecisionsFixture, ResetReinitialisesBothStaffsFromTheLineUps)
{
    Relieve(1);
    m_Decisions->m_Lead = Game::PitchingDecisions::kAwayLeads;
    m_Decisions->m_WinningCandidate = Pitcher(0, 1);
    Game::PitchingDecisions::ResetCurrent();
    EXPECT_EQ(Game::PitchingDecisions::kTied, m_Decisions->m_Lead);
    EXPECT_EQ(nullptr, m_Decisions->m_WinningCandidate);
    EXPECT_EQ(1, Staff(1)->Count()) << "the current pitcher registers as the first";
    EXPECT_EQ(Record(1, 212), Staff(1)->ByOrder(1));
    EXPECT_EQ(8, Record(0, 109)->get_BattingSlot());
}

TEST_F(PitchingDecisionsFixture, CounterAndStreakChangesReachTheModeSideRecordsOnlyWhenTheMatchKeepsThem)
{
    Game::PlayerMatchStats* batter = LinkLeadoff();
    Game::PitchingDecisions::RecordReachedOnError(Batter(0, 0));
    m_Controller->m_ModeRecords = Game::MatchNew<Game::ModeSideRecords>(m_Controller);
    Game::SideReportRecord* away = m_Controller->m_ModeRecords->m_AwayRecord;
    Game::SideReportRecord* home = m_Controller->m_ModeRecords->m_HomeRecord;
    EXPECT_EQ(0, ScriptListCount(away->m_ListA)) << "nothing before the records existed";

    Game::PitchingDecisions::RecordSingle(Batter(0, 0));
    ASSERT_EQ(2, ScriptListCount(away->m_ListA)) << "plate appearances and singles, one entry each";
    Game::StatChange* appearances = ScriptListGet(away->m_ListA, 0);
    EXPECT_EQ(101, appearances->m_PlayerId);
    EXPECT_EQ(static_cast<int32_t>(Game::BatterStat::PlateAppearances), appearances->m_Counter);
    EXPECT_EQ(2, appearances->m_Value) << "the reached-on-error appearance came before";
    Game::StatChange* singles = ScriptListGet(away->m_ListA, 1);
    EXPECT_EQ(static_cast<int32_t>(Game::BatterStat::Singles), singles->m_Counter);
    EXPECT_EQ(1, singles->m_Value);
    ASSERT_EQ(2, ScriptListCount(home->m_ListB)) << "the pitcher's counters go to his side";
    EXPECT_EQ(static_cast<int32_t>(Game::PitcherStat::HitsAllowed), ScriptListGet(home->m_ListB, 1)->m_Counter);
    EXPECT_EQ(1, ScriptListGet(home->m_ListB, 1)->m_Value) << "the first hit he allowed";
    EXPECT_EQ(0, ScriptListCount(away->m_ListC)) << "the away side keeps no streaks";

    Game::PitchingDecisions::LinkRecords(Batter(0, 0), Team(1)->GetPitcher());
    EXPECT_FALSE(batter->get_IsMarked());
    EXPECT_EQ(0, ScriptListCount(away->m_ListC)) << "the mark is no streak and is not reported";

    // The home side is the user's: its pitcher's out streak is logged.
    Game::PitchingDecisions::RecordStrikeout(Batter(0, 0));
    ASSERT_EQ(2, ScriptListCount(home->m_ListC));
    Game::StreakChange* outs = ScriptListGet(home->m_ListC, 0);
    EXPECT_EQ(211, outs->m_PlayerId);
    EXPECT_EQ(Game::PlayerMatchStats::kStreakOuts, outs->m_Streak);
    EXPECT_EQ(1, outs->m_Value.get_Current());
    EXPECT_EQ(Game::PlayerMatchStats::kStreakStrikeouts, ScriptListGet(home->m_ListC, 1)->m_Streak);
}

TEST(PitchingDecisions, TheCurrentOperationsWithoutAMatchDoNothing)
{
    Game::PitchingDecisions::s_Controller = nullptr;
    Game::PitchingDecisions::ResetCurrent();
    Game::PitchingDecisions::FinalizeCurrent();
    Game::PitchingDecisions::RecordSingle(nullptr);
    EXPECT_EQ(nullptr, Game::PitchingDecisions::StaffOf(0));
    Game::PitchingDecisions::ForwardToTrackerA(1, 2, 3, 4, 5);
    Game::PitchingDecisions::ForwardToTrackerC(1, 2, 3, 4);
}

NUVEX_SCRIPT_CLASS(DecisionsTesting::CountedRunners, Game::BaseRunningLogic, NUVEX_GAME_ASSEMBLY, "DecisionsTesting", "CountedRunners");
