#include "Platform/PublisherSdk/LogClient/Util.h"

#include "Platform/Host/iOS/HostUserDefaults.h"
#include "Platform/PublisherSdk/Sdk/QMLog.h"
#include "Platform/PublisherSdk/Sdk/QMUtil.h"

// Where the copy behaves as QMUtil does it is QMUtil.

int32_t Util::checkNetworkStatus()
{
    return QMUtil::checkNetworkStatus();
}

double Util::getCurrentTimestamp()
{
    return QMUtil::getCurrentTimestamp();
}

NSObject* Util::getCacheData(const char* key)
{
    return QMUtil::getCacheData(key);
}

bool Util::setCacheData(const char* key, const char* value)
{
    return QMUtil::setCacheData(key, value);
}

std::string Util::getDeviceUUID()
{
    const std::string uuid = QMUtil::getDeviceUUID();
    QMLog::pushLog("[getDeviceUUID]] uuid : %@", {uuid});
    return uuid;
}

NSData* Util::toDataFromString(const std::string& text)
{
    return QMUtil::toDataFromString(text);
}

void Util::clearAllCacheData()
{
    HostUserDefaults& defaults = GetStandardUserDefaults();
    for (const std::string& key : defaults.Keys())
        defaults.Remove(key);
    defaults.Synchronize();
}
