#include <gtest/gtest.h>
#include <string>
#include "Game/Match/Actors/MatchContext.h"
#include "Game/Match/Actors/MatchRecordStore.h"
#include "Game/Match/Actors/MatchSessionState.h"
#include "Game/Match/Actors/PlayRecord.h"
#include "Game/Match/Actors/PlayRecorder.h"
#include "Game/Match/Actors/SprayChart.h"
#include "Game/Match/Control/MatchController.h"
#include "Game/Match/Control/PitchTestSupport.h"
#include "Game/Match/Model/MatchNew.h"
#include "Game/Match/Model/MatchState.h"
#include "Game/Match/Model/Scoreboard.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptingApi.h"

namespace
{
std::string& PlayRecorderDumpSeen()
{
    static std::string seen;
    return seen;
}

bool PlayRecorderTestWriter(ScriptingStringPtr name, ScriptingStringPtr text)
{
    PlayRecorderDumpSeen() = ScriptingStringToUtf8(name) + "|" + ScriptingStringToUtf8(text);
    return true;
}

Game::RunnerRecord* PlayRecorderRunner(int32_t playerId, int32_t slot, int32_t pointKind)
{
    Game::RunnerRecord* runner = Game::MatchNew<Game::RunnerRecord>(playerId, slot, 1.5f);
    runner->AddPoint(Game::MatchNew<Game::PathPoint>(pointKind, NuvexEngine::Vector3(1.0f, 0.0f, 2.0f), 3, 4));
    return runner;
}

// A match whose state the recorder reads: the away side bats in the top
// half (batter 50), the home side's pitcher is player 1.
class PlayRecorderFixture : public PitchTesting::PitchFixture
{
protected:
    Game::PlayRecorder* m_Recorder = nullptr;

    void SetUp() override
    {
        PitchFixture::SetUp();
        Game::MatchRecordStore::s_Current = nullptr;
        m_Recorder = ScriptNew<Game::PlayRecorder>();
    }
    void TearDown() override
    {
        Game::MatchRecordStore::s_Current = nullptr;
        PitchFixture::TearDown();
    }
    PitchTesting::Mover* PutRunner(int32_t slot, int32_t playerId, float lead)
    {
        PitchTesting::Player* player = NewPlayer(playerId, 10 + slot);
        auto* mover = static_cast<PitchTesting::Mover*>(player->m_Mover);
        mover->m_LineOffset = lead;
        m_Running->m_Movers[10 + slot] = mover;
        return mover;
    }
};
}  // namespace

TEST(PlayRecord, ANewRecordAndAResetOneHoldTheUnsetValues)
{
    Game::PlayRecord* record = ScriptNew<Game::PlayRecord>();
    for (int pass = 0; pass < 2; ++pass)
    {
        EXPECT_EQ(-1, record->m_Sequence);
        EXPECT_EQ(-1, record->m_ResultCode);
        EXPECT_EQ(-1, record->m_Situation->m_Half);
        EXPECT_EQ(-1, record->m_Situation->m_BatterIndex);
        EXPECT_EQ(-1, record->m_Pitch->m_BatterId);
        EXPECT_EQ(-1, record->m_Pitch->m_PitchValueB);
        EXPECT_EQ(0, record->m_Pitch->m_PitchFlag);
        EXPECT_EQ(-1.0f, record->m_Pitch->m_PitchFloat3);
        EXPECT_EQ(8, record->m_Pitcher->m_StateB);
        EXPECT_EQ(3, record->m_Pitcher->m_StateC);
        EXPECT_EQ(0, record->m_Pitcher->m_PairA);
        EXPECT_EQ(-1, record->m_Tag->m_Value);
        EXPECT_EQ(0, ScriptListCount(record->m_Events->m_Events));
        ASSERT_EQ(4, record->m_Runners->m_Entries->Length());
        Game::RunnerRecord* runner = (*record->m_Runners->m_Entries)[2];
        EXPECT_FALSE(runner->get_IsSet());
        EXPECT_EQ(-1, runner->m_Slot);
        EXPECT_EQ(-1.0f, runner->m_Lead);
        EXPECT_EQ(0, ScriptListCount(runner->m_Points));
        // Dirty every part, then reset.
        record->m_Sequence = 4;
        record->m_ResultCode = 9;
        record->m_Situation->m_Half = 1;
        record->m_Situation->m_BatterIndex = 3;
        record->m_Pitch->m_BatterId = 12;
        record->m_Pitch->m_PitchValueB = 5;
        record->m_Pitch->m_PitchFlag = 1;
        record->m_Pitch->m_PitchFloat3 = 2.0f;
        record->m_Pitcher->m_StateB = 1;
        record->m_Pitcher->m_StateC = 1;
        record->m_Pitcher->m_PairA = 6;
        record->m_Tag->m_Value = 2;
        ScriptListAdd(record->m_Events->m_Events, Game::MatchNew<Game::PlayEvent>(int64_t{1}, int64_t{2}));
        record->m_Runners->Set(PlayRecorderRunner(15, 2, 0), true);
        record->Reset();
    }
}

