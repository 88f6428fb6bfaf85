#include "Platform/PublisherSdk/LogClient/SDKManager.h"

#include "Platform/Host/iOS/ClassRuntime.h"
#include "Platform/Host/iOS/HostBundle.h"
#include "Platform/Host/iOS/HostFoundation.h"
#include "Platform/Host/iOS/HostJSONSerialization.h"
#include "Platform/PublisherSdk/LogClient/Network.h"
#include "Platform/PublisherSdk/LogClient/Util.h"
#include "Platform/PublisherSdk/QMSDK.h"
#include "Platform/PublisherSdk/Sdk/QMLog.h"
#include "Platform/PublisherSdk/Sdk/QMUtil.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>

namespace
{
// "%.0lf": whole milliseconds, as the cache and the records write them.
std::string ManagerWhole(double value)
{
    char text[64];
    std::snprintf(text, sizeof(text), "%.0lf", value);
    return text;
}

// "%lf".
std::string ManagerFixed(double value)
{
    char text[64];
    std::snprintf(text, sizeof(text), "%lf", value);
    return text;
}

std::string ManagerSetting(const char* key, const char* fallback)
{
    std::string value;
    return NSBundleInfoString(key, value) && !value.empty() ? value : std::string(fallback);
}

// A cached value as text (a number in its whole form); none when absent.
std::optional<std::string> ManagerCachedText(const char* key)
{
    NSRef<NSObject> cached(Util::getCacheData(key));
    if (auto* text = dynamic_cast<NSString*>(cached.Get()))
        return text->UTF8String();
    if (auto* number = dynamic_cast<NSNumber*>(cached.Get()))
        return ManagerWhole(number->doubleValue());
    return std::nullopt;
}

// A text's `doubleValue`: its leading number, 0 when it has none.
double ManagerNumber(const std::optional<std::string>& text)
{
    return text ? std::strtod(text->c_str(), nullptr) : 0.0;
}

// The integer value of "log.bundle/version" (0 when it is missing).
int32_t ManagerResourceVersion()
{
    const std::string bundle = NSBundlePathForResource("log", "bundle");
    if (bundle.empty())
        return 0;
    std::ifstream in(bundle + "/version");
    if (!in)
        return 0;
    std::stringstream text;
    text << in.rdbuf();
    return static_cast<int32_t>(std::strtol(text.str().c_str(), nullptr, 10));
}

// The record as pretty JSON; "" if the writer refused it.
std::string ManagerRecord(const char* logType, const std::string& logValue, const std::string& buildId)
{
    NSRef<NSMutableDictionary> record(NSMutableDictionary::dictionary());
    auto put = [&record](const char* key, const std::string& value) {
        NSRef<NSString> text(NSString::stringWithUTF8String(value.c_str()));
        record->setObject(text.Get(), key);
    };
    put("build_type", "ios");
    put("log_type", logType);
    put("log_value", logValue);
    put("build_id", buildId);
    put("uuid", Util::getDeviceUUID());
    put("app_version", SDKManager::getAppVersion());
    std::string json;
    if (!NSJSONSerializationWrite(record.Get(), true, json, nullptr))
        return std::string();
    return json;
}

// Posts the record with no header fields; the reply goes to the log line
// "[<operation>] response : %@" ("(null)" without a JSON reply).
void ManagerSend(const char* operation, const std::string& json)
{
    const std::string url = SDKManager::getHostUrl() + kSDKLogPath;
    QMLog::pushLog((std::string("[") + operation + "] url : %@ body : %@").c_str(), {url, json});
    NSRef<NSData> body(Util::toDataFromString(json));
    const std::string responseLine = std::string("[") + operation + "] response : %@";
    Network::sendAsyncRequest(url, "POST", nullptr, body.Get(), [responseLine](NSURLResponse*, NSData*, NSObject* reply, NSError*) {
        QMLog::pushLog(responseLine.c_str(), {QMSDKDescribeForLog(reply)});
    });
}

bool ManagerConnected(const char* operation)
{
    if (Util::checkNetworkStatus() != 0)
        return true;
    QMLog::pushLog((std::string("[") + operation + "] Network is not connected.").c_str());
    return false;
}
} // namespace

