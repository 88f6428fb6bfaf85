#include <gtest/gtest.h>
#include <cmath>
#include <limits>
#include <vector>
#include "Game/Core/GameLogRecorder.h"
#include "Game/Data/PlayerTables.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Match/Actors/MatchPlayer.h"
#include "Game/Match/Control/ControlTestSupport.h"
#include "Game/Match/Model/MatchNew.h"
#include "Game/Match/Running/PathMove.h"
#include "Game/Match/Running/RunPathSet.h"
#include "Game/Match/Running/testing/MoveRecorder.h"
#include "Game/Match/Simulation/PlayTimer.h"
#include "Platform/Host/ScriptRuntime/ScriptRuntimeForTests.h"
#include "Runtime/Allocator/MemoryManager.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace
{
using Game::RunPathRow;
using NuvexEngine::Vector3;

// A leg from (0, 0, 0) with a 4 m lead-in along +z to B = (0, 0, 4), then
// the curve through A = (0, 0, 14) to End = (0, 0, 24): a straight curve,
// so its arc length is exact; 4 equal segments of 5 m, speed 2 m/s.
RunPathRow* PathMoveTestRow()
{
    RunPathRow* row = ScriptNew<RunPathRow>();
    row->m_Start = Vector3(0, 0, 0);
    row->m_ControlB = Vector3(0, 0, 4);
    row->m_ControlA = Vector3(0, 0, 14);
    row->m_End = Vector3(0, 0, 24);
    row->m_Segments = ScriptNewArray<float>(4);
    for (int32_t i = 0; i < 4; ++i)
        row->m_Segments->Begin()[i] = 5.0f;
    row->m_PathLength = 24.0f;
    row->m_LeadTime = 2.0f;
    row->m_TotalTime = 12.0f;
    return row;
}

class PathMoveTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ControlTesting::InstallClock();
        m_Move = Game::MatchNew<Game::PathMove>(static_cast<NuvexEngine::GameObject*>(nullptr), static_cast<Game::MatchPlayer*>(nullptr),
            MoveTesting::NewSink(&m_Points, &m_Casts));
    }
    Vector3 Last() const { return m_Points.empty() ? Vector3(-99, -99, -99) : m_Points.back(); }
    std::vector<Vector3> m_Points;
    std::vector<bool> m_Casts;
    Game::PathMove* m_Move = nullptr;
};

TEST_F(PathMoveTest, TheLeadInThenTheCurveByArcLength)
{
    m_Move->SetRow(PathMoveTestRow(), true);
    const struct
    {
        float t;
        Vector3 expected;
        const char* what;
    } cases[] = {
        {0.0f, Vector3(0, 0, 0), "the leg's start"},
        {1.0f, Vector3(0, 0, 2), "half the lead-in"},
        {2.0f, Vector3(0, 0, 4), "t = LeadTime: the curve at u = 0, ControlB"},
        {7.0f, Vector3(0, 0, 14), "half the curve's length"},
        {11.0f, Vector3(0, 0, 22), "in the last segment"},
    };
    for (const auto& c : cases)
    {
        m_Move->Step(c.t);
        EXPECT_NEAR(c.expected.z, Last().z, 1e-4f) << c.what;
        EXPECT_NEAR(c.expected.x, Last().x, 1e-4f) << c.what;
        EXPECT_FALSE(m_Move->get_Done()) << c.what;
    }
    const size_t placed = m_Points.size();
    m_Move->Step(12.0f);
    EXPECT_TRUE(m_Move->get_Done()) << "t at TotalTime";
    EXPECT_FALSE(m_Move->get_Timer()->get_Running());
    EXPECT_EQ(placed, m_Points.size()) << "nothing placed at the end";
}

TEST_F(PathMoveTest, StepsForwardBackAndOntoAnotherRowMatchAFreshWalk)
{
    RunPathRow* row = PathMoveTestRow();
    const float lengths[] = {2.0f, 8.0f, 1.0f, 9.0f};  // still 20 m of curve
    for (int32_t i = 0; i < 4; ++i)
        row->m_Segments->Begin()[i] = lengths[i];
    m_Move->SetRow(row, true);
    for (float t : {3.0f, 6.0f, 8.5f, 11.5f, 4.0f, 2.5f, 9.0f})
    {
        m_Move->Step(t);
        const float w = (t - 2.0f) / 10.0f * 20.0f;
        const float u = Game::PathMove::CurveParameter(lengths, 4, w);
        EXPECT_NEAR(Game::RunPathSet::CurvePoint(row->m_ControlB, row->m_ControlA, row->m_End, u).z, Last().z, 1e-5f) << t;
    }
    RunPathRow* other = PathMoveTestRow();
    m_Move->SetRow(other, true);
    m_Move->Step(3.0f);
    EXPECT_NEAR(6.0f, Last().z, 1e-5f) << "the new row's own segments";
}

