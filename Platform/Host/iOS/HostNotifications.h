#pragma once
// The headless form of the platform's notification records: the local
// notification object the application receives, and the calendar
// identifiers a repeating notification names. Nothing on this host delivers
// notifications; a test (or a host tool) builds them as the shell would
// receive them.
#include <cstdint>
#include <string>
#include "Platform/Host/iOS/HostFoundation.h"

// Calendar identifiers (Foundation's calendar constants).
inline constexpr const char* NSGregorianCalendar = "gregorian";
inline constexpr const char* NSBuddhistCalendar = "buddhist";
inline constexpr const char* NSChineseCalendar = "chinese";
inline constexpr const char* NSHebrewCalendar = "hebrew";
inline constexpr const char* NSIslamicCalendar = "islamic";
inline constexpr const char* NSIslamicCivilCalendar = "islamic-civil";
inline constexpr const char* NSJapaneseCalendar = "japanese";
inline constexpr const char* NSRepublicOfChinaCalendar = "roc";
inline constexpr const char* NSPersianCalendar = "persian";
inline constexpr const char* NSIndianCalendar = "indian";
inline constexpr const char* NSISO8601Calendar = "iso8601";

class UILocalNotification : public NSObject
{
public:
    static UILocalNotification* notification() { return new UILocalNotification(); }
    // A new notification with the same values (the user info is shared).
    UILocalNotification* copy() const;

    double fireDate = 0.0;  // seconds since 1970
    std::string timeZone;
    int32_t repeatInterval = 0;
    std::string repeatCalendar;
    std::string alertBody;
    std::string alertAction;
    std::string alertLaunchImage;
    bool hasAction = true;
    std::string soundName;
    int32_t applicationIconBadgeNumber = 0;
    NSMutableDictionary* userInfo = nullptr;  // retained

protected:
    ~UILocalNotification() override;

private:
    UILocalNotification() = default;
};
