#include <gtest/gtest.h>
#include "Platform/Host/iOS/HostNotifications.h"

TEST(HostNotifications, ACopyHasTheSameValuesAndSharesTheUserInfo)
{
    const int32_t live = GetLiveObjectCount();
    UILocalNotification* notification = UILocalNotification::notification();
    notification->alertBody = "Play ball";
    notification->repeatCalendar = NSJapaneseCalendar;
    notification->applicationIconBadgeNumber = 2;
    notification->userInfo = NSMutableDictionary::dictionary();
    UILocalNotification* copy = notification->copy();
    EXPECT_EQ(copy->alertBody, "Play ball");
    EXPECT_EQ(copy->repeatCalendar, "japanese");
    EXPECT_EQ(copy->applicationIconBadgeNumber, 2);
    EXPECT_EQ(copy->userInfo, notification->userInfo);
    notification->Release();
    copy->Release();
    EXPECT_EQ(GetLiveObjectCount(), live);
}
