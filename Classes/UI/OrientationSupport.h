#pragma once
// The orientation arithmetic the shell's views and controllers share.
//
// Orientation numbers: 0 undetermined, 1 portrait, 2 portrait upside down,
// 3 landscape right, 4 landscape left; the engine uses the same numbers 1-4
// (5, automatic rotation, is only ever a request). Masks have bit
// (1 << orientation): portrait 2, upside down 4, landscape right 8, landscape
// left 16, all four 30.
//
// Main thread only.
#include <cstdint>
#include "Platform/Host/iOS/HostUIKit.h"

struct UIScreen;
class UIViewController;

inline constexpr uint32_t kNuvexOrientationMaskPortrait = 1u << 1;
inline constexpr uint32_t kNuvexOrientationMaskPortraitUpsideDown = 1u << 2;
inline constexpr uint32_t kNuvexOrientationMaskLandscapeRight = 1u << 3;
inline constexpr uint32_t kNuvexOrientationMaskLandscapeLeft = 1u << 4;
inline constexpr uint32_t kNuvexOrientationMaskAll = 30;

// The mask bit of an orientation (0 for values outside 0-31).
uint32_t NuvexOrientationMaskBit(int64_t orientation);

// Engine to interface orientation and back: 0-4 are kept, anything above 4
// becomes 1.
int32_t NuvexToInterfaceOrientation(int64_t engineOrientation);
int32_t NuvexFromInterfaceOrientation(int64_t interfaceOrientation);

// 1 identity, 2 a half turn, 3 a quarter turn (π/2), 4 minus a quarter
// turn; anything else identity.
CGAffineTransform NuvexRotationTransform(int64_t orientation);
// The inverse of `from`'s rotation followed by `to`'s.
CGAffineTransform NuvexTransformBetweenOrientations(int64_t from, int64_t to);
// The orientation a rotation by `transform` leads to from `orientation`. The
// angle is taken to whole degrees; 0 keeps the orientation. An orientation
// outside 1-4 is printed ("rotation unhandled: <angle>") and kept; an angle
// other than 0, ±90 or ±180 fails the platform's assertion.
int32_t OrientationAfterTransform(int64_t orientation, const CGAffineTransform& transform);

// The interface orientation of a controller, read from where the origin of
// its window's screen lies in the screen's fixed (portrait) space. A
// controller whose view is in no window answers 1.
int32_t NuvexControllerInterfaceOrientation(UIViewController* controller);
// The same, with values above 4 as 1.
int32_t NuvexControllerOrientation(UIViewController* controller);
// Turns `view` to show `orientation` inside `controller`: its transform
// becomes the rotation from the controller's orientation, and its bounds
// the old size carried through the change of transform.
void NuvexRotateViewToOrientation(UIViewController* controller, UIView* view, int64_t orientation);

// The scale of points to pixels for a screen: 1 when the native scale is
// NaN or 0, else the engine's fixed-DPI scale when it has one, else the
// native scale.
float NuvexScreenScaleFactor(UIScreen* screen);
