#include <gtest/gtest.h>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>
#include "Runtime/BaseClasses/GlobalCallbacks.h"
#include "Runtime/BaseClasses/NativeTypeRegistry.h"
#include "Runtime/DelayedCall/FrameClock.h"
#include "Runtime/Input/TimeManager.h"
#include "Runtime/Input/TimeManagerTransfer.h"
#include "Runtime/Misc/PlayerLoop/PlayerLoopForTests.h"
#include "Runtime/Serialize/BlockMemoryCacheWriter.h"
#include "Runtime/Serialize/MemoryCacherReadBlocks.h"
#include "Runtime/Serialize/SequentialReadTransfer.h"
#include "Runtime/Serialize/SequentialWriteTransfer.h"
#include "Runtime/Serialize/TransferTestHelpers.h"

namespace
{
using namespace playerlooptests;

constexpr float kTimeTestNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kTimeTestInfinity = std::numeric_limits<float>::infinity();

class TimeManagerTest : public PlayerLoopTest
{
protected:
    void SetUp() override
    {
        PlayerLoopTest::SetUp();
        m_Time = MakeTimeManager();
    }

    // One frame `seconds` of real time after the previous one.
    void FrameAfter(double seconds)
    {
        m_Shell.timeSinceStartup += seconds;
        m_Time->Update();
    }
    // The frames after a reset that do not measure real time: the held
    // frame and the default step.
    void PassTheFirstTwoFrames()
    {
        FrameAfter(0.0);
        FrameAfter(0.0);
    }
    int StepsInThisFrame()
    {
        int steps = 0;
        while (m_Time->StepFixedTime())
            ++steps;
        return steps;
    }

    TimeManager* m_Time = nullptr;
};

std::vector<uint8_t> TimeTestFloats(std::initializer_list<float> values)
{
    std::vector<uint8_t> bytes(values.size() * sizeof(float));
    std::memcpy(bytes.data(), values.begin(), bytes.size());
    return bytes;
}

int s_TimeTestResets = 0;
void TimeTestCountReset()
{
    ++s_TimeTestResets;
}
} // namespace

TEST_F(TimeManagerTest, IsTheCoreManagerOfSlotSeven)
{
    const NativeTypeRecord* type = FindTypeByName("TimeManager");
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->persistentTypeID, 5);
    EXPECT_STREQ(type->module, "Core");
    EXPECT_TRUE(type->IsDerivedFrom(TypeOf<GlobalGameManager>()));
    EXPECT_EQ(GetTimeManager(), m_Time);
    SetManagerBySlot(kTimeManagerSlot, MakeDelayedCallManager());
    EXPECT_EQ(GetTimeManager(), nullptr) << "another class in the slot is no time manager";
}

TEST_F(TimeManagerTest, ResetGivesTheDefaultSettings)
{
    EXPECT_EQ(m_Time->GetFixedDeltaTime(), 0.02f);
    EXPECT_EQ(m_Time->GetTimeScale(), 1.0f);
    EXPECT_EQ(m_Time->GetMaximumDeltaTime(), 0.33333334f);
    EXPECT_EQ(m_Time->GetMaximumDeltaTime(), 1.0f / 3.0f) << "the float nearest a third";
    EXPECT_EQ(m_Time->GetMaximumParticleDeltaTime(), 0.03f);
}

TEST_F(TimeManagerTest, TheSettingsAreFourFloatsInOrder)
{
    objecttests::TestSequentialWriter writer;
    m_Time->Transfer(writer);
    EXPECT_EQ(writer.FieldNames(), (std::vector<std::string>{"Fixed Timestep", "Maximum Allowed Timestep", "m_TimeScale",
                                                             "Maximum Particle Timestep"}));
    EXPECT_EQ(writer.Bytes(), TimeTestFloats({0.02f, 0.33333334f, 1.0f, 0.03f}));

    objecttests::TestSequentialReader reader(TimeTestFloats({0.01f, 0.1f, 2.0f, 0.05f}));
    m_Time->Transfer(reader);
    EXPECT_EQ(m_Time->GetFixedDeltaTime(), 0.01f);
    EXPECT_EQ(m_Time->GetMaximumDeltaTime(), 0.1f);
    EXPECT_EQ(m_Time->GetTimeScale(), 2.0f);
    EXPECT_EQ(m_Time->GetMaximumParticleDeltaTime(), 0.05f);
}

