#include "Platform/PublisherSdk/Sdk/BannerViewController.h"

#include <cstdlib>

#include "Platform/Host/iOS/HostNotificationCenter.h"
#include "Platform/Host/iOS/HostRunLoop.h"
#include "Platform/Host/iOS/HostWindow.h"
#include "Platform/PublisherSdk/QMSDK.h"
#include "Platform/PublisherSdk/Sdk/QMBanner.h"
#include "Platform/PublisherSdk/Sdk/QMLog.h"
#include "Platform/PublisherSdk/Sdk/QMPlatformAPI.h"
#include "Platform/PublisherSdk/Sdk/QMPromotion.h"
#include "Platform/PublisherSdk/Sdk/QMSDKDelegate.h"
#include "Platform/PublisherSdk/Sdk/QMUtil.h"
#include "Platform/PublisherSdk/Sdk/QMWebPageCommands.h"

namespace
{
constexpr char kBannerCheckOn[] = "res.bundle/check_on.png";
constexpr char kBannerCheckOff[] = "res.bundle/check_off.png";
// The wait between a page's end of loading and the banner's appearance.
constexpr double kBannerShowDelay = 0.3;

bool BannerIsTopSlide(int32_t type)
{
    return type == 1 || type == 3;
}
bool BannerIsBottomSlide(int32_t type)
{
    return type == 2 || type == 4;
}
bool BannerIsBasicPanel(int32_t type)
{
    return type == 5 || type == 7 || type == 9 || type == 10;
}
bool BannerIsFullPanel(int32_t type)
{
    return type == 6 || type == 8 || type == 11 || type == 12;
}

// The safe area of the key window (systems from 11 on have one).
UIEdgeInsets BannerSafeAreaInsets()
{
    UIWindow* window = HostKeyWindow();
    if (window == nullptr || std::strtol(UIDeviceSystemVersion().c_str(), nullptr, 10) < 11)
        return UIEdgeInsets{};
    return window->safeAreaInsets();
}
} // namespace

BannerViewController::BannerViewController() = default;

BannerViewController::~BannerViewController()
{
    CancelPreviousPerformRequests(this);
    CancelViewAnimations(&m_AnimationOwner);
    RemoveNotificationObserver(this, nullptr, nullptr);
    for (NSRef<UIWebView>& web : m_WebViews)
        if (web)
            web->delegate = nullptr;
}

UIViewController* MakeBannerViewController()
{
    auto* screen = new BannerViewController();
    UIView* root = screen->view();
    const CGRect bounds = root->bounds();
    const CGRect frames[4] = {
        {0.0, 0.0, bounds.width, 100.0},
        {0.0, bounds.height - 100.0, bounds.width, 100.0},
        {bounds.width * 0.1, bounds.height * 0.1, bounds.width * 0.8, bounds.height * 0.8},
        {0.0, 0.0, bounds.width, bounds.height},
    };
    for (int i = 0; i < 4; ++i)
    {
        screen->m_Containers[i] = std::make_unique<UIView>(frames[i]);
        root->addSubview(screen->m_Containers[i].get());
        screen->m_WebViews[i] = NSRef<UIWebView>(UIWebView::initWithFrame(CGRect{0.0, 0.0, frames[i].width, frames[i].height}));
    }
    screen->viewSlideTop = screen->m_Containers[0].get();
    screen->viewSlideBottom = screen->m_Containers[1].get();
    screen->viewBigBasic = screen->m_Containers[2].get();
    screen->viewBigFull = screen->m_Containers[3].get();
    screen->webSlideTop = screen->m_WebViews[0].Get();
    screen->webSlideBottom = screen->m_WebViews[1].Get();
    screen->webBigBasic = screen->m_WebViews[2].Get();
    screen->webBigFull = screen->m_WebViews[3].Get();
    for (int i = 0; i < 2; ++i)
    {
        screen->m_Buttons[i] = std::make_unique<UIHostImageButton>();
        screen->m_Buttons[i]->action = [screen](UIHostImageButton*) { screen->pushToday(); };
        screen->m_Labels[i] = std::make_unique<UIHostLabel>();
        UIView* panel = i == 0 ? screen->viewBigBasic : screen->viewBigFull;
        panel->addSubview(screen->m_Buttons[i].get());
        panel->addSubview(screen->m_Labels[i].get());
    }
    screen->buttonTodayBasic = screen->m_Buttons[0].get();
    screen->buttonTodayFull = screen->m_Buttons[1].get();
    screen->labelTodayBasic = screen->m_Labels[0].get();
    screen->labelTodayFull = screen->m_Labels[1].get();
    return screen;
}

