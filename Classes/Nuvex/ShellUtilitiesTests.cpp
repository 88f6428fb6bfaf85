#include "Classes/Nuvex/ShellUtilities.h"

#include <gtest/gtest.h>
#include "Platform/Host/iOS/DebugAlert.h"
#include "Platform/Host/iOS/HostPasteboard.h"
#include "Runtime/BaseClasses/GlobalCallbacks.h"
#include "Runtime/Utilities/PlatformShellForTests.h"

namespace
{
TEST(ShellUtilities, TheCopyBufferRoundTripsThroughThePasteboard)
{
    UIPasteboard::generalPasteboard().clear();
    EXPECT_EQ(GetPasteboardString(), core::string()) << "an empty pasteboard reads as empty text";
    SetPasteboardString(core::string("Home run! \xE2\x9A\xBE"));
    EXPECT_EQ(GetPasteboardString(), core::string("Home run! \xE2\x9A\xBE"));
    SetPasteboardString(core::string(""));
    EXPECT_EQ(GetPasteboardString(), core::string());
    UIPasteboard::generalPasteboard().clear();
}

// The alert under test: recorded when shown, its button pressed by the run
// loop on its third turn.
struct ShellAlertRecord
{
    DebugAlertController alert{};
    int shown = 0;
    int pumps = 0;
    std::vector<double> runs;
};
ShellAlertRecord s_ShellAlert;

TEST(ShellUtilities, TheBlockingAlertPumpsEveryTenthOfASecondUntilOk)
{
    s_ShellAlert = ShellAlertRecord();
    const DebugAlertPresenter previousPresenter = SetDebugAlertPresenter([](const DebugAlertController& alert) {
        s_ShellAlert.alert = alert;
        ++s_ShellAlert.shown;
    });
    const DebugAlertRunLoop previousRunLoop = SetDebugAlertRunLoop([](double seconds) {
        s_ShellAlert.runs.push_back(seconds);
        if (s_ShellAlert.runs.size() == 3)
            s_ShellAlert.alert.action.handler(s_ShellAlert.alert.action.context);
    });
    ShowBlockingDebugAlert("attach now", [] { ++s_ShellAlert.pumps; });
    SetDebugAlertRunLoop(previousRunLoop);
    SetDebugAlertPresenter(previousPresenter);

    EXPECT_EQ(s_ShellAlert.shown, 1);
    EXPECT_STREQ(s_ShellAlert.alert.title, "Debug");
    EXPECT_STREQ(s_ShellAlert.alert.message, "attach now");
    EXPECT_STREQ(s_ShellAlert.alert.action.title, "Ok");
    EXPECT_EQ(s_ShellAlert.pumps, 3) << "once per turn until the button is pressed, then it returns at once";
    EXPECT_EQ(s_ShellAlert.runs, (std::vector<double>{0.1, 0.1, 0.1}));
}

TEST(ShellUtilities, AnAlertAnsweredAtOnceDoesNotPump)
{
    s_ShellAlert = ShellAlertRecord();
    const DebugAlertPresenter previous = SetDebugAlertPresenter(
        [](const DebugAlertController& alert) { alert.action.handler(alert.action.context); });
    ShowBlockingDebugAlert("x", [] { ++s_ShellAlert.pumps; });
    SetDebugAlertPresenter(previous);
    EXPECT_EQ(s_ShellAlert.pumps, 0);
}

void ShellSessionCallback(int32_t, uint64_t, uint64_t) {}
void ShellSessionCallbackWithData(const void*, int32_t, uint64_t, uint64_t) {}

TEST(ShellUtilities, SessionCallbackRegistrationRefusesTheHundredAndTwentyNinth)
{
    PlayerSessionCallbacks& list = GetGlobalCallbacks().playerSessionChanged;
    const uint32_t before = list.GetCount();
    static int s_Data[kMaxCallback];
    uint32_t added = 0;
    while (list.GetCount() < kMaxCallback)
        ASSERT_TRUE(list.Register(&ShellSessionCallbackWithData, &s_Data[added++]));
    {
        shelltest::ScopedLogCapture log;
        EXPECT_FALSE(list.Register(&ShellSessionCallback));
        ASSERT_EQ(log.GetEntries().size(), 1u);
        EXPECT_EQ(log.GetEntries()[0].message, "Callback registration failed. Increase kMaxCallback.");
    }
    EXPECT_EQ(list.GetCount(), kMaxCallback) << "the registered callbacks stay";
    for (uint32_t i = 0; i < added; ++i)
        list.Unregister(&ShellSessionCallbackWithData, &s_Data[i]);
    EXPECT_EQ(list.GetCount(), before);
}
} // namespace