TEST_F(TimeManagerTest, AReaderByNameLeavesMissingSettingsUnchanged)
{
    objecttests::TestSequentialReader reader(TimeTestFloats({0.5f, 3.0f}), 0, 0, {"Fixed Timestep", "Maximum Particle Timestep"});
    m_Time->Transfer(reader);
    EXPECT_EQ(m_Time->GetFixedDeltaTime(), 0.02f);
    EXPECT_EQ(m_Time->GetMaximumDeltaTime(), 0.5f);
    EXPECT_EQ(m_Time->GetTimeScale(), 3.0f);
    EXPECT_EQ(m_Time->GetMaximumParticleDeltaTime(), 0.03f);
}

TEST_F(TimeManagerTest, TheEngineBackendsWriteAndReadTheSixteenBytes)
{
    objecttests::TestSequentialReader setter(TimeTestFloats({0.04f, 0.25f, 0.5f, 0.06f}));
    m_Time->Transfer(setter);

    BlockMemoryCacheWriter blocks(kMemTempAlloc);
    SequentialWriteTransfer write(0);
    write.GetCachedWriter().InitWrite(blocks);
    m_Time->VirtualTransfer(write);
    write.GetCachedWriter().CompleteWriting();
    ASSERT_EQ(blocks.GetFileLength(), 16u);

    TimeManager* copy = Make<TimeManager>();
    MemoryCacherReadBlocks cacher(blocks.GetBlocks(), blocks.GetFileLength(), BlockMemoryCacheWriter::kBlockSize);
    SequentialReadTransfer read;
    read.GetCachedReader().InitRead(cacher, 0, blocks.GetFileLength());
    copy->VirtualTransfer(read);
    read.GetCachedReader().End();
    EXPECT_FALSE(read.DidReadPastEnd());
    EXPECT_EQ(copy->GetFixedDeltaTime(), 0.04f);
    EXPECT_EQ(copy->GetMaximumDeltaTime(), 0.25f);
    EXPECT_EQ(copy->GetTimeScale(), 0.5f);
    EXPECT_EQ(copy->GetMaximumParticleDeltaTime(), 0.06f);
}

TEST_F(TimeManagerTest, RoundTripsThroughEveryBackend)
{
    objecttests::TestSequentialReader setter(TimeTestFloats({0.04f, 0.25f, 0.5f, 0.06f}));
    m_Time->Transfer(setter);
    TimeManager* viaTree = Make<TimeManager>();
    transfertests::ExpectTransferRoundTrip(*m_Time, *Make<TimeManager>(), *viaTree);
    EXPECT_EQ(viaTree->GetTimeScale(), 0.5f);
    EXPECT_EQ(viaTree->GetMaximumParticleDeltaTime(), 0.06f);
}

