#pragma once
// QMSupport: opens the customer-support screen and, while the terms are
// not yet agreed, the terms-agreement screen; and holds the small state the
// agreement screen and the platform requests share: whether the terms
// still needed agreeing when the agreement screen was last asked for, the
// player's night-push choice (copied into the user record at every
// platform login) and the addresses of the two terms pages (types "001"
// and "003"). One shared instance for the run; the night-push choice
// starts false in every run.
//
// Main thread only.
#include <string>

class QMSupport
{
public:
    // `sharedInstance`, made on first use.
    static QMSupport& sharedInstance();

    // `showSupportView`: the customer centre over the game's root.
    static void showSupportView();
    // `showAgreementView`: with the terms agreed ("agreeterms" 1) the game
    // hears `didAgreedTerms` at once; otherwise the terms addresses are
    // fetched and the agreement screen opens when they came (nothing at
    // all when the request fails).
    static void showAgreementView();

    bool isFirstTime = false;
    bool isAgreedNightPush = false;
    std::string termUrl1;
    std::string termUrl2;
};
