#include "Platform/PublisherSdk/Sdk/LoginViewController.h"

#include "Platform/Host/iOS/HostRunLoop.h"
#include "Platform/Host/iOS/HostStoryboard.h"
#include "Platform/Host/iOS/HostUIImage.h"
#include "Platform/PublisherSdk/QMSDK.h"
#include "Platform/PublisherSdk/Sdk/QMScreens.h"

namespace
{
// The delayed Google sign-in's target: the screen itself is gone by then.
const char g_LoginScreenDelayTarget = 0;
} // namespace

UIViewController* MakeLoginViewController()
{
    auto* screen = new LoginViewController();
    screen->buttonWait = screen->addOutlet(std::make_unique<UIHostImageButton>());
    screen->indicatorWait = screen->addOutlet(std::make_unique<UIActivityIndicatorView>(0));
    return screen;
}

void LoginViewController::viewDidLoad()
{
    setWait(false);
}

void LoginViewController::setWait(bool wait)
{
    if (buttonWait != nullptr)
        buttonWait->hidden = !wait;
    if (indicatorWait != nullptr)
        indicatorWait->hidden = !wait;
}

void LoginViewController::pushLoginFacebook()
{
    pushClose();
    GetQMSDK().Login(kQMPlatformTypeFacebook);
}

void LoginViewController::pushLoginGooglePlus()
{
    pushClose();
    PerformAfterDelay(&g_LoginScreenDelayTarget, kQMScreenGoogleSignInDelay, [] { GetQMSDK().Login(kQMPlatformTypeGoogle); });
}

void LoginViewController::pushLoginGuest()
{
    pushClose();
    GetQMSDK().Login(kQMPlatformTypeGuest);
}

void LoginViewController::pushClose()
{
    dismissViewController(true, nullptr);
}