TEST_F(TimeManagerTest, CheckConsistencyRepairsTheLoadedSettings)
{
    struct Case
    {
        const char* what;
        float fixed, maximum, scale, particle;
        float expectFixed, expectMaximum, expectScale, expectParticle;
    };
    const Case cases[] = {
        {"valid settings stay", 0.01f, 0.1f, 2.0f, 0.05f, 0.01f, 0.1f, 2.0f, 0.05f},
        {"a zero fixed delta", 0.0f, 0.1f, 1.0f, 0.05f, 0.0001f, 0.1f, 1.0f, 0.05f},
        {"a negative fixed delta", -1.0f, 0.1f, 1.0f, 0.05f, 0.0001f, 0.1f, 1.0f, 0.05f},
        {"a fixed delta above 10", 20.0f, 30.0f, 1.0f, 40.0f, 10.0f, 30.0f, 1.0f, 40.0f},
        {"maximum timesteps below the fixed delta", 0.05f, 0.01f, 1.0f, 0.02f, 0.05f, 0.05f, 1.0f, 0.05f},
        {"a NaN fixed delta", kTimeTestNaN, 0.1f, 1.0f, 0.05f, 0.02f, 0.1f, 1.0f, 0.05f},
        {"an infinite fixed delta", kTimeTestInfinity, 0.1f, 1.0f, 0.05f, 0.02f, 0.1f, 1.0f, 0.05f},
        {"a minus infinite fixed delta", -kTimeTestInfinity, 0.1f, 1.0f, 0.05f, 0.02f, 0.1f, 1.0f, 0.05f},
        {"a NaN maximum timestep", 0.02f, kTimeTestNaN, 1.0f, 0.05f, 0.02f, 0.33333334f, 1.0f, 0.05f},
        {"an infinite maximum timestep", 0.02f, kTimeTestInfinity, 1.0f, 0.05f, 0.02f, 0.33333334f, 1.0f, 0.05f},
        {"a NaN time scale", 0.02f, 0.1f, kTimeTestNaN, 0.05f, 0.02f, 0.1f, 1.0f, 0.05f},
        {"an infinite time scale", 0.02f, 0.1f, kTimeTestInfinity, 0.05f, 0.02f, 0.1f, 1.0f, 0.05f},
    };
    for (const Case& c : cases)
    {
        objecttests::TestSequentialReader reader(TimeTestFloats({c.fixed, c.maximum, c.scale, c.particle}));
        m_Time->Transfer(reader);
        m_Time->CheckConsistency();
        EXPECT_EQ(m_Time->GetFixedDeltaTime(), c.expectFixed) << c.what;
        EXPECT_EQ(m_Time->GetMaximumDeltaTime(), c.expectMaximum) << c.what;
        EXPECT_EQ(m_Time->GetTimeScale(), c.expectScale) << c.what;
        EXPECT_EQ(m_Time->GetMaximumParticleDeltaTime(), c.expectParticle) << c.what;
    }
    EXPECT_TRUE(m_Log.Entries().empty()) << "repairs are silent";
}

TEST_F(TimeManagerTest, ANaNFixedDeltaFromTheAssetCannotHoldTheFrameForever)
{
    objecttests::TestSequentialReader reader(TimeTestFloats({kTimeTestNaN, 0.33333334f, 1.0f, 0.03f}));
    m_Time->Transfer(reader);
    m_Time->CheckConsistency();
    m_Time->PostLoadSetup(0);
    m_Time->ResetTime(true);
    PassTheFirstTwoFrames();
    FrameAfter(0.1);
    int steps = 0;
    while (m_Time->StepFixedTime() && steps < 1000)
        ++steps;
    EXPECT_EQ(steps, 7) << "the step at 0, then 0.12 s of game time in steps of the default 0.02 s";
}

TEST_F(TimeManagerTest, PostLoadSetupPreparesTheFixedLineAndBecomesTheDelayedCallClock)
{
    objecttests::TestSequentialReader reader(TimeTestFloats({0.05f, 0.33333334f, 1.0f, 0.05f}));
    m_Time->Transfer(reader);
    m_Time->PostLoadSetup(0);
    EXPECT_EQ(m_Time->GetFixedTimeHolder().smoothDeltaTime, 0.05f);
    EXPECT_FLOAT_EQ(m_Time->GetFixedTimeHolder().invDeltaTime, 20.0f);

    PassTheFirstTwoFrames();
    m_Time->StepFixedTime();
    const IFrameClock& clock = GetFrameClock();
    EXPECT_EQ(clock.GetFrameCount(), 2);
    EXPECT_EQ(clock.GetFrameTime(), m_Time->GetFrameTime());
    EXPECT_EQ(clock.GetFixedTime(), 0.0);
    EXPECT_EQ(clock.GetCurrentTime(), m_Time->GetFixedTime()) << "inside a fixed step";
    m_Time->StepFixedTime();
    m_Time->StepFixedTime();
    EXPECT_EQ(clock.GetCurrentTime(), m_Time->GetFrameTime()) << "after the fixed steps";

    SetManagerBySlot(kTimeManagerSlot, nullptr);
    DestroyObjectImmediateInternal(m_Time);
    m_Time = nullptr;
    EXPECT_EQ(GetFrameClock().GetFrameCount(), 0) << "the stand-in clock again";
}

