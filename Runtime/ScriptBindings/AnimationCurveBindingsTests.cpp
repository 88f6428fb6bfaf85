#include "Runtime/ScriptBindings/AnimationCurveBindings.h"
#include <gtest/gtest.h>
#include <thread>
#include "Runtime/Math/AnimationCurve.h"
#include "Runtime/ScriptBindings/BindingTestFixture.h"
#include "Runtime/ScriptBindings/MainThreadRelease.h"

using namespace bindingtests;
namespace CurveB = AnimationCurve_Bindings;

namespace
{
class AnimationCurveBindingsTest : public BindingFixture
{
protected:
    // A managed holder whose first field is the curve, as the script class.
    ScriptingObjectPtr Holder(AnimationCurve* curve)
    {
        ScriptingObjectPtr holder = ScriptingObjectNew(ScriptingClassOf<ScriptComponentTest::Object>());
        ScriptingObjectSetNativePtr(holder, curve);
        m_Curves.push_back(curve);
        return holder;
    }
    void TearDown() override
    {
        for (AnimationCurve* curve : m_Curves)
            CurveB::Internal_Destroy(curve);
        ProcessPendingMainThreadReleases();
        BindingFixture::TearDown();
    }
    std::vector<AnimationCurve*> m_Curves;
};

Keyframe CurveBindingKey(float time, float value)
{
    return Keyframe(time, value);
}
}  // namespace

TEST_F(AnimationCurveBindingsTest, CreateSortsTheKeysAndNullGivesAnEmptyCurve)
{
    AnimationCurve* empty = CurveB::Internal_Create(nullptr);
    ScriptingObjectPtr emptyHolder = Holder(empty);
    EXPECT_EQ(CurveB::get_length(emptyHolder), 0);
    EXPECT_EQ(empty->GetPreInfinity(), WrapClamp);
    EXPECT_EQ(empty->GetPostInfinity(), WrapClamp);
    EXPECT_EQ(empty->GetRotationOrder(), 4);

    // A key array as the script side passes it: a managed array of 28-byte keys.
    ScriptingArrayPtr keys = ScriptingArrayNew(ScriptingClassOf<ScriptComponentTest::Object>(), sizeof(Keyframe), 3);
    Keyframe* elements = static_cast<Keyframe*>(ScriptingArrayElementAddress(keys, 0, sizeof(Keyframe)));
    elements[0] = CurveBindingKey(2.0f, 20.0f);
    elements[1] = CurveBindingKey(0.0f, 0.0f);
    elements[2] = CurveBindingKey(1.0f, 10.0f);
    AnimationCurve* curve = CurveB::Internal_Create(keys);
    ScriptingObjectPtr self = Holder(curve);
    ASSERT_EQ(CurveB::get_length(self), 3);
    EXPECT_EQ(curve->GetKey(0).time, 0.0f);
    EXPECT_EQ(curve->GetKey(2).time, 2.0f);
    EXPECT_FALSE(curve->GetSegmentCache().Contains(0.5f)) << "caches start empty";
    EXPECT_FLOAT_EQ(CurveB::Evaluate(self, 2.0f), 20.0f);
    elements[0].value = 99.0f;
    EXPECT_FLOAT_EQ(CurveB::Evaluate(self, 2.0f), 20.0f) << "the engine copied the keys";

    CurveB::SetKeys(self, nullptr);
    EXPECT_EQ(CurveB::get_length(self), 0);
    CurveB::SetKeys(self, keys);
    EXPECT_EQ(CurveB::get_length(self), 3);
    EXPECT_EQ(curve->GetKey(0).time, 0.0f) << "sorted again";
}

TEST_F(AnimationCurveBindingsTest, AddKeyRefusesATimeThatIsTaken)
{
    ScriptingObjectPtr self = Holder(CurveB::Internal_Create(nullptr));
    const Keyframe first = CurveBindingKey(1.0f, 1.0f);
    const Keyframe earlier = CurveBindingKey(0.5f, 2.0f);
    EXPECT_EQ(CurveB::AddKey_Internal_Injected(self, &first), 0);
    EXPECT_EQ(CurveB::AddKey_Internal_Injected(self, &earlier), 0);
    const Keyframe again = CurveBindingKey(1.0f, 7.0f);
    EXPECT_EQ(CurveB::AddKey_Internal_Injected(self, &again), -1);
    EXPECT_EQ(CurveB::get_length(self), 2) << "unchanged";
}

