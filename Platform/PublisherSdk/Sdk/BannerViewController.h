#pragma once
// The banner screen: one banner over the game, as a strip sliding in at the
// top or the bottom or as a panel, with its web page. It shows the banner
// 0.3 seconds after the page loaded, closes by itself after the display
// time or on the player's command (storing the "not today" choice first),
// reports touches and follows the banner's link, then hands over to the
// next banner of the list. A page that fails to load closes the screen as
// the close control does, so the place's banners still come to an end.
//
// Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "Platform/Host/iOS/HostStoryboard.h"
#include "Platform/Host/iOS/HostWebView.h"
#include "Platform/PublisherSdk/Sdk/QMSDKViews.h"

class QMBanner;

class BannerViewController : public QMSDKScreen, public UIWebViewDelegate
{
public:
    BannerViewController();
    ~BannerViewController() override;

    bool isAnimating = false;
    bool isShowBanner = false;
    bool isTodayOn = false;
    int32_t bannerType = 0;
    float durationBannerAni = 0.5f;
    std::shared_ptr<QMBanner> bannerInfo;
    // Outlets.
    UIView* viewSlideTop = nullptr;
    UIView* viewSlideBottom = nullptr;
    UIView* viewBigBasic = nullptr;
    UIView* viewBigFull = nullptr;
    UIWebView* webSlideTop = nullptr;
    UIWebView* webSlideBottom = nullptr;
    UIWebView* webBigBasic = nullptr;
    UIWebView* webBigFull = nullptr;
    UIHostImageButton* buttonTodayBasic = nullptr;
    UIHostImageButton* buttonTodayFull = nullptr;
    UIHostLabel* labelTodayBasic = nullptr;
    UIHostLabel* labelTodayFull = nullptr;
    CGRect rectBannerOriginal;

    void viewDidLoad() override;
    void initControls();
    void initAllBanners();
    void loadWebview();
    void showBanner(int32_t type);
    void showBannerSlide(bool top);
    void showBannerWeb(int32_t type);
    void showNextBanner();
    // Actions.
    void pushClose();
    void pushCloseBanner();
    void pushToday();
    void pushTouchBanner();

    // The web view of a kind (null for 0 or an unknown kind).
    UIWebView* webViewForType(int32_t type) const;

    void webViewDidStartLoad(UIWebView* webView) override;
    void webViewDidFinishLoad(UIWebView* webView) override;
    void webViewDidFailLoadWithError(UIWebView* webView, NSError* error) override;
    bool webViewShouldStartLoadWithRequest(UIWebView* webView, const std::string& url, int32_t navigationType) override;

private:
    friend UIViewController* MakeBannerViewController();
    void closeUnshownBanner();
    std::unique_ptr<UIView> m_Containers[4];
    std::unique_ptr<UIHostImageButton> m_Buttons[2];
    std::unique_ptr<UIHostLabel> m_Labels[2];
    NSRef<UIWebView> m_WebViews[4];
    // Pending view-animation completions belong to this token.
    char m_AnimationOwner = 0;
    bool m_ClosedUnshown = false;
};

// The banner test screen: one button per place, banners over itself.
class BannerTestViewController : public QMSDKScreen
{
public:
    ~BannerTestViewController() override;
    void viewDidLoad() override;
    // The place of a button's tag: 1 "login", 2 "main", 3 "shop", 4
    // "ingame"; other tags do nothing.
    void pushButtons(int64_t tag);
    void pushClose();
    UIViewController* oldGameRootViewController = nullptr;

private:
    int32_t m_OrientationObserver = 0;
};