TEST_F(TimeManagerTest, ResetTimeClearsTheClocksAndRaisesTimeReset)
{
    GetGlobalCallbacks().timeReset.Register(&TimeTestCountReset);
    s_TimeTestResets = 0;
    PassTheFirstTwoFrames();
    FrameAfter(0.5);
    m_Shell.timeSinceStartup = 250.0;
    for (const bool playing : {true, false})
    {
        m_Time->ResetTime(playing);
        const TimeHolder& frame = m_Time->GetDynamicTimeHolder();
        EXPECT_EQ(frame.currentTime, 0.0);
        EXPECT_EQ(frame.lastTime, 0.0);
        EXPECT_EQ(frame.unscaledTime, 0.0);
        EXPECT_EQ(frame.deltaTime, playing ? 0.02f : 0.0f);
        EXPECT_EQ(frame.invDeltaTime, playing ? 50.0f : 0.0f);
        EXPECT_EQ(frame.smoothDeltaTime, 0.0f);
        EXPECT_EQ(frame.smoothingWeight, 0.0f);
        const TimeHolder& fixed = m_Time->GetFixedTimeHolder();
        EXPECT_EQ(fixed.currentTime, 0.0);
        EXPECT_EQ(fixed.unscaledTime, 0.0);
        EXPECT_EQ(fixed.unscaledDeltaTime, 0.02f);
        EXPECT_EQ(fixed.invDeltaTime, 50.0f);
        EXPECT_EQ(m_Time->GetCurTime(), 0.0);
        EXPECT_EQ(m_Time->GetFrameCount(), 0);
        EXPECT_EQ(m_Time->GetRenderedFrameCount(), 0);
        EXPECT_EQ(m_Time->GetRealtimeSinceStartup(), 0.0) << "real time restarts now";
        EXPECT_TRUE(m_Time->NeedsFixedStep());
    }
    EXPECT_EQ(s_TimeTestResets, 2);
    GetGlobalCallbacks().timeReset.Unregister(&TimeTestCountReset);
}

TEST_F(TimeManagerTest, TheFirstFrameHoldsTheSecondStepsByDefaultThenRealTimeCounts)
{
    m_Time->SetTimeScale(0.5f);
    FrameAfter(0.25);
    EXPECT_EQ(m_Time->GetFrameCount(), 1) << "the held frame counts";
    EXPECT_EQ(m_Time->GetRenderedFrameCount(), 1);
    EXPECT_EQ(m_Time->GetFrameTime(), 0.0);
    EXPECT_EQ(m_Time->GetDynamicTimeHolder().unscaledTime, 0.25) << "real time is still measured";
    EXPECT_EQ(m_Time->GetDynamicTimeHolder().unscaledDeltaTime, 0.25f);

    FrameAfter(0.5);
    EXPECT_EQ(m_Time->GetFrameTime(), static_cast<double>(0.5f * 0.02f)) << "0.02 s times the scale, whatever the real time";
    EXPECT_EQ(m_Time->GetDeltaTime(), 0.01f);
    EXPECT_FLOAT_EQ(m_Time->GetInvDeltaTime(), 100.0f);
    EXPECT_EQ(m_Time->GetSmoothDeltaTime(), 0.01f) << "a cleared average takes the delta whole";
    EXPECT_EQ(m_Time->GetDynamicTimeHolder().smoothingWeight, 0.0f) << "cleared again after the default step";

    FrameAfter(0.1);
    EXPECT_NEAR(m_Time->GetFrameTime(), 0.01 + 0.05, 1e-7) << "measured real time, scaled";
    EXPECT_NEAR(m_Time->GetDeltaTime(), 0.05f, 1e-6f);
    EXPECT_NEAR(m_Time->GetSmoothDeltaTime(), 0.05f, 1e-6f);
    EXPECT_NEAR(m_Time->GetUnscaledDeltaTime(), 0.1f, 1e-6f);

    FrameAfter(0.2);
    EXPECT_NEAR(m_Time->GetDeltaTime(), 0.1f, 1e-6f);
    const float weight = 0.2f * 0.8f + 0.2f;
    const float k = 0.2f / weight;
    EXPECT_NEAR(m_Time->GetSmoothDeltaTime(), 0.1f * k + 0.05f * (1.0f - k), 1e-6f);
    EXPECT_EQ(m_Time->GetFrameCount(), 4);
}

