#pragma once
// SdkUser: the publisher SDK's signed-in user as the game holds it: the
// user id and the account key every game server receives at login. The
// SDK bridge fills it once the user is signed in; tests set it. The
// account key is a credential: it goes to servers only, never to a log.
#include "Game/Core/Singleton.h"

namespace Game
{
class SdkUser : public Singleton<SdkUser>
{
public:
    ScriptingStringPtr m_UserId;
    ScriptingStringPtr m_AccountKey;  // null until signed in

    ScriptingStringPtr get_UserId() const { return m_UserId; }
    void set_UserId(ScriptingStringPtr id) { m_UserId = id; }
    ScriptingStringPtr get_AccountKey() const { return m_AccountKey; }
    void set_AccountKey(ScriptingStringPtr key) { m_AccountKey = key; }
};
}  // namespace Game
