#include "Platform/PublisherSdk/Sdk/QMUtil.h"

#include "Platform/Host/iOS/HostBundle.h"
#include "Platform/Host/iOS/HostFoundation.h"
#include "Platform/Host/iOS/HostUIKit.h"
#include "Platform/PublisherSdk/Sdk/testing/QMUtilTestFixture.h"

#include <sys/stat.h>

namespace
{
std::string UtilTestText(NSObject* value)
{
    NSRef<NSObject> held(value);
    auto* text = dynamic_cast<NSString*>(value);
    return text != nullptr ? text->UTF8String() : "<not text>";
}

TEST_F(QMUtilTest, TheTwoTokenKeysGoToTheKeychainAndTheRestToTheDefaults)
{
    EXPECT_TRUE(QMUtil::setCacheData("accesstoken", "access-secret"));
    EXPECT_TRUE(QMUtil::setCacheData("refreshtoken", "refresh-secret"));
    EXPECT_TRUE(QMUtil::setCacheData("platformtype", "1000"));
    EXPECT_EQ(UtilTestText(QMUtil::getCacheData("accesstoken")), "access-secret");
    EXPECT_EQ(UtilTestText(QMUtil::getCacheData("platformtype")), "1000");
    EXPECT_EQ(m_Defaults->Find("accesstoken"), nullptr) << "never in the user defaults";
    const std::string defaultsFile = ReadFile(m_Defaults->GetFilePath());
    EXPECT_NE(defaultsFile.find("1000"), std::string::npos) << "the defaults were flushed";
    EXPECT_EQ(defaultsFile.find("access-secret"), std::string::npos);
    EXPECT_EQ(QMLog::sharedManager().logText().find("secret"), std::string::npos);
    SecGenericPassword item;
    ASSERT_EQ(SecItemCopyMatchingGenericPassword({"accesstoken", std::nullopt, std::nullopt}, item), errSecSuccess);

    EXPECT_TRUE(QMUtil::setCacheData("accesstoken", "renewed"));
    EXPECT_EQ(UtilTestText(QMUtil::getCacheData("accesstoken")), "renewed") << "replaced, not added twice";
    EXPECT_TRUE(QMUtil::setCacheData("accesstoken", nullptr));
    EXPECT_EQ(QMUtil::getCacheData("accesstoken"), nullptr);
    EXPECT_TRUE(QMUtil::setCacheData("platformtype", nullptr));
    EXPECT_EQ(QMUtil::getCacheData("platformtype"), nullptr) << "a missing value removes the key";
    EXPECT_EQ(QMUtil::getCacheData(nullptr), nullptr);
}

TEST_F(QMUtilTest, ClearingAKeyStoresTheNumberMinusOne)
{
    QMUtil::setCacheData("agreeterms", "1");
    QMUtil::clearCacheData("agreeterms");
    NSRef<NSObject> value(QMUtil::getCacheData("agreeterms"));
    auto* number = dynamic_cast<NSNumber*>(value.Get());
    ASSERT_NE(number, nullptr) << "a number, not text";
    EXPECT_EQ(number->longLongValue(), -1);
}

TEST_F(QMUtilTest, ClearingAllRemovesOnlyTheSdksOwnKeysAndBothTokens)
{
    for (const char* key : {"servicemode", "agreeterms", "banner_17", "banner_", "active_1", "active_2", "platformtype"})
        QMUtil::setCacheData(key, "x");
    QMUtil::setCacheData("accesstoken", "a");
    QMUtil::setCacheData("refreshtoken", "r");
    m_Defaults->SetInteger("QualitySettings", 3);  // the game's own preference
    m_Defaults->SetString("bannerless", "kept");
    GetQMSDK().setPlatformType(1000);
    QMUtil::clearAllCacheData();
    EXPECT_EQ(m_Defaults->Keys(), (std::vector<std::string>{"QualitySettings", "bannerless", "platformtype"}));
    EXPECT_EQ(UtilTestText(QMUtil::getCacheData("platformtype")), "-1");
    EXPECT_EQ(QMUtil::getCacheData("accesstoken"), nullptr);
    EXPECT_EQ(QMUtil::getCacheData("refreshtoken"), nullptr);
    EXPECT_EQ(GetQMSDK().getPlatformType(), -1);
    HostUserDefaults reread(m_Defaults->GetFilePath());
    EXPECT_NE(reread.Find("QualitySettings"), nullptr) << "the game's preferences survive on disk too";
}

TEST_F(QMUtilTest, LocalisedTextsFallBackToTheResourceBundlesLanguageFolder)
{
    const std::string bundle = m_Root + "/bundle";
    std::filesystem::create_directories(bundle + "/en.lproj");
    std::filesystem::create_directories(bundle + "/res.bundle/ko.lproj");
    std::filesystem::create_directories(bundle + "/res.bundle/zh-Hans.lproj");
    std::ofstream(bundle + "/en.lproj/Localizable.strings") << "\"TEXT_APP\" = \"App text\";\n\"TEXT_SAME\" = \"TEXT_SAME\";";
    std::ofstream(bundle + "/res.bundle/ko.lproj/Localizable.strings") << "\"TEXT_OK\" = \"KO-OK\";\n\"TEXT_SAME\" = \"KO-SAME\";";
    std::ofstream(bundle + "/res.bundle/zh-Hans.lproj/Localizable.strings") << "\"TEXT_OK\" = \"ZH-OK\";";
    SetNSBundleMainBundlePath(bundle);
    const std::vector<std::string> korean = {"ko-KR"};
    SetHostPreferredLanguagesForTests(&korean);
    EXPECT_EQ(QMUtil::getLocalString("TEXT_APP"), "App text") << "the application's own localisation first";
    EXPECT_EQ(QMUtil::getLocalString("TEXT_OK"), "KO-OK");
    EXPECT_EQ(QMUtil::getLocalString("TEXT_SAME"), "KO-SAME") << "a text equal to its key does not count";
    EXPECT_EQ(QMUtil::getLocalString("TEXT_MISSING"), "TEXT_MISSING") << "a missing entry yields the key";
    const std::vector<std::string> chinese = {"zh-Hans-CN"};
    SetHostPreferredLanguagesForTests(&chinese);
    EXPECT_EQ(QMUtil::getLocalString("TEXT_OK"), "ZH-OK");
    const std::vector<std::string> french = {"fr-FR"};
    SetHostPreferredLanguagesForTests(&french);
    EXPECT_EQ(QMUtil::getLocalString("TEXT_OK"), "") << "a missing folder yields no text";
    EXPECT_EQ(QMUtil::getLocalString(""), "");
    EXPECT_NE(QMLog::sharedManager().logText().find("[getLocalString] key is invalid."), std::string::npos);
    SetNSBundleMainBundlePath("");

    const std::pair<const char*, const char*> folders[] = {
        {"zh-Hans-CN", "zh-Hans"}, {"ko-KR", "ko"}, {"en", "en"}, {"sr-Latn", "sr-Latn"}, {"pt_BR", "pt"}};
    for (const auto& [identifier, folder] : folders)
        EXPECT_EQ(QMUtil::languageFolderName(identifier), folder) << identifier;
}

TEST_F(QMUtilTest, TextsBecomeBytesAndDictionariesPrettyJson)
{
    NSRef<NSData> bytes(QMUtil::toDataFromString("h\xC3\xA9"));
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->length(), 3u);
    EXPECT_EQ(QMUtil::toDataFromString(""), nullptr);
    NSRef<NSMutableDictionary> dictionary(NSMutableDictionary::dictionary());
    NSRef<NSString> value(NSString::stringWithUTF8String("v"));
    dictionary->setObject(value.Get(), "k");
    EXPECT_EQ(QMUtil::toJSONFromDictionary(dictionary.Get()), "{\n  \"k\" : \"v\"\n}");
    EXPECT_EQ(QMUtil::toJSONFromDictionary(nullptr), "");
}