void BannerViewController::viewDidLoad()
{
    // The screen keeps its layout when the device turns.
    AddNotificationObserver(this, kUIDeviceOrientationDidChangeNotification, nullptr, [](const NSNotification&) {});
    isAnimating = false;
    isShowBanner = false;
    isTodayOn = false;
    initControls();
    initAllBanners();
    loadWebview();
}

void BannerViewController::initControls()
{
    for (UIWebView* web : {webSlideTop, webSlideBottom, webBigBasic, webBigFull})
    {
        if (web == nullptr)
            continue;
        web->delegate = this;
        web->contentMode = 0;
        web->scrollEnabled = false;
    }
    const bool showToday = bannerInfo != nullptr && bannerInfo->showToday;
    const std::string caption = QMUtil::getLocalString("TEXT_NOTICE_SHOW_TODAY");
    for (UIHostLabel* label : {labelTodayBasic, labelTodayFull})
        if (label != nullptr)
        {
            label->hidden = !showToday;
            label->text = caption;
        }
    for (UIHostImageButton* button : {buttonTodayBasic, buttonTodayFull})
        if (button != nullptr)
        {
            button->hidden = !showToday;
            button->image = kBannerCheckOff;
        }
    for (UIWebView* web : {webBigBasic, webBigFull})
    {
        if (web == nullptr)
            continue;
        web->userInteractionEnabled = true;
        web->scrollEnabled = true;
        web->showsVerticalScrollIndicator = true;
        web->clearBackground = true;
    }
}

void BannerViewController::initAllBanners()
{
    durationBannerAni = 0.5f;
    rectBannerOriginal = CGRect{};
    for (UIView* container : {viewSlideTop, viewSlideBottom, viewBigBasic, viewBigFull})
        if (container != nullptr)
            container->hidden = true;
}

UIWebView* BannerViewController::webViewForType(int32_t type) const
{
    if (BannerIsTopSlide(type))
        return webSlideTop;
    if (BannerIsBottomSlide(type))
        return webSlideBottom;
    if (BannerIsFullPanel(type))
        return webBigFull;
    if (BannerIsBasicPanel(type))
        return webBigBasic;
    return nullptr;
}

void BannerViewController::loadWebview()
{
    UIWebView* web = webViewForType(bannerType);
    if (web != nullptr && bannerInfo != nullptr)
        QMWebPageLoad(web, bannerInfo->bannerURL);
}

void BannerViewController::showBanner(int32_t type)
{
    QMLog::pushLog("showBanner : %d", {type});
    if (isAnimating || isShowBanner)
        return;
    initAllBanners();
    bannerType = type;
    if (BannerIsTopSlide(type))
        showBannerSlide(true);
    else if (BannerIsBottomSlide(type))
        showBannerSlide(false);
    else if (type >= 5)
        showBannerWeb(type);
    isAnimating = true;
    isShowBanner = true;
    const double duration = durationBannerAni;
    PerformAfterDelay(this, duration, [this] { isAnimating = false; });
    if (bannerInfo != nullptr && bannerInfo->showTime > 0.0f)
        PerformAfterDelay(this, duration + bannerInfo->showTime, [this] { pushCloseBanner(); });
}

