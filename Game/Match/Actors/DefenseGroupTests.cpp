#include <gtest/gtest.h>
#include <cmath>
#include <string>
#include "Game/Data/PlayerTables.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Match/Fielding/ThrowFlight.h"
#include "Game/Match/Actors/DefenseGroup.h"
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/MatchContext.h"
#include "Game/Match/Actors/MatchPlayer.h"
#include "Game/Match/Actors/MatchRandom.h"
#include "Game/Match/Actors/MatchTeam.h"
#include "Game/Match/Actors/ModelPartIndex.h"
#include "Game/Match/Actors/PlayerAnimator.h"
#include "Game/Match/Actors/PlayerParts.h"
#include "Game/Match/Actors/PlayerView.h"
#include "Game/Match/Actors/testing/PlayerModelScene.h"
#include "Game/Match/Ball/BallFlight.h"
#include "Game/Match/Ball/MatchBall.h"
#include "Game/Match/Ball/TrajectoryBuilder.h"
#include "Game/Match/Control/ControlTestSupport.h"
#include "Game/Match/Fielding/FieldingParts.h"
#include "Game/Match/Control/MatchController.h"
#include "Game/Match/Control/MatchParts.h"
#include "Game/Match/Control/PlayStateMachine.h"
#include "Game/Match/Model/MatchState.h"
#include "Game/Match/Model/Scoreboard.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptDelegate.h"

// The defence group over a scene with the three model roots, a player
// prefab from the catalog's slot 0, two teams of data-only players and the
// recording animator calls of the fielder tests.
namespace DefenseTesting
{
using BallSceneTesting::BallScene;
using BallSceneTesting::Node;
using FieldUnitTesting::Log;
using FieldUnitTesting::Note;
using NuvexEngine::Vector3;

inline NuvexEngine::GameObject*& Prefab()
{
    static NuvexEngine::GameObject* s_Prefab = nullptr;
    return s_Prefab;
}

inline NuvexEngine::GameObject* PrefabSlot(int32_t slot)
{
    return slot == 0 ? Prefab() : nullptr;
}

class View : public Game::PlayerView
{
public:
    void Init() override
    {
        if (m_Animator == nullptr)
            m_Animator = Game::PlayerAnimator::New(ScriptNew<ScriptingObject>());
    }
    void RefreshAnimator() override {}
};

class Parts : public Game::ModelPartIndex
{
public:
    void Build(NuvexEngine::GameObject*, ScriptingStringPtr) override {}
};

class Outfit : public Game::PlayerOutfit
{
public:
    void ApplyShadowSettings() override { Note("shadow(" + std::to_string(m_Owner->get_PlayerId()) + ")"); }
};

class Factory : public Game::MatchPlayerParts
{
public:
    Game::PlayerView* NewView(Game::MatchPlayer* player) override
    {
        View* view = ScriptNew<View>();
        view->Construct(player);
        return view;
    }
    Game::ModelPartIndex* NewModelParts(Game::MatchPlayer*) override { return ScriptNew<Parts>(); }
};

class States : public Game::PlayStateMachine
{
public:
    void ChangeState(int32_t state, bool) override { Note("state(" + std::to_string(state) + ")"); }
};

// A data-only player with a record of the two style codes and a mover.
inline Game::MatchPlayer* NewPlayer(int32_t id, uint8_t side, int32_t style, int32_t throwing = 0)
{
    auto* player = static_cast<Game::MatchPlayer*>(ScriptingObjectNew(ScriptingClassOf<Game::MatchPlayer>()));
    player->m_DataOnly = true;
    player->m_PlayerId = id;
    player->m_Side = side;
    auto* record = static_cast<Game::PlayerRecord*>(ScriptingObjectNew(ScriptingClassOf<Game::PlayerRecord>()));
    record->m_Row = ScriptNew<Game::PlayerRow>();
    record->m_Row->m_StyleCode = style;
    record->m_Row->m_StyleCode2 = throwing;
    player->m_Record = record;
    player->m_Mover = ScriptNew<Game::FieldMover>();
    return player;
}

inline Game::MatchTeam* NewTeam()
{
    auto* team = static_cast<Game::MatchTeam*>(ScriptingObjectNew(ScriptingClassOf<Game::MatchTeam>()));
    team->m_BattingOrder = ScriptNewArray<Game::MatchPlayer*>(Game::MatchTeam::kBattingOrderSize);
    team->m_PitchingStaff = ScriptNewArray<Game::MatchPlayer*>(Game::MatchTeam::kPitchingStaffSize);
    team->m_Positions = ScriptNew<ScriptingDictionaryOf<int32_t, Game::MatchPlayer*>>();
    return team;
}

inline void ExpectPoint(const Vector3& expected, const Vector3& actual, const std::string& what)
{
    EXPECT_NEAR(expected.x, actual.x, 1e-4f) << what;
    EXPECT_NEAR(expected.y, actual.y, 1e-4f) << what;
    EXPECT_NEAR(expected.z, actual.z, 1e-4f) << what;
}
}  // namespace DefenseTesting