TEST_F(QMUtilTest, DeviceFactsAndTheDeviceRecord)
{
    const std::vector<std::string> korean = {"ko-KR"};
    SetHostPreferredLanguagesForTests(&korean);
    EXPECT_EQ(QMUtil::getCurrentLocale(), "ko-KR");
    EXPECT_EQ(QMUtil::getCurrentCountryCode(), "KR");
    EXPECT_EQ(QMUtil::getOSVersion(), UIDeviceSystemVersion());
    EXPECT_EQ(QMUtil::getDeviceUUID(), QMUtil::getDeviceUUID()) << "kept for the install";
    EXPECT_FALSE(QMUtil::isPlatformPad());
    SetUIDeviceUserInterfaceIdiom(1);
    EXPECT_TRUE(QMUtil::isPlatformPad());
    SetUIDeviceUserInterfaceIdiom(0);

    QMDevice device;
    EXPECT_EQ(device.osVersion, UIDeviceSystemVersion());
    EXPECT_FALSE(device.mobileModel.empty()) << "uname's machine";
    EXPECT_EQ(device.mobileID, QMUtil::getDeviceUUID());
    EXPECT_EQ(device.country, "kr") << "lower case";
    EXPECT_EQ(device.locale, "ko-kr");
    EXPECT_EQ(device.language, "ko");
    EXPECT_FALSE(device.ipaddress.empty());
    EXPECT_EQ(device.externalIpAddress, "0.0.0.0");
    EXPECT_EQ(device.deviceToken, "");
    EXPECT_EQ(device.carrierName, "wifi") << "no cellular carrier on this device";

    const std::vector<std::string> none;
    SetHostPreferredLanguagesForTests(&none);
    device.language = "xx";
    device.setDevice();
    EXPECT_EQ(device.locale, "");
    EXPECT_EQ(device.language, "xx") << "left as it was for a locale shorter than two characters";
}

