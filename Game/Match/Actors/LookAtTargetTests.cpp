#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Game/Match/Actors/LookAtTarget.h"
#include "Game/Match/Actors/testing/ModelTransforms.h"
#include "ScriptApi/Animation/Animator.h"
#include "ScriptApi/Core/GameObject.h"
#include "ScriptApi/Core/Transform.h"

namespace
{
using Game::LookAtTarget;
using NuvexEngine::Vector3;

// The animation module's look-at natives as recorders, and a target whose
// transform stands at a fixed point.
int g_LookAtLiveMarker;
std::string g_LookAtCalls;
NuvexEngine::Animator* g_LookAtOwnAnimator;

std::string LookAtNumber(float value)
{
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    return text;
}
void LookAtSetPosition(ScriptingObjectPtr, Vector3* p)
{
    g_LookAtCalls += "position(" + LookAtNumber(p->x) + "," + LookAtNumber(p->y) + "," + LookAtNumber(p->z) + ") ";
}
void LookAtSetWeight(ScriptingObjectPtr, float weight, float body, float head, float eyes, float clamp)
{
    g_LookAtCalls += "weight(" + LookAtNumber(weight) + "," + LookAtNumber(body) + "," + LookAtNumber(head) + "," + LookAtNumber(eyes) + "," +
                     LookAtNumber(clamp) + ") ";
}
void LookAtTargetPosition(ScriptingObjectPtr, Vector3* out)
{
    *out = Vector3(7.0f, 8.0f, 9.0f);
}
// The component query: the slot ends at `slotEnd`.
void LookAtGetComponent(ScriptingObjectPtr, ScriptingObjectPtr, void* slotEnd)
{
    static_cast<ScriptingObjectPtr*>(slotEnd)[-1] = g_LookAtOwnAnimator;
}

template<class T>
T* LookAtLive()
{
    T* object = static_cast<T*>(ScriptingObjectNew(ScriptingClassOf<T>()));
    object->m_CachedPtr = &g_LookAtLiveMarker;
    return object;
}

class LookAtTargetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const std::pair<const char*, const void*> natives[] = {
            {"NuvexEngine.Animator::SetLookAtPositionInternal_Injected(NuvexEngine.Vector3&)", reinterpret_cast<const void*>(&LookAtSetPosition)},
            {"NuvexEngine.Animator::SetLookAtWeightInternal(System.Single,System.Single,System.Single,System.Single,System.Single)",
             reinterpret_cast<const void*>(&LookAtSetWeight)},
            {"NuvexEngine.Component::GetComponentFastPath(System.Type,System.IntPtr)", reinterpret_cast<const void*>(&LookAtGetComponent)},
        };
        for (const auto& native : natives)
            AddInternalCall(native.first, native.second);
        ActorTesting::InstallSharedTransformNatives();
        ActorTesting::TransformHooks().getPosition = &LookAtTargetPosition;
        g_LookAtCalls.clear();
        ActorTesting::InstallModelTransforms();
        g_LookAtOwnAnimator = nullptr;
    }
    void TearDown() override
    {
        g_LookAtOwnAnimator = nullptr;
    }

    static LookAtTarget* Make()
    {
        auto* look = static_cast<LookAtTarget*>(ScriptingObjectNew(ScriptingClassOf<LookAtTarget>()));
        look->Construct();
        look->m_CachedPtr = &g_LookAtLiveMarker;
        return look;
    }
};

TEST_F(LookAtTargetTest, StartsWithWeight03AndTakesItsOwnAnimatorOnWakeUp)
{
    LookAtTarget* look = Make();
    EXPECT_EQ(0.3f, look->weight);
    EXPECT_EQ(nullptr, look->target);
    look->Awake();
    EXPECT_EQ(nullptr, look->m_Animator) << "no animator on the object";
    g_LookAtOwnAnimator = LookAtLive<NuvexEngine::Animator>();
    look->Init();
    EXPECT_EQ(g_LookAtOwnAnimator, look->m_Animator);
    look->SetWeight(0.75f);
    EXPECT_EQ(0.75f, look->weight);
}

TEST_F(LookAtTargetTest, TheIkPassSetsThePointThenTheTargetsPositionThenTheWeights)
{
    struct Case
    {
        const char* what;
        bool animator, animatorAlive, target, targetAlive;
        float weight;
        const char* calls;
    } cases[] = {
        {"no animator", false, false, true, true, 0.3f, ""},
        {"a destroyed animator", true, false, true, true, 0.3f, ""},
        {"the point", true, true, false, false, 0.3f, "position(1,2,3) weight(0.3,0,1,0,0.5) "},
        {"a target", true, true, true, true, 0.3f, "position(1,2,3) position(7,8,9) weight(0.3,0,1,0,0.5) "},
        {"a destroyed target", true, true, true, false, 0.3f, "position(1,2,3) weight(0.3,0,1,0,0.5) "},
        {"weight 0: the head stays", true, true, false, false, 0.0f, "position(1,2,3) weight(0,0,1,0,0.5) "},
    };
    for (const Case& c : cases)
    {
        g_LookAtCalls.clear();
        LookAtTarget* look = Make();
        look->lookPosition = Vector3(1.0f, 2.0f, 3.0f);
        look->SetWeight(c.weight);
        if (c.animator)
        {
            look->m_Animator = LookAtLive<NuvexEngine::Animator>();
            if (!c.animatorAlive)
                look->m_Animator->m_CachedPtr = nullptr;
        }
        if (c.target)
        {
            look->target = LookAtLive<NuvexEngine::GameObject>();
            if (!c.targetAlive)
                look->target->m_CachedPtr = nullptr;
        }
        look->OnAnimatorIK(0);
        EXPECT_EQ(c.calls, g_LookAtCalls) << c.what;
    }
}
}  // namespace
