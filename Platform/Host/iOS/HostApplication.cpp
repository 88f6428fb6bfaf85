#include "Platform/Host/iOS/HostApplication.h"
#include <algorithm>
#include <csignal>
#include <string>
#include "Platform/Host/iOS/HostRunLoop.h"
#include "Platform/Host/iOS/SystemLog.h"

bool UIApplicationDelegate::applicationWillFinishLaunchingWithOptions(UIApplication*, NSMutableDictionary*)
{
    return true;
}
bool UIApplicationDelegate::applicationDidFinishLaunchingWithOptions(UIApplication*, NSMutableDictionary*)
{
    return true;
}
void UIApplicationDelegate::applicationDidBecomeActive(UIApplication*) {}
void UIApplicationDelegate::applicationWillResignActive(UIApplication*) {}
void UIApplicationDelegate::applicationDidEnterBackground(UIApplication*) {}
void UIApplicationDelegate::applicationWillEnterForeground(UIApplication*) {}
void UIApplicationDelegate::applicationDidReceiveMemoryWarning(UIApplication*) {}
void UIApplicationDelegate::applicationWillTerminate(UIApplication*) {}

namespace
{
// Waits under the real clock are cut into slices this long, so that a
// signal ends the run promptly.
constexpr double kHostApplicationWaitSlice = 0.05;

volatile std::sig_atomic_t s_HostApplicationSignal = 0;
bool s_HostApplicationEndRequested = false;
double s_HostApplicationRunSeconds = -1.0;
int s_HostApplicationEndingSignal = 0;
std::function<void()> s_HostApplicationRunEnded;
// The delegate UIApplicationMain made, kept after the run as the platform
// keeps it until the process ends: the engine's clean-up at termination
// takes its allocators down, so what the delegate holds must not be freed
// after it.
NSRef<NSObject> s_HostApplicationDelegateObject;
// Lifecycle events reach the delegate only between launch and terminate.
bool s_HostApplicationRunning = false;

extern "C" void HostApplicationSignalHandler(int signal)
{
    s_HostApplicationSignal = signal;
}

bool HostApplicationRunEnding()
{
    return s_HostApplicationEndRequested || s_HostApplicationSignal != 0;
}
} // namespace

struct HostApplicationAccess
{
    static void SetState(UIApplication::State state) { UIApplication::sharedApplication()->m_State = state; }
    static void SetDelegate(UIApplicationDelegate* delegate) { UIApplication::sharedApplication()->m_Delegate = delegate; }
};

UIApplication* UIApplication::sharedApplication()
{
    static UIApplication s_Application;
    return &s_Application;
}

void HostSetApplicationRunSeconds(double seconds)
{
    s_HostApplicationRunSeconds = seconds;
}

void HostEndApplicationRun()
{
    s_HostApplicationEndRequested = true;
}

void HostApplicationSignal(int signal)
{
    s_HostApplicationSignal = signal;
}

std::function<void()> HostSetApplicationRunEndedHandler(std::function<void()> handler)
{
    std::swap(handler, s_HostApplicationRunEnded);
    return handler;
}

int HostApplicationEndingSignal()
{
    return s_HostApplicationEndingSignal;
}

void HostApplicationResignActive()
{
    UIApplication* application = UIApplication::sharedApplication();
    if (!s_HostApplicationRunning || application->delegate() == nullptr || application->applicationState() != UIApplication::kActive)
        return;
    application->delegate()->applicationWillResignActive(application);
    HostApplicationAccess::SetState(UIApplication::kInactive);
}

void HostApplicationBecomeActive()
{
    UIApplication* application = UIApplication::sharedApplication();
    if (!s_HostApplicationRunning || application->delegate() == nullptr || application->applicationState() != UIApplication::kInactive)
        return;
    HostApplicationAccess::SetState(UIApplication::kActive);
    application->delegate()->applicationDidBecomeActive(application);
}

void HostApplicationEnterBackground()
{
    UIApplication* application = UIApplication::sharedApplication();
    if (!s_HostApplicationRunning || application->delegate() == nullptr || application->applicationState() == UIApplication::kBackground)
        return;
    HostApplicationResignActive();
    HostApplicationAccess::SetState(UIApplication::kBackground);
    application->delegate()->applicationDidEnterBackground(application);
}

