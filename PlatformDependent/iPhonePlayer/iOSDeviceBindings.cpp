#include "PlatformDependent/iPhonePlayer/iOSDeviceBindings.h"
#include <atomic>
#include "PlatformDependent/iPhonePlayer/iPhoneDeviceInfo.h"
#include "Runtime/ScriptBindings/BindingConventions.h"
#include "Runtime/ScriptBindings/MainThreadRelease.h"

namespace
{
std::atomic<const NotificationRecordServices*> s_NotificationRecordServices{nullptr};
}  // namespace

const NotificationRecordServices* SetNotificationRecordServices(const NotificationRecordServices* services)
{
    return s_NotificationRecordServices.exchange(services);
}

namespace Device_Bindings
{
ScriptingStringPtr get_systemVersion()
{
    const char* version = NuvexSystemVersion();
    return version != nullptr ? ScriptingStringNew(version) : nullptr;
}
}  // namespace Device_Bindings

namespace NotificationServices_Bindings
{
ScriptingArrayPtr get_deviceToken()
{
    const NotificationRecordServices* services = s_NotificationRecordServices.load();
    std::vector<uint8_t> token;
    if (services == nullptr || services->copyDeviceToken == nullptr || !services->copyDeviceToken(token) || token.empty())
        return nullptr;
    return BindingValueArrayResult("mscorlib.dll", "System", "Byte", token.data(), token.size(), sizeof(uint8_t));
}
}  // namespace NotificationServices_Bindings

namespace NotificationHelper_Bindings
{
void DestroyLocal(void* notification)
{
    const NotificationRecordServices* services = s_NotificationRecordServices.load();
    if (notification != nullptr && services != nullptr)
        ReleaseOnMainThread(services->releaseLocalNotification, notification);
}

void DestroyRemote(void* notification)
{
    const NotificationRecordServices* services = s_NotificationRecordServices.load();
    if (notification != nullptr && services != nullptr)
        ReleaseOnMainThread(services->destroyRemoteNotification, notification);
}
}  // namespace NotificationHelper_Bindings

void RegisterIOSDeviceInternalCalls()
{
    AddInternalCall("NuvexEngine.iOS.Device::get_systemVersion", reinterpret_cast<const void*>(&Device_Bindings::get_systemVersion));
    AddInternalCall("NuvexEngine.iOS.NotificationServices::get_deviceToken",
                    reinterpret_cast<const void*>(&NotificationServices_Bindings::get_deviceToken));
    AddInternalCall("NuvexEngine.iOS.NotificationHelper::DestroyLocal", reinterpret_cast<const void*>(&NotificationHelper_Bindings::DestroyLocal));
    AddInternalCall("NuvexEngine.iOS.NotificationHelper::DestroyRemote", reinterpret_cast<const void*>(&NotificationHelper_Bindings::DestroyRemote));
}
