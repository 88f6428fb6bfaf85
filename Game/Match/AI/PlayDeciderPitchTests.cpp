#include <gtest/gtest.h>
#include "Game/Data/FixedTuningTables.h"
#include "Game/Data/FloatListTables.h"
#include "Game/Data/PitchTypeTable.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Match/AI/testing/DecisionTestSupport.h"
#include "Game/Match/Ball/MatchBall.h"

namespace PlayDeciderPitchTesting
{
// A scripted pitch sequence with one step.
class PitchPlanScript : public Game::PitchAid
{
public:
    bool m_HasMode;
    int32_t m_Mode;
    bool m_HasPitch;
    int32_t m_Slot;
    NuvexEngine::Vector3 m_Target;
    bool IsScriptActive() override { return true; }
    bool GetStepMode(int32_t& mode) override
    {
        mode = m_Mode;
        return m_HasMode;
    }
    bool GetStepPitch(int32_t& slot, NuvexEngine::Vector3& target) override
    {
        slot = m_Slot;
        target = m_Target;
        return m_HasPitch;
    }
};

}  // namespace PlayDeciderPitchTesting

NUVEX_SCRIPT_CLASS(PlayDeciderPitchTesting::PitchPlanScript, Game::PitchAid, NUVEX_GAME_ASSEMBLY, "PlayDeciderPitchTesting", "PitchPlanScript");

