#include <gtest/gtest.h>
#include <cmath>
#include <limits>
#include <string>
#include <vector>
#include "Game/Core/GameLog.h"
#include "Game/Match/Actors/BodyTurner.h"
#include "Game/Match/Actors/LookAtTarget.h"
#include "Game/Match/Actors/MatchContext.h"
#include "Game/Match/Actors/MatchPlayer.h"
#include "Game/Match/Actors/PlayerActor.h"
#include "Game/Match/Actors/testing/PlayerModelScene.h"
#include "Game/Match/Control/MatchController.h"
#include "ScriptApi/Core/GameObject.h"

namespace
{
using BallSceneTesting::BallScene;
using BallSceneTesting::Node;
using NuvexEngine::Vector3;
using PlayerModelTesting::ModelNodes;

std::vector<std::string>& ActorErrors()
{
    static std::vector<std::string> errors;
    return errors;
}

void ActorErrorObserver(Game::GameLogKind kind, ScriptingStringPtr text, ScriptingObjectArray*)
{
    if (kind == Game::GameLogKind::Error)
        ActorErrors().push_back(ScriptingStringToUtf8(text));
}

NuvexEngine::GameObject* g_ActorExtraPrefabs[2] = {};

NuvexEngine::GameObject* ActorExtraPrefab(int32_t slot)
{
    return slot >= 0 && slot < 2 ? g_ActorExtraPrefabs[slot] : nullptr;
}

void ExpectPoint(const Vector3& expected, const Vector3& actual, const std::string& what)
{
    EXPECT_NEAR(expected.x, actual.x, 1e-5f) << what;
    EXPECT_NEAR(expected.y, actual.y, 1e-5f) << what;
    EXPECT_NEAR(expected.z, actual.z, 1e-5f) << what;
}

class PlayerActorTest : public ::testing::Test
{
protected:
    BallScene m_Scene;
    PlayerModelTesting::GroundCast m_Cast;
    PlayerModelTesting::OptionMap m_Options;
    Game::MatchPlayer* m_Player = nullptr;
    Game::PlayerActor* m_Actor = nullptr;
    ModelNodes m_Model{};

