#include <gtest/gtest.h>
#include <cfloat>
#include <cmath>
#include <string>
#include "Game/Match/Actors/BodyTurner.h"
#include "Game/Match/Actors/MatchPlayer.h"
#include "Game/Match/Actors/PlayerParts.h"
#include "Game/Match/Actors/testing/ActorScene.h"
#include "Game/Match/Actors/testing/ModelTransforms.h"
#include "Game/Match/Control/ControlTestSupport.h"
#include "ScriptApi/Core/GameObject.h"
#include "ScriptApi/Core/Quaternion.h"
#include "ScriptApi/Core/Transform.h"

namespace
{
using Game::BodyTurner;
using NuvexEngine::Quaternion;
using NuvexEngine::Vector3;

// The engine as far as a turn needs it, for rotations about the vertical
// axis only: one body's rotation, the frame time, look rotations, the
// normalised blend and the Euler yaw.
int g_BodyTurnerLiveMarker;
Quaternion g_BodyTurnerRotation;
int g_BodyTurnerRotationSets;
NuvexEngine::Transform* g_BodyTurnerTransform;
NuvexEngine::GameObject* g_BodyTurnerModel;

Quaternion BodyTurnerYaw(float degrees)
{
    const float half = degrees * 0.017453292f * 0.5f;
    return Quaternion(0.0f, std::sin(half), 0.0f, std::cos(half));
}

float BodyTurnerYawOf(const Quaternion& q)
{
    return 2.0f * std::atan2(q.y, q.w) * 57.29578f;
}

void BodyTurnerGetRotation(ScriptingObjectPtr, Quaternion* out)
{
    *out = g_BodyTurnerRotation;
}
void BodyTurnerSetRotation(ScriptingObjectPtr, const Quaternion* value)
{
    g_BodyTurnerRotation = *value;
    ++g_BodyTurnerRotationSets;
}
void BodyTurnerLookRotation(Vector3* forward, Vector3*, Quaternion* out)
{
    if (forward->x == 0.0f && forward->z == 0.0f)
        *out = Quaternion::get_identity();
    else
        *out = BodyTurnerYaw(std::atan2(forward->x, forward->z) * 57.29578f);
}
void BodyTurnerLerp(Quaternion* a, Quaternion* b, float t, Quaternion* out)
{
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    const float sign = a->x * b->x + a->y * b->y + a->z * b->z + a->w * b->w < 0.0f ? -1.0f : 1.0f;
    Quaternion q(a->x + (sign * b->x - a->x) * t, a->y + (sign * b->y - a->y) * t, a->z + (sign * b->z - a->z) * t,
                 a->w + (sign * b->w - a->w) * t);
    const float m = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    *out = Quaternion(q.x / m, q.y / m, q.z / m, q.w / m);
}
void BodyTurnerToEuler(const Quaternion* rotation, Vector3* euler)
{
    *euler = Vector3(0.0f, 2.0f * std::atan2(rotation->y, rotation->w), 0.0f);
}

void BodyTurnerExpectYaw(float expected, const Quaternion& rotation, const std::string& what)
{
    float yaw = BodyTurnerYawOf(rotation);
    float difference = std::fmod(std::fabs(yaw - expected), 360.0f);
    EXPECT_NEAR(0.0f, std::fmin(difference, 360.0f - difference), 1e-3f) << what << ": yaw " << yaw << ", expected " << expected;
}

class BodyTurnerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const std::pair<const char*, const void*> natives[] = {
            {"NuvexEngine.Quaternion::Lerp_Injected(NuvexEngine.Quaternion&,NuvexEngine.Quaternion&,System.Single,NuvexEngine.Quaternion&)",
             reinterpret_cast<const void*>(&BodyTurnerLerp)},
            {"NuvexEngine.Quaternion::Internal_ToEulerRad_Injected(NuvexEngine.Quaternion&,NuvexEngine.Vector3&)",
             reinterpret_cast<const void*>(&BodyTurnerToEuler)},
        };
        for (const auto& native : natives)
            AddInternalCall(native.first, native.second);
        ActorTesting::InstallSharedTransformNatives();
        ActorTesting::TransformHooks().getRotation = &BodyTurnerGetRotation;
        ActorTesting::TransformHooks().lookRotation = &BodyTurnerLookRotation;
        ActorTesting::TransformHooks().setRotation = &BodyTurnerSetRotation;
        ControlTesting::InstallClock();
        g_BodyTurnerRotation = Quaternion::get_identity();
        g_BodyTurnerRotationSets = 0;
        g_BodyTurnerTransform = ActorTesting::InstallModelTransforms();
        ActorSceneTesting::InstallModelNatives();
        g_BodyTurnerModel = static_cast<NuvexEngine::GameObject*>(ScriptingObjectNew(ScriptingClassOf<NuvexEngine::GameObject>()));
        g_BodyTurnerModel->m_CachedPtr = &g_BodyTurnerLiveMarker;
    }
    void TearDown() override
    {
        g_BodyTurnerTransform = nullptr;
        g_BodyTurnerModel = nullptr;
    }

    static BodyTurner* Turner(bool withTransform = true)
    {
        BodyTurner* turner = ScriptNew<BodyTurner>();
        if (withTransform)
            turner->set_Transform(g_BodyTurnerTransform);
        return turner;
    }
    static void Step(BodyTurner* turner, float seconds)
    {
        ControlTesting::Clock().deltaTime = seconds;
        turner->Update();
    }
    static bool SameRotation(const Quaternion& a, const Quaternion& b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }
};

