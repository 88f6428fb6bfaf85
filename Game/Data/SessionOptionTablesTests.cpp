#include <gtest/gtest.h>
#include "Game/Data/SessionOptionTables.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace
{
using Game::SessionOptionRow;
using Game::SessionOptionTableA;

class SessionOptionTablesTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        SessionOptionTableA::get_Table()->Clear();
        Game::SessionOptionTableB::get_Table()->Clear();
    }
};

TEST_F(SessionOptionTablesTest, FindByKeyAnswersTheEarlierOfTwoRowsSharingAKey)
{
    SessionOptionTableA::get_Table()->Add(SessionOptionRow::New(7, 2, 70));
    SessionOptionTableA::get_Table()->Add(SessionOptionRow::New(3, 2, 30));
    SessionOptionTableA::get_Table()->Add(SessionOptionRow::New(5, 0, 50));
    ASSERT_NE(nullptr, SessionOptionTableA::FindByKey(2));
    EXPECT_EQ(7, SessionOptionTableA::FindByKey(2)->m_Id) << "file order, not id order";
    EXPECT_EQ(5, SessionOptionTableA::FindByKey(0)->m_Id);
    EXPECT_EQ(nullptr, SessionOptionTableA::FindByKey(9)) << "no row of the key";
    EXPECT_EQ(3, SessionOptionTableA::get_Rows()->get_Count());
    EXPECT_EQ(30, SessionOptionTableA::GetRow(3)->m_RulesValue);
    EXPECT_EQ(nullptr, SessionOptionTableA::GetRow(4));
    EXPECT_EQ(nullptr, Game::SessionOptionTableB::GetRow(7)) << "each table its own rows";
}

TEST_F(SessionOptionTablesTest, ARepeatedIdReplacesTheMapEntryAndKeepsBothInTheList)
{
    SessionOptionTableA::get_Table()->Add(SessionOptionRow::New(1, 4, 10));
    SessionOptionTableA::get_Table()->Add(SessionOptionRow::New(1, 0, 11));
    SessionOptionTableA::get_Table()->Add(nullptr);
    EXPECT_EQ(11, SessionOptionTableA::GetRow(1)->m_RulesValue);
    EXPECT_EQ(2, SessionOptionTableA::get_Table()->m_List->m_Size);
    EXPECT_EQ(10, SessionOptionTableA::FindByKey(4)->m_RulesValue);
}
}  // namespace
