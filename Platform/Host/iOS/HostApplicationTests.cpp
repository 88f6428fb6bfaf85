#include "Platform/Host/iOS/HostApplication.h"
#include <gtest/gtest.h>
#include <csignal>
#include <functional>
#include <string>
#include "Platform/Host/iOS/HostDisplayLink.h"
#include "Platform/Host/iOS/HostRunLoop.h"
#include "Platform/Host/iOS/SystemLog.h"

namespace
{
std::string s_HostApplicationTestEvents;
std::function<void()> s_HostApplicationTestOnActive;

class HostApplicationTestDelegate : public UIApplicationDelegate
{
public:
    bool applicationWillFinishLaunchingWithOptions(UIApplication*, NSMutableDictionary*) override
    {
        s_HostApplicationTestEvents += "willFinish,";
        return true;
    }
    bool applicationDidFinishLaunchingWithOptions(UIApplication* application, NSMutableDictionary*) override
    {
        EXPECT_EQ(application->delegate(), this);
        s_HostApplicationTestEvents += "didFinish,";
        return true;
    }
    void applicationDidBecomeActive(UIApplication* application) override
    {
        EXPECT_EQ(application->applicationState(), UIApplication::kActive);
        s_HostApplicationTestEvents += "active,";
        if (s_HostApplicationTestOnActive)
            std::exchange(s_HostApplicationTestOnActive, nullptr)();
    }
    void applicationWillResignActive(UIApplication*) override { s_HostApplicationTestEvents += "resign,"; }
    void applicationDidEnterBackground(UIApplication*) override { s_HostApplicationTestEvents += "background,"; }
    void applicationWillEnterForeground(UIApplication*) override { s_HostApplicationTestEvents += "foreground,"; }
    void applicationDidReceiveMemoryWarning(UIApplication*) override { s_HostApplicationTestEvents += "memory,"; }
    void applicationWillTerminate(UIApplication*) override { s_HostApplicationTestEvents += "terminate"; }
};

class HostApplicationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetHostRunLoopForTests();
        ResetHostApplicationForTests();
        HostSetDisplayLinkFrameBudget(-1);
        s_HostApplicationTestEvents.clear();
        s_HostApplicationTestOnActive = nullptr;
        RegisterClass("HostApplicationTestDelegate",
                      {{"new", [](NSObject*, NSObject*) -> NSObject* { return new HostApplicationTestDelegate(); }}});
    }
    void TearDown() override
    {
        UnregisterClass("HostApplicationTestDelegate");
        ResetHostRunLoopForTests();
        ResetHostApplicationForTests();
        HostSetDisplayLinkFrameBudget(-1);
    }
    int Run() { return UIApplicationMain(0, nullptr, nullptr, "HostApplicationTestDelegate"); }
};
} // namespace

TEST_F(HostApplicationTest, TheDelegateIsMadeByNameLaunchedActivatedAndTerminatedWhenNothingIsLeftToRun)
{
    int turns = 0;
    s_HostApplicationTestOnActive = [&turns] { PerformAfterDelay(&turns, 0.0, [&turns] { ++turns; }); };
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(turns, 1) << "the zero-delay perform ran on the run loop";
    EXPECT_EQ(s_HostApplicationTestEvents, "willFinish,didFinish,active,resign,background,terminate");
    EXPECT_NE(UIApplication::sharedApplication()->delegate(), nullptr) << "kept until the process ends";
    EXPECT_EQ(UIApplication::sharedApplication()->applicationState(), UIApplication::kBackground);
    EXPECT_EQ(HostApplicationEndingSignal(), 0);
}

TEST_F(HostApplicationTest, AnUnknownDelegateClassIsLoggedAndNothingRuns)
{
    std::string logged;
    auto previous = SetSystemLogSink([&logged](const char* line) { logged += line; });
    EXPECT_EQ(UIApplicationMain(0, nullptr, nullptr, "NoSuchDelegate"), 1);
    SetSystemLogSink(previous);
    EXPECT_NE(logged.find("NoSuchDelegate"), std::string::npos) << logged;
    EXPECT_EQ(s_HostApplicationTestEvents, "");
}

TEST_F(HostApplicationTest, TheFrameBudgetOfTheDisplayLinkEndsTheRun)
{
    HostSetDisplayLinkFrameBudget(5);
    int ticks = 0;
    CADisplayLink* link = CADisplayLink::displayLinkWithTarget([&ticks] { ++ticks; });
    s_HostApplicationTestOnActive = [link] { link->addToRunLoop(); };
    Run();
    link->Release();
    EXPECT_EQ(ticks, 5);
    EXPECT_EQ(s_HostApplicationTestEvents, "willFinish,didFinish,active,resign,background,terminate");
}

TEST_F(HostApplicationTest, ARunBudgetInSecondsEndsARunThatWouldTickForever)
{
    HostSetApplicationRunSeconds(2.0);
    int ticks = 0;
    CADisplayLink* link = CADisplayLink::displayLinkWithTarget([&ticks] { ++ticks; });
    link->setPreferredFramesPerSecond(30);
    s_HostApplicationTestOnActive = [link] { link->addToRunLoop(); };
    Run();
    link->Release();
    EXPECT_NEAR(ticks, 60, 1);
    EXPECT_NEAR(HostRunLoopNow(), 2.0, 1e-9);
}

TEST_F(HostApplicationTest, SigintOrSigtermEndsTheRunWithResignBackgroundAndTerminate)
{
    for (int signal : {SIGINT, SIGTERM})
    {
        SCOPED_TRACE(signal);
        s_HostApplicationTestEvents.clear();
        int ticks = 0;
        CADisplayLink* link = CADisplayLink::displayLinkWithTarget([&ticks, signal] {
            if (++ticks == 3)
                std::raise(signal);  // the handler is UIApplicationMain's while it runs
        });
        s_HostApplicationTestOnActive = [link] { link->addToRunLoop(); };
        Run();
        link->Release();
        EXPECT_EQ(ticks, 3);
        EXPECT_EQ(HostApplicationEndingSignal(), signal);
        EXPECT_EQ(s_HostApplicationTestEvents, "willFinish,didFinish,active,resign,background,terminate");
    }
}

TEST_F(HostApplicationTest, InjectedLifecycleEventsReachTheDelegateInThePlatformsOrder)
{
    s_HostApplicationTestOnActive = [] {
        QueueMainBlock([] {
            HostApplicationReceiveMemoryWarning();
            HostApplicationEnterBackground();
            HostApplicationEnterBackground();  // already there: ignored
            HostApplicationEnterForeground();
            HostApplicationBecomeActive();
        });
    };
    Run();
    EXPECT_EQ(s_HostApplicationTestEvents,
              "willFinish,didFinish,active,memory,resign,background,foreground,active,resign,background,terminate");
}
