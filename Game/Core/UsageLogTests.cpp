#include "Game/Core/UsageLog.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
std::vector<std::string> g_UsageLogTestCalls;

void UsageLogTestLogin(const char* key)
{
    g_UsageLogTestCalls.push_back(std::string("login ") + (key != nullptr ? "[" + std::string(key) + "]" : "null"));
}
void UsageLogTestActive(const char* key)
{
    g_UsageLogTestCalls.push_back(std::string("active ") + (key != nullptr ? "[" + std::string(key) + "]" : "null"));
}
void UsageLogTestMode(int32_t mode)
{
    g_UsageLogTestCalls.push_back("mode " + std::to_string(mode));
}

class UsageLogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_UsageLogTestCalls.clear();
        const Game::UsageLogNatives natives = {&UsageLogTestLogin, &UsageLogTestActive, &UsageLogTestMode};
        Game::SetUsageLogNatives(&natives);
    }
    void TearDown() override { Game::SetUsageLogNatives(nullptr); }
};
}  // namespace

TEST_F(UsageLogTest, EachCallReachesItsNativeWithTheTextAsUtf8)
{
    Game::UsageLog::LogForLogin(ScriptingStringNew("build-\xea\xb0\x80 42"));
    Game::UsageLog::LogForActive(ScriptingStringNew(""));
    Game::UsageLog::LogForActive(nullptr);
    Game::UsageLog::SetServiceMode(-1);
    EXPECT_EQ(g_UsageLogTestCalls,
              (std::vector<std::string>{"login [build-\xea\xb0\x80 42]", "active []", "active null", "mode -1"}));
}

TEST_F(UsageLogTest, WithoutNativesTheCallsDoNothing)
{
    Game::SetUsageLogNatives(nullptr);
    Game::UsageLog::LogForLogin(ScriptingStringNew("k"));
    Game::UsageLog::SetServiceMode(1);
    EXPECT_TRUE(g_UsageLogTestCalls.empty());
}
