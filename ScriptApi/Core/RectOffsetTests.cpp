#include <gtest/gtest.h>
#include <thread>
#include "Runtime/ScriptBindings/MainThreadRelease.h"
#include "ScriptApi/Core/CoreTestSupport.h"
#include "ScriptApi/Core/RectOffset.h"

// The engine's own RectOffset (the native block) is in scope too.
using ScriptRectOffset = NuvexEngine::RectOffset;
using ScriptApiTestSupport::RaisedBy;
using ScriptApiTestSupport::Utf8;

namespace
{
class RectOffsetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CoreTestSupport::RegisterCoreNatives();
        ProcessPendingMainThreadReleases();
    }
};

ScriptRectOffset* NewRectOffset(int32_t left, int32_t right, int32_t top, int32_t bottom)
{
    auto* offset = static_cast<ScriptRectOffset*>(ScriptingObjectNew(ScriptingClassOf<ScriptRectOffset>()));
    offset->Construct(left, right, top, bottom);
    return offset;
}
}  // namespace

TEST_F(RectOffsetTest, ANewOffsetOwnsAZeroedBlock)
{
    EXPECT_EQ(ScriptingFieldGetOffset(ScriptingClassGetField(ScriptingClassOf<ScriptRectOffset>(), "nativePtr")), kScriptingObjectHeaderSize)
        << "the engine reads the block from the first field";
    auto* offset = ScriptNew<ScriptRectOffset>();
    ASSERT_NE(offset->nativePtr, nullptr);
    EXPECT_EQ(offset->sourceStyle, nullptr);
    EXPECT_EQ(offset->get_left() | offset->get_right() | offset->get_top() | offset->get_bottom(), 0);
    offset->Destroy();
}

TEST_F(RectOffsetTest, SidesAreSetInOrderAndSummed)
{
    ScriptRectOffset* offset = NewRectOffset(3, 4, 5, 6);
    EXPECT_EQ(offset->get_left(), 3);
    EXPECT_EQ(offset->get_right(), 4);
    EXPECT_EQ(offset->get_top(), 5);
    EXPECT_EQ(offset->get_bottom(), 6);
    EXPECT_EQ(offset->get_horizontal(), 7);
    EXPECT_EQ(offset->get_vertical(), 11);
    offset->set_top(-1);
    EXPECT_EQ(offset->get_vertical(), 5);
    EXPECT_EQ(Utf8(offset->ToString()), "RectOffset (l:3 r:4 t:-1 b:6)");
    offset->Destroy();
}

TEST_F(RectOffsetTest, AfterDestroyEverySideRaisesArgumentNullForSelf)
{
    ScriptRectOffset* offset = NewRectOffset(1, 2, 3, 4);
    offset->Destroy();
    EXPECT_EQ(offset->nativePtr, nullptr);
    const std::string expected = "ArgumentNullException: Value cannot be null. (_nuvex_self)";
    EXPECT_EQ(RaisedBy([&] { offset->get_left(); }), expected);
    EXPECT_EQ(RaisedBy([&] { offset->set_bottom(1); }), expected);
    EXPECT_EQ(RaisedBy([&] { offset->get_horizontal(); }), expected);
    EXPECT_EQ(RaisedBy([&] { offset->ToString(); }), expected);
    offset->Destroy();  // a second Destroy finds nothing to free
}

TEST_F(RectOffsetTest, AnOffsetOnAStyleNeverFreesTheStylesBlock)
{
    ScriptRectOffset* owned = ScriptNew<ScriptRectOffset>();
    auto* style = ScriptingObjectNew(ScriptingClassOf<ScriptRectOffset>());  // stands for the owning style
    auto* wrapper = static_cast<ScriptRectOffset*>(ScriptingObjectNew(ScriptingClassOf<ScriptRectOffset>()));
    wrapper->Construct(style, owned->nativePtr);
    wrapper->set_left(8);
    EXPECT_EQ(owned->get_left(), 8) << "the same block";
    wrapper->Finalize();
    EXPECT_EQ(wrapper->nativePtr, owned->nativePtr) << "the finaliser leaves a style's block alone";
    EXPECT_EQ(owned->get_left(), 8);
    owned->Finalize();
    EXPECT_EQ(owned->nativePtr, nullptr) << "an owned block is freed by the finaliser";
}

// The finaliser runs on the runtime's finalizer thread while the main thread
// may still use the block: the free waits for the main thread.
TEST_F(RectOffsetTest, TheFinaliserHandsTheFreeToTheMainThread)
{
    ASSERT_NE(ScriptingRuntimeInitialize("RectOffset Test Domain"), nullptr) << "the runtime's finalizer thread";
    std::thread maker([] {
        ScriptingThreadAttachIfNeeded();
        NewRectOffset(1, 2, 3, 4);
    });
    maker.join();
    ScriptingCollectGarbage();
    ScriptingWaitForPendingFinalizers();
    EXPECT_EQ(GetPendingMainThreadReleaseCount(), 1u) << "queued, not freed on the finalizer thread";
    ProcessPendingMainThreadReleases();
    EXPECT_EQ(GetPendingMainThreadReleaseCount(), 0u);
}
