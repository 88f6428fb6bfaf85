#include <gtest/gtest.h>
#include "Runtime/Input/TimeBindings.h"
#include "Runtime/Misc/PlayerLoop/PlayerLoopForTests.h"
#include "Runtime/Scripting/ScriptingApi.h"

namespace
{
using namespace playerlooptests;

class TimeBindingsTest : public PlayerLoopTest
{
protected:
    void SetUp() override
    {
        PlayerLoopTest::SetUp();
        m_Time = MakeTimeManager();
    }
    void FrameAfter(double seconds)
    {
        m_Shell.timeSinceStartup += seconds;
        m_Time->Update();
    }
    // Past the held frame and the default step, so that frames measure real time.
    void RunFrames(int count, double seconds)
    {
        FrameAfter(0.0);
        FrameAfter(0.0);
        for (int i = 0; i < count; ++i)
            FrameAfter(seconds);
    }

    TimeManager* m_Time = nullptr;
};

TEST_F(TimeBindingsTest, GettersReadTheFrameRecordOutsideFixedSteps)
{
    RunFrames(3, 0.1);
    const TimeHolder& frame = m_Time->GetDynamicTimeHolder();
    EXPECT_FLOAT_EQ(Time_Bindings::GetTime(), static_cast<float>(frame.currentTime));
    EXPECT_FLOAT_EQ(Time_Bindings::GetDeltaTime(), frame.deltaTime);
    EXPECT_FLOAT_EQ(Time_Bindings::GetUnscaledTime(), static_cast<float>(frame.unscaledTime));
    EXPECT_FLOAT_EQ(Time_Bindings::GetUnscaledDeltaTime(), frame.unscaledDeltaTime);
    EXPECT_FLOAT_EQ(Time_Bindings::GetSmoothDeltaTime(), frame.smoothDeltaTime);
    EXPECT_FLOAT_EQ(Time_Bindings::GetFixedDeltaTime(), 0.02f);
    EXPECT_EQ(Time_Bindings::GetFrameCount(), m_Time->GetFrameCount());
    EXPECT_EQ(Time_Bindings::GetRenderedFrameCount(), m_Time->GetRenderedFrameCount());
    EXPECT_GT(Time_Bindings::GetFrameCount(), 0);
}

TEST_F(TimeBindingsTest, GettersReadTheFixedRecordInsideAFixedStep)
{
    RunFrames(2, 0.1);
    ASSERT_TRUE(m_Time->StepFixedTime());
    const TimeHolder& fixed = m_Time->GetFixedTimeHolder();
    EXPECT_FLOAT_EQ(Time_Bindings::GetTime(), static_cast<float>(fixed.currentTime));
    EXPECT_FLOAT_EQ(Time_Bindings::GetDeltaTime(), fixed.deltaTime);
    EXPECT_FLOAT_EQ(Time_Bindings::GetFixedTime(), static_cast<float>(fixed.currentTime));
    EXPECT_NE(Time_Bindings::GetTime(), static_cast<float>(m_Time->GetFrameTime()));
    while (m_Time->StepFixedTime())
    {
    }
    EXPECT_FLOAT_EQ(Time_Bindings::GetTime(), static_cast<float>(m_Time->GetFrameTime()));
}

TEST_F(TimeBindingsTest, TimeScaleRefusesNegativeValuesWithTheLoggedError)
{
    Time_Bindings::SetTimeScale(0.5f);
    EXPECT_FLOAT_EQ(Time_Bindings::GetTimeScale(), 0.5f);
    m_Log.Clear();
    Time_Bindings::SetTimeScale(-1.0f);
    EXPECT_FLOAT_EQ(Time_Bindings::GetTimeScale(), 0.5f);
    EXPECT_EQ(m_Log.Count("Time.timeScale is out of range. The value cannot be less than 0.0"), 1);
}

TEST_F(TimeBindingsTest, TimeSinceLevelLoadRestartsAfterASceneLoad)
{
    RunFrames(5, 0.25);
    ASSERT_GT(Time_Bindings::GetTime(), 1.0f);
    m_Time->DidLoadLevel();
    EXPECT_NEAR(Time_Bindings::GetTimeSinceLevelLoad(), 0.0f, 1e-6f);
    FrameAfter(0.0);
    FrameAfter(0.0);
    FrameAfter(0.25);
    EXPECT_GT(Time_Bindings::GetTimeSinceLevelLoad(), 0.0f);
    EXPECT_LT(Time_Bindings::GetTimeSinceLevelLoad(), Time_Bindings::GetTime());
}

// Late in a long session the offset and the time are large: narrowing each
// before the sum would leave a visible error.
TEST_F(TimeBindingsTest, SumsAndDifferencesAreTakenInSixtyFourBitsBeforeNarrowing)
{
    m_Shell.timeSinceStartup = 1.0e7;
    m_Time->ResetTime(true);
    m_Shell.timeSinceStartup = 1.0e7 + 0.125;
    EXPECT_FLOAT_EQ(Time_Bindings::GetRealtimeSinceStartup(), 0.125f);
}

TEST_F(TimeBindingsTest, ReadersAnswerZeroWithoutATimeManager)
{
    SetManagerBySlot(kTimeManagerSlot, nullptr);
    EXPECT_EQ(Time_Bindings::GetTime(), 0.0f);
    EXPECT_EQ(Time_Bindings::GetFrameCount(), 0);
    Time_Bindings::SetTimeScale(2.0f);
    EXPECT_EQ(Time_Bindings::GetTimeScale(), 0.0f);
}

TEST_F(TimeBindingsTest, RegistersTheThirteenTimeCalls)
{
    RegisterTimeInternalCalls();
    for (const char* name : {"get_time", "get_timeSinceLevelLoad", "get_deltaTime", "get_fixedTime", "get_unscaledTime",
                             "get_unscaledDeltaTime", "get_fixedDeltaTime", "get_smoothDeltaTime", "get_timeScale",
                             "set_timeScale", "get_frameCount", "get_renderedFrameCount", "get_realtimeSinceStartup"})
        EXPECT_NE(RuntimeResolveInternalCall((std::string("NuvexEngine.Time::") + name).c_str()), nullptr) << name;
    auto getFrameCount = reinterpret_cast<int32_t (*)()>(RuntimeResolveInternalCall("NuvexEngine.Time::get_frameCount"));
    RunFrames(2, 0.1);
    EXPECT_EQ(getFrameCount(), m_Time->GetFrameCount());
}
} // namespace
