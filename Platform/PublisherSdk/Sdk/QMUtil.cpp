#include "Platform/PublisherSdk/Sdk/QMUtil.h"

#include "Platform/Host/iOS/HostBundle.h"
#include "Platform/Host/iOS/HostDateFormatter.h"
#include "Platform/Host/iOS/HostDeviceFacts.h"
#include "Platform/Host/iOS/HostFileWriting.h"
#include "Platform/Host/iOS/HostFoundation.h"
#include "Platform/Host/iOS/HostIdentifierForVendor.h"
#include "Platform/Host/iOS/HostJSONSerialization.h"
#include "Platform/Host/iOS/HostKeychain.h"
#include "Platform/Host/iOS/HostLocalizedStrings.h"
#include "Platform/Host/iOS/HostUIKit.h"
#include "Platform/Host/iOS/HostUserDefaults.h"
#include "Platform/PublisherSdk/QMSDK.h"
#include "Platform/PublisherSdk/Sdk/QMLog.h"
#include "Runtime/Utilities/PlatformShell.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <netinet/in.h>
#include <sys/utsname.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace
{
bool UtilIsTokenKey(const char* key)
{
    return std::strcmp(key, kQMCacheAccessToken) == 0 || std::strcmp(key, kQMCacheRefreshToken) == 0;
}

SecGenericPasswordQuery UtilTokenItem(const char* key)
{
    return {std::string(key), std::nullopt, std::nullopt};
}

// The keychain-family items: the caller's key in the generic attribute and
// a service of their own, so they never meet the token items.
SecGenericPasswordQuery UtilKeychainFamilyItem(const std::string& key)
{
    return {"QMUtil:" + key, std::nullopt, key};
}

std::string UtilInfoSetting(const char* key, const char* fallback)
{
    std::string value;
    return NSBundleInfoString(key, value) && !value.empty() ? value : std::string(fallback);
}

std::string UtilLower(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::vector<std::string> UtilSplitIdentifier(const std::string& identifier)
{
    std::vector<std::string> parts;
    std::string part;
    for (char c : identifier)
    {
        if (c == '-' || c == '_')
        {
            parts.push_back(part);
            part.clear();
        }
        else
        {
            part += c;
        }
    }
    parts.push_back(part);
    return parts;
}
} // namespace

// ---- Cache.

NSObject* QMUtil::getCacheData(const char* key)
{
    if (key == nullptr)
        return nullptr;
    if (UtilIsTokenKey(key))
    {
        SecGenericPassword item;
        if (SecItemCopyMatchingGenericPassword(UtilTokenItem(key), item) != errSecSuccess)
            return nullptr;
        return NSString::stringWithUTF8String(std::string(item.data.begin(), item.data.end()).c_str());
    }
    const HostDefaultsValue* value = GetStandardUserDefaults().Find(key);
    if (value == nullptr)
        return nullptr;
    if (value->kind == HostDefaultsValue::kString)
        return NSString::stringWithUTF8String(value->text.c_str());
    if (value->typeCode == 'f' || value->typeCode == 'd')
        return NSNumber::numberWithDouble(value->real);
    return NSNumber::numberWithInt(value->integer);
}

bool QMUtil::setCacheData(const char* key, const char* value)
{
    if (key != nullptr && UtilIsTokenKey(key))
    {
        // Tokens are secrets: the keychain, never the defaults.
        if (value == nullptr)
        {
            OSStatus status = SecItemDeleteGenericPassword(UtilTokenItem(key));
            return status == errSecSuccess || status == errSecItemNotFound;
        }
        std::vector<uint8_t> data(value, value + std::strlen(value));
        OSStatus status = SecItemUpdateGenericPassword(UtilTokenItem(key), {std::nullopt, std::nullopt, data});
        if (status == errSecItemNotFound)
            status = SecItemAddGenericPassword({key, "", "", data});
        return status == errSecSuccess;
    }
    HostUserDefaults& defaults = GetStandardUserDefaults();
    if (key != nullptr)
    {
        if (value != nullptr)
            defaults.SetString(key, value);
        else
            defaults.Remove(key);
    }
    return defaults.Synchronize();
}

void QMUtil::clearCacheData(const char* key)
{
    if (key == nullptr)
        return;
    if (UtilIsTokenKey(key))
    {
        // A token item holds text only; the cleared state is no item.
        SecItemDeleteGenericPassword(UtilTokenItem(key));
        return;
    }
    GetStandardUserDefaults().SetInteger(key, -1);
}

void QMUtil::clearAllCacheData()
{
    HostUserDefaults& defaults = GetStandardUserDefaults();
    const char* const ownKeys[] = {kQMCacheServiceMode, kQMCachePlatformType, kQMCacheAgreeTerms, kQMCacheAccessToken,
                                   kQMCacheRefreshToken, kQMCacheActiveStart,  kQMCacheActiveSent};
    for (const char* key : ownKeys)
        defaults.Remove(key);
    for (const std::string& key : defaults.Keys())
    {
        if (key.rfind(kQMCacheBannerPrefix, 0) == 0)
            defaults.Remove(key);
    }
    SecItemDeleteGenericPassword(UtilTokenItem(kQMCacheAccessToken));
    SecItemDeleteGenericPassword(UtilTokenItem(kQMCacheRefreshToken));
    GetQMSDK().setPlatformType(-1);
    setCacheData(kQMCachePlatformType, "-1");
}

// ---- Texts.

std::string QMUtil::languageFolderName(const std::string& identifier)
{
    std::vector<std::string> parts = UtilSplitIdentifier(identifier);
    std::string name = parts[0];
    if (parts.size() > 1 && parts[1].size() == 4)
        name += "-" + parts[1];
    return name;
}

std::string QMUtil::getLocalString(const char* key)
{
    if (key == nullptr || key[0] == '\0')
    {
        QMLog::pushLog("[getLocalString] key is invalid.");
        return std::string();
    }
    const std::vector<std::string> languages = HostPreferredLanguages();
    std::string text;
    if (NSBundleLocalizedStringInFolder(NSBundleMainLocalizationFolder(languages), "Localizable", key, text) && text != key)
        return text;
    const std::string folderName = languageFolderName(languages.empty() ? std::string() : languages[0]);
    const std::string resources = NSBundlePathForResource("res", "bundle");
    std::error_code error;
    const std::string folder = resources + "/" + folderName + ".lproj";
    if (resources.empty() || folderName.empty() || !std::filesystem::is_directory(folder, error))
        return std::string();
    if (NSBundleLocalizedStringInFolder(folder, "Localizable", key, text))
        return text;
    return key;
}

NSData* QMUtil::toDataFromString(const std::string& text)
{
    if (text.empty())
        return nullptr;
    return NSData::dataWithBytes(text.data(), text.size());
}

std::string QMUtil::toJSONFromDictionary(NSMutableDictionary* dictionary)
{
    std::string text;
    if (dictionary == nullptr || !NSJSONSerializationWrite(dictionary, true, text, nullptr))
        return std::string();
    return text;
}

// ---- Device.

std::string QMUtil::getDeviceUUID()
{
    return UIDeviceIdentifierForVendor();
}

std::string QMUtil::getOSVersion()
{
    return UIDeviceSystemVersion();
}

std::string QMUtil::getDeviceName()
{
    utsname names{};
    if (uname(&names) != 0)
        return std::string();
    return names.machine;
}

std::string QMUtil::getCurrentLocale()
{
    const std::vector<std::string> languages = HostPreferredLanguages();
    return languages.empty() ? std::string() : languages[0];
}

std::string QMUtil::getCurrentCountryCode()
{
    // The current locale's region: the two-letter (or three-digit) part
    // after the language and script.
    std::vector<std::string> parts = UtilSplitIdentifier(getCurrentLocale());
    for (size_t i = 1; i < parts.size(); ++i)
    {
        if (parts[i].size() == 2 || (parts[i].size() == 3 && std::isdigit(static_cast<unsigned char>(parts[i][0]))))
            return parts[i];
    }
    return std::string();
}

bool QMUtil::isPlatformPad()
{
    return UIDeviceUserInterfaceIdiom() == 1;
}

std::string QMUtil::getAppVersion()
{
    std::string version;
    if (NSBundleMainBundlePath().empty() || !NSBundleInfoString("CFBundleShortVersionString", version))
        return std::string();
    return version;
}

// ---- Time.

double QMUtil::getCurrentTimestamp()
{
    return NSDateNow() * 1000.0;
}

std::string QMUtil::getCurrentDate()
{
    return NSDateFormatLocal(NSDateNow(), "yyyy-MM-dd");
}

std::string QMUtil::getCurrnetDateAndTime()
{
    return NSDateFormatLocal(NSDateNow(), "yyyy-MM-dd HH:mm:ss.SSS");
}

std::string QMUtil::getCurrnetDateAndTimeGMT()
{
    return NSDateFormat(NSDateNow(), 0, "yyyy-MM-dd HH:mm:ss");
}

std::string QMUtil::getCurrentGMTRegion()
{
    char text[32];
    std::snprintf(text, sizeof(text), "%.2f", NSTimeZoneSecondsFromGMT(NSDateNow()) / 3600.0);
    return text;
}

std::string QMUtil::getLocalDate()
{
    return NSDateFormatMediumLocal(NSDateNow());
}

// ---- Network.

int32_t QMUtil::reachabilityStatus(uint32_t flags, const std::string& systemVersion)
{
    if (std::atof(systemVersion.c_str()) < 9.0)
        return -1;
    constexpr uint32_t kReachable = 1u << 1;
    constexpr uint32_t kIsWWAN = 1u << 18;
    if ((flags & kReachable) == 0)
        return 0;
    return (flags & kIsWWAN) != 0 ? 2 : 1;
}

int32_t QMUtil::checkConnectionWithUrl(const std::string& /*address*/)
{
    // The host's reachability answers for its interfaces, whatever the
    // name: a name is reachable when a route out exists.
    uint32_t flags = 0;
    if (!HostReachabilityFlags(flags))
        flags = 0;
    return reachabilityStatus(flags, UIDeviceSystemVersion());
}

int32_t QMUtil::checkNetworkStatus()
{
    return checkConnectionWithUrl(UtilInfoSetting(kQMSettingProbeAddressKey, kQMSettingProbeAddressDefault));
}

std::string QMUtil::chooseLocalIpAddress(const std::vector<QMInterfaceAddress>& addresses)
{
    std::string wifi;
    std::string cellular;
    for (const QMInterfaceAddress& entry : addresses)
    {
        if (!entry.isIPv4)
            continue;
        if (entry.interfaceName == "en0")
            wifi = entry.address;
        else if (entry.interfaceName == "pdp_ip0")
            cellular = entry.address;
    }
    if (!wifi.empty())
        return wifi;
    if (!cellular.empty())
        return cellular;
    return "0.0.0.0";
}

std::string QMUtil::getLocalIpAddress()
{
    std::vector<QMInterfaceAddress> addresses;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) == 0)
    {
        for (ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next)
        {
            if (entry->ifa_addr == nullptr || entry->ifa_addr->sa_family != AF_INET)
                continue;
            char text[INET_ADDRSTRLEN] = {};
            const auto* address = reinterpret_cast<const sockaddr_in*>(entry->ifa_addr);
            if (inet_ntop(AF_INET, &address->sin_addr, text, sizeof(text)) != nullptr)
                addresses.push_back({entry->ifa_name != nullptr ? entry->ifa_name : "", true, text});
        }
    }
    if (list != nullptr)
        freeifaddrs(list);
    return chooseLocalIpAddress(addresses);
}

