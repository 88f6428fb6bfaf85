#include <gtest/gtest.h>
#include <map>
#include "Game/Data/MoverConstants.h"
#include "Game/Match/Actors/MatchRandom.h"
#include "Game/Match/Actors/MatchRecords.h"
#include "Game/Match/Control/PitchTestSupport.h"
#include "Game/Match/Running/PathMove.h"
#include "Game/Match/Running/testing/RunningTestSupport.h"

namespace RunnerAnimDriverTesting
{
// Every animator write as text ("int name=v", "bool name=1", "float
// name=v", "trigger name", "reset name"); integers read back from a map.
class RunnerAnimDriverTestCalls : public Game::EngineAnimatorCalls
{
public:
    std::vector<std::string>* m_Calls;
    std::map<std::string, int32_t>* m_Integers;
    bool IsActiveAndEnabled(ScriptingObject*) override { return true; }
    void SetInteger(ScriptingObject*, ScriptingStringPtr name, int32_t value) override
    {
        m_Calls->push_back("int " + ScriptingStringToUtf8(name) + "=" + std::to_string(value));
    }
    void SetBool(ScriptingObject*, ScriptingStringPtr name, bool value) override
    {
        m_Calls->push_back("bool " + ScriptingStringToUtf8(name) + "=" + (value ? "1" : "0"));
    }
    void SetFloat(ScriptingObject*, ScriptingStringPtr name, float value) override
    {
        char text[32];
        std::snprintf(text, sizeof(text), "%.2f", value);
        m_Calls->push_back("float " + ScriptingStringToUtf8(name) + "=" + text);
    }
    void SetTrigger(ScriptingObject*, ScriptingStringPtr name) override { m_Calls->push_back("trigger " + ScriptingStringToUtf8(name)); }
    void ResetTrigger(ScriptingObject*, ScriptingStringPtr name) override { m_Calls->push_back("reset " + ScriptingStringToUtf8(name)); }
    int32_t GetInteger(ScriptingObject*, ScriptingStringPtr name) override
    {
        auto it = m_Integers->find(ScriptingStringToUtf8(name));
        return it != m_Integers->end() ? it->second : 0;
    }
};
}  // namespace RunnerAnimDriverTesting

NUVEX_SCRIPT_CLASS(RunnerAnimDriverTesting::RunnerAnimDriverTestCalls, Game::EngineAnimatorCalls, NUVEX_GAME_ASSEMBLY, "RunningTesting",
                   "RunnerAnimDriverTestCalls");

namespace
{
using Game::FieldMover;
using Game::MoverConstants;
using Game::RunnerAnimDriver;
using RunnerAnimDriverTesting::RunnerAnimDriverTestCalls;

class RunnerAnimDriverTest : public RunningTesting::RunningFixture
{
protected:
    std::vector<std::string> m_Calls;
    std::map<std::string, int32_t> m_Integers;
    Game::EngineAnimatorCalls* m_SavedCalls = nullptr;