TEST_F(BodyTurnerTest, ConstructionAndResetLeaveAnIdleTurner)
{
    BodyTurner* turner = Turner(false);
    EXPECT_EQ(nullptr, turner->get_Transform());
    EXPECT_FALSE(turner->get_Active());
    EXPECT_EQ(FLT_MAX, turner->m_Duration);
    EXPECT_TRUE(SameRotation(Quaternion::get_identity(), turner->m_From));
    EXPECT_TRUE(SameRotation(Quaternion::get_identity(), turner->m_To));
    EXPECT_EQ(-1.0f, turner->m_Delay);

    turner->set_Transform(g_BodyTurnerTransform);
    turner->Start(BodyTurnerYaw(10.0f), BodyTurnerYaw(50.0f), 2.0f, 0.0f);
    turner->m_HasVia = true;
    turner->m_Via = BodyTurnerYaw(30.0f);
    Step(turner, 0.25f);
    turner->Reset();
    EXPECT_FALSE(turner->get_Active());
    EXPECT_EQ(FLT_MAX, turner->m_Duration);
    EXPECT_TRUE(SameRotation(Quaternion::get_identity(), turner->m_From));
    EXPECT_TRUE(SameRotation(Quaternion::get_identity(), turner->m_To));
    EXPECT_TRUE(SameRotation(Quaternion::get_identity(), turner->m_Via));
    EXPECT_FALSE(turner->m_HasVia);
    EXPECT_EQ(-1.0f, turner->m_Delay);
    EXPECT_EQ(0.25f, turner->m_Elapsed) << "the elapsed time stays";
    EXPECT_EQ(g_BodyTurnerTransform, turner->get_Transform()) << "the transform stays";
}

TEST_F(BodyTurnerTest, StartWithoutALiveBodyChangesNothing)
{
    for (bool destroyed : {false, true})
    {
        BodyTurner* turner = Turner(destroyed);
        if (destroyed)
            g_BodyTurnerTransform->m_CachedPtr = nullptr;
        turner->m_Elapsed = 3.0f;
        turner->Start(BodyTurnerYaw(10.0f), BodyTurnerYaw(50.0f), 2.0f, 0.5f);
        turner->TurnTo(1.0f, 0.0f, 1.0f, 0.0f);
        turner->TurnToward(true, 1.0f, 0.0f, 1.0f);
        EXPECT_FALSE(turner->get_Active()) << destroyed;
        EXPECT_EQ(3.0f, turner->m_Elapsed) << destroyed;
        EXPECT_EQ(FLT_MAX, turner->m_Duration) << destroyed;
        EXPECT_EQ(-1.0f, turner->m_Delay) << destroyed;
        EXPECT_TRUE(SameRotation(Quaternion::get_identity(), turner->m_From)) << destroyed;
        EXPECT_EQ(0, g_BodyTurnerRotationSets) << destroyed;
    }
}

