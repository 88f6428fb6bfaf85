#include "Platform/PublisherSdk/Sdk/QMSDKViews.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "Platform/Host/iOS/HostRunLoop.h"
#include "Platform/Host/iOS/HostStoryboard.h"
#include "Platform/PublisherSdk/Sdk/QMScreens.h"

namespace
{
std::vector<std::unique_ptr<UIViewController>>& SdkViewsKept()
{
    static auto* kept = new std::vector<std::unique_ptr<UIViewController>>();
    return *kept;
}

void SdkViewsRegister()
{
    UIStoryboardRegisterScene(kQMSDKStoryboardName, "BannerView", [] { return MakeBannerViewController(); });
    UIStoryboardRegisterScene(kQMSDKStoryboardName, "BannerTestView", [] { return MakeBannerTestViewController(); });
    UIStoryboardRegisterScene(kQMSDKStoryboardName, "AgreementView", [] { return MakeAgreementViewController(); });
    UIStoryboardRegisterScene(kQMSDKStoryboardName, "CommonWebView", [] { return MakeCommonWebViewController(); });
    UIStoryboardRegisterScene(kQMSDKStoryboardName, "SupportView", [] { return MakeSupportViewController(); });
    UIStoryboardRegisterScene(kQMSDKStoryboardName, "LoginView", [] { return MakeLoginViewController(); });
    UIStoryboardRegisterScene(kQMSDKStoryboardName, "LogoView", [] { return MakeLogoViewController(); });
    UIStoryboardRegisterScene(kQMSDKStoryboardName, "AccountInfo", [] { return MakeAccountInfoViewController(); });
    UIStoryboardRegisterScene(kQMSDKStoryboardName, "AccountLink", [] { return MakeAccountLinkViewController(); });
    UIStoryboardRegisterScene(kQMSDKStoryboardName, "LogViewer", [] { return MakeLogViewController(); });
}
} // namespace

void QMSDKScreen::dismissViewController(bool animated, const std::function<void()>& completion)
{
    UIViewController::dismissViewController(animated, completion);
    if (presentingViewController() == nullptr)
        releaseWhenDismissed();
}

void QMSDKScreen::viewDidDisappear(bool)
{
    releaseWhenDismissed();
}

void QMSDKScreen::releaseWhenDismissed()
{
    QueueMainBlock([this] {
        // Still kept (a second dismissal may have let go of it already) and
        // still dismissed on the next turn: let go of it.
        auto& kept = SdkViewsKept();
        auto it = std::find_if(kept.begin(), kept.end(), [this](const auto& screen) { return screen.get() == this; });
        if (it != kept.end() && (*it)->presentingViewController() == nullptr)
            kept.erase(it);
    });
}

void QMSDKShowForOrientation(UIView* upright, UIView* sideways, int32_t orientation)
{
    const bool landscape = orientation == 3 || orientation == 4;
    if (sideways != nullptr)
        sideways->hidden = !landscape;
    if (upright != nullptr)
        upright->hidden = landscape;
}

UIViewController* QMSDKInstantiateView(const std::string& identifier)
{
    if (!UIStoryboardHasScene(kQMSDKStoryboardName, identifier))
        SdkViewsRegister();
    UIViewController* screen = UIStoryboardInstantiate(kQMSDKStoryboardName, identifier);
    if (screen != nullptr)
        SdkViewsKept().emplace_back(screen);
    return screen;
}

int QMSDKKeptScreenCount()
{
    return static_cast<int>(SdkViewsKept().size());
}
