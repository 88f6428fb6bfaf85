#include "Platform/PublisherSdk/Sdk/QMPromotion.h"

#include "Platform/Host/iOS/HostFoundation.h"
#include "Platform/PublisherSdk/QMSDK.h"
#include "Platform/PublisherSdk/Sdk/BannerViewController.h"
#include "Platform/PublisherSdk/Sdk/QMBanner.h"
#include "Platform/PublisherSdk/Sdk/QMLog.h"
#include "Platform/PublisherSdk/Sdk/QMPlatformAPI.h"
#include "Platform/PublisherSdk/Sdk/QMSDKDelegate.h"
#include "Platform/PublisherSdk/Sdk/QMUtil.h"

namespace
{
void PromotionFinished(const std::string& name)
{
    QMSDKTellDelegate(GetQMSDK().delegate(), "didFinishedBanner:", [name](QMSDKDelegate& d) { d.didFinishedBanner(name); });
}
} // namespace

QMPromotion& QMPromotion::sharedInstance()
{
    static QMPromotion* shared = new QMPromotion();
    return *shared;
}

void QMPromotion::showBanner(const std::string& name)
{
    QMLog::pushLog("showBanner - name : %@", {name});
    QMPlatformAPI::requestBanner(name, [](NSObject* reply, const std::string& asked) { QMPromotion::sharedInstance().receiveBanners(reply, asked); });
}

void QMPromotion::receiveBanners(NSObject* reply, const std::string& name)
{
    if (reply == nullptr)
    {
        PromotionFinished(name);
        return;
    }
    bannerList.clear();
    // A reply that is not a list counts as an empty one; members that are
    // not objects are passed over.
    if (auto* list = dynamic_cast<NSMutableArray*>(reply))
    {
        for (size_t i = 0; i < list->count(); ++i)
        {
            auto* entry = dynamic_cast<NSMutableDictionary*>(list->objectAtIndex(i));
            if (entry == nullptr)
                continue;
            auto banner = std::make_shared<QMBanner>();
            banner->setData(entry);
            banner->bannerName = name;
            if (banner->isSameBannerType)
                bannerList.push_back(std::move(banner));
        }
    }
    if (bannerList.empty())
        PromotionFinished(name);
    else
        showBannerPopup(bannerList.front()->bannerType);
}

void QMPromotion::showBannerPopup(int32_t type)
{
    // Banners the player hid for today are passed over, each telling the
    // game its end.
    while (!bannerList.empty())
    {
        std::shared_ptr<QMBanner> head = bannerList.front();
        const std::string key = QMBannerTodayKey(head->bannerID);
        NSRef<NSObject> stored(QMUtil::getCacheData(key.c_str()));
        auto* text = dynamic_cast<NSString*>(stored.Get());
        if (text == nullptr || text->UTF8String() != QMUtil::getCurrentDate())
            break;
        QMLog::pushLog("[%@] banner is not showing for today.", {key});
        PromotionFinished(head->bannerName);
        bannerList.erase(bannerList.begin());
    }
    if (bannerList.empty())
        return;
    // One banner screen at a time: the root presents one screen only (the
    // platform refuses a second presentation).
    UIViewController* root = GetQMSDK().getGameRootViewController();
    if (root == nullptr || root->presentedViewController() != nullptr)
        return;
    auto* screen = dynamic_cast<BannerViewController*>(QMSDKInstantiateView("BannerView"));
    if (screen == nullptr)
        return;
    screen->modalPresentationStyle = kUIModalPresentationOverCurrentContext;
    if (type != 0)
        screen->bannerType = type;
    screen->bannerInfo = bannerList.front();
    screen->bannerType = bannerList.front()->bannerType;
    root->presentViewController(screen, false, nullptr);
}