TEST_F(TimeManagerTest, ALongFrameAdvancesAtMostTheMaximumTimestep)
{
    PassTheFirstTwoFrames();
    const double before = m_Time->GetFrameTime();
    FrameAfter(2.0);
    EXPECT_EQ(m_Time->GetFrameTime(), before + static_cast<double>(0.33333334f));
    FrameAfter(0.1);
    EXPECT_NEAR(m_Time->GetDeltaTime(), 0.1f, 1e-6f) << "the next frame measures from there";

    m_Time->SetTimeScale(2.0f);
    const double scaledBefore = m_Time->GetFrameTime();
    FrameAfter(5.0);
    EXPECT_EQ(m_Time->GetFrameTime(), scaledBefore + static_cast<double>(0.33333334f * 2.0f));
}

TEST_F(TimeManagerTest, FramesCloserThanTheMinimumStillAdvance)
{
    PassTheFirstTwoFrames();
    m_Time->SetTimeScale(2.0f);
    const double before = m_Time->GetFrameTime();
    const double step = static_cast<double>(2.0f * 0.00001f);
    FrameAfter(0.000001);
    EXPECT_EQ(m_Time->GetFrameTime(), before + step);
    FrameAfter(0.0);
    EXPECT_EQ(m_Time->GetFrameTime(), (before + step) + step);
}

TEST_F(TimeManagerTest, AScaleWithinAMillionthOfOneFollowsRealTimeExactly)
{
    PassTheFirstTwoFrames();
    FrameAfter(1.0 / 3.0);
    struct Case
    {
        float scale;
        bool exact;
    };
    for (const Case c : {Case{1.0f, true}, Case{1.0000005f, true}, Case{0.9999995f, true}, Case{1.00001f, false}})
    {
        m_Time->SetTimeScale(c.scale);
        const double current = m_Time->GetFrameTime();
        const double previousNow = m_Shell.timeSinceStartup;
        const double zeroTime = previousNow - current;
        FrameAfter(0.1 / 3.0);
        const double now = m_Shell.timeSinceStartup;
        const double elapsed = (now - zeroTime) - current;
        const double expected = c.exact ? now - zeroTime : current + static_cast<double>(static_cast<float>(elapsed) * c.scale);
        EXPECT_EQ(m_Time->GetFrameTime(), expected) << "scale " << c.scale;
    }
}

TEST_F(TimeManagerTest, AZeroScaleHoldsGameTimeWhileRealTimeRuns)
{
    PassTheFirstTwoFrames();
    FrameAfter(0.1);
    m_Time->SetTimeScale(0.0f);
    EXPECT_TRUE(m_Log.Entries().empty()) << "zero is a valid scale";
    EXPECT_EQ(StepsInThisFrame(), 7) << "steps still due when the scale dropped to 0";
    EXPECT_EQ(m_Time->GetFixedTimeHolder().unscaledTime, 0.0) << "the fixed line's real time stands still";
    const double gameTime = m_Time->GetFrameTime();
    const double fixedTime = m_Time->GetFixedTime();
    const double unscaled = m_Time->GetUnscaledTime();
    for (int frame = 0; frame < 3; ++frame)
    {
        FrameAfter(0.1);
        EXPECT_EQ(m_Time->GetFrameTime(), gameTime);
        EXPECT_EQ(m_Time->GetDeltaTime(), 0.0f);
        EXPECT_EQ(m_Time->GetInvDeltaTime(), 1.0f);
        EXPECT_EQ(StepsInThisFrame(), 0) << "the fixed clock has caught up";
        EXPECT_EQ(m_Time->GetFixedTime(), fixedTime);
    }
    EXPECT_NEAR(m_Time->GetUnscaledTime(), unscaled + 0.3, 1e-9) << "real time runs on";
}