TEST_F(BodyTurnerTest, ATurnBlendsByItsElapsedShareAndEndsOnceItsDurationIsExceeded)
{
    BodyTurner* turner = Turner();
    turner->m_Elapsed = 7.0f;
    turner->Start(BodyTurnerYaw(0.0f), BodyTurnerYaw(80.0f), 1.0f, -1.0f);
    EXPECT_TRUE(turner->get_Active());
    EXPECT_EQ(0.0f, turner->m_Elapsed);
    EXPECT_EQ(1, g_BodyTurnerRotationSets) << "the body is put at `from` at once";
    BodyTurnerExpectYaw(0.0f, g_BodyTurnerRotation, "at the start");

    Step(turner, 0.5f);
    Quaternion half;
    Quaternion from = BodyTurnerYaw(0.0f);
    Quaternion to = BodyTurnerYaw(80.0f);
    BodyTurnerLerp(&from, &to, 0.5f, &half);
    EXPECT_TRUE(SameRotation(half, g_BodyTurnerRotation)) << "Lerp(from, to, t)";
    Step(turner, 0.5f);
    EXPECT_TRUE(turner->get_Active()) << "elapsed equal to the duration is not past it";
    BodyTurnerExpectYaw(80.0f, g_BodyTurnerRotation, "t = 1");
    Step(turner, 0.1f);
    EXPECT_FALSE(turner->get_Active());
    EXPECT_TRUE(SameRotation(to, g_BodyTurnerRotation));
    const int sets = g_BodyTurnerRotationSets;
    Step(turner, 0.1f);
    EXPECT_EQ(sets, g_BodyTurnerRotationSets) << "an idle turner does nothing";
}

TEST_F(BodyTurnerTest, ADelayedTurnWaitsThenStartsAtZeroThatFrame)
{
    BodyTurner* turner = Turner();
    turner->Start(BodyTurnerYaw(0.0f), BodyTurnerYaw(90.0f), 1.0f, 0.5f);
    BodyTurnerExpectYaw(0.0f, g_BodyTurnerRotation, "the body jumps to from at the start");
    const int sets = g_BodyTurnerRotationSets;
    Step(turner, 0.3f);
    EXPECT_EQ(sets, g_BodyTurnerRotationSets) << "waiting";
    Step(turner, 0.3f);
    EXPECT_EQ(-1.0f, turner->m_Delay);
    EXPECT_EQ(0.0f, turner->m_Elapsed) << "the turn starts now";
    BodyTurnerExpectYaw(0.0f, g_BodyTurnerRotation, "t = 0 on the starting frame");
    Step(turner, 0.6f);
    Quaternion from = BodyTurnerYaw(0.0f);
    Quaternion to = BodyTurnerYaw(90.0f);
    Quaternion blended;
    BodyTurnerLerp(&from, &to, 0.6f, &blended);
    EXPECT_TRUE(SameRotation(blended, g_BodyTurnerRotation)) << "0.6 of the turn";
    Step(turner, 0.6f);
    EXPECT_FALSE(turner->get_Active());
    BodyTurnerExpectYaw(90.0f, g_BodyTurnerRotation, "done");
}

