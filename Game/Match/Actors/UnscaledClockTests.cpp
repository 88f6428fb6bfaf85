#include <gtest/gtest.h>
#include "Game/Match/Actors/SessionMarker.h"
#include "Game/Match/Actors/UnscaledClock.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "ScriptApi/Core/Time.h"

namespace
{
float UnscaledClockTestTime()
{
    return 12.5f;
}
float UnscaledClockTestDelta()
{
    return 0.25f;
}

TEST(UnscaledClock, ReadsTheEnginesUnscaledTimeAndFrameDuration)
{
    AddInternalCall("NuvexEngine.Time::get_unscaledTime", reinterpret_cast<const void*>(&UnscaledClockTestTime));
    AddInternalCall("NuvexEngine.Time::get_unscaledDeltaTime", reinterpret_cast<const void*>(&UnscaledClockTestDelta));
    EXPECT_EQ(NuvexEngine::Time::get_unscaledTime(), Game::UnscaledClock::get_Time());
    EXPECT_EQ(NuvexEngine::Time::get_unscaledDeltaTime(), Game::UnscaledClock::get_DeltaTime());
}
}  // namespace

namespace
{
TEST(SessionMarker, IsAPlainObjectWithNothingOfItsOwn)
{
    static_assert(sizeof(Game::SessionMarker) == sizeof(ScriptingObject), "no fields");
    EXPECT_NE(nullptr, ScriptNew<Game::SessionMarker>());
}
}  // namespace
