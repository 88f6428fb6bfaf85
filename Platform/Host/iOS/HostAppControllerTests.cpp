#include "Platform/Host/iOS/HostAppController.h"
#include <gtest/gtest.h>
#include <iterator>

TEST(HostAppController, TheDisplayLinkTakesTheTargetUpToTheScreensMaximumAndTheDefaultForNone)
{
    const struct
    {
        int32_t target;
        int32_t preferred;
    } cases[] = {{30, 30}, {0, kHostAppControllerDefaultFrameRate}, {-1, kHostAppControllerDefaultFrameRate},
                 {240, kHostAppControllerMaximumScreenFrameRate}, {1, 1}};
    for (const auto& c : cases)
    {
        HostAppControllerFramerateChange(c.target);
        EXPECT_EQ(HostAppControllerLastRequestedFrameRate(), c.target);
        EXPECT_EQ(HostAppControllerPreferredFramesPerSecond(), c.preferred) << c.target;
    }
}
