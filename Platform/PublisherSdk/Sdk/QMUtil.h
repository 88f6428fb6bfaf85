#pragma once
// QMUtil: class methods every part of the publisher SDK relies on: the SDK
// cache (values kept between runs in the application's user defaults, the
// two platform tokens in the keychain), localised texts from the SDK's
// resource bundle, device and date facts, reachability, keychain items,
// alerts, files, the log mail and two web-view helpers. It holds no state
// of its own; every operation logs through QMLog.
//
// Main thread only.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class NSData;
class NSMutableDictionary;
class NSObject;
class UIAlertViewDelegate;
class MFMailComposeViewControllerDelegate;
class UIViewController;
struct UIView;
class WKWebView;
struct CGRect;

// The cache keys the SDK writes.
inline constexpr const char kQMCacheServiceMode[] = "servicemode";
inline constexpr const char kQMCachePlatformType[] = "platformtype";
inline constexpr const char kQMCacheAgreeTerms[] = "agreeterms";
inline constexpr const char kQMCacheBannerPrefix[] = "banner_";
inline constexpr const char kQMCacheAccessToken[] = "accesstoken";
inline constexpr const char kQMCacheRefreshToken[] = "refreshtoken";
// The usage-logging client's two keys.
inline constexpr const char kQMCacheActiveStart[] = "active_1";
inline constexpr const char kQMCacheActiveSent[] = "active_2";

// Settings of the SDK, read from the main bundle's information keys when
// present: the address `checkNetworkStatus` probes and the support mailbox
// of the log mail.
inline constexpr const char kQMSettingProbeAddressKey[] = "QMSDKProbeAddress";
inline constexpr const char kQMSettingProbeAddressDefault[] = "http://www.example.com";
inline constexpr const char kQMSettingSupportMailKey[] = "QMSDKSupportMail";
inline constexpr const char kQMSettingSupportMailDefault[] = "support@example.com";

// A network interface's IPv4 address as `getLocalIpAddress` walks them.
struct QMInterfaceAddress
{
    std::string interfaceName;
    bool isIPv4 = false;
    std::string address;  // dotted text
};

using QMAlertHandler = std::function<void(const std::string& title)>;

class QMUtil
{
public:
    // ---- Cache.
    // The stored value (+1: a text, or the number -1 after clearCacheData),
    // or null.
    static NSObject* getCacheData(const char* key);
    // Stores, or removes when key or value is missing, then flushes; answers
    // the flush's (or the keychain write's) success.
    static bool setCacheData(const char* key, const char* value);
    // Stores the number -1 (not text) under the key.
    static void clearCacheData(const char* key);
    // Removes the SDK's own keys (its cache keys, the "banner_" entries, the
    // usage-logging keys) and both token items, then sets the facade's
    // platform type to -1 and stores "platformtype" = "-1". The game's own
    // preferences in the same store stay.
    static void clearAllCacheData();

    // ---- Texts.
    static std::string getLocalString(const char* key);
    // UTF-8 bytes (+1); null for an empty text.
    static NSData* toDataFromString(const std::string& text);
    // Pretty JSON; "" for none.
    static std::string toJSONFromDictionary(NSMutableDictionary* dictionary);
    // The "res.bundle" folder name of a language identifier: the language
    // code, with "-" and the script code when it has one (zh-Hans-CN gives
    // zh-Hans, ko-KR gives ko).
    static std::string languageFolderName(const std::string& identifier);

    // ---- Device.
    static std::string getDeviceUUID();
    static std::string getOSVersion();
    static std::string getDeviceName();
    static std::string getCurrentLocale();
    static std::string getCurrentCountryCode();
    static bool isPlatformPad();
    static std::string getAppVersion();

    // ---- Time.
    static double getCurrentTimestamp();
    static std::string getCurrentDate();
    static std::string getCurrnetDateAndTime();
    static std::string getCurrnetDateAndTimeGMT();
    static std::string getCurrentGMTRegion();
    static std::string getLocalDate();

    // ---- Network.
    // 0 not reachable, 1 Wi-Fi, 2 cellular, -1 below system 9 or a status
    // above 2. Every non-zero value counts as connected.
    static int32_t checkConnectionWithUrl(const std::string& address);
    static int32_t checkNetworkStatus();
    // The status the reachability flags give on a system version.
    static int32_t reachabilityStatus(uint32_t flags, const std::string& systemVersion);
    static std::string getLocalIpAddress();
    // The choice among interface addresses: the last IPv4 "en0" address,
    // else the last IPv4 "pdp_ip0" one, else "0.0.0.0".
    static std::string chooseLocalIpAddress(const std::vector<QMInterfaceAddress>& addresses);

    // ---- Keychain.
    static std::string getKeychainCache(const std::string& key);
    static void clearKeychainCache(const std::string& key);
    static std::string updateKeychainCache(const std::string& key, const std::string& value);
    static bool updateFirstInstalled();

    // ---- Files.
    // Writes the text to the file in the Documents folder, replaced
    // atomically. A name that is not a plain file name (empty, ".", "..",
    // or with a '/') is refused.
    static bool saveStreamToFile(const std::string& fileName, const std::string& text);
    // The path of "screenshot.png" in the Documents folder; "" without a
    // view or when it could not be written.
    static std::string saveScreenshot(UIView* view);
    static void sendLogFileToEmail(const std::string& fileName, const std::string& text, MFMailComposeViewControllerDelegate* delegate);
    static void sendToEMailForLogFile(const std::string& fileName, MFMailComposeViewControllerDelegate* delegate);

    // ---- Alerts.
    static void showAlert(const std::string& message);
    static void showAlert(const std::string& title, const std::string& message);
    static void showAlert(const std::string& message, const std::string& stringOK, const std::string& stringCancel, int64_t tag,
                          UIAlertViewDelegate* delegate);
    static void showAlertController(const std::string& title, UIViewController* viewController);
    static void showAlertController(const std::string& title, const std::string& stringOK, UIViewController* viewController,
                                    QMAlertHandler handler);
    static void showAlertController(const std::string& title, const std::string& stringOK, const std::string& stringCancel,
                                    UIViewController* viewController, QMAlertHandler handler);
    static void showAlertController(const std::string& title, const std::string& stringOK, const std::string& stringCancel,
                                    int64_t style, UIViewController* viewController, QMAlertHandler handler);
    static void showAlertController(const std::string& title, const std::string& stringOK, const std::string& stringCancel1,
                                    const std::string& stringCancel2, UIViewController* viewController, QMAlertHandler handler);

    // ---- Web views.
    // A web view with the frame and a clear background, added to the
    // container and pinned to its four edges; null without a container.
    // The caller owns the view (deleting it takes it out of the container).
    static WKWebView* attachWebView(UIView* container, const CGRect& frame);
    // Loads the address when both are given and it contains "http".
    static void loadWebViewURL(WKWebView* webView, const std::string& address);
};

// QMDevice: the device facts the platform requests send.
class QMDevice
{
public:
    // `init`: fills the fields.
    QMDevice() { setDevice(); }
    // Fills the fields in order from the current facts.
    void setDevice();

    std::string osVersion;
    std::string mobileModel;
    std::string mobileID;
    std::string country;
    std::string locale;
    std::string language;
    std::string ipaddress;
    std::string externalIpAddress = "0.0.0.0";
    std::string deviceToken;
    std::string carrierName;
};
