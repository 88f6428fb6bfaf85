#include "ScriptApi/Core/Time.h"
#include <gtest/gtest.h>
#include <string>
#include "ScriptApi/SharedInternals/ScriptApiTestSupport.h"

using NuvexEngine::Time;
using NuvexEngine::WaitForSecondsRealtime;

namespace
{
// The engine's clock as the stand-in natives give it: each getter answers
// its own value and records its name.
struct TimeTestClock
{
    std::string calls;
    float realtime = 0.0f;
    float timeScale = 1.0f;
};
TimeTestClock& TimeClock()
{
    static TimeTestClock s_Clock;
    return s_Clock;
}

template<int N>
float TimeTestGetter()
{
    TimeClock().calls += std::to_string(N) + " ";
    return static_cast<float>(N) + 0.5f;
}
float TimeTestRealtime()
{
    TimeClock().calls += "realtime ";
    return TimeClock().realtime;
}
float TimeTestGetScale()
{
    return TimeClock().timeScale;
}
// What the engine's setter does: a negative scale is refused.
void TimeTestSetScale(float value)
{
    TimeClock().calls += "set(" + std::to_string(value) + ") ";
    if (!(value < 0.0f))
        TimeClock().timeScale = value;
}
int32_t TimeTestFrameCount()
{
    return 41;
}
int32_t TimeTestRenderedFrameCount()
{
    return 40;
}

class ScriptTime : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TimeClock() = TimeTestClock();
        const std::pair<const char*, const void*> natives[] = {
            {"NuvexEngine.Time::get_time", reinterpret_cast<const void*>(&TimeTestGetter<1>)},
            {"NuvexEngine.Time::get_timeSinceLevelLoad", reinterpret_cast<const void*>(&TimeTestGetter<2>)},
            {"NuvexEngine.Time::get_deltaTime", reinterpret_cast<const void*>(&TimeTestGetter<3>)},
            {"NuvexEngine.Time::get_fixedTime", reinterpret_cast<const void*>(&TimeTestGetter<4>)},
            {"NuvexEngine.Time::get_unscaledTime", reinterpret_cast<const void*>(&TimeTestGetter<5>)},
            {"NuvexEngine.Time::get_unscaledDeltaTime", reinterpret_cast<const void*>(&TimeTestGetter<6>)},
            {"NuvexEngine.Time::get_fixedDeltaTime", reinterpret_cast<const void*>(&TimeTestGetter<7>)},
            {"NuvexEngine.Time::get_smoothDeltaTime", reinterpret_cast<const void*>(&TimeTestGetter<8>)},
            {"NuvexEngine.Time::get_timeScale", reinterpret_cast<const void*>(&TimeTestGetScale)},
            {"NuvexEngine.Time::set_timeScale", reinterpret_cast<const void*>(&TimeTestSetScale)},
            {"NuvexEngine.Time::get_frameCount", reinterpret_cast<const void*>(&TimeTestFrameCount)},
            {"NuvexEngine.Time::get_renderedFrameCount", reinterpret_cast<const void*>(&TimeTestRenderedFrameCount)},
            {"NuvexEngine.Time::get_realtimeSinceStartup", reinterpret_cast<const void*>(&TimeTestRealtime)},
        };
        for (const auto& native : natives)
            AddInternalCall(native.first, native.second);
    }
};

TEST_F(ScriptTime, EachMemberReachesItsOwnBinding)
{
    EXPECT_EQ(Time::get_time(), 1.5f);
    EXPECT_EQ(Time::get_timeSinceLevelLoad(), 2.5f);
    EXPECT_EQ(Time::get_deltaTime(), 3.5f);
    EXPECT_EQ(Time::get_fixedTime(), 4.5f);
    EXPECT_EQ(Time::get_unscaledTime(), 5.5f);
    EXPECT_EQ(Time::get_unscaledDeltaTime(), 6.5f);
    EXPECT_EQ(Time::get_fixedDeltaTime(), 7.5f);
    EXPECT_EQ(Time::get_smoothDeltaTime(), 8.5f);
    EXPECT_EQ(Time::get_frameCount(), 41);
    EXPECT_EQ(Time::get_renderedFrameCount(), 40);
    EXPECT_EQ(TimeClock().calls, "1 2 3 4 5 6 7 8 ");
}

TEST_F(ScriptTime, TheScaleIsSetThroughTheEngineWhichRefusesNegativeValues)
{
    Time::set_timeScale(0.0f);
    EXPECT_EQ(Time::get_timeScale(), 0.0f);
    Time::set_timeScale(-1.0f);
    EXPECT_EQ(Time::get_timeScale(), 0.0f) << "the previous scale stays";
    EXPECT_EQ(TimeClock().calls, "set(0.000000) set(-1.000000) ") << "the script side forwards every value unchecked";
}

TEST_F(ScriptTime, RealtimeWaitEndsAfterItsSpanOfRealTimeComparedStrictly)
{
    TimeClock().realtime = 10.0f;
    auto* wait = static_cast<WaitForSecondsRealtime*>(ScriptingObjectNew(ScriptingClassOf<WaitForSecondsRealtime>()));
    wait->Construct(2.0f);
    EXPECT_EQ(wait->waitTime, 12.0f) << "the end is fixed at construction";
    Time::set_timeScale(0.0f);
    EXPECT_TRUE(wait->MoveNext());
    EXPECT_EQ(wait->get_Current(), nullptr);
    TimeClock().realtime = 11.99f;
    EXPECT_TRUE(wait->MoveNext()) << "scaled time stands still; real time runs";
    TimeClock().realtime = 12.0f;
    EXPECT_FALSE(wait->MoveNext()) << "strictly below the end keeps waiting";

    auto* immediate = static_cast<WaitForSecondsRealtime*>(ScriptingObjectNew(ScriptingClassOf<WaitForSecondsRealtime>()));
    immediate->Construct(0.0f);
    EXPECT_FALSE(immediate->MoveNext()) << "a zero wait ends on its first step";
}

TEST(ScriptWaitInstructions, WaitForSecondsHoldsOnlyItsSecondsFirstAfterTheHeader)
{
    ScriptingClassPtr klass = ScriptingClassOf<NuvexEngine::WaitForSeconds>();
    ScriptingFieldPtr field = ScriptingClassGetField(klass, "m_Seconds");
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(ScriptingFieldGetOffset(field), static_cast<int>(sizeof(ScriptingObject)));
}
}  // namespace
