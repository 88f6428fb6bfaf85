#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Game/Data/Players/StatLines.h"
#include "Game/Match/Actors/PlayerMatchStats.h"
#include "Game/Match/Model/MatchNew.h"
#include "Game/Match/Model/PitchingDecisions.h"
#include "Game/Match/Model/PlayLog.h"
#include "Game/Match/Model/Scoreboard.h"
#include "Game/Match/Model/ScoreTotals.h"
#include "Game/Match/Simulation/HighlightPlayResultProcessor.h"
#include "Game/Match/Simulation/testing/SimulationTestSupport.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace
{
using Game::AtBatRecord;
using Game::HighlightPlayResultProcessor;
using Game::MatchPlayer;
using Game::StepResult;

// Notes, at each half-inning's end, the runs its records score and where
// they belong (inning, half, runs in a managed list: the object lives in
// the collector's memory), and counts every record made.
class HighlightTestNoting : public Game::HighlightPlayResultProcessor
{
public:
    ScriptingListOf<int32_t>* m_Halves = nullptr;
    int32_t m_Made = 0;
    void ExecuteEvent(int32_t kind, MatchPlayer* player, int32_t count) override
    {
        const int32_t before = m_Records->m_Size;
        HighlightPlayResultProcessor::ExecuteEvent(kind, player, count);
        m_Made += m_Records->m_Size - before;
    }
    void NoteHalf()
    {
        Game::Scoreboard* board = m_Controller->m_State->m_Scoreboard;
        int32_t runs = 0;
        for (int32_t i = 0; i < m_Records->m_Size; ++i)
            runs += Game::PlayResultCode::RunsFor(ScriptListGet(m_Records, i)->m_ResultCode);
        if (m_Halves == nullptr)
            m_Halves = ScriptListNew<int32_t>(0);
        ScriptListAdd(m_Halves, board->m_Inning);
        ScriptListAdd(m_Halves, board->m_Half);
        ScriptListAdd(m_Halves, runs);
    }
    void EndHalfInning() override
    {
        NoteHalf();
        HighlightPlayResultProcessor::EndHalfInning();
    }
    int32_t PlayAtBat() override
    {
        // The match's last half-inning is applied at the match end.
        if (m_Records->m_Size > 0 && IsMatchOver())
            NoteHalf();
        return HighlightPlayResultProcessor::PlayAtBat();
    }
};

class HighlightTestRated : public Game::LeaguePlayer
{
public:
    int32_t GetRating() override { return 1100; }
};

// The live scene's calls, noted in order.
class HighlightTestDefense : public Game::DefenseGroup
{
public:
    ScriptingListOf<int32_t>* m_Calls = nullptr;
    void Note(int32_t call)
    {
        if (m_Calls == nullptr)
            m_Calls = ScriptListNew<int32_t>(0);
        ScriptListAdd(m_Calls, call);
    }
    void SyncPlayers() override { Note(1); }
    void RefreshPositions() override { Note(2); }
    void PlaceFielders() override { Note(3); }
};

class HighlightTestFielders : public Game::FielderGroup
{
public:
    HighlightTestDefense* m_Notes = nullptr;
    void Reset() override { m_Notes->Note(5); }
};

// Proposes the pinch hitter it is given and nothing else.
class HighlightTestPlanner : public Game::SubstitutionPlanner
{
public:
    MatchPlayer* m_Hitter = nullptr;
    MatchPlayer* PickPinchHitter() override { return m_Hitter; }
    MatchPlayer* PickReliefByRules() override { return nullptr; }
    MatchPlayer* PickReliefSimple() override { return nullptr; }
    MatchPlayer* PickPinchRunner(MatchPlayer*& leaving) override
    {
        leaving = nullptr;
        return nullptr;
    }
    MatchPlayer* PickDefensiveSub(MatchPlayer*& leaving) override
    {
        leaving = nullptr;
        return nullptr;
    }
};

class HighlightTestTeam : public Game::SampleLeagueTeam
{
public:
    bool m_Accept = false;
    bool Substitute(int32_t, int32_t) override { return m_Accept; }
};

class HighlightPlayResultProcessorTest : public SimulationTesting::Fixture
{
protected:
    void SetUp() override
    {
        SimulationTesting::Fixture::SetUp();
        // Nothing is worth showing unless a test says so.
        Tuning({0, 0, 0, 99, 99, 99, 0});
        // As the match context makes the processor of mode 1.
        m_Hl = static_cast<HighlightPlayResultProcessor*>(HighlightPlayResultProcessor::Make());
        m_Hl->Init(m_Controller, Game::SimulationMode::Highlight);
        Game::MatchContext::s_Simulator = m_Hl;
        m_Hl->Begin();
        // The fixture's helpers (ReadRunners) work on this processor.
        m_Sim = m_Hl;
    }
    // Simulation tuning entries 0 to 6; the pitch entries stay as the
    // flat tables have them (3 pitches a batter).
    void Tuning(std::vector<float> highlight)
    {
        ScriptingListOf<float>* list = Game::TenValueTuning::get_Instance()->m_Values;
        ScriptListClear(list);
        for (float value : highlight)
            ScriptListAdd(list, value);
        for (float value : {5.0f, 0.0f, 1.0f})
            ScriptListAdd(list, value);
    }
    AtBatRecord* Record(int32_t slot, int32_t code, int32_t kind, int32_t strikes, int32_t balls, int32_t outs = 0)
    {
        AtBatRecord* record = ScriptNew<AtBatRecord>();
        record->m_Slot = slot;
        record->m_ResultCode = code;
        record->m_Kind = kind;
        record->m_Strikes = strikes;
        record->m_Balls = balls;
        record->m_Outs = outs;
        record->m_RunnerOnFirst = m_Hl->m_RunnerOnFirst;
        record->m_RunnerOnSecond = m_Hl->m_RunnerOnSecond;
        record->m_RunnerOnThird = m_Hl->m_RunnerOnThird;
        ScriptListAdd(m_Hl->m_Records, record);
        return record;
    }
    std::string Kinds()
    {
        std::string text;
        for (int32_t i = 0; i < m_Hl->m_Records->m_Size; ++i)
            text += (i > 0 ? " " : "") + std::to_string(ScriptListGet(m_Hl->m_Records, i)->m_Kind);
        return text;
    }
    std::vector<std::string> LogEntries()
    {
        std::vector<std::string> entries;
        Game::PlayLog* log = m_Controller->m_Plays;
        for (int32_t i = 0; i < log->get_Count(); ++i)
        {
            Game::PlayLogEvent* event = log->GetAt(i);
            entries.push_back(std::to_string(event->m_Type) + ":" + std::to_string(event->m_Player) + ":" + std::to_string(event->m_Value));
        }
        return entries;
    }
    int32_t Batting(MatchPlayer* player, Game::BatterStat stat) { return player->get_Stats()->GetBatting(stat); }
    int32_t Pitching(MatchPlayer* player, Game::PitcherStat stat) { return player->get_Stats()->GetPitching(stat); }

    HighlightPlayResultProcessor* m_Hl = nullptr;
};

TEST_F(HighlightPlayResultProcessorTest, TheMakerGivesAHighlightProcessorAndStartLiveSetsLiveMode)
{
    EXPECT_EQ(Game::SimulationMode::Highlight, m_Hl->m_Mode);
    EXPECT_FALSE(m_Hl->m_LiveMode);
    EXPECT_EQ(0, m_Hl->m_Records->m_Size);
    EXPECT_EQ(nullptr, m_Hl->GetNextRecord());
    Game::PlayResultProcessor* made = HighlightPlayResultProcessor::Make();
    ASSERT_NE(nullptr, dynamic_cast<HighlightPlayResultProcessor*>(made));
    EXPECT_EQ(Game::SimulationMode::None, made->m_Mode) << "3 until Init";
    made->Init(m_Controller, Game::SimulationMode::Highlight);
    made->StartLive();
    EXPECT_TRUE(static_cast<HighlightPlayResultProcessor*>(made)->m_LiveMode);
    made->EndLive();
    EXPECT_FALSE(static_cast<HighlightPlayResultProcessor*>(made)->m_LiveMode);
}

TEST_F(HighlightPlayResultProcessorTest, ARecordHoldsItsDefaultsAndEveryEventWithAPlayerIsRecordedAfterCounting)
{
    AtBatRecord* blank = ScriptNew<AtBatRecord>();
    EXPECT_EQ(-1, blank->m_Slot);
    EXPECT_EQ(20, blank->m_Kind);
    EXPECT_EQ(0, blank->m_Count + blank->m_ResultCode + blank->m_Pitches + blank->m_Strikes + blank->m_Balls + blank->m_Outs);

    m_Hl->PrepareBatter();
    m_State->m_Outs = 1;
    m_Hl->m_ResultCode = 5;
    SimulationTesting::Random().ints = {1};
    m_Hl->ExecuteEvent(Game::PlayEventKind::Single, AwayBatter(4), 1);
    ASSERT_EQ(1, m_Hl->m_Records->m_Size);
    AtBatRecord* record = m_Hl->GetNextRecord();
    EXPECT_EQ(3, record->m_Slot) << "the fourth batter's batting-order slot";
    EXPECT_EQ(1, record->m_Count);
    EXPECT_EQ(5, record->m_ResultCode);
    EXPECT_EQ(0, record->m_Kind);
    // base 3: h 2, s 1: strikes 1, balls 1, pitches 2.
    EXPECT_EQ(2, record->m_Pitches);
    EXPECT_EQ(1, record->m_Strikes);
    EXPECT_EQ(1, record->m_Balls);
    EXPECT_EQ(1, record->m_Outs);
    EXPECT_EQ(nullptr, record->m_RunnerOnFirst);
    EXPECT_EQ(0, m_Hl->Pitcher()->get_PitchCount()) << "nothing applied while recording";

    m_Hl->ExecuteEvent(Game::PlayEventKind::RunnerOut, nullptr, 0);
    EXPECT_EQ(1, m_Hl->m_Records->m_Size) << "an event without a player makes no record";

    // A step's outs are counted after its event: the record keeps the outs
    // from before the play.
    m_State->m_Outs = 0;
    SimulationTesting::Random().floats = {0.0f, 0.0f};
    EXPECT_EQ(StepResult::NextBatter, m_Hl->PlayAtBat());
    EXPECT_EQ(1, m_State->m_Outs);
    EXPECT_EQ(0, ScriptListGet(m_Hl->m_Records, 1)->m_Outs);
    EXPECT_EQ(13, ScriptListGet(m_Hl->m_Records, 1)->m_Kind);
    EXPECT_EQ(0, Batting(m_Hl->Batter(), Game::BatterStat::PlateAppearances)) << "Apply waits for the flush";
}

TEST_F(HighlightPlayResultProcessorTest, DecideShowRunsItsTestsInOrder)
{
    m_Hl->PrepareBatter();
    Game::Scoreboard* board = m_State->m_Scoreboard;
    struct Case
    {
        const char* name;
        std::vector<float> tuning;
        int32_t kind, code, outs, outList, strikeouts;
        bool second, boardRuns, ninthLead;
        int32_t awayRuns, homeRuns;
        bool expected;
        const char* draws;
    };
    const std::vector<float> none = {0, 0, 0, 99, 99, 99, 0};
    const Case cases[] = {
        {"runs of the step", {1, 0, 0, 99, 99, 99, 0}, 0, 5, 0, 0, 0, false, false, false, 0, 0, true, ""},
        {"runs on the board", {1, 0, 0, 99, 99, 99, 0}, 0, 4, 0, 0, 0, false, true, false, 0, 0, true, ""},
        {"runs but S0 off", none, 0, 5, 0, 0, 0, false, true, false, 0, 0, false, ""},
        {"a runner on second", {0, 1, 0, 99, 99, 99, 0}, 0, 4, 0, 0, 0, true, false, false, 0, 0, true, ""},
        {"the match would end", {0, 0, 1, 99, 99, 99, 0}, 15, 15, 2, 1, 0, false, false, true, 0, 0, true, ""},
        {"the second strikeout", {0, 0, 0, 2, 99, 99, 0}, 13, 3, 0, 1, 1, false, false, false, 0, 0, true, ""},
        {"the first strikeout", {0, 0, 0, 2, 99, 99, 0}, 13, 3, 0, 1, 0, false, false, false, 0, 0, false, ""},
        {"a strikeout with S3 met is not counted for other kinds", {0, 0, 0, 0, 99, 99, 0}, 0, 4, 0, 0, 0, false, false, false, 0, 0, false, ""},
        {"a double play while leading", {0, 0, 0, 99, 2, 99, 0}, 16, 22, 0, 2, 0, false, false, false, 3, 1, true, ""},
        {"a double play while trailing", {0, 0, 0, 99, 99, 2, 0}, 16, 22, 0, 2, 0, false, false, false, 1, 3, true, ""},
        {"a close double play", {0, 0, 0, 99, 3, 3, 0}, 16, 22, 0, 2, 0, false, false, false, 1, 3, false, ""},
        {"not the play ending the half", {0, 0, 0, 99, 99, 99, 100}, 15, 15, 1, 1, 0, false, false, false, 0, 0, false, ""},
        {"the last play: a chance of S6 x rating", {0, 0, 0, 99, 99, 99, 100}, 15, 15, 2, 1, 0, false, false, false, 0, 0, true, "f "},
        {"the last play with S6 at 0 draws nothing", none, 15, 15, 2, 1, 0, false, false, false, 0, 0, false, ""},
    };
    // A rated reserve in the batting order: the batting team's average
    // rating is 1100 / 11 players = 100, so S6 is the whole chance.
    (*Away()->m_BattingOrder)[9] = ScriptNew<HighlightTestRated>();
    for (const Case& test : cases)
    {
        Tuning(test.tuning);
        board->m_Inning = test.ninthLead ? 9 : 1;
        board->m_Half = 0;
        board->SetInningRuns(1, 0, test.boardRuns ? 1 : test.awayRuns);
        board->SetInningRuns(1, 1, test.ninthLead ? 2 : test.homeRuns);
        m_Hl->m_ResultCode = test.code;
        m_State->m_Outs = test.outs;
        ScriptListClear(m_Hl->m_OutList);
        for (int32_t i = 0; i < test.outList; ++i)
            ScriptListAdd(m_Hl->m_OutList, AwayBatter(1));
        m_Hl->m_StrikeoutCount = test.strikeouts;
        m_Hl->m_RunnerOnSecond = test.second ? AwayBatter(2) : nullptr;
        SimulationTesting::Random().floats = {50.0f};
        SimulationTesting::Random().log.clear();
        EXPECT_EQ(test.expected, m_Hl->DecideShow(test.kind)) << test.name;
        EXPECT_EQ(test.draws, SimulationTesting::Random().log) << test.name;
        SimulationTesting::Random().floats.clear();
    }
    m_Hl->m_LiveMode = true;
    Tuning(none);
    EXPECT_TRUE(m_Hl->DecideShow(0)) << "live mode shows everything";
}

TEST_F(HighlightPlayResultProcessorTest, ADullHalfInningGivesFiveAndIsAppliedAtItsEnd)
{
    Away()->m_IsUser = true;
    SimulationTesting::Random().fallback = 0.0f;  // every at-bat a strikeout
    EXPECT_EQ(StepResult::HalfOver, m_Hl->SimulateUntilBreak());
    EXPECT_EQ(0, m_Hl->m_Records->m_Size);
    EXPECT_EQ(1, m_State->get_HalfFlag()) << "the bottom half";
    EXPECT_EQ(3, Away()->get_BatterIndex()) << "the order index as the simulation left it";
    for (int32_t slot = 1; slot <= 3; ++slot)
        EXPECT_EQ(1, Batting(AwayBatter(slot), Game::BatterStat::Strikeouts)) << slot;
    EXPECT_EQ(0, Batting(AwayBatter(4), Game::BatterStat::PlateAppearances));
    MatchPlayer* pitcher = Home()->GetPitcher();
    EXPECT_EQ(3, Pitching(pitcher, Game::PitcherStat::Strikeouts));
    // Strikes 2 and balls 2 each.
    EXPECT_EQ(12, pitcher->get_PitchCount());
    EXPECT_EQ((std::vector<std::string>{"13:101:0", "13:102:0", "13:103:0"}), LogEntries());
}

TEST_F(HighlightPlayResultProcessorTest, FlushCreditsOutsSetsTheInningsRunsAndReachesTheRunnerOutItAppends)
{
    Away()->m_IsUser = true;
    m_Hl->PrepareBatter();
    MatchPlayer* second = OnBase(5, 2);
    ReadRunners();
    // The simulation paired every batter with the pitcher as it went.
    for (int32_t slot = 1; slot <= 9; ++slot)
        Game::PitchingDecisions::LinkRecords(AwayBatter(slot), Home()->GetPitcher());
    Away()->SetBatterIndex(6);
    m_Hl->m_DeferredPitcherOuts = 2;
    m_Hl->m_StrikeoutCount = 2;
    m_Hl->m_HalfInningRuns = 3;
    m_State->m_Scoreboard->SetInningRuns(1, 0, 1);
    Record(2, 5, 0, 1, 2);                   // a single by the third batter
    Record(-1, 3, 13, 2, 1);                 // a record without a slot
    Record(7, 16, 15, 0, 1);                 // a ground out, the runner on second thrown out
    // Runs show a half-inning: the runner out issued while flushing is
    // judged, but its choice does not outlive the flush.
    Tuning({1, 0, 0, 99, 99, 99, 0});
    // The last step of the half left the bases empty: the records keep
    // their own runners.
    m_Hl->m_RunnerOnSecond = nullptr;
    m_Hl->Flush();
    EXPECT_EQ(1, Batting(second, Game::BatterStat::Runs)) << "the single's run goes to the record's runner on second";
    EXPECT_FALSE(m_Hl->m_ShowHalfInning) << "the next half-inning starts unjudged";

    EXPECT_EQ(0, m_Hl->m_Records->m_Size);
    EXPECT_EQ(0, m_Hl->m_DeferredPitcherOuts);
    EXPECT_EQ(0, m_Hl->m_StrikeoutCount);
    EXPECT_EQ(0, m_Hl->m_HalfInningRuns);
    EXPECT_EQ(3, m_State->m_Scoreboard->GetInningRuns(1, true));
    EXPECT_EQ(3, m_State->get_AwayScore()) << "the side's total follows";
    EXPECT_EQ(6, Away()->get_BatterIndex()) << "restored";
    EXPECT_EQ(1, Batting(AwayBatter(3), Game::BatterStat::Singles));
    EXPECT_EQ(1, Batting(AwayBatter(1), Game::BatterStat::Strikeouts)) << "slot -1 applies to the lineup's first batter, never out of range";
    EXPECT_EQ(1, Batting(AwayBatter(8), Game::BatterStat::PlateAppearances));
    MatchPlayer* pitcher = Home()->GetPitcher();
    // Two deferred outs, the strikeout's and the ground out's.
    EXPECT_EQ(4, Pitching(pitcher, Game::PitcherStat::Outs));
    // 3 + 3 + 1, then the runner out's own count (base 3: strikes 0, balls 2).
    EXPECT_EQ(9, pitcher->get_PitchCount());
    EXPECT_EQ((std::vector<std::string>{"0:103:0", "13:0:0", "15:108:0", "11:" + std::to_string(second->get_PlayerId()) + ":0"}),
              LogEntries());
}

TEST_F(HighlightPlayResultProcessorTest, FlushWithoutRecordsChangesNothing)
{
    m_Hl->m_DeferredPitcherOuts = 2;
    m_Hl->m_HalfInningRuns = 4;
    m_Hl->Flush();
    EXPECT_EQ(2, m_Hl->m_DeferredPitcherOuts);
    EXPECT_EQ(0, m_State->get_AwayScore());
    EXPECT_EQ(0, Pitching(Home()->GetPitcher(), Game::PitcherStat::Outs));
}

TEST_F(HighlightPlayResultProcessorTest, BeginReplayActsOncePerHalfInningAndPrunesTheRunnerEvents)
{
    m_Hl->PrepareBatter();
    OnBase(5, 1);
    m_State->m_Outs = 3;
    m_State->SetBalls(2);
    m_Hl->m_ShowHalfInning = true;
    m_Hl->m_DeferredPitcherOuts = 1;
    m_Hl->m_StrikeoutCount = 2;
    ScriptListAdd(m_Hl->m_OutList, AwayBatter(1));
    for (int32_t kind : {0, 8, 9, 10, 13, 11, 12, 7, 16})
        Record(0, 1, kind, 1, 1, kind == 0 ? 1 : 2);
    m_Hl->BeginReplay();
    EXPECT_TRUE(m_Hl->m_LiveMode);
    EXPECT_FALSE(m_Hl->m_ShowHalfInning);
    EXPECT_EQ(0, m_Hl->m_DeferredPitcherOuts);
    EXPECT_EQ(0, m_Hl->m_StrikeoutCount);
    EXPECT_EQ(0, m_Hl->m_OutList->m_Size);
    EXPECT_EQ("0 0 0", Bases());
    EXPECT_EQ(0, m_State->m_Outs);
    EXPECT_EQ(1, m_State->m_Strikes) << "the first record's outs";
    EXPECT_EQ(0, m_State->m_Balls);
    EXPECT_EQ("0 13 7 16", Kinds());

    m_State->m_Outs = 2;
    Record(0, 1, 9, 1, 1);
    m_Hl->BeginReplay();
    EXPECT_EQ(2, m_State->m_Outs) << "once per half-inning";
    EXPECT_EQ("0 13 7 16 9", Kinds());
}

TEST_F(HighlightPlayResultProcessorTest, AShownHalfInningIsHandedOverAndReplayedRecordByRecord)
{
    Tuning({0, 0, 0, 1, 99, 99, 0});  // the first strikeout shows
    SimulationTesting::Random().fallback = 0.0f;
    EXPECT_EQ(StepResult::HandOver, m_Hl->SimulateUntilBreak());
    EXPECT_TRUE(m_Hl->m_LiveMode);
    EXPECT_EQ(3, m_Hl->m_Records->m_Size);
    EXPECT_EQ(0, m_State->m_Outs) << "the replay starts with no outs";
    EXPECT_EQ(0, m_State->get_HalfFlag());
    EXPECT_EQ(0, Pitching(Home()->GetPitcher(), Game::PitcherStat::Strikeouts)) << "the live play applies a shown half";

    // The play states replay a record, then ask for the next.
    std::vector<int32_t> slots;
    int32_t result = StepResult::HandOver;
    for (int32_t guard = 0; guard < 10 && result == StepResult::HandOver; ++guard)
    {
        slots.push_back(m_Hl->GetNextRecord()->m_Slot);
        m_State->AddOut();
        SimulationTesting::Random().log.clear();
        result = m_Hl->SimulateUntilBreak();
        if (result == StepResult::HandOver)
        {
            EXPECT_EQ("", SimulationTesting::Random().log) << "nothing simulated while records remain";
        }
    }
    EXPECT_EQ((std::vector<int32_t>{0, 1, 2}), slots);
    EXPECT_EQ(StepResult::HalfOver, result) << "at three outs the records go and the half ends";
    EXPECT_EQ(0, m_Hl->m_Records->m_Size);
    EXPECT_FALSE(m_Hl->m_LiveMode);
    EXPECT_EQ(1, m_State->get_HalfFlag());
}

TEST_F(HighlightPlayResultProcessorTest, InLiveModeNoStealIsTriedNobodyIsPutOutAndEachAtBatIsHandedOverUnsettled)
{
    Game::ResultConstTable* table = Game::ResultConstTable::get_Instance();
    for (int32_t i = 36; i <= 39; ++i)
        table->Set(i, 100.0f);
    m_Hl->StartLive();
    OnBase(5, 1);
    SimulationTesting::Random().floats = {0.0f, 0.0f};  // a strikeout, were a steal not tried first
    int32_t result = 0;
    m_Hl->Step(result);
    EXPECT_EQ(StepResult::HandOver, result);
    EXPECT_EQ(3, m_Hl->m_ResultCode) << "the at-bat was drawn, no steal";
    EXPECT_EQ(0, m_State->m_Outs) << "left to the live play";
    EXPECT_EQ(0, m_Hl->m_OutList->m_Size);
    EXPECT_EQ(0, Away()->get_BatterIndex()) << "the batter stays for the live play";
    ASSERT_EQ(1, m_Hl->m_Records->m_Size);
    EXPECT_EQ(13, m_Hl->GetNextRecord()->m_Kind);
    m_Hl->PutOut(10);
    EXPECT_EQ(0, m_Hl->m_OutList->m_Size);
    EXPECT_FALSE(m_Hl->TrySteal());

    // The half-inning's end: Flush, EndLive, then the base.
    m_Hl->m_HalfInningRuns = 2;
    m_Hl->EndHalfInning();
    EXPECT_FALSE(m_Hl->m_LiveMode);
    EXPECT_EQ(0, m_Hl->m_Records->m_Size);
    EXPECT_EQ(2, m_State->m_Scoreboard->GetInningRuns(1, true)) << "flushed before the half moved on";
    EXPECT_EQ(1, m_State->get_HalfFlag());
}

TEST_F(HighlightPlayResultProcessorTest, TheEndTestCountsTheRunsHeldBackForARecordedHalfInning)
{
    Game::Scoreboard* board = m_State->m_Scoreboard;
    board->m_Inning = 9;
    // A walk-off held back: away 3, home 2 on the board, home's 2 runs of
    // the ninth held. The match ends and the runs land.
    board->m_Half = 1;
    board->SetInningRuns(1, 0, 3);
    board->SetInningRuns(1, 1, 2);
    m_State->m_Outs = 1;
    Record(4, 6, 0, 1, 1);
    m_Hl->m_HalfInningRuns = 2;
    EXPECT_EQ(StepResult::MatchOver, m_Hl->PlayAtBat());
    EXPECT_EQ(2, board->GetInningRuns(9, false));
    EXPECT_EQ(4, m_State->get_HomeScore());
    EXPECT_EQ(0, m_Hl->m_Records->m_Size) << "the last half-inning was applied";

    // The top of the ninth: home leads 3-2 on the board but away's 2 held
    // runs put it ahead: three outs end only the half.
    board->SetInningRuns(9, 1, 0);
    board->SetInningRuns(1, 1, 3);
    board->SetInningRuns(1, 0, 2);
    board->m_Half = 0;
    m_State->m_Outs = 3;
    Record(4, 6, 0, 1, 1);
    m_Hl->m_HalfInningRuns = 2;
    EXPECT_EQ(StepResult::HalfOver, m_Hl->PlayAtBat());
    EXPECT_EQ(0, board->GetInningRuns(9, true)) << "the board is left as it was until the flush";
    EXPECT_EQ(1, m_Hl->m_Records->m_Size);
}

TEST_F(HighlightPlayResultProcessorTest, ASubstitutionAndANewBatterBringTheLiveSceneInLine)
{
    HighlightTestDefense* defense = Game::MatchNew<HighlightTestDefense>(m_Controller);
    m_Controller->m_Defense = defense;
    HighlightTestFielders* fielders = ScriptNew<HighlightTestFielders>();
    fielders->m_Notes = defense;
    fielders->Bind(m_Controller);
    m_Controller->m_Fielders = fielders;
    HighlightTestPlanner* planner = ScriptNew<HighlightTestPlanner>();
    m_Controller->m_SubChooser = planner;
    auto calls = [&]() {
        std::string text;
        for (int32_t i = 0; defense->m_Calls != nullptr && i < defense->m_Calls->m_Size; ++i)
            text += std::to_string(ScriptListGet(defense->m_Calls, i));
        if (defense->m_Calls != nullptr)
            ScriptListClear(defense->m_Calls);
        return text;
    };

    m_Hl->ApplySubstitutions();
    EXPECT_EQ("", calls()) << "no change, nothing to bring in line";
    m_Hl->AdvanceBatter();
    EXPECT_EQ("2", calls()) << "the next batter: the defence re-places its players";

    // A refused swap changes nothing; a made one syncs, re-places and
    // places the fielders, then (after the fielder group reloads its
    // fielders) resets the field, the fielder group with it.
    HighlightTestTeam* team = Game::MatchNew<HighlightTestTeam>(m_Controller);
    ASSERT_TRUE(team->Setup(Away()->m_Info));
    m_Controller->m_AwayTeam = team;
    MatchPlayer* bench = ScriptNew<Game::LeaguePlayer>();
    bench->m_PlayerId = 199;
    planner->m_Hitter = bench;
    team->m_Accept = false;
    m_Hl->ApplySubstitutions();
    EXPECT_EQ("", calls()) << "a refused swap";
    team->m_Accept = true;
    m_Hl->ApplySubstitutions();
    EXPECT_EQ("1235", calls());
    m_Hl->m_Mode = Game::SimulationMode::Full;
    planner->m_Hitter = nullptr;
    m_Hl->ApplySubstitutions();
    EXPECT_EQ("", calls());
}

TEST_F(HighlightPlayResultProcessorTest, AHighlightMatchShowingNothingRunsToItsEndWithEveryHalfInningFlushed)
{
    SimulationTesting::Random() = SimulationTesting::Draws();
    SimulationTesting::Random().stream = true;
    SimulationTesting::Random().state = 4242u;
    Away()->m_IsUser = true;
    HighlightTestNoting* sim = ScriptNew<HighlightTestNoting>();
    sim->Init(m_Controller, Game::SimulationMode::Highlight);
    Game::MatchContext::s_Simulator = sim;
    sim->Begin();
    int32_t result = 0;
    int32_t breaks = 0;
    for (; breaks < 1000; ++breaks)
    {
        result = sim->SimulateUntilBreak();
        ASSERT_NE(StepResult::HandOver, result);
        if (result == StepResult::MatchOver)
            break;
        m_Controller->m_Running->ClearRunners();
    }
    EXPECT_EQ(StepResult::MatchOver, result);
    EXPECT_TRUE(m_State->IsGameOver());
    ASSERT_NE(nullptr, sim->m_Halves);
    EXPECT_EQ(sim->m_Halves->m_Size, 3 * (breaks + 1)) << "every half-inning flushed, the last at the match end";
    Game::Scoreboard* board = m_State->m_Scoreboard;
    int32_t total = 0;
    for (int32_t i = 0; i + 2 < sim->m_Halves->m_Size; i += 3)
    {
        const int32_t inning = ScriptListGet(sim->m_Halves, i);
        const int32_t half = ScriptListGet(sim->m_Halves, i + 1);
        const int32_t runs = ScriptListGet(sim->m_Halves, i + 2);
        EXPECT_EQ(runs, board->GetInningRuns(inning, half == 0)) << inning << "/" << half;
        total += runs;
    }
    EXPECT_EQ(total, board->AwayRuns() + board->HomeRuns());
    EXPECT_GT(total, 0) << "the stream scores runs";
    EXPECT_EQ(sim->m_Made, m_Controller->m_Plays->get_Count()) << "one log entry per record";
}
}  // namespace

NUVEX_SCRIPT_CLASS(HighlightTestDefense, Game::DefenseGroup, NUVEX_GAME_ASSEMBLY, "HighlightTesting", "Defense");
NUVEX_SCRIPT_CLASS(HighlightTestFielders, Game::FielderGroup, NUVEX_GAME_ASSEMBLY, "HighlightTesting", "Fielders");
NUVEX_SCRIPT_CLASS(HighlightTestPlanner, Game::SubstitutionPlanner, NUVEX_GAME_ASSEMBLY, "HighlightTesting", "Planner");
NUVEX_SCRIPT_CLASS(HighlightTestTeam, Game::SampleLeagueTeam, NUVEX_GAME_ASSEMBLY, "HighlightTesting", "Team");
NUVEX_SCRIPT_CLASS(HighlightTestRated, Game::LeaguePlayer, NUVEX_GAME_ASSEMBLY, "HighlightTesting", "Rated");
NUVEX_SCRIPT_CLASS(HighlightTestNoting, Game::HighlightPlayResultProcessor, NUVEX_GAME_ASSEMBLY, "HighlightTesting", "Noting");
