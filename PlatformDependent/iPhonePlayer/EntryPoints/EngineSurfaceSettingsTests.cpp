#include "PlatformDependent/iPhonePlayer/EntryPoints/EngineSurfaceSettings.h"

#include <gtest/gtest.h>

namespace
{
int32_t s_SurfaceTestAntiAliasing = 0;

bool SurfaceTestQualityLevel(EngineQualityLevel& out)
{
    out.antiAliasing = s_SurfaceTestAntiAliasing;
    out.resolutionScalingFixedDPIFactor = 0.5f;
    return true;
}

TEST(EngineSurfaceSettingsTest, TheSampleCountIsClampedToZeroToFour)
{
    EXPECT_EQ(EngineMSAASampleCount(2), 2) << "the default without quality settings";
    EXPECT_EQ(EngineMSAASampleCount(16), 4);
    EXPECT_EQ(EngineResolutionScalingFixedDPIFactor(), 1.0f);
    SetEngineQualityLevelProvider(&SurfaceTestQualityLevel);
    const struct
    {
        int32_t asked;
        int32_t expected;
    } cases[] = {{8, 4}, {-1, 0}, {4, 4}, {0, 0}, {2, 2}};
    for (const auto& c : cases)
    {
        s_SurfaceTestAntiAliasing = c.asked;
        EXPECT_EQ(EngineMSAASampleCount(1), c.expected) << c.asked;
    }
    EXPECT_EQ(EngineResolutionScalingFixedDPIFactor(), 0.5f);
    SetEngineQualityLevelProvider(nullptr);
}

TEST(EngineSurfaceSettingsTest, WithoutPlayerSettingsEveryFlagIsOff)
{
    EXPECT_FALSE(EngineDisableDepthAndStencil());
    EXPECT_FALSE(EngineMetalFramebufferOnly());
    EXPECT_FALSE(EngineUseSRGB());
    EXPECT_FALSE(EngineUseWideColor());
}

TEST(EngineSurfaceSettingsTest, AScreenshotIsPendingOnlyWhenACaptureImplementationSaysSo)
{
    EXPECT_FALSE(EngineScreenshotPending());
    EngineCaptureScreenshot();
    static int s_Captures = 0;
    static const EngineScreenCapture s_Capture{[] { return true; }, [] { ++s_Captures; }};
    SetEngineScreenCapture(&s_Capture);
    EXPECT_TRUE(EngineScreenshotPending());
    EngineCaptureScreenshot();
    EXPECT_EQ(s_Captures, 1);
    SetEngineScreenCapture(nullptr);
}
} // namespace
