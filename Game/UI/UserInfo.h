#pragma once
// UserInfo: the signed-in user as the login reply describes them: the
// user's profile id (the login reply's first field, the owner id of the
// user's side in a match), the profile icon id and the amounts of the ten
// currency kinds; the reply parser sets them. The login's user data adds
// the user's profile (name, team id, login value), the rename count, the
// upgrade book and the two selectable lists: the profile icons (the
// selected one is the profile icon) and the profile emblems. SetCurrency
// keeps the amount it replaces (the screens count up from it);
// SetCurrencyInitial does not.
#include <cstdint>
#include "Game/Core/Singleton.h"
#include "Runtime/Scripting/ScriptClassLibrary.h"

namespace Game
{
class SelectableList;
class UpgradeBook;
class UserProfile;

class UserInfo : public Singleton<UserInfo>
{
public:
    static constexpr int32_t kCurrencyKinds = 10;

    ScriptingArrayOf<int64_t>* m_Currencies;
    int32_t m_MyTeamId;
    int32_t m_ProfileIconId;
    ScriptingArrayOf<int64_t>* m_PreviousCurrencies;
    UserProfile* m_Profile;
    int32_t m_RenameCount;
    bool m_LoggedIn;
    UpgradeBook* m_UpgradeBook;
    SelectableList* m_Icons;
    SelectableList* m_Emblems;
    // The user's bonus percents by kind (0 to 9), 0 until set.
    ScriptingArrayOf<int32_t>* m_BonusPercents;

    void Construct();

    // The bonus percent of kind 0 to 9; 0 for any other kind.
    int32_t GetBonusPercent(int32_t kind);
    // Kinds 0 to 9; other kinds are ignored.
    void SetBonusPercent(int32_t kind, int32_t percent);

    // The amount of kind 0 to 9; 0 for any other kind.
    int64_t GetCurrency(int32_t kind);
    // Stores the amount of kind 0 to 9; other kinds are ignored.
    void SetCurrency(int32_t kind, int64_t amount);
    // Stores the amount without keeping the one it replaces.
    void SetCurrencyInitial(int32_t kind, int64_t amount);
    // The amount SetCurrency last replaced; 0 for any other kind.
    int64_t GetPreviousCurrency(int32_t kind);

    UserProfile* get_Profile() { return m_Profile; }
    ScriptingStringPtr get_UserName();
    int32_t get_RenameCount() { return m_RenameCount; }
    void set_RenameCount(int32_t value) { m_RenameCount = value; }
    bool get_LoggedIn() { return m_LoggedIn; }
    void set_LoggedIn(bool value) { m_LoggedIn = value; }
    UpgradeBook* get_UpgradeBook() { return m_UpgradeBook; }
    SelectableList* get_Icons() { return m_Icons; }
    SelectableList* get_Emblems() { return m_Emblems; }

    // The user's profile id, 0 before the login reply.
    int32_t get_MyTeamId() { return m_MyTeamId; }
    void set_MyTeamId(int32_t id) { m_MyTeamId = id; }
    // The id of the user's profile icon, 0 before the login reply.
    int32_t get_ProfileIconId() { return m_ProfileIconId; }
    void set_ProfileIconId(int32_t id) { m_ProfileIconId = id; }
};
}  // namespace Game
