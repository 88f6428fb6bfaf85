#include "Platform/Host/iOS/HostGameController.h"
#include <map>

namespace
{
struct HostNotificationObserver
{
    std::string name;
    std::function<void(const NSNotification&)> block;
};
std::map<int32_t, HostNotificationObserver>& HostNotificationObservers()
{
    static std::map<int32_t, HostNotificationObserver> s_Observers;
    return s_Observers;
}
int32_t s_HostNextNotificationToken = 1;
}

int32_t AddNotificationObserver(const char* name, std::function<void()> block)
{
    return AddNotificationObserver(name, [block = std::move(block)](const NSNotification&) { block(); });
}

int32_t AddNotificationObserver(const char* name, std::function<void(const NSNotification&)> block)
{
    int32_t token = s_HostNextNotificationToken++;
    HostNotificationObservers()[token] = HostNotificationObserver{name, std::move(block)};
    return token;
}

void RemoveNotificationObserver(int32_t token)
{
    HostNotificationObservers().erase(token);
}

void PostNotification(const char* name)
{
    NSNotification notification;
    notification.name = name;
    PostNotification(notification);
}

void PostNotification(const NSNotification& notification)
{
    // Copy first: an observer may remove itself or others.
    std::vector<std::function<void(const NSNotification&)>> blocks;
    for (const auto& [token, observer] : HostNotificationObservers())
        if (observer.name == notification.name)
            blocks.push_back(observer.block);
    for (const auto& block : blocks)
        block(notification);
}