// ---- Keychain.

std::string QMUtil::getKeychainCache(const std::string& key)
{
    if (key.empty())
        return std::string();
    SecGenericPassword item;
    if (SecItemCopyMatchingGenericPassword(UtilKeychainFamilyItem(key), item) != errSecSuccess)
        return std::string();
    if (item.account.empty() || item.account == "clear")
        return std::string();
    return item.account;
}

void QMUtil::clearKeychainCache(const std::string& key)
{
    if (key.empty())
        return;
    SecItemUpdateGenericPassword(UtilKeychainFamilyItem(key), {std::string("clear"), std::nullopt, std::nullopt});
}

std::string QMUtil::updateKeychainCache(const std::string& key, const std::string& value)
{
    if (key.empty())
        return std::string();
    auto write = [&] {
        SecGenericPasswordQuery item = UtilKeychainFamilyItem(key);
        if (SecItemUpdateGenericPassword(item, {value, std::nullopt, std::nullopt}) == errSecItemNotFound)
            SecItemAddGenericPassword({*item.service, value, key, {}});
    };
    write();
    std::string readBack = getKeychainCache(key);
    if (readBack.empty())
    {
        // Once more, then give up: a value that cannot be read back is no
        // value.
        write();
        return std::string();
    }
    return readBack;
}