TEST_F(QMUtilTest, TheAppVersionAndTheFirstInstallMarkComeFromTheBundle)
{
    const std::string bundle = m_Root + "/bundle";
    std::filesystem::create_directories(bundle);
    {
        HostUserDefaults info(bundle + "/" + kHostBundleInfoFileName);
        info.SetString("CFBundleShortVersionString", "1.4.2");
        info.SetString("CFBundleIdentifier", "com.example.nuvex");
        ASSERT_TRUE(info.Synchronize());
    }
    SetNSBundleMainBundlePath(bundle);
    EXPECT_EQ(QMUtil::getAppVersion(), "1.4.2");
    EXPECT_FALSE(QMUtil::updateFirstInstalled()) << "\"installed\" was written and read back";
    EXPECT_EQ(QMUtil::getKeychainCache("com.example.nuvex"), "installed");
    SetNSBundleMainBundlePath(m_Root + "/no-such-bundle");
    EXPECT_EQ(QMUtil::getAppVersion(), "");
    EXPECT_TRUE(QMUtil::updateFirstInstalled()) << "no bundle identifier: nothing could be read back";
    SetNSBundleMainBundlePath("");
}

TEST_F(QMUtilTest, TimeFormatsFollowTheInjectedClockAndZone)
{
    SetNSDateClockForTests([] { return 1797551285.25; });  // 2026-12-17 23:48:05.250 GMT
    struct Case
    {
        int32_t (*zone)(double);
        const char* region;
        const char* local;
    };
    const Case cases[] = {
        {[](double) { return 19800; }, "5.50", "2026-12-18 05:18:05.250"},
        {[](double) { return -8 * 3600; }, "-8.00", "2026-12-17 15:48:05.250"},
        {[](double) { return 9 * 3600; }, "9.00", "2026-12-18 08:48:05.250"},
        {[](double) { return -(3 * 3600 + 1800); }, "-3.50", "2026-12-17 20:18:05.250"},
    };
    for (const Case& c : cases)
    {
        SetNSTimeZoneOffsetForTests(c.zone);
        EXPECT_EQ(QMUtil::getCurrentGMTRegion(), c.region);
        EXPECT_EQ(QMUtil::getCurrnetDateAndTime(), c.local);
        EXPECT_EQ(QMUtil::getCurrentDate(), std::string(c.local).substr(0, 10));
    }
    EXPECT_EQ(QMUtil::getCurrnetDateAndTimeGMT(), "2026-12-17 23:48:05");
    EXPECT_EQ(QMUtil::getCurrentTimestamp(), 1797551285250.0) << "milliseconds, fractions kept";
    SetNSTimeZoneOffsetForTests([](double) { return 0; });
    EXPECT_EQ(QMUtil::getLocalDate(), "Dec 17, 2026");
}