TEST(PlayRecord, APitchRecordCopyTakesPitchValueBWithTheOtherFields)
{
    Game::PitchRecord* source = ScriptNew<Game::PitchRecord>();
    source->m_BatterId = 50;
    source->m_PitchValueA = 3;
    source->m_PitchValueB = 5;
    source->m_PitchFlag = 1;
    source->m_PitchPoint = NuvexEngine::Vector2(0.25f, 0.5f);
    source->m_BallPoint = NuvexEngine::Vector3(1.0f, 2.0f, 3.0f);
    source->m_PitchFloat2 = 4.5f;
    Game::PitchRecord* target = ScriptNew<Game::PitchRecord>();
    target->m_PitchValueB = 7;
    target->CopyFrom(source);
    EXPECT_EQ(5, target->m_PitchValueB) << "value B is copied, not left at the target's 7";
    EXPECT_EQ(50, target->m_BatterId);
    EXPECT_EQ(3, target->m_PitchValueA);
    EXPECT_EQ(1, target->m_PitchFlag);
    EXPECT_EQ(0.5f, target->m_PitchPoint.y);
    EXPECT_EQ(3.0f, target->m_BallPoint.z);
    EXPECT_EQ(4.5f, target->m_PitchFloat2);
}

TEST(PlayRecord, RunnerSetHonoursTheSetSlotUnlessForcedAndThenAppendsThePath)
{
    Game::RunnerRecordSet* runners = ScriptNew<Game::RunnerRecordSet>();
    runners->Set(PlayRecorderRunner(15, 2, 1), false);
    Game::RunnerRecord* slot2 = (*runners->m_Entries)[2];
    ASSERT_EQ(15, slot2->m_PlayerId);
    runners->Set(PlayRecorderRunner(16, 2, 2), false);
    EXPECT_EQ(15, slot2->m_PlayerId) << "a set slot is kept without force";
    EXPECT_EQ(1, ScriptListCount(slot2->m_Points));
    runners->Set(PlayRecorderRunner(16, 2, 2), true);
    EXPECT_EQ(16, slot2->m_PlayerId);
    ASSERT_EQ(2, ScriptListCount(slot2->m_Points)) << "the copied path is appended to the slot's own";
    EXPECT_EQ(1, ScriptListGet(slot2->m_Points, 0)->m_Kind);
    EXPECT_EQ(2, ScriptListGet(slot2->m_Points, 1)->m_Kind);
    EXPECT_EQ(3, ScriptListGet(slot2->m_Points, 1)->m_ValueA);

    runners->AddPoint(0, Game::MatchNew<Game::PathPoint>(5, NuvexEngine::Vector3(0.0f, 0.0f, 0.0f), 1, 1));
    EXPECT_EQ(1, ScriptListCount((*runners->m_Entries)[0]->m_Points));
}