TEST_F(PathMoveTest, SmallStepsOverEverySegmentAndARowChangedBetweenStepsMatchAFreshWalk)
{
    RunPathRow* row = PathMoveTestRow();
    const float lengths[] = {6.0f, 0.0f, 5.0f, 9.0f};  // a zero-length segment inside
    for (int32_t i = 0; i < 4; ++i)
        row->m_Segments->Begin()[i] = lengths[i];
    m_Move->SetRow(row, true);
    for (int32_t k = 0; k < 40; ++k)
    {
        const float t = 2.0f + 0.25f * static_cast<float>(k);
        m_Move->Step(t);
        const float u = Game::PathMove::CurveParameter(lengths, 4, (t - 2.0f) * 2.0f);
        EXPECT_NEAR(Game::RunPathSet::CurvePoint(row->m_ControlB, row->m_ControlA, row->m_End, u).z, Last().z, 1e-5f) << t;
    }
    // The same row, slowed down by hand without SetRow: the next step
    // follows the new time, not the one the walk was made with.
    row->m_TotalTime = 22.0f;
    m_Move->Step(7.0f);
    const float u = Game::PathMove::CurveParameter(lengths, 4, (7.0f - 2.0f) / 20.0f * 20.0f);
    EXPECT_NEAR(Game::RunPathSet::CurvePoint(row->m_ControlB, row->m_ControlA, row->m_End, u).z, Last().z, 1e-5f);
}

TEST_F(PathMoveTest, AStartOrLeadInEndMovedByHandBetweenCurveStepsIsFollowed)
{
    RunPathRow* row = PathMoveTestRow();
    m_Move->SetRow(row, true);
    m_Move->Step(7.0f);
    EXPECT_NEAR(14.0f, Last().z, 1e-5f);
    // A start 4 m further back makes an 8 m lead-in: 16 m of curve over the
    // same 10 s, so 7 s is 8 m along it (u = 0.4), not 10 m.
    row->m_Start = Vector3(0, 0, -4);
    m_Move->Step(7.0f);
    EXPECT_NEAR(12.0f, Last().z, 1e-5f);
    row->m_Start = Vector3(0, 0, 0);
    m_Move->Step(7.0f);
    EXPECT_NEAR(14.0f, Last().z, 1e-5f);
    // The lead-in's end moved back to the start: no lead-in, 24 m of curve.
    row->m_ControlB = Vector3(0, 0, 0);
    m_Move->Step(7.0f);
    const float u = Game::PathMove::CurveParameter(row->m_Segments->Begin(), 4, 5.0f * 2.4f);
    EXPECT_NEAR(Game::RunPathSet::CurvePoint(row->m_ControlB, row->m_ControlA, row->m_End, u).z, Last().z, 1e-5f);
}

// Each input the walk is made from, changed by hand between two curve
// steps of the same row (no SetRow): the next step is where a move that
// never walked this row before places the runner.
TEST_F(PathMoveTest, EveryWalkInputChangedByHandStartsANewWalk)
{
    struct Case
    {
        const char* what;
        void (*change)(RunPathRow* row);
    };
    const Case cases[] = {
        {"lead-in end x", [](RunPathRow* row) { row->m_ControlB.x = 1.0f; }},
        {"lead-in end z", [](RunPathRow* row) { row->m_ControlB.z = 2.0f; }},
        {"path length", [](RunPathRow* row) { row->m_PathLength = 28.0f; }},
        {"lead time", [](RunPathRow* row) { row->m_LeadTime = 1.0f; }},
        {"total time", [](RunPathRow* row) { row->m_TotalTime = 16.0f; }},
        {"start x", [](RunPathRow* row) { row->m_Start.x = -3.0f; }},
        {"start z", [](RunPathRow* row) { row->m_Start.z = -2.0f; }},
        {"a new segment table", [](RunPathRow* row) {
             row->m_Segments = ScriptNewArray<float>(4);
             const float lengths[] = {1.0f, 2.0f, 3.0f, 14.0f};
             for (int32_t i = 0; i < 4; ++i)
                 row->m_Segments->Begin()[i] = lengths[i];
         }},
    };
    std::vector<Vector3> freshPoints;
    std::vector<bool> freshCasts;
    for (const Case& c : cases)
    {
        RunPathRow* row = PathMoveTestRow();
        m_Move->SetRow(row, true);
        m_Move->Step(5.0f);
        m_Move->Step(6.0f);  // the walk stands in the second segment
        c.change(row);
        m_Move->Step(7.0f);
        Game::PathMove* fresh = Game::MatchNew<Game::PathMove>(static_cast<NuvexEngine::GameObject*>(nullptr),
            static_cast<Game::MatchPlayer*>(nullptr), MoveTesting::NewSink(&freshPoints, &freshCasts));
        fresh->SetRow(row, true);
        fresh->Step(7.0f);
        ASSERT_FALSE(freshPoints.empty()) << c.what;
        EXPECT_EQ(freshPoints.back(), Last()) << c.what;
        EXPECT_NE(Vector3(0, 0, 14), Last()) << c.what << ": the old walk's point";
    }
}