TEST_F(TimeManagerTest, TheFirstFixedStepAfterAResetRunsAtTimeZero)
{
    EXPECT_TRUE(m_Time->NeedsFixedStep());
    ASSERT_TRUE(m_Time->StepFixedTime()) << "although the frame clock is still 0";
    EXPECT_TRUE(m_Time->IsInFixedStep());
    EXPECT_EQ(m_Time->GetFixedTime(), 0.0);
    EXPECT_EQ(m_Time->GetCurTime(), 0.0);
    EXPECT_EQ(m_Time->GetDeltaTime(), 0.02f) << "the active line is the fixed one";
    EXPECT_FALSE(m_Time->NeedsFixedStep());
    EXPECT_FALSE(m_Time->StepFixedTime());
    EXPECT_FALSE(m_Time->IsInFixedStep());
    EXPECT_EQ(m_Time->GetDeltaTime(), m_Time->GetDynamicTimeHolder().deltaTime) << "back to the frame line";
}

TEST_F(TimeManagerTest, FixedStepsFillTheFrameInEqualStepsWithTheirOwnRealTime)
{
    m_Time->SetTimeScale(0.5f);
    FrameAfter(0.0);
    EXPECT_EQ(StepsInThisFrame(), 1);
    FrameAfter(0.5); // default step: 0.01
    EXPECT_FALSE(m_Time->NeedsFixedStep());
    EXPECT_EQ(StepsInThisFrame(), 0);
    FrameAfter(0.1); // 0.05 of game time: 0.06
    EXPECT_TRUE(m_Time->NeedsFixedStep());
    const double expectedTimes[] = {0.02, 0.04, 0.06};
    const double expectedUnscaled[] = {0.52, 0.56, 0.60};
    double previousUnscaled = 0.0;
    double previousTime = 0.0;
    for (int i = 0; i < 3; ++i)
    {
        ASSERT_TRUE(m_Time->StepFixedTime()) << i;
        EXPECT_NEAR(m_Time->GetCurTime(), expectedTimes[i], 1e-7);
        EXPECT_EQ(m_Time->GetFixedTimeHolder().lastTime, previousTime);
        EXPECT_EQ(m_Time->GetCurTime(), previousTime + static_cast<double>(0.02f));
        previousTime = m_Time->GetCurTime();
        EXPECT_EQ(m_Time->GetDeltaTime(), 0.02f) << "every step is the fixed delta";
        EXPECT_NEAR(m_Time->GetUnscaledTime(), expectedUnscaled[i], 1e-6) << "the frame's real time, shifted back by the lag";
        EXPECT_NEAR(m_Time->GetUnscaledDeltaTime(), expectedUnscaled[i] - previousUnscaled, 1e-6);
        previousUnscaled = expectedUnscaled[i];
    }
    EXPECT_FALSE(m_Time->StepFixedTime());
}

TEST_F(TimeManagerTest, ALoadedLevelRestartsItsClockWithTheTwoFramePattern)
{
    PassTheFirstTwoFrames();
    FrameAfter(1.0);
    const double loadedAt = m_Time->GetFrameTime();
    m_Time->DidLoadLevel();
    EXPECT_EQ(m_Time->GetTimeSinceLevelLoad(), 0.0);
    FrameAfter(3.0);
    EXPECT_EQ(m_Time->GetFrameTime(), loadedAt) << "a long load does not count";
    EXPECT_EQ(m_Time->GetTimeSinceLevelLoad(), 0.0);
    FrameAfter(3.0);
    EXPECT_NEAR(m_Time->GetTimeSinceLevelLoad(), 0.02, 1e-7);
    FrameAfter(0.05);
    EXPECT_NEAR(m_Time->GetTimeSinceLevelLoad(), 0.07, 1e-7);
}