NUVEX_SCRIPT_CLASS(DefenseTesting::View, Game::PlayerView, NUVEX_GAME_ASSEMBLY, "DefenseTesting", "View");
NUVEX_SCRIPT_CLASS(DefenseTesting::Parts, Game::ModelPartIndex, NUVEX_GAME_ASSEMBLY, "DefenseTesting", "Parts");
NUVEX_SCRIPT_CLASS(DefenseTesting::Outfit, Game::PlayerOutfit, NUVEX_GAME_ASSEMBLY, "DefenseTesting", "Outfit");
NUVEX_SCRIPT_CLASS(DefenseTesting::Factory, Game::MatchPlayerParts, NUVEX_GAME_ASSEMBLY, "DefenseTesting", "Factory");
NUVEX_SCRIPT_CLASS(DefenseTesting::States, Game::PlayStateMachine, NUVEX_GAME_ASSEMBLY, "DefenseTesting", "States");

namespace
{
using namespace DefenseTesting;

class DefenseGroupTest : public ::testing::Test
{
protected:
    BallScene m_Scene;
    PlayerModelTesting::GroundCast m_Cast;
    PlayerModelTesting::OptionMap m_Options;
    FieldUnitTesting::Calls* m_Calls = nullptr;
    Node* m_HomeRoot = nullptr;
    Node* m_AwayRoot = nullptr;
    Node* m_FigureRoot = nullptr;
    Game::MatchController* m_Controller = nullptr;
    Game::MatchTeam* m_Home = nullptr;
    Game::MatchTeam* m_Away = nullptr;
    Game::DefenseGroup* m_Group = nullptr;

