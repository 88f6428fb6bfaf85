#include <gtest/gtest.h>
#include <cmath>
#include "Game/Data/MoverConstants.h"
#include "Game/Match/Running/RunPathSet.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace
{
using Game::MoverConstants;
using Game::RunPathRow;
using Game::RunPathSet;
using Game::RunPathTable;
using NuvexEngine::Vector3;

const Vector3 kRunPathHome(0.0f, 0.0f, 0.0f);
const Vector3 kRunPathFirst(19.1f, 0.0f, 19.4f);
const Vector3 kRunPathSecond(0.0f, 0.0f, 38.5f);

RunPathRow* RunPathSetTestRow(int32_t kind, int32_t startBase, int32_t legBase, Vector3 start, Vector3 end, float distB0, float distB1)
{
    RunPathRow* row = ScriptNew<RunPathRow>();
    row->m_Kind = kind;
    row->m_StartBaseKey = startBase;
    row->m_LegBase = legBase;
    row->m_Start = start;
    row->m_End = end;
    row->m_AngleA0 = -20.0f;
    row->m_AngleA1 = -40.0f;
    row->m_DistA0 = 12.0f;
    row->m_DistA1 = 16.0f;
    row->m_AngleB0 = -10.0f;
    row->m_AngleB1 = -30.0f;
    row->m_DistB0 = distB0;
    row->m_DistB1 = distB1;
    return row;
}

// The table holds three rounding legs (kind 2) of the batter and one of the
// runner on first, plus a default leg (kind 3) of the batter without a
// lead-in; N = 8 segments.
class RunPathSetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RunPathTable* table = RunPathTable::get_Instance();
        table->Unload();
        table->AddRow(RunPathSetTestRow(2, 0, 0, kRunPathHome, kRunPathFirst, 4.0f, 6.0f));
        table->AddRow(RunPathSetTestRow(2, 0, 1, kRunPathFirst, kRunPathSecond, 4.0f, 6.0f));
        table->AddRow(RunPathSetTestRow(2, 1, 1, kRunPathFirst, kRunPathSecond, 4.0f, 6.0f));
        table->AddRow(RunPathSetTestRow(3, 0, 0, kRunPathHome, kRunPathFirst, 0.0f, 0.0f));
        MoverConstants::get_Instance()->Set(39, 8.0f);
        m_Set = ScriptNew<RunPathSet>();
    }
    void TearDown() override
    {
        RunPathTable::get_Instance()->Unload();
        MoverConstants::get_Instance()->Set(39, 0.0f);
    }
    static float Sum(RunPathRow* row)
    {
        float sum = 0.0f;
        for (int32_t i = 0; i < row->m_Segments->Length(); ++i)
            sum += row->m_Segments->Begin()[i];
        return sum;
    }
    RunPathSet* m_Set = nullptr;
};

TEST_F(RunPathSetTest, HeadingFromHomeToFirstIsFortyFourPointFiveFiveDegrees)
{
    EXPECT_NEAR(44.55f, RunPathSet::Heading(kRunPathHome, kRunPathFirst), 0.01f);
    EXPECT_NEAR(0.0f, RunPathSet::Heading(kRunPathHome, Vector3(0, 0, 5)), 1e-5f) << "0 along +z";
    EXPECT_NEAR(90.0f, RunPathSet::Heading(kRunPathHome, Vector3(5, 0, 0)), 1e-4f) << "90 along +x";
    const Vector3 p = RunPathSet::ControlPoint(Vector3(1, 3, 2), Vector3(1, 3, 12), -90.0f, 5.0f);
    EXPECT_NEAR(6.0f, p.x, 1e-4f) << "90 degrees right of a leg along +z";
    EXPECT_NEAR(0.0f, p.y, 1e-6f) << "a control point always lies at height 0";
    EXPECT_NEAR(2.0f, p.z, 1e-4f);
}

