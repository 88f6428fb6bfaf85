#include "Platform/PublisherSdk/Sdk/AccountLinkViewController.h"

#include "Platform/Host/iOS/HostRunLoop.h"
#include "Platform/PublisherSdk/QMSDK.h"
#include "Platform/PublisherSdk/Sdk/LoginViewController.h"
#include "Platform/PublisherSdk/Sdk/QMScreens.h"
#include "Platform/PublisherSdk/Sdk/QMUtil.h"

namespace
{
// The delayed Google link's target: the screen itself is gone by then.
const char g_AccountLinkDelayTarget = 0;
} // namespace

UIViewController* MakeAccountLinkViewController()
{
    return new AccountLinkViewController();
}

void AccountLinkViewController::showSameProviderAlert()
{
    // The button only closes the alert.
    QMUtil::showAlertController(kQMAccountLinkSameProviderText, kQMAccountLinkSameProviderButton, this, nullptr);
}

void AccountLinkViewController::pushLoginFacebook()
{
    if (GetQMSDK().getPlatformType() == kQMPlatformTypeFacebook)
    {
        showSameProviderAlert();
        return;
    }
    pushClose();
    GetQMSDK().LoginForLink(kQMPlatformTypeFacebook, true);
}

void AccountLinkViewController::pushLoginGooglePlus()
{
    if (GetQMSDK().getPlatformType() == kQMPlatformTypeGoogle)
    {
        showSameProviderAlert();
        return;
    }
    pushClose();
    PerformAfterDelay(&g_AccountLinkDelayTarget, kQMScreenGoogleSignInDelay, [] { GetQMSDK().LoginForLink(kQMPlatformTypeGoogle, true); });
}

void AccountLinkViewController::pushClose()
{
    dismissViewController(true, nullptr);
}
