#include "Game/Data/UserProfile.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
void UserProfile::Construct()
{
    ScriptingObject::Construct();
    m_UserName = ScriptingStringNew("");
}

void UserProfile::set_UserName(ScriptingStringPtr value)
{
    m_UserName = value != nullptr ? value : ScriptingStringNew("");
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::UserProfile, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "UserProfile");
NUVEX_SCRIPT_FIELD(Game::UserProfile, m_TeamId, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::UserProfile, m_UserName, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::UserProfile, m_LoginValue, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::UserProfile, m_ValueA);
NUVEX_SCRIPT_FIELD(Game::UserProfile, m_ValueB);
NUVEX_SCRIPT_FIELD(Game::UserProfile, m_ValueC);
NUVEX_SCRIPT_FIELD(Game::UserProfile, m_FirstStatsFlag);
NUVEX_SCRIPT_FIELD(Game::UserProfile, m_SecondStatsFlag);
NUVEX_SCRIPT_FIELD(Game::UserProfile, m_ValueE);
NUVEX_SCRIPT_FIELD(Game::UserProfile, m_ValueD);
NUVEX_SCRIPT_METHOD(Game::UserProfile, get_TeamId);
NUVEX_SCRIPT_METHOD(Game::UserProfile, set_TeamId);
NUVEX_SCRIPT_METHOD(Game::UserProfile, get_UserName);
NUVEX_SCRIPT_METHOD(Game::UserProfile, set_UserName);
NUVEX_SCRIPT_METHOD(Game::UserProfile, get_LoginValue);
NUVEX_SCRIPT_METHOD(Game::UserProfile, set_LoginValue);
NUVEX_SCRIPT_METHOD(Game::UserProfile, get_DisplayValue);