    void SetUp() override
    {
        RunningFixture::SetUp();
        PitchTesting::InstallRandom();  // every even draw comes out true
        RunnerAnimDriverTestCalls* calls = ScriptNew<RunnerAnimDriverTestCalls>();
        calls->m_Calls = &m_Calls;
        calls->m_Integers = &m_Integers;
        m_SavedCalls = Game::EngineAnimatorCalls::s_Current;
        Game::EngineAnimatorCalls::set_Current(calls);
        Game::MatchRandom::ResetZone();
    }
    void TearDown() override
    {
        Game::EngineAnimatorCalls::set_Current(m_SavedCalls);
        PitchTesting::Randoms() = PitchTesting::RandomScript();
        RunningFixture::TearDown();
    }
    // A runner at a position whose player has an animator, its writes so
    // far forgotten.
    FieldMover* Runner(int32_t position)
    {
        FieldMover* runner = AddRunner(position);
        runner->get_Player()->m_PlayerAnimator = Game::PlayerAnimator::New(ScriptNew<Game::StealOrders>());
        m_Calls.clear();
        return runner;
    }
    std::string Joined()
    {
        std::string text;
        for (const std::string& call : m_Calls)
            text += call + ",";
        return text;
    }
    static std::string Motion(int32_t code) { return std::string("int ") + RunnerAnimDriver::kMotionCode + "=" + std::to_string(code) + ","; }
    static std::string Fire(int32_t kind)
    {
        return std::string("float ") + RunnerAnimDriver::kBlendA + "=1.00,float " + RunnerAnimDriver::kBlendB + "=0.50,int " + RunnerAnimDriver::kMotionKind +
               "=" + std::to_string(kind) + ",reset " + RunnerAnimDriver::kMotionTrigger + ",reset " + RunnerAnimDriver::kStartTrigger + ",reset " +
               RunnerAnimDriver::kStanceTrigger + ",trigger " + RunnerAnimDriver::kMotionTrigger + ",";
    }
};

TEST_F(RunnerAnimDriverTest, SetMotionDistanceAndFiring)
{
    RunnerAnimDriver* driver = Runner(11)->get_AnimDriver();
    driver->m_Arrived = true;
    driver->SetMotion(102, 1, false);
    EXPECT_EQ(Motion(102) + Fire(3), Joined()) << "fires without a distance";
    EXPECT_FLOAT_EQ(0.0f, driver->get_TriggerDistance());
    EXPECT_FALSE(driver->get_Arrived());

    m_Calls.clear();
    driver->m_Arrived = true;
    driver->SetMotion(102, 0, false);
    EXPECT_EQ(Motion(102), Joined()) << "the distance, nothing fired";
    EXPECT_FLOAT_EQ(MoverConstants::Get(5), driver->get_TriggerDistance());
    EXPECT_TRUE(driver->get_Arrived());

    m_Calls.clear();
    driver->SetMotion(102, 1, true);
    EXPECT_EQ(Motion(102) + Fire(3), Joined()) << "both";
    EXPECT_FLOAT_EQ(MoverConstants::Get(5), driver->get_TriggerDistance());

    for (int32_t code : {0, 50})
    {
        m_Calls.clear();
        driver->SetMotion(code, 0, false);
        EXPECT_EQ(Motion(code), Joined());
        EXPECT_FLOAT_EQ(0.0f, driver->get_TriggerDistance()) << code;
    }
}

TEST_F(RunnerAnimDriverTest, TriggerDistancesOfTheRunMotionCodes)
{
    const std::pair<int32_t, float> cases[] = {
        {1, 0.3f}, {2, MoverConstants::Get(2)}, {3, MoverConstants::Get(2)}, {4, 0.3f}, {5, MoverConstants::Get(3)},
        {6, MoverConstants::Get(11)}, {7, 0.3f}, {100, MoverConstants::Get(4)}, {101, 0.3f}, {102, MoverConstants::Get(5)},
        {103, MoverConstants::Get(6)}, {104, MoverConstants::Get(3)}, {200, MoverConstants::Get(7)}, {201, MoverConstants::Get(8)},
        {202, MoverConstants::Get(9)}, {203, 0.3f}, {8, 0.0f}, {105, 0.0f}, {204, 0.0f}};
    for (const auto& [code, distance] : cases)
        EXPECT_FLOAT_EQ(distance, RunnerAnimDriver::TriggerDistanceOf(code)) << code;
}

TEST_F(RunnerAnimDriverTest, StanceArrivalAndReset)
{
    RunnerAnimDriver* driver = Runner(12)->get_AnimDriver();
    driver->SetStance(3, 10);
    EXPECT_EQ(std::string("int ") + RunnerAnimDriver::kStanceA + "=3,int " + RunnerAnimDriver::kStanceB + "=10,trigger " +
                  RunnerAnimDriver::kStanceTrigger + ",",
              Joined()) << "no other trigger reset";
    m_Calls.clear();
    driver->SetArrived(true);
    EXPECT_TRUE(driver->get_Arrived());
    EXPECT_EQ(Fire(3), Joined());
    driver->m_TriggerDistance = 4.0f;
    driver->Reset();
    EXPECT_FLOAT_EQ(0.0f, driver->get_TriggerDistance());
    EXPECT_FALSE(driver->get_Arrived());
}

TEST_F(RunnerAnimDriverTest, RoundingMotionByNextBaseSettledAndPlayCode)
{
    FieldMover* second = Runner(12);
    RunnerAnimDriver* driver = second->get_AnimDriver();
    struct Case
    {
        int32_t next;
        bool settled;
        int32_t want;
    };
    for (const Case& c : {Case{4, true, 202}, Case{4, false, 203}, Case{2, true, 102}, Case{3, false, 100}, Case{1, true, 1}, Case{0, false, 1}})
    {
        second->m_TargetBase = c.next;
        second->m_Stealing = c.settled;
        EXPECT_EQ(c.want, driver->RoundingMotion()) << c.next << " " << c.settled;
    }

    // Heading for first, not settled: the batter-runner.
    FieldMover* batter = Runner(10);
    driver = batter->get_AnimDriver();
    batter->m_TargetBase = 1;
    batter->m_Stealing = false;
    m_Running->set_PlayCode(0);
    EXPECT_EQ(1, driver->RoundingMotion()) << "group Y off the path";
    batter->StartRun(0, true, Game::MatchRandom::GetBasePosition(0), Game::MatchRandom::GetBasePosition(1));
    batter->m_CurrentMove = batter->get_Path();
    batter->get_Path()->set_IsPath(true);
    EXPECT_EQ(6, driver->RoundingMotion()) << "group Y on the path: 6 on a true draw";
    m_State->m_BallValue = 1.0f;
    EXPECT_EQ(7, driver->RoundingMotion()) << "group Y, ball value";
    m_Running->set_PlayCode(5);
    EXPECT_EQ(7, driver->RoundingMotion()) << "group X, ball value";
    m_State->m_BallValue = 0.0f;
    m_Throws[1] = 0.5f;
    EXPECT_EQ(7, driver->RoundingMotion()) << "group X, the throw within two seconds of the run";
    m_Throws[1] = 100.0f;
    EXPECT_EQ(5, driver->RoundingMotion()) << "group X on the path: 5 on a true draw";
    batter->get_Path()->set_IsPath(false);
    EXPECT_EQ(7, driver->RoundingMotion()) << "group X off the path";
}

TEST_F(RunnerAnimDriverTest, ArrivalMotionByTheRunnersMargin)
{
    // A runner standing on his start base: his margin is the throw time to
    // the next base (constants 23, 24, 25 are 1, 2.5 and 4 s).
    FieldMover* second = Runner(12);
    RunnerAnimDriver* driver = second->get_AnimDriver();
    FieldMover* third = Runner(13);
    struct Case
    {
        FieldMover* runner;
        float margin;
        bool advancing;
        int32_t code, forced;
        int32_t want;
        const char* what;
    };
    const Case cases[] = {
        {second, 0.5f, true, 0, 0, 102, "close, few forced: slide"},
        {second, 0.5f, true, 0, 2, 100, "close, forced runners, advancing"},
        {second, 0.5f, false, 0, 2, 102, "close, forced runners, back"},
        {second, 0.5f, true, 10, 2, 102, "close, play code 10"},
        {second, 2.0f, true, 0, 0, 100, "near, advancing"},
        {second, 2.0f, false, 0, 0, 103, "near, back"},
        {second, 2.0f, true, 11, 0, 103, "near, play code 11"},
        {second, 3.0f, true, 0, 0, 101, "safe, advancing: round"},
        {second, 5.0f, false, 0, 0, 100, "safe going back"},
        {second, 3.0f, false, 0, 0, 103, "fairly safe going back: 103 on a true draw"},
        {third, 0.5f, true, 0, 0, 202, "home, close: 202 on a true draw"},
        {third, 2.0f, true, 0, 0, 201, "home, near"},
        {third, 3.0f, true, 0, 0, 203, "home, safe"},
    };
    for (const Case& c : cases)
    {
        FieldMover* runner = c.runner;
        const int32_t start = runner->get_StartBase();
        runner->m_TargetBase = start + 1;
        runner->m_Advancing = c.advancing;
        m_Throws[start + 1] = c.margin;
        m_Running->set_PlayCode(c.code);
        for (int32_t slot = 0; slot <= 3; ++slot)
            if (FieldMover* other = Slot(slot))
                other->SetForced(false);
        for (int32_t i = 0; i < c.forced; ++i)
            (i == 0 ? second : third)->SetForced(true);
        EXPECT_EQ(c.want, runner->get_AnimDriver()->ArrivalMotion()) << c.what;
    }
    FieldMover* batter = Runner(10);
    batter->m_TargetBase = 1;
    EXPECT_EQ(1, batter->get_AnimDriver()->ArrivalMotion()) << "the batter-runner to first";
    (void)driver;
}

TEST_F(RunnerAnimDriverTest, StandMotionOnTheBaseReached)
{
    struct Case
    {
        int32_t position, current;
        bool advancing;
        int32_t want;
    };
    for (const Case& c : {Case{10, 0, true, 1}, Case{11, 1, true, 100}, Case{13, 3, true, 203}, Case{12, 2, false, 100}})
    {
        FieldMover* runner = Runner(c.position);
        runner->m_Base = c.current;
        runner->m_TargetBase = runner->m_AssignedBase = c.advancing ? c.current + 1 : c.current;
        runner->m_Advancing = c.advancing;
        runner->get_AnimDriver()->m_Arrived = true;
        runner->get_AnimDriver()->StandMotion();
        EXPECT_EQ(Motion(c.want) + Fire(3), Joined()) << c.position;
        EXPECT_FALSE(runner->get_AnimDriver()->get_Arrived());
    }
    FieldMover* first = Runner(11);
    first->m_AssignedBase = 3;
    first->get_AnimDriver()->StandMotion();
    first->m_AssignedBase = first->m_TargetBase;
    first->m_Flag = true;
    first->get_AnimDriver()->StandMotion();
    first->m_Flag = false;
    m_Integers[RunnerAnimDriver::kStanceCheck] = 1;
    first->get_AnimDriver()->StandMotion();
    m_Integers[RunnerAnimDriver::kStanceCheck] = 0;
    m_Integers[RunnerAnimDriver::kStanceA] = 2;
    first->get_AnimDriver()->StandMotion();
    EXPECT_EQ("", Joined()) << "going on, sent, or already in a stance";
}

TEST_F(RunnerAnimDriverTest, SlideMotionWhenAThrowComes)
{
    FieldMover* third = Runner(13);
    third->m_TargetBase = 4;
    third->get_AnimDriver()->SetSlideMotion();
    EXPECT_FLOAT_EQ(MoverConstants::Get(7), third->get_AnimDriver()->get_TriggerDistance());
    FieldMover* first = Runner(11);
    first->m_TargetBase = 2;
    first->get_AnimDriver()->SetSlideMotion();
    EXPECT_FLOAT_EQ(MoverConstants::Get(5), first->get_AnimDriver()->get_TriggerDistance());
    first->m_Stealing = true;
    first->get_AnimDriver()->m_TriggerDistance = 0.0f;
    first->get_AnimDriver()->SetSlideMotion();
    EXPECT_FLOAT_EQ(0.0f, first->get_AnimDriver()->get_TriggerDistance()) << "settled";
    FieldMover* batter = Runner(10);
    batter->m_TargetBase = 1;
    batter->m_Advancing = true;
    batter->get_AnimDriver()->SetSlideMotion();
    EXPECT_EQ("", Joined()) << "the batter-runner running through first";
}

TEST_F(RunnerAnimDriverTest, BatterParamsByKind)
{
    FieldMover* batter = Runner(10);
    RunnerAnimDriver* driver = batter->get_AnimDriver();
    m_State->m_PitchFlagA = true;
    m_State->m_PitchFlagB = true;
    m_State->m_PitchIntA = 6;
    m_State->m_PitchIntB = 5;
    const std::string head = "int SwingKind=%d,bool Swing=1,int Stance=5,int ContactKind=6,";
    auto flags = [](int a, int b, int c) {
        return "bool CheckSwing=" + std::to_string(a) + ",bool Lean=" + std::to_string(b) + ",bool Lead=" + std::to_string(c) + ",reset " +
               RunnerAnimDriver::kMotionTrigger + ",reset " + RunnerAnimDriver::kStartTrigger + ",reset " + RunnerAnimDriver::kStanceTrigger +
               ",trigger " + RunnerAnimDriver::kStartTrigger + ",";
    };
    auto withKind = [&](int32_t kind) {
        char text[96];
        std::snprintf(text, sizeof(text), head.c_str(), kind);
        return std::string(text);
    };
    const std::pair<int32_t, std::string> cases[] = {
        {0, flags(0, 0, 0)}, {1, flags(1, 0, 0)}, {2, flags(1, 1, 1)}, {3, flags(1, 1, 1)}, {5, ""}};
    for (const auto& [kind, tail] : cases)
    {
        m_Calls.clear();
        driver->SetBatterParams(kind);
        EXPECT_EQ(withKind(kind) + tail, Joined()) << kind;
    }
    // Kind 4: inside is past the zone edge on the batter's side.
    const float edge = Game::MatchRandom::StrikeZone.get_width() * 0.5f;
    struct Inside
    {
        int32_t hand;
        float x;
        int32_t inside;
    };
    for (const Inside& c : {Inside{0, -edge - 0.01f, 1}, Inside{0, -edge + 0.01f, 0}, Inside{1, edge + 0.01f, 1}, Inside{1, edge - 0.01f, 0}})
    {
        batter->get_Player()->m_Hand = c.hand;
        m_State->m_ReferenceX = Game::MatchRandom::ZoneCenter.x + c.x;
        m_Calls.clear();
        driver->SetBatterParams(4);
        EXPECT_EQ(withKind(4) + "int HitKind=" + std::to_string(c.inside) + "," + flags(1, 0, 0), Joined()) << c.hand << " " << c.x;
    }
}

TEST_F(RunnerAnimDriverTest, ZoneCellsAndPitchParams)
{
    const float t1 = Game::GameSettings::CentreCellHalfWidth;
    const float t2 = Game::GameSettings::CentreCellHalfHeight;
    EXPECT_EQ(5, RunnerAnimDriver::ZoneCell(0.0f, 0.0f));
    EXPECT_EQ(1, RunnerAnimDriver::ZoneCell(-t1 - 0.1f, t2));
    EXPECT_EQ(9, RunnerAnimDriver::ZoneCell(t1, -t2 - 0.1f));
    EXPECT_EQ(2, RunnerAnimDriver::ZoneCell(0.0f, t2));
    EXPECT_EQ(4, RunnerAnimDriver::ZoneCell(-t1 - 0.1f, 0.0f));
    EXPECT_EQ(101, RunnerAnimDriver::FoulCode(true));
    EXPECT_EQ(6, RunnerAnimDriver::FoulCode(false));

    RunnerAnimDriver* driver = Runner(10)->get_AnimDriver();
    const NuvexEngine::Vector3 centre = Game::MatchRandom::ZoneCenter;
    const float w = Game::MatchRandom::StrikeZone.get_width(), h = Game::MatchRandom::StrikeZone.get_height();
    struct Case
    {
        float px, py;
        const char* x;
        const char* y;
        int32_t cell;
    };
    const Case cases[] = {
        {centre.x, centre.y, "0.00", "0.00", 5},
        {centre.x + 5.0f, centre.y - 5.0f, "1.00", "-1.00", 9},
        {centre.x + w * 0.25f, centre.y - h * 0.1f, "0.50", "-0.20", 6},
        {centre.x + w * 0.15f, centre.y + h * 0.15f, "0.30", "0.30", 5},
    };
    for (const Case& c : cases)
    {
        m_State->m_PitchLocation = NuvexEngine::Vector2(c.px, c.py);
        m_Calls.clear();
        int32_t outcome = -1, cell = -1;
        driver->SetPitchParams(false, outcome, cell);
        EXPECT_EQ(std::string("float SwingX=") + c.x + ",float SwingY=" + c.y + ",", Joined());
        EXPECT_EQ(c.cell, cell) << c.x << " " << c.y;
    }
}

TEST_F(RunnerAnimDriverTest, PitchOutcomeRules)
{
    RunnerAnimDriver* driver = Runner(10)->get_AnimDriver();
    struct Case
    {
        bool a, c, d;
        int32_t strikes;
        bool swing;
        int32_t want;
    };
    const Case strikes[] = {
        {false, true, false, 2, false, 4},   {false, false, false, 2, false, 5}, {true, false, false, 2, true, 101},
        {false, false, false, 2, true, 103}, {false, true, false, 1, false, 4},  {false, true, false, 0, true, 101},
        {false, false, false, 1, true, 102},
    };
    for (const Case& c : strikes)
    {
        m_State->m_PitchFlagA = c.a;
        m_State->m_PitchFlagC = c.c;
        m_State->m_Strikes = c.strikes;
        EXPECT_EQ(c.want, driver->OutcomeWithStrikes(c.swing)) << c.a << c.c << c.strikes << c.swing;
    }
    const float upper = Game::GameSettings::CentreCellHalfWidth;
    const float lower = Game::GameSettings::CentreCellHalfHeight;
    EXPECT_EQ(100, driver->OutcomeByTiming(true));
    m_State->m_TimingValue = upper;
    m_State->m_SituationCode = 12;
    EXPECT_EQ(2, driver->OutcomeByTiming(false)) << "situation 12: 2 on a true draw";
    m_State->m_SituationCode = 0;
    EXPECT_EQ(1, driver->OutcomeByTiming(false));
    m_State->m_TimingValue = lower - 0.01f;
    EXPECT_EQ(0, driver->OutcomeByTiming(false));

    // Through SetPitchParams: flag A picks by timing or strikes, and an
    // outcome of 2 or 3 moves the pitch into the centre cell.
    m_State->m_PitchLocation = NuvexEngine::Vector2(Game::MatchRandom::ZoneCenter.x + 5.0f, Game::MatchRandom::ZoneCenter.y);
    int32_t outcome = -1, cell = -1;
    m_State->m_PitchFlagA = true;
    m_State->m_PitchFlagC = false;
    m_State->m_TimingValue = upper;
    m_State->m_SituationCode = 12;
    driver->SetPitchParams(false, outcome, cell);
    EXPECT_EQ(2, outcome);
    EXPECT_EQ(5, cell);
    m_State->m_PitchFlagC = true;
    m_State->m_Strikes = 2;
    driver->SetPitchParams(true, outcome, cell);
    EXPECT_EQ(101, outcome);
    EXPECT_EQ(6, cell);
    m_State->m_PitchFlagA = false;
    m_State->m_PitchFlagD = true;
    driver->SetPitchParams(true, outcome, cell);
    EXPECT_EQ(0, outcome);
    m_State->m_PitchFlagD = false;
    driver->SetPitchParams(true, outcome, cell);
    EXPECT_EQ(103, outcome) << "by strikes: two strikes, a swing, flag A clear";
}
}  // namespace
