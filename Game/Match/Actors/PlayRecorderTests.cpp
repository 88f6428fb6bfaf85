#include <gtest/gtest.h>
#include <string>
#include "Game/Match/Actors/MatchContext.h"
#include "Game/Match/Actors/MatchRecordStore.h"
#include "Game/Match/Actors/MatchSessionState.h"
#include "Game/Match/Actors/PlayRecorder.h"
#include "Game/Match/Actors/SprayChart.h"
#include "Game/Match/Control/MatchController.h"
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
}  // namespace

TEST(PlayRecorder, ALaterCodeOfThePlayReplacesTheEarlierAndEndPlayOpensANewRecord)
{
    Game::PlayRecorder* recorder = ScriptNew<Game::PlayRecorder>();
    EXPECT_FALSE(recorder->HasResultCode());
    recorder->SetResultCode(38);
    recorder->SetResultCode(1);
    EXPECT_TRUE(recorder->HasResultCode());
    EXPECT_EQ(1, recorder->get_Count());
    EXPECT_EQ(1, recorder->GetAt(0)->m_ResultCode);
    recorder->EndPlay();
    EXPECT_FALSE(recorder->HasResultCode());
    recorder->SetResultCode(34);
    EXPECT_EQ(2, recorder->get_Count());
    EXPECT_EQ(2, recorder->GetAt(1)->m_Sequence);
    EXPECT_EQ(nullptr, recorder->GetAt(2));
    EXPECT_EQ(nullptr, recorder->GetAt(-1));
}

TEST(PlayRecorder, CodeZeroTakesTheDefaultOfThePlaysSituation)
{
    Game::MatchState* state = ScriptNew<Game::MatchState>();
    state->m_Scoreboard = ScriptNew<Game::Scoreboard>();
    state->m_Scoreboard->m_Inning = 4;
    state->m_Scoreboard->m_Half = 1;
    state->m_SituationCode = 13;
    Game::MatchController* controller = ScriptNew<Game::MatchController>();
    controller->m_State = state;
    Game::MatchContext::s_Controller = controller;
    Game::PlayRecorder* recorder = ScriptNew<Game::PlayRecorder>();
    recorder->SetResultCode(0);
    Game::MatchContext::s_Controller = nullptr;
    Game::PlayRecord* play = recorder->GetAt(0);
    EXPECT_EQ(Game::PlayRecorder::kDefaultCodeBase + 13, play->m_ResultCode);
    EXPECT_EQ(4, play->m_Inning);
    EXPECT_EQ(1, play->m_Half);
}

TEST(MatchRecordStore, ADumpGoesToTheInstalledWriterOnly)
{
    Game::MatchRecordStore::set_Recorder(ScriptNew<Game::PlayRecorder>());
    Game::MatchRecordStore::get_Recorder()->SetResultCode(5);
    Game::MatchRecordStore::SetDumpWriter(nullptr);
    EXPECT_FALSE(Game::MatchRecordStore::WriteDump(ScriptingStringNew("first")));
    Game::MatchRecordStore::SetDumpWriter(&PlayRecorderTestWriter);
    EXPECT_TRUE(Game::MatchRecordStore::WriteDump(ScriptingStringNew("match-dump")));
    Game::MatchRecordStore::SetDumpWriter(nullptr);
    EXPECT_EQ("match-dump|1,0,0,0,5\n", PlayRecorderDumpSeen());
    EXPECT_EQ("match-dump", ScriptingStringToUtf8(Game::MatchRecordStore::s_LastDumpName));
    Game::MatchRecordStore::set_Recorder(nullptr);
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
