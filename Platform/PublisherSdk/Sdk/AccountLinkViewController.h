#pragma once
// The account-link choice: Facebook or Google. Choosing the provider the
// player is already signed in with shows an alert and keeps the screen;
// the other provider closes the screen and starts the facade's check-link
// sign-in (Google's half a second later, as on the sign-in screen).
//
// Main thread only.
#include "Platform/PublisherSdk/Sdk/QMSDKViews.h"

// The alert for a link to the provider already signed in, and its button.
inline constexpr const char kQMAccountLinkSameProviderText[] =
    "동일한 소셜 서비스간 연동은 불가합니다 다른 소셜 서비스를 선택해 주세요";
inline constexpr const char kQMAccountLinkSameProviderButton[] = "예";

class AccountLinkViewController : public QMSDKScreen
{
public:
    bool prefersStatusBarHidden() const override { return true; }

    // Actions.
    void pushLoginFacebook();
    void pushLoginGooglePlus();
    void pushClose();

private:
    void showSameProviderAlert();
};
