#include "Platform/Host/iOS/HostNotificationCenter.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

TEST(HostNotificationCenter, ObserversFilterByNameAndSender)
{
    int listener = 0;
    int sender = 0;
    int otherSender = 0;
    std::vector<std::string> heard;
    AddNotificationObserver(&listener, "A", nullptr, [&](const NSNotification& n) { heard.push_back(std::string("any:") + n.name); });
    AddNotificationObserver(&listener, "A", &sender, [&](const NSNotification& n) { heard.push_back(std::string("sender:") + n.name); });
    AddNotificationObserver(&listener, nullptr, nullptr, [&](const NSNotification& n) { heard.push_back(std::string("all:") + n.name); });

    PostNotification(NSNotification{"A", &otherSender, nullptr});
    PostNotification(NSNotification{"A", &sender, nullptr});
    PostNotification(NSNotification{"B", &sender, nullptr});
    EXPECT_EQ(heard, (std::vector<std::string>{"any:A", "all:A", "any:A", "sender:A", "all:A", "all:B"}))
        << "observers run in the order they were added, each only for its name and sender";
    RemoveNotificationObserver(&listener, nullptr, nullptr);
    EXPECT_EQ(GetNotificationObserverCount(&listener, nullptr), 0);
}

TEST(HostNotificationCenter, RemovingByNameLeavesTheObserversOtherNames)
{
    int listener = 0;
    int calls = 0;
    AddNotificationObserver(&listener, "A", nullptr, [&](const NSNotification&) { ++calls; });
    AddNotificationObserver(&listener, "B", nullptr, [&](const NSNotification&) { ++calls; });
    RemoveNotificationObserver(&listener, "A", nullptr);
    EXPECT_EQ(GetNotificationObserverCount(&listener, "A"), 0);
    EXPECT_EQ(GetNotificationObserverCount(&listener, "B"), 1);
    PostNotification("A");
    PostNotification("B");
    EXPECT_EQ(calls, 1);

    int stranger = 0;
    RemoveNotificationObserver(&stranger, nullptr, nullptr);  // never added: nothing happens
    RemoveNotificationObserver(&listener, nullptr, nullptr);
    PostNotification("B");
    EXPECT_EQ(calls, 1);
}

TEST(HostNotificationCenter, AnObserverMayRemoveItselfWhileANotificationIsPosted)
{
    int calls = 0;
    int32_t token = 0;
    token = AddNotificationObserver("Once", [&](const NSNotification&) {
        ++calls;
        RemoveNotificationObserver(token);
    });
    PostNotification("Once");
    PostNotification("Once");
    EXPECT_EQ(calls, 1);
}
