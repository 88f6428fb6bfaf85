#include <gtest/gtest.h>
#include <cmath>
#include <cstring>
#include <limits>
#include "Runtime/DelayedCall/DelayedCallManager.h"
#include "Runtime/DelayedCall/DelayedCallPlayerLoopSystems.h"
#include "Runtime/Misc/LifecycleTestFixture.h"

using namespace lifecycletests;

namespace
{
// What the calls did: "<user data text>" per call, "~<text>" per cleanup.
std::vector<std::string>& Calls()
{
    static std::vector<std::string> s_Calls;
    return s_Calls;
}
std::function<void()>& OnCall()
{
    static std::function<void()> s_OnCall;
    return s_OnCall;
}

int32_t Record(Object*, void* userData)
{
    Calls().push_back(static_cast<const char*>(userData));
    std::function<void()> action = OnCall();
    if (action)
        action();
    return 1;
}
int32_t RecordKeep(Object*, void* userData)
{
    Calls().push_back(static_cast<const char*>(userData));
    return 0;
}
void Cleanup(void* userData)
{
    Calls().push_back(std::string("~") + static_cast<const char*>(userData));
}
bool SameText(void* a, void* b)
{
    return std::strcmp(static_cast<const char*>(a), static_cast<const char*>(b)) == 0;
}
void* Text(const char* text)
{
    return const_cast<char*>(text);
}

class DelayedCalls : public LifecycleTest
{
protected:
    void SetUp() override
    {
        LifecycleTest::SetUp();
        Calls().clear();
        OnCall() = nullptr;
        m_Owner = MakeGameObject("Owner");
        m_ID = m_Owner->GetInstanceID();
    }
    void TearDown() override
    {
        OnCall() = nullptr;
        LifecycleTest::TearDown();
    }

    void Schedule(const char* text, int32_t mode, float delay, float rate = 0.0f, DelayedCallFunction call = &Record)
    {
        m_DelayedCalls->CallDelayed(call, m_ID, Text(text), &Cleanup, mode, delay, rate);
    }
    // One frame of the player loop at `time`: start-up, fixed, update and
    // post-late-update passes.
    void Frame(double time)
    {
        m_Clock.NextFrame(time);
        ScriptRunDelayedStartupFrame();
        ScriptRunDelayedFixedFrameRate();
        ScriptRunDelayedDynamicFrameRate();
        ScriptRunDelayedDynamicFrameRate();
    }

    GameObject* m_Owner = nullptr;
    int32_t m_ID = 0;
};
} // namespace

TEST_F(DelayedCalls, EntriesDueAtTheSameTimeRunInSchedulingOrder)
{
    Schedule("a", kRunDynamicFrameRate, 1.0f);
    Schedule("b", kRunDynamicFrameRate, 1.0f);
    Schedule("early", kRunDynamicFrameRate, 0.5f);
    Frame(0.9);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"early", "~early"}));
    Frame(1.0);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"early", "~early", "a", "~a", "b", "~b"}));
    EXPECT_EQ(m_DelayedCalls->GetEntryCount(), 0u);
}

TEST_F(DelayedCalls, ModesChooseTheirPassesAndClocks)
{
    m_Clock.fixedTime = 1.0;
    m_Clock.frameTime = 2.0;
    m_Clock.currentTime = 3.0;
    Schedule("fixed", kRunFixedFrameRate, 0.0f);
    Schedule("startup", kRunStartupFrame, 0.0f);
    m_Clock.currentTime = 3.0;
    m_DelayedCalls->Update(kRunDynamicFrameRate);
    EXPECT_TRUE(Calls().empty()) << "neither runs in the frame pass";
    m_DelayedCalls->Update(kRunStartupFrame);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"startup", "~startup"})) << "due at the current time, 3.0";
    m_DelayedCalls->Update(kRunFixedFrameRate);
    EXPECT_EQ(Calls().size(), 4u);
    EXPECT_EQ(Calls()[2], "fixed");

    // Modes 1 and 2 together count from the smaller of the two clocks.
    Calls().clear();
    m_Clock.fixedTime = 5.0;
    m_Clock.frameTime = 4.0;
    Schedule("both", kRunFixedFrameRate | kRunDynamicFrameRate, 1.0f);
    m_Clock.currentTime = 4.99;
    m_DelayedCalls->Update(kRunDynamicFrameRate);
    EXPECT_TRUE(Calls().empty());
    m_Clock.currentTime = 5.0;
    m_DelayedCalls->Update(kRunDynamicFrameRate);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"both", "~both"}));
}