TEST(PlayRecord, SetStealMarksTheFirstRecordOfTheSlotOnly)
{
    Game::RunnerRecordSet* runners = ScriptNew<Game::RunnerRecordSet>();
    runners->SetSteal(3, 1.5f);
    for (int32_t slot = 0; slot < 4; ++slot)
    {
        EXPECT_EQ(0, (*runners->m_Entries)[slot]->m_StealFlag) << "reset records have slot -1: nothing matches";
        EXPECT_EQ(-1.0f, (*runners->m_Entries)[slot]->m_StealValue);
    }
    runners->Set(PlayRecorderRunner(15, 3, 0), true);
    runners->SetSteal(3, 1.5f);
    EXPECT_EQ(1, (*runners->m_Entries)[3]->m_StealFlag);
    EXPECT_EQ(1.5f, (*runners->m_Entries)[3]->m_StealValue);
}

TEST(PlayRecord, ACopyOfARecordIsIndependentOfItsSource)
{
    Game::PlayRecord* source = ScriptNew<Game::PlayRecord>();
    source->m_Sequence = 3;
    source->m_Pitch->m_PitchValueB = 6;
    ScriptListAdd(source->m_Events->m_Events, Game::MatchNew<Game::PlayEvent>(int64_t{1} << 40, int64_t{-2}));
    source->m_Runners->Set(PlayRecorderRunner(15, 1, 1), true);
    Game::PlayRecord* copy = ScriptNew<Game::PlayRecord>();
    copy->CopyFrom(source);
    source->m_Pitch->m_PitchValueB = 1;
    ScriptListGet(source->m_Events->m_Events, 0)->m_ValueA = 0;
    ScriptListGet((*source->m_Runners->m_Entries)[1]->m_Points, 0)->m_Kind = 9;
    EXPECT_EQ(3, copy->m_Sequence);
    EXPECT_EQ(6, copy->m_Pitch->m_PitchValueB);
    ASSERT_EQ(1, ScriptListCount(copy->m_Events->m_Events));
    EXPECT_EQ(int64_t{1} << 40, ScriptListGet(copy->m_Events->m_Events, 0)->m_ValueA);
    EXPECT_EQ(int64_t{-2}, ScriptListGet(copy->m_Events->m_Events, 0)->m_ValueB);
    ASSERT_EQ(1, ScriptListCount((*copy->m_Runners->m_Entries)[1]->m_Points));
    EXPECT_EQ(1, ScriptListGet((*copy->m_Runners->m_Entries)[1]->m_Points, 0)->m_Kind);
    copy->CopyFrom(source);
    EXPECT_EQ(1, ScriptListCount(copy->m_Events->m_Events)) << "the event list is replaced, not appended";
}

TEST(PlayRecord, TeamRecordDataKeepsTheFirstEntryOfAPlayerId)
{
    Game::TeamRecordData* team = ScriptNew<Game::TeamRecordData>();
    EXPECT_EQ(-1, team->m_TeamId);
    EXPECT_EQ(1, team->m_ArrayA->Length());
    Game::PlayerRecordEntry* first = Game::MatchNew<Game::PlayerRecordEntry>(15, 1, 2);
    Game::PlayerRecordEntry* second = Game::MatchNew<Game::PlayerRecordEntry>(15, 3, 4);
    team->Add(true, first);
    team->Add(true, second);
    team->Add(true, nullptr);
    Game::PlayerRecordEntry* found = nullptr;
    ASSERT_TRUE(team->m_FirstMap->TryGetValue(15, found));
    EXPECT_EQ(first, found);
    EXPECT_EQ(1, team->m_FirstMap->get_Count());
    EXPECT_EQ(0, team->m_SecondMap->get_Count());

    auto* entries = ScriptNewArray<Game::PlayerRecordEntry*>(3);
    (*entries)[0] = Game::MatchNew<Game::PlayerRecordEntry>(16, 0, 0);
    (*entries)[1] = Game::MatchNew<Game::PlayerRecordEntry>(16, 9, 9);
    (*entries)[2] = Game::MatchNew<Game::PlayerRecordEntry>(17, 0, 0);
    team->AddRange(false, entries);
    EXPECT_EQ(2, team->m_SecondMap->get_Count());
    ASSERT_TRUE(team->m_SecondMap->TryGetValue(16, found));
    EXPECT_EQ((*entries)[0], found);

    team->m_TeamId = 101;
    team->m_SideFlag = 1;
    (*team->m_ArrayA)[0] = 5;
    Game::TeamRecordData* copy = ScriptNew<Game::TeamRecordData>();
    copy->Add(true, Game::MatchNew<Game::PlayerRecordEntry>(99, 0, 0));
    copy->CopyFrom(team);
    EXPECT_EQ(101, copy->m_TeamId);
    EXPECT_EQ(1, copy->m_SideFlag);
    EXPECT_EQ(0, (*copy->m_ArrayA)[0]) << "the arrays are not copied";
    EXPECT_FALSE(copy->m_FirstMap->ContainsKey(99)) << "the maps are emptied first";
    EXPECT_EQ(1, copy->m_FirstMap->get_Count());
    EXPECT_EQ(2, copy->m_SecondMap->get_Count());
    copy->Reset();
    EXPECT_EQ(-1, copy->m_TeamId);
    EXPECT_EQ(0, copy->m_FirstMap->get_Count() + copy->m_SecondMap->get_Count());
}

