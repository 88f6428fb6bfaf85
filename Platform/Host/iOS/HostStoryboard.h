#pragma once
// The headless form of a storyboard and of the controls its scenes hold:
// `UIStoryboard storyboardWithName:bundle:` and
// `instantiateViewControllerWithIdentifier:` over scenes registered by name
// and identifier (the code that owns a storyboard registers a maker per
// scene, which builds the controller with its outlets); labels with a text
// colour, buttons with an image and a background colour, and view
// animations (`animateWithDuration:animations:completion:`) whose
// completion runs when the duration has passed on the run loop's clock.
//
// Main thread only.
#include <cstdint>
#include <functional>
#include <string>
#include "Platform/Host/iOS/HostUIKit.h"

class UIViewController;

// An opaque colour, red, green and blue out of 255.
struct UIColorRGB
{
    int32_t red = 0, green = 0, blue = 0;
    bool operator==(const UIColorRGB&) const = default;
};

// A label: its text and text colour.
struct UIHostLabel : UIView
{
    std::string text;
    UIColorRGB textColor{0, 0, 0};
};

// A button: its normal-state image (a bundle resource path), background
// colour and tag, and the action its tap sends.
struct UIHostImageButton : UIView
{
    std::string image;
    UIColorRGB backgroundColor{255, 255, 255};
    int64_t tag = 0;
    std::function<void(UIHostImageButton*)> action;
    void SendTouchUpInside()
    {
        if (action)
            action(this);
    }
};

// ---- Storyboards.
// A scene's maker: a new controller with its outlets set (the caller owns it).
using UIStoryboardSceneMaker = std::function<UIViewController*()>;
// Registers (or replaces) the scene `identifier` of the storyboard `name`.
void UIStoryboardRegisterScene(const std::string& name, const std::string& identifier, UIStoryboardSceneMaker maker);
// `instantiateViewControllerWithIdentifier:` of the storyboard `name`: a new
// controller (owned by the caller), or null when the storyboard or the
// scene is not there (the platform raises; here the caller is told).
UIViewController* UIStoryboardInstantiate(const std::string& name, const std::string& identifier);
bool UIStoryboardHasScene(const std::string& name, const std::string& identifier);

// ---- View animations.
// The animations block runs at once (the views take their final state);
// the completion runs with YES once `duration` seconds have passed on the
// run loop's clock, for `owner` (CancelViewAnimations drops its pending
// completions, as a controller that goes away must).
void UIViewAnimate(const void* owner, double duration, const std::function<void()>& animations, std::function<void(bool)> completion);
void CancelViewAnimations(const void* owner);

// Forgets every registered scene. Tests only.
void ResetHostStoryboardsForTests();