TEST_F(DelayedCalls, EntryMadeDuringAPassWaitsForTheNextMatchingPass)
{
    OnCall() = [this]() {
        OnCall() = nullptr;
        Schedule("inner", kRunDynamicFrameRate, -5.0f);
    };
    Schedule("outer", kRunDynamicFrameRate, 0.0f);
    m_DelayedCalls->Update(kRunDynamicFrameRate);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"outer", "~outer"}));
    m_DelayedCalls->Update(kRunStartupFrame);
    EXPECT_EQ(Calls().size(), 2u) << "the start-up pass does not match";
    m_DelayedCalls->Update(kRunDynamicFrameRate);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"outer", "~outer", "inner", "~inner"}));
}

TEST_F(DelayedCalls, CoroutineWaitAtDelayZeroRunsInTheNextFrameOnly)
{
    Frame(1.0);
    Schedule("continue", kRunDynamicFrameRate | kWaitForNextFrame, 0.0f);
    ScriptRunDelayedDynamicFrameRate(); // the rest of this frame: PostLateUpdate
    EXPECT_TRUE(Calls().empty());
    Frame(1.02);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"continue", "~continue"}));
}

TEST_F(DelayedCalls, DeferredFirstCallRunsInAnyPassAtOnce)
{
    Schedule("start", kRunFixedFrameRate | kRunDynamicFrameRate | kRunStartupFrame, -10.0f);
    ScriptRunDelayedStartupFrame();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"start", "~start"}));
}

TEST_F(DelayedCalls, RepeatingEntryCatchesUpOneRepeatAtATime)
{
    m_Clock.frameTime = m_Clock.currentTime = 10.0;
    Schedule("tick", kRunDynamicFrameRate, 0.0f, 0.5f, &RecordKeep); // due at T = 10.0
    m_Clock.currentTime = 11.2;
    m_DelayedCalls->Update(kRunDynamicFrameRate);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"tick", "tick", "tick"})) << "for T, T + 0.5 and T + 1.0";
    EXPECT_EQ(m_DelayedCalls->GetEntryCount(), 1u);
    m_Clock.currentTime = 11.49;
    m_DelayedCalls->Update(kRunDynamicFrameRate);
    EXPECT_EQ(Calls().size(), 3u) << "stays scheduled for T + 1.5";
    m_Clock.currentTime = 11.5;
    m_DelayedCalls->Update(kRunDynamicFrameRate);
    EXPECT_EQ(Calls().size(), 4u);
}

TEST_F(DelayedCalls, RepeatingEntryCatchesUpBeforeLaterEntries)
{
    Schedule("tick", kRunDynamicFrameRate, 0.0f, 1.0f, &RecordKeep);
    Schedule("late", kRunDynamicFrameRate, 2.5f);
    m_Clock.currentTime = 3.0;
    m_DelayedCalls->Update(kRunDynamicFrameRate);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"tick", "tick", "tick", "late", "~late", "tick"}));
}

// A rate that never moves an entry forward must not hold the pass forever.
TEST_F(DelayedCalls, RepeatRateThatCannotAdvanceRunsOncePerPass)
{
    const float rates[] = {-1.0f, std::numeric_limits<float>::quiet_NaN(), 1e-30f};
    for (float rate : rates)
    {
        SCOPED_TRACE(rate);
        Calls().clear();
        m_Clock.frameTime = m_Clock.currentTime = 1000.0;
        Schedule("spin", kRunDynamicFrameRate, 0.0f, rate, &RecordKeep);
        m_DelayedCalls->Update(kRunDynamicFrameRate);
        EXPECT_EQ(Calls().size(), 1u);
        m_DelayedCalls->Update(kRunDynamicFrameRate);
        EXPECT_EQ(Calls().size(), 2u);
        m_DelayedCalls->CancelCallDelayed(m_ID, &RecordKeep);
        EXPECT_EQ(m_DelayedCalls->GetEntryCount(), 0u);
    }
}

TEST_F(DelayedCalls, NaNDelayCountsAsNoDelay)
{
    Schedule("b", kRunDynamicFrameRate, 1.0f);
    Schedule("a", kRunDynamicFrameRate, std::numeric_limits<float>::quiet_NaN());
    m_DelayedCalls->Update(kRunDynamicFrameRate);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"a", "~a"}));
}

TEST_F(DelayedCalls, EntryOfADestroyedObjectIsDroppedWithItsCleanup)
{
    Schedule("gone", kRunDynamicFrameRate, 1.0f);
    DestroyObjectHighLevelChecked(m_Owner, false);
    m_Clock.currentTime = 0.5;
    m_DelayedCalls->Update(kRunDynamicFrameRate);
    EXPECT_TRUE(Calls().empty()) << "not yet due";
    m_Clock.currentTime = 1.0;
    m_DelayedCalls->Update(kRunDynamicFrameRate);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"~gone"}));
    EXPECT_EQ(m_DelayedCalls->GetEntryCount(), 0u);
}

