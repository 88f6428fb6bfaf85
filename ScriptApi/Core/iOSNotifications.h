#pragma once
// The phone-only script classes of namespace NuvexEngine.iOS: the system
// version (Device), the push device token (NotificationServices), and the
// local and remote notification handles, whose one duty is to release their
// native object when they are finalised (NotificationHelper). The engine
// carries out a release asked for on the finaliser thread on the main
// thread. Absent values come back as null; nothing here raises on missing
// data.
#include "Runtime/Scripting/ScriptClass.h"

namespace NuvexEngine::iOS
{
class Device : public ScriptingObject
{
public:
    // The system's version text, or null when the platform gives none.
    static ScriptingStringPtr get_systemVersion();
};

class NotificationServices : public ScriptingObject
{
public:
    // A new array holding a copy of the push token; null before the
    // application registered and the platform answered.
    static ScriptingArrayOf<uint8_t>* get_deviceToken();
};

class NotificationHelper : public ScriptingObject
{
public:
    static void DestroyLocal(void* notification);
    static void DestroyRemote(void* notification);
};

class LocalNotification : public ScriptingObject
{
public:
    void* notificationPtr;

    // DestroyLocal, then the base finaliser (even when the release raised).
    void Finalize() override;
};

class RemoteNotification : public ScriptingObject
{
public:
    void* notificationPtr;

    // DestroyRemote, then the base finaliser (even when the release raised).
    void Finalize() override;
};
}  // namespace NuvexEngine::iOS
