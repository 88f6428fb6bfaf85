#include "Platform/Host/iOS/HostGameController.h"
#include <map>

namespace
{
struct HostNotificationObserver
{
    std::string name;
    std::function<void()> block;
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
    // Copy first: an observer may remove itself or others.
    std::vector<std::function<void()>> blocks;
    for (const auto& [token, observer] : HostNotificationObservers())
        if (observer.name == name)
            blocks.push_back(observer.block);
    for (const auto& block : blocks)
        block();
}
