#include "Platform/PublisherSdk/Sdk/AgreementViewController.h"

#include "Platform/Host/iOS/HostNotificationCenter.h"
#include "Platform/Host/iOS/HostWindow.h"
#include "Platform/PublisherSdk/QMSDK.h"
#include "Platform/PublisherSdk/Sdk/CommonWebViewController.h"
#include "Platform/PublisherSdk/Sdk/QMLog.h"
#include "Platform/PublisherSdk/Sdk/QMPlatformAPI.h"
#include "Platform/PublisherSdk/Sdk/QMSDKDelegate.h"
#include "Platform/PublisherSdk/Sdk/QMSupport.h"
#include "Platform/PublisherSdk/Sdk/QMUtil.h"

namespace
{
constexpr char kAgreementCheckOn[] = "res.bundle/check_on.png";
constexpr char kAgreementCheckOff[] = "res.bundle/check_off.png";
constexpr UIColorRGB kAgreementItemOn{255, 255, 255};
constexpr UIColorRGB kAgreementItemOff{166, 171, 189};
constexpr UIColorRGB kAgreementAgreeTextOn{255, 255, 255};
constexpr UIColorRGB kAgreementAgreeTextOff{30, 35, 53};
constexpr UIColorRGB kAgreementAgreeButtonOn{255, 132, 58};
constexpr UIColorRGB kAgreementAgreeButtonOff{153, 158, 176};

void AgreementSetItem(UIHostLabel* label, UIHostImageButton* check, bool ticked)
{
    if (label != nullptr)
        label->textColor = ticked ? kAgreementItemOn : kAgreementItemOff;
    if (check != nullptr)
        check->image = ticked ? kAgreementCheckOn : kAgreementCheckOff;
}
} // namespace

uint32_t QMScreenSupportedOrientations()
{
    return GetQMSDK().screenOrientation == 3 ? 24u : 2u;
}

UIViewController* MakeAgreementViewController()
{
    auto* screen = new AgreementViewController();
    UIView* root = screen->view();
    auto own = [screen](auto made) {
        auto* raw = made.get();
        screen->m_Owned.push_back(std::move(made));
        return raw;
    };
    screen->viewVertical = own(std::make_unique<UIView>(root->bounds()));
    screen->viewHorizontal = own(std::make_unique<UIView>(root->bounds()));
    root->addSubview(screen->viewVertical);
    root->addSubview(screen->viewHorizontal);
    for (AgreementLayout* layout : {&screen->layoutV, &screen->layoutH})
    {
        UIView* parent = layout == &screen->layoutV ? screen->viewVertical : screen->viewHorizontal;
        for (UIHostLabel** label : {&layout->labelTitle, &layout->labelText1, &layout->labelText2, &layout->labelText3, &layout->labelSelectAll,
                                    &layout->labelAgreeAll})
        {
            *label = own(std::make_unique<UIHostLabel>());
            parent->addSubview(*label);
        }
        const std::pair<UIHostImageButton**, void (AgreementViewController::*)()> buttons[] = {
            {&layout->buttonCheck1, &AgreementViewController::pushCheck1}, {&layout->buttonCheck2, &AgreementViewController::pushCheck2},
            {&layout->buttonCheck3, &AgreementViewController::pushCheck3}, {&layout->buttonArrow1, &AgreementViewController::pushText1},
            {&layout->buttonArrow2, &AgreementViewController::pushText2},   {&layout->buttonArrow3, nullptr},
            {&layout->buttonAgreeAll, &AgreementViewController::pushAgree}};
        for (const auto& [button, action] : buttons)
        {
            *button = own(std::make_unique<UIHostImageButton>());
            if (action != nullptr)
                (*button)->action = [screen, action = action](UIHostImageButton*) { (screen->*action)(); };
            parent->addSubview(*button);
        }
    }
    return screen;
}

AgreementViewController::~AgreementViewController()
{
    RemoveNotificationObserver(this, nullptr, nullptr);
}

uint32_t AgreementViewController::supportedInterfaceOrientations() const
{
    return QMScreenSupportedOrientations();
}

void AgreementViewController::viewDidLoad()
{
    initControls();
    updateControls();
    updateOrientation();
    UIDeviceBeginGeneratingDeviceOrientationNotifications();
    AddNotificationObserver(this, kUIDeviceOrientationDidChangeNotification, nullptr,
                            [this](const NSNotification&) { deviceOrientationDidChange(); });
}