SDKManager& SDKManager::sharedInstance()
{
    static SDKManager* shared = new SDKManager();
    return *shared;
}

void SDKManager::setServiceMode(int32_t mode)
{
    sharedInstance().serviceMode = mode;
    QMLog::pushLog("[setServiceMode] serviceMode : %d", {mode});
}

std::string SDKManager::getHostUrl()
{
    SDKManager& shared = sharedInstance();
    if (!shared.isVersionShow)
    {
        shared.isVersionShow = true;
        const char* modeName = shared.serviceMode == -1 ? "ALPHA" : shared.serviceMode == 0 ? "BETA" : "REAL";
        QMLog::pushLog("-------------------- SDKManager --------------------");
        QMLog::pushLog("SDK Version : %@(%d)", {kSDKLogClientVersion, ManagerResourceVersion()});
        QMLog::pushLog("Service Mode : %@", {modeName});
        QMLog::pushLog("----------------------------------------------------");
    }
    if (shared.serviceMode == -1)
        return ManagerSetting(kSDKLogAlphaUrlKey, kSDKLogAlphaUrlDefault);
    if (shared.serviceMode == 0)
        return ManagerSetting(kSDKLogBetaUrlKey, kSDKLogBetaUrlDefault);
    return ManagerSetting(kSDKLogRealUrlKey, kSDKLogRealUrlDefault);
}

std::string SDKManager::getAppVersion()
{
    if (NSBundleMainBundlePath().empty())
        return std::string();
    std::string shortVersion = "(null)";
    std::string build = "(null)";
    NSBundleInfoString("CFBundleShortVersionString", shortVersion);
    NSBundleInfoString("CFBundleVersion", build);
    return shortVersion + "(" + build + ")";
}

void SDKManager::logForLogin(const std::string& buildId)
{
    if (!ManagerConnected("logForLogin"))
        return;
    ManagerSend("logForLogin", ManagerRecord("login", std::string(), buildId));
}

void SDKManager::logForActive(const std::string& buildId)
{
    // The period opens even when nothing can be sent.
    sharedInstance().isActived = true;
    if (!ManagerConnected("logForActive"))
        return;
    const double now = Util::getCurrentTimestamp();
    Util::setCacheData(kQMCacheActiveStart, ManagerWhole(now).c_str());
    const std::optional<std::string> lastSent = ManagerCachedText(kQMCacheActiveSent);
    const double diff = now - ManagerNumber(lastSent);
    QMLog::pushLog("[logForActive] diff : %@", {ManagerFixed(diff)});
    if (lastSent && !lastSent->empty() && diff <= kSDKLogActiveInterval)
    {
        QMLog::pushLog("[logForActive] Duplicate APIs will not be called within 1 minute.");
        return;
    }
    Util::setCacheData(kQMCacheActiveSent, ManagerWhole(now).c_str());
    ManagerSend("logForActive", ManagerRecord("active", std::string(), buildId));
}

void SDKManager::logForPlaytime(const std::string& buildId)
{
    SDKManager& shared = sharedInstance();
    if (!shared.isActived)
        return;
    shared.isActived = false;
    if (!ManagerConnected("logForPlaytime"))
        return;
    const double now = Util::getCurrentTimestamp();
    const std::optional<std::string> start = ManagerCachedText(kQMCacheActiveStart);
    if (!start || start->empty())
    {
        QMLog::pushLog("[logForPlaytime] pt is 0.");
        return;
    }
    const double startTime = ManagerNumber(start);
    if (now < startTime)
    {
        // The clock went backwards: the period starts again now.
        Util::setCacheData(kQMCacheActiveStart, ManagerWhole(now).c_str());
        QMLog::pushLog("[logForPlaytime] ts2 is higher than ts.");
        return;
    }
    const double playtime = now - startTime;
    QMLog::pushLog("[logForPlaytime] playtime : %@", {ManagerWhole(playtime)});
    Util::setCacheData(kQMCacheActiveStart, ManagerWhole(now).c_str());
    ManagerSend("logForPlaytime", ManagerRecord("playtime", ManagerWhole(playtime), buildId));
}
