#include "Classes/UI/OrientationSupport.h"
#include "Platform/Host/iOS/ClassRuntime.h"
#include "Platform/Host/iOS/HostScreens.h"
#include "Platform/Host/iOS/HostWindow.h"
#include "PlatformDependent/iPhonePlayer/EntryPoints/EngineEntryPoints.h"
#include <cmath>
#include <cstdio>

uint32_t NuvexOrientationMaskBit(int64_t orientation)
{
    return orientation >= 0 && orientation < 32 ? 1u << orientation : 0u;
}

int32_t NuvexToInterfaceOrientation(int64_t engineOrientation)
{
    return engineOrientation > 4 ? 1 : static_cast<int32_t>(engineOrientation);
}

int32_t NuvexFromInterfaceOrientation(int64_t interfaceOrientation)
{
    return interfaceOrientation > 4 ? 1 : static_cast<int32_t>(interfaceOrientation);
}

CGAffineTransform NuvexRotationTransform(int64_t orientation)
{
    switch (orientation)
    {
        case 2: return CGAffineTransformMakeRotation(M_PI);
        case 3: return CGAffineTransformMakeRotation(M_PI_2);
        case 4: return CGAffineTransformMakeRotation(-M_PI_2);
        default: return CGAffineTransformIdentity;
    }
}

CGAffineTransform NuvexTransformBetweenOrientations(int64_t from, int64_t to)
{
    return CGAffineTransformConcat(CGAffineTransformInvert(NuvexRotationTransform(from)), NuvexRotationTransform(to));
}

int32_t OrientationAfterTransform(int64_t orientation, const CGAffineTransform& transform)
{
    // Single precision on purpose: the angle is only ever a multiple of 90°
    // give or take rounding, and whole degrees are what is compared.
    const float radians = std::atan2(static_cast<float>(transform.b), static_cast<float>(transform.a));
    const int32_t rotDeg = static_cast<int32_t>(std::lround(radians * 57.29577951308232f));
    const int32_t kept = static_cast<int32_t>(orientation);
    if (rotDeg == 0)
        return kept;
    if (orientation < 1 || orientation > 4)
    {
        printf("rotation unhandled: %d\n", rotDeg);
        return kept;
    }
    // Indexed by orientation 1-4.
    static const int32_t kHalfTurn[4] = {2, 1, 4, 3};
    static const int32_t kQuarterTurn[4] = {3, 4, 2, 1};
    static const int32_t kMinusQuarterTurn[4] = {4, 3, 1, 2};
    if (rotDeg == 180 || rotDeg == -180)
        return kHalfTurn[orientation - 1];
    if (rotDeg == 90)
        return kQuarterTurn[orientation - 1];
    if (rotDeg == -90)
        return kMinusQuarterTurn[orientation - 1];
    RaiseAssertionFailure("rotDeg == 0 || rotDeg == 90 || rotDeg == -90 || rotDeg == 180 || rotDeg == -180");
}

int32_t NuvexControllerInterfaceOrientation(UIViewController* controller)
{
    UIWindow* window = controller != nullptr && controller->viewIfLoaded() != nullptr ? controller->viewIfLoaded()->window() : nullptr;
    UIScreen* screen = window != nullptr ? (window->screen != nullptr ? window->screen : HostMainScreen()) : nullptr;
    // Without a screen the conversion answers the zero point, as a message to
    // nothing does on the platform: portrait.
    CGPoint origin = screen != nullptr ? UIScreenConvertPointToFixedCoordinateSpace(screen, CGPoint{0.0, 0.0}) : CGPoint{};
    const double epsilon = 1.1920928955078125e-7;  // 2^-23
    const bool xAtZero = std::fabs(origin.x) < epsilon;
    const bool yAtZero = std::fabs(origin.y) < epsilon;
    if (xAtZero && yAtZero)
        return 1;
    if (xAtZero)
        return 4;
    if (yAtZero)
        return 3;
    return 2;
}

int32_t NuvexControllerOrientation(UIViewController* controller)
{
    return NuvexFromInterfaceOrientation(NuvexControllerInterfaceOrientation(controller));
}

void NuvexRotateViewToOrientation(UIViewController* controller, UIView* view, int64_t orientation)
{
    if (view == nullptr)
        return;
    const CGAffineTransform target = NuvexTransformBetweenOrientations(NuvexControllerOrientation(controller), orientation);
    const CGAffineTransform change = CGAffineTransformConcat(CGAffineTransformInvert(view->transform), target);
    const double w = view->boundsWidth;
    const double h = view->boundsHeight;
    view->transform = target;
    view->setBounds(CGRect{0.0, 0.0, std::fabs(w * change.a + h * change.c), std::fabs(w * change.b + h * change.d)});
}

float NuvexScreenScaleFactor(UIScreen* screen)
{
    if (screen == nullptr || std::isnan(screen->nativeScale) || screen->nativeScale == 0.0)
        return 1.0f;
    const float fixedDpiScale = EngineFixedDpiScale(screen);
    if (fixedDpiScale > 0.0f)
        return fixedDpiScale;
    return static_cast<float>(screen->nativeScale);
}
