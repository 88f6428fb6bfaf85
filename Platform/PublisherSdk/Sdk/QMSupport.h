#pragma once
// QMSupport: the small state the terms-agreement screen and the platform
// requests share: whether the terms still needed agreeing when the
// agreement screen was last asked for, the player's night-push choice
// (copied into the user record at every platform login) and the addresses
// of the two terms pages (types "001" and "003"). One shared instance for
// the run; the night-push choice starts false in every run.
//
// Main thread only.
#include <string>

class QMSupport
{
public:
    // `sharedInstance`, made on first use.
    static QMSupport& sharedInstance();

    bool isFirstTime = false;
    bool isAgreedNightPush = false;
    std::string termUrl1;
    std::string termUrl2;
};
