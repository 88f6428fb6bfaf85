#pragma once
// UserInfo: the signed-in user as the login reply describes them. Only the
// amounts of the ten currency kinds so far; the reply parser sets them.
#include <cstdint>
#include "Game/Core/Singleton.h"

namespace Game
{
class UserInfo : public Singleton<UserInfo>
{
public:
    static constexpr int32_t kCurrencyKinds = 10;

    ScriptingArrayOf<int64_t>* m_Currencies;

    void Construct();

    // The amount of kind 0 to 9; 0 for any other kind.
    int64_t GetCurrency(int32_t kind);
    // Stores the amount of kind 0 to 9; other kinds are ignored.
    void SetCurrency(int32_t kind, int64_t amount);
};
}  // namespace Game
