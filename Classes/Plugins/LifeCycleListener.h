#pragma once
// Lifecycle listeners: native code beside the engine follows the
// application's lifecycle by implementing some of the listener's methods and
// handing itself to NuvexAddLifeCycleObservers, which binds each method the
// listener responds to to the matching application notification (any
// sender) on the notification centre.
//
// Observation ends when the listener goes (its destructor removes its
// observers), so a notification never reaches a destroyed listener.
// Main thread only.
#include <cstdint>
#include <initializer_list>
#include <vector>
#include "Platform/Host/iOS/ClassRuntime.h"

struct NSNotification;

inline constexpr const char kUIApplicationDidFinishLaunchingNotification[] = "UIApplicationDidFinishLaunchingNotification";
inline constexpr const char kUIApplicationDidBecomeActiveNotification[] = "UIApplicationDidBecomeActiveNotification";
inline constexpr const char kUIApplicationWillResignActiveNotification[] = "UIApplicationWillResignActiveNotification";
inline constexpr const char kUIApplicationDidEnterBackgroundNotification[] = "UIApplicationDidEnterBackgroundNotification";
inline constexpr const char kUIApplicationWillEnterForegroundNotification[] = "UIApplicationWillEnterForegroundNotification";
inline constexpr const char kUIApplicationWillTerminateNotification[] = "UIApplicationWillTerminateNotification";

// The listener protocol. Every method is optional: a listener answers
// respondsToSelector with the selectors it implements ("didBecomeActive:"
// and so on); the default implementations do nothing.
class LifeCycleListener : public NSObject
{
public:
    virtual bool respondsToSelector(const char* selector) const;

    virtual void didFinishLaunching(const NSNotification& notification);
    virtual void didBecomeActive(const NSNotification& notification);
    virtual void willResignActive(const NSNotification& notification);
    virtual void didEnterBackground(const NSNotification& notification);
    virtual void willEnterForeground(const NSNotification& notification);
    virtual void willTerminate(const NSNotification& notification);

    // Called by NuvexAddLifeCycleObservers.
    void AddObserverToken(int32_t token) { m_ObserverTokens.push_back(token); }

protected:
    ~LifeCycleListener() override;

private:
    std::vector<int32_t> m_ObserverTokens;
};

// True when `selector` is one of `selectors`: for respondsToSelector
// overrides.
bool SelectorIsOneOf(const char* selector, std::initializer_list<const char*> selectors);

void NuvexAddLifeCycleObservers(LifeCycleListener* listener);
