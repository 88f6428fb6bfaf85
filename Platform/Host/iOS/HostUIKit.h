#pragma once
// The headless form of the few UIKit records the engine's input and screen
// code reads: views, touches, the main screen and the application's idle
// timer. Nothing produces them on this host except an injector (a test, or a
// script driving the player), which fills the records and hands them to the
// engine as the shell would.
#include <cstdint>

struct CGPoint
{
    double x = 0.0;
    double y = 0.0;
};

// A view: its bounds size in points, its multiple-touch setting and the
// scale from points to its layer's pixels. The view is its own layer here.
struct UIView
{
    double boundsWidth = 0.0;
    double boundsHeight = 0.0;
    bool multipleTouchEnabled = true;
    double contentScaleFactor = 1.0;
};

// A touch as the platform reports it. Locations are in the touch's view, in
// points; the timestamp is seconds since boot.
struct UITouch
{
    enum Phase : int32_t
    {
        kBegan = 0,
        kMoved = 1,
        kStationary = 2,
        kEnded = 3,
        kCancelled = 4
    };
    enum Type : int32_t
    {
        kDirect = 0,
        kIndirect = 1,
        kStylus = 2
    };
    UIView* view = nullptr;
    int32_t phase = kBegan;
    double timestamp = 0.0;
    int32_t type = kDirect;
    int32_t tapCount = 1;
    CGPoint location;
    CGPoint previousLocation;
    CGPoint preciseLocation;
    CGPoint precisePreviousLocation;
    double majorRadius = 0.0;
    double majorRadiusTolerance = 0.0;
    double force = 0.0;
    double maximumPossibleForce = 0.0;
    double altitudeAngle = 0.0;
    double azimuthAngle = 0.0;  // in the touch's view
};

// The main screen's trait collection and the application's idle timer.
struct UIScreenState
{
    int32_t forceTouchCapability = 1;  // 0 unknown, 1 unavailable, 2 available
    int32_t displayGamut = 0;          // 0 sRGB, 1 P3
    bool idleTimerDisabled = false;
    int32_t deviceOrientation = 0;
    bool generatingOrientationNotifications = false;
};
UIScreenState& GetMainScreenState();
