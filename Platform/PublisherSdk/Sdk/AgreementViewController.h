#pragma once
// The terms-agreement screen: two required terms (each with its page), the
// optional night-time push messages, select-all and agree, in an upright
// and a sideways layout of which the status bar's orientation shows one.
// The game hears `didAgreedTermsAndNightPush` whenever a tick leaves the
// first terms and the night pushes ticked, and `didAgreedTerms` when the
// player agrees; the agreement is remembered ("agreeterms" "1") and sent
// to the platform with the night-push choice.
//
// Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "Platform/Host/iOS/HostStoryboard.h"
#include "Platform/PublisherSdk/Sdk/QMSDKViews.h"

// One layout's outlets (suffix V upright, H sideways).
struct AgreementLayout
{
    UIHostLabel* labelTitle = nullptr;
    UIHostLabel* labelText1 = nullptr;
    UIHostLabel* labelText2 = nullptr;
    UIHostLabel* labelText3 = nullptr;
    UIHostLabel* labelSelectAll = nullptr;
    UIHostLabel* labelAgreeAll = nullptr;
    UIHostImageButton* buttonCheck1 = nullptr;
    UIHostImageButton* buttonCheck2 = nullptr;
    UIHostImageButton* buttonCheck3 = nullptr;
    UIHostImageButton* buttonArrow1 = nullptr;
    UIHostImageButton* buttonArrow2 = nullptr;
    UIHostImageButton* buttonArrow3 = nullptr;
    UIHostImageButton* buttonAgreeAll = nullptr;
};

class AgreementViewController : public QMSDKScreen
{
public:
    ~AgreementViewController() override;

    bool isChecked1 = false;
    bool isChecked2 = false;
    bool isChecked3 = false;
    bool isAgreedAll = false;
    UIView* viewVertical = nullptr;
    UIView* viewHorizontal = nullptr;
    AgreementLayout layoutV;
    AgreementLayout layoutH;

    void viewDidLoad() override;
    uint32_t supportedInterfaceOrientations() const override;
    bool shouldAutorotate() const override { return false; }
    bool prefersStatusBarHidden() const override { return true; }

    void initControls();
    void updateControls();
    void updateOrientation();
    void deviceOrientationDidChange();
    // Actions.
    void pushCheck1();
    void pushCheck2();
    void pushCheck3();
    void pushSelectAll();
    void pushAgree();
    void pushText1();
    void pushText2();

private:
    friend UIViewController* MakeAgreementViewController();
    void tellNightPushWhenTicked();
    void openTermsPage(const std::string& address);
    std::vector<std::unique_ptr<UIView>> m_Owned;
};

// The orientations the SDK's screens allow: both landscape ones (24) with
// the screen orientation setting 3, else portrait (2).
uint32_t QMScreenSupportedOrientations();
