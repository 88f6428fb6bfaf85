#include <gtest/gtest.h>
#include <cstring>
#include "Platform/Host/iOS/HostNotifications.h"
#include "PlatformDependent/iPhonePlayer/iOSDeviceBindings.h"
#include "PlatformDependent/iPhonePlayer/iPhoneNotifications.h"
#include "Runtime/Scripting/ScriptingApi.h"

namespace
{
class NotificationsTest : public ::testing::Test
{
protected:
    void SetUp() override { ClearNotificationStoresForTests(); }
    void TearDown() override
    {
        ClearNotificationStoresForTests();
        EXPECT_EQ(GetLiveObjectCount(), m_LiveAtStart) << "every record released";
    }

    // Builds a dictionary from (key, value) pairs, taking over the values.
    static NSMutableDictionary* Dictionary(std::initializer_list<std::pair<const char*, NSObject*>> entries)
    {
        NSMutableDictionary* dictionary = NSMutableDictionary::dictionary();
        for (const auto& entry : entries)
        {
            dictionary->setObject(entry.second, entry.first);
            entry.second->Release();
        }
        return dictionary;
    }
    static NSString* Text(const char* text) { return NSString::stringWithUTF8String(text); }

    RemoteNotificationRecord& QueueRemote(NSMutableDictionary* payload)
    {
        EngineQueueRemoteNotification(payload);
        payload->Release();
        return *GetRemoteNotifications().back();
    }

    int32_t m_LiveAtStart = GetLiveObjectCount();
};
}  // namespace

TEST_F(NotificationsTest, LocalNotificationsAreKeptAsCopies)
{
    UILocalNotification* notification = UILocalNotification::notification();
    notification->alertBody = "Game starts";
    EngineQueueLocalNotification(notification);
    notification->alertBody = "changed later";
    ASSERT_EQ(GetLocalNotifications().size(), 1u);
    LocalNotificationCell& cell = GetLocalNotifications()[0];
    EXPECT_NE(cell.notification, notification);
    EXPECT_EQ(cell.notification->alertBody, "Game starts");
    notification->Release();
    ReleaseLocalNotificationCell(cell);
    EXPECT_EQ(cell.notification, nullptr);
}

TEST_F(NotificationsTest, AlertDictionaryFillsTitleBodyAndShowView)
{
    NSMutableDictionary* alert = Dictionary({{"title", Text("Inning over")}, {"body", Text("Tap to bat")}, {"show-view", NSNumber::numberWithBool(false)}});
    NSMutableDictionary* aps = Dictionary({{"alert", alert}, {"badge", NSNumber::numberWithInt(3)}, {"sound", Text("bell.caf")}});
    RemoteNotificationRecord& record = QueueRemote(Dictionary({{"aps", aps}, {"match", Text("42")}}));
    EXPECT_EQ(record.alertTitle, "Inning over");
    EXPECT_EQ(record.alertBody, "Tap to bat");
    EXPECT_EQ(record.showView, 0);
    EXPECT_EQ(record.badge, 3);
    EXPECT_EQ(record.sound, "bell.caf");
    ASSERT_NE(record.userInfo, nullptr);
    EXPECT_EQ(record.userInfo->count(), 1u);
    EXPECT_EQ(dynamic_cast<NSString*>(record.userInfo->objectForKey("match"))->UTF8String(), "42");
}

TEST_F(NotificationsTest, PlainTextAlertFillsBothTitleAndBody)
{
    RemoteNotificationRecord& record = QueueRemote(Dictionary({{"aps", Dictionary({{"alert", Text("Home run!")}})}}));
    EXPECT_EQ(record.alertTitle, "Home run!");
    EXPECT_EQ(record.alertBody, "Home run!");
    EXPECT_EQ(record.showView, 1);
    EXPECT_EQ(record.badge, 0);
    EXPECT_EQ(record.userInfo, nullptr) << "no other keys";
}

TEST_F(NotificationsTest, PayloadWithoutApsKeepsEveryKeyAsUserInfo)
{
    RemoteNotificationRecord& record = QueueRemote(Dictionary({{"a", Text("1")}, {"b", NSNumber::numberWithInt(2)}}));
    EXPECT_EQ(record.alertTitle, "");
    EXPECT_EQ(record.alertBody, "");
    EXPECT_EQ(record.sound, "");
    EXPECT_EQ(record.showView, 1);
    EXPECT_EQ(record.badge, 0);
    ASSERT_NE(record.userInfo, nullptr);
    EXPECT_EQ(record.userInfo->count(), 2u);
    EXPECT_EQ(dynamic_cast<NSNumber*>(record.userInfo->objectForKey("b"))->intValue(), 2);
}

