#pragma once
// The notification records the shell hands to the engine: received local
// notifications, remote (push) notifications, the remote-notification device
// token and the registration error. The engine keeps copies in process-wide
// stores that the script API's notification services read later; nothing
// here shows or schedules a notification.
//
// Main thread only (the shell calls the entry points and the bindings read
// the stores there); no lock.
#include <cstdint>
#include "Runtime/Scripting/ScriptingForward.h"
#include "Runtime/Utilities/CoreString.h"
#include "Runtime/Utilities/DynamicArray.h"

class NSData;
class NSMutableDictionary;
class NSError;
class UILocalNotification;

// One received local notification (a retained copy).
struct LocalNotificationCell
{
    UILocalNotification* notification;
};

// One received remote notification, built from its payload.
struct RemoteNotificationRecord
{
    core::string alertTitle;
    core::string alertBody;
    int32_t showView = 1;
    int32_t badge = 0;
    core::string sound;
    // The payload's other top-level entries; null when there are none.
    NSMutableDictionary* userInfo = nullptr;
};

// The shell's entry points.
void EngineQueueLocalNotification(UILocalNotification* notification);
void EngineQueueRemoteNotification(NSMutableDictionary* payload);
void EngineSetRemoteDeviceToken(NSData* token);
void EngineSetRemoteRegistrationError(NSError* error);

// The stores.
dynamic_array<LocalNotificationCell>& GetLocalNotifications();
dynamic_array<RemoteNotificationRecord*>& GetRemoteNotifications();
// The kept token; null when none arrived.
NSData* GetRemoteDeviceToken();
// Empty until an error arrives.
const core::string& GetRemoteRegistrationError();

// For the script bindings: a cell's notification released and cleared; a
// record's dictionary released and the record freed; the token as a new
// script byte array (null without a token or without bytes).
void ReleaseLocalNotificationCell(LocalNotificationCell& cell);
void DestroyRemoteNotificationRecord(RemoteNotificationRecord* record);
ScriptingArrayPtr GetRemoteDeviceTokenAsScriptArray();

// The repeat calendars of local notifications by number (0 gregorian to 10
// ISO 8601) and back: null, or -1, for an unknown one.
const char* GetCalendarIdentifierByIndex(int32_t index);
int32_t GetCalendarIndexByIdentifier(const char* identifier);

// Fills the script notification bindings' services (iOSDeviceBindings.h)
// with these stores: the device token's bytes, the release of a local
// notification's object and the destruction of a remote record.
void InstallNotificationRecordServices();

// Tests: empties every store.
void ClearNotificationStoresForTests();
