#pragma once
// The SDK's storyboard "Views": its scenes ("BannerView", "BannerTestView",
// "AgreementView", "CommonWebView", "SupportView", "LoginView", "LogoView",
// "AccountInfo", "AccountLink", "LogViewer") made with their outlets,
// and the keeping of the screens it makes. A screen belongs to the SDK
// while it is presented; once dismissed it goes on a later turn of the
// main run loop (never inside its own action).
//
// Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>
#include "Platform/Host/iOS/HostWindow.h"

inline constexpr const char kQMSDKStoryboardName[] = "Views";

// A screen of the storyboard: let go of once it is no longer presented.
class QMSDKScreen : public UIViewController
{
public:
    void dismissViewController(bool animated, const std::function<void()>& completion) override;
    // Also a screen its presenter dismissed (the log mail closes the
    // viewer through the root) is let go of.
    void viewDidDisappear(bool animated) override;

    // An outlet the scene's maker builds: added to `parent` (the screen's
    // view when null) and kept as long as the screen.
    template<typename T>
    T* addOutlet(std::unique_ptr<T> made, UIView* parent = nullptr)
    {
        T* raw = made.get();
        (parent != nullptr ? parent : view())->addSubview(raw);
        m_Outlets.push_back(std::move(made));
        return raw;
    }

private:
    // On a later turn, when no longer presented.
    void releaseWhenDismissed();
    std::vector<std::unique_ptr<UIView>> m_Outlets;
};

// Shows the sideways view for the interface orientations 3 and 4 (landscape)
// and the upright one for any other value, hiding the other (either may be
// null).
void QMSDKShowForOrientation(UIView* upright, UIView* sideways, int32_t orientation);

// Makes the scene (registering the storyboard's scenes on first use) and
// keeps it; null for an unknown identifier.
UIViewController* QMSDKInstantiateView(const std::string& identifier);
// How many screens the SDK keeps now (tests).
int QMSDKKeptScreenCount();
