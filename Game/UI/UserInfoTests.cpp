#include <gtest/gtest.h>
#include "Game/UI/UserInfo.h"
#include "Game/Data/SelectableList.h"
#include "Game/Data/UserProfile.h"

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

TEST(UserInfo, SetCurrencyKeepsTheAmountItReplacesAndTheInitialFormDoesNot)
{
    Game::UserInfo* user = ScriptNew<Game::UserInfo>();
    user->SetCurrency(1, 10);
    user->SetCurrency(1, 25);
    EXPECT_EQ(25, user->GetCurrency(1));
    EXPECT_EQ(10, user->GetPreviousCurrency(1));
    user->SetCurrencyInitial(1, 40);
    EXPECT_EQ(40, user->GetCurrency(1));
    EXPECT_EQ(10, user->GetPreviousCurrency(1)) << "the initial form keeps no previous amount";
    EXPECT_EQ(0, user->GetPreviousCurrency(12));
    // A new user: an empty name, no icons or emblems, not logged in.
    EXPECT_EQ("", ScriptingStringToUtf8(user->get_UserName()));
    EXPECT_EQ(0, user->get_Icons()->get_Count());
    EXPECT_EQ(0, user->get_Emblems()->get_Count());
    EXPECT_FALSE(user->get_LoggedIn());
    user->get_Profile()->set_UserName(nullptr);
    EXPECT_EQ("", ScriptingStringToUtf8(user->get_UserName())) << "null stores the empty text";
}
}  // namespace
