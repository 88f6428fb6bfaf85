#include <gtest/gtest.h>
#include <map>
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/MatchContext.h"
#include "Game/Match/Actors/MatchPlayer.h"
#include "Game/Match/Control/MatchController.h"
#include "Game/Match/Model/MatchState.h"
#include "Game/Match/Model/ScoreTotals.h"
#include "Game/Match/Model/Scoreboard.h"
#include "Game/Match/Stage/MatchAnnouncer.h"
#include "Game/Match/Stage/MatchCameraDirector.h"
#include "Game/Match/Stage/StageTables.h"
#include "Game/Match/Stage/testing/StageTestSupport.h"

namespace StageTesting
{
class AnnouncerDefense : public Game::DefenseGroup
{
public:
    Game::MatchPlayer* m_Players[16];
    Game::MatchPlayer* GetPlayerAtPosition(int32_t position) override { return position >= 0 && position < 16 ? m_Players[position] : nullptr; }
};

class AnnouncerCamera : public Game::MatchCameraDirector
{
public:
    using Game::MatchCameraDirector::SetView;
    void SetView(int32_t view, bool mirror, ScriptingObject* target) override
    {
        Note("view " + std::to_string(view) + (mirror ? " mirrored " : " ") + (target == nullptr ? "none" : (target == m_Ball ? "ball" : "player")));
    }
    ScriptingObject* m_Ball;
};
}  // namespace StageTesting

NUVEX_SCRIPT_CLASS(StageTesting::AnnouncerDefense, Game::DefenseGroup, NUVEX_GAME_ASSEMBLY, "StageTesting", "AnnouncerDefense");
NUVEX_SCRIPT_CLASS(StageTesting::AnnouncerCamera, Game::MatchCameraDirector, NUVEX_GAME_ASSEMBLY, "StageTesting", "AnnouncerCamera");

namespace
{
using StageTesting::Calls;

struct AnnouncerRowValues
{
    float duration = 1.0f;
    int32_t weight = 100;
    int32_t leadIn = 0;
    const char* view = "";
    int32_t actor = 0;
    int32_t actionActor = 0;
    const char* action = "";
    int32_t variantMin = 0;
    int32_t variantMax = 0;
    int32_t situation = 0;
    std::vector<int32_t> kinds;
    std::vector<int32_t> thresholds;
    int32_t nextLine = 71;
};

void AddAnnouncerRow(int32_t line, int32_t key, const AnnouncerRowValues& values)
{
    auto* row = ScriptNew<Game::AnnouncerRow>();
    row->m_Duration = values.duration;
    row->m_Weight = values.weight;
    row->m_LeadIn = values.leadIn;
    row->m_ViewName = ScriptingStringNew(values.view);
    row->m_ActorCode = values.actor;
    row->m_ActionActorCode = values.actionActor;
    row->m_ActionName = ScriptingStringNew(values.action);
    row->m_VariantMin = values.variantMin;
    row->m_VariantMax = values.variantMax;
    row->m_SituationId = values.situation;
    row->m_ConditionKinds = ScriptNewArray<int32_t>(static_cast<int>(values.kinds.size()));
    row->m_ConditionThresholds = ScriptNewArray<int32_t>(static_cast<int>(values.thresholds.size()));
    for (size_t i = 0; i < values.kinds.size(); ++i)
        row->m_ConditionKinds->Begin()[i] = values.kinds[i];
    for (size_t i = 0; i < values.thresholds.size(); ++i)
        row->m_ConditionThresholds->Begin()[i] = values.thresholds[i];
    row->m_NextLine = values.nextLine;
    Game::AnnouncerLineTable::AddRow(line, key, row);
}

class MatchAnnouncerFixture : public ::testing::Test
{
protected:
    StageTesting::Links* m_Links = nullptr;
    Game::MatchController* m_Controller = nullptr;
    StageTesting::AnnouncerDefense* m_Defense = nullptr;
    StageTesting::AnnouncerCamera* m_Camera = nullptr;
    Game::MatchAnnouncer* m_Announcer = nullptr;

