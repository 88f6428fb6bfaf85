#include "PlatformDependent/iPhonePlayer/iPhoneNotifications.h"
#include <cstdlib>
#include <cstring>
#include <vector>
#include "Platform/Host/iOS/HostNotifications.h"
#include "PlatformDependent/iPhonePlayer/iOSDeviceBindings.h"
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/Scripting/ScriptingApi.h"

namespace
{
dynamic_array<LocalNotificationCell> s_LocalNotifications;
dynamic_array<RemoteNotificationRecord*> s_RemoteNotifications;
NSData* s_RemoteDeviceToken = nullptr;
core::string s_RemoteRegistrationError;

// calendarByIndex, in number order; indexByCalendar is the reverse lookup.
const char* const kNotificationCalendars[] = {
    NSGregorianCalendar, NSBuddhistCalendar,     NSChineseCalendar,  NSHebrewCalendar,
    NSIslamicCalendar,   NSIslamicCivilCalendar, NSJapaneseCalendar, NSRepublicOfChinaCalendar,
    NSPersianCalendar,   NSIndianCalendar,       NSISO8601Calendar,
};
constexpr int32_t kNotificationCalendarCount = sizeof(kNotificationCalendars) / sizeof(kNotificationCalendars[0]);

const char* NotificationText(NSObject* value)
{
    NSString* text = dynamic_cast<NSString*>(value);
    return text != nullptr ? text->UTF8String().c_str() : nullptr;
}

int32_t NotificationInt(NSObject* value)
{
    if (NSNumber* number = dynamic_cast<NSNumber*>(value))
        return number->intValue();
    if (const char* text = NotificationText(value))
        return static_cast<int32_t>(strtol(text, nullptr, 10));
    return 0;
}

bool NotificationBool(NSObject* value)
{
    if (NSNumber* number = dynamic_cast<NSNumber*>(value))
        return number->boolValue();
    if (const char* text = NotificationText(value))
        return text[0] == 'Y' || text[0] == 'y' || text[0] == 'T' || text[0] == 't' || (text[0] >= '1' && text[0] <= '9');
    return false;
}

void ReadNotificationAps(NSMutableDictionary* aps, RemoteNotificationRecord& record)
{
    if (aps == nullptr)
        return;
    if (NSObject* alert = aps->objectForKey("alert"))
    {
        if (NSMutableDictionary* fields = dynamic_cast<NSMutableDictionary*>(alert))
        {
            if (const char* body = NotificationText(fields->objectForKey("body")))
                record.alertBody = body;
            if (const char* title = NotificationText(fields->objectForKey("title")))
                record.alertTitle = title;
            if (NSObject* showView = fields->objectForKey("show-view"))
                record.showView = NotificationBool(showView) ? 1 : 0;
        }
        else if (const char* text = NotificationText(alert))
        {
            record.alertBody = text;
            record.alertTitle = text;
        }
    }
    if (NSObject* badge = aps->objectForKey("badge"))
        record.badge = NotificationInt(badge);
    if (const char* sound = NotificationText(aps->objectForKey("sound")))
        record.sound = sound;
}
}  // namespace

void EngineQueueLocalNotification(UILocalNotification* notification)
{
    if (notification == nullptr)
        return;
    s_LocalNotifications.push_back({notification->copy()});
}

void EngineQueueRemoteNotification(NSMutableDictionary* payload)
{
    if (payload == nullptr)
        return;
    NSMutableDictionary* copy = payload->copy();
    RemoteNotificationRecord* record = NUVEX_NEW(RemoteNotificationRecord, kMemDefault)();
    for (size_t i = 0; i < copy->count(); ++i)
    {
        const std::string& key = copy->keyAt(i);
        if (key == "aps")
        {
            ReadNotificationAps(dynamic_cast<NSMutableDictionary*>(copy->valueAt(i)), *record);
            continue;
        }
        if (record->userInfo == nullptr)
            record->userInfo = NSMutableDictionary::dictionary();
        record->userInfo->setObject(copy->valueAt(i), key);
    }
    copy->Release();
    s_RemoteNotifications.push_back(record);
}

