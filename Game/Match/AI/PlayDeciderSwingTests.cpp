#include <gtest/gtest.h>
#include "Game/Data/FixedTuningTables.h"
#include "Game/Data/TuningVariant.h"
#include "Game/Match/AI/testing/DecisionTestSupport.h"
#include "Game/Match/Ball/MatchBall.h"

namespace PlayDeciderSwingTesting
{
class SwingScript : public Game::PitchAid
{
public:
    bool IsScriptActive() override { return true; }
};
}  // namespace PlayDeciderSwingTesting

NUVEX_SCRIPT_CLASS(PlayDeciderSwingTesting::SwingScript, Game::PitchAid, NUVEX_GAME_ASSEMBLY, "PlayDeciderSwingTesting", "SwingScript");

namespace
{
using PlayDeciderSwingTesting::SwingScript;
using ActorTesting::FillTable;
using PitchTesting::Randoms;

class PlayDeciderSwingTest : public DecisionTesting::DecisionFixture
{
protected:
    static void SetCpu(std::initializer_list<std::pair<int32_t, float>> values)
    {
        for (const auto& [column, value] : values)
            DecisionFixture::SetCpu(column, value);
    }
    Game::MatchPlayer* Runner(int32_t position)
    {
        DecisionTesting::Abilities* abilities = nullptr;
        Game::MatchPlayer* runner = DecisionTesting::NewPlayer(abilities);
        m_Defense->m_Players[position] = runner;
        return runner;
    }
};

TEST_F(PlayDeciderSwingTest, PitchOutcomeComparesWhereThePitchCrossesWithWhereItSeemsTo)
{
    // The test circle point is (0.5, -0.5); spread 0.4 moves the read by (0.2, -0.2).
    SetCpu({{41, 0.4f}, {42, 0.0f}});
    struct Case
    {
        int32_t mode;
        float x, y;
        int32_t outcome;
    };
    const Case cases[] = {
        {2, 0.0f, 0.72f, 0},   // no read offset in other modes
        {2, 0.5f, 0.72f, 3},
        {1, 0.0f, 0.72f, 0},   // spread 0 in mode 1
        {0, 0.0f, 0.72f, 0},   // read at (0.2, 0.52): in
        {0, 0.1f, 0.72f, 1},   // read at (0.3, 0.52): out
        {0, -0.4f, 0.9f, 2},   // read at (-0.2, 0.7): in
        {0, 0.4f, 0.9f, 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.outcome, Game::PlayDecider::GetPitchOutcome(c.mode, c.x, c.y)) << c.mode << " " << c.x << ", " << c.y;
}

TEST_F(PlayDeciderSwingTest, ASwingUnderAScriptIsAlwaysTaken)
{
    m_Controller->m_Helpers = ScriptNew<Game::PlayHelpers>();
    EXPECT_FALSE(m_Decider->DecideSwing(2, 1, 1, 0, 0.0f, 0.72f)) << "all factors 0 without a script";
    m_Controller->m_Helpers->m_PitchAid = ScriptNew<SwingScript>();
    EXPECT_TRUE(m_Decider->DecideSwing(2, 1, 1, 0, 0.0f, 0.72f));
}

TEST_F(PlayDeciderSwingTest, SwingChanceIsTheProductOfTheFactors)
{
    // In the zone (outcome 0 in mode 2): f1 = [4] x [31]; middle cell [22].
    SetCpu({{4, 0.5f}, {31, 1.0f}, {22, 0.8f}, {8, 0.5f}});
    struct Case
    {
        int32_t balls, strikes;
        float draw;
        bool swings;
    };
    const Case cases[] = {
        {1, 1, 40.0f, true},   // 1-1: count factor 1, chance 40
        {1, 1, 40.5f, false},
        {0, 0, 20.0f, true},   // 0-0: factor 0.5, chance 20
        {0, 0, 20.5f, false},
    };
    for (const Case& c : cases)
    {
        Randoms().floats = {c.draw};
        EXPECT_EQ(c.swings, m_Decider->DecideSwing(2, c.balls, c.strikes, 0, 0.0f, 0.72f)) << c.balls << "-" << c.strikes << " " << c.draw;
    }
}

TEST_F(PlayDeciderSwingTest, OutsideTheZoneTheDistanceBandAndTheHandPickTheFactors)
{
    // A pitch 0.1 right of the zone at mid height: outcome 3 in mode 2, cell 5.
    SetCpu({{7, 1.0f}, {33, 1.0f}, {35, 0.9f}, {36, 0.5f}, {37, 0.3f}, {38, 0.2f}, {39, 0.1f}, {25, 0.4f}, {28, 1.0f}});
    Game::TuningVariantTable::get_Instance()->SetRow(52, 0.05f, 0.05f, 0.05f);
    Game::TuningVariantTable::get_Instance()->SetRow(53, 0.15f, 0.15f, 0.15f);
    // Hand 0: cell 5 takes [28] = 1; band [36] = 0.5: chance 50.
    Randoms().floats = {50.0f};
    EXPECT_TRUE(m_Decider->DecideSwing(2, 1, 1, 0, 0.375f, 0.72f));
    Randoms().floats = {50.5f};
    EXPECT_FALSE(m_Decider->DecideSwing(2, 1, 1, 0, 0.375f, 0.72f));
    // Hand 1: cell 5 takes [25] = 0.4: chance 20.
    Randoms().floats = {20.0f};
    EXPECT_TRUE(m_Decider->DecideSwing(2, 1, 1, 1, 0.375f, 0.72f));
    Randoms().floats = {20.5f};
    EXPECT_FALSE(m_Decider->DecideSwing(2, 1, 1, 1, 0.375f, 0.72f));
    Game::TuningVariantTable::s_Instance = nullptr;
}

TEST_F(PlayDeciderSwingTest, CountChanceColumns)
{
    struct Case
    {
        int32_t strikes, balls, column;
    };
    const Case cases[] = {{0, 0, 63}, {0, 2, 57}, {0, 3, 58}, {1, 3, 59}, {2, 3, 60}, {2, 0, 61}, {1, 1, 62}, {0, 1, 62}, {2, 2, 62}};
    for (const Case& c : cases)
    {
        Game::FieldTuningTable::s_Instance = nullptr;
        SetCpu({{c.column, 50.0f}});
        m_State->m_Strikes = c.strikes;
        m_State->m_Balls = c.balls;
        Randoms().floats = {50.0f};
        EXPECT_TRUE(m_Decider->RollCountChance()) << c.strikes << "-" << c.balls;
    }
}

TEST_F(PlayDeciderSwingTest, StealRunnerByOccupancy)
{
    struct Case
    {
        bool first, second, third;
        int32_t kind;
    };
    const Case cases[] = {
        {true, false, false, 1}, {true, false, true, 1}, {false, true, false, 2}, {true, true, false, 2},
        {true, true, true, 5},   {false, false, true, 5}, {false, false, false, 5}, {false, true, true, 5},
    };
    for (const Case& c : cases)
    {
        m_Defense->ClearPlayers();
        Game::MatchPlayer* first = c.first ? Runner(11) : nullptr;
        Game::MatchPlayer* second = c.second ? Runner(12) : nullptr;
        if (c.third)
            Runner(13);
        Game::MatchPlayer* runner = first;
        EXPECT_EQ(c.kind, m_Decider->PickStealRunner(runner)) << c.first << c.second << c.third;
        EXPECT_EQ(c.kind == 1 ? first : (c.kind == 2 ? second : nullptr), runner);
        EXPECT_EQ(c.first && c.second, m_Decider->HasRunnersOnFirstAndSecond());
    }
    m_Defense->ClearPlayers();
    Runner(11);
    m_State->m_Outs = 2;
    m_State->m_Strikes = 2;
    m_State->m_Balls = 3;
    Game::MatchPlayer* runner = nullptr;
    EXPECT_EQ(5, m_Decider->PickStealRunner(runner)) << "a full count with two outs";
    SetCpu({{45, 100.0f}, {46, 100.0f}});
    EXPECT_EQ(5, m_Decider->PlanRunnerThreat()) << "never a threat then";
}

TEST_F(PlayDeciderSwingTest, RunnerThreatRollsTheRunnersBaseColumns)
{
    SetCpu({{45, 10.0f}, {46, 50.0f}, {47, 20.0f}, {48, 20.0f}});
    Runner(11);
    // Ability 7 of 0 is the bottom of the scale: chance 10.
    Randoms().floats = {10.0f};
    EXPECT_EQ(1, m_Decider->PlanRunnerThreat());
    Randoms().floats = {10.5f};
    EXPECT_EQ(5, m_Decider->PlanRunnerThreat());
    m_Defense->ClearPlayers();
    Runner(12);
    Randoms().floats = {20.0f};
    EXPECT_EQ(2, m_Decider->PlanRunnerThreat());
    EXPECT_FALSE(m_Decider->RollStealChance(m_Batter)) << "not a runner: (0, 0)";
}
TEST_F(PlayDeciderSwingTest, TheControllersSwingQuestionReadsThePitchTheCountAndWhereTheBallCrosses)
{
    // Mode 2 in the zone: f1 = [4] x [31], middle cell [22], count 1-1.
    SetCpu({{4, 0.5f}, {31, 1.0f}, {22, 0.8f}, {5, 0.0f}, {6, 0.0f}, {7, 0.0f}});
    m_State->m_PitchIntent = 2;
    m_State->m_Balls = 1;
    m_State->m_Strikes = 1;
    m_State->PitchTarget = NuvexEngine::Vector2(0.0f, 0.72f);
    Randoms().floats = {40.0f};
    EXPECT_TRUE(m_Decider->DecideSwing()) << "no ball: the pitch target, chance 40";
    Randoms().floats = {40.5f};
    EXPECT_FALSE(m_Decider->DecideSwing());

    // With a ball, where it crosses the plate: far outside, no swing.
    m_Controller->m_Ball = ScriptNew<Game::MatchBall>();
    m_Controller->m_Ball->m_PitchLocation = NuvexEngine::Vector2(2.0f, 0.72f);
    Randoms().floats = {0.0f};
    EXPECT_FALSE(m_Decider->DecideSwing());
    m_Controller->m_Ball->m_PitchLocation = NuvexEngine::Vector2(0.0f, 0.72f);
    Randoms().floats = {40.0f};
    EXPECT_TRUE(m_Decider->DecideSwing());
    m_State->m_Strikes = 0;
    m_State->m_Balls = 0;
    SetCpu({{8, 0.5f}});
    Randoms().floats = {20.5f};
    EXPECT_FALSE(m_Decider->DecideSwing()) << "0-0: the count factor halves the chance";
}
}  // namespace