TEST_F(TimeManagerTest, NegativeAndNaNScalesAreRefused)
{
    m_Time->SetTimeScale(0.5f);
    for (const float bad : {-1.0f, -0.0001f, kTimeTestNaN, -kTimeTestInfinity})
    {
        m_Log.Clear();
        m_Time->SetTimeScale(bad);
        EXPECT_EQ(m_Time->GetTimeScale(), 0.5f) << bad;
        ASSERT_EQ(m_Log.Entries().size(), 1u) << bad;
        EXPECT_EQ(m_Log.Entries()[0].message, "Time.timeScale is out of range. The value cannot be less than 0.0");
        EXPECT_EQ(m_Log.Entries()[0].mode & kLogModeError, kLogModeError);
    }
    m_Log.Clear();
    m_Time->SetTimeScale(0.0f);
    EXPECT_EQ(m_Time->GetTimeScale(), 0.0f);
    m_Time->SetTimeScale(7.0f);
    EXPECT_EQ(m_Time->GetTimeScale(), 7.0f);
    EXPECT_TRUE(m_Log.Entries().empty());
}

TEST_F(TimeManagerTest, ScriptsReadTheActiveLine)
{
    PassTheFirstTwoFrames();
    FrameAfter(0.05);
    const double loadedAt = m_Time->GetFrameTime();
    m_Time->DidLoadLevel();
    FrameAfter(0.0);
    FrameAfter(0.0);
    const TimeHolder frame = m_Time->GetDynamicTimeHolder();
    struct Quantity
    {
        const char* name;
        double value;
        double expected;
    };
    const auto check = [&](const std::vector<Quantity>& quantities, const char* when) {
        for (const Quantity& q : quantities)
            EXPECT_EQ(q.value, q.expected) << q.name << " " << when;
    };
    check({{"time", m_Time->GetCurTime(), frame.currentTime},
           {"timeSinceLevelLoad", m_Time->GetTimeSinceLevelLoad(), frame.currentTime - loadedAt},
           {"deltaTime", m_Time->GetDeltaTime(), frame.deltaTime},
           {"unscaledTime", m_Time->GetUnscaledTime(), frame.unscaledTime},
           {"unscaledDeltaTime", m_Time->GetUnscaledDeltaTime(), frame.unscaledDeltaTime},
           {"smoothDeltaTime", m_Time->GetSmoothDeltaTime(), frame.smoothDeltaTime},
           {"fixedTime", m_Time->GetFixedTime(), m_Time->GetFixedTimeHolder().currentTime},
           {"fixedDeltaTime", m_Time->GetFixedDeltaTime(), 0.02f},
           {"timeScale", m_Time->GetTimeScale(), 1.0f},
           {"frameCount", static_cast<double>(m_Time->GetFrameCount()), 5.0},
           {"renderedFrameCount", static_cast<double>(m_Time->GetRenderedFrameCount()), 5.0},
           {"realtimeSinceStartup", m_Time->GetRealtimeSinceStartup(), m_Shell.timeSinceStartup - 100.0}},
          "in the frame");

    ASSERT_TRUE(m_Time->StepFixedTime());
    const TimeHolder fixed = m_Time->GetFixedTimeHolder();
    check({{"time", m_Time->GetCurTime(), fixed.currentTime},
           {"deltaTime", m_Time->GetDeltaTime(), 0.02f},
           {"unscaledTime", m_Time->GetUnscaledTime(), fixed.unscaledTime},
           {"unscaledDeltaTime", m_Time->GetUnscaledDeltaTime(), fixed.unscaledDeltaTime},
           {"smoothDeltaTime", m_Time->GetSmoothDeltaTime(), 0.02f},
           {"timeSinceLevelLoad", m_Time->GetTimeSinceLevelLoad(), fixed.currentTime - loadedAt}},
          "in a fixed step");
}

TEST(TimeManager, InverseDeltaIsGuardedBelowAHundredThousandth)
{
    struct Case
    {
        float dt;
        float inverse;
    };
    const Case cases[] = {{0.02f, 50.0f}, {0.5f, 2.0f}, {0.00002f, 1.0f / 0.00002f}, {0.00001f, 1.0f}, {0.0f, 1.0f}, {-0.5f, 1.0f}};
    for (const Case& c : cases)
        EXPECT_EQ(CalcInvDeltaTime(c.dt), c.inverse) << c.dt;
}
