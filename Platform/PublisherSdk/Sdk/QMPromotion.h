#pragma once
// QMPromotion: the promotion banners of a place. A place request replaces
// the banner list with the banners of the server's reply that suit the
// screen's orientation; the banners are then shown one at a time, each in
// its own banner screen presented on the game's root, passing over those
// the player hid for today. The game hears `didFinishedBanner:` when the
// banners of the place are done (or there were none) and
// `didReceivedBannerLink:` when a banner links into the game.
//
// Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class NSObject;
class QMBanner;

class QMPromotion
{
public:
    static QMPromotion& sharedInstance();

    // `showBanner:`: asks the platform for the place's banners.
    void showBanner(const std::string& name);
    // The platform's reply for the place (null: none came).
    void receiveBanners(NSObject* reply, const std::string& name);
    // `showBannerPopup:`: presents the head of the list or passes over it.
    void showBannerPopup(int32_t type);

    // The head is the banner on screen (or about to be).
    std::vector<std::shared_ptr<QMBanner>> bannerList;
};
