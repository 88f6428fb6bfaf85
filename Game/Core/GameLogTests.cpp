#include <gtest/gtest.h>
#include "Game/Core/GameLogRecorder.h"

namespace
{
using Game::GameLogKind;

TEST(GameLog, CallsDoNothingWithoutAnObserverAndAreCountedWithOne)
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(2);
    args->Begin()[0] = ScriptingStringNew("Table");
    args->Begin()[1] = ScriptBox(int32_t{7});
    Game::GameLog::ErrorFormat(ScriptingStringNew("{0} {1}"), args);  // no observer: no effect

    GameLogTesting::Recorder log;
    Game::GameLog::ErrorFormat(ScriptingStringNew("{0} {1}"), args);
    Game::GameLog::WarningFormat(ScriptingStringNew("{0}"), args);
    Game::GameLog::Error(ScriptingStringNew("plain"));
    Game::GameLog::Break();
    Game::GameLog::InfoFormat(ScriptingStringNew("{1}"), args);
    Game::GameLog::Info(ScriptingStringNew("info"));
    Game::GameLog::Warning(ScriptingStringNew("warning"));
    ASSERT_EQ(7u, log.Entries().size());
    EXPECT_EQ(1, log.Count(GameLogKind::Info));
    EXPECT_EQ(1, log.Count(GameLogKind::Warning));
    EXPECT_EQ("warning", log.Entries()[6].text);
    EXPECT_EQ(1, log.Count(GameLogKind::InfoFormat));
    EXPECT_EQ(1, log.Count(GameLogKind::ErrorFormat));
    EXPECT_EQ(1, log.Count(GameLogKind::WarningFormat));
    EXPECT_EQ(1, log.Count(GameLogKind::Error));
    EXPECT_EQ(1, log.Count(GameLogKind::Break));
    EXPECT_EQ("{0} {1}", log.Entries()[0].text);
    EXPECT_EQ((std::vector<std::string>{"Table", "7"}), log.Entries()[0].args);
    EXPECT_EQ("plain", log.Entries()[2].text);
}
}  // namespace
