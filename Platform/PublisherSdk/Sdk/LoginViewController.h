#pragma once
// The sign-in choice: Facebook, Google or guest. A choice closes the screen
// and starts the facade's sign-in; Google's starts half a second later on
// the main run loop (its client wants the closing screen gone first). The
// wait button and indicator stay hidden: nothing shows them.
//
// Main thread only.
#include "Platform/PublisherSdk/Sdk/QMSDKViews.h"

class UIActivityIndicatorView;
struct UIHostImageButton;

// How long after the choice the Google sign-in starts, in run-loop seconds.
inline constexpr double kQMScreenGoogleSignInDelay = 0.5;

class LoginViewController : public QMSDKScreen
{
public:
    UIHostImageButton* buttonWait = nullptr;
    UIActivityIndicatorView* indicatorWait = nullptr;

    void viewDidLoad() override;
    bool prefersStatusBarHidden() const override { return true; }

    // Shows (YES) or hides (NO) the wait button and indicator.
    void setWait(bool wait);
    // Actions.
    void pushLoginFacebook();
    void pushLoginGooglePlus();
    void pushLoginGuest();
    void pushClose();
};