    void SetUp() override
    {
        Calls().clear();
        StageTesting::InstallRandomAndClock();
        Game::AnnouncerLineTable::Clear();
        Game::PresentationNames::Clear();
        Game::PresentationNames::Register(Game::PresentationEnum::CameraView, "Closeup", 40);
        Game::PresentationNames::Register(Game::PresentationEnum::CameraView, "Wide", 41);
        Game::PresentationNames::Register(Game::PresentationEnum::PitcherAction, "Nod", 3);
        Game::PresentationNames::Register(Game::PresentationEnum::CatcherAction, "Sign", 1);
        Game::PresentationNames::Register(Game::PresentationEnum::CatcherAction, "Visit", 2);
        Game::PresentationNames::Register(Game::PresentationEnum::BatterAction, "Stretch", 4);
        Game::PresentationNames::Register(Game::PresentationEnum::FielderAction, "Wave", 5);
        m_Links = ScriptNew<StageTesting::Links>();
        Game::StageLinks::set_Current(m_Links);

        m_Controller = ScriptNew<Game::MatchController>();
        m_Controller->m_State = ScriptNew<Game::MatchState>();
        auto* board = ScriptNew<Game::Scoreboard>();
        board->Init(1, 9);
        m_Controller->m_State->m_Scoreboard = board;
        m_Defense = ScriptNew<StageTesting::AnnouncerDefense>();
        for (int32_t position : {1, 2, 6, 10})
            m_Defense->m_Players[position] = ScriptNew<Game::MatchPlayer>();
        m_Controller->m_Defense = m_Defense;
        auto* ball = ScriptNew<Game::MatchBall>();
        ball->m_Object = ScriptNew<ScriptingObject>();
        m_Controller->m_Ball = ball;
        m_Camera = Game::MatchNew<StageTesting::AnnouncerCamera>(m_Controller);
        m_Camera->m_Ball = ball->m_Object;
        m_Controller->m_CameraDirector = m_Camera;
        Game::MatchContext::s_Controller = m_Controller;
        m_Announcer = ScriptNew<Game::MatchAnnouncer>();
    }
    void TearDown() override
    {
        Game::MatchContext::s_Controller = nullptr;
        Game::StageLinks::set_Current(nullptr);
        Game::AnnouncerLineTable::Clear();
        Game::PresentationNames::Clear();
    }
    std::string Log()
    {
        std::string text;
        for (const std::string& call : Calls())
            text += call + "; ";
        return text;
    }
    void Draws(std::initializer_list<int32_t> values) { StageTesting::Randoms().ints = values; }
};

TEST_F(MatchAnnouncerFixture, ANewOrResetAnnouncerWaitsOnTheIdleLine)
{
    EXPECT_EQ(0.0f, m_Announcer->m_Elapsed);
    EXPECT_EQ(0.0f, m_Announcer->m_Interval);
    EXPECT_EQ(71, m_Announcer->m_NextLine);
    m_Announcer->m_Elapsed = 3.0f;
    m_Announcer->m_Interval = 2.0f;
    m_Announcer->m_NextLine = 9;
    m_Announcer->Reset();
    EXPECT_EQ(0.0f, m_Announcer->m_Elapsed);
    EXPECT_EQ(0.0f, m_Announcer->m_Interval);
    EXPECT_EQ(71, m_Announcer->m_NextLine);
}

TEST_F(MatchAnnouncerFixture, UpdatePlaysTheNextLineAfterTheLastEntrysDurationAndNeverLineZero)
{
    AnnouncerRowValues idle;
    idle.duration = 0.25f;
    idle.view = "Wide";
    AddAnnouncerRow(71, 1, idle);
    m_Announcer->Update();
    EXPECT_EQ("view 41 none; ", Log()) << "0.1 s is past an interval of 0";
    EXPECT_EQ(0.25f, m_Announcer->m_Interval);
    EXPECT_EQ(0.0f, m_Announcer->m_Elapsed);
    Calls().clear();
    m_Announcer->Update();
    m_Announcer->Update();
    EXPECT_EQ("", Log()) << "0.2 s is not past 0.25 s";
    m_Announcer->Update();
    EXPECT_EQ("view 41 none; ", Log());

    Calls().clear();
    m_Announcer->m_NextLine = 0;
    for (int i = 0; i < 10; ++i)
        m_Announcer->Update();
    EXPECT_EQ("", Log()) << "line 0 stops the automatic plays";
    EXPECT_EQ(0.25f, m_Announcer->Play(71, 21)) << "a direct play still plays";
    EXPECT_EQ(71, m_Announcer->m_NextLine);
}

TEST_F(MatchAnnouncerFixture, AnEntryPassesOnlyWhenEveryRowPassesItsPairsInOrder)
{
    m_Controller->m_State->m_ExitSpeed = 120.0f;
    m_Controller->m_State->m_LaunchB = 30.0f;
    AnnouncerRowValues fast;
    fast.kinds = {1};
    fast.thresholds = {100};
    AnnouncerRowValues high;
    high.kinds = {3, 4};
    high.thresholds = {20, 25};  // LaunchB at least 20 but at most 25: fails
    AddAnnouncerRow(5, 1, fast);
    AddAnnouncerRow(5, 1, high);
    Draws({0});
    EXPECT_EQ(0.0f, m_Announcer->Play(5, 21)) << "the second row fails, and with it the entry";

    AnnouncerRowValues slow;
    slow.duration = 2.0f;
    slow.kinds = {2, 0};
    slow.thresholds = {150, 0};
    AddAnnouncerRow(5, 2, fast);
    AddAnnouncerRow(5, 2, slow);
    Draws({0});
    EXPECT_EQ(2.0f, m_Announcer->Play(5, 21));

    // A row's situation condition is tested only with its pairs (the table
    // has no situation 5, so testing it fails the row).
    Game::AnnouncerLineTable::Clear();
    AnnouncerRowValues situationOnly;
    situationOnly.situation = 5;
    AddAnnouncerRow(6, 1, situationOnly);
    Draws({0});
    EXPECT_EQ(1.0f, m_Announcer->Play(6, 21)) << "no pairs: passes";
    AnnouncerRowValues situationWithPair = situationOnly;
    situationWithPair.kinds = {0};
    situationWithPair.thresholds = {0};
    AddAnnouncerRow(7, 1, situationWithPair);
    Draws({0});
    EXPECT_EQ(0.0f, m_Announcer->Play(7, 21));
}

TEST_F(MatchAnnouncerFixture, CheckConditionKinds)
{
    m_Controller->m_State->m_ExitSpeed = 100.0f;
    m_Controller->m_State->m_LaunchB = -5.0f;
    const struct
    {
        int32_t kind;
        int32_t threshold;
        bool expected;
    } cases[] = {
        {0, 999, true}, {1, 100, true}, {1, 101, false}, {2, 100, true}, {2, 99, false}, {3, -5, true},
        {3, -4, false}, {4, -5, true}, {4, -6, false}, {5, 0, false}, {-1, 0, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, Game::MatchAnnouncer::CheckCondition(c.kind, c.threshold)) << c.kind << " " << c.threshold;
}

TEST_F(MatchAnnouncerFixture, WeightsBelowOneAreDroppedAndTheLeadInPlaysOnlyWithAChosenCandidate)
{
    AnnouncerRowValues never;
    never.weight = 0;
    never.view = "Closeup";
    AnnouncerRowValues firstLeadIn;
    firstLeadIn.leadIn = -1;
    firstLeadIn.actionActor = 11;
    firstLeadIn.action = "Nod";
    AnnouncerRowValues lastLeadIn = firstLeadIn;
    lastLeadIn.action = "3";
    lastLeadIn.actionActor = 15;
    AnnouncerRowValues main;
    main.weight = 30;
    main.view = "Wide";
    AddAnnouncerRow(9, 1, never);
    AddAnnouncerRow(9, 2, firstLeadIn);
    AddAnnouncerRow(9, 3, main);
    AddAnnouncerRow(9, 4, lastLeadIn);

    Draws({30});
    EXPECT_EQ(0.0f, m_Announcer->Play(9, 6)) << "30 of 100 missed";
    EXPECT_EQ("", Log()) << "no candidate chosen: no lead-in either";
    EXPECT_TRUE(StageTesting::DrawLogged("rndi(0,100)")) << "the draw runs over max(W, 100)";

    Draws({29, 0});
    EXPECT_EQ(1.0f, m_Announcer->Play(9, 6));
    EXPECT_EQ("reaction 6 3 0; view 41 none; ", Log()) << "the later lead-in replaced the first, and plays first";
}

TEST_F(MatchAnnouncerFixture, WeightsActAsPercentagesAndAboveAHundredAsShares)
{
    AnnouncerRowValues a;
    a.weight = 100;
    a.duration = 1.0f;
    AnnouncerRowValues b;
    b.weight = 50;
    b.duration = 2.0f;
    AddAnnouncerRow(3, 1, a);
    AddAnnouncerRow(3, 2, b);
    Draws({99});
    EXPECT_EQ(1.0f, m_Announcer->Play(3, 21));
    EXPECT_TRUE(StageTesting::DrawLogged("rndi(0,150)"));
    Draws({100});
    EXPECT_EQ(2.0f, m_Announcer->Play(3, 21));
    Draws({149});
    EXPECT_EQ(2.0f, m_Announcer->Play(3, 21));
    EXPECT_EQ(2.0f, m_Announcer->m_Interval);

    EXPECT_EQ(0.0f, m_Announcer->Play(4, 21)) << "a line without entries";
    EXPECT_EQ(71, m_Announcer->m_NextLine);
}

TEST_F(MatchAnnouncerFixture, ActorByCode)
{
    EXPECT_EQ(m_Defense->m_Players[1], Game::MatchAnnouncer::ActorByCode(11, 0));
    EXPECT_EQ(m_Defense->m_Players[2], Game::MatchAnnouncer::ActorByCode(12, 0));
    EXPECT_EQ(m_Defense->m_Players[10], Game::MatchAnnouncer::ActorByCode(13, 0));
    EXPECT_EQ(m_Defense->m_Players[6], Game::MatchAnnouncer::ActorByCode(14, 6));
    EXPECT_EQ(m_Defense->m_Players[6], Game::MatchAnnouncer::ActorByCode(15, 6));
    EXPECT_EQ(nullptr, Game::MatchAnnouncer::ActorByCode(15, 7));
    EXPECT_EQ(nullptr, Game::MatchAnnouncer::ActorByCode(99, 6));
    EXPECT_EQ(nullptr, Game::MatchAnnouncer::ActorByCode(0, 1));
}

TEST_F(MatchAnnouncerFixture, PlayRowsCutsOnceToTheFirstActorAndReturnsTheLongestRow)
{
    const AnnouncerRowValues rowValues[] = {
        {0.5f, 100, 0, "", 0, 0, "", 0, 0, 0, {}, {}, 71},
        {3.0f, 100, 0, "Closeup", 13, 0, "", 0, 0, 0, {}, {}, 12},
        {1.5f, 100, 0, "Wide", 11, 0, "", 0, 0, 0, {}, {}, 71},
        {0.0f, 100, 0, "X", 0, 0, "", 0, 0, 0, {}, {}, 71},
    };
    for (const AnnouncerRowValues& values : rowValues)
        AddAnnouncerRow(50, 1, values);
    ScriptingListOf<Game::AnnouncerRow*>* rows = ScriptListGet(Game::AnnouncerLineTable::GetLine(50), 0)->m_Rows;
    EXPECT_EQ(3.0f, m_Announcer->PlayRows(rows, 21));
    EXPECT_EQ("view 40 player; ", Log()) << "the first actor (the batter), one camera cut";
    EXPECT_EQ(12, m_Announcer->m_NextLine);

    Game::AnnouncerLineTable::Clear();
    Calls().clear();
    AnnouncerRowValues ball;
    ball.actor = 99;
    ball.view = "Closeup";
    AddAnnouncerRow(51, 1, ball);
    Draws({0});
    m_Announcer->Play(51, 21);
    EXPECT_EQ("view 40 ball; ", Log()) << "code 99 points the camera at the ball";
}

TEST_F(MatchAnnouncerFixture, PlayActionByActorCodeWithTheCatchersMoundVisit)
{
    m_Links->m_ActorPosition = NuvexEngine::Vector3(0.0f, 0.0f, 18.0f);
    Draws({2, 1, 3, 2, 1});
    Game::MatchAnnouncer::PlayAction(11, 21, ScriptingStringNew("Nod"), 1, 3);
    Game::MatchAnnouncer::PlayAction(12, 21, ScriptingStringNew("Sign"), 1, 3);
    Game::MatchAnnouncer::PlayAction(13, 21, ScriptingStringNew("Stretch"), 1, 3);
    Game::MatchAnnouncer::PlayAction(14, 6, ScriptingStringNew("Stretch"), 1, 3);
    Game::MatchAnnouncer::PlayAction(15, 6, ScriptingStringNew("Wave"), 1, 3);
    Game::MatchAnnouncer::PlayAction(15, 7, ScriptingStringNew("Wave"), 1, 3);
    EXPECT_EQ("reaction 1 3 2; reaction 2 1 1; action 10 4 3; action 6 4 2; reaction 6 5 1; ", Log())
        << "no player at 7: nothing, not even a draw";
    EXPECT_TRUE(StageTesting::DrawLogged("rndi(1,4)")) << "variant bounds 1 and 3 are both inclusive";

    Calls().clear();
    Game::MatchAnnouncer::PlayAction(12, 21, ScriptingStringNew("Visit"), 0, 0);
    EXPECT_EQ("reaction 2 2 0; place (0,0,18); resetPose; resetPose; ", Log())
        << "the catcher is placed at the pitcher's actor, then both poses reset";
}
}  // namespace
