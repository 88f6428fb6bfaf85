#include "Platform/Host/iOS/HostUIKit.h"
#include "Platform/Host/iOS/HostScreens.h"
#include <gtest/gtest.h>
#include <cmath>

namespace
{
class HostUIKitTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        ResetHostUIKitForTests();
        ResetHostScreensForTests();
    }
};

class HostUIKitLayoutCountingView : public UIView
{
public:
    int layouts = 0;
    int insetChanges = 0;
    void layoutSubviews() override { ++layouts; }
    void safeAreaInsetsDidChange() override { ++insetChanges; }
};

void ExpectTransformNear(const CGAffineTransform& t, double a, double b, double c, double d)
{
    EXPECT_NEAR(t.a, a, 1e-12);
    EXPECT_NEAR(t.b, b, 1e-12);
    EXPECT_NEAR(t.c, c, 1e-12);
    EXPECT_NEAR(t.d, d, 1e-12);
}
} // namespace

TEST_F(HostUIKitTest, RotationsConcatenateAndInvert)
{
    CGAffineTransform quarter = CGAffineTransformMakeRotation(M_PI / 2);
    ExpectTransformNear(quarter, 0, 1, -1, 0);
    ExpectTransformNear(CGAffineTransformConcat(quarter, quarter), -1, 0, 0, -1);
    ExpectTransformNear(CGAffineTransformConcat(quarter, CGAffineTransformInvert(quarter)), 1, 0, 0, 1);

    CGAffineTransform moved{2, 0, 0, 4, 10, 20};
    CGAffineTransform back = CGAffineTransformConcat(moved, CGAffineTransformInvert(moved));
    EXPECT_TRUE(CGAffineTransformIsIdentity(back));
    CGAffineTransform flat{0, 0, 0, 0, 1, 1};
    EXPECT_EQ(CGAffineTransformInvert(flat), flat) << "a transform without inverse comes back unchanged";
}

TEST_F(HostUIKitTest, ViewsFormATreeThatSurvivesEitherEndGoingFirst)
{
    UIView* parent = new UIView(CGRect{0, 0, 100, 50});
    UIView a;
    UIView b;
    parent->addSubview(&a);
    parent->addSubview(&b);
    parent->bringSubviewToFront(&a);
    EXPECT_EQ(parent->subviews, (std::vector<UIView*>{&b, &a}));
    {
        UIView c;
        parent->addSubview(&c);
    }
    EXPECT_EQ(parent->subviews.size(), 2u) << "a view that goes leaves its superview";
    delete parent;
    EXPECT_EQ(a.superview, nullptr) << "a superview that goes lets go of its subviews";
}

TEST_F(HostUIKitTest, FrameIsCentreAndBoundsAndASizeChangeAsksForLayout)
{
    HostUIKitLayoutCountingView view;
    view.setFrame(CGRect{10, 20, 30, 40});
    EXPECT_EQ(view.center.x, 25);
    EXPECT_EQ(view.center.y, 40);
    EXPECT_EQ(view.frame(), (CGRect{10, 20, 30, 40}));
    view.layoutIfNeeded();
    view.layoutIfNeeded();
    EXPECT_EQ(view.layouts, 1);
    view.setBounds(CGRect{0, 0, 30, 40});
    view.layoutIfNeeded();
    EXPECT_EQ(view.layouts, 1) << "same size: no layout";
    view.setNeedsLayout();
    view.layoutIfNeeded();
    EXPECT_EQ(view.layouts, 2);
}

TEST_F(HostUIKitTest, SafeAreaChangesAreReportedOnce)
{
    HostUIKitLayoutCountingView view;
    SetViewSafeAreaInsets(&view, UIEdgeInsets{44, 0, 34, 0});
    SetViewSafeAreaInsets(&view, UIEdgeInsets{44, 0, 34, 0});
    EXPECT_EQ(view.insetChanges, 1);
    EXPECT_EQ(GetViewSafeAreaInsets(&view), (UIEdgeInsets{44, 0, 34, 0}));
}

TEST_F(HostUIKitTest, TheDeviceAnswersTheVersionTheStandInsImplementUntilSet)
{
    EXPECT_EQ(UIDeviceSystemVersion(), "11.2");
    EXPECT_EQ(UIDeviceUserInterfaceIdiom(), 0);
    SetUIDeviceSystemVersion("10.3");
    SetUIDeviceUserInterfaceIdiom(1);
    EXPECT_EQ(UIDeviceSystemVersion(), "10.3");
    EXPECT_EQ(UIDeviceUserInterfaceIdiom(), 1);
}

TEST_F(HostUIKitTest, ScreenBoundsFollowTheInterfaceAndTheFixedSpaceStaysPortrait)
{
    HostConfigureMainScreen(750, 1334, 2);
    UIScreen* screen = HostMainScreen();
    struct Case
    {
        int32_t orientation;
        double width, height;
        CGPoint origin;  // the interface's (0, 0) in the fixed space
    };
    const Case cases[] = {
        {1, 375, 667, {0, 0}},
        {3, 667, 375, {375, 0}},
        {2, 375, 667, {375, 667}},
        {4, 667, 375, {0, 667}},
    };
    for (const Case& c : cases)
    {
        HostSetScreenInterfaceOrientation(screen, c.orientation);
        EXPECT_EQ(screen->boundsWidth, c.width) << c.orientation;
        EXPECT_EQ(screen->boundsHeight, c.height) << c.orientation;
        CGPoint origin = UIScreenConvertPointToFixedCoordinateSpace(screen, CGPoint{0, 0});
        EXPECT_EQ(origin.x, c.origin.x) << c.orientation;
        EXPECT_EQ(origin.y, c.origin.y) << c.orientation;
    }
    HostSetScreenInterfaceOrientation(screen, 7);
    EXPECT_EQ(screen->interfaceOrientation, 4) << "not an interface orientation: nothing changes";
}
