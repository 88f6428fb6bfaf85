#include "Platform/Host/iOS/HostNotifications.h"

UILocalNotification* UILocalNotification::copy() const
{
    UILocalNotification* result = new UILocalNotification();
    result->fireDate = fireDate;
    result->timeZone = timeZone;
    result->repeatInterval = repeatInterval;
    result->repeatCalendar = repeatCalendar;
    result->alertBody = alertBody;
    result->alertAction = alertAction;
    result->alertLaunchImage = alertLaunchImage;
    result->hasAction = hasAction;
    result->soundName = soundName;
    result->applicationIconBadgeNumber = applicationIconBadgeNumber;
    result->userInfo = userInfo;
    if (userInfo != nullptr)
        userInfo->Retain();
    return result;
}

UILocalNotification::~UILocalNotification()
{
    if (userInfo != nullptr)
        userInfo->Release();
}
