#include <gtest/gtest.h>
#include <string>
#include "Game/Match/Control/ModeSideRecords.h"
#include "Game/Match/Model/MatchNew.h"
#include "Game/Match/Control/PitchTestSupport.h"
#include "Game/Match/Actors/PitchingStaff.h"
#include "Game/Match/Actors/PlayerMatchStats.h"
#include "Game/Match/Model/MatchLogs.h"

namespace ModeSideRecordsTest
{
using ControlTesting::Note;
using Game::ModeSideRecords;
using Game::ResultCode;

// Hook functions of the tests: each notes its call and answers s_Answer.
class HookFunctions : public ScriptingObject
{
public:
    static inline ResultCode s_Answer = ResultCode::Ok();
    static ResultCode Request()
    {
        Note("request");
        return s_Answer;
    }
    static ResultCode Substitution(int32_t side, ScriptingObject* list)
    {
        Note("substitution(" + std::to_string(side) + "," + (list != nullptr ? "list" : "null") + ")");
        return s_Answer;
    }
    static ResultCode Start(int32_t value)
    {
        Note("start(" + std::to_string(value) + ")");
        return s_Answer;
    }
    static ResultCode Panel(ScriptingObject* item)
    {
        Note(std::string("panel(") + (item != nullptr ? "item" : "null") + ")");
        return s_Answer;
    }
};

template<class T>
T* MakeHook(const char* name)
{
    ScriptingMethodPtr method = ScriptingFindMethodByName(ScriptingClassOf<HookFunctions>(), name);
    return static_cast<T*>(ScriptingDelegateCreate(ScriptingClassOf<T>(), nullptr, method));
}

void ClearSlots()
{
    ModeSideRecords::NewPlayHook = nullptr;
    ModeSideRecords::MatchEndHook = nullptr;
    ModeSideRecords::SubstitutionHook = nullptr;
    ModeSideRecords::ReportHook = nullptr;
    ModeSideRecords::StartHook = nullptr;
    ModeSideRecords::PanelHookA = nullptr;
    ModeSideRecords::PanelHookB = nullptr;
    ModeSideRecords::ReportPending = false;
}

void FillSlots()
{
    ModeSideRecords::NewPlayHook = MakeHook<Game::ModeRequestHook>("Request");
    ModeSideRecords::MatchEndHook = MakeHook<Game::ModeRequestHook>("Request");
    ModeSideRecords::SubstitutionHook = MakeHook<Game::ModeSubstitutionHook>("Substitution");
    ModeSideRecords::ReportHook = MakeHook<Game::ModeRequestHook>("Request");
    ModeSideRecords::StartHook = MakeHook<Game::ModeStartHook>("Start");
    ModeSideRecords::PanelHookA = MakeHook<Game::ModePanelHook>("Panel");
    ModeSideRecords::PanelHookB = MakeHook<Game::ModePanelHook>("Panel");
}


class ModeSideRecordsFixture : public PitchTesting::PitchFixture
{
protected:
    ModeSideRecords* m_Records = nullptr;
    Game::PitchingDecisions* m_Decisions = nullptr;

    Game::PlayerMatchStats* AddRecord(Game::PitchingStaff* staff, int32_t playerId)
    {
        auto* record = Game::MatchNew<Game::PlayerMatchStats>(playerId, playerId, 0, 0);
        ScriptListAdd(staff->m_Records, record);
        return record;
    }

