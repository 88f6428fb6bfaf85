#include "Platform/PublisherSdk/Sdk/LogoViewController.h"

#include "Platform/Host/iOS/HostNotificationCenter.h"
#include "Platform/Host/iOS/HostRunLoop.h"
#include "Platform/Host/iOS/HostUIImage.h"
#include "Platform/PublisherSdk/QMSDK.h"
#include "Platform/PublisherSdk/Sdk/QMSDKDelegate.h"
#include "Platform/PublisherSdk/Sdk/QMScreens.h"

UIViewController* MakeLogoViewController()
{
    auto* screen = new LogoViewController();
    screen->imageLogoV = screen->addOutlet(std::make_unique<UIImageView>());
    screen->imageLogoH = screen->addOutlet(std::make_unique<UIImageView>());
    return screen;
}

LogoViewController::~LogoViewController()
{
    RemoveNotificationObserver(this, nullptr, nullptr);
    InvalidateRunLoopTimer(m_Timer);
}

void LogoViewController::viewDidLoad()
{
    UIDeviceBeginGeneratingDeviceOrientationNotifications();
    AddNotificationObserver(this, kUIDeviceOrientationDidChangeNotification, nullptr,
                            [this](const NSNotification&) { deviceOrientationDidChange(); });
    setLogoImageFromOrientation(GetMainScreenState().deviceOrientation);
    // A one-shot timer: it ends itself when it fires.
    m_Timer = AddRunLoopTimer(kQMLogoShowDuration, [this] {
        InvalidateRunLoopTimer(m_Timer);
        m_Timer = 0;
        finishedShowLogo();
    });
}

void LogoViewController::setLogoImageFromOrientation(int32_t orientation)
{
    const int32_t setting = GetQMSDK().screenOrientation;
    QMSDKShowForOrientation(imageLogoV, imageLogoH, setting != 0 ? setting : orientation);
}

void LogoViewController::deviceOrientationDidChange()
{
    const int32_t orientation = GetMainScreenState().deviceOrientation;
    // Face up and face down say nothing about how the logo should stand.
    if (fixedRotation || orientation == 5 || orientation == 6)
        return;
    setLogoImageFromOrientation(orientation);
}

void LogoViewController::finishedShowLogo()
{
    QMSDKTellDelegate(GetQMSDK().delegate(), "didFinishedShowLogo", [](QMSDKDelegate& d) { d.didFinishedShowLogo(); });
    dismissViewController(false, nullptr);
}
