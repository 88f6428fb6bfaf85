#pragma once
// The headless application machinery: the application object
// (UIApplication), the delegate protocol the shell implements
// (UIApplicationDelegate) and UIApplicationMain, which creates the delegate
// by its class name through the class runtime and drives its lifecycle on
// the main run loop (HostRunLoop.h): launch, activation, then turn after
// turn of performs, main-queue blocks and timers until the run ends, then
// resign, background and terminate.
//
// The run ends when SIGINT or SIGTERM arrives, when the run budget is used
// up (seconds of run-loop time, or the display link's frame budget,
// HostDisplayLink.h), when something calls HostEndApplicationRun, or when a
// run under the virtual clock has nothing left that could ever run.
//
// Lifecycle events the platform would send (memory warnings, going to the
// background and back) come from the injector (a test, or a script driving
// the player) through the Host... functions below.
//
// Main thread only, except the signal handler.
#include <cstdint>
#include <functional>
#include "Platform/Host/iOS/ClassRuntime.h"

class NSMutableDictionary;
class UIApplication;

// The delegate protocol; every method is optional (the defaults do nothing
// and answer YES).
class UIApplicationDelegate : public NSObject
{
public:
    virtual bool applicationWillFinishLaunchingWithOptions(UIApplication* application, NSMutableDictionary* options);
    virtual bool applicationDidFinishLaunchingWithOptions(UIApplication* application, NSMutableDictionary* options);
    virtual void applicationDidBecomeActive(UIApplication* application);
    virtual void applicationWillResignActive(UIApplication* application);
    virtual void applicationDidEnterBackground(UIApplication* application);
    virtual void applicationWillEnterForeground(UIApplication* application);
    virtual void applicationDidReceiveMemoryWarning(UIApplication* application);
    virtual void applicationWillTerminate(UIApplication* application);
};

class UIApplication
{
public:
    enum State : int32_t
    {
        kActive = 0,
        kInactive = 1,
        kBackground = 2
    };
    static UIApplication* sharedApplication();
    // The delegate (borrowed): UIApplicationMain's, kept after the run ends
    // (in the background state) until the next run; null before any.
    UIApplicationDelegate* delegate() const { return m_Delegate; }
    State applicationState() const { return m_State; }
    bool isIgnoringInteractionEvents() const { return m_IgnoringInteraction; }
    void beginIgnoringInteractionEvents() { m_IgnoringInteraction = true; }
    void endIgnoringInteractionEvents() { m_IgnoringInteraction = false; }

private:
    friend int UIApplicationMain(int, char**, const char*, const char*);
    friend struct HostApplicationAccess;
    UIApplicationDelegate* m_Delegate = nullptr;
    State m_State = kInactive;
    bool m_IgnoringInteraction = false;
};

// Creates the delegate (the class named `delegateClassName` answering
// "new" with a UIApplicationDelegate), launches, activates and runs it.
// `principalClassName` must be null (no application subclasses here).
// Answers 0 after terminate; 1 with an NSLog line when the delegate class
// cannot be made.
int UIApplicationMain(int argc, char** argv, const char* principalClassName, const char* delegateClassName);

// ---- The run's end.
// Seconds of run-loop time the run may last (from the first turn); a
// negative value (the default) means no limit.
void HostSetApplicationRunSeconds(double seconds);
// Ends the run after the current turn.
void HostEndApplicationRun();
// What the SIGINT and SIGTERM handlers do: the run ends after the current
// turn. Tests call it (or raise the signal) to play one.
void HostApplicationSignal(int signal);
// Called once when the run ends, before resign, background and terminate
// (empty: none); answers the previous one.
std::function<void()> HostSetApplicationRunEndedHandler(std::function<void()> handler);
// The signal that ended the last run, 0 when none did.
int HostApplicationEndingSignal();

// ---- Lifecycle events while running (each calls the delegate and sets the
// state as the platform does; out of order calls are ignored).
void HostApplicationResignActive();
void HostApplicationBecomeActive();
void HostApplicationEnterBackground();
void HostApplicationEnterForeground();
void HostApplicationReceiveMemoryWarning();

// Forgets the budget, the end request, the last signal and the delegate.
// Tests only.
void ResetHostApplicationForTests();