TEST(PlayRecord, APlayerEntryCopyHasItsOwnArraysAndNeedsBoth)
{
    Game::PlayerRecordEntry* source = Game::MatchNew<Game::PlayerRecordEntry>(15, 1, 2);
    Game::PlayerRecordEntry* copy = ScriptNew<Game::PlayerRecordEntry>();
    EXPECT_THROW(copy->CopyFrom(source), ScriptingManagedException) << "an entry without arrays cannot be copied";
    source->m_Values = ScriptNewArray<int32_t>(2);
    (*source->m_Values)[1] = 8;
    source->m_Objects = ScriptNewArray<ScriptingObject*>(1);
    copy->CopyFrom(source);
    EXPECT_EQ(15, copy->m_PlayerId);
    EXPECT_EQ(2, copy->m_ValueB);
    ASSERT_NE(source->m_Values, copy->m_Values);
    EXPECT_EQ(8, (*copy->m_Values)[1]);
    EXPECT_EQ(1, copy->m_Objects->Length());
}

TEST(PlayRecord, AHeaderStartsAtZeroAndResetsToUnset)
{
    Game::MatchRecordHeader* header = ScriptNew<Game::MatchRecordHeader>();
    EXPECT_EQ(0, (*header->m_Values)[9]);
    header->m_FlagA = 1;
    header->Reset();
    EXPECT_EQ(-1, (*header->m_Values)[0]);
    EXPECT_EQ(-1, (*header->m_Values)[9]);
    EXPECT_EQ(0, header->m_FlagA);
}

TEST_F(PlayRecorderFixture, CaptureSituationFillsTheRecordFromTheMatch)
{
    Game::MatchRecordStore::get_Current()->AddPlay(ScriptNew<Game::PlayRecord>());
    Game::MatchRecordStore::get_Current()->AddPlay(ScriptNew<Game::PlayRecord>());
    m_State->m_Balls = 2;
    m_State->m_Strikes = 1;
    m_State->m_Outs = 1;
    m_Pitcher->m_RecordValue = 77;
    PutRunner(0, 50, 0.0f);
    PutRunner(2, 61, 2.5f);
    m_Recorder->m_Current->m_ResultCode = 12;
    (*m_Recorder->m_Current->m_Runners->m_Entries)[3]->m_PlayerId = 70;

    m_Recorder->CaptureSituation();
    Game::PlayRecord* record = m_Recorder->m_Current;
    EXPECT_EQ(2, record->m_Sequence) << "the plays already stored";
    EXPECT_EQ(-1, record->m_ResultCode) << "the record starts reset";
    EXPECT_EQ(0, record->m_Situation->m_Half);
    EXPECT_EQ(m_State->get_Inning(), record->m_Situation->m_Inning);
    EXPECT_EQ(2, record->m_Situation->m_Balls);
    EXPECT_EQ(1, record->m_Situation->m_Strikes);
    EXPECT_EQ(1, record->m_Situation->m_Outs);
    EXPECT_EQ(m_Away->m_BatterIndex, record->m_Situation->m_BatterIndex);
    EXPECT_EQ(50, record->m_Pitch->m_BatterId);
    EXPECT_EQ(1, record->m_Pitcher->m_PitcherId);
    EXPECT_EQ(77, record->m_Pitcher->m_PitcherValue);
    Game::RunnerRecord* second = (*record->m_Runners->m_Entries)[2];
    EXPECT_EQ(61, second->m_PlayerId);
    EXPECT_EQ(2, second->m_Slot);
    EXPECT_EQ(2.5f, second->m_Lead);
    EXPECT_EQ(50, (*record->m_Runners->m_Entries)[0]->m_PlayerId) << "the batter-runner in slot 0";
    EXPECT_FALSE((*record->m_Runners->m_Entries)[1]->get_IsSet());
    EXPECT_FALSE((*record->m_Runners->m_Entries)[3]->get_IsSet()) << "an empty base stays reset";
}

