#include "Platform/Host/iOS/ProcessCrashInfo.h"
#include <gtest/gtest.h>
#include <string>

namespace
{
int32_t g_CrashInfoExitStatus = -1;

class ProcessCrashInfoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_CrashInfoExitStatus = -1;
        m_Previous = SetProcessExitFunction([](int32_t status) { g_CrashInfoExitStatus = status; });
    }
    void TearDown() override
    {
        SetProcessExitFunction(m_Previous);
        ClearProcessCrashInfo();
    }
    ProcessExitFunction m_Previous = nullptr;
};
}  // namespace

TEST_F(ProcessCrashInfoTest, KeepsCopiesOfTheThreeTextsAndTheFlag)
{
    std::string first = "NullReferenceException", second = "Object reference not set", third = "at Game.Start ()";
    SetScriptExceptionCrashTexts(first.c_str(), second.c_str(), third.c_str());
    first.assign(first.size(), 'x');
    EXPECT_STREQ(GetScriptExceptionCrashText(0), "NullReferenceException") << "a copy, not the caller's buffer";
    EXPECT_STREQ(GetScriptExceptionCrashText(1), "Object reference not set");
    EXPECT_STREQ(GetScriptExceptionCrashText(2), "at Game.Start ()");
    EXPECT_EQ(GetScriptExceptionCrashText(3), nullptr);
    EXPECT_EQ(GetScriptExceptionCrashText(-1), nullptr);

    EXPECT_FALSE(IsEndingOnScriptException());
    SetEndingOnScriptException(true);
    EXPECT_TRUE(IsEndingOnScriptException());
    ClearProcessCrashInfo();
    EXPECT_FALSE(IsEndingOnScriptException());
    EXPECT_EQ(GetScriptExceptionCrashText(0), nullptr);
}

TEST_F(ProcessCrashInfoTest, EndingTheProcessGoesThroughTheInstalledExit)
{
    EndProcessImmediately(1);
    EXPECT_EQ(g_CrashInfoExitStatus, 1);
}