bool QMUtil::updateFirstInstalled()
{
    std::string bundleIdentifier;
    NSBundleInfoString("CFBundleIdentifier", bundleIdentifier);
    return updateKeychainCache(bundleIdentifier, "installed").empty();
}

// ---- Files.

bool QMUtil::saveStreamToFile(const std::string& fileName, const std::string& text)
{
    // A file name from a caller names a file in Documents, never a path out
    // of it.
    if (fileName.empty() || fileName == "." || fileName == ".." || fileName.find('/') != std::string::npos ||
        fileName.find('\0') != std::string::npos)
    {
        QMLog::pushLog("[saveStreamToFile] invalid file name : %@", {fileName});
        return false;
    }
    const char* documents = GetUserDocumentsDirectory();
    if (documents == nullptr || documents[0] == '\0')
        return false;
    return NSDataWriteToFileAtomically(std::string(documents) + "/" + fileName, text);
}

// ---- QMDevice.

void QMDevice::setDevice()
{
    osVersion = QMUtil::getOSVersion();
    mobileModel = QMUtil::getDeviceName();
    mobileID = QMUtil::getDeviceUUID();
    country = UtilLower(QMUtil::getCurrentCountryCode());
    locale = UtilLower(QMUtil::getCurrentLocale());
    if (locale.size() >= 2)
        language = locale.substr(0, 2);
    ipaddress = QMUtil::getLocalIpAddress();
    std::string carrier;
    if (HostCellularCarrierName(carrier) && QMUtil::checkNetworkStatus() == 2)
        carrierName = carrier;
    else
        carrierName = "wifi";
}