TEST_F(PathMoveTest, AStepAllocatesNothing)
{
    m_Move->SetRow(PathMoveTestRow(), true);
    m_Points.reserve(64);
    m_Move->Step(5.0f);  // the sink's first call
    const uint64_t managed = GetScriptRuntimeThreadAllocationCount();
    const uint64_t native = MemoryManager::GetCurrentThreadAllocationCount();
    for (int32_t i = 0; i < 40; ++i)
        m_Move->Step(0.25f * static_cast<float>(i));
    EXPECT_EQ(0u, GetScriptRuntimeThreadAllocationCount() - managed) << "the curve is looked up, never built, while stepping";
    EXPECT_EQ(0u, MemoryManager::GetCurrentThreadAllocationCount() - native);
}

TEST_F(PathMoveTest, WithoutALeadInTheCurvePlaysFromTheStart)
{
    RunPathRow* row = PathMoveTestRow();
    row->m_ControlB = row->m_Start;
    row->m_LeadTime = 0.0f;
    row->m_ControlA = Vector3(0, 0, 12);
    for (int32_t i = 0; i < 4; ++i)
        row->m_Segments->Begin()[i] = 6.0f;
    m_Move->SetRow(row, true);
    m_Move->Step(0.0f);
    EXPECT_EQ(Vector3(0, 0, 0), Last());
    m_Move->Step(6.0f);
    EXPECT_NEAR(12.0f, Last().z, 1e-4f);
}

TEST_F(PathMoveTest, PastEverySegmentTheCurveStaysAtItsEnd)
{
    RunPathRow* row = PathMoveTestRow();
    row->m_PathLength = 30.0f;  // longer than the segments hold
    m_Move->SetRow(row, true);
    m_Move->Step(11.9f);
    EXPECT_EQ(Vector3(0, 0, 24), Last()) << "u = 1";
}

TEST_F(PathMoveTest, CurveParameterWalksTheSegmentTableAndSurvivesZeroLengths)
{
    const float segments[] = {2.0f, 0.0f, 6.0f};
    const struct
    {
        float w;
        float u;
    } cases[] = {{0.0f, 0.0f}, {1.0f, 1.0f / 6.0f}, {2.0f, 1.0f / 3.0f}, {5.0f, (2.0f + 0.5f) / 3.0f}, {8.0f, 1.0f}, {9.0f, 1.0f}};
    for (const auto& c : cases)
        EXPECT_NEAR(c.u, Game::PathMove::CurveParameter(segments, 3, c.w), 1e-5f) << c.w;
    const float zero[] = {0.0f, 0.0f};
    const float u = Game::PathMove::CurveParameter(zero, 2, 0.0f);
    EXPECT_FALSE(std::isnan(u)) << "a zero-length segment gives the parameter at its start";
    EXPECT_EQ(0.0f, u);
    EXPECT_EQ(1.0f, Game::PathMove::CurveParameter(nullptr, 0, 3.0f)) << "no segments: the end";
}

TEST_F(PathMoveTest, NoSegmentsPlaysTheLeadInAndEnds)
{
    RunPathRow* row = PathMoveTestRow();
    row->m_Segments = ScriptNewArray<float>(0);
    row->m_PathLength = 4.0f;
    row->m_TotalTime = row->m_LeadTime;
    m_Move->SetRow(row, true);
    m_Move->Step(1.0f);
    EXPECT_EQ(Vector3(0, 0, 2), Last());
    m_Move->Step(2.0f);
    EXPECT_TRUE(m_Move->get_Done());
}

TEST_F(PathMoveTest, StepLegsPicksTheLegBySummedTimes)
{
    RunPathRow* first = PathMoveTestRow();
    RunPathRow* second = PathMoveTestRow();
    second->m_Start = Vector3(0, 0, 24);
    second->m_ControlB = Vector3(0, 0, 28);
    second->m_ControlA = Vector3(0, 0, 38);
    second->m_End = Vector3(0, 0, 48);
    ScriptListAdd(m_Move->get_Rows(), first);
    ScriptListAdd(m_Move->get_Rows(), second);
    m_Move->StepLegs(13.0f);
    EXPECT_EQ(second, m_Move->get_Row());
    EXPECT_FLOAT_EQ(1.0f, m_Move->get_Timer()->get_Elapsed());
    EXPECT_NEAR(26.0f, Last().z, 1e-4f) << "half the second leg's lead-in";
    const size_t placed = m_Points.size();
    m_Move->StepLegs(24.0f);
    EXPECT_EQ(placed, m_Points.size()) << "past every leg: nothing";
    EXPECT_EQ(second, m_Move->get_Row());
}