TEST_F(RunPathSetTest, BuildComputesControlPointsLengthsAndTimesForTheRunner)
{
    m_Set->Build(0.5f, 0.25f, 8.0f);
    RunPathRow* row = m_Set->FindRow(2, 0, 0);
    ASSERT_NE(nullptr, row);
    const Vector3 a = RunPathSet::ControlPoint(kRunPathHome, kRunPathFirst, -30.0f, 14.0f);
    const Vector3 b = RunPathSet::ControlPoint(kRunPathHome, kRunPathFirst, -15.0f, 4.5f);
    EXPECT_NEAR(a.x, row->m_ControlA.x, 1e-4f) << "angle and distance interpolated by ratio A";
    EXPECT_NEAR(a.z, row->m_ControlA.z, 1e-4f);
    EXPECT_NEAR(b.x, row->m_ControlB.x, 1e-4f) << "and by ratio B";
    EXPECT_NEAR(b.z, row->m_ControlB.z, 1e-4f);
    ASSERT_EQ(8, row->m_Segments->Length()) << "N = MoverConstants.Get(39)";
    const float lead = Vector3::Distance(kRunPathHome, b);
    EXPECT_NEAR(4.5f, lead, 1e-4f);
    EXPECT_NEAR(lead + Sum(row), row->m_PathLength, 1e-4f) << "lead-in plus curve";
    EXPECT_NEAR(lead / 8.0f, row->m_LeadTime, 1e-5f);
    EXPECT_NEAR(row->m_PathLength / 8.0f, row->m_TotalTime, 1e-5f);
    // The segments follow the curve: the first ends at the curve's point 1/8.
    const Vector3 q1 = RunPathSet::CurvePoint(row->m_ControlB, row->m_ControlA, kRunPathFirst, 0.125f);
    EXPECT_NEAR(Vector3::Distance(q1, row->m_ControlB), row->m_Segments->Begin()[0], 1e-4f);
    EXPECT_FLOAT_EQ(0.5f, m_Set->get_RatioA());
    EXPECT_FLOAT_EQ(0.25f, m_Set->get_RatioB());
    EXPECT_FLOAT_EQ(8.0f, m_Set->get_Speed());
    EXPECT_NE(RunPathTable::GetAll(), m_Set->m_Paths) << "the set keeps its own copy";
}

TEST_F(RunPathSetTest, ARowWithoutBDistancesHasNoLeadIn)
{
    m_Set->Build(0.5f, 0.5f, 8.0f);
    RunPathRow* row = m_Set->FindRow(3, 0, 0);
    ASSERT_NE(nullptr, row);
    EXPECT_EQ(kRunPathHome, row->m_ControlB);
    EXPECT_EQ(0.0f, row->m_LeadTime);
    EXPECT_NEAR(Sum(row), row->m_PathLength, 1e-4f);
}

TEST_F(RunPathSetTest, NoSegmentsLeavesOnlyTheLeadIn)
{
    MoverConstants::get_Instance()->Set(39, 0.0f);
    m_Set->Build(0.0f, 0.0f, 8.0f);
    RunPathRow* row = m_Set->FindRow(2, 0, 0);
    EXPECT_EQ(0, row->m_Segments->Length());
    EXPECT_NEAR(4.0f, row->m_PathLength, 1e-4f);
    EXPECT_FLOAT_EQ(row->m_LeadTime, row->m_TotalTime);
}

TEST_F(RunPathSetTest, BuildOnABuiltSetOnlyStoresTheValues)
{
    m_Set->Build(0.0f, 0.0f, 8.0f);
    const float total = m_Set->FindRow(2, 0, 0)->m_TotalTime;
    m_Set->Build(1.0f, 1.0f, 4.0f);
    EXPECT_FLOAT_EQ(total, m_Set->FindRow(2, 0, 0)->m_TotalTime) << "the old geometry until the next Rebuild";
    EXPECT_FLOAT_EQ(4.0f, m_Set->get_Speed());
    m_Set->Rebuild();
    EXPECT_GT(m_Set->FindRow(2, 0, 0)->m_TotalTime, total * 1.9f) << "half the speed, a longer curve";
}