TEST_F(AnimationCurveBindingsTest, BadIndicesRaiseAndReadingWritesItsFallbackFirst)
{
    ScriptingObjectPtr self = Holder(CurveB::Internal_Create(nullptr));
    const Keyframe a = CurveBindingKey(0.0f, 1.0f);
    const Keyframe b = CurveBindingKey(1.0f, 2.0f);
    CurveB::AddKey_Internal_Injected(self, &a);
    CurveB::AddKey_Internal_Injected(self, &b);
    for (int32_t index : {-1, 2})
    {
        Keyframe out = CurveBindingKey(5.0f, 5.0f);
        out.inWeight = out.outWeight = 9.0f;
        ScriptingExceptionPtr raised = Raised([&] { CurveB::GetKey_Injected(self, index, &out); });
        EXPECT_EQ(ClassOf(raised), "IndexOutOfRangeException") << index;
        EXPECT_EQ(ScriptingExceptionGetMessage(raised), "GetKey");
        EXPECT_EQ(out.time, 0.0f);
        EXPECT_EQ(out.value, 0.0f);
        EXPECT_EQ(out.inWeight, 0.33333334f);
        EXPECT_EQ(out.outWeight, 0.33333334f);

        const Keyframe moved = CurveBindingKey(3.0f, 3.0f);
        raised = Raised([&] { CurveB::MoveKey_Injected(self, index, &moved); });
        EXPECT_EQ(ClassOf(raised), "IndexOutOfRangeException");
        EXPECT_EQ(ScriptingExceptionGetMessage(raised), "MoveKey");
    }
    const Keyframe moved = CurveBindingKey(3.0f, 3.0f);
    EXPECT_EQ(CurveB::MoveKey_Injected(self, 0, &moved), 1) << "placed in time order";
    Keyframe out;
    CurveB::GetKey_Injected(self, 1, &out);
    EXPECT_EQ(out.time, 3.0f);
}

// Set with the script numbers, read back as script numbers (8: clamp forever).
TEST_F(AnimationCurveBindingsTest, WrapModesGoThroughTheNineEntryTable)
{
    AnimationCurve* curve = CurveB::Internal_Create(nullptr);
    ScriptingObjectPtr self = Holder(curve);
    const struct
    {
        int32_t set;
        int32_t stored;
        int32_t read;
    } cases[] = {{0, 3, 0}, {1, 2, 8}, {2, 1, 2}, {4, 0, 4}, {8, 2, 8}, {-1, 2, 8}, {3, 2, 8}};
    for (const auto& c : cases)
    {
        CurveB::set_preWrapMode(self, c.set);
        CurveB::set_postWrapMode(self, c.set);
        EXPECT_EQ(curve->GetPreInfinity(), c.stored) << c.set;
        EXPECT_EQ(curve->GetPostInfinity(), c.stored) << c.set;
        EXPECT_EQ(CurveB::get_preWrapMode(self), c.read) << c.set;
        EXPECT_EQ(CurveB::get_postWrapMode(self), c.read) << c.set;
    }
    curve->SetPreInfinity(17);
    EXPECT_EQ(CurveB::get_preWrapMode(self), 8) << "an unknown internal mode reads as 8";
}

TEST_F(AnimationCurveBindingsTest, AMissingCurveRaisesArgumentNullForSelf)
{
    ScriptingObjectPtr empty = ScriptingObjectNew(ScriptingClassOf<ScriptComponentTest::Object>());
    for (ScriptingObjectPtr self : {static_cast<ScriptingObjectPtr>(nullptr), empty})
    {
        EXPECT_EQ(ParamNameOf(Raised([&] { CurveB::Evaluate(self, 0.0f); })), "_nuvex_self");
        EXPECT_EQ(ParamNameOf(Raised([&] { CurveB::get_length(self); })), "_nuvex_self");
        EXPECT_EQ(ParamNameOf(Raised([&] { CurveB::GetKeys(self); })), "_nuvex_self");
        EXPECT_EQ(ParamNameOf(Raised([&] { CurveB::set_postWrapMode(self, 0); })), "_nuvex_self");
    }
    CurveB::Internal_Destroy(nullptr);
}

// The finaliser thread hands the free to the main thread, which may still
// be evaluating the curve.
TEST_F(AnimationCurveBindingsTest, DestroyFromTheFinalizerThreadWaitsForTheMainThread)
{
    ProcessPendingMainThreadReleases();
    AnimationCurve* curve = CurveB::Internal_Create(nullptr);
    const Keyframe key = CurveBindingKey(0.0f, 4.0f);
    curve->AddKey(key);
    std::thread finalizer([curve]() { CurveB::Internal_Destroy(curve); });
    finalizer.join();
    EXPECT_EQ(GetPendingMainThreadReleaseCount(), 1u);
    EXPECT_FLOAT_EQ(curve->Evaluate(0.0f), 4.0f) << "still usable on the main thread";
    ProcessPendingMainThreadReleases();
    EXPECT_EQ(GetPendingMainThreadReleaseCount(), 0u);
}

TEST_F(AnimationCurveBindingsTest, EveryMemberIsRegisteredUnderItsName)
{
    for (const char* name : {"Internal_Create", "Internal_Destroy", "Evaluate", "AddKey_Internal_Injected", "MoveKey_Injected", "get_length",
                             "SetKeys", "GetKey_Injected", "GetKeys", "get_preWrapMode", "set_preWrapMode", "get_postWrapMode",
                             "set_postWrapMode"})
        EXPECT_NE(RuntimeResolveInternalCall((std::string("NuvexEngine.AnimationCurve::") + name).c_str()), nullptr) << name;
}