TEST_F(BodyTurnerTest, AViaIsReachedAtHalfTheDuration)
{
    BodyTurner* turner = Turner();
    turner->m_HasVia = true;
    turner->m_Via = BodyTurnerYaw(-90.0f);
    turner->Start(BodyTurnerYaw(0.0f), BodyTurnerYaw(180.0f), 2.0f, -1.0f);
    Step(turner, 0.5f);
    BodyTurnerExpectYaw(-45.0f, g_BodyTurnerRotation, "a quarter: halfway to via");
    Step(turner, 0.5f);
    BodyTurnerExpectYaw(-90.0f, g_BodyTurnerRotation, "via at half the duration");
    Step(turner, 0.5f);
    BodyTurnerExpectYaw(-135.0f, g_BodyTurnerRotation, "three quarters: halfway from via");
    Step(turner, 0.6f);
    EXPECT_FALSE(turner->get_Active());
    BodyTurnerExpectYaw(180.0f, g_BodyTurnerRotation, "done");
}

TEST_F(BodyTurnerTest, ANewStartRestartsFromItsOwnFrom)
{
    BodyTurner* turner = Turner();
    turner->Start(BodyTurnerYaw(0.0f), BodyTurnerYaw(90.0f), 1.0f, -1.0f);
    Step(turner, 0.5f);
    turner->Start(BodyTurnerYaw(20.0f), BodyTurnerYaw(40.0f), 2.0f, -1.0f);
    EXPECT_EQ(0.0f, turner->m_Elapsed);
    BodyTurnerExpectYaw(20.0f, g_BodyTurnerRotation, "restarted");
    Step(turner, 1.0f);
    BodyTurnerExpectYaw(30.0f, g_BodyTurnerRotation, "half of the new turn");
}

TEST_F(BodyTurnerTest, ATurnOfNoLengthAtAStoppedClockCompletesAtOnce)
{
    for (float duration : {0.0f, -1.0f})
    {
        BodyTurner* turner = Turner();
        turner->Start(BodyTurnerYaw(0.0f), BodyTurnerYaw(60.0f), duration, -1.0f);
        Step(turner, 0.0f);
        EXPECT_FALSE(turner->get_Active()) << duration;
        EXPECT_TRUE(std::isfinite(g_BodyTurnerRotation.w) && std::isfinite(g_BodyTurnerRotation.y)) << duration;
        BodyTurnerExpectYaw(60.0f, g_BodyTurnerRotation, "the end rotation");
    }
    BodyTurner* turner = Turner();
    turner->Start(BodyTurnerYaw(0.0f), BodyTurnerYaw(60.0f), 0.0f, -1.0f);
    Step(turner, 0.1f);
    EXPECT_FALSE(turner->get_Active()) << "with time passing too";
    BodyTurnerExpectYaw(60.0f, g_BodyTurnerRotation, "the end rotation");
}

TEST_F(BodyTurnerTest, TurnToAndTurnBetweenGoStraight)
{
    BodyTurner* turner = Turner();
    g_BodyTurnerRotation = BodyTurnerYaw(30.0f);
    turner->m_HasVia = true;
    turner->m_Via = BodyTurnerYaw(100.0f);
    turner->TurnTo(-2.0f, 0.0f, 1.0f, 0.25f);
    EXPECT_FALSE(turner->m_HasVia);
    EXPECT_TRUE(SameRotation(Quaternion::get_identity(), turner->m_Via));
    BodyTurnerExpectYaw(30.0f, turner->m_From, "from the current facing");
    BodyTurnerExpectYaw(-90.0f, turner->m_To, "to the direction");
    EXPECT_EQ(0.25f, turner->m_Delay);
    EXPECT_EQ(1.0f, turner->m_Duration);

    turner->TurnBetween(Vector3(1.0f, 0.0f, 0.0f), Vector3(0.0f, 0.0f, -1.0f), 3.0f);
    BodyTurnerExpectYaw(90.0f, turner->m_From, "first direction");
    BodyTurnerExpectYaw(180.0f, turner->m_To, "second direction");
    EXPECT_EQ(-1.0f, turner->m_Delay);
    EXPECT_EQ(3.0f, turner->m_Duration);
    BodyTurnerExpectYaw(90.0f, g_BodyTurnerRotation, "the body at the first");
}

