#pragma once
// QMManager: the player's sign-in and sign-out at the publisher platform.
// A sign-in names a QMPlatformType (guest, Facebook, Google, or "auto" for
// the provider used last); the provider's own sign-in fills the user
// record, the platform login (or, while the facade says so, the link or
// check-link request) exchanges that identity for the platform's user key
// and tokens, and every outcome becomes one QMSDKDelegate callback. An
// automatic sign-in, and any sign-in while the push token is not yet known,
// starts two seconds late on the main run loop; nothing is retried.
//
// The class keeps no state: the facade holds the sign-in kind flags, the
// platform type and the user records; the SDK cache remembers the
// provider ("platformtype"; "-1" signed out).
//
// Main thread only.
#include <cstdint>
#include <string>

class NSMutableDictionary;

// The delay of an automatic sign-in, in run-loop seconds.
inline constexpr double kQMManagerAutoLoginDelay = 2.0;

class QMManager
{
public:
    // The shared instance (holds nothing; the delayed starts' target).
    static QMManager& sharedManager();

    // `login:`: chooses the provider and when to start it; answers the type
    // actually used (-1 for "auto" with nothing cached).
    static int32_t login(int32_t platformType);
    // `excuteLogin:`: starts the provider's sign-in; an unknown type does
    // nothing and no callback follows.
    static void excuteLogin(int32_t platformType);
    // `loginGuest`.
    static void loginGuest();
    // `logout`: always true; the cached type is reset before anything is
    // sent.
    static bool logout();
    // `excuteLoginEvent:`: a login or link reply (null: none) to the
    // delegate's callback.
    static void excuteLoginEvent(NSMutableDictionary* reply);
    // `agreePushNotification:` and `agreeNightPushNotification:`: the
    // agreement requests, their replies unused.
    static void agreePushNotification(bool agreed);
    static void agreeNightPushNotification(bool agreed);
    // `showBanner:`, `showSupportView`, `showAgreementView`: the banners of
    // a place and the support and agreement screens.
    static void showBanner(const std::string& name);
    static void showSupportView();
    static void showAgreementView();

private:
    QMManager() = default;
};
