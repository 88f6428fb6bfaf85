#include <gtest/gtest.h>
#include <thread>
#include <vector>
#include "Runtime/ScriptBindings/MainThreadRelease.h"

namespace
{
std::vector<int>& Released()
{
    static std::vector<int> s_Released;
    return s_Released;
}
void Note(void* value)
{
    Released().push_back(*static_cast<int*>(value));
}
} // namespace

TEST(MainThreadRelease, MainThreadReleasesAtOnceOtherThreadsQueueInOrder)
{
    Released().clear();
    int values[] = {1, 2, 3};
    ReleaseOnMainThread(&Note, &values[0]);
    EXPECT_EQ(Released(), (std::vector<int>{1}));
    std::thread other([&]() {
        ReleaseOnMainThread(&Note, &values[1]);
        ReleaseOnMainThread(&Note, &values[2]);
        ReleaseOnMainThread(nullptr, &values[2]);
    });
    other.join();
    EXPECT_EQ(Released(), (std::vector<int>{1}));
    EXPECT_EQ(GetPendingMainThreadReleaseCount(), 2u);
    ProcessPendingMainThreadReleases();
    EXPECT_EQ(Released(), (std::vector<int>{1, 2, 3}));
    ProcessPendingMainThreadReleases();
    EXPECT_EQ(Released().size(), 3u);
}
