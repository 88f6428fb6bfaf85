#include <gtest/gtest.h>
#include "Game/Data/Players/PlayerForm.h"

namespace
{
ScriptingObject* g_PlayerFormTestRow = nullptr;
int32_t g_PlayerFormTestAsked = 0;

ScriptingObject* PlayerFormTestLookup(int32_t rowId)
{
    g_PlayerFormTestAsked = rowId;
    return g_PlayerFormTestRow;
}

TEST(PlayerForm, StartsAtCodeTwoWithoutRow)
{
    Game::PlayerForm* form = ScriptNew<Game::PlayerForm>();
    EXPECT_EQ(2, form->get_FormCode());
    EXPECT_EQ(nullptr, form->get_Row());
    EXPECT_EQ(-1, form->get_Value());
}

TEST(PlayerForm, ApplyLooksTheRowUpOnlyForAPositiveId)
{
    g_PlayerFormTestRow = ScriptNew<Game::PlayerForm>();  // any object stands for a row
    Game::SetPlayerFormRowLookup(&PlayerFormTestLookup);
    Game::PlayerForm* form = ScriptNew<Game::PlayerForm>();
    form->Apply(7, 4, 1);
    EXPECT_EQ(7, g_PlayerFormTestAsked);
    EXPECT_EQ(g_PlayerFormTestRow, form->get_Row());
    EXPECT_EQ(4, form->get_FormCode());
    EXPECT_EQ(1, form->get_Value());

    g_PlayerFormTestAsked = 0;
    form->Apply(0, 3, 5);
    EXPECT_EQ(0, g_PlayerFormTestAsked);
    EXPECT_EQ(nullptr, form->get_Row());
    EXPECT_EQ(3, form->get_FormCode());

    Game::SetPlayerFormRowLookup(nullptr);
    form->Apply(7, 1, 1);
    EXPECT_EQ(nullptr, form->get_Row()) << "no lookup installed";
}
}  // namespace
