#include <gtest/gtest.h>
#include "Game/Match/Actors/SessionMarker.h"
#include "Game/Match/Actors/UnscaledClock.h"
#include "Game/Match/Actors/testing/UnscaledTestClock.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "ScriptApi/Core/Time.h"

namespace
{
TEST(UnscaledClock, ReadsTheEnginesUnscaledTimeAndFrameDuration)
{
    ActorTesting::InstallUnscaledTestClock(12.5f, 0.25f);
    EXPECT_EQ(NuvexEngine::Time::get_unscaledTime(), Game::UnscaledClock::get_Time());
    EXPECT_EQ(NuvexEngine::Time::get_unscaledDeltaTime(), Game::UnscaledClock::get_DeltaTime());
    EXPECT_EQ(12.5f, Game::UnscaledClock::get_Time());
    EXPECT_EQ(0.25f, Game::UnscaledClock::get_DeltaTime());
    ActorTesting::UnscaledTestClock() = ActorTesting::UnscaledTestClockValues();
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