    void SetUp() override
    {
        m_Scene.Install();
        ActorSceneTesting::InstallModelNatives();
        FieldUnitTesting::Enabled().clear();
        m_Cast.Install();
        Game::SetGameOptionsStore(&m_Options);
        ActorErrors().clear();
        Game::SetGameLogObserver(&ActorErrorObserver);
        Game::MatchContext::s_Controller = nullptr;
        Game::PlayerActor::s_ExtraPrefabOf = nullptr;
        m_Player = static_cast<Game::MatchPlayer*>(ScriptingObjectNew(ScriptingClassOf<Game::MatchPlayer>()));
        m_Player->m_Position = 3;
        m_Actor = ScriptNew<Game::PlayerActor>();
        m_Actor->Construct(m_Player);
        m_Model = PlayerModelTesting::BuildModel(m_Scene);
    }
    void TearDown() override
    {
        Game::SetGameLogObserver(nullptr);
        Game::SetGameOptionsStore(nullptr);
        Game::MatchContext::s_Controller = nullptr;
        Game::PlayerActor::s_ExtraPrefabOf = nullptr;
        g_ActorExtraPrefabs[0] = g_ActorExtraPrefabs[1] = nullptr;
    }
    Vector3 World(Node* node) { return BallScene::WorldPosition(node); }
    void Bind() { m_Actor->BindModel(m_Model.root->object, false); }
};

TEST_F(PlayerActorTest, APositionThatIsNotFiniteIsLoggedAndIgnored)
{
    Bind();
    m_Actor->SetWorldPosition(Vector3(1.0f, 2.0f, 3.0f), false);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const Vector3 bad[] = {Vector3(nan, 0, 0), Vector3(0, nan, 0), Vector3(0, 0, nan), Vector3(inf, 0, 0), Vector3(0, -inf, 0), Vector3(0, 0, inf)};
    for (const Vector3& point : bad)
        for (bool cast : {false, true})
            m_Actor->SetWorldPosition(point, cast);
    ExpectPoint(Vector3(1, 2, 3), World(m_Model.root), "never moved");
    EXPECT_EQ(12u, ActorErrors().size());
    EXPECT_EQ(Game::PlayerActor::kBadPositionMessage, ActorErrors().front());
    EXPECT_TRUE(m_Cast.casts.empty()) << "refused before the cast";

    m_Cast.hits = true;
    m_Cast.hitPoint = Vector3(nan, 0.0f, 0.0f);
    m_Actor->SetWorldPosition(Vector3(4, 0, 4), true);
    ExpectPoint(Vector3(1, 2, 3), World(m_Model.root), "a hit that is not finite is refused too");
    EXPECT_EQ(13u, ActorErrors().size());
}

TEST_F(PlayerActorTest, TheGroundCastRunsDownFromAHundredMetresAndKeepsTheBodyAboveTheGround)
{
    Bind();
    m_Actor->SetWorldPosition(Vector3(2, -1, 5), false);
    ExpectPoint(Vector3(2, -1, 5), World(m_Model.root), "without the cast y = -1 stays");
    EXPECT_TRUE(m_Cast.casts.empty());

    m_Actor->SetWorldPosition(Vector3(2, -1, 5), true);
    ASSERT_EQ(1u, m_Cast.casts.size());
    ExpectPoint(Vector3(2, 100, 5), m_Cast.casts[0].origin, "cast origin");
    ExpectPoint(Vector3(0, -1, 0), m_Cast.casts[0].direction, "straight down");
    EXPECT_FLOAT_EQ(200.0f, m_Cast.casts[0].maxDistance);
    EXPECT_NE(0, m_Cast.casts[0].mask & (1 << 10)) << "the ground layer";
    ExpectPoint(Vector3(2, 0.005f, 5), World(m_Model.root), "no hit: the given y raised to 0.005");

    m_Cast.hits = true;
    m_Cast.hitPoint = Vector3(2.5f, 0.3f, 5.5f);
    m_Actor->SetWorldPosition(Vector3(2, 9, 5), true);
    ExpectPoint(Vector3(2.5f, 0.3f, 5.5f), World(m_Model.root), "the hit point");
    m_Cast.hitPoint = Vector3(1, -0.2f, 1);
    m_Actor->SetWorldPosition(Vector3(1, 0, 1), true);
    ExpectPoint(Vector3(1, 0.005f, 1), World(m_Model.root), "a hit below the floor is raised");
}

TEST_F(PlayerActorTest, FacingATargetNeverTiltsTheBody)
{
    m_Actor->FaceTowards(Vector3(1, 1, 1));
    Bind();
    m_Actor->SetWorldPosition(Vector3(0, 1.5f, 0), false);
    m_Actor->FaceTowards(Vector3(10, 30, 10));
    const Vector3 forward = BallScene::WorldRotation(m_Model.root) * Vector3(0, 0, 1);
    EXPECT_NEAR(0.0f, forward.y, 1e-5f) << "looked at at its own height";
    EXPECT_NEAR(forward.x, forward.z, 1e-5f);
    EXPECT_GT(forward.x, 0.0f);
}

TEST_F(PlayerActorTest, AFullBindNamesTheModelTakesItsComponentsAndFindsItsParts)
{
    // The model already carries one point component; the second look-at
    // component is the second component.
    Game::LookAtTarget* first = m_Scene.AddComponent<Game::LookAtTarget>(m_Model.root);
    Game::LookAtTarget* second = m_Scene.AddComponent<Game::LookAtTarget>(m_Model.root);
    m_Model.root->active = false;
    m_Player->m_Position = 1;
    Bind();
    EXPECT_EQ("Pitcher", m_Model.root->name);
    EXPECT_TRUE(m_Model.root->active);
    EXPECT_EQ(first, m_Actor->get_WatchComponentA());
    EXPECT_EQ(0u, FieldUnitTesting::Enabled().count(first)) << "a point component found is left as it is";
    EXPECT_EQ(second, m_Actor->get_WatchComponentB());
    EXPECT_FALSE(FieldUnitTesting::Enabled()[second]) << "the second component is switched off";
    EXPECT_EQ(m_Model.body->object, m_Actor->get_BodyPart());
    EXPECT_EQ(m_Model.groundMarker->object, m_Actor->get_GroundMarker());
    EXPECT_EQ(m_Model.pitcherMarker->object, m_Actor->get_PitcherMarker());
    EXPECT_EQ(m_Model.accessory->object, m_Actor->get_AccessoryPart());
    for (int kind = 0; kind < 3; ++kind)
    {
        EXPECT_EQ(m_Model.equipment[kind]->object, m_Actor->get_Equipment(kind)) << kind;
        EXPECT_FALSE(m_Model.equipment[kind]->active) << "equipment starts hidden " << kind;
    }
    EXPECT_EQ(m_Model.feet->object, m_Actor->get_FeetPart());
    EXPECT_EQ(m_Model.feet->object, m_Actor->m_FeetPartCopy);
    EXPECT_EQ(m_Model.head->object, m_Actor->get_HeadPart());
    EXPECT_NE(nullptr, m_Actor->get_Turner());
    EXPECT_EQ(m_Model.root->transform, m_Actor->get_Turner()->get_Transform());
}

TEST_F(PlayerActorTest, AModelWithoutAPointComponentGetsOneSwitchedOff)
{
    Bind();
    Game::LookAtTarget* added = m_Actor->get_WatchComponentA();
    ASSERT_NE(nullptr, added);
    EXPECT_FALSE(FieldUnitTesting::Enabled()[added]);
    EXPECT_EQ(nullptr, m_Actor->get_WatchComponentB()) << "no second component";
    m_Actor->SetPointTarget(1, 2, 3);
    ExpectPoint(Vector3(0, 0, 0), added->lookPosition, "a switched-off component keeps its point");
    FieldUnitTesting::Enabled()[added] = true;
    m_Actor->SetPointTarget(1, 2, 3);
    ExpectPoint(Vector3(1, 2, 3), added->lookPosition, "stored while enabled");
}

TEST_F(PlayerActorTest, TheHandPartsFollowThePlayersHandAndInactivePartsAreSkipped)
{
    struct Case
    {
        int32_t hand;
        bool leftIsA;
    };
    for (const Case& c : {Case{0, false}, Case{1, true}})
    {
        m_Player->m_Hand = c.hand;
        Game::PlayerActor* actor = ScriptNew<Game::PlayerActor>();
        actor->Construct(m_Player);
        ModelNodes model = PlayerModelTesting::BuildModel(m_Scene);
        actor->BindModel(model.root->object, false);
        EXPECT_EQ((c.leftIsA ? model.handL : model.handR)->object, actor->get_HandPartA()) << "hand " << c.hand;
        EXPECT_EQ((c.leftIsA ? model.handR : model.handL)->object, actor->get_HandPartB()) << "hand " << c.hand;
    }
    ModelNodes model = PlayerModelTesting::BuildModel(m_Scene);
    model.head->active = false;
    Game::PlayerActor* actor = ScriptNew<Game::PlayerActor>();
    actor->Construct(m_Player);
    actor->BindModel(model.root->object, false);
    EXPECT_EQ(nullptr, actor->get_HeadPart()) << "an inactive part is not taken";
}

TEST_F(PlayerActorTest, MarkersFollowOptionEightAndThePitcherTestAndTheAccessoryOptionNine)
{
    struct Case
    {
        int32_t position;
        int32_t markers;
        int32_t accessory;
        bool pitcherMarker;
        bool groundMarker;
    };
    const Case cases[] = {
        {1, 1, 0, true, false},
        {3, 1, 1, false, true},
        {10, 1, 0, false, true},
        {1, 0, 1, false, false},
        {3, 0, 0, false, false},
    };
    for (const Case& c : cases)
    {
        m_Player->m_Position = c.position;
        m_Options.values[8] = c.markers;
        m_Options.values[9] = c.accessory;
        Bind();
        const std::string what = "position " + std::to_string(c.position) + " option 8 " + std::to_string(c.markers);
        EXPECT_EQ(c.pitcherMarker, m_Model.pitcherMarker->active) << what;
        EXPECT_EQ(c.groundMarker, m_Model.groundMarker->active) << what;
        EXPECT_EQ(c.accessory != 0, m_Model.accessory->active) << what;
    }
}

TEST_F(PlayerActorTest, AVisibilityOnlyBindReappliesTheOptionsAlone)
{
    m_Options.values[8] = 1;
    Bind();
    ModelNodes other = PlayerModelTesting::BuildModel(m_Scene, "Other");
    m_Options.values[8] = 0;
    m_Options.values[9] = 1;
    m_Actor->BindModel(other.root->object, true);
    EXPECT_EQ(m_Model.root->object, m_Actor->get_GameObject()) << "the model stays";
    EXPECT_EQ("Other", other.root->name) << "the other model is not taken";
    EXPECT_FALSE(m_Model.groundMarker->active);
    EXPECT_TRUE(m_Model.accessory->active);
    m_Actor->BindModel(nullptr, false);
    EXPECT_EQ(m_Model.root->object, m_Actor->get_GameObject()) << "a missing model changes nothing";
}

TEST_F(PlayerActorTest, LayoutPutsMarkersAndEquipmentUnderTheFeet)
{
    m_Options.values[8] = 1;
    m_Options.values[9] = 1;
    Bind();
    m_Model.feet->localPosition = Vector3(2.0f, 0.3f, 5.0f);
    m_Model.accessory->localPosition = Vector3(0.0f, 1.7f, 0.0f);
    for (int kind = 0; kind < 3; ++kind)
    {
        m_Actor->SetEquipmentActive(kind, true);
        m_Model.equipment[kind]->localPosition = Vector3(0.0f, 0.4f + kind, 0.0f);
    }
    m_Actor->set_LayoutFlag(7);
    m_Actor->LayoutParts();
    EXPECT_EQ(0, m_Actor->get_LayoutFlag());
    ExpectPoint(Vector3(2, 0.005f, 5), World(m_Model.groundMarker), "ground marker");
    ExpectPoint(Vector3(2, 0.9228525f, 5), World(m_Model.pitcherMarker), "pitcher marker, shown or not");
    ExpectPoint(Vector3(2, 1.7f, 5), World(m_Model.accessory), "accessory keeps its height");
    ExpectPoint(Vector3(2, 0.4f, 5), World(m_Model.equipment[0]), "equipment 0");
    ExpectPoint(Vector3(1.3f, 1.4f, 5), World(m_Model.equipment[1]), "equipment 1 to the -x side");
    ExpectPoint(Vector3(1.3f, 2.4f, 5), World(m_Model.equipment[2]), "equipment 2 to the -x side");

    m_Actor->SetEquipmentActive(1, false);
    m_Model.feet->localPosition = Vector3(-4.0f, 0.0f, 1.0f);
    m_Actor->LayoutParts();
    ExpectPoint(Vector3(1.3f, 1.4f, 5), World(m_Model.equipment[1]), "a hidden object stays");
    ExpectPoint(Vector3(-4, 0.005f, 1), World(m_Model.groundMarker), "follows the feet");
}

TEST_F(PlayerActorTest, ExtrasComeFromTheCatalogOnlyWithAControllerAndAPrefab)
{
    Node* prefabA = m_Scene.NewObject("ExtraA");
    Node* prefabB = m_Scene.NewObject("ExtraB");
    g_ActorExtraPrefabs[0] = prefabA->object;
    g_ActorExtraPrefabs[1] = prefabB->object;
    Game::PlayerActor::s_ExtraPrefabOf = &ActorExtraPrefab;
    Bind();
    EXPECT_EQ(nullptr, m_Actor->get_Extra0()) << "no controller";
    EXPECT_EQ(nullptr, m_Actor->get_Extra1());

    Game::MatchContext::s_Controller = static_cast<Game::MatchController*>(ScriptingObjectNew(ScriptingClassOf<Game::MatchController>()));
    Game::PlayerActor::s_ExtraPrefabOf = nullptr;
    m_Actor->CreateExtras();
    EXPECT_EQ(nullptr, m_Actor->get_Extra0()) << "match mode: the catalog has no extra prefabs";

    Game::PlayerActor::s_ExtraPrefabOf = &ActorExtraPrefab;
    m_Actor->CreateExtras();
    ASSERT_NE(nullptr, m_Actor->get_Extra0());
    ASSERT_NE(nullptr, m_Actor->get_Extra1());
    Node* extra0 = m_Scene.NodeOf(m_Actor->get_Extra0());
    Node* extra1 = m_Scene.NodeOf(m_Actor->get_Extra1());
    EXPECT_EQ("ExtraA", extra0->name);
    EXPECT_EQ("ExtraB", extra1->name);
    EXPECT_EQ(m_Model.root, extra0->parent);
    EXPECT_FALSE(extra0->active);
    EXPECT_FALSE(extra1->active);
    NuvexEngine::GameObject* kept = m_Actor->get_Extra0();
    m_Actor->CreateExtras();
    EXPECT_EQ(kept, m_Actor->get_Extra0()) << "made once";

    Game::PlayerActor* handless = ScriptNew<Game::PlayerActor>();
    handless->Construct(m_Player);
    ModelNodes model = PlayerModelTesting::BuildModel(m_Scene);
    model.handL->name = "Wrist";
    model.handR->name = "Wrist";
    handless->BindModel(model.root->object, false);
    EXPECT_EQ(nullptr, handless->get_Extra0()) << "extra 0 needs hand part A";
    EXPECT_NE(nullptr, handless->get_Extra1());
}

TEST_F(PlayerActorTest, DroppingToTheGroundCastsFromTwentyMetresUnderTheFeet)
{
    m_Actor->SnapToGround();
    EXPECT_TRUE(m_Cast.casts.empty()) << "nothing without a model";
    Bind();
    m_Model.root->localPosition = Vector3(1, 3, 1);
    m_Model.feet->localPosition = Vector3(0.5f, -3.0f, 0.5f);
    m_Cast.hits = true;
    m_Cast.hitPoint = Vector3(9, 0.5f, 9);
    m_Actor->SnapToGround();
    ASSERT_EQ(1u, m_Cast.casts.size());
    ExpectPoint(Vector3(1.5f, 20, 1.5f), m_Cast.casts[0].origin, "under the feet");
    EXPECT_FLOAT_EQ(200.0f, m_Cast.casts[0].maxDistance);
    ExpectPoint(Vector3(1, 0.45f, 1), World(m_Model.root), "0.05 below the hit, x and z kept");
    m_Cast.hits = false;
    m_Actor->SnapToGround();
    ExpectPoint(Vector3(1, 0.45f, 1), World(m_Model.root), "no hit: the height stays");
}

TEST_F(PlayerActorTest, SnappingToTheFeetOrTheBodyMovesTheModelAndZeroesThePart)
{
    m_Actor->SnapToFeet();
    m_Actor->SnapToBody();
    EXPECT_TRUE(m_Cast.casts.empty()) << "nothing without the parts";
    m_Options.values[8] = 1;
    Bind();
    m_Model.feet->localPosition = Vector3(3, 0.2f, 4);
    m_Actor->SnapToFeet();
    ExpectPoint(Vector3(3, 0.005f, 4), World(m_Model.root), "onto the ground under the feet");
    ExpectPoint(Vector3(0, 0, 0), m_Model.feet->localPosition, "feet back at the origin");
    ExpectPoint(Vector3(3, 0.005f, 4), World(m_Model.groundMarker), "laid out again");

    m_Model.body->localPosition = Vector3(-1, 0, 2);
    m_Actor->SnapToBody();
    ExpectPoint(Vector3(2, 0.005f, 6), World(m_Model.root), "to the body part's place");
    ExpectPoint(Vector3(0, 0, 0), m_Model.body->localPosition, "body back at the origin");
    ExpectPoint(Vector3(2, 0.005f, 6), m_Actor->GetFeetPoint(), "feet follow");
    ExpectPoint(Vector3(2, 0, 6), m_Actor->GetFeetPointFlat(), "flat");
}

TEST_F(PlayerActorTest, PartsAreFoundByPathAndAMissingOneIsNull)
{
    EXPECT_EQ(m_Model.body->object, Game::PlayerActor::FindChildObject(m_Model.root->transform, ScriptingStringNew("Body")));
    EXPECT_EQ(nullptr, Game::PlayerActor::FindChildObject(m_Model.root->transform, ScriptingStringNew("Tail")));
    EXPECT_EQ(nullptr, Game::PlayerActor::FindChildObject(nullptr, ScriptingStringNew("Body")));
    EXPECT_EQ(nullptr, Game::PlayerActor::NamedComponentObject(nullptr, ScriptingStringNew("Body")));
}
}  // namespace