TEST_F(PathMoveTest, ClockResetClearAndRemainingTime)
{
    EXPECT_EQ(0.0f, m_Move->GetDuration()) << "no row";
    EXPECT_EQ(0.0f, m_Move->GetRemaining(-1.0f));
    m_Move->Step(1.0f);
    EXPECT_TRUE(m_Points.empty()) << "no row: nothing";
    m_Move->SetRow(PathMoveTestRow(), false);
    EXPECT_FALSE(m_Move->get_Timer()->get_Running());
    m_Move->Play(true);
    EXPECT_TRUE(m_Move->get_Timer()->get_Running());
    m_Move->FixedStep();  // 0.25 s of the test clock
    EXPECT_NEAR(0.5f, Last().z, 1e-5f);
    EXPECT_FLOAT_EQ(11.75f, m_Move->GetRemaining(-1.0f)) << "-1: the own clock";
    EXPECT_FLOAT_EQ(2.0f, m_Move->GetRemaining(10.0f));
    EXPECT_FLOAT_EQ(12.0f, m_Move->GetDuration());
    ScriptListAdd(m_Move->get_Rows(), m_Move->get_Row());
    m_Move->Play(false);
    EXPECT_FALSE(m_Move->get_Timer()->get_Running());
    EXPECT_EQ(0, m_Move->get_Rows()->m_Size) << "Reset empties the legs";
    EXPECT_NE(nullptr, m_Move->get_Row()) << "and keeps the row";
    m_Move->Clear();
    EXPECT_EQ(nullptr, m_Move->get_Row());
    m_Move->SetRow(PathMoveTestRow(), true);
    m_Move->Stop();
    EXPECT_TRUE(m_Move->get_Done());
    m_Move->FixedStep();
    EXPECT_NEAR(0.5f, Last().z, 1e-5f) << "done: the own clock does not step";
}

TEST_F(PathMoveTest, AnUnplayableTimeEndsAtTheEndOnTheFirstStepNamingThePlayer)
{
    Game::PlayerRow* playerRow = ScriptNew<Game::PlayerRow>();
    playerRow->m_Name = ScriptingStringNew("Speedy");
    Game::PlayerRecord* record = ScriptNew<Game::PlayerRecord>();
    record->m_Row = playerRow;
    Game::MatchPlayer* player = ScriptNew<Game::MatchPlayer>();
    player->m_Record = record;
    m_Move->m_Player = player;
    for (float total : {std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()})
    {
        RunPathRow* row = PathMoveTestRow();
        row->m_TotalTime = total;
        row->m_LeadTime = total;
        m_Move->SetRow(row, true);
        GameLogTesting::Recorder log;
        m_Move->FixedStep();
        EXPECT_EQ(Vector3(0, 0, 24), Last()) << total;
        EXPECT_TRUE(m_Move->get_Done()) << "the runner arrives, the play can settle";
        ASSERT_EQ(1u, log.Entries().size());
        EXPECT_NE(std::string::npos, log.Entries()[0].text.find("Speedy")) << log.Entries()[0].text;
        m_Move->FixedStep();
        EXPECT_EQ(1u, log.Entries().size()) << "one line";
    }
}

TEST_F(PathMoveTest, ARunPathSetBuiltAtSpeedZeroStillArrives)
{
    Game::RunPathTable* table = Game::RunPathTable::get_Instance();
    table->Unload();
    RunPathRow* templateRow = ScriptNew<RunPathRow>();
    templateRow->m_Kind = 2;
    templateRow->m_End = Vector3(19.1f, 0, 19.4f);
    templateRow->m_DistA0 = templateRow->m_DistA1 = 12.0f;
    templateRow->m_DistB0 = templateRow->m_DistB1 = 3.0f;
    table->AddRow(templateRow);
    Game::RunPathSet* set = ScriptNew<Game::RunPathSet>();
    set->Build(0.0f, 0.0f, 0.0f);
    table->Unload();
    m_Move->SetRow(set->FindRow(2, 0, 0), true);
    GameLogTesting::Recorder log;
    m_Move->Step(0.0f);
    EXPECT_TRUE(m_Move->get_Done());
    EXPECT_EQ(Vector3(19.1f, 0, 19.4f), Last());
}
}  // namespace
