#pragma once
// UserInfo: the signed-in user as the login reply describes them: the
// user's profile id (the login reply's first field, the owner id of the
// user's side in a match), the profile icon id and the amounts of the ten
// currency kinds; the reply parser sets them.
#include <cstdint>
#include "Game/Core/Singleton.h"

namespace Game
{
class UserInfo : public Singleton<UserInfo>
{
public:
    static constexpr int32_t kCurrencyKinds = 10;

    ScriptingArrayOf<int64_t>* m_Currencies;
    int32_t m_MyTeamId;
    int32_t m_ProfileIconId;

    void Construct();

    // The amount of kind 0 to 9; 0 for any other kind.
    int64_t GetCurrency(int32_t kind);
    // Stores the amount of kind 0 to 9; other kinds are ignored.
    void SetCurrency(int32_t kind, int64_t amount);

    // The user's profile id, 0 before the login reply.
    int32_t get_MyTeamId() { return m_MyTeamId; }
    void set_MyTeamId(int32_t id) { m_MyTeamId = id; }
    // The id of the user's profile icon, 0 before the login reply.
    int32_t get_ProfileIconId() { return m_ProfileIconId; }
    void set_ProfileIconId(int32_t id) { m_ProfileIconId = id; }
};
}  // namespace Game