TEST_F(QMUtilTest, ReachabilityStatusesAndTheLocalAddressChoice)
{
    constexpr uint32_t kReachable = 1u << 1;
    constexpr uint32_t kWWAN = 1u << 18;
    EXPECT_EQ(QMUtil::reachabilityStatus(0, "11.2"), 0);
    EXPECT_EQ(QMUtil::reachabilityStatus(kReachable, "11.2"), 1);
    EXPECT_EQ(QMUtil::reachabilityStatus(kReachable | kWWAN, "11.2"), 2);
    EXPECT_EQ(QMUtil::reachabilityStatus(kReachable, "8.4"), -1) << "below system 9";
    EXPECT_NE(QMUtil::checkNetworkStatus(), -2);

    using A = QMInterfaceAddress;
    EXPECT_EQ(QMUtil::chooseLocalIpAddress({A{"pdp_ip0", true, "10.0.0.2"}, A{"en0", true, "192.168.1.5"}}), "192.168.1.5");
    EXPECT_EQ(QMUtil::chooseLocalIpAddress({A{"pdp_ip0", true, "10.0.0.2"}, A{"lo0", true, "127.0.0.1"}}), "10.0.0.2");
    EXPECT_EQ(QMUtil::chooseLocalIpAddress({A{"en0", true, "192.168.1.5"}, A{"en0", true, "192.168.1.9"}}), "192.168.1.9")
        << "a later entry of the interface replaces an earlier one";
    EXPECT_EQ(QMUtil::chooseLocalIpAddress({A{"en0", false, "fe80::1"}}), "0.0.0.0") << "IPv4 only";
    EXPECT_EQ(QMUtil::chooseLocalIpAddress({}), "0.0.0.0");
    EXPECT_FALSE(QMUtil::getLocalIpAddress().empty());
}

TEST_F(QMUtilTest, TheKeychainFamilyReadsBackAndTreatsClearAsEmpty)
{
    EXPECT_EQ(QMUtil::getKeychainCache("k"), "");
    EXPECT_EQ(QMUtil::updateKeychainCache("k", "value-1"), "value-1");
    EXPECT_EQ(QMUtil::getKeychainCache("k"), "value-1");
    EXPECT_EQ(QMUtil::updateKeychainCache("k", "value-2"), "value-2") << "an existing item is updated";
    QMUtil::clearKeychainCache("k");
    EXPECT_EQ(QMUtil::getKeychainCache("k"), "") << "\"clear\" reads as empty";
    EXPECT_EQ(QMUtil::updateKeychainCache("k", ""), "") << "nothing read back";
    EXPECT_EQ(QMUtil::updateKeychainCache("", "v"), "");
    EXPECT_EQ(QMUtil::getKeychainCache(""), "");
    QMUtil::clearKeychainCache("");

    EXPECT_EQ(QMUtil::updateKeychainCache("other", "same"), "same");
    EXPECT_EQ(QMUtil::updateKeychainCache("third", "same"), "same") << "two keys may hold one value";
}

TEST_F(QMUtilTest, SavingAStreamReplacesTheFileInDocumentsAndRefusesPaths)
{
    EXPECT_TRUE(QMUtil::saveStreamToFile("log.txt", "first"));
    EXPECT_TRUE(QMUtil::saveStreamToFile("log.txt", "second"));
    EXPECT_EQ(ReadFile(m_Shell.documents + "/log.txt"), "second");
    EXPECT_FALSE(std::filesystem::exists(m_Shell.documents + "/log.txt.saving"));
    for (const char* bad : {"", ".", "..", "../escape.txt", "a/b.txt", "/etc/passwd"})
        EXPECT_FALSE(QMUtil::saveStreamToFile(bad, "x")) << bad;
    EXPECT_FALSE(std::filesystem::exists(m_Root + "/escape.txt"));
}
} // namespace
