#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Game/Data/CoachSkillTables.h"
#include "Game/Data/DataTableTestSupport.h"
#include "ScriptApi/SharedInternals/ScriptApiTestSupport.h"

namespace
{
using DataTableTesting::ScopedTableAssets;
using Game::CoachOfferRow;
using Game::CoachOfferTable;
using Game::CoachSkillRow;
using Game::CoachSkillTable;
using Game::CoachStyleNameTable;
using Game::CoachStyleRow;
using Game::CoachStyleTable;
using GameLogTesting::Recorder;
using ScriptApiTestSupport::RaisedBy;

class CoachSkillTablesTest : public ::testing::Test
{
protected:
    void SetUp() override { UnloadAll(); }
    void TearDown() override { UnloadAll(); }
    static void UnloadAll()
    {
        CoachSkillTable::get_Instance()->Unload();
        CoachStyleTable::get_Instance()->Unload();
        CoachStyleNameTable::get_Instance()->Unload();
        CoachOfferTable::get_Instance()->Unload();
    }
    ScopedTableAssets m_Assets;
};

TEST_F(CoachSkillTablesTest, SkillFindAnswersTheFirstRowWithBothKeysSilently)
{
    m_Assets.Set("CoachSkillTable",
                 "5\t1\t1\t2\t-1\t-1\t-1\t10\n"
                 "5\t2\t3\t-1\t-1\t-1\t-1\t11\n"
                 "5\t2\t4\t4\t4\t4\t4\t12\n"
                 "6\t2\t9\t8\t7\t6\t5\t13\n");
    ASSERT_TRUE(CoachSkillTable::get_Instance()->Load());
    CoachSkillRow* row = CoachSkillTable::Find(5, 2);
    ASSERT_NE(nullptr, row);
    EXPECT_EQ(11, row->m_BonusId) << "the first (5, 2) row";
    EXPECT_EQ((std::vector<int32_t>{3, -1, -1, -1, -1}), std::vector<int32_t>(row->m_ConditionIds->Begin(), row->m_ConditionIds->Begin() + 5));
    CoachSkillRow* other = CoachSkillTable::Find(6, 2);
    EXPECT_EQ((std::vector<int32_t>{9, 8, 7, 6, 5}), std::vector<int32_t>(other->m_ConditionIds->Begin(), other->m_ConditionIds->Begin() + 5));
    Recorder log;
    EXPECT_EQ(nullptr, CoachSkillTable::Find(6, 1));
    EXPECT_EQ(nullptr, CoachSkillTable::Find(2, 5));
    EXPECT_EQ(0u, log.Entries().size());
    CoachSkillRow* fresh = ScriptNew<CoachSkillRow>();
    ASSERT_EQ(5, fresh->m_ConditionIds->Length());
    EXPECT_EQ(0, (*fresh->m_ConditionIds)[4]) << "the array starts at 0";
}

TEST_F(CoachSkillTablesTest, StylesAreKeyedAndAMissLogs)
{
    m_Assets.Set("CoachStyleTable", "3\tstyle_a\tstyle_b\tbadge_c\n4\tx\ty\tz\n");
    ASSERT_TRUE(CoachStyleTable::get_Instance()->Load());
    CoachStyleRow* style = CoachStyleTable::Get(3);
    ASSERT_NE(nullptr, style);
    EXPECT_EQ("style_a", DataTableTesting::Utf8(style->m_StyleSpriteA));
    EXPECT_EQ("style_b", DataTableTesting::Utf8(style->m_StyleSpriteB));
    EXPECT_EQ("badge_c", DataTableTesting::Utf8(style->m_BadgeSprite));
    Recorder log;
    EXPECT_EQ(nullptr, CoachStyleTable::Get(9));
    ASSERT_EQ(1u, log.Entries().size());
    EXPECT_EQ((std::vector<std::string>{"CoachStyleTable (2 styles)", "9"}), log.Entries()[0].args);
}

TEST_F(CoachSkillTablesTest, ARepeatedStyleKeyOrAShortRowStopsTheLoad)
{
    m_Assets.Set("CoachStyleTable", "3\ta\tb\tc\n3\td\te\tf\n");
    EXPECT_NE(std::string::npos, RaisedBy([] { CoachStyleTable::get_Instance()->Load(); }).find("same key"));
    EXPECT_EQ("a", DataTableTesting::Utf8(CoachStyleTable::Get(3)->m_StyleSpriteA));
    CoachStyleTable::get_Instance()->Unload();
    m_Assets.Set("CoachStyleTable", "3\ta\tb\tc\n4\ta\tb\n");
    EXPECT_NE(std::string::npos, RaisedBy([] { CoachStyleTable::get_Instance()->Load(); }).find("ArgumentOutOfRangeException"));
}

TEST_F(CoachSkillTablesTest, StyleNameTextIdIsTheFirstRowsAndZeroWhenUnknown)
{
    m_Assets.Set("CoachStyleNameTable", "3\tAttack\t930100\t1\n4\tDefence\t930101\t2\n3\tAgain\t930199\t3\n");
    ASSERT_TRUE(CoachStyleNameTable::get_Instance()->Load());
    EXPECT_EQ(930100, CoachStyleNameTable::GetTextId(3));
    EXPECT_EQ(930101, CoachStyleNameTable::GetTextId(4));
    Recorder log;
    EXPECT_EQ(0, CoachStyleNameTable::GetTextId(5));
    EXPECT_EQ(0u, log.Entries().size());
    CoachStyleNameTable::get_Instance()->Unload();
    m_Assets.Set("CoachStyleNameTable", "3\tAttack\tnine\t1\n");
    EXPECT_NE(std::string::npos, RaisedBy([] { CoachStyleNameTable::get_Instance()->Load(); }).find("FormatException"));
}

TEST_F(CoachSkillTablesTest, OffersAreFoundByKindAndByInclusiveRange)
{
    m_Assets.Set("CoachOfferTable",
                 "1\t2\t1\t10\t0\t500\t0\n"
                 "2\t1\t11\t20\t1\t300\t0\n"
                 "3\t1\t1\t10\t2\t100\t0\n"
                 "4\t1\t1\t10\t0\t999\t0\n");
    ASSERT_TRUE(CoachOfferTable::get_Instance()->Load());
    EXPECT_EQ(2, CoachOfferTable::FindByKind(1)->m_Id);
    EXPECT_EQ(1, CoachOfferTable::FindByKind(2)->m_Id);
    EXPECT_EQ(nullptr, CoachOfferTable::FindByKind(3));
    struct Case
    {
        int32_t kind, count, id;
    };
    const Case cases[] = {{1, 10, 3}, {1, 1, 3}, {1, 11, 2}, {1, 20, 2}, {1, 21, 0}, {1, 0, 0}, {2, 10, 1}, {2, 11, 0}};
    for (const Case& c : cases)
    {
        CoachOfferRow* row = CoachOfferTable::FindInRange(c.kind, c.count);
        EXPECT_EQ(c.id, row != nullptr ? row->m_Id : 0) << c.kind << " " << c.count;
    }
    CoachOfferRow* row = CoachOfferTable::FindInRange(1, 5);
    EXPECT_EQ(2, row->m_Currency);
    EXPECT_EQ(100, row->m_Price);
    EXPECT_FALSE(row->HasCurrencyIcon()) << "currency 2 shows the price without an icon";
    EXPECT_TRUE(CoachOfferTable::FindByKind(1)->HasCurrencyIcon());
    EXPECT_TRUE(CoachOfferTable::FindByKind(2)->HasCurrencyIcon());
}

TEST_F(CoachSkillTablesTest, ShortSkillAndOfferRowsStopTheirLoads)
{
    m_Assets.Set("CoachSkillTable", "5\t1\t1\t2\t-1\t-1\t-1\t10\n5\t2\t1\t2\t-1\t-1\t-1\n");
    EXPECT_NE(std::string::npos, RaisedBy([] { CoachSkillTable::get_Instance()->Load(); }).find("ArgumentOutOfRangeException"));
    EXPECT_NE(nullptr, CoachSkillTable::Find(5, 1));
    EXPECT_EQ(nullptr, CoachSkillTable::Find(5, 2));
    m_Assets.Set("CoachOfferTable", "1\t1\t1\t10\t0\t500\n");
    EXPECT_NE(std::string::npos, RaisedBy([] { CoachOfferTable::get_Instance()->Load(); }).find("ArgumentOutOfRangeException"));
    EXPECT_EQ(nullptr, CoachOfferTable::FindByKind(1));
}
}  // namespace