void AgreementViewController::initControls()
{
    isChecked1 = isChecked2 = isChecked3 = isAgreedAll = false;
    for (AgreementLayout* layout : {&layoutV, &layoutH})
    {
        const std::pair<UIHostLabel*, const char*> texts[] = {
            {layout->labelTitle, "TEXT_AGREEMENT_TITLE"}, {layout->labelText1, "TEXT_AGREEMENT_TEXT1"},
            {layout->labelText2, "TEXT_AGREEMENT_TEXT2"}, {layout->labelText3, "TEXT_AGREEMENT_TEXT3"},
            {layout->labelSelectAll, "TEXT_SELECT_ALL"},  {layout->labelAgreeAll, "TEXT_AGREE"}};
        for (const auto& [label, key] : texts)
            if (label != nullptr)
                label->text = QMUtil::getLocalString(key);
    }
    if (viewVertical != nullptr)
        viewVertical->hidden = false;
    if (viewHorizontal != nullptr)
        viewHorizontal->hidden = true;
}

void AgreementViewController::updateControls()
{
    for (AgreementLayout* layout : {&layoutV, &layoutH})
    {
        AgreementSetItem(layout->labelText1, layout->buttonCheck1, isChecked1);
        AgreementSetItem(layout->labelText2, layout->buttonCheck2, isChecked2);
        AgreementSetItem(layout->labelText3, layout->buttonCheck3, isChecked3);
    }
    isAgreedAll = isChecked1 && isChecked2;
    for (AgreementLayout* layout : {&layoutV, &layoutH})
    {
        if (layout->labelAgreeAll != nullptr)
            layout->labelAgreeAll->textColor = isAgreedAll ? kAgreementAgreeTextOn : kAgreementAgreeTextOff;
        if (layout->buttonAgreeAll != nullptr)
            layout->buttonAgreeAll->backgroundColor = isAgreedAll ? kAgreementAgreeButtonOn : kAgreementAgreeButtonOff;
    }
}

void AgreementViewController::updateOrientation()
{
    const int32_t statusBar = UIApplicationStatusBarOrientation();
    QMLog::pushLog("[updateOrientation]] - orientation : %d, orientationInterface : %d", {GetMainScreenState().deviceOrientation, statusBar});
    QMSDKShowForOrientation(viewVertical, viewHorizontal, statusBar);
}

void AgreementViewController::deviceOrientationDidChange()
{
    updateOrientation();
    updateControls();
}

void AgreementViewController::tellNightPushWhenTicked()
{
    if (isChecked1 && isChecked3)
        QMSDKTellDelegate(GetQMSDK().delegate(), "didAgreedTermsAndNightPush", [](QMSDKDelegate& d) { d.didAgreedTermsAndNightPush(); });
}

void AgreementViewController::pushCheck1()
{
    isChecked1 = !isChecked1;
    updateControls();
    tellNightPushWhenTicked();
}

void AgreementViewController::pushCheck2()
{
    isChecked2 = !isChecked2;
    updateControls();
}

void AgreementViewController::pushCheck3()
{
    isChecked3 = !isChecked3;
    updateControls();
    tellNightPushWhenTicked();
}

void AgreementViewController::pushSelectAll()
{
    const bool all = !isAgreedAll;
    isChecked1 = isChecked2 = isChecked3 = all;
    updateControls();
    tellNightPushWhenTicked();
}

void AgreementViewController::openTermsPage(const std::string& address)
{
    if (GetQMSDK().getDevice() == nullptr)
        return;
    auto* page = dynamic_cast<CommonWebViewController*>(QMSDKInstantiateView("CommonWebView"));
    if (page == nullptr)
        return;
    page->webviewURL = address;
    page->isScrollEnabled = false;
    presentViewController(page, true, nullptr);
}

void AgreementViewController::pushText1()
{
    openTermsPage(QMSupport::sharedInstance().termUrl1);
}

void AgreementViewController::pushText2()
{
    openTermsPage(QMSupport::sharedInstance().termUrl2);
}

void AgreementViewController::pushAgree()
{
    if (!isChecked1)
    {
        isAgreedAll = false;
        return;
    }
    isAgreedAll = isChecked2;
    if (!isChecked2)
        return;
    const bool nightPush = isChecked3;
    QMLog::pushLog("pushAgree - isAgreedNightPush : %d", {nightPush ? 1 : 0});
    QMUtil::setCacheData("agreeterms", "1");
    const std::string& message = GetQMSDK().pushAlertMessage;
    if (nightPush && !message.empty())
        QMUtil::showAlert(message);
    dismissViewController(true, nullptr);
    QMSDKTellDelegate(GetQMSDK().delegate(), "didAgreedTerms", [](QMSDKDelegate& d) { d.didAgreedTerms(); });
    QMSupport::sharedInstance().isAgreedNightPush = nightPush;
    QMPlatformAPI::agreeTerms(nightPush, [](bool) {});
}
