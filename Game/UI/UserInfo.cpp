#include "Game/UI/UserInfo.h"
#include "Game/Data/SelectableList.h"
#include "Game/Data/UpgradeBook.h"
#include "Game/Data/UserProfile.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
void UserInfo::Construct()
{
    Singleton<UserInfo>::Construct();
    m_Currencies = ScriptNewArray<int64_t>(kCurrencyKinds);
    m_PreviousCurrencies = ScriptNewArray<int64_t>(kCurrencyKinds);
    m_Profile = ScriptNew<UserProfile>();
    m_UpgradeBook = ScriptNew<UpgradeBook>();
    m_Icons = ScriptNew<SelectableList>();
    m_Emblems = ScriptNew<SelectableList>();
    m_BonusPercents = ScriptNewArray<int32_t>(kCurrencyKinds);
}

int32_t UserInfo::GetBonusPercent(int32_t kind)
{
    return kind >= 0 && kind < kCurrencyKinds ? (*m_BonusPercents)[kind] : 0;
}

void UserInfo::SetBonusPercent(int32_t kind, int32_t percent)
{
    if (kind >= 0 && kind < kCurrencyKinds)
        (*m_BonusPercents)[kind] = percent;
}

int64_t UserInfo::GetCurrency(int32_t kind)
{
    return kind >= 0 && kind < kCurrencyKinds ? (*m_Currencies)[kind] : 0;
}

void UserInfo::SetCurrency(int32_t kind, int64_t amount)
{
    if (kind < 0 || kind >= kCurrencyKinds)
        return;
    (*m_PreviousCurrencies)[kind] = (*m_Currencies)[kind];
    (*m_Currencies)[kind] = amount;
}

void UserInfo::SetCurrencyInitial(int32_t kind, int64_t amount)
{
    if (kind >= 0 && kind < kCurrencyKinds)
        (*m_Currencies)[kind] = amount;
}

int64_t UserInfo::GetPreviousCurrency(int32_t kind)
{
    return kind >= 0 && kind < kCurrencyKinds ? (*m_PreviousCurrencies)[kind] : 0;
}

ScriptingStringPtr UserInfo::get_UserName()
{
    return m_Profile->get_UserName();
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
NUVEX_SCRIPT_FIELD(Game::UserInfo, m_PreviousCurrencies, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::UserInfo, m_Profile, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::UserInfo, m_RenameCount, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::UserInfo, m_LoggedIn, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::UserInfo, m_UpgradeBook, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::UserInfo, m_Icons, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::UserInfo, m_Emblems, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::UserInfo, SetCurrencyInitial);
NUVEX_SCRIPT_METHOD(Game::UserInfo, GetPreviousCurrency);
NUVEX_SCRIPT_METHOD(Game::UserInfo, get_Profile);
NUVEX_SCRIPT_METHOD(Game::UserInfo, get_UserName);
NUVEX_SCRIPT_METHOD(Game::UserInfo, get_RenameCount);
NUVEX_SCRIPT_METHOD(Game::UserInfo, set_RenameCount);
NUVEX_SCRIPT_METHOD(Game::UserInfo, get_LoggedIn);
NUVEX_SCRIPT_METHOD(Game::UserInfo, set_LoggedIn);
NUVEX_SCRIPT_METHOD(Game::UserInfo, get_UpgradeBook);
NUVEX_SCRIPT_METHOD(Game::UserInfo, get_Icons);
NUVEX_SCRIPT_METHOD(Game::UserInfo, get_Emblems);
NUVEX_SCRIPT_FIELD(Game::UserInfo, m_BonusPercents, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::UserInfo, GetBonusPercent);
NUVEX_SCRIPT_METHOD(Game::UserInfo, SetBonusPercent);
