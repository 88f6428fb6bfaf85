#pragma once
// The account information screen: the signed-in provider and the player's
// user key, with account linking and sign-out. While it is shown it is the
// SDK's game root and the facade's account screen, so that sign-in and
// sign-out refresh it; closing it gives both back.
//
// Main thread only.
#include "Platform/PublisherSdk/QMSDK.h"
#include "Platform/PublisherSdk/Sdk/QMSDKViews.h"

struct UIHostImageButton;
struct UIHostLabel;

class AccountInfoViewController : public QMSDKScreen, public QMAccountInfoControls
{
public:
    // A screen that goes while the facade still holds it (dismissed by
    // someone else than its close action) takes itself out of the facade.
    ~AccountInfoViewController() override;

    // Outlets (borrowed from the storyboard's scene).
    UIHostLabel* labelStatus = nullptr;
    UIHostLabel* labelUID = nullptr;
    UIHostLabel* labelPlatformUID = nullptr;
    UIHostImageButton* buttonLink = nullptr;
    UIHostImageButton* buttonLogout = nullptr;

    void viewWillAppear(bool animated) override;
    bool prefersStatusBarHidden() const override { return true; }

    void updateControls() override;
    // Actions.
    void pushClose();
    void pushLogout();
    void pushAccountLink();
    void pushGetAccountLink();
};