void BannerViewController::showBannerSlide(bool top)
{
    UIView* slide = top ? viewSlideTop : viewSlideBottom;
    UIWebView* web = top ? webSlideTop : webSlideBottom;
    if (slide == nullptr)
        return;
    slide->hidden = false;
    rectBannerOriginal = slide->frame();
    const double width = rectBannerOriginal.width;
    const double height = rectBannerOriginal.height;
    const double viewHeight = view()->bounds().height;
    slide->setFrame(CGRect{0.0, top ? -height : viewHeight, width, height});
    UIViewAnimate(&m_AnimationOwner, durationBannerAni,
                  [slide, top, width, height, viewHeight] { slide->setFrame(CGRect{0.0, top ? 0.0 : viewHeight - height, width, height}); }, nullptr);
    if (web != nullptr)
        web->contentOffsetY = 0.0;
}

void BannerViewController::showBannerWeb(int32_t type)
{
    if (type > 12)
        return;
    if (BannerIsBasicPanel(type) && viewBigBasic != nullptr)
        viewBigBasic->hidden = false;
    if (BannerIsFullPanel(type) && viewBigFull != nullptr)
        viewBigFull->hidden = false;
}

void BannerViewController::pushCloseBanner()
{
    if (!isShowBanner || isAnimating)
        return;
    QMLog::pushLog("pushCloseBanner");
    isShowBanner = false;
    isAnimating = true;
    PerformAfterDelay(this, durationBannerAni, [this] { isAnimating = false; });
    const UIEdgeInsets insets = BannerSafeAreaInsets();
    const CGRect original = rectBannerOriginal;
    if (BannerIsTopSlide(bannerType) && viewSlideTop != nullptr)
    {
        UIView* slide = viewSlideTop;
        UIViewAnimate(
            &m_AnimationOwner, durationBannerAni,
            [slide, original, insets] { slide->setFrame(CGRect{0.0, -(100.0 + insets.top), original.width, original.height}); },
            [this](bool) {
                pushClose();
                showNextBanner();
            });
    }
    else if (BannerIsBottomSlide(bannerType) && viewSlideBottom != nullptr)
    {
        UIView* slide = viewSlideBottom;
        const double viewHeight = view()->bounds().height;
        UIViewAnimate(
            &m_AnimationOwner, durationBannerAni,
            [slide, original, insets, viewHeight] { slide->setFrame(CGRect{0.0, viewHeight + insets.bottom, original.width, original.height}); },
            [this](bool) {
                pushClose();
                showNextBanner();
            });
    }
    else
    {
        // Panels go at once; the today entry is stored before the next
        // banner is asked for.
        if (isTodayOn && bannerInfo != nullptr)
            QMUtil::setCacheData(QMBannerTodayKey(bannerInfo->bannerID).c_str(), QMUtil::getCurrentDate().c_str());
        initAllBanners();
        pushClose();
        showNextBanner();
        return;
    }
    if (isTodayOn && bannerInfo != nullptr)
        QMUtil::setCacheData(QMBannerTodayKey(bannerInfo->bannerID).c_str(), QMUtil::getCurrentDate().c_str());
}

void BannerViewController::pushClose()
{
    QMLog::pushLog("pushClose");
    QMPromotion& promotion = QMPromotion::sharedInstance();
    if (promotion.bannerList.size() == 1)
    {
        const std::string name = promotion.bannerList.front()->bannerName;
        QMSDKTellDelegate(GetQMSDK().delegate(), "didFinishedBanner:", [name](QMSDKDelegate& d) { d.didFinishedBanner(name); });
    }
    dismissViewController(false, nullptr);
}

void BannerViewController::showNextBanner()
{
    QMPromotion& promotion = QMPromotion::sharedInstance();
    if (promotion.bannerList.empty())
        return;
    promotion.bannerList.erase(promotion.bannerList.begin());
    promotion.showBannerPopup(bannerType);
}