void HostApplicationEnterForeground()
{
    UIApplication* application = UIApplication::sharedApplication();
    if (!s_HostApplicationRunning || application->delegate() == nullptr || application->applicationState() != UIApplication::kBackground)
        return;
    application->delegate()->applicationWillEnterForeground(application);
    HostApplicationAccess::SetState(UIApplication::kInactive);
}

void HostApplicationReceiveMemoryWarning()
{
    UIApplication* application = UIApplication::sharedApplication();
    if (s_HostApplicationRunning && application->delegate() != nullptr)
        application->delegate()->applicationDidReceiveMemoryWarning(application);
}

int UIApplicationMain(int, char**, const char* principalClassName, const char* delegateClassName)
{
    // (No heap text here: the run ends with the engine's clean-up, which
    // takes its allocators down.)
    const char* name = delegateClassName != nullptr ? delegateClassName : "";
    if (principalClassName != nullptr)
    {
        NSLogLine((std::string("UIApplicationMain: no application class ") + principalClassName + " on this host").c_str());
        return 1;
    }
    Class delegateClass = NSClassFromString(name);
    s_HostApplicationDelegateObject.Reset();
    NSRef<NSObject> made;
    if (delegateClass != nullptr && ClassRespondsToSelector(delegateClass, "new"))
        made = NSRef<NSObject>(PerformSelector(delegateClass, "new", nullptr));
    UIApplicationDelegate* delegate = dynamic_cast<UIApplicationDelegate*>(made.Get());
    if (delegate == nullptr)
    {
        NSLogLine((std::string("UIApplicationMain: no application delegate class named \"") + name + "\"").c_str());
        return 1;
    }

    struct sigaction handler = {};
    handler.sa_handler = &HostApplicationSignalHandler;
    sigemptyset(&handler.sa_mask);
    struct sigaction previousInterrupt = {};
    struct sigaction previousTerminate = {};
    s_HostApplicationSignal = 0;
    s_HostApplicationEndRequested = false;
    s_HostApplicationEndingSignal = 0;
    sigaction(SIGINT, &handler, &previousInterrupt);
    sigaction(SIGTERM, &handler, &previousTerminate);

    UIApplication* application = UIApplication::sharedApplication();
    HostApplicationAccess::SetDelegate(delegate);
    HostApplicationAccess::SetState(UIApplication::kInactive);
    s_HostApplicationRunning = true;
    delegate->applicationWillFinishLaunchingWithOptions(application, nullptr);
    delegate->applicationDidFinishLaunchingWithOptions(application, nullptr);
    if (!HostApplicationRunEnding())
        HostApplicationBecomeActive();

    const double start = HostRunLoopNow();
    const double limit = s_HostApplicationRunSeconds >= 0.0 ? start + s_HostApplicationRunSeconds : -1.0;
    while (!HostApplicationRunEnding())
    {
        if (limit >= 0.0 && HostRunLoopNow() >= limit)
            break;
        RunMainRunLoopTurn();
        if (HostApplicationRunEnding())
            break;
        double next = NextMainRunLoopWork();
        if (next >= 0.0 && next <= HostRunLoopNow())
            continue;
        if (next < 0.0 && !HostRunLoopClockIsReal())
            break;  // nothing scheduled and no clock to wait on: nothing can ever run again
        if (limit >= 0.0)
            next = next < 0.0 ? limit : std::min(next, limit);
        if (HostRunLoopClockIsReal())
        {
            const double slice = HostRunLoopNow() + kHostApplicationWaitSlice;
            next = next < 0.0 ? slice : std::min(next, slice);
        }
        HostRunLoopWaitUntil(next);
    }
    s_HostApplicationEndingSignal = static_cast<int>(s_HostApplicationSignal);
    if (s_HostApplicationRunEnded)
        s_HostApplicationRunEnded();

    HostApplicationEnterBackground();
    s_HostApplicationRunning = false;
    delegate->applicationWillTerminate(application);
    s_HostApplicationDelegateObject = std::move(made);
    sigaction(SIGINT, &previousInterrupt, nullptr);
    sigaction(SIGTERM, &previousTerminate, nullptr);
    return 0;
}

void ResetHostApplicationForTests()
{
    HostApplicationAccess::SetDelegate(nullptr);
    HostApplicationAccess::SetState(UIApplication::kInactive);
    s_HostApplicationDelegateObject.Reset();
    s_HostApplicationSignal = 0;
    s_HostApplicationEndRequested = false;
    s_HostApplicationRunSeconds = -1.0;
    s_HostApplicationEndingSignal = 0;
    s_HostApplicationRunEnded = nullptr;
}
