#include "Classes/Plugins/LifeCycleListener.h"
#include <cstring>
#include "Platform/Host/iOS/HostGameController.h"

bool LifeCycleListener::respondsToSelector(const char*) const
{
    return false;
}

void LifeCycleListener::didFinishLaunching(const NSNotification&) {}
void LifeCycleListener::didBecomeActive(const NSNotification&) {}
void LifeCycleListener::willResignActive(const NSNotification&) {}
void LifeCycleListener::didEnterBackground(const NSNotification&) {}
void LifeCycleListener::willEnterForeground(const NSNotification&) {}
void LifeCycleListener::willTerminate(const NSNotification&) {}

LifeCycleListener::~LifeCycleListener()
{
    for (int32_t token : m_ObserverTokens)
        RemoveNotificationObserver(token);
}

bool SelectorIsOneOf(const char* selector, std::initializer_list<const char*> selectors)
{
    if (selector == nullptr)
        return false;
    for (const char* candidate : selectors)
        if (std::strcmp(selector, candidate) == 0)
            return true;
    return false;
}

void NuvexAddLifeCycleObservers(LifeCycleListener* listener)
{
    if (listener == nullptr)
        return;
    using Method = void (LifeCycleListener::*)(const NSNotification&);
    struct Binding
    {
        const char* selector;
        const char* notification;
        Method method;
    };
    static const Binding kBindings[] = {
        {"didFinishLaunching:", kUIApplicationDidFinishLaunchingNotification, &LifeCycleListener::didFinishLaunching},
        {"didBecomeActive:", kUIApplicationDidBecomeActiveNotification, &LifeCycleListener::didBecomeActive},
        {"willResignActive:", kUIApplicationWillResignActiveNotification, &LifeCycleListener::willResignActive},
        {"didEnterBackground:", kUIApplicationDidEnterBackgroundNotification, &LifeCycleListener::didEnterBackground},
        {"willEnterForeground:", kUIApplicationWillEnterForegroundNotification, &LifeCycleListener::willEnterForeground},
        {"willTerminate:", kUIApplicationWillTerminateNotification, &LifeCycleListener::willTerminate},
    };
    for (const Binding& binding : kBindings)
    {
        if (!listener->respondsToSelector(binding.selector))
            continue;
        Method method = binding.method;
        listener->AddObserverToken(AddNotificationObserver(
            binding.notification, [listener, method](const NSNotification& notification) { (listener->*method)(notification); }));
    }
}
