#include <gtest/gtest.h>
#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>
#include "Game/Core/GameLog.h"
#include "Game/Match/Actors/DefenseGroup.h"
#include "Game/Match/Actors/EngineAnimatorCalls.h"
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/MatchPlayer.h"
#include "Game/Match/Actors/MatchUmpire.h"
#include "Game/Match/Actors/PlayerAnimator.h"
#include "Game/Match/Actors/UmpireLookAt.h"
#include "Game/Match/Ball/MatchBall.h"
#include "Game/Match/Ball/testing/BallScene.h"
#include "Game/Match/Control/MatchController.h"
#include "Game/Match/Fielding/testing/FieldUnitTestSupport.h"
#include "Game/Match/Model/MatchNew.h"

namespace UmpireTesting
{
inline std::vector<std::string>& CallLog()
{
    static std::vector<std::string> log;
    return log;
}
// Every node the test made, in order (the scene keeps its own list to itself).
inline std::vector<BallSceneTesting::Node*>& Nodes()
{
    static std::vector<BallSceneTesting::Node*> nodes;
    return nodes;
}
inline std::string Text(ScriptingStringPtr text)
{
    return text != nullptr ? ScriptingStringToUtf8(text) : std::string("(null)");
}

// The engine's animator calls as the umpire reaches them, recorded.
class Calls : public Game::EngineAnimatorCalls
{
public:
    ScriptingObject* m_Animator;
    bool m_Live;
    ScriptingArrayOf<Game::UmpireStateBehaviour*>* m_Behaviours;

    ScriptingObject* GetAnimator(NuvexEngine::GameObject*) override { return m_Animator; }
    ScriptingArrayOf<Game::UmpireStateBehaviour*>* GetUmpireBehaviours(ScriptingObject*) override { return m_Behaviours; }
    bool IsActiveAndEnabled(ScriptingObject*) override { return m_Live; }
    void SetBool(ScriptingObject*, ScriptingStringPtr name, bool value) override { CallLog().push_back("bool(" + Text(name) + "," + (value ? "1" : "0") + ")"); }
    void SetTrigger(ScriptingObject*, ScriptingStringPtr name) override { CallLog().push_back("trigger(" + Text(name) + ")"); }
    void Play(ScriptingObject*, int32_t hash, int32_t layer, float time) override
    {
        CallLog().push_back("play(" + std::to_string(hash) + "," + std::to_string(layer) + "," + (std::isinf(time) && time < 0 ? "default" : "time") + ")");
    }
    void SetSpeed(ScriptingObject*, float speed) override { CallLog().push_back("speed(" + std::to_string(static_cast<int>(speed)) + ")"); }
};

// Records the order in which the behaviours are bound.
class Behaviour : public Game::UmpireStateBehaviour
{
public:
    int32_t m_Number;
    void SetUmpire(ScriptingObject* umpire) override
    {
        CallLog().push_back("bind(" + std::to_string(m_Number) + ")");
        UmpireStateBehaviour::SetUmpire(umpire);
    }
};

// The engine natives the umpire reaches beyond the ball scene's: names,
// children, added components and the enabled flag.
// The enabled switch is the fielding tests' one: a native binds once for
// the whole executable.
inline std::map<ScriptingObjectPtr, bool>& Enabled()
{
    return FieldUnitTesting::Enabled();
}
inline ScriptingStringPtr GetName(ScriptingObjectPtr object)
{
    BallSceneTesting::Node* node = BallSceneTesting::BallScene::Current()->NodeOf(object);
    return node != nullptr ? ScriptingStringNew(node->name.c_str()) : nullptr;
}
inline std::vector<BallSceneTesting::Node*> Children(ScriptingObjectPtr transform)
{
    BallSceneTesting::Node* parent = BallSceneTesting::BallScene::Current()->NodeOf(transform);
    std::vector<BallSceneTesting::Node*> children;
    for (BallSceneTesting::Node* node : Nodes())
        if (parent != nullptr && node->parent == parent)
            children.push_back(node);
    return children;
}
inline int32_t ChildCount(ScriptingObjectPtr transform)
{
    return static_cast<int32_t>(Children(transform).size());
}
inline ScriptingObjectPtr GetChild(ScriptingObjectPtr transform, int32_t index)
{
    return Children(transform)[index]->transform;
}
inline ScriptingObjectPtr AddComponent(ScriptingObjectPtr object, ScriptingObjectPtr type)
{
    BallSceneTesting::BallScene* scene = BallSceneTesting::BallScene::Current();
    // Installed for the umpire's tests only: outside them (no scene) it
    // adds nothing, so later suites of the executable see no component.
    if (scene == nullptr)
        return nullptr;
    ScriptingClassPtr klass = ScriptingTypeObjectGetClass(static_cast<ScriptingSystemTypeObjectPtr>(type));
    auto* component = static_cast<NuvexEngine::Component*>(ScriptingObjectNew(klass));
    scene->AddComponent(scene->NodeOf(object), component);
    Enabled()[component] = true;
    return component;
}
inline bool GetEnabled(ScriptingObjectPtr behaviour)
{
    return Enabled()[behaviour];
}
// The defence group of these tests: position 10 is the batter given here
// (the plate umpire reads the batter's hand from it), nobody elsewhere.
class Defense : public Game::DefenseGroup
{
public:
    Game::MatchPlayer* m_Batter;
    Game::MatchPlayer* GetPlayerAtPosition(int32_t position) override { return position == 10 ? m_Batter : nullptr; }
};
}  // namespace UmpireTesting