void EngineSetRemoteDeviceToken(NSData* token)
{
    NSData* copy = token != nullptr ? NSData::dataWithBytes(token->bytes(), token->length()) : nullptr;
    if (s_RemoteDeviceToken != nullptr)
        s_RemoteDeviceToken->Release();
    s_RemoteDeviceToken = copy;
}

void EngineSetRemoteRegistrationError(NSError* error)
{
    if (error != nullptr && error->hasLocalizedDescription())
        s_RemoteRegistrationError = error->localizedDescription().c_str();
    else
        s_RemoteRegistrationError = "unknown error";
}

dynamic_array<LocalNotificationCell>& GetLocalNotifications()
{
    return s_LocalNotifications;
}

dynamic_array<RemoteNotificationRecord*>& GetRemoteNotifications()
{
    return s_RemoteNotifications;
}

NSData* GetRemoteDeviceToken()
{
    return s_RemoteDeviceToken;
}

const core::string& GetRemoteRegistrationError()
{
    return s_RemoteRegistrationError;
}

void ReleaseLocalNotificationCell(LocalNotificationCell& cell)
{
    if (cell.notification != nullptr)
        cell.notification->Release();
    cell.notification = nullptr;
}

void DestroyRemoteNotificationRecord(RemoteNotificationRecord* record)
{
    if (record == nullptr)
        return;
    if (record->userInfo != nullptr)
        record->userInfo->Release();
    NUVEX_DELETE(record, kMemDefault);
}

ScriptingArrayPtr GetRemoteDeviceTokenAsScriptArray()
{
    if (s_RemoteDeviceToken == nullptr || s_RemoteDeviceToken->length() == 0)
        return nullptr;
    const size_t length = s_RemoteDeviceToken->length();
    ScriptingArrayPtr array = ScriptingArrayNew(ScriptingCorlibClassChecked("System", "Byte"), 1, length);
    if (array != nullptr)
        memcpy(ScriptingArrayElementAddress(array, 0, 1), s_RemoteDeviceToken->bytes(), length);
    return array;
}

const char* GetCalendarIdentifierByIndex(int32_t index)
{
    return index >= 0 && index < kNotificationCalendarCount ? kNotificationCalendars[index] : nullptr;
}

int32_t GetCalendarIndexByIdentifier(const char* identifier)
{
    if (identifier == nullptr)
        return -1;
    for (int32_t i = 0; i < kNotificationCalendarCount; ++i)
        if (strcmp(kNotificationCalendars[i], identifier) == 0)
            return i;
    return -1;
}

namespace
{
bool NotificationServicesCopyToken(std::vector<uint8_t>& token)
{
    if (s_RemoteDeviceToken == nullptr || s_RemoteDeviceToken->length() == 0)
        return false;
    const uint8_t* bytes = static_cast<const uint8_t*>(s_RemoteDeviceToken->bytes());
    token.assign(bytes, bytes + s_RemoteDeviceToken->length());
    return true;
}

void NotificationServicesReleaseLocal(void* notification)
{
    static_cast<UILocalNotification*>(notification)->Release();
}

void NotificationServicesDestroyRemote(void* notification)
{
    DestroyRemoteNotificationRecord(static_cast<RemoteNotificationRecord*>(notification));
}

const NotificationRecordServices kNotificationRecordServices = {&NotificationServicesCopyToken, &NotificationServicesReleaseLocal,
                                                                &NotificationServicesDestroyRemote};
}  // namespace

void InstallNotificationRecordServices()
{
    SetNotificationRecordServices(&kNotificationRecordServices);
}

void ClearNotificationStoresForTests()
{
    for (LocalNotificationCell& cell : s_LocalNotifications)
        ReleaseLocalNotificationCell(cell);
    s_LocalNotifications.clear_dealloc();
    for (RemoteNotificationRecord* record : s_RemoteNotifications)
        DestroyRemoteNotificationRecord(record);
    s_RemoteNotifications.clear_dealloc();
    EngineSetRemoteDeviceToken(nullptr);
    s_RemoteRegistrationError.clear();
}
