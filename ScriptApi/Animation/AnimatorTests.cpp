#include "ScriptApi/Animation/Animator.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "ScriptApi/SharedInternals/ScriptApiTestSupport.h"

namespace
{
using NuvexEngine::Animator;
using NuvexEngine::Vector3;

const char* const kAnimatorPositionBinding = "NuvexEngine.Animator::SetLookAtPositionInternal_Injected(NuvexEngine.Vector3&)";
const char* const kAnimatorWeightBinding =
    "NuvexEngine.Animator::SetLookAtWeightInternal(System.Single,System.Single,System.Single,System.Single,System.Single)";

struct AnimatorTestCall
{
    ScriptingObjectPtr self;
    std::vector<float> values;
};
std::vector<AnimatorTestCall> g_AnimatorTestCalls;

void AnimatorTestSetPosition(ScriptingObjectPtr self, Vector3* position)
{
    g_AnimatorTestCalls.push_back({self, {position->x, position->y, position->z}});
}

void AnimatorTestSetWeight(ScriptingObjectPtr self, float weight, float body, float head, float eyes, float clamp)
{
    g_AnimatorTestCalls.push_back({self, {weight, body, head, eyes, clamp}});
}

// One test, in order: the natives are missing until registered, and a
// binding keeps what it found.
TEST(ScriptAnimator, LookAtMembersRaiseTheMissingNativeUntilTheModuleRegistersItThenForwardTheirValues)
{
    auto* animator = static_cast<Animator*>(ScriptingObjectNew(ScriptingClassOf<Animator>()));
    EXPECT_EQ(std::string("MissingMethodException: ") + kAnimatorPositionBinding,
              ScriptApiTestSupport::RaisedBy([&] { animator->SetLookAtPosition(Vector3(1.0f, 2.0f, 3.0f)); }));
    EXPECT_EQ(std::string("MissingMethodException: ") + kAnimatorWeightBinding,
              ScriptApiTestSupport::RaisedBy([&] { animator->SetLookAtWeight(0.3f); }));

    AddInternalCall(kAnimatorPositionBinding, reinterpret_cast<const void*>(&AnimatorTestSetPosition));
    AddInternalCall(kAnimatorWeightBinding, reinterpret_cast<const void*>(&AnimatorTestSetWeight));
    g_AnimatorTestCalls.clear();
    animator->SetLookAtPosition(Vector3(1.0f, 2.0f, 3.0f));
    animator->SetLookAtWeight(0.3f);
    animator->SetLookAtWeightInternal(0.1f, 0.2f, 0.3f, 0.4f, 0.6f);
    ASSERT_EQ(3u, g_AnimatorTestCalls.size());
    EXPECT_EQ(animator, g_AnimatorTestCalls[0].self);
    EXPECT_EQ((std::vector<float>{1.0f, 2.0f, 3.0f}), g_AnimatorTestCalls[0].values);
    EXPECT_EQ((std::vector<float>{0.3f, 0.0f, 1.0f, 0.0f, 0.5f}), g_AnimatorTestCalls[1].values) << "the single weight's parts";
    EXPECT_EQ((std::vector<float>{0.1f, 0.2f, 0.3f, 0.4f, 0.6f}), g_AnimatorTestCalls[2].values);
}

TEST(ScriptAnimator, IsTheAnimationModulesBehaviour)
{
    ScriptingClassPtr klass = ScriptingClassOf<Animator>();
    EXPECT_EQ(ScriptingClassOf<NuvexEngine::Behaviour>(), ScriptingClassGetParent(klass));
    EXPECT_STREQ("Animator", ScriptingClassGetName(klass));
    EXPECT_STREQ("NuvexEngine", ScriptingClassGetNamespace(klass));
    EXPECT_STREQ("NuvexEngine.AnimationModule", ScriptingClassGetAssemblyName(klass));
}
}  // namespace
