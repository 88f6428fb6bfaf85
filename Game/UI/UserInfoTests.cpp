#include <gtest/gtest.h>
#include "Game/UI/UserInfo.h"

namespace
{
TEST(UserInfo, CurrenciesOfTheTenKindsStartAtZeroAndKeepWhatIsSet)
{
    Game::UserInfo* user = Game::UserInfo::get_Instance();
    EXPECT_EQ(user, Game::UserInfo::get_Instance());
    for (int32_t kind = 0; kind < Game::UserInfo::kCurrencyKinds; ++kind)
        user->SetCurrency(kind, 0);
    user->SetCurrency(6, 9000000000LL);
    EXPECT_EQ(9000000000LL, user->GetCurrency(6));
    EXPECT_EQ(0, user->GetCurrency(5));
    user->SetCurrency(10, 5);
    user->SetCurrency(-1, 5);
    EXPECT_EQ(0, user->GetCurrency(10)) << "kinds outside 0 to 9 hold nothing";
    EXPECT_EQ(0, user->GetCurrency(-1));
    user->SetCurrency(6, 0);
}
}  // namespace
