#include "Classes/UI/OrientationSupport.h"
#include "Classes/UI/ShellViewTestSupport.h"
#include "Platform/Host/iOS/ClassRuntime.h"
#include <cmath>

using shell_view_test::ShellViewTest;

namespace
{
class OrientationSupportTest : public ShellViewTest
{
};
} // namespace

TEST_F(OrientationSupportTest, ConversionsKeepZeroToFourAndTurnLargerValuesIntoPortrait)
{
    const struct
    {
        int64_t in;
        int32_t out;
    } cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 1}, {6, 1}, {1000, 1}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(NuvexToInterfaceOrientation(c.in), c.out) << c.in;
        EXPECT_EQ(NuvexFromInterfaceOrientation(c.in), c.out) << c.in;
    }
    EXPECT_EQ(NuvexOrientationMaskBit(1) | NuvexOrientationMaskBit(2) | NuvexOrientationMaskBit(3) | NuvexOrientationMaskBit(4),
              kNuvexOrientationMaskAll);
    EXPECT_EQ(kNuvexOrientationMaskPortrait, 2u);
    EXPECT_EQ(kNuvexOrientationMaskPortraitUpsideDown, 4u);
    EXPECT_EQ(kNuvexOrientationMaskLandscapeRight, 8u);
    EXPECT_EQ(kNuvexOrientationMaskLandscapeLeft, 16u);
}

TEST_F(OrientationSupportTest, TransformsBetweenOrientationsLeadToTheTargetOrientation)
{
    for (int32_t from = 1; from <= 4; ++from)
        for (int32_t to = 1; to <= 4; ++to)
            EXPECT_EQ(OrientationAfterTransform(from, NuvexTransformBetweenOrientations(from, to)), to) << from << " -> " << to;
}

TEST_F(OrientationSupportTest, OrientationAfterTransformFollowsTheRotationTable)
{
    const struct
    {
        int32_t orientation;
        double radians;
        int32_t expected;
    } cases[] = {
        {1, M_PI_2, 3}, {1, -M_PI_2, 4}, {1, M_PI, 2}, {1, -M_PI, 2}, {2, M_PI, 1}, {3, M_PI, 4}, {4, M_PI, 3},
        {2, M_PI_2, 4}, {3, M_PI_2, 2}, {4, M_PI_2, 1}, {2, -M_PI_2, 3}, {3, -M_PI_2, 1}, {4, -M_PI_2, 2}, {3, 0.0, 3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OrientationAfterTransform(c.orientation, CGAffineTransformMakeRotation(c.radians)), c.expected)
            << c.orientation << " by " << c.radians;
}

TEST_F(OrientationSupportTest, AnUnhandledOrientationIsPrintedAndKeptAndAnOddAngleFailsTheAssertion)
{
    testing::internal::CaptureStdout();
    EXPECT_EQ(OrientationAfterTransform(0, CGAffineTransformMakeRotation(M_PI_2)), 0);
    EXPECT_EQ(OrientationAfterTransform(7, CGAffineTransformMakeRotation(M_PI)), 7);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "rotation unhandled: 90\nrotation unhandled: 180\n");
    EXPECT_EQ(OrientationAfterTransform(0, CGAffineTransformIdentity), 0) << "no rotation: nothing printed";
    try
    {
        OrientationAfterTransform(1, CGAffineTransformMakeRotation(M_PI / 4));
        ADD_FAILURE() << "45 degrees must fail the assertion";
    }
    catch (const NSException& e)
    {
        EXPECT_STREQ(e.reason(), "rotDeg == 0 || rotDeg == 90 || rotDeg == -90 || rotDeg == 180 || rotDeg == -180");
    }
}

TEST_F(OrientationSupportTest, TheControllerOrientationIsWhereTheInterfaceOriginLies)
{
    HostConfigureMainScreen(750, 1334, 2);
    UIWindow window(CGRect{0, 0, 375, 667});
    UIViewController controller;
    EXPECT_EQ(NuvexControllerInterfaceOrientation(&controller), 1) << "in no window: portrait";
    window.setRootViewController(&controller);
    window.makeKeyAndVisible();
    for (int32_t orientation : {3, 2, 4, 1})
    {
        HostRotateInterface(&window, orientation);
        EXPECT_EQ(NuvexControllerInterfaceOrientation(&controller), orientation);
        EXPECT_EQ(NuvexControllerOrientation(&controller), orientation);
    }
}

TEST_F(OrientationSupportTest, RotatingAViewSetsItsTransformAndTurnsItsBounds)
{
    HostConfigureMainScreen(750, 1334, 2);
    UIWindow window(CGRect{0, 0, 375, 667});
    UIViewController controller;
    window.setRootViewController(&controller);
    window.makeKeyAndVisible();
    UIView view(CGRect{0, 0, 375, 667});

    NuvexRotateViewToOrientation(&controller, &view, 3);
    EXPECT_NEAR(view.transform.b, 1.0, 1e-12);
    EXPECT_NEAR(view.boundsWidth, 667, 1e-9);
    EXPECT_NEAR(view.boundsHeight, 375, 1e-9);
    NuvexRotateViewToOrientation(&controller, &view, 4);
    EXPECT_NEAR(view.transform.b, -1.0, 1e-12);
    EXPECT_NEAR(view.boundsWidth, 667, 1e-9) << "a half turn from landscape to landscape keeps the size";
    NuvexRotateViewToOrientation(&controller, &view, 1);
    EXPECT_TRUE(CGAffineTransformIsIdentity(view.transform) || std::fabs(view.transform.b) < 1e-12);
    EXPECT_NEAR(view.boundsWidth, 375, 1e-9);
}

TEST_F(OrientationSupportTest, ScreenScaleFactorFallsBackToOneOrTheNativeScale)
{
    UIScreen screen;
    screen.nativeScale = std::nan("");
    EXPECT_EQ(NuvexScreenScaleFactor(&screen), 1.0f);
    screen.nativeScale = 0.0;
    EXPECT_EQ(NuvexScreenScaleFactor(&screen), 1.0f);
    screen.nativeScale = 2.608;
    EXPECT_FLOAT_EQ(NuvexScreenScaleFactor(&screen), 2.608f) << "no fixed-DPI scaling without player settings";
}
