#pragma once
// The SDK's storyboard "Views": its scenes ("BannerView", "BannerTestView",
// "AgreementView", "CommonWebView", "SupportView") made with their outlets,
// and the keeping of the screens it makes. A screen belongs to the SDK
// while it is presented; once dismissed it goes on a later turn of the
// main run loop (never inside its own action).
//
// Main thread only.
#include <string>
#include "Platform/Host/iOS/HostWindow.h"

inline constexpr const char kQMSDKStoryboardName[] = "Views";

// A screen of the storyboard: let go of once it is no longer presented.
class QMSDKScreen : public UIViewController
{
public:
    void dismissViewController(bool animated, const std::function<void()>& completion) override;
};

// Makes the scene (registering the storyboard's scenes on first use) and
// keeps it; null for an unknown identifier.
UIViewController* QMSDKInstantiateView(const std::string& identifier);
// How many screens the SDK keeps now (tests).
int QMSDKKeptScreenCount();
