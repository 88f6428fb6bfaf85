#include "Game/Net/SdkUser.h"
#include "Runtime/Scripting/ScriptReflection.h"

NUVEX_GAME_SINGLETON(Game::SdkUser);
NUVEX_SCRIPT_CLASS(Game::SdkUser, Game::Singleton<Game::SdkUser>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "SdkUser");
NUVEX_SCRIPT_FIELD(Game::SdkUser, m_UserId);
NUVEX_SCRIPT_FIELD(Game::SdkUser, m_AccountKey, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::SdkUser, get_UserId);
NUVEX_SCRIPT_METHOD(Game::SdkUser, set_UserId);
NUVEX_SCRIPT_METHOD(Game::SdkUser, get_AccountKey);
NUVEX_SCRIPT_METHOD(Game::SdkUser, set_AccountKey);