TEST_F(NotificationsTest, ADictionaryAlertWithoutFieldsLeavesTheDefaults)
{
    RemoteNotificationRecord& record = QueueRemote(Dictionary({{"aps", Dictionary({{"alert", NSMutableDictionary::dictionary()}})}}));
    EXPECT_EQ(record.alertTitle, "");
    EXPECT_EQ(record.showView, 1);
}

TEST_F(NotificationsTest, ASecondDeviceTokenReplacesTheFirst)
{
    EXPECT_EQ(GetRemoteDeviceTokenAsScriptArray(), nullptr) << "no token yet";
    const uint8_t first[] = {1, 2, 3};
    const uint8_t second[] = {9, 8, 7, 6};
    NSData* data = NSData::dataWithBytes(first, sizeof(first));
    EngineSetRemoteDeviceToken(data);
    data->Release();
    data = NSData::dataWithBytes(second, sizeof(second));
    EngineSetRemoteDeviceToken(data);
    data->Release();
    ScriptingArrayPtr array = GetRemoteDeviceTokenAsScriptArray();
    ASSERT_NE(array, nullptr);
    ASSERT_EQ(ScriptingArrayLength(array), 4);
    EXPECT_EQ(memcmp(ScriptingArrayElementAddress(array, 0, 1), second, 4), 0);

    data = NSData::dataWithBytes(nullptr, 0);
    EngineSetRemoteDeviceToken(data);
    data->Release();
    EXPECT_EQ(GetRemoteDeviceTokenAsScriptArray(), nullptr) << "a token without bytes gives null";
}

TEST_F(NotificationsTest, RegistrationErrorKeepsItsDescriptionOrUnknownError)
{
    EXPECT_EQ(GetRemoteRegistrationError(), "");
    NSError* error = NSError::errorWithDomain("NSCocoaErrorDomain", 3010, "remote notifications are not supported in the simulator");
    EngineSetRemoteRegistrationError(error);
    error->Release();
    EXPECT_EQ(GetRemoteRegistrationError(), "remote notifications are not supported in the simulator");
    error = NSError::errorWithDomain("NSCocoaErrorDomain", 1, nullptr);
    EngineSetRemoteRegistrationError(error);
    error->Release();
    EXPECT_EQ(GetRemoteRegistrationError(), "unknown error");
}

TEST(NotificationCalendars, BothDictionariesMapTheElevenCalendars)
{
    const char* const expected[] = {"gregorian", "buddhist", "chinese", "hebrew", "islamic", "islamic-civil",
                                    "japanese",  "roc",      "persian", "indian", "iso8601"};
    for (int32_t i = 0; i < 11; ++i)
    {
        EXPECT_STREQ(GetCalendarIdentifierByIndex(i), expected[i]);
        EXPECT_EQ(GetCalendarIndexByIdentifier(expected[i]), i);
    }
    EXPECT_EQ(GetCalendarIdentifierByIndex(11), nullptr);
    EXPECT_EQ(GetCalendarIdentifierByIndex(-1), nullptr);
    EXPECT_EQ(GetCalendarIndexByIdentifier("coptic"), -1);
}

TEST_F(NotificationsTest, TheScriptBindingsReadTheTokenAndReleaseRecordsThroughTheStores)
{
    InstallNotificationRecordServices();
    EXPECT_EQ(NotificationServices_Bindings::get_deviceToken(), nullptr);
    const uint8_t bytes[] = {4, 5};
    NSData* data = NSData::dataWithBytes(bytes, sizeof(bytes));
    EngineSetRemoteDeviceToken(data);
    data->Release();
    ScriptingArrayPtr token = NotificationServices_Bindings::get_deviceToken();
    ASSERT_NE(token, nullptr);
    EXPECT_EQ(ScriptingArrayLength(token), 2);

    RemoteNotificationRecord& record = QueueRemote(Dictionary({{"k", Text("v")}}));
    RemoteNotificationRecord* taken = &record;
    GetRemoteNotifications().clear();  // the script side now owns it
    NotificationHelper_Bindings::DestroyRemote(taken);
    SetNotificationRecordServices(nullptr);
}
