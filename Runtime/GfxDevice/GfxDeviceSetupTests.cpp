#include "Runtime/GfxDevice/GfxDevice.h"

#include <gtest/gtest.h>
#include "Runtime/GfxDevice/RecordingGfxDevice.h"

TEST(GfxDeviceSetup, MakeGraphicsDeviceInstallsARecordingDeviceUntilDestroyed)
{
    ASSERT_TRUE(MakeGraphicsDevice());
    ASSERT_TRUE(IsGfxDevice());
    GfxDevice* first = GetGfxDeviceIfExists();
    EXPECT_NE(dynamic_cast<RecordingGfxDevice*>(first), nullptr) << "the player renders nothing yet";
    EXPECT_TRUE(MakeGraphicsDevice());
    EXPECT_EQ(GetGfxDeviceIfExists(), first) << "a second call keeps the device";
    DestroyGraphicsDevice();
    EXPECT_FALSE(IsGfxDevice());
    DestroyGraphicsDevice();
}

TEST(GfxDeviceSetup, BaseFrameOperationsKeepTheStateTheyReport)
{
    RecordingGfxDevice device;
    EXPECT_TRUE(device.IsValidState());
    EXPECT_EQ(device.PresentsAfterDraw(), 1);
    EXPECT_FALSE(device.IsInsideFrame());
    device.BeginFrame();
    EXPECT_TRUE(device.IsInsideFrame());
    device.EndFrame();
    EXPECT_FALSE(device.IsInsideFrame());
    device.SetSRGBWrite(true);
    EXPECT_TRUE(device.GetSRGBWrite());
    device.SetActiveDisplay(2);
    device.SetStereoActiveEye(1);
    EXPECT_EQ(device.GetActiveDisplay(), 2);
    EXPECT_EQ(device.GetStereoActiveEye(), 1);
    using Call = RecordingGfxDevice::FrameCall;
    const std::vector<Call> expected = {{RecordingGfxDevice::kFrameBeginFrame, 0},
                                        {RecordingGfxDevice::kFrameEndFrame, 0},
                                        {RecordingGfxDevice::kFrameSetSRGBWrite, 1},
                                        {RecordingGfxDevice::kFrameSetActiveDisplay, 2},
                                        {RecordingGfxDevice::kFrameSetStereoActiveEye, 1}};
    EXPECT_EQ(device.GetFrameCalls(), expected);
}

TEST(GfxDeviceSetup, RecordingDeviceRecoversFromAnInvalidStateAsConfigured)
{
    RecordingGfxDevice device;
    device.SetValidState(false);
    device.SetInvalidStateHandling(true, false);
    EXPECT_TRUE(device.HandleInvalidState());
    EXPECT_FALSE(device.IsValidState()) << "answers usable but stays invalid";
    device.SetInvalidStateHandling(true, true);
    EXPECT_TRUE(device.HandleInvalidState());
    EXPECT_TRUE(device.IsValidState());
    EXPECT_EQ(device.CountFrameCalls(RecordingGfxDevice::kFrameHandleInvalidState), 2);
}