TEST_F(PlayRecorderFixture, CapturePitchAndPitcherCopyTheStateValues)
{
    m_State->m_PitchValueA = 4;
    m_State->m_PitchValueB = 9;
    m_State->m_PitchFlag = 1;
    m_State->m_PitchPoint = NuvexEngine::Vector2(0.1f, 0.2f);
    m_State->m_BallPoint = NuvexEngine::Vector3(1.0f, 2.0f, 3.0f);
    m_State->m_PitchFloat1 = 1.5f;
    m_State->m_PitchFloat3 = 3.5f;
    m_State->m_PitcherStateA = 11;
    m_State->m_PitcherStateB = 12;
    m_State->m_PitcherStateC = 13;
    m_State->m_PitcherPairA = 14;
    m_State->m_PitcherPairB = 15;

    m_Recorder->CapturePitch();
    m_Recorder->CapturePitcher();
    Game::PlayRecord* record = m_Recorder->m_Current;
    EXPECT_EQ(-1, record->m_ResultCode) << "no record flag: the code stays";
    EXPECT_EQ(4, record->m_Pitch->m_PitchValueA);
    EXPECT_EQ(9, record->m_Pitch->m_PitchValueB);
    EXPECT_EQ(1, record->m_Pitch->m_PitchFlag);
    EXPECT_EQ(0.2f, record->m_Pitch->m_PitchPoint.y);
    EXPECT_EQ(2.0f, record->m_Pitch->m_BallPoint.y);
    EXPECT_EQ(1.5f, record->m_Pitch->m_PitchFloat1);
    EXPECT_EQ(3.5f, record->m_Pitch->m_PitchFloat3);
    EXPECT_EQ(11, record->m_Pitcher->m_StateA);
    EXPECT_EQ(12, record->m_Pitcher->m_StateB);
    EXPECT_EQ(13, record->m_Pitcher->m_StateC);
    EXPECT_EQ(14, record->m_Pitcher->m_PairA);
    EXPECT_EQ(15, record->m_Pitcher->m_PairB);

    m_State->m_RecordFlag = 1;
    m_Recorder->CapturePitch();
    EXPECT_EQ(29, record->m_ResultCode);
}

TEST_F(PlayRecorderFixture, CaptureStealsMarksTheOrderedRunnersRecords)
{
    PutRunner(1, 60, 1.0f);
    PutRunner(3, 62, 1.0f);
    m_Recorder->CaptureSituation();
    m_State->m_Steals->SetGo(1, true);
    m_State->m_Steals->SetJump(1, 0.75f);
    m_State->m_Steals->SetGo(2, true);
    m_State->m_Steals->SetJump(2, 0.5f);
    m_Recorder->CaptureSteals();
    ScriptingArrayOf<Game::RunnerRecord*>* entries = m_Recorder->m_Current->m_Runners->m_Entries;
    EXPECT_EQ(1, (*entries)[1]->m_StealFlag);
    EXPECT_EQ(0.75f, (*entries)[1]->m_StealValue);
    EXPECT_EQ(0, (*entries)[2]->m_StealFlag) << "an order without a runner record changes nothing";
    EXPECT_EQ(0, (*entries)[3]->m_StealFlag) << "a runner without an order";
}

