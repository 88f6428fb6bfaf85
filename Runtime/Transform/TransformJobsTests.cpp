#include "Runtime/Transform/TransformJobs.h"
#include <gtest/gtest.h>
#include <vector>

namespace
{
std::vector<int>& Ran()
{
    static std::vector<int> s_Ran;
    return s_Ran;
}

void Job(void* user)
{
    Ran().push_back(*static_cast<int*>(user));
}
} // namespace

TEST(TransformJobs, WithoutAJobSystemJobsRunAtOnce)
{
    SetTransformJobServices(TransformJobServices());
    Ran().clear();
    int a = 1, b = 2;
    TransformJobFence fa, fb;
    ScheduleTransformJobDepends(fa, &Job, &a, TransformJobFence());
    ScheduleTransformJobDepends(fb, &Job, &b, fa);
    EXPECT_EQ(Ran(), (std::vector<int>{1, 2}));
    EXPECT_TRUE(fa.IsEmpty());
    EXPECT_TRUE(fb.IsEmpty());
    EXPECT_EQ(GetTransformJobWorkerCount(), 0u);
    KickTransformJobs();
    SyncTransformJobFence(fa);
}

TEST(TransformJobs, InstalledServicesAreCalledAndFencesClearedOnSync)
{
    static int s_Synced = 0;
    s_Synced = 0;
    TransformJobServices services;
    services.syncFence = [](TransformJobFence&) { ++s_Synced; };
    SetTransformJobServices(services);
    char group;
    TransformJobFence fence{&group, 4};
    SyncTransformJobFence(fence);
    EXPECT_EQ(s_Synced, 1);
    EXPECT_TRUE(fence.IsEmpty()) << "cleared even when the service leaves it";
    SyncTransformJobFence(fence);
    EXPECT_EQ(s_Synced, 1) << "an empty fence is not waited for";

    // With only some entries installed, the others still run inline: a
    // combination waits for every fence.
    TransformJobFence fences[2] = {{&group, 1}, {&group, 2}};
    TransformJobFence combined{&group, 9};
    CombineTransformJobFences(combined, fences, 2);
    EXPECT_EQ(s_Synced, 3);
    EXPECT_TRUE(combined.IsEmpty());
    SetTransformJobServices(TransformJobServices());
}
