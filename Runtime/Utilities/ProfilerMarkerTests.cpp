#include <gtest/gtest.h>
#include <cstring>
#include "Runtime/Utilities/ProfilerMarker.h"

TEST(ProfilerMarker, DefinitionsLinkOntoTheFrontOfTheStartUpListUnregistered)
{
    static ProfilerMarkerRecord s_FrameTime;
    static ProfilerMarkerRecord s_GCCollect;
    ProfilerMarkerRecord* before = GetProfilerMarkerStartupList();
    DefineProfilerMarker(s_FrameTime, 22, "FrameTime", 8);
    DefineProfilerMarker(s_GCCollect, 15, "GC.Collect", 8);
    ASSERT_EQ(GetProfilerMarkerStartupList(), &s_GCCollect);
    EXPECT_EQ(s_GCCollect.next, &s_FrameTime);
    EXPECT_EQ(s_FrameTime.next, before);
    EXPECT_EQ(s_FrameTime.markerID, -1);
    EXPECT_EQ(s_FrameTime.category, 22);
    EXPECT_EQ(s_FrameTime.flags, 8);
    EXPECT_STREQ(s_FrameTime.name, "FrameTime");
    EXPECT_EQ(s_FrameTime.reserved0, 0u);
    EXPECT_EQ(s_FrameTime.reserved1, 0u);

    // Defined again: refilled in place, the list stays a list.
    DefineProfilerMarker(s_FrameTime, 17, "Profiler.CollectGlobalStats", 8);
    EXPECT_EQ(GetProfilerMarkerStartupList(), &s_GCCollect);
    EXPECT_EQ(s_FrameTime.category, 17);
    int count = 0;
    for (ProfilerMarkerRecord* r = GetProfilerMarkerStartupList(); r != nullptr && count < 1000; r = r->next)
        ++count;
    EXPECT_LT(count, 1000);
}