TEST_F(BodyTurnerTest, TheViaSideFollowsTheFlagAndTheSignedYaw)
{
    struct Case
    {
        bool side;
        float yaw;
        int32_t mode;
    } cases[] = {
        {true, 0.001f, 0}, {true, 120.0f, 0},  {true, 120.5f, 1}, {true, 179.0f, 1},  {true, 0.0f, 1},    {true, -90.0f, 1},
        {true, -180.0f, 1}, {false, 0.0f, 0},  {false, 180.0f, 0}, {false, 90.0f, 0}, {false, -179.0f, 0}, {false, -120.5f, 0},
        {false, -120.0f, 1}, {false, -0.5f, 1}, {false, -180.0f, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.mode, BodyTurner::ViaMode(c.side, c.yaw)) << c.side << " " << c.yaw;
}

TEST_F(BodyTurnerTest, TurnTowardPassesTheChosenSide)
{
    BodyTurner* turner = Turner();
    // Facing +z, turning to -x: the signed yaw is +90.
    turner->TurnToward(true, -1.0f, 0.0f, 1.0f);
    EXPECT_TRUE(turner->m_HasVia);
    BodyTurnerExpectYaw(-45.0f, turner->m_Via, "flag set, +90: mode 0, the short way");
    BodyTurnerExpectYaw(-90.0f, turner->m_To, "to");
    EXPECT_EQ(-1.0f, turner->m_Delay);

    g_BodyTurnerRotation = Quaternion::get_identity();
    // Facing +z, turning to (-1, 0, -2): about +153, past 120: the long way.
    turner->TurnToward(true, -1.0f, -2.0f, 1.0f);
    const float toYaw = std::atan2(-1.0f, -2.0f) * 57.29578f;
    BodyTurnerExpectYaw((toYaw + 360.0f) / 2.0f, turner->m_Via, "flag set, past 120: mode 1");
    turner->TurnToward(false, -1.0f, -2.0f, 1.0f);
    BodyTurnerExpectYaw(toYaw / 2.0f, turner->m_Via, "flag clear: mode 0, the short way");

    g_BodyTurnerRotation = Quaternion::get_identity();
    const Quaternion via = turner->m_Via;
    turner->TurnToward(false, 0.0f, 5.0f, 1.0f);
    EXPECT_TRUE(turner->m_HasVia) << "no angle keeps the via";
    EXPECT_TRUE(SameRotation(via, turner->m_Via));
}

TEST_F(BodyTurnerTest, AnActorMakesATurnerForItsModelAndStepsIt)
{
    Game::PlayerActor* actor = ScriptNew<Game::PlayerActor>();
    actor->Construct(static_cast<Game::MatchPlayer*>(ScriptingObjectNew(ScriptingClassOf<Game::MatchPlayer>())));
    EXPECT_EQ(nullptr, actor->get_Turner());
    actor->StepRotation(false);
    actor->BindModel(g_BodyTurnerModel);
    BodyTurner* turner = actor->get_Turner();
    ASSERT_NE(nullptr, turner);
    EXPECT_EQ(g_BodyTurnerTransform, turner->get_Transform());
    turner->TurnTo(1.0f, 0.0f, 1.0f, -1.0f);
    Step(turner, 0.0f);
    ControlTesting::Clock().deltaTime = 2.0f;
    Game::PlayerActor* orphan = ScriptNew<Game::PlayerActor>();
    orphan->Construct(nullptr);
    orphan->m_Turner = turner;
    orphan->StepRotation(false);
    EXPECT_TRUE(turner->get_Active()) << "an actor without a player steps nothing";
    actor->StepRotation(true);
    EXPECT_FALSE(turner->get_Active());
    BodyTurnerExpectYaw(90.0f, g_BodyTurnerRotation, "stepped by the actor");
    actor->BindModel(g_BodyTurnerModel);
    EXPECT_EQ(turner, actor->get_Turner()) << "one turner per actor";
}
}  // namespace
