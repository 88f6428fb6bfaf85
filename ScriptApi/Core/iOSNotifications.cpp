#include "ScriptApi/Core/iOSNotifications.h"
#include "ScriptApi/SharedInternals/BindingWrapper.h"
#include "ScriptApi/SharedInternals/NativeHandleFinalizer.h"

namespace NuvexEngine::iOS
{
ScriptingStringPtr Device::get_systemVersion()
{
    static constinit BindingWrapper<ScriptingStringPtr()> s_Native{"NuvexEngine.iOS.Device::get_systemVersion()"};
    return s_Native();
}

ScriptingArrayOf<uint8_t>* NotificationServices::get_deviceToken()
{
    static constinit BindingWrapper<ScriptingArrayPtr()> s_Native{"NuvexEngine.iOS.NotificationServices::get_deviceToken()"};
    return ScriptingArrayOf<uint8_t>::From(s_Native());
}

void NotificationHelper::DestroyLocal(void* notification)
{
    static constinit BindingWrapper<void(void*)> s_Native{"NuvexEngine.iOS.NotificationHelper::DestroyLocal(System.IntPtr)"};
    s_Native(notification);
}

void NotificationHelper::DestroyRemote(void* notification)
{
    static constinit BindingWrapper<void(void*)> s_Native{"NuvexEngine.iOS.NotificationHelper::DestroyRemote(System.IntPtr)"};
    s_Native(notification);
}

void LocalNotification::Finalize()
{
    FinalizeNativeHandle([this] { NotificationHelper::DestroyLocal(notificationPtr); }, [this] { ScriptingObject::Finalize(); });
}

void RemoteNotification::Finalize()
{
    FinalizeNativeHandle([this] { NotificationHelper::DestroyRemote(notificationPtr); }, [this] { ScriptingObject::Finalize(); });
}
}  // namespace NuvexEngine::iOS

#define IOSNOTIFICATIONS_CORE "NuvexEngine.CoreModule.dll"
NUVEX_SCRIPT_CLASS(NuvexEngine::iOS::Device, ScriptingObject, IOSNOTIFICATIONS_CORE, "NuvexEngine.iOS", "Device",
                   kScriptingClassPublic | kScriptingClassSealed);
NUVEX_SCRIPT_METHOD(NuvexEngine::iOS::Device, get_systemVersion);
NUVEX_SCRIPT_CLASS(NuvexEngine::iOS::NotificationServices, ScriptingObject, IOSNOTIFICATIONS_CORE, "NuvexEngine.iOS", "NotificationServices",
                   kScriptingClassPublic | kScriptingClassSealed);
NUVEX_SCRIPT_METHOD(NuvexEngine::iOS::NotificationServices, get_deviceToken);
NUVEX_SCRIPT_CLASS(NuvexEngine::iOS::NotificationHelper, ScriptingObject, IOSNOTIFICATIONS_CORE, "NuvexEngine.iOS", "NotificationHelper",
                   kScriptingClassSealed);
NUVEX_SCRIPT_METHOD(NuvexEngine::iOS::NotificationHelper, DestroyLocal);
NUVEX_SCRIPT_METHOD(NuvexEngine::iOS::NotificationHelper, DestroyRemote);
NUVEX_SCRIPT_CLASS(NuvexEngine::iOS::LocalNotification, ScriptingObject, IOSNOTIFICATIONS_CORE, "NuvexEngine.iOS", "LocalNotification",
                   kScriptingClassPublic | kScriptingClassSealed);
NUVEX_SCRIPT_FIELD(NuvexEngine::iOS::LocalNotification, notificationPtr, kScriptingFieldPrivate);
NUVEX_SCRIPT_FINALIZER(NuvexEngine::iOS::LocalNotification);
NUVEX_SCRIPT_CLASS(NuvexEngine::iOS::RemoteNotification, ScriptingObject, IOSNOTIFICATIONS_CORE, "NuvexEngine.iOS", "RemoteNotification",
                   kScriptingClassPublic | kScriptingClassSealed);
NUVEX_SCRIPT_FIELD(NuvexEngine::iOS::RemoteNotification, notificationPtr, kScriptingFieldPrivate);
NUVEX_SCRIPT_FINALIZER(NuvexEngine::iOS::RemoteNotification);
#undef IOSNOTIFICATIONS_CORE
