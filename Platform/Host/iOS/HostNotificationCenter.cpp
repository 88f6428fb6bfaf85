#include "Platform/Host/iOS/HostNotificationCenter.h"
#include <map>
#include <string>
#include <vector>

namespace
{
struct HostNotificationObserver
{
    const void* observer = nullptr;
    bool anyName = false;
    std::string name;
    const void* object = nullptr;  // null: any sender
    std::function<void(const NSNotification&)> block;
};
// Tokens grow, so the map's order is the order observers were added.
std::map<int32_t, HostNotificationObserver>& HostNotificationObservers()
{
    static std::map<int32_t, HostNotificationObserver> s_Observers;
    return s_Observers;
}
int32_t s_HostNextNotificationToken = 1;
} // namespace

int32_t AddNotificationObserver(const char* name, std::function<void()> block)
{
    return AddNotificationObserver(name, [block = std::move(block)](const NSNotification&) { block(); });
}

int32_t AddNotificationObserver(const char* name, std::function<void(const NSNotification&)> block)
{
    return AddNotificationObserver(nullptr, name, nullptr, std::move(block));
}

int32_t AddNotificationObserver(const void* observer, const char* name, const void* object,
                                std::function<void(const NSNotification&)> block)
{
    int32_t token = s_HostNextNotificationToken++;
    HostNotificationObserver entry;
    entry.observer = observer;
    entry.anyName = name == nullptr;
    entry.name = name != nullptr ? name : "";
    entry.object = object;
    entry.block = std::move(block);
    HostNotificationObservers()[token] = std::move(entry);
    return token;
}

void RemoveNotificationObserver(int32_t token)
{
    HostNotificationObservers().erase(token);
}

void RemoveNotificationObserver(const void* observer, const char* name, const void* object)
{
    if (observer == nullptr)
        return;
    auto& observers = HostNotificationObservers();
    for (auto it = observers.begin(); it != observers.end();)
    {
        const HostNotificationObserver& entry = it->second;
        bool matches = entry.observer == observer && (name == nullptr || (!entry.anyName && entry.name == name)) &&
                       (object == nullptr || entry.object == object);
        it = matches ? observers.erase(it) : std::next(it);
    }
}

int32_t GetNotificationObserverCount(const void* observer, const char* name)
{
    int32_t count = 0;
    for (const auto& [token, entry] : HostNotificationObservers())
        if (entry.observer == observer && (name == nullptr || (!entry.anyName && entry.name == name)))
            ++count;
    return count;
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
    const std::string name = notification.name != nullptr ? notification.name : "";
    for (const auto& [token, entry] : HostNotificationObservers())
        if ((entry.anyName || entry.name == name) && (entry.object == nullptr || entry.object == notification.object))
            blocks.push_back(entry.block);
    for (const auto& block : blocks)
        block(notification);
}
