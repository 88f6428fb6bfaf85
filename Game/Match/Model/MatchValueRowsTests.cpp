#include <gtest/gtest.h>
#include "Game/Match/Model/MatchValueRows.h"
#include "Game/Net/testing/NetTestBytes.h"

TEST(MatchValueRowHolder, RowsCopyNineValuesOfEachArrayAndARowOutsideIsTheIndexError)
{
    Game::MatchValueRowHolder* holder = ScriptNew<Game::MatchValueRowHolder>();
    ScriptingArrayOf<int32_t>* longer = ScriptNewArray<int32_t>(12);
    ScriptingArrayOf<int32_t>* shorter = ScriptNewArray<int32_t>(2);
    for (int32_t i = 0; i < 12; ++i)
        longer->Begin()[i] = i + 1;
    shorter->Begin()[0] = -1;
    shorter->Begin()[1] = -2;
    Game::MatchValueRow* row = holder->AddRow(true, false, longer, shorter);
    longer->Begin()[0] = 50;  // a copy, not the caller's array
    EXPECT_EQ(1, row->m_FirstValues->Begin()[0]);
    EXPECT_EQ(9, row->m_FirstValues->Begin()[8]);
    EXPECT_EQ(9, static_cast<int32_t>(row->m_FirstValues->Length()));
    EXPECT_EQ(-2, row->m_SecondValues->Begin()[1]);
    EXPECT_EQ(0, row->m_SecondValues->Begin()[2]);
    holder->AddRow(false, true, nullptr, nullptr);
    holder->SetCells(1, 4, 5, 6);
    EXPECT_EQ(2, holder->get_Count());
    EXPECT_EQ(0, holder->GetRow(0)->m_Cells->Begin()[0]);
    EXPECT_EQ(6, holder->GetRow(1)->m_Cells->Begin()[2]);
    EXPECT_EQ("ArgumentOutOfRangeException", NetTesting::Raised([&] { holder->SetCells(2, 1, 1, 1); }));
    EXPECT_EQ("ArgumentOutOfRangeException", NetTesting::Raised([&] { holder->GetRow(-1); }));
}