namespace
{
using ActorTesting::FillTable;
using PitchTesting::Randoms;
using PlayDeciderPitchTesting::PitchPlanScript;

class PlayDeciderPitchTest : public DecisionTesting::DecisionFixture
{
protected:
    void SetUp() override
    {
        DecisionFixture::SetUp();
        Game::DecisionTuningTable::get_Instance()->Unload();
        Game::PitchTypeTable::get_Instance()->Clear();
        for (int32_t slot = 0; slot < 8; ++slot)
            m_PitcherAbilities->m_Kinds[slot] = 0;
        m_PitcherAbilities->m_Kinds[2] = 31;
        m_PitcherAbilities->m_Kinds[5] = 36;
        m_State->m_PitchKind = 36;
    }
    void TearDown() override
    {
        Game::PitchTypeTable::get_Instance()->Clear();
        DecisionFixture::TearDown();
    }
};

TEST_F(PlayDeciderPitchTest, NothingIsPlannedWithoutAPitchKind)
{
    m_State->m_PitchKind = 0;
    m_State->m_PitchIntent = 2;
    m_State->m_PitchAimInput = NuvexEngine::Vector2(0.3f, 0.4f);
    m_Decider->PlanPitch(false);
    EXPECT_EQ(0.0f, m_State->PitchTarget.x);
    EXPECT_EQ(2, m_State->m_PitchIntent);
    EXPECT_EQ(0, m_State->m_PitchSlot);
}

TEST_F(PlayDeciderPitchTest, AutoModeByTheDraw)
{
    struct Case
    {
        float r;
        int32_t mode;
    };
    const Case cases[] = {{0.0f, 3}, {0.24f, 3}, {0.25f, 2}, {0.5f, 1}, {0.74f, 1}, {0.75f, 0}, {1.0f, 0}};
    m_Home->m_IsUser = true;
    for (const Case& c : cases)
    {
        m_State->m_PitchKind = 36;
        Randoms().floats = {c.r};
        m_Decider->PlanPitch(true);
        EXPECT_EQ(c.mode, m_State->m_PitchIntent) << c.r;
        EXPECT_EQ(3, m_State->m_PitchAim) << "every mode: no effect weight in mode 0, the scatter in the others";
    }
}

TEST_F(PlayDeciderPitchTest, AComputerFieldingTeamAimsAtTheMiddleCellByItsChance)
{
    SetCpu(68, 40.0f);
    // Without a pitch-mix row the drawn cell is the middle one anyway: the
    // chance's own draw (0 to 100) shows that only the computer rolls it.
    Randoms() = PitchTesting::RandomScript();
    ControlTesting::Log().clear();
    m_Home->m_IsUser = false;
    m_State->m_PitchKind = 36;
    m_Decider->PlanPitch(true);
    const std::string computer = ControlTesting::Log();
    ControlTesting::Log().clear();
    m_Home->m_IsUser = true;
    m_State->m_PitchKind = 36;
    m_Decider->PlanPitch(true);
    const std::string user = ControlTesting::Log();
    EXPECT_NE(std::string::npos, computer.find("rnd(0,100)")) << computer;
    EXPECT_EQ(std::string::npos, user.find("rnd(0,100)")) << user;
}

TEST_F(PlayDeciderPitchTest, ModeZeroEffectsMoveTheTarget)
{
    FillTable<Game::MatchTuning>({{17, 1.0f}, {18, 1.0f}, {19, 1.0f}, {47, 0.9f}, {48, 0.1f}});
    m_Home->m_IsUser = true;
    m_State->m_PitchAimInput = NuvexEngine::Vector2(-0.2f, 0.5f);
    struct Case
    {
        int32_t hand;
        float draw;
        int32_t effect;
        float x, y;
        int32_t kind;
    };
    // Weights 1, 1, 1 (target beyond the side limit and low); total 3.
    const Case cases[] = {
        {0, 0.5f, 0, 0.0f, 0.72f, 31},  // effect 0: the zone centre and the first pitch kind
        {0, 1.5f, 1, -0.55f, 0.5f, 36},
        {1, 1.5f, 2, -0.2f, 0.1f, 36},  // hand 1: the target is not on his side, w1 = 0
        {0, 2.5f, 2, -0.2f, 0.1f, 36},
        {0, 3.0f, 2, -0.2f, 0.1f, 36},  // the draw equals the total: the last band
    };
    for (const Case& c : cases)
    {
        m_Batter->m_Hand = c.hand;
        m_State->m_PitchKind = 36;
        m_State->m_PitchIntent = 0;
        Randoms().floats = {c.draw};
        m_Decider->PlanPitch(false);
        EXPECT_EQ(c.effect, m_State->m_PitchAim) << c.draw;
        EXPECT_FLOAT_EQ(c.x, m_State->PitchTarget.x) << c.draw;
        EXPECT_FLOAT_EQ(c.y, m_State->PitchTarget.y) << c.draw;
        EXPECT_EQ(c.kind, m_State->m_PitchKind) << c.draw;
        EXPECT_EQ(c.kind == 31 ? 2 : 5, m_State->m_PitchSlot);
    }
}

TEST_F(PlayDeciderPitchTest, PickPitchEffectIsThreeOnlyWhenEveryWeightIsZero)
{
    m_State->PitchTarget = NuvexEngine::Vector2(0.0f, 0.7f);
    Randoms().floats = {0.0f};
    EXPECT_EQ(3, m_Decider->PickPitchEffect()) << "all weights 0";
    FillTable<Game::MatchTuning>({{17, 2.0f}, {18, 1.0f}, {19, 1.0f}, {47, 0.2f}, {48, 0.5f}});
    for (float draw : {0.0f, 1.9f, 2.0f})
    {
        Randoms().floats = {draw};
        EXPECT_EQ(0, m_Decider->PickPitchEffect()) << "inside both side limits only w0 counts; draw " << draw;
    }
}

TEST_F(PlayDeciderPitchTest, ScriptedStepsSetTheModeAndThePitch)
{
    PitchPlanScript* script = ScriptNew<PitchPlanScript>();
    m_Controller->m_Helpers = ScriptNew<Game::PlayHelpers>();
    m_Controller->m_Helpers->m_PitchAid = script;
    script->m_HasMode = true;
    script->m_Mode = 4;
    script->m_HasPitch = true;
    script->m_Slot = 7;  // empty: the first kind
    script->m_Target = NuvexEngine::Vector3(0.1f, 0.6f, 9.0f);
    m_State->m_PitchIntent = 2;
    m_Decider->PlanPitch(false);
    EXPECT_EQ(1, m_State->m_PitchIntent) << "mode 4 becomes 1";
    EXPECT_EQ(31, m_State->m_PitchKind);
    EXPECT_EQ(2, m_State->m_PitchSlot);
    EXPECT_FLOAT_EQ(0.1f, m_State->PitchTarget.x);
    EXPECT_FLOAT_EQ(0.6f, m_State->m_PitchAimInput.y);
    script->m_Mode = 2;
    script->m_Slot = 5;
    m_Decider->PlanPitch(false);
    EXPECT_EQ(2, m_State->m_PitchIntent);
    EXPECT_EQ(36, m_State->m_PitchKind);
    EXPECT_EQ(5, m_State->m_PitchSlot);
    script->m_HasPitch = false;
    m_State->m_PitchKind = 99;
    m_Decider->PlanPitch(false);
    EXPECT_EQ(8, m_State->m_PitchSlot) << "a kind outside the repertoire";
}

TEST_F(PlayDeciderPitchTest, PointsInCellsCountRowsFromTheTop)
{
    // Zone: width 0.55, height 0.6, bottom 0.42; each draw answers its lower bound.
    struct Case
    {
        int32_t cell;
        float x, y;
    };
    const Case cases[] = {{0, -0.275f, 0.82f}, {2, 0.0916667f, 0.82f}, {4, -0.0916667f, 0.62f}, {6, -0.275f, 0.42f}, {8, 0.0916667f, 0.42f}};
    for (const Case& c : cases)
    {
        const NuvexEngine::Vector2 point = Game::PlayDecider::PickPointInCell(c.cell);
        EXPECT_NEAR(c.x, point.x, 1e-5f) << c.cell;
        EXPECT_NEAR(c.y, point.y, 1e-5f) << c.cell;
    }
}

TEST_F(PlayDeciderPitchTest, FlightTimeIsDistanceOverSpeedInItsScale)
{
    Game::PitchTypeRow* row = Game::PitchTypeTable::get_Instance()->AddRow(36, 0, ScriptNewArray<uint8_t>(0));
    row->m_MinSpeed = 100.0f;
    row->m_MaxSpeed = 140.0f;
    row->m_SpeedScale = 1.0f;
    Game::MatchBall* ball = ScriptNew<Game::MatchBall>();
    ball->m_ReleaseDistance = 18.0f;
    m_Controller->m_Ball = ball;
    m_PitcherAbilities->m_PitchValue[1] = 60.0f;  // halfway: 120
    m_State->m_PitchIntent = 1;
    EXPECT_FLOAT_EQ(18.0f * 3600.0f / 120.0f, m_Decider->GetFlightTime(36, 1.0f));
    FillTable<Game::MatchTuning>({{26, 0.5f}, {21, 2.0f}});
    EXPECT_FLOAT_EQ(18.0f * 3600.0f / 60.0f, m_Decider->GetFlightTime(36, 0.0f)) << "t = 0 takes the slow end";
    m_State->m_PitchIntent = 0;
    EXPECT_FLOAT_EQ(18.0f * 3600.0f / 240.0f, m_Decider->GetFlightTime(36, 1.0f)) << "mode 0 scales the speed";
    row->m_SpeedScale = 2.0f;
    EXPECT_FLOAT_EQ(18.0f * 3600.0f / 120.0f, m_Decider->GetFlightTime(36, 1.0f));
    EXPECT_EQ(0.0f, m_Decider->GetFlightTime(35, 1.0f)) << "a kind without a row";
}

TEST_F(PlayDeciderPitchTest, StuffStaysInsideTheRatingRange)
{
    m_PitcherAbilities->m_Values[14] = 90.0f;
    m_PitcherAbilities->m_Values[15] = 50.0f;
    FillTable<Game::MatchTuning>({{20, 3.0f}});
    m_State->m_PitchIntent = 1;
    Randoms().floats = {90.0f};
    EXPECT_FLOAT_EQ(90.0f, m_Decider->GetPitchStuff(36)) << "slot 5 reads ability 14";
    Randoms().floats = {50.0f};
    EXPECT_FLOAT_EQ(50.0f, m_Decider->GetPitchStuff(31)) << "slot 2 reads ability 15";
    m_State->m_PitchIntent = 0;
    Randoms().floats = {90.0f};
    EXPECT_FLOAT_EQ(100.0f, m_Decider->GetPitchStuff(36)) << "scaled past the top, clamped";
    FillTable<Game::MatchTuning>({{20, 0.1f}});
    Randoms().floats = {90.0f};
    EXPECT_FLOAT_EQ(20.0f, m_Decider->GetPitchStuff(36)) << "scaled below the bottom, clamped";
}

TEST_F(PlayDeciderPitchTest, ControlFallsWithConditionAndModeZero)
{
    m_PitcherAbilities->m_PitchValue[0] = 60.0f;
    m_State->m_PitchIntent = 1;
    EXPECT_FLOAT_EQ(0.5f, m_Decider->GetPitchControl(36));
    FillTable<Game::MatchTuning>({{22, 0.5f}});
    m_State->m_PitchIntent = 0;
    EXPECT_FLOAT_EQ(0.25f, m_Decider->GetPitchControl(36));
}

TEST_F(PlayDeciderPitchTest, GridFiveCellsAroundTheZoneCentre)
{
    struct Case
    {
        float x, y;
        int32_t cell;
    };
    // Zone centre y 0.72, height 0.6, width 0.55.
    const Case cases[] = {{-0.3f, 1.1f, 0}, {0.0f, 0.72f, 12}, {0.3f, 0.3f, 24}, {-0.1f, 0.9f, 6}, {0.2f, 0.6f, 18}};
    for (const Case& c : cases)
        EXPECT_EQ(c.cell, Game::PlayDecider::GetGrid5Cell(c.x, c.y)) << c.x << ", " << c.y;
}

TEST_F(PlayDeciderPitchTest, PitchCommandNeedsAKindInTheRepertoire)
{
    m_State->m_PitchKind = 0;
    EXPECT_FALSE(m_Decider->RollPitchCommand());
    m_State->m_PitchKind = 99;
    EXPECT_FALSE(m_Decider->RollPitchCommand()) << "no entry for the kind";
}

TEST_F(PlayDeciderPitchTest, BatterEdgeReadsTheScoringPositionColumns)
{
    FillTable<Game::PlayTuning>({{0, 0.5f}});
    EXPECT_FLOAT_EQ(0.5f, m_Decider->ComputeBatterEdge());
    m_Defense->m_Players[12] = m_Batter;
    EXPECT_FLOAT_EQ(0.5f, m_Decider->ComputeBatterEdge()) << "no gap weight in either column";
    EXPECT_FALSE(m_Decider->IsForcedOutcome());
    EXPECT_TRUE(m_Decider->IsEnabled());
}
TEST_F(PlayDeciderPitchTest, TheControllersPitchPreparationIsThePlan)
{
    m_Home->m_IsUser = true;
    m_State->m_PitchKind = 0;
    m_State->m_PitchIntent = 4;
    m_Decider->PreparePitch(true);
    EXPECT_EQ(4, m_State->m_PitchIntent) << "no kind, no plan";

    m_State->m_PitchKind = 36;
    Randoms().floats = {0.3f};
    m_Decider->PreparePitch(true);
    EXPECT_EQ(2, m_State->m_PitchIntent) << "automatic: the mode is drawn";
    EXPECT_EQ(5, m_State->m_PitchSlot);

    // The user's pitch: his aim becomes the target, his intent stays.
    m_State->m_PitchKind = 31;
    m_State->m_PitchIntent = 2;
    m_State->m_PitchAimInput = NuvexEngine::Vector2(0.25f, 0.5f);
    Randoms() = PitchTesting::RandomScript();
    m_Decider->PreparePitch(false);
    EXPECT_EQ(2, m_State->m_PitchIntent);
    EXPECT_EQ(2, m_State->m_PitchSlot);
    EXPECT_EQ(3, m_State->m_PitchAim);
    EXPECT_FLOAT_EQ(0.25f, m_State->PitchTarget.x) << "no scatter tuning: the aim itself";
    EXPECT_FLOAT_EQ(0.5f, m_State->PitchTarget.y);
}
}  // namespace
