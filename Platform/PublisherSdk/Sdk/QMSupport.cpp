#include "Platform/PublisherSdk/Sdk/QMSupport.h"

#include <cstdlib>

#include "Platform/Host/iOS/HostFoundation.h"
#include "Platform/PublisherSdk/QMSDK.h"
#include "Platform/PublisherSdk/Sdk/QMPlatformAPI.h"
#include "Platform/PublisherSdk/Sdk/QMSDKDelegate.h"
#include "Platform/PublisherSdk/Sdk/QMSDKViews.h"
#include "Platform/PublisherSdk/Sdk/QMUtil.h"

namespace
{
void SupportPresent(const char* identifier)
{
    UIViewController* root = GetQMSDK().getGameRootViewController();
    if (root == nullptr)
        return;
    UIViewController* screen = QMSDKInstantiateView(identifier);
    if (screen == nullptr)
        return;
    screen->modalPresentationStyle = kUIModalPresentationOverCurrentContext;
    root->presentViewController(screen, true, nullptr);
}

// A cache value's integer value ("1" or the number 1 give 1).
int64_t SupportCachedInteger(NSObject* value)
{
    if (auto* text = dynamic_cast<NSString*>(value))
        return std::strtoll(text->UTF8String().c_str(), nullptr, 10);
    if (auto* number = dynamic_cast<NSNumber*>(value))
        return number->longLongValue();
    return 0;
}
} // namespace

QMSupport& QMSupport::sharedInstance()
{
    static QMSupport* shared = new QMSupport();
    return *shared;
}

void QMSupport::showSupportView()
{
    SupportPresent("SupportView");
}

void QMSupport::showAgreementView()
{
    QMSupport& support = sharedInstance();
    NSRef<NSObject> agreed(QMUtil::getCacheData("agreeterms"));
    support.isFirstTime = !(agreed && SupportCachedInteger(agreed.Get()) == 1);
    if (!support.isFirstTime)
    {
        QMSDKTellDelegate(GetQMSDK().delegate(), "didAgreedTerms", [](QMSDKDelegate& d) { d.didAgreedTerms(); });
        return;
    }
    QMPlatformAPI::getTermsUrls([](bool succeeded) {
        if (succeeded)
            SupportPresent("AgreementView");
    });
}
