#include "Platform/PublisherSdk/Sdk/QMBanner.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "Platform/Host/iOS/HostFoundation.h"
#include "Platform/Host/iOS/HostWindow.h"
#include "Platform/PublisherSdk/QMSDK.h"

namespace
{
// A server value as text, the way a format's "%@" shows it; a missing key
// gives the placeholder "(null)".
std::string BannerValueText(NSMutableDictionary* data, const char* key)
{
    NSObject* value = data->objectForKey(key);
    if (value == nullptr)
        return "(null)";
    if (auto* text = dynamic_cast<NSString*>(value))
        return text->UTF8String();
    if (auto* number = dynamic_cast<NSNumber*>(value))
    {
        if (number->objCType() != 'd')
            return std::to_string(number->longLongValue());
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.15g", number->doubleValue());
        return buffer;
    }
    if (dynamic_cast<NSNull*>(value) != nullptr)
        return "<null>";
    return QMSDKDescribeForLog(value);
}

std::string BannerWithoutBlanks(std::string text)
{
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    return text;
}

void BannerPutText(std::string& json, bool& first, const char* key, const std::string& value)
{
    json += first ? "\n" : ",\n";
    first = false;
    json += "  \"" + std::string(key) + "\" : " + value;
}

std::string BannerQuoted(const std::string& text)
{
    std::string quoted = "\"";
    for (char c : text)
    {
        if (c == '"' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return quoted + "\"";
}
} // namespace

std::string QMBannerTodayKey(const std::string& bannerID)
{
    return "banner_" + bannerID;
}

int32_t QMBanner::bannerTypeFor(const std::string& type, const std::string& direction, const std::string& location)
{
    const bool upright = direction == "V";
    const bool sideways = direction == "H";
    if (!upright && !sideways)
        return 0;
    if (type == "1")
    {
        if (location == "T")
            return upright ? 1 : 3;
        if (location == "B")
            return upright ? 2 : 4;
        return 0;
    }
    if (type == "2")
    {
        if (location == "C")
            return upright ? 5 : 7;
        if (location == "F")
            return upright ? 6 : 8;
        return 0;
    }
    if (type == "4")
    {
        // The upright full panel is 11 and the sideways centred one 10.
        if (location == "C")
            return upright ? 9 : 10;
        if (location == "F")
            return upright ? 11 : 12;
    }
    return 0;
}

bool QMBanner::isUprightType(int32_t type)
{
    return type == 1 || type == 2 || type == 5 || type == 6 || type == 9 || type == 11;
}

bool QMBanner::isSidewaysType(int32_t type)
{
    return type == 3 || type == 4 || type == 7 || type == 8 || type == 10 || type == 12;
}

void QMBanner::setData(NSObject* object)
{
    auto* data = dynamic_cast<NSMutableDictionary*>(object);
    if (data == nullptr)
        return;
    const std::string type = BannerValueText(data, "cType");
    const std::string direction = BannerValueText(data, "cDirection");
    const std::string location = BannerValueText(data, "cLocation");
    bannerID = BannerValueText(data, "cPMIdx");
    showTime = std::strtof(BannerValueText(data, "cShowSec").c_str(), nullptr);
    if (!std::isfinite(showTime))
        showTime = 0.0f;
    bannerURL = BannerWithoutBlanks(BannerValueText(data, "cAccessUrl"));
    linkType = BannerValueText(data, "cLinkType");
    linkURL = BannerWithoutBlanks(BannerValueText(data, "cLinkUrl"));
    showToday = BannerValueText(data, "cOneday") != "0";
    bannerType = bannerTypeFor(type, direction, location);
    isSameBannerType = isEqualBannerType(direction, location);
}

bool QMBanner::isEqualBannerType(const std::string& direction, const std::string& location) const
{
    if (direction.empty() || location.empty())
        return false;
    const int32_t orientation = UIApplicationStatusBarOrientation();
    if (orientation == 1 || orientation == 2)
        return isUprightType(bannerType);
    return isSidewaysType(bannerType);
}

std::string QMBanner::toString() const
{
    std::string json = "{";
    bool first = true;
    if (!bannerID.empty())
        BannerPutText(json, first, "bannerID", BannerQuoted(bannerID));
    if (!bannerName.empty())
        BannerPutText(json, first, "bannerName", BannerQuoted(bannerName));
    if (!linkType.empty())
        BannerPutText(json, first, "linkType", BannerQuoted(linkType));
    if (!linkURL.empty())
        BannerPutText(json, first, "linkURL", BannerQuoted(linkURL));
    if (!bannerURL.empty())
        BannerPutText(json, first, "bannerURL", BannerQuoted(bannerURL));
    char number[64];
    BannerPutText(json, first, "bannerType", BannerQuoted(std::to_string(bannerType)));
    std::snprintf(number, sizeof number, "%f", static_cast<double>(showTime));
    BannerPutText(json, first, "showTime", BannerQuoted(number));
    BannerPutText(json, first, "showToday", BannerQuoted(showToday ? "1" : "0"));
    BannerPutText(json, first, "isSameBannerType", BannerQuoted(isSameBannerType ? "1" : "0"));
    return json + "\n}";
}
