#pragma once
// The float properties of a rect transform that animation curves drive,
// each with its getter and setter, for the animation module's property
// binding (binding kind 28, registered for the RectTransform type when the
// animation module is present). Setters end with
// RectTransform::SendReapplyDrivenProperties, so that script-side layout
// sees animated changes.
#include <cstddef>
#include <cstdint>

class RectTransform;

inline constexpr int32_t kRectTransformAnimationBindingKind = 28;

struct RectTransformAnimatedProperty
{
    const char* name; // "m_AnchoredPosition.x", ...
    float (*get)(RectTransform& rectTransform);
    void (*set)(RectTransform& rectTransform, float value);
};

// The properties, in a fixed order; `count` receives their number.
const RectTransformAnimatedProperty* GetRectTransformAnimatedProperties(size_t& count);
// The property of a name, or null.
const RectTransformAnimatedProperty* FindRectTransformAnimatedProperty(const char* name);