TEST_F(DelayedCalls, OneShotKeepsItsUserDataWhenTheCallSaysSo)
{
    Schedule("kept", kRunDynamicFrameRate, 0.0f, 0.0f, &RecordKeep);
    m_DelayedCalls->Update(kRunDynamicFrameRate);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"kept"}));
}

TEST_F(DelayedCalls, CancellingFromInsideAnotherCallPreventsTheLaterOne)
{
    Schedule("first", kRunDynamicFrameRate, 0.0f);
    m_DelayedCalls->CallDelayed(&RecordKeep, m_ID, Text("second"), &Cleanup, kRunDynamicFrameRate, 0.5f, 0.0f);
    OnCall() = [this]() { m_DelayedCalls->CancelCallDelayed(m_ID, &RecordKeep); };
    m_Clock.currentTime = 1.0;
    m_DelayedCalls->Update(kRunDynamicFrameRate);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"first", "~second", "~first"}));
}

TEST_F(DelayedCalls, CancelAndQueryByMatch)
{
    Schedule("Fire", kRunDynamicFrameRate, 1.0f);
    Schedule("Reload", kRunDynamicFrameRate, 2.0f);
    char fire[] = "Fire";
    char other[] = "Jump";
    EXPECT_TRUE(m_DelayedCalls->HasDelayedCall(m_ID, &Record, &SameText, fire));
    EXPECT_FALSE(m_DelayedCalls->HasDelayedCall(m_ID, &Record, &SameText, other));
    EXPECT_FALSE(m_DelayedCalls->HasDelayedCall(m_ID + 1, &Record));
    m_DelayedCalls->CancelCallDelayed(m_ID, &Record, &SameText, fire);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"~Fire"})) << "cancelled entries are cleaned up, not called";
    EXPECT_TRUE(m_DelayedCalls->HasDelayedCall(m_ID, &Record));
    Schedule("Keep", kRunDynamicFrameRate, 1.0f, 0.0f, &RecordKeep);
    m_DelayedCalls->CancelCallDelayed2(m_ID, &Record, &RecordKeep);
    EXPECT_EQ(m_DelayedCalls->GetEntryCount(), 0u);
}

TEST_F(DelayedCalls, ClearingCallsOnlyCrossSceneEntriesAndCleansEveryEntryOnce)
{
    Schedule("invoke", kRunFixedFrameRate | kRunDynamicFrameRate, 5.0f);
    Schedule("cross", kRunFixedFrameRate | kRunDynamicFrameRate | kCrossSceneBoundary, 5.0f);
    m_DelayedCalls->CallDelayed(&Record, 12345, Text("orphan"), &Cleanup, kCrossSceneBoundary, 5.0f, 0.0f);
    m_DelayedCalls->ClearAll();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"~invoke", "cross", "~cross", "~orphan"}));
    EXPECT_EQ(m_DelayedCalls->GetEntryCount(), 0u);
}

TEST_F(DelayedCalls, DelayedDestroyRunsWhenTheManagerIsCleared)
{
    DestroyObjectDelayed(m_Owner, 30.0f);
    SetManagerBySlot(kDelayedCallManagerSlot, nullptr);
    DestroyObjectImmediateInternal(m_DelayedCalls); // its release clears it
    m_DelayedCalls = nullptr;
    EXPECT_FALSE(IsAlive(m_ID));
}

TEST_F(DelayedCalls, FixedPassRunsOnlyWhilePlaying)
{
    Schedule("fixed", kRunFixedFrameRate, 0.0f);
    SetIsPlayingThisFrame(false);
    ScriptRunDelayedFixedFrameRate();
    EXPECT_TRUE(Calls().empty());
    SetIsPlayingThisFrame(true);
    ScriptRunDelayedFixedFrameRate();
    EXPECT_EQ(Calls().size(), 2u);
}

TEST_F(DelayedCalls, EndOfFramePassRunsOnlyEndOfFrameEntries)
{
    Schedule("end", kEndOfFrame, 0.0f);
    Schedule("frame", kRunDynamicFrameRate, 0.0f);
    ScriptRunDelayedEndOfFrame();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"end", "~end"}));
    ScriptRunDelayedDynamicFrameRate();
    EXPECT_EQ(Calls().size(), 4u);
    EXPECT_EQ(Calls()[2], "frame");
}

TEST_F(DelayedCalls, ManagerIsTheCoreClassInSlotEight)
{
    EXPECT_EQ(GetDelayedCallManager(), m_DelayedCalls);
    const NativeTypeRecord* type = FindTypeByName("DelayedCallManager");
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->persistentTypeID, 98);
    EXPECT_STREQ(type->module, "Core");
    EXPECT_TRUE(type->IsDerivedFrom(TypeOf<GlobalGameManager>()));
    EXPECT_FALSE(type->isAbstract);
}