    void SetUp() override
    {
        Log().clear();
        m_Scene.Install();
        ActorSceneTesting::InstallModelNatives();
        m_Cast.Install();
        Game::SetGameOptionsStore(&m_Options);
        m_Calls = ScriptNew<FieldUnitTesting::Calls>();
        Game::EngineAnimatorCalls::set_Current(m_Calls);
        Game::MatchPlayerParts::set_Current(ScriptNew<Factory>());
        m_HomeRoot = m_Scene.NewObject(Game::DefenseGroup::kHomeRootName);
        m_AwayRoot = m_Scene.NewObject(Game::DefenseGroup::kAwayRootName);
        m_FigureRoot = m_Scene.NewObject(Game::DefenseGroup::kFigureRootName);
        Prefab() = PlayerModelTesting::BuildModel(m_Scene, "PlayerPrefab").root->object;
        Game::DefenseGroup::s_PrefabSlotOf = &PrefabSlot;

        m_Controller = static_cast<Game::MatchController*>(ScriptingObjectNew(ScriptingClassOf<Game::MatchController>()));
        m_Controller->m_State = ScriptNew<Game::MatchState>();
        m_Controller->m_State->m_Scoreboard = ScriptNew<Game::Scoreboard>();
        m_Controller->m_SideCallbacks = ScriptNewArray<Game::MatchControllerCallback*>(2);
        m_Controller->m_Running = ScriptNew<Game::BaseRunningLogic>();
        m_Controller->m_Fielders = ScriptNew<Game::FielderGroup>();
        m_Controller->m_Fielders->m_Fielders = ScriptNewArray<Game::FielderMotion*>(9);
        m_Home = NewTeam();
        m_Away = NewTeam();
        m_Controller->m_HomeTeam = m_Home;
        m_Controller->m_AwayTeam = m_Away;
        m_Home->m_Controller = m_Controller;
        m_Away->m_Controller = m_Controller;
        m_Group = ScriptNew<Game::DefenseGroup>();
        m_Group->Construct(m_Controller);
        Game::MatchContext::s_Controller = m_Controller;
    }
    void TearDown() override
    {
        Game::MatchContext::s_Controller = nullptr;
        Game::DefenseGroup::s_PrefabSlotOf = nullptr;
        Prefab() = nullptr;
        Game::MatchPlayerParts::set_Current(nullptr);
        Game::EngineAnimatorCalls::set_Current(nullptr);
        Game::SetGameOptionsStore(nullptr);
    }
    Node* NodeOf(NuvexEngine::GameObject* object) { return m_Scene.NodeOf(object); }
    int32_t Count(int32_t side) { return (side != 0 ? m_Group->m_HomeModels : m_Group->m_AwayModels)->m_Size; }
    // Away bats while the half flag is clear; home fields.
    Game::MatchPlayer* PutBatter(Game::MatchPlayer* batter, int32_t index = 0)
    {
        (*m_Away->m_BattingOrder)[index] = batter;
        m_Away->m_BatterIndex = index;
        return batter;
    }
};

TEST_F(DefenseGroupTest, PositionsAnswerByTheirClassAndAnythingElseIsNobody)
{
    Game::MatchPlayer* fielder = NewPlayer(3, 1, 0);
    Game::FielderMotion* unit = FieldUnitTesting::NewLive<Game::FielderMotion>();
    unit->m_Player = fielder;
    (*m_Controller->m_Fielders->m_Fielders)[2] = unit;
    Game::MatchPlayer* first = PutBatter(NewPlayer(10, 0, 0), 0);
    Game::MatchPlayer* second = NewPlayer(11, 0, 0);
    (*m_Away->m_BattingOrder)[1] = second;
    Game::MatchPlayer* runner = NewPlayer(12, 0, 0);
    runner->m_Position = 12;
    m_Controller->m_Running->RegisterRunner(runner);

    for (int32_t position : {0, 14, -1, -10, 20})
        EXPECT_EQ(nullptr, m_Group->GetPlayerAtPosition(position)) << position;
    EXPECT_EQ(fielder, m_Group->GetPlayerAtPosition(3));
    EXPECT_EQ(nullptr, m_Group->GetPlayerAtPosition(4)) << "an empty fielder slot";
    EXPECT_EQ(first, m_Group->GetPlayerAtPosition(10));
    m_Away->m_BatterIndex = 1;
    EXPECT_EQ(second, m_Group->GetBatterPlayer()) << "10 follows the batting index";
    EXPECT_EQ(runner, m_Group->GetPlayerAtPosition(12));
    EXPECT_EQ(nullptr, m_Group->GetPlayerAtPosition(11));

    unit->m_CachedPtr = nullptr;
    EXPECT_EQ(nullptr, m_Group->GetPlayerAtPosition(3)) << "a destroyed fielder counts as none";
    m_Controller->m_Fielders = nullptr;
    EXPECT_EQ(nullptr, m_Group->GetPlayerAtPosition(3)) << "no fielder group";
}

TEST_F(DefenseGroupTest, ModelRootsBySideAndPosition)
{
    struct Case
    {
        int32_t position;
        int32_t side;
        Node* root;
    };
    const Case cases[] = {
        {1, 1, m_HomeRoot},    {13, 1, m_HomeRoot},  {1, 0, m_AwayRoot},    {10, 0, m_AwayRoot}, {14, 1, nullptr}, {17, 0, nullptr},
        {18, 1, m_FigureRoot}, {19, 0, m_FigureRoot}, {0, 1, nullptr},      {20, 1, nullptr},    {-1, 0, nullptr},
    };
    for (const Case& c : cases)
    {
        NuvexEngine::Transform* expected = c.root != nullptr ? c.root->transform : nullptr;
        EXPECT_EQ(expected, Game::DefenseGroup::GetModelRoot(c.position, c.side)) << c.position << " side " << c.side;
    }
    m_HomeRoot->active = false;
    EXPECT_EQ(nullptr, Game::DefenseGroup::GetModelRoot(1, 1)) << "a root the scene does not find";
}

TEST_F(DefenseGroupTest, TheRegistryKeepsOneEntryPerPlayerAndSide)
{
    NuvexEngine::GameObject* model = nullptr;
    EXPECT_EQ(-1, m_Group->FindModel(1, 7, model));
    EXPECT_EQ(nullptr, model);
    NuvexEngine::GameObject* a = m_Scene.NewObject("A")->object;
    NuvexEngine::GameObject* b = m_Scene.NewObject("B")->object;
    EXPECT_EQ(0, m_Group->RegisterModel(1, 7, a));
    EXPECT_EQ(1, m_Group->RegisterModel(1, 8, b));
    EXPECT_EQ(0, m_Group->RegisterModel(1, 7, b)) << "no duplicate entry";
    EXPECT_EQ(0, m_Group->FindModel(1, 7, model));
    EXPECT_EQ(a, model) << "the first model kept";
    EXPECT_EQ(-1, m_Group->FindModel(0, 7, model)) << "the other side's list";
    EXPECT_EQ(0, m_Group->RegisterModel(0, 7, b));
    EXPECT_EQ(2, Count(1));
    EXPECT_EQ(1, Count(0));
}

TEST_F(DefenseGroupTest, ModelsAreClonedUnderTheirRootAndNamedByPosition)
{
    Node* batter = NodeOf(m_Group->CreateModel(10, 1));
    ASSERT_NE(nullptr, batter);
    EXPECT_EQ("Batter", batter->name);
    EXPECT_EQ(m_HomeRoot, batter->parent);
    Node* figure = NodeOf(m_Group->CreateModel(15, 1));
    ASSERT_NE(nullptr, figure);
    EXPECT_EQ("PlayerPrefab", figure->name) << "no root: neither parented nor renamed";
    EXPECT_EQ(nullptr, figure->parent);
    Game::DefenseGroup::s_PrefabSlotOf = nullptr;
    EXPECT_EQ(nullptr, m_Group->CreateModel(10, 1)) << "no prefab, no model";
}

TEST_F(DefenseGroupTest, TeamModelsAreMadeAheadInactiveWithTheSwitchHittersSecondUnregistered)
{
    (*m_Home->m_BattingOrder)[0] = NewPlayer(21, 1, 0);
    (*m_Home->m_BattingOrder)[3] = NewPlayer(22, 1, 4);
    (*m_Home->m_BattingOrder)[4] = NewPlayer(23, 1, 5);
    (*m_Home->m_PitchingStaff)[1] = NewPlayer(31, 1, 0, 3);
    const size_t before = m_Scene.Nodes().size();
    m_Group->CreateTeamModels(m_Home, 1);
    int batters = 0;
    int pitchers = 0;
    for (size_t i = before; i < m_Scene.Nodes().size(); ++i)
    {
        Node* node = m_Scene.Nodes()[i];
        if (node->parent != m_HomeRoot)
            continue;
        EXPECT_FALSE(node->active) << node->name;
        batters += node->name == "Batter" ? 1 : 0;
        pitchers += node->name == "Pitcher" ? 1 : 0;
    }
    EXPECT_EQ(5, batters) << "one each, two for each switch hitter";
    EXPECT_EQ(1, pitchers);
    EXPECT_EQ(4, Count(1));
    EXPECT_EQ(0, Count(0));
    NuvexEngine::GameObject* model = nullptr;
    EXPECT_EQ(3, m_Group->FindModel(1, 31, model));
    EXPECT_EQ("Pitcher", NodeOf(model)->name);
}

TEST_F(DefenseGroupTest, AttachingTwiceReusesTheModel)
{
    Game::MatchPlayer* player = NewPlayer(5, 0, 0);
    ASSERT_TRUE(m_Group->AttachModel(player, 5, false));
    NuvexEngine::GameObject* first = player->get_Actor()->get_GameObject();
    ASSERT_TRUE(m_Group->AttachModel(player, 5, true));
    EXPECT_EQ(first, player->get_Actor()->get_GameObject());
    EXPECT_EQ(1, Count(0));
    EXPECT_EQ(1, player->get_Hand());
    EXPECT_EQ("ThirdBase", NodeOf(first)->name) << "the actor names the model by its position";

    Game::DefenseGroup::s_PrefabSlotOf = nullptr;
    Game::MatchPlayer* bare = NewPlayer(6, 0, 0);
    EXPECT_FALSE(m_Group->AttachModel(bare, 5, false)) << "no model to take";
    Game::MatchPlayer* locked = NewPlayer(5, 0, 0);
    locked->m_Position = Game::MatchPlayer::kLockedPosition;
    EXPECT_FALSE(m_Group->AttachModel(locked, 5, false)) << "a locked player refuses";
}

TEST_F(DefenseGroupTest, TheBatterBatsFromHisSideAndASwitchHitterAgainstThePitchersArm)
{
    struct Case
    {
        int32_t style;
        int32_t pitcherThrowing;
        bool withPitcher;
        bool hand;
    };
    const Case cases[] = {
        {1, 0, true, true},  {3, 0, true, true},   {0, 0, true, false}, {2, 4, true, false},
        {4, 3, true, false}, {5, 5, true, false},  {4, 0, true, true},  {5, 2, true, true},
        {4, 3, false, false},
    };
    int32_t id = 100;
    for (const Case& c : cases)
    {
        m_Home->m_Positions->Clear();
        if (c.withPitcher)
            m_Home->m_Positions->Set(1, NewPlayer(900, 1, 0, c.pitcherThrowing));
        Game::MatchPlayer* batter = PutBatter(NewPlayer(++id, 0, c.style));
        batter->m_Position = 10;
        ASSERT_TRUE(m_Group->PrepareBatter());
        const std::string what = "style " + std::to_string(c.style) + " pitcher " + std::to_string(c.pitcherThrowing);
        EXPECT_EQ(c.hand ? 1 : 0, batter->get_Hand()) << what;
        EXPECT_EQ(10, batter->get_Position()) << what;
        EXPECT_EQ(8, batter->get_Mover()->get_RunLeg()) << what;
        EXPECT_EQ(batter, m_Controller->m_Running->GetRunner(10)->get_Player()) << "registered as the batter-runner";
    }
}

TEST_F(DefenseGroupTest, PreparingTheBatterHidesTheSceneBatterAndFailsWithoutAModel)
{
    Node* stale = m_Scene.NewObject("Batter");
    PutBatter(NewPlayer(1, 0, 0));
    Game::DefenseGroup::s_PrefabSlotOf = nullptr;
    EXPECT_FALSE(m_Group->PrepareBatter());
    EXPECT_FALSE(stale->active);
    EXPECT_EQ(nullptr, m_Controller->m_Running->GetRunner(10)) << "nothing registered";
}

TEST_F(DefenseGroupTest, RunnersArePlacedByIdWithTheirBattingSide)
{
    Game::MatchPlayer* lefty = NewPlayer(41, 0, 3);
    Game::MatchPlayer* other = NewPlayer(42, 0, 0);
    (*m_Away->m_BattingOrder)[2] = other;
    (*m_Away->m_BattingOrder)[5] = lefty;
    m_Group->PlaceRunner(12, 41);
    EXPECT_EQ(12, lefty->get_Position());
    EXPECT_EQ(1, lefty->get_Hand());
    EXPECT_EQ(lefty, m_Group->GetPlayerAtPosition(12));
    EXPECT_EQ(2, lefty->get_Mover()->m_Base);
    EXPECT_TRUE(NodeOf(lefty->get_Actor()->get_GameObject())->active);
    m_Group->PlaceRunner(13, 77);
    EXPECT_EQ(nullptr, m_Group->GetPlayerAtPosition(13)) << "no player of that id";
    m_Group->PrepareRunner(11, 2);
    EXPECT_EQ(other, m_Group->GetPlayerAtPosition(11));
    EXPECT_EQ(0, other->get_Hand());
}

TEST_F(DefenseGroupTest, PitcherAndFieldersTakeTheirModelsAndAreShown)
{
    Game::MatchPlayer* pitcher = NewPlayer(51, 1, 0, 4);
    Game::MatchPlayer* catcher = NewPlayer(52, 1, 3);
    Game::MatchPlayer* short_ = NewPlayer(56, 1, 5);
    Game::MatchPlayer* left = NewPlayer(57, 1, 1);
    m_Home->m_Positions->Set(1, pitcher);
    m_Home->m_Positions->Set(2, catcher);
    m_Home->m_Positions->Set(6, short_);
    m_Home->m_Positions->Set(7, left);
    m_Group->PreparePitcher();
    m_Group->PrepareFielders();
    struct Case
    {
        Game::MatchPlayer* player;
        int32_t position;
        int32_t hand;
    };
    for (const Case& c : {Case{pitcher, 1, 1}, Case{catcher, 2, 0}, Case{short_, 6, 1}, Case{left, 7, 0}})
    {
        ASSERT_NE(nullptr, c.player->get_Actor()) << c.position;
        EXPECT_EQ(c.position, c.player->get_Position());
        EXPECT_EQ(c.hand, c.player->get_Hand()) << c.position;
        Node* model = NodeOf(c.player->get_Actor()->get_GameObject());
        EXPECT_TRUE(model->active) << "shown " << c.position;
        EXPECT_EQ(m_HomeRoot, model->parent);
    }
    m_Home->m_Positions->Clear();
    m_Group->PreparePitcher();
    m_Group->PrepareFielders();
}

TEST_F(DefenseGroupTest, StartSpotsByPosition)
{
    Game::MatchPlayer* runner = NewPlayer(61, 0, 0);
    Game::MatchPlayer* batter = NewPlayer(62, 0, 1);
    Game::MatchPlayer* fielder = NewPlayer(63, 1, 0);
    ASSERT_TRUE(m_Group->AttachModel(runner, 12, false));
    ASSERT_TRUE(m_Group->AttachModel(batter, 10, true));
    ASSERT_TRUE(m_Group->AttachModel(fielder, 8, false));
    m_Group->PlaceAtStartSpot(runner);
    Node* runnerModel = NodeOf(runner->get_Actor()->get_GameObject());
    ExpectPoint(Game::MatchRandom::GetStandPoint(12, false) + Vector3(0, 0.005f, 0), BallScene::WorldPosition(runnerModel), "runner on second");
    Vector3 forward = BallScene::WorldRotation(runnerModel) * Vector3(0, 0, 1);
    const Vector3 toFirst = Vector3::Normalize(Game::MatchRandom::GetBasePosition(1) - Game::MatchRandom::GetStandPoint(12, false));
    ExpectPoint(toFirst, forward, "looking toward first base");

    m_Group->PlaceAtStartSpot(batter);
    Node* batterModel = NodeOf(batter->get_Actor()->get_GameObject());
    ExpectPoint(Game::MatchRandom::GetStandPoint(10, true) + Vector3(0, 0.005f, 0), BallScene::WorldPosition(batterModel), "batter's box");
    const Vector3 toField = Vector3::Normalize(Vector3(0, 0, 100) - Game::MatchRandom::GetStandPoint(10, true));
    ExpectPoint(toField, BallScene::WorldRotation(batterModel) * Vector3(0, 0, 1), "facing the field");

    Node* fielderModel = NodeOf(fielder->get_Actor()->get_GameObject());
    fielderModel->localPosition = Vector3(0, 0, 60);
    m_Group->PlaceAtStartSpot(fielder);
    ExpectPoint(Vector3(0, 0, 60), BallScene::WorldPosition(fielderModel), "a fielder does not move");
    ExpectPoint(Vector3(0, 0, -1), BallScene::WorldRotation(fielderModel) * Vector3(0, 0, 1), "turned toward home plate");

    Game::MatchPlayer* actorless = NewPlayer(64, 0, 0);
    actorless->m_Position = 12;
    m_Group->PlaceAtStartSpot(actorless);
}

TEST_F(DefenseGroupTest, SetupQuickMakesNothingAndOtherwiseModelsAndBothHandlers)
{
    (*m_Home->m_BattingOrder)[0] = NewPlayer(71, 1, 0);
    (*m_Away->m_BattingOrder)[0] = NewPlayer(72, 0, 0);
    m_Group->Setup(true);
    EXPECT_EQ(0, Count(1));
    EXPECT_EQ(0, Count(0));
    EXPECT_EQ(nullptr, (*m_Controller->m_SideCallbacks)[0]);
    EXPECT_EQ(nullptr, (*m_Controller->m_SideCallbacks)[1]);

    m_Group->Setup(false);
    EXPECT_EQ(1, Count(1));
    EXPECT_EQ(1, Count(0));
    const char* methods[] = {"ContinueAfterPitch", "PlayBattedBall"};
    for (int32_t index = 0; index < 2; ++index)
    {
        Game::MatchControllerCallback* callback = (*m_Controller->m_SideCallbacks)[index];
        ASSERT_NE(nullptr, callback) << index;
        EXPECT_EQ(m_Group, callback->GetTarget());
        EXPECT_EQ(ScriptingFindMethod(ScriptingClassOf<Game::DefenseGroup>(), methods[index], 1), callback->GetMethod()) << index;
    }
}

TEST_F(DefenseGroupTest, TheAfterPitchHandlerMovesPlayStateTwentyOnOnly)
{
    States* states = static_cast<States*>(ScriptingObjectNew(ScriptingClassOf<States>()));
    m_Controller->m_PlayStates = states;
    m_Controller->m_IdleHint = ScriptNew<Game::IdleHintTimer>();
    m_Group->Setup(false);
    for (int32_t state : {19, 20, 21, 22})
    {
        states->m_Current = state;
        m_Controller->InvokeSideCallback(0, nullptr);
    }
    EXPECT_EQ("state(21) ", Log());
}

TEST_F(DefenseGroupTest, FielderAnimationSetsTheActionPairThenFiresTheRoleTrigger)
{
    struct Case
    {
        int32_t position;
        const char* expected;
    };
    const Case cases[] = {
        {1, "reset(FieldSet) int(ActionA,3) int(ActionB,4) reset(Set) reset(Release) trigger(PitcherAction) "},
        {2, "int(ActionA,3) int(ActionB,4) reset(Set) reset(Release) trigger(CatcherAction) "},
        {5, "int(ActionA,3) int(ActionB,4) reset(Set) reset(Release) trigger(FielderAction) "},
        {9, "int(ActionA,3) int(ActionB,4) reset(Set) reset(Release) trigger(FielderAction) "},
    };
    for (const Case& c : cases)
    {
        Game::MatchPlayer* player = NewPlayer(80 + c.position, 1, 0);
        ASSERT_TRUE(m_Group->AttachModel(player, c.position, false));
        Game::FielderMotion* unit = FieldUnitTesting::NewLive<Game::FielderMotion>();
        unit->m_Player = player;
        (*m_Controller->m_Fielders->m_Fielders)[c.position - 1] = unit;
        Log().clear();
        m_Group->SetFielderAnimation(c.position, 3, 4);
        EXPECT_EQ(c.expected, Log()) << c.position;
    }
    Log().clear();
    m_Group->SetFielderAnimation(4, 3, 4);
    m_Group->SetFielderAnimation(10, 3, 4);
    EXPECT_EQ("", Log()) << "nobody there, or not a fielder";
}

TEST_F(DefenseGroupTest, RunnerAnimationGoesThroughTheDeciderToTheRunnersAnimator)
{
    Game::MatchPlayer* runner = NewPlayer(91, 0, 0);
    ASSERT_TRUE(m_Group->AttachModel(runner, 11, false));
    m_Controller->m_Running->RegisterRunner(runner);
    Log().clear();
    m_Group->SetRunnerAnimation(11, 2, 5, false);
    EXPECT_EQ("reset(Action) reset(RunStart) reset(RunStop) int(MotionGroup,2) int(MotionVariant,5) ", Log());
    Log().clear();
    m_Group->SetRunnerAnimation(11, 1, 0, true);
    EXPECT_EQ("reset(Action) reset(RunStart) reset(RunStop) int(MotionGroup,1) int(MotionVariant,0) reset(Action) reset(RunStart) reset(RunStop) "
              "trigger(Action) ",
              Log());
    Log().clear();
    m_Group->SetRunnerAnimation(12, 1, 1, true);
    EXPECT_EQ("", Log()) << "nobody on second";
}

TEST_F(DefenseGroupTest, OutfitShadowsAreRefreshedHomeOrderAndStaffThenAway)
{
    auto withOutfit = [](Game::MatchPlayer* player) {
        Outfit* outfit = ScriptNew<Outfit>();
        outfit->Construct(player);
        player->m_Outfit = outfit;
        return player;
    };
    (*m_Home->m_BattingOrder)[1] = withOutfit(NewPlayer(1, 1, 0));
    (*m_Home->m_BattingOrder)[0] = withOutfit(NewPlayer(2, 1, 0));
    (*m_Home->m_PitchingStaff)[0] = withOutfit(NewPlayer(3, 1, 0));
    (*m_Away->m_BattingOrder)[0] = withOutfit(NewPlayer(4, 0, 0));
    (*m_Away->m_BattingOrder)[2] = NewPlayer(9, 0, 0);
    (*m_Away->m_PitchingStaff)[4] = withOutfit(NewPlayer(5, 0, 0));
    m_Group->RefreshOutfitShadows();
    EXPECT_EQ("shadow(2) shadow(1) shadow(3) shadow(4) shadow(5) ", Log());
}
TEST_F(DefenseGroupTest, APitchHitsTheBatterByIntentOrByItsLateralValueOnHisSide)
{
    m_Controller->m_Ball = ScriptNew<Game::MatchBall>();
    Game::MatchPlayer* batter = PutBatter(NewPlayer(1, 0, 0));
    ASSERT_TRUE(m_Group->AttachModel(batter, 10, false));
    Node* model = NodeOf(batter->get_Actor()->get_GameObject());
    struct Case
    {
        float batterX;
        float lateral;
        bool hit;
    };
    const Case cases[] = {
        {0.75f, 0.48f, true},   {0.75f, 0.98f, true},   {0.75f, 0.7f, true},    {0.75f, 0.47f, false}, {0.75f, 0.99f, false},
        {0.75f, -0.7f, false},  {-0.75f, -0.48f, true}, {-0.75f, -0.98f, true}, {-0.75f, -0.47f, false},
        {-0.75f, -0.99f, false}, {-0.75f, 0.7f, false}, {0.0f, -0.5f, true},    {0.0f, 0.5f, false},
    };
    for (const Case& c : cases)
    {
        model->localPosition = Vector3(c.batterX, 0, 0);
        m_Controller->m_Ball->m_PitchLocation = NuvexEngine::Vector2(c.lateral, 0.6f);
        m_Controller->m_State->m_PitchAim = 3;
        m_Controller->m_State->m_PitchIntent = 0;
        EXPECT_EQ(c.hit, m_Group->HitByPitchTest()) << "batter x " << c.batterX << " lateral " << c.lateral;
        m_Controller->m_State->m_PitchIntent = 1;
        EXPECT_EQ(c.hit, m_Group->HitByPitchTest()) << "the planner's mode 1 is an ordinary pitch";
        m_Controller->m_State->m_PitchAim = 1;
        EXPECT_TRUE(m_Group->HitByPitchTest()) << "aim 1 hits whatever the lateral value";
    }
}

TEST_F(DefenseGroupTest, TheSituationCodeComesFromThePathMarkersThenTheOutcome)
{
    m_Controller->m_Ball = ScriptNew<Game::MatchBall>();
    Game::MatchState* state = m_Controller->m_State;
    state->m_SituationCode = 99;
    m_Group->UpdateSituation();
    EXPECT_EQ(99, state->m_SituationCode) << "no path: unchanged";

    Game::TrajectoryBuilder* path = ScriptNew<Game::TrajectoryBuilder>();
    m_Controller->m_Ball->m_Trajectory = path;
    struct Case
    {
        int32_t markA;
        int32_t markB;
        bool foul;
        bool tactic;
        int32_t strikes;
        bool hitByPitch;
        bool inPlay;
        int32_t code;
    };
    const Case cases[] = {
        {0, -1, true, false, 0, false, true, 12},  {2, -1, true, false, 0, false, true, 11}, {-1, 0, true, false, 0, false, true, 11},
        {-1, 3, false, false, 0, false, true, 11}, {-1, -1, true, false, 2, false, true, 13}, {-1, -1, true, true, 2, false, true, 7},
        {-1, -1, true, true, 1, false, true, 13},  {-1, -1, false, false, 0, true, false, 3}, {-1, -1, false, false, 0, false, true, 10},
        {-1, -1, false, false, 0, false, false, 99},
    };
    for (const Case& c : cases)
    {
        for (int32_t i = 0; i < 4; ++i)
        {
            Game::BallFlight* flight = path->GetFlight(i);
            flight->m_HasFlight = true;
            flight->m_FirstMark = i == c.markA;
            flight->m_SecondMark = i == c.markB;
        }
        state->m_Foul = c.foul;
        state->m_TacticFlag = c.tactic;
        state->m_Strikes = c.strikes;
        state->m_HitByPitch = c.hitByPitch;
        state->m_Contact = c.inPlay;
        state->m_SituationCode = 99;
        m_Group->UpdateSituation();
        EXPECT_EQ(c.code, state->m_SituationCode) << "marks " << c.markA << "/" << c.markB << " foul " << c.foul << " tactic " << c.tactic
                                                  << " strikes " << c.strikes;
    }
}
TEST_F(DefenseGroupTest, ThePlayIsOverByTheFirstTestThatAnswersInOrder)
{
    Game::MatchState* state = m_Controller->m_State;
    Game::FieldMover* running = ScriptNew<Game::FieldMover>();
    m_Controller->m_Running->m_RunnerSlots[1] = running;
    Game::ThrowFlight* throwFlight = ScriptNew<Game::ThrowFlight>();
    m_Controller->m_Fielders->m_ThrowFlight = throwFlight;
    m_Home->m_IsUser = true;
    struct Case
    {
        int32_t outs;
        bool hitByPitch;
        int32_t code;
        int32_t runLeg;
        bool safe;
        bool userFielding;
        bool throwOpen;
        bool noFielders;
        bool over;
        const char* what;
    };
    const Case cases[] = {
        {3, false, 0, 2, false, true, true, false, true, "three outs before anything else"},
        {0, true, 0, 2, false, true, true, false, true, "a hit batter"},
        {0, false, 13, 2, false, true, true, false, true, "a foul"},
        {0, false, 7, 2, false, true, true, false, true, "a tactic foul"},
        {0, false, 12, 2, false, true, true, false, true, "marked at the first landing"},
        {0, false, 11, 2, false, true, true, false, true, "marked later"},
        {0, false, 10, 2, false, true, false, false, false, "a runner on his leg"},
        {0, false, 10, 2, true, true, false, false, true, "a runner safe on base"},
        {0, false, 10, 9, false, false, true, false, true, "a computer-run fielding side"},
        {0, false, 10, 9, false, true, true, false, false, "the throw still in the air"},
        {0, false, 10, 9, false, true, false, false, true, "the fielders settled"},
        {0, false, 10, 9, false, true, true, true, true, "no fielder group"},
    };
    Game::FielderGroup* fielders = m_Controller->m_Fielders;
    for (const Case& c : cases)
    {
        state->m_Outs = c.outs;
        state->m_HitByPitch = c.hitByPitch;
        state->m_SituationCode = c.code;
        running->set_RunLeg(c.runLeg);
        running->m_Safe = c.safe;
        m_Home->m_AutoPlay = c.userFielding ? 0 : 1;
        throwFlight->m_Active = c.throwOpen;
        m_Controller->m_Fielders = c.noFielders ? nullptr : fielders;
        EXPECT_EQ(c.over, m_Group->IsPlaySettled()) << c.what;
    }
}
}  // namespace
