#pragma once
// The native implementations behind the script classes Device,
// NotificationServices and NotificationHelper (namespace NuvexEngine.iOS):
// the system version, the push device token, and the release of native
// notification objects.
//
// The token and the notification objects are kept by the shell's
// notification records, which install their services here; until they do,
// there is no token and no notification object to release.
//
// Releases: the script notification objects release their native object
// from their finalisers, which run on the script runtime's finaliser
// thread; the release is handed to the main thread (MainThreadRelease.h),
// which may still be reading the record. On the main thread it happens at
// once.
#include <cstdint>
#include <vector>
#include "Runtime/Scripting/ScriptingApi.h"

struct NotificationRecordServices
{
    // Copies the device token's bytes into `token`; false when the shell
    // has none (before registration, or an empty token).
    bool (*copyDeviceToken)(std::vector<uint8_t>& token);
    // Releases a native local notification; destroys a remote notification
    // record. Never called with null.
    void (*releaseLocalNotification)(void* notification);
    void (*destroyRemoteNotification)(void* notification);
};

// Installs the records' services (null: none); answers the previous ones.
// The services must outlive their installation.
const NotificationRecordServices* SetNotificationRecordServices(const NotificationRecordServices* services);

namespace Device_Bindings
{
// The system's version text (read once by the shell), or null.
ScriptingStringPtr get_systemVersion();
}  // namespace Device_Bindings

namespace NotificationServices_Bindings
{
// A new byte array with the token's bytes, or null when there is none.
ScriptingArrayPtr get_deviceToken();
}  // namespace NotificationServices_Bindings

namespace NotificationHelper_Bindings
{
// Null handles: nothing to release.
void DestroyLocal(void* notification);
void DestroyRemote(void* notification);
}  // namespace NotificationHelper_Bindings

// Registers the four under "NuvexEngine.iOS.Device::get_systemVersion",
// "NuvexEngine.iOS.NotificationServices::get_deviceToken" and
// "NuvexEngine.iOS.NotificationHelper::DestroyLocal" / "::DestroyRemote".
void RegisterIOSDeviceInternalCalls();