NUVEX_SCRIPT_CLASS(UmpireTesting::Defense, Game::DefenseGroup, NUVEX_GAME_ASSEMBLY, "UmpireTesting", "Defense");
NUVEX_SCRIPT_CLASS(UmpireTesting::Calls, Game::EngineAnimatorCalls, NUVEX_GAME_ASSEMBLY, "UmpireTesting", "Calls");
NUVEX_SCRIPT_CLASS(UmpireTesting::Behaviour, Game::UmpireStateBehaviour, NUVEX_GAME_ASSEMBLY, "UmpireTesting", "Behaviour");

namespace
{
using BallSceneTesting::BallScene;
using BallSceneTesting::Node;
using Game::MatchUmpire;
using NuvexEngine::Vector3;
using UmpireTesting::CallLog;

int g_UmpireErrors = 0;
void UmpireCountErrors(Game::GameLogKind kind, ScriptingStringPtr, ScriptingObjectArray*)
{
    if (kind == Game::GameLogKind::ErrorFormat || kind == Game::GameLogKind::Error)
        ++g_UmpireErrors;
}

class MatchUmpireTest : public ::testing::Test
{
protected:
    BallScene m_Scene;
    AnalyticFieldTesting::AnalyticField m_Field;
    UmpireTesting::Calls* m_Calls = nullptr;
    Game::MatchController* m_Controller = nullptr;
    Node* m_Model = nullptr;
    Node* m_Root = nullptr;

