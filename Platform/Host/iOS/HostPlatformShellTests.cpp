#include "Platform/Host/iOS/HostPlatformShell.h"
#include "Platform/Host/iOS/DebugAlert.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
std::vector<std::string> s_Answered;

void AnswerAlert(const char* text)
{
    s_Answered.emplace_back(text);
}

TEST(HostPlatformShell, HasNoAdvertisingIdentifier)
{
    HostPlatformShell shell;
    EXPECT_EQ(shell.GetAdvertisingIdentifier(), nullptr);
    EXPECT_FALSE(shell.IsAdvertisingTrackingEnabled());
}

TEST(HostPlatformShell, DebugMessageGoesToTheInstalledResponder)
{
    s_Answered.clear();
    DebugAlertResponder previous = SetDebugAlertResponder(&AnswerAlert);
    GetHostPlatformShell().ShowBlockingDebugMessage("hello");
    SetDebugAlertResponder(previous);
    EXPECT_EQ(s_Answered, std::vector<std::string>{"hello"});
}

TEST(HostPlatformShell, BundleIsTheExecutablesFolder)
{
    HostPlatformShell shell;
    std::string folder = shell.GetApplicationContentsPath();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder[0], '/');
    EXPECT_NE(folder.back(), '/');
    EXPECT_EQ(shell.GetApplicationContentsPath(), shell.GetApplicationContentsPath()) << "looked up once and kept";
}

TEST(HostPlatformShell, TimeSinceStartupNeverGoesBack)
{
    HostPlatformShell shell;
    double first = shell.GetTimeSinceStartup();
    double second = shell.GetTimeSinceStartup();
    EXPECT_GE(first, 0.0);
    EXPECT_GE(second, first);
}
}

namespace
{
TEST(HostPlatformShell, LibraryFolderIsAnAbsoluteFolderOrNone)
{
    HostPlatformShell shell;
    const char* library = shell.GetUserLibraryDirectory();
    if (library != nullptr)
    {
        EXPECT_EQ(library[0], '/');
        EXPECT_NE(std::string(library), std::string(shell.GetUserDocumentsDirectory() ? shell.GetUserDocumentsDirectory() : ""));
    }
    EXPECT_EQ(shell.GetUserLibraryDirectory(), shell.GetUserLibraryDirectory()) << "looked up once and kept";
}
}

namespace
{
// The first reading of the engine clock defines its start: it is exactly 0.
// Run in a fresh process so no earlier test has read the clock.
TEST(HostPlatformShellDeathTest, FirstClockReadingIsZero)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            HostPlatformShell shell;
            double first = shell.GetTimeSinceStartup();
            double second = shell.GetTimeSinceStartup();
            exit(first == 0.0 && second >= 0.0 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}
}
