#include "Platform/PublisherSdk/Sdk/AccountInfoViewController.h"

#include "Platform/Host/iOS/HostStoryboard.h"
#include "Platform/PublisherSdk/Sdk/QMScreens.h"
#include "Platform/PublisherSdk/Sdk/QMUser.h"

UIViewController* MakeAccountInfoViewController()
{
    auto* screen = new AccountInfoViewController();
    screen->labelStatus = screen->addOutlet(std::make_unique<UIHostLabel>());
    screen->labelUID = screen->addOutlet(std::make_unique<UIHostLabel>());
    screen->labelPlatformUID = screen->addOutlet(std::make_unique<UIHostLabel>());
    screen->buttonLink = screen->addOutlet(std::make_unique<UIHostImageButton>());
    screen->buttonLink->action = [screen](UIHostImageButton*) { screen->pushAccountLink(); };
    screen->buttonLogout = screen->addOutlet(std::make_unique<UIHostImageButton>());
    screen->buttonLogout->action = [screen](UIHostImageButton*) { screen->pushLogout(); };
    return screen;
}

AccountInfoViewController::~AccountInfoViewController()
{
    QMSDK& sdk = GetQMSDK();
    if (sdk.getGameRootViewController() == this)
        sdk.restoreGameRootViewController();
    if (sdk.accountInfoViewController() == this)
        sdk.setAccountInfoViewController(nullptr);
}

void AccountInfoViewController::viewWillAppear(bool)
{
    updateControls();
}

void AccountInfoViewController::updateControls()
{
    QMSDK& sdk = GetQMSDK();
    if (buttonLink != nullptr)
        buttonLink->hidden = false;
    if (buttonLogout != nullptr)
        buttonLogout->hidden = true;
    if (labelStatus != nullptr)
        labelStatus->text = "인증 상태 : " + sdk.getPlatformName();
    if (labelUID != nullptr)
    {
        QMUser* user = sdk.getUser();
        const QMUser::Text key = user != nullptr ? user->platformUID() : QMUser::Text();
        labelUID->text = "User Key : " + key.value_or("(null)");
    }
    if (labelPlatformUID != nullptr)
        labelPlatformUID->text.clear();
}

void AccountInfoViewController::pushClose()
{
    QMSDK& sdk = GetQMSDK();
    sdk.restoreGameRootViewController();
    sdk.setAccountInfoViewController(nullptr);
    dismissViewController(true, nullptr);
}

void AccountInfoViewController::pushLogout()
{
    GetQMSDK().Logout();
}

void AccountInfoViewController::pushAccountLink()
{
    if (presentedViewController() != nullptr)
        return;
    if (UIViewController* link = QMSDKInstantiateView("AccountLink"))
        presentViewController(link, true, nullptr);
}

void AccountInfoViewController::pushGetAccountLink()
{
    GetQMSDK().GetAccountLinkStatus();
}