    void SetUp() override
    {
        PitchFixture::SetUp();
        m_Away->m_Info = ScriptNew<Game::TeamInfo>();
        m_Away->m_Info->m_TeamId = 501;
        m_Away->m_Info->m_OwnerKey = 501;
        m_Home->m_Info = ScriptNew<Game::TeamInfo>();
        m_Home->m_Info->m_TeamId = 502;
        m_Home->m_Info->m_OwnerKey = 502;
        m_Home->m_Info->m_Side = 1;
        m_Controller->m_Plays = ScriptNew<Game::PlayLog>();
        m_Decisions = Game::MatchNew<Game::PitchingDecisions>(m_Controller);
        m_Decisions->m_AwayStaff = ScriptNew<Game::PitchingStaff>();
        m_Decisions->m_HomeStaff = ScriptNew<Game::PitchingStaff>();
        m_Controller->m_Decisions = m_Decisions;
        m_Records = Game::MatchNew<ModeSideRecords>(m_Controller);
        m_Controller->m_ModeRecords = m_Records;
        HookFunctions::s_Answer = ResultCode::Ok();
        ClearSlots();
    }
    void TearDown() override
    {
        ClearSlots();
        Game::PitchingDecisions::s_Controller = nullptr;
        PitchFixture::TearDown();
    }
    void AddPlays(int32_t count)
    {
        for (int32_t i = 0; i < count; ++i)
        {
            auto* event = ScriptNew<Game::PlayLogEvent>();
            event->m_Type = 10 + i;
            m_Controller->m_Plays->Add(event);
        }
    }
};

TEST_F(ModeSideRecordsFixture, EmptyHooksAnswerTheirFallbacks)
{
    ModeSideRecords::ReportPending = true;
    EXPECT_EQ(ResultCode::Ok(), ModeSideRecords::InvokeNewPlayHook());
    EXPECT_EQ(ResultCode::Ok(), ModeSideRecords::InvokeMatchEndHook());
    EXPECT_EQ(ResultCode::Ok(), ModeSideRecords::InvokeSubstitutionHook(1, nullptr));
    EXPECT_EQ(ResultCode::Ok(), ModeSideRecords::InvokeStartHook(2));
    EXPECT_EQ(ResultCode::Ok(), ModeSideRecords::InvokePanelHookA(nullptr));
    EXPECT_EQ(ResultCode::Ok(), ModeSideRecords::InvokePanelHookB(nullptr));
    EXPECT_TRUE(ModeSideRecords::ReportPending) << "only the report hook writes the flag";
    EXPECT_EQ(ResultCode::SendFailed(), ModeSideRecords::InvokeReportHook());
    EXPECT_FALSE(ModeSideRecords::ReportPending) << "a report that was not sent waits for nothing";
}

TEST_F(ModeSideRecordsFixture, HooksPassTheirArgumentsAndAnswerTheFunctionsResult)
{
    FillSlots();
    HookFunctions::s_Answer = ResultCode{12000, 0};
    EXPECT_EQ(HookFunctions::s_Answer, ModeSideRecords::InvokeNewPlayHook());
    EXPECT_EQ(HookFunctions::s_Answer, ModeSideRecords::InvokeMatchEndHook());
    EXPECT_EQ(HookFunctions::s_Answer, ModeSideRecords::InvokeSubstitutionHook(1, ScriptListNew<ScriptingObject*>(2)));
    EXPECT_EQ(HookFunctions::s_Answer, ModeSideRecords::InvokeStartHook(2));
    EXPECT_EQ(HookFunctions::s_Answer, ModeSideRecords::InvokePanelHookA(m_Records));
    EXPECT_EQ(HookFunctions::s_Answer, ModeSideRecords::InvokePanelHookB(nullptr));
    EXPECT_EQ("request request substitution(1,list) start(2) panel(item) panel(null) ", ControlTesting::Log());
}

TEST_F(ModeSideRecordsFixture, ReportPendingFollowsTheReportsSuccessExceptInPitchingOnlyKinds)
{
    struct Case
    {
        int32_t kind;
        ResultCode answer;
        bool pendingBefore;
        bool pendingAfter;
    };
    const Case cases[] = {
        {1, ResultCode::Ok(), false, true},
        {1, ResultCode{9999, 0}, false, true},      // server codes up to 9999 succeed
        {1, ResultCode{10000, 0}, true, false},
        {1, ResultCode::SendFailed(), true, false},
        {4, ResultCode::AlreadyPending(), true, false},
        {3, ResultCode::Ok(), false, false},        // pitching-only: the flag stays
        {6, ResultCode::SendFailed(), true, true},
    };
    ModeSideRecords::ReportHook = MakeHook<Game::ModeRequestHook>("Request");
    for (const Case& c : cases)
    {
        SetKind(c.kind);
        HookFunctions::s_Answer = c.answer;
        ModeSideRecords::ReportPending = c.pendingBefore;
        EXPECT_EQ(c.answer, ModeSideRecords::InvokeReportHook());
        EXPECT_EQ(c.pendingAfter, ModeSideRecords::ReportPending) << "kind " << c.kind << " code " << c.answer.m_Code << "/" << c.answer.m_Detail;
    }
}

TEST_F(ModeSideRecordsFixture, CountNewPlaysCountsFromTheMarkAndIsNeverNegative)
{
    AddPlays(3);
    EXPECT_EQ(3, m_Records->CountNewPlays());
    m_Records->MarkPlays();
    EXPECT_EQ(0, m_Records->CountNewPlays());
    AddPlays(2);
    EXPECT_EQ(2, m_Records->CountNewPlays());
    EXPECT_EQ(10, m_Records->GetNewPlay(0)->m_Type) << "the first play after the mark";
    EXPECT_EQ(11, m_Records->GetNewPlay(1)->m_Type);
    EXPECT_EQ(nullptr, m_Records->GetNewPlay(2));
    m_Controller->m_Plays->Clear();
    EXPECT_EQ(0, m_Records->CountNewPlays()) << "a log cleared below the mark";
}

TEST_F(ModeSideRecordsFixture, AddOperationsReachOnlyTheRecordOfAMatchingTeam)
{
    EXPECT_EQ(m_Records->m_AwayRecord, m_Records->FindRecord(501));
    EXPECT_EQ(m_Records->m_HomeRecord, m_Records->FindRecord(502));
    EXPECT_EQ(nullptr, m_Records->FindRecord(503));

    m_Records->AddEntryA(502, 7, 70, 2, 3);
    m_Records->AddEntryA(502, 7, 70, 2, 6);   // same player and counter: updated
    m_Records->AddEntryB(501, 8, 80, 1, 1);
    m_Records->AddEntryC(501, 90, 2, 2);
    m_Records->AddEntryD(502, 10, 3);
    m_Records->AddEntryA(503, 1, 10, 1, 1);   // no record: nothing
    Game::SideReportRecord* home = m_Records->m_HomeRecord;
    Game::SideReportRecord* away = m_Records->m_AwayRecord;
    ASSERT_EQ(1, ScriptListCount(home->m_ListA));
    EXPECT_EQ(70, ScriptListGet(home->m_ListA, 0)->m_PlayerId);
    EXPECT_EQ(6, ScriptListGet(home->m_ListA, 0)->m_Value);
    EXPECT_EQ(1, ScriptListCount(home->m_ListD));
    EXPECT_EQ(0, ScriptListCount(home->m_ListB));
    EXPECT_EQ(0, ScriptListCount(away->m_ListA));
    EXPECT_EQ(1, ScriptListCount(away->m_ListB));
    EXPECT_EQ(1, ScriptListCount(away->m_ListC));

    EXPECT_EQ(away, m_Records->GetUserSideRecord());
    m_Home->m_Info->m_IsUser = true;
    EXPECT_EQ(home, m_Records->GetUserSideRecord());

    AddPlays(2);
    m_Records->ResetAfterReport();
    EXPECT_EQ(0, ScriptListCount(home->m_ListA) + ScriptListCount(home->m_ListD) + ScriptListCount(away->m_ListB) + ScriptListCount(away->m_ListC));
    EXPECT_EQ(2, m_Records->m_PlayMark);
}

TEST_F(ModeSideRecordsFixture, TheLogsAreFoundByTeamKeyNotTeamId)
{
    m_Away->m_Info->m_OwnerKey = 11;
    m_Home->m_Info->m_OwnerKey = 12;
    m_Home->m_Info->m_TeamId = 501;   // both sides play the same team
    Game::ModeSideRecords* records = Game::MatchNew<ModeSideRecords>(m_Controller);
    EXPECT_EQ(11, records->m_AwayRecord->get_TeamKey());
    records->AddEntryA(12, 1, 10, 3, 1);
    EXPECT_EQ(0, ScriptListCount(records->m_AwayRecord->m_ListA));
    EXPECT_EQ(1, ScriptListCount(records->m_HomeRecord->m_ListA));
    records->AddEntryA(501, 1, 10, 3, 1);
    EXPECT_EQ(1, ScriptListCount(records->m_HomeRecord->m_ListA) + ScriptListCount(records->m_AwayRecord->m_ListA)) << "a team id is no key";
    records->m_HomeRecord->m_TeamId = 11;
    records->AddEntryB(11, 1, 10, 3, 1);
    EXPECT_EQ(1, ScriptListCount(records->m_AwayRecord->m_ListB)) << "the side-0 log is tried first";
    EXPECT_EQ(0, ScriptListCount(records->m_HomeRecord->m_ListB));
}

TEST(StatChangeLog, OneEntryPerPlayerAndCounterHoldsTheLastValue)
{
    Game::SideReportRecord* log = Game::MatchNew<Game::SideReportRecord>(7);
    log->AddA(1, 10, 3, 1);
    log->AddA(99, 10, 3, 2);
    log->AddA(2, 20, 3, 1);
    log->AddA(1, 10, 4, 1);
    log->AddB(1, 10, 3, 5);
    ASSERT_EQ(3, ScriptListCount(log->m_ListA)) << "counter 3 of two players and counter 4 of the first";
    Game::StatChange* first = ScriptListGet(log->m_ListA, 0);
    EXPECT_EQ(2, first->m_Value) << "the last value wins";
    EXPECT_EQ(1, first->m_InstanceId) << "the instance id first logged stays";
    EXPECT_EQ(10, first->m_PlayerId);
    EXPECT_EQ(3, first->m_Counter);
    EXPECT_EQ(20, ScriptListGet(log->m_ListA, 1)->m_PlayerId);
    EXPECT_EQ(4, ScriptListGet(log->m_ListA, 2)->m_Counter);
    ASSERT_EQ(1, ScriptListCount(log->m_ListB)) << "a pitcher change of the same player and counter is kept apart";
    EXPECT_EQ(5, ScriptListGet(log->m_ListB, 0)->m_Value);
    EXPECT_EQ(2, first->m_Value);

    log->AddC(10, 5, 0x00030002);
    log->AddC(10, 5, 0x00030003);
    log->AddC(10, 6, 0x00010001);
    ASSERT_EQ(2, ScriptListCount(log->m_ListC));
    EXPECT_EQ(3, ScriptListGet(log->m_ListC, 0)->m_Value.get_Current());
    EXPECT_EQ(3, ScriptListGet(log->m_ListC, 0)->m_Value.get_Best());
    log->AddD(4, 1);
    log->AddD(4, 2);
    ASSERT_EQ(1, ScriptListCount(log->m_ListD));
    EXPECT_EQ(2, ScriptListGet(log->m_ListD, 0)->m_Value);

    log->Clear();
    EXPECT_EQ(0, ScriptListCount(log->m_ListA) + ScriptListCount(log->m_ListB) + ScriptListCount(log->m_ListC) + ScriptListCount(log->m_ListD));
    log->AddA(1, 10, 3, 7);
    ASSERT_EQ(1, ScriptListCount(log->m_ListA)) << "after clearing a report appends again";
    EXPECT_EQ(7, ScriptListGet(log->m_ListA, 0)->m_Value);
}

TEST(StatChangeLog, TheSmallRecordsConstructAsDescribed)
{
    Game::KeyedValue* empty = ScriptNew<Game::KeyedValue>();
    EXPECT_EQ(-1, empty->m_Key);
    Game::KeyedValue* keyed = Game::MatchNew<Game::KeyedValue>(3, 4);
    EXPECT_EQ(3, keyed->m_Key);
    EXPECT_EQ(4, keyed->m_Value);
    Game::StreakChange* uniform = Game::MatchNew<Game::StreakChange>(10, 2, 5);
    EXPECT_EQ(5, uniform->m_Value.get_Current());
    EXPECT_EQ(5, uniform->m_Value.get_Best());
    Game::StreakChange* packed = Game::MatchNew<Game::StreakChange>(10, 2, Game::StreakCounter(1, 4));
    EXPECT_EQ(1, packed->m_Value.get_Current());
    EXPECT_EQ(4, packed->m_Value.get_Best());
}

TEST_F(ModeSideRecordsFixture, TheResultChangesComeInTheRequestsOrderAndEmptyTheLogs)
{
    m_Home->m_Info->m_IsUser = true;
    Game::SideReportRecord* away = m_Records->m_AwayRecord;
    Game::SideReportRecord* home = m_Records->m_HomeRecord;
    away->AddA(1, 10, 1, 1);
    home->AddA(2, 20, 1, 1);
    away->AddB(3, 30, 5, 1);
    home->AddB(4, 40, 5, 1);
    away->AddC(10, 5, 1);
    home->AddC(20, 5, 1);
    home->AddD(1, 1);
    Game::StatChangeBatch* batch = m_Records->TakeResultChanges();
    ASSERT_EQ(2, ScriptListCount(batch->m_PitcherChanges));
    EXPECT_EQ(30, ScriptListGet(batch->m_PitcherChanges, 0)->m_PlayerId) << "the away log first";
    EXPECT_EQ(40, ScriptListGet(batch->m_PitcherChanges, 1)->m_PlayerId);
    ASSERT_EQ(2, ScriptListCount(batch->m_BatterChanges));
    EXPECT_EQ(10, ScriptListGet(batch->m_BatterChanges, 0)->m_PlayerId);
    EXPECT_EQ(20, ScriptListGet(batch->m_BatterChanges, 1)->m_PlayerId);
    ASSERT_EQ(1, ScriptListCount(batch->m_StreakChanges)) << "the user's side's streaks only";
    EXPECT_EQ(20, ScriptListGet(batch->m_StreakChanges, 0)->m_PlayerId);
    EXPECT_EQ(1, ScriptListCount(batch->m_KeyedChanges));
    EXPECT_EQ(0, ScriptListCount(away->m_ListA) + ScriptListCount(home->m_ListB) + ScriptListCount(home->m_ListC) + ScriptListCount(home->m_ListD));
    home->AddA(2, 20, 1, 2);
    EXPECT_EQ(1, ScriptListCount(home->m_ListA));
    EXPECT_EQ(2, ScriptListCount(batch->m_BatterChanges)) << "a later report does not reach the sent batch";
}

TEST_F(ModeSideRecordsFixture, DisposeEmptiesSlotsZeroToFourAndTheFlagButKeepsThePanels)
{
    FillSlots();
    ModeSideRecords::ReportPending = true;
    m_Records->m_PlayMark = 4;
    m_Records->Dispose();
    EXPECT_EQ(nullptr, ModeSideRecords::NewPlayHook);
    EXPECT_EQ(nullptr, ModeSideRecords::MatchEndHook);
    EXPECT_EQ(nullptr, ModeSideRecords::SubstitutionHook);
    EXPECT_EQ(nullptr, ModeSideRecords::ReportHook);
    EXPECT_EQ(nullptr, ModeSideRecords::StartHook);
    EXPECT_FALSE(ModeSideRecords::ReportPending);
    EXPECT_NE(nullptr, ModeSideRecords::PanelHookA);
    EXPECT_NE(nullptr, ModeSideRecords::PanelHookB);
    EXPECT_EQ(nullptr, m_Records->m_Controller);
    EXPECT_EQ(nullptr, m_Records->m_AwayRecord);
    EXPECT_EQ(nullptr, m_Records->m_HomeRecord);
    EXPECT_EQ(0, m_Records->m_PlayMark);
}

TEST_F(ModeSideRecordsFixture, RunnerEntryIsZeroWithoutPlayerLinkOrDetail)
{
    // The away side bats: 70 has a record without a linked pitcher, 71 one
    // linked to the home pitcher 9; 69 has no record.
    AddRecord(m_Decisions->m_AwayStaff, 70);
    AddRecord(m_Decisions->m_AwayStaff, 71)->m_Faced = AddRecord(m_Decisions->m_HomeStaff, 9);
    m_Defense->m_AtPosition[11] = NewPlayer(69, 11);
    m_Defense->m_AtPosition[12] = NewPlayer(70, 12);
    m_Defense->m_AtPosition[13] = NewPlayer(71, 13);
    const Game::RunnerEntry first = m_Records->GetRunnerOnFirst();
    const Game::RunnerEntry second = m_Records->GetRunnerOnSecond();
    const Game::RunnerEntry third = m_Records->GetRunnerOnThird();
    EXPECT_EQ(0, first.m_PlayerId);
    EXPECT_EQ(0, first.m_Value);
    EXPECT_EQ(0, second.m_PlayerId);
    EXPECT_EQ(0, second.m_Value);
    EXPECT_EQ(71, third.m_PlayerId);
    EXPECT_EQ(9, third.m_Value);
    m_Defense->m_AtPosition[13] = nullptr;
    EXPECT_EQ(0, m_Records->GetRunnerOnThird().m_PlayerId) << "an empty base";
}

TEST_F(ModeSideRecordsFixture, SnapshotReadsTheMomentOfTheMatch)
{
    m_State->m_Outs = 2;
    m_State->m_Balls = 3;
    m_State->m_Strikes = 1;
    m_Away->m_BatterIndex = 6;
    EXPECT_EQ(2, m_Records->GetOuts());
    EXPECT_EQ(3, m_Records->GetBalls());
    EXPECT_EQ(1, m_Records->GetStrikes());
    EXPECT_EQ(6, m_Records->GetBatterIndex()) << "the away team bats in the top half";
    EXPECT_EQ(0, m_Records->GetPitchCount());
    EXPECT_EQ(0, m_Records->GetWinningPitcherId());
    m_Pitcher->m_PitchCount = 10;
    m_Pitcher->m_Fatigue = 4;
    EXPECT_EQ(4, m_Records->GetPitcherValueA());
    EXPECT_EQ(10, m_Records->GetPitchCount()) << "the fielding team's pitcher";
    m_Decisions->m_WinningCandidate = AddRecord(m_Decisions->m_HomeStaff, 100);
    m_Decisions->m_LosingCandidate = AddRecord(m_Decisions->m_AwayStaff, 101);
    m_Decisions->m_SaveCandidate = AddRecord(m_Decisions->m_HomeStaff, 102);
    EXPECT_EQ(100, m_Records->GetWinningPitcherId());
    EXPECT_EQ(101, m_Records->GetLosingPitcherId());
    EXPECT_EQ(102, m_Records->GetSavingPitcherId());
    EXPECT_EQ(m_Controller->m_Spray, m_Records->GetSpray());
}

TEST(KeyedValueTest, IsValidNeedsBothAboveZeroAndClearKeyAndCreateKeepTheirFields)
{
    struct Case
    {
        int32_t key, value;
        bool valid;
    };
    for (const Case& c : {Case{1, 1, true}, Case{0, 5, false}, Case{5, 0, false}, Case{-1, 3, false}, Case{3, -1, false}, Case{7, 9, true}})
        EXPECT_EQ(c.valid, Game::MatchNew<Game::KeyedValue>(c.key, c.value)->IsValid()) << c.key << "," << c.value;
    EXPECT_FALSE(ScriptNew<Game::KeyedValue>()->IsValid()) << "a new pair has key -1";

    Game::KeyedValue* pair = Game::MatchNew<Game::KeyedValue>(4, 8);
    pair->ClearKey();
    EXPECT_EQ(0, pair->get_Key());
    EXPECT_EQ(0, pair->get_Value()) << "ClearKey empties both fields";

    Game::KeyedValue* made = Game::KeyedValue::Create(12, Game::MatchNew<Game::KeyedValue>(3, 40));
    EXPECT_EQ(12, made->get_Key()) << "the given key, not the other pair's";
    EXPECT_EQ(40, made->get_Value());
    EXPECT_EQ(0, Game::KeyedValue::Create(12, nullptr)->get_Value()) << "no other pair: value 0";
}
}  // namespace ModeSideRecordsTest

NUVEX_SCRIPT_CLASS(ModeSideRecordsTest::HookFunctions, ScriptingObject, NUVEX_GAME_ASSEMBLY, "ModeSideRecordsTest", "HookFunctions");
NUVEX_SCRIPT_METHOD(ModeSideRecordsTest::HookFunctions, Request);
NUVEX_SCRIPT_METHOD(ModeSideRecordsTest::HookFunctions, Substitution);
NUVEX_SCRIPT_METHOD(ModeSideRecordsTest::HookFunctions, Start);
NUVEX_SCRIPT_METHOD(ModeSideRecordsTest::HookFunctions, Panel);