TEST_F(PlayRecorderFixture, AddRunnerPointAppendsToTheSlotOfThePositionsPlayer)
{
    m_Recorder->AddRunnerPoint(12, 1, 2);
    for (int32_t slot = 0; slot < 4; ++slot)
        EXPECT_EQ(0, ScriptListCount((*m_Recorder->m_Current->m_Runners->m_Entries)[slot]->m_Points)) << "nobody at the position";
    m_Defense->m_AtPosition[12] = NewPlayer(61, 12);
    m_Recorder->AddRunnerPoint(12, 1, 2);
    ScriptingListOf<Game::PathPoint*>* points = (*m_Recorder->m_Current->m_Runners->m_Entries)[2]->m_Points;
    ASSERT_EQ(1, ScriptListCount(points));
    EXPECT_EQ(0, ScriptListGet(points, 0)->m_Kind);
    EXPECT_EQ(1, ScriptListGet(points, 0)->m_ValueA);
    EXPECT_EQ(2, ScriptListGet(points, 0)->m_ValueB);
}

TEST_F(PlayRecorderFixture, ResultCodeZeroTakesTheDefaultOfTheSituation)
{
    struct Case
    {
        int32_t situation;
        uint8_t secondFlag;
        int32_t expected;
    };
    const Case cases[] = {{2, 0, 32}, {1, 0, 31}, {1, 1, 30}, {7, 0, 0}, {0, 1, 0}};
    for (const Case& c : cases)
    {
        m_State->m_SituationCode = c.situation;
        m_State->m_SecondFlag = c.secondFlag;
        m_Recorder->SetResultCode(0);
        EXPECT_EQ(c.expected, m_Recorder->m_Current->m_ResultCode) << "situation " << c.situation;
        EXPECT_EQ(c.expected != 0, m_Recorder->HasResultCode()) << "situation " << c.situation;
    }
    m_Recorder->SetResultCode(41);
    EXPECT_EQ(41, m_Recorder->m_Current->m_ResultCode);
    m_Recorder->m_Current->Reset();
    EXPECT_TRUE(m_Recorder->HasResultCode()) << "-1 is a code: only 0 counts as none";
}

TEST_F(PlayRecorderFixture, SubmitStoresACopyThatLaterChangesDoNotReach)
{
    m_State->m_PitchValueB = 6;
    m_Recorder->CaptureSituation();
    m_Recorder->CapturePitch();
    m_Recorder->SetResultCode(18);
    m_Recorder->Submit();
    m_Recorder->CaptureSituation();
    m_Recorder->SetResultCode(42);
    m_Recorder->Submit();
    Game::MatchRecord* match = Game::MatchRecordStore::get_Current();
    ASSERT_EQ(2, match->get_PlayCount());
    Game::PlayRecord* first = match->GetPlay(0);
    EXPECT_NE(m_Recorder->m_Current, first);
    EXPECT_EQ(0, first->m_Sequence);
    EXPECT_EQ(18, first->m_ResultCode);
    EXPECT_EQ(6, first->m_Pitch->m_PitchValueB) << "the stored copy keeps the pitch's value B";
    EXPECT_EQ(1, match->GetPlay(1)->m_Sequence);
    EXPECT_EQ(42, match->GetPlay(1)->m_ResultCode);
    EXPECT_EQ(nullptr, match->GetPlay(2));
}

TEST(MatchRecordStore, ADumpGoesToTheInstalledWriterOnly)
{
    Game::MatchRecordStore::s_Current = nullptr;
    Game::PlayRecord* play = ScriptNew<Game::PlayRecord>();
    play->m_Sequence = 0;
    play->m_ResultCode = 5;
    Game::MatchRecordStore::get_Current()->AddPlay(play);
    Game::MatchRecordStore::SetDumpWriter(nullptr);
    EXPECT_FALSE(Game::MatchRecordStore::WriteDump(ScriptingStringNew("first")));
    Game::MatchRecordStore::SetDumpWriter(&PlayRecorderTestWriter);
    EXPECT_TRUE(Game::MatchRecordStore::WriteDump(ScriptingStringNew("match-dump")));
    Game::MatchRecordStore::SetDumpWriter(nullptr);
    EXPECT_EQ("match-dump|0,5,-1,-1,-1,-1,-1,-1\n", PlayRecorderDumpSeen());
    EXPECT_EQ("match-dump", ScriptingStringToUtf8(Game::MatchRecordStore::s_LastDumpName));
    Game::MatchRecordStore::s_Current = nullptr;
}