    void SetUp() override
    {
        m_Scene.Install();
        m_Field.Install();
        const std::pair<const char*, const void*> natives[] = {
            {"NuvexEngine.Object::GetName(NuvexEngine.Object)", reinterpret_cast<const void*>(&UmpireTesting::GetName)},
            {"NuvexEngine.Transform::get_childCount()", reinterpret_cast<const void*>(&UmpireTesting::ChildCount)},
            {"NuvexEngine.Transform::GetChild(System.Int32)", reinterpret_cast<const void*>(&UmpireTesting::GetChild)},
            {"NuvexEngine.GameObject::Internal_AddComponentWithType(System.Type)", reinterpret_cast<const void*>(&UmpireTesting::AddComponent)},
            {"NuvexEngine.Behaviour::get_enabled()", reinterpret_cast<const void*>(&UmpireTesting::GetEnabled)},
            {"NuvexEngine.Behaviour::set_enabled(System.Boolean)", reinterpret_cast<const void*>(&FieldUnitTesting::SetEnabledNative)},
        };
        for (const auto& native : natives)
            AddInternalCall(native.first, native.second);
        CallLog().clear();
        UmpireTesting::Enabled().clear();
        m_Calls = ScriptNew<UmpireTesting::Calls>();
        m_Calls->m_Animator = ScriptNew<ScriptingObject>();
        m_Calls->m_Live = true;
        m_Calls->m_Behaviours = ScriptNewArray<Game::UmpireStateBehaviour*>(2);
        for (int32_t i = 0; i < 2; ++i)
        {
            auto* behaviour = ScriptNew<UmpireTesting::Behaviour>();
            behaviour->m_Number = i;
            (*m_Calls->m_Behaviours)[i] = behaviour;
        }
        Game::EngineAnimatorCalls::set_Current(m_Calls);
        m_Controller = ScriptNew<Game::MatchController>();
        m_Controller->m_Running = ScriptNew<Game::BaseRunningLogic>();
        m_Controller->m_Defense = Game::MatchNew<UmpireTesting::Defense>(m_Controller);
        // The model: Root with a first "FootL" deep down and a second one
        // later in the hierarchy, and "FootR".
        UmpireTesting::Nodes().clear();
        m_Model = NewNode("Umpire");
        m_Root = NewNode("Root", m_Model);
        Node* leg = NewNode("Leg", m_Root);
        NewNode("FootL", leg);
        NewNode("FootR", leg);
        NewNode("FootL", m_Root);
        g_UmpireErrors = 0;
        Game::SetGameLogObserver(&UmpireCountErrors);
    }
    void TearDown() override
    {
        Game::SetGameLogObserver(nullptr);
        Game::EngineAnimatorCalls::set_Current(nullptr);
        m_Field.Uninstall();
        m_Scene.Uninstall();
    }
    Node* NewNode(const std::string& name, Node* parent = nullptr)
    {
        Node* node = m_Scene.NewObject(name, parent);
        UmpireTesting::Nodes().push_back(node);
        return node;
    }
    MatchUmpire* NewUmpire()
    {
        MatchUmpire* umpire = ScriptNew<MatchUmpire>();
        umpire->Construct(m_Controller);
        return umpire;
    }
    MatchUmpire* ReadyUmpire(int32_t id)
    {
        MatchUmpire* umpire = NewUmpire();
        EXPECT_TRUE(umpire->Init(id, m_Model->object));
        CallLog().clear();
        return umpire;
    }
    static Vector3 Forward(Node* node)
    {
        return BallScene::WorldRotation(node) * Vector3(0, 0, 1);
    }
    static void ExpectNear(Vector3 expected, Vector3 actual, const std::string& what)
    {
        EXPECT_NEAR(expected.x, actual.x, 1e-4f) << what;
        EXPECT_NEAR(expected.y, actual.y, 1e-4f) << what;
        EXPECT_NEAR(expected.z, actual.z, 1e-4f) << what;
    }
    std::string Hash(const char* name) { return std::to_string(m_Calls->StringToHash(ScriptingStringNew(name))); }
};

TEST_F(MatchUmpireTest, WithoutAnAnimatorInitLogsAndSetsNothingElse)
{
    m_Calls->m_Animator = nullptr;
    MatchUmpire* umpire = NewUmpire();
    EXPECT_FALSE(umpire->Init(15, m_Model->object));
    EXPECT_EQ(1, g_UmpireErrors);
    EXPECT_EQ(15, umpire->get_Id());
    EXPECT_EQ(m_Model->object, umpire->get_Model());
    EXPECT_EQ(nullptr, umpire->get_AnimatorControl());
    EXPECT_EQ(nullptr, umpire->get_RootBone());
    EXPECT_EQ(nullptr, umpire->get_LookAt());
    EXPECT_TRUE(CallLog().empty()) << "no behaviour bound";
    umpire->PlayState(ScriptingStringNew("Any"));
    EXPECT_EQ(2, g_UmpireErrors) << "playing a state without an animator only logs";
    umpire->PauseAnimation();
    umpire->ResumeAnimation();
    umpire->ShowBaseCall(true);
    EXPECT_TRUE(CallLog().empty());
}

TEST_F(MatchUmpireTest, InitBindsTheBehavioursFindsTheBonesStandsAtThePostAndAddsTheLookAt)
{
    MatchUmpire* umpire = NewUmpire();
    ASSERT_TRUE(umpire->Init(16, m_Model->object));
    EXPECT_EQ((std::vector<std::string>{"bind(0)", "bind(1)"}), CallLog());
    ASSERT_NE(nullptr, umpire->get_AnimatorControl());
    EXPECT_EQ(m_Calls->m_Animator, umpire->get_AnimatorControl()->get_Animator());
    EXPECT_EQ(m_Root->object, umpire->get_RootBone());
    EXPECT_EQ(UmpireTesting::Nodes().back()->object, umpire->get_BoneA()) << "the last FootL of the hierarchy wins";
    EXPECT_EQ("FootR", m_Scene.NodeOf(umpire->get_BoneB())->name);
    ExpectNear(Vector3(6, 0, 42), BallScene::WorldPosition(m_Model), "the second-base post");
    ExpectNear(Vector3(-6, 0, -42) * (1.0f / std::sqrt(36.0f + 42.0f * 42.0f)), Forward(m_Model), "facing home plate");
    ASSERT_NE(nullptr, umpire->get_LookAt());
    EXPECT_EQ(m_Model, m_Scene.NodeOf(umpire->get_LookAt()->get_gameObject()));
}

TEST_F(MatchUmpireTest, EveryUmpireHasItsPost)
{
    const struct
    {
        int32_t id;
        Vector3 post;
    } cases[] = {{14, Vector3(0, 0, -2.6f)}, {15, Vector3(23.5f, 0, 20.5f)}, {16, Vector3(6, 0, 42)}, {17, Vector3(-23.5f, 0, 20.5f)}};
    for (const auto& c : cases)
    {
        MatchUmpire* umpire = ReadyUmpire(c.id);
        m_Model->localPosition = Vector3(1, 2, 3);
        umpire->PlaceAtPost();
        ExpectNear(c.post, BallScene::WorldPosition(m_Model), "post of " + std::to_string(c.id));
        const Vector3 home = Vector3(0, 0, 0) - c.post;
        ExpectNear(home * (1.0f / home.get_magnitude()), Forward(m_Model), "umpire " + std::to_string(c.id) + " faces home");
    }
}

TEST_F(MatchUmpireTest, ResetPoseClearsTheFlagsTellsTheBatterHandAndPlaysIdle)
{
    Game::MatchPlayer* batter = ScriptNew<Game::MatchPlayer>();
    batter->m_Hand = 1;
    auto* mover = ScriptNew<Game::FieldMover>();
    mover->m_Player = batter;
    m_Controller->m_Running->m_RunnerSlots[0] = mover;
    static_cast<UmpireTesting::Defense*>(m_Controller->m_Defense)->m_Batter = batter;
    MatchUmpire* plate = ReadyUmpire(14);
    plate->set_AltCall(true);
    m_Model->localPosition = Vector3(3, 0, 3);
    plate->ResetPose(true);
    EXPECT_FALSE(plate->get_AltCall());
    EXPECT_FALSE(plate->get_LookAt()->get_enabled());
    EXPECT_EQ((std::vector<std::string>{"bool(Ready,0)", "bool(Set,0)", "bool(BatterLeft,1)", "play(" + Hash("PlateIdle") + ",0,default)"}), CallLog());
    ExpectNear(Vector3(3, 0, 3), BallScene::WorldPosition(m_Model), "keepPlace leaves the model");
    plate->ResetPose(false);
    ExpectNear(Vector3(0, 0, -2.6f), BallScene::WorldPosition(m_Model), "back at the post");

    CallLog().clear();
    MatchUmpire* base = ReadyUmpire(15);
    base->ResetPose(true);
    EXPECT_EQ((std::vector<std::string>{"bool(Ready,0)", "bool(Set,0)", "play(" + Hash("BaseIdle") + ",0,default)"}), CallLog());
}

TEST_F(MatchUmpireTest, ParameterCallsNeedALiveAnimatorButPlayAndSpeedDoNot)
{
    MatchUmpire* umpire = ReadyUmpire(14);
    m_Calls->m_Live = false;
    umpire->ShowPlateCall(0);
    umpire->ResetPose(true);
    umpire->PauseAnimation();
    umpire->ResumeAnimation();
    EXPECT_EQ((std::vector<std::string>{"play(" + Hash("PlateIdle") + ",0,default)", "speed(0)", "speed(1)"}), CallLog());
}

TEST_F(MatchUmpireTest, PlateCallsFollowTheSituationSubCode)
{
    MatchUmpire* umpire = ReadyUmpire(14);
    const struct
    {
        int32_t code;
        const char* trigger;
    } cases[] = {{0, "PlateCallB"}, {1, "PlateCallA"}, {4, "PlateCallD"}, {5, "PlateCallC"}, {6, "PlateCallC"}, {7, "PlateCallC"},
                 {2, nullptr},      {3, nullptr},      {8, nullptr},      {13, nullptr},     {14, nullptr},     {-1, nullptr}};
    for (const auto& c : cases)
    {
        CallLog().clear();
        umpire->ShowPlateCall(c.code);
        if (c.trigger == nullptr)
            EXPECT_TRUE(CallLog().empty()) << "code " << c.code;
        else
            EXPECT_EQ((std::vector<std::string>{std::string("trigger(") + c.trigger + ")"}), CallLog()) << "code " << c.code;
    }
}

TEST_F(MatchUmpireTest, BaseCallsTakeTheAlternateVariantUntilTheNextReset)
{
    MatchUmpire* umpire = ReadyUmpire(15);
    const struct
    {
        bool out;
        bool alt;
        const char* trigger;
    } cases[] = {{true, false, "BaseOut"}, {true, true, "BaseOutAlt"}, {false, false, "BaseSafe"}, {false, true, "BaseSafeAlt"}};
    for (const auto& c : cases)
    {
        CallLog().clear();
        umpire->set_AltCall(c.alt);
        umpire->ShowBaseCall(c.out);
        EXPECT_EQ((std::vector<std::string>{std::string("trigger(") + c.trigger + ")"}), CallLog());
    }
    umpire->set_AltCall(true);
    umpire->ResetPose(true);
    CallLog().clear();
    umpire->ShowBaseCall(true);
    EXPECT_EQ((std::vector<std::string>{"trigger(BaseOut)"}), CallLog());
}

TEST_F(MatchUmpireTest, FaceBallFollowsTheBallOnlyWhileTheLookAtIsEnabled)
{
    Node* ballNode = NewNode("Ball");
    ballNode->localPosition = Vector3(6, 5, 30);
    Game::MatchBall* ball = ScriptNew<Game::MatchBall>();
    ball->m_BallObject = ballNode->object;
    m_Controller->m_Ball = ball;
    MatchUmpire* umpire = ReadyUmpire(16);
    umpire->get_LookAt()->set_enabled(false);
    const Vector3 before = Forward(m_Model);
    umpire->FaceBall();
    ExpectNear(before, Forward(m_Model), "disabled: no turn");
    ExpectNear(Vector3(0, 0, 0), umpire->get_LookAt()->m_Target, "disabled: no target");
    umpire->get_LookAt()->set_enabled(true);
    umpire->FaceBall();
    ExpectNear(Vector3(6, 5, 30), umpire->get_LookAt()->m_Target, "the ball is the target");
    ExpectNear(Vector3(0, 0, -1), Forward(m_Model), "turned to the ball on the ground");
}

TEST_F(MatchUmpireTest, PlaceOnGroundDropsTheModelOntoTheGroundLayer)
{
    MatchUmpire* umpire = ReadyUmpire(15);
    umpire->PlaceOnGround(Vector3(2, 7, 3));
    ExpectNear(Vector3(2, 7.05f, 3), BallScene::WorldPosition(m_Model), "no ground: the point's own height plus 5 cm");
    umpire->PlaceOnGround(Vector3(2, -3, 3));
    ExpectNear(Vector3(2, 0.05f, 3), BallScene::WorldPosition(m_Model), "never below 0");
    m_Field.AddPlane(Vector3(0, 1.5f, 0), Vector3(0, 1, 0), 10);
    m_Field.AddPlane(Vector3(0, 4.0f, 0), Vector3(0, 1, 0), 13);
    umpire->PlaceOnGround(Vector3(4, -3, 5));
    ExpectNear(Vector3(4, 1.55f, 5), BallScene::WorldPosition(m_Model), "the ground layer's hit, the field layer ignored");
    umpire->PlaceOnGround(Vector3(std::numeric_limits<float>::quiet_NaN(), 0, 0));
    EXPECT_EQ(1, g_UmpireErrors);
    ExpectNear(Vector3(4, 1.55f, 5), BallScene::WorldPosition(m_Model), "a point that is not a number changes nothing");
}

TEST_F(MatchUmpireTest, SnapsPutTheBoneOnTheGroundAndBackToItsParent)
{
    m_Field.AddPlane(Vector3(0, 0.5f, 0), Vector3(0, 1, 0), 10);
    MatchUmpire* umpire = ReadyUmpire(15);
    m_Root->localPosition = Vector3(0, 2, 0);
    umpire->SnapRootToGround();
    ExpectNear(Vector3(23.5f, 0.55f, 20.5f), BallScene::WorldPosition(m_Model), "the model under the root bone");
    ExpectNear(Vector3(0, 0, 0), m_Root->localPosition, "the root bone back at its parent");
    Node* footA = m_Scene.NodeOf(umpire->get_BoneA());
    footA->localPosition = Vector3(0, 3, 0);
    umpire->SnapBoneAToGround();
    ExpectNear(Vector3(0, 0, 0), footA->localPosition, "bone A back at its parent");
    ExpectNear(BallScene::WorldPosition(footA), umpire->GetBoneAPosition(), "bone A's world position");
}

TEST_F(MatchUmpireTest, ADestroyedModelStaysWhereItIs)
{
    MatchUmpire* umpire = ReadyUmpire(17);
    m_Model->localPosition = Vector3(9, 9, 9);
    m_Model->object->m_CachedPtr = nullptr;
    umpire->PlaceAtPost();
    EXPECT_EQ(9.0f, m_Model->localPosition.x);
    m_Model->object->m_CachedPtr = &BallSceneTesting::g_BallSceneLiveMarker;
}
}  // namespace