void BannerViewController::pushToday()
{
    isTodayOn = !isTodayOn;
    for (UIHostImageButton* button : {buttonTodayBasic, buttonTodayFull})
        if (button != nullptr)
            button->image = isTodayOn ? kBannerCheckOn : kBannerCheckOff;
}

void BannerViewController::pushTouchBanner()
{
    if (bannerInfo == nullptr)
        return;
    QMPlatformAPI::sendBannerAction(1, bannerInfo.get(), [](NSObject*) {});
    const std::string link = bannerInfo->linkURL;
    if (bannerInfo->linkType == "0")
    {
        if (link.find("http://") == std::string::npos && link.find("https://") == std::string::npos)
            return;
        QMLog::pushLog("pushTouchBanner - web : %@", {link});
        QueueMainBlock([link] {
            UIApplicationOpenURL(link);
            QMLog::pushLog("pushTouchBanner - open web url.");
        });
    }
    else if (bannerInfo->linkType == "1")
    {
        QMLog::pushLog("pushTouchBanner - app : %@", {link});
        QMSDKTellDelegate(GetQMSDK().delegate(), "didReceivedBannerLink:", [link](QMSDKDelegate& d) { d.didReceivedBannerLink(link); });
    }
}

void BannerViewController::webViewDidStartLoad(UIWebView*)
{
    QMLog::pushLog("webViewDidStartLoad");
}

void BannerViewController::webViewDidFinishLoad(UIWebView* webView)
{
    QMLog::pushLog("[webViewDidFinishLoad] reponse : %@", {webView->requestedURL()});
    PerformAfterDelay(this, kBannerShowDelay, [this] {
        if (bannerType != 0)
            showBanner(bannerType);
    });
}

void BannerViewController::webViewDidFailLoadWithError(UIWebView*, NSError* error)
{
    QMLog::pushLog("Failed to load with error :%@", {error != nullptr ? error->localizedDescription() : std::string("(null)")});
    // A banner whose page never came would hold its place's sequence (and
    // the sign-in waiting on it) for ever: it goes as a closed one does.
    if (!isShowBanner && !isAnimating)
        closeUnshownBanner();
}

void BannerViewController::closeUnshownBanner()
{
    if (m_ClosedUnshown || presentingViewController() == nullptr)
        return;
    m_ClosedUnshown = true;
    CancelPreviousPerformRequests(this);
    initAllBanners();
    pushClose();
    showNextBanner();
}

bool BannerViewController::webViewShouldStartLoadWithRequest(UIWebView*, const std::string& url, int32_t)
{
    QMLog::pushLog("[shouldStartLoadWithRequest] requestString : %@", {QMWebPageLowered(url)});
    if (std::optional<std::string> address = QMWebPageShowWebViewAddress(url))
    {
        QMWebPageOpenOutside(*address);
        return false;
    }
    return true;
}

// ---- The banner test screen.

UIViewController* MakeBannerTestViewController()
{
    return new BannerTestViewController();
}

BannerTestViewController::~BannerTestViewController()
{
    RemoveNotificationObserver(this, nullptr, nullptr);
}

void BannerTestViewController::viewDidLoad()
{
    AddNotificationObserver(this, kUIDeviceOrientationDidChangeNotification, nullptr, [](const NSNotification&) {});
    QMSDK& sdk = GetQMSDK();
    oldGameRootViewController = sdk.getGameRootViewController();
    sdk.setGameRootViewController(this);
}

void BannerTestViewController::pushButtons(int64_t tag)
{
    QMLog::pushLog("orientation : %d", {UIApplicationStatusBarOrientation()});
    static const char* const places[] = {"login", "main", "shop", "ingame"};
    if (tag >= 1 && tag <= 4)
        GetQMSDK().ShowBanner(places[tag - 1]);
}

void BannerTestViewController::pushClose()
{
    QMLog::pushLog("pushClose");
    GetQMSDK().setGameRootViewController(oldGameRootViewController);
    dismissViewController(true, nullptr);
}
