#include <gtest/gtest.h>
#include <thread>
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/BaseClasses/ObjectModelForTests.h"
#include "Runtime/ScriptBindings/MainThreadRelease.h"
#include "Runtime/ScriptBindings/NativeObjectBindings.h"
#include "Runtime/ScriptBindings/ScriptBindingTestCalls.h"

namespace
{
int s_NativeObjectsDestroyed = 0;
void CountDestruction(CullingGroup*)
{
    ++s_NativeObjectsDestroyed;
}
CullingGroup* NewGroup()
{
    return static_cast<CullingGroup*>(NUVEX_MALLOC(kMemCulling, 64));
}

ScriptingExceptionPtr Check(const PlayableHandle& handle, bool allowNull)
{
    BindingTests::Calls::s_Playable = handle;
    void* args[] = {&allowNull};
    return BindingTests::Invoke("CheckPlayable", args);
}
} // namespace

TEST(CullingGroupBindings, DisposeDestroysAndFreesFinalizerWaitsForTheMainThread)
{
    objecttests::LogCapture log;
    SetCullingGroupDestructor(&CountDestruction);
    s_NativeObjectsDestroyed = 0;
    CullingGroup_Bindings::Dispose(NewGroup());
    CullingGroup_Bindings::Dispose(nullptr);
    EXPECT_EQ(s_NativeObjectsDestroyed, 1);

    CullingGroup* leaked = NewGroup();
    std::thread finalizer([leaked]() { CullingGroup_Bindings::FinalizerFailure(leaked); });
    finalizer.join();
    EXPECT_EQ(s_NativeObjectsDestroyed, 1) << "not on the finalizer thread";
    ProcessPendingMainThreadReleases();
    EXPECT_EQ(s_NativeObjectsDestroyed, 2);
    const objecttests::LoggedEntry* error = log.Find(
        "Culling group was not disposed. You have to call Dispose explicitly from the main thread. This will likely result "
        "in a crash.");
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->mode, kLogModeError);
    SetCullingGroupDestructor(nullptr);
}

TEST(PlayableHandleCheck, InvalidAndNullHandlesRaiseAtInvocation)
{
    PlayableNode node{4};
    EXPECT_EQ(Check(PlayableHandle{&node, 4}, false), nullptr);
    EXPECT_EQ(Check(PlayableHandle{&node, 5}, false), nullptr) << "the lowest bit of the handle's version is ignored";

    node.version = 6; // the node was reused
    for (const PlayableHandle& handle : {PlayableHandle{&node, 4}, PlayableHandle{nullptr, 0}})
    {
        ScriptingExceptionPtr exception = Check(handle, true);
        EXPECT_EQ(BindingTests::ClassNameOf(exception), "ArgumentException");
        EXPECT_EQ(ScriptingExceptionGetMessage(exception), "The Playable is invalid. It has either been Disposed or was never created.");
    }

    EXPECT_EQ(Check(GetNullPlayableHandle(), true), nullptr);
    ScriptingExceptionPtr exception = Check(GetNullPlayableHandle(), false);
    ASSERT_EQ(BindingTests::ClassNameOf(exception), "ArgumentNullException");
    ScriptingFieldPtr paramName = ScriptingClassGetField(ScriptingObjectGetClass(exception), "_paramName");
    ASSERT_NE(paramName, nullptr);
    EXPECT_EQ(ScriptingStringToUtf8(*reinterpret_cast<ScriptingStringPtr*>(reinterpret_cast<char*>(exception) +
                                                                           ScriptingFieldGetOffset(paramName))),
              "The Playable is null.");
}
