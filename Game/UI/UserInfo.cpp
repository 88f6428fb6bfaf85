#include "Game/UI/UserInfo.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
void UserInfo::Construct()
{
    Singleton<UserInfo>::Construct();
    m_Currencies = ScriptNewArray<int64_t>(kCurrencyKinds);
}

int64_t UserInfo::GetCurrency(int32_t kind)
{
    return kind >= 0 && kind < kCurrencyKinds ? (*m_Currencies)[kind] : 0;
}

void UserInfo::SetCurrency(int32_t kind, int64_t amount)
{
    if (kind >= 0 && kind < kCurrencyKinds)
        (*m_Currencies)[kind] = amount;
}
}  // namespace Game

NUVEX_GAME_SINGLETON(Game::UserInfo);
NUVEX_SCRIPT_CLASS(Game::UserInfo, Game::Singleton<Game::UserInfo>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "UserInfo");
NUVEX_SCRIPT_FIELD(Game::UserInfo, m_Currencies, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::UserInfo, GetCurrency);
NUVEX_SCRIPT_METHOD(Game::UserInfo, SetCurrency);
NUVEX_SCRIPT_FIELD(Game::UserInfo, m_MyTeamId, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::UserInfo, m_ProfileIconId, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::UserInfo, get_MyTeamId);
NUVEX_SCRIPT_METHOD(Game::UserInfo, set_MyTeamId);
NUVEX_SCRIPT_METHOD(Game::UserInfo, get_ProfileIconId);
NUVEX_SCRIPT_METHOD(Game::UserInfo, set_ProfileIconId);