TEST(MatchRecordStore, SetCurrentReplacesTheCurrentRecordWithACopy)
{
    Game::MatchRecordStore::s_Current = nullptr;
    Game::MatchRecordStore::get_Current()->AddPlay(ScriptNew<Game::PlayRecord>());
    Game::MatchRecord* record = ScriptNew<Game::MatchRecord>();
    (*record->m_Header->m_Values)[0] = 4;
    (*record->m_Sides)[1]->m_TeamId = 102;
    Game::PlayRecord* play = ScriptNew<Game::PlayRecord>();
    play->m_ResultCode = 33;
    record->AddPlay(play);
    record->AddPlay(ScriptNew<Game::PlayRecord>());
    Game::MatchRecordStore::SetCurrent(record);
    Game::MatchRecord* current = Game::MatchRecordStore::get_Current();
    EXPECT_NE(record, current);
    EXPECT_EQ(4, (*current->m_Header->m_Values)[0]);
    EXPECT_EQ(102, (*current->m_Sides)[1]->m_TeamId);
    ASSERT_EQ(2, current->get_PlayCount()) << "the earlier play is gone";
    EXPECT_NE(play, current->GetPlay(0));
    EXPECT_EQ(33, current->GetPlay(0)->m_ResultCode);
    Game::MatchRecordStore::s_Current = nullptr;
}

TEST(MatchSessionState, ANewStateHoldsAnEmptyRecord)
{
    Game::MatchSessionState* fresh = ScriptNew<Game::MatchSessionState>();
    ASSERT_NE(nullptr, fresh->m_Current);
    EXPECT_EQ(0, fresh->m_Current->m_FlagValue);
    EXPECT_EQ(0, fresh->m_Current->m_ModeValue);
    EXPECT_NE(nullptr, Game::MatchSessionState::get_Instance()->m_Current);
}

TEST(SprayChart, RecordCountsBattedBallsHitsAndOutsPerSide)
{
    Game::SprayChart* chart = ScriptNew<Game::SprayChart>();
    chart->Record(0, 1, 12, 3, true, 0);
    chart->Record(0, 0, 4, 1, false, 0);
    chart->Record(1, 0, 4, 1, false, 0);
    chart->Record(2, 0, 4, 1, true, 0);
    EXPECT_EQ(2, chart->m_Away->GetCounter(8));
    EXPECT_EQ(1, chart->m_Away->GetCounter(9));
    EXPECT_EQ(1, chart->m_Away->GetCounter(10));
    EXPECT_EQ(1, chart->m_Home->GetCounter(10));
    EXPECT_EQ(0, chart->m_Home->GetCounter(9));
    EXPECT_EQ(2, ScriptListCount(chart->m_Away->m_Entries));
    EXPECT_EQ(0, chart->m_Away->GetCounter(11));
}

TEST(SprayChart, ACopyKeepsCountersEightToTenOfEachSide)
{
    Game::SprayChart* chart = ScriptNew<Game::SprayChart>();
    chart->Record(1, 1, 2, 0, true, 0);
    (*chart->m_Home->m_Counters)[3] = 9;
    Game::SprayChart* copy = chart->Copy();
    chart->Record(1, 1, 2, 0, true, 0);
    EXPECT_EQ(1, copy->m_Home->GetCounter(8));
    EXPECT_EQ(1, copy->m_Home->GetCounter(9));
    EXPECT_EQ(0, copy->m_Home->GetCounter(3));
    EXPECT_EQ(0, ScriptListCount(copy->m_Home->m_Entries));
}