TEST_F(RunPathSetTest, MakeRowWithARatioUsesItForBothAndLeavesTheStoredOnes)
{
    m_Set->Build(0.0f, 1.0f, 8.0f);
    RunPathTable::BaseMap* bases = nullptr;
    RunPathTable::RowList* rows = nullptr;
    ASSERT_TRUE(RunPathTable::GetAll()->TryGetValue(2, bases) && bases->TryGetValue(0, rows));
    RunPathRow* half = m_Set->MakeRow(rows->m_Items->Begin()[0], 0.5f);
    const Vector3 a = RunPathSet::ControlPoint(kRunPathHome, kRunPathFirst, -30.0f, 14.0f);
    const Vector3 b = RunPathSet::ControlPoint(kRunPathHome, kRunPathFirst, -20.0f, 5.0f);
    EXPECT_NEAR(a.x, half->m_ControlA.x, 1e-4f);
    EXPECT_NEAR(b.x, half->m_ControlB.x, 1e-4f);
    EXPECT_EQ(0.0f, m_Set->get_RatioA());
    EXPECT_EQ(1.0f, m_Set->get_RatioB());
}

TEST_F(RunPathSetTest, SpeedAndRatioChangesRebuildEveryRow)
{
    m_Set->Build(0.0f, 0.0f, 8.0f);
    const float total = m_Set->FindRow(2, 1, 1)->m_TotalTime;
    m_Set->SetSpeed(16.0f);
    EXPECT_NEAR(total / 2.0f, m_Set->FindRow(2, 1, 1)->m_TotalTime, 1e-5f);
    const Vector3 before = m_Set->FindRow(2, 1, 1)->m_ControlA;
    m_Set->SetRatio(true, 1.0f);
    EXPECT_FALSE(before == m_Set->FindRow(2, 1, 1)->m_ControlA);
    EXPECT_EQ(1.0f, m_Set->get_RatioA());
}

TEST_F(RunPathSetTest, LookupsAnswerNoneForUnknownKeys)
{
    EXPECT_EQ(nullptr, m_Set->GetRows(2, 0)) << "not built";
    m_Set->Build(0.0f, 0.0f, 8.0f);
    ASSERT_NE(nullptr, m_Set->GetRows(2, 0));
    EXPECT_EQ(2, m_Set->GetRows(2, 0)->m_Size);
    EXPECT_EQ(nullptr, m_Set->GetRows(1, 0));
    EXPECT_EQ(nullptr, m_Set->GetRows(2, 3));
    EXPECT_EQ(nullptr, m_Set->FindRow(2, 0, 3));
    EXPECT_EQ(1, m_Set->FindRow(2, 0, 1)->m_LegBase);
}

TEST_F(RunPathSetTest, MoveRowStartRebuildsOnlyWhenARowChanged)
{
    m_Set->Build(0.0f, 0.0f, 8.0f);
    RunPathRow* leg = m_Set->FindRow(2, 1, 1);
    m_Set->MoveRowStart(1, 3, Vector3(1, 0, 1));
    EXPECT_EQ(leg, m_Set->FindRow(2, 1, 1)) << "no row of that leg base: nothing rebuilt";
    const Vector3 lead(21.0f, 0.0f, 22.0f);
    m_Set->MoveRowStart(1, 1, lead);
    RunPathRow* moved = m_Set->FindRow(2, 1, 1);
    EXPECT_NE(leg, moved) << "rebuilt";
    EXPECT_EQ(lead, moved->m_Start);
    EXPECT_LT(moved->m_PathLength, leg->m_PathLength) << "the leg now starts closer to second";
    EXPECT_EQ(kRunPathHome, m_Set->FindRow(2, 0, 0)->m_Start) << "other start bases keep theirs";
}

TEST_F(RunPathSetTest, ASpeedOfZeroGivesUnplayableTimesNotACrash)
{
    m_Set->Build(0.0f, 0.0f, 0.0f);
    RunPathRow* row = m_Set->FindRow(2, 0, 0);
    EXPECT_FALSE(std::isfinite(row->m_TotalTime)) << "the moves finish such a leg on their first step";
}
}  // namespace
