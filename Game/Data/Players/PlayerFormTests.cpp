#include <gtest/gtest.h>
#include "Game/Data/DataTableTestSupport.h"
#include "Game/Data/FormTables.h"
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

namespace
{
using Game::PlayerForm;

// Group 1: key 10 grade 3, key 11 grade 0, key 10 again grade 1 (never
// reached); group 2: key 10 grade 4. Limit 3.
class PlayerFormGradeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Unload();
        m_Assets.Set("FormGroupTable", "1\t3\t10\n1\t0\t11\n1\t1\t10\n2\t4\t10\n");
        m_Assets.Set("FormLimitTable", "3\n");
        ASSERT_TRUE(Game::FormGroupTable::get_Instance()->Load());
        ASSERT_TRUE(Game::FormLimitTable::get_Instance()->Load());
        m_Form = ScriptNew<PlayerForm>();
    }
    void TearDown() override { Unload(); }
    static void Unload()
    {
        Game::FormGroupTable::get_Instance()->Unload();
        Game::FormLimitTable::get_Instance()->Unload();
    }
    DataTableTesting::ScopedTableAssets m_Assets;
    PlayerForm* m_Form = nullptr;
};

TEST_F(PlayerFormGradeTest, InitTakesTheFirstEntryOfTheKeyPlusTheOffsetCappedAtFour)
{
    const struct
    {
        int32_t group, offset, key, grade;
        bool hasGroup;
    } cases[] = {
        {1, 0, 10, 3, true},   // the first entry of key 10, not the later one
        {1, -1, 11, -1, true}, // no floor
        {1, 1, 12, 3, true},   // a key missing from the group starts from 2
        {1, 5, 10, 4, true},   // capped at 4
        {2, 0, 10, 4, true},
        {0, 1, 10, 3, false},  // group 0: no group, from 2 whatever the key
        {-3, 0, 10, 2, false},
        {9, 0, 10, 2, false},  // a group the table lacks
    };
    for (const auto& c : cases)
    {
        m_Form->Init(c.group, c.offset, c.key);
        EXPECT_EQ(c.grade, m_Form->get_Grade()) << c.group << "/" << c.offset << "/" << c.key;
        EXPECT_EQ(c.grade, m_Form->get_FormCode());
        EXPECT_EQ(c.hasGroup, m_Form->get_HasGroup()) << c.group;
        EXPECT_EQ(c.key, m_Form->get_Key());
        EXPECT_EQ(c.key, m_Form->get_Value());
        EXPECT_EQ(c.offset, m_Form->get_Offset());
    }
}

TEST_F(PlayerFormGradeTest, ResetKeepsTheOffsetAndApplyOffsetReplacesIt)
{
    m_Form->Init(1, 1, 10);
    ASSERT_EQ(4, m_Form->get_Grade());
    m_Form->Reset();
    EXPECT_EQ(2, m_Form->get_Grade());
    EXPECT_EQ(-1, m_Form->get_Key());
    EXPECT_FALSE(m_Form->get_HasGroup());
    EXPECT_EQ(1, m_Form->get_Offset()) << "Reset leaves the offset";
    m_Form->ApplyOffset(-3);
    EXPECT_EQ(-1, m_Form->get_Grade());
    EXPECT_EQ(-3, m_Form->get_Offset());
    m_Form->ApplyOffset(9);
    EXPECT_EQ(4, m_Form->get_Grade());
}

TEST_F(PlayerFormGradeTest, TopRiseAndBaseGradeReadTheGradeTheLimitAndTheGroup)
{
    const struct
    {
        int32_t grade;
        bool top, canRise;
    } cases[] = {{-1, false, true}, {0, false, true}, {3, false, true}, {4, true, false}, {5, true, false}};
    for (const auto& c : cases)
    {
        m_Form->set_Grade(c.grade);
        EXPECT_EQ(c.top, m_Form->get_IsTop()) << c.grade;
        EXPECT_EQ(c.top, m_Form->IsTopGrade()) << c.grade;
        EXPECT_EQ(c.canRise, m_Form->get_CanRise()) << c.grade;
        EXPECT_EQ(c.canRise, m_Form->CanRiseGrade()) << c.grade;
    }
    // A limit of 0: no grade above 0 can rise.
    Game::FormLimitTable::get_Instance()->Unload();
    for (int32_t grade : {1, 2, 3})
    {
        m_Form->set_Grade(grade);
        EXPECT_FALSE(m_Form->get_CanRise()) << grade;
    }
    m_Form->set_Grade(0);
    EXPECT_TRUE(m_Form->get_CanRise());

    m_Form->Init(1, 0, 10);
    EXPECT_TRUE(m_Form->get_IsBaseGrade());
    m_Form->ApplyOffset(-1);
    EXPECT_FALSE(m_Form->get_IsBaseGrade()) << "the grade moved off the entry's";
    m_Form->Init(1, 0, 12);
    EXPECT_FALSE(m_Form->get_IsBaseGrade()) << "no entry of the key";
    m_Form->Init(0, 0, 10);
    EXPECT_FALSE(m_Form->get_IsBaseGrade()) << "no group";
}

TEST_F(PlayerFormGradeTest, KeyAndEntryReadsAnswerTheSameThroughBothEntryPoints)
{
    EXPECT_EQ(nullptr, m_Form->FindEntry(10)) << "no group";
    m_Form->Init(1, 0, 11);
    EXPECT_TRUE(m_Form->IsKey(11));
    EXPECT_TRUE(m_Form->MatchesKey(11));
    EXPECT_FALSE(m_Form->IsKey(10));
    ASSERT_NE(nullptr, m_Form->FindEntry(10));
    EXPECT_EQ(3, m_Form->FindEntry(10)->m_Grade);
    EXPECT_EQ(m_Form->FindEntry(10), m_Form->GetEntry(10));
    EXPECT_EQ(nullptr, m_Form->GetEntry(12));
    m_Form->set_Key(10);
    EXPECT_EQ(10, m_Form->get_Value());
    m_Form->SetCode(1);
    EXPECT_EQ(1, m_Form->get_Grade());
}

TEST_F(PlayerFormGradeTest, ApplySetsDirectlyWithTheTablesGroup)
{
    m_Form->Apply(2, 1, 10);
    EXPECT_EQ(1, m_Form->get_Grade()) << "a direct set, not the entry's grade";
    ASSERT_NE(nullptr, m_Form->get_Group());
    EXPECT_EQ(2, m_Form->get_Group()->m_Id);
    EXPECT_FALSE(m_Form->get_IsBaseGrade());
}
}  // namespace
