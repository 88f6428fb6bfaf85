#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Game/Data/DataTableTestSupport.h"
#include "Game/Data/SmallLookupTables.h"
#include "ScriptApi/SharedInternals/ScriptApiTestSupport.h"

namespace
{
using DataTableTesting::ScopedTableAssets;
using GameLogTesting::Recorder;

std::vector<int32_t> SmallLookupInts(ScriptingListOf<int32_t>* list)
{
    std::vector<int32_t> values;
    for (int32_t i = 0; i < list->m_Size; ++i)
        values.push_back(list->m_Items->Begin()[i]);
    return values;
}

class SmallLookupTablesTest : public ::testing::Test
{
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset()
    {
        Game::DurationOptionTable::get_Instance()->Unload();
        Game::FilterRangeTable::get_Instance()->Unload();
        Game::FilterTeamTable::get_Instance()->Unload();
        Game::GradeBonusTable::get_Instance()->Unload();
        Game::BadgeStyleTable::get_Instance()->Unload();
        Game::DrawWeightTable::get_Instance()->Unload();
        Game::DrawOptionTable::get_Instance()->Unload();
    }

    ScopedTableAssets m_Assets;
};

TEST_F(SmallLookupTablesTest, DurationOptionsGiveHoursCostRatesAndTheirPrice)
{
    m_Assets.Set("DurationOptionTable", "1\t43200\t100\n2\t5400\t150\n1\t7200\t90\n");
    ASSERT_TRUE(Game::DurationOptionTable::get_Instance()->Load());
    EXPECT_EQ(3, Game::DurationOptionTable::Count());
    EXPECT_EQ(Game::DurationOptionTable::get_Instance()->m_Rows, Game::DurationOptionTable::GetRows());
    EXPECT_EQ((std::vector<int32_t>{43200, 5400, 7200}), SmallLookupInts(Game::DurationOptionTable::GetDurations()));
    Game::DurationOptionRow* first = Game::DurationOptionTable::Find(1);
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(43200, first->m_Duration) << "the first row of the id in file order";
    EXPECT_FLOAT_EQ(12.0f, first->GetHours());
    Game::DurationOptionRow* second = Game::DurationOptionTable::Find(2);
    ASSERT_NE(nullptr, second);
    EXPECT_FLOAT_EQ(1.5f, second->GetHours());
    EXPECT_DOUBLE_EQ(1.5, second->GetCostRate());
    // How the listing screens price an option: 7 x 1.5 = 10.5, truncated.
    EXPECT_EQ(10, static_cast<int64_t>(static_cast<double>(int64_t{7}) * second->GetCostRate()));
    EXPECT_EQ(nullptr, Game::DurationOptionTable::Find(3));
    EXPECT_EQ("DurationOptionTable", DataTableTesting::Utf8(Game::DurationOptionTable::get_Instance()->Describe()));
}

TEST_F(SmallLookupTablesTest, FilterRangeValuesRunFirstToLastOfTheFirstRow)
{
    m_Assets.Set("FilterRangeTable", "1\t2010\t2012\n2\t5\t3\n1\t1\t1\n3\t-1\t1\n");
    ASSERT_TRUE(Game::FilterRangeTable::get_Instance()->Load());
    EXPECT_EQ((std::vector<int32_t>{2010, 2011, 2012}), SmallLookupInts(Game::FilterRangeTable::GetValues(1)));
    EXPECT_EQ((std::vector<int32_t>{-1, 0, 1}), SmallLookupInts(Game::FilterRangeTable::GetValues(3)));
    EXPECT_TRUE(SmallLookupInts(Game::FilterRangeTable::GetValues(2)).empty()) << "first above last";
    EXPECT_TRUE(SmallLookupInts(Game::FilterRangeTable::GetValues(9)).empty()) << "missing key";
    ASSERT_NE(nullptr, Game::FilterRangeTable::Find(1));
    EXPECT_EQ(2010, Game::FilterRangeTable::Find(1)->m_First);
    EXPECT_EQ(2, Game::FilterRangeTable::FindAll(1)->m_Size);
    EXPECT_EQ(0, Game::FilterRangeTable::FindAll(9)->m_Size);
    EXPECT_EQ(nullptr, Game::FilterRangeTable::Find(9));
}

TEST_F(SmallLookupTablesTest, UnlistedFilterTeamsAreInvisibleToBothLookups)
{
    m_Assets.Set("FilterTeamTable", "2010\t101\t1\n2010\t102\t0\n2011\t103\t1\n2010\t104\t-2\n2010\t105\t0\n");
    ASSERT_TRUE(Game::FilterTeamTable::get_Instance()->Load());
    ScriptingListOf<Game::FilterTeamRow*>* listed = Game::FilterTeamTable::FindListed(2010);
    ASSERT_EQ(2, listed->m_Size);
    EXPECT_EQ(101, listed->m_Items->Begin()[0]->m_TeamId);
    EXPECT_EQ(104, listed->m_Items->Begin()[1]->m_TeamId) << "any non-zero value lists the row";
    EXPECT_EQ((std::vector<int32_t>{101, 104}), SmallLookupInts(Game::FilterTeamTable::GetTeamIds(2010)));
    EXPECT_EQ((std::vector<int32_t>{103}), SmallLookupInts(Game::FilterTeamTable::GetTeamIds(2011)));
    EXPECT_TRUE(SmallLookupInts(Game::FilterTeamTable::GetTeamIds(2012)).empty());
}

TEST_F(SmallLookupTablesTest, GradeBonusesAndBadgeStylesAnswerTheFirstRowOrNothing)
{
    m_Assets.Set("GradeBonusTable", "3\t50\n4\t80\n3\t99\n");
    m_Assets.Set("BadgeStyleTable", "1\t7\tbadge_gold\n2\t8\tbadge_silver\n");
    ASSERT_TRUE(Game::GradeBonusTable::get_Instance()->Load());
    ASSERT_TRUE(Game::BadgeStyleTable::get_Instance()->Load());
    Recorder log;
    EXPECT_EQ(50, Game::GradeBonusTable::GetBonus(3));
    EXPECT_EQ(80, Game::GradeBonusTable::GetBonus(4));
    EXPECT_EQ(0, Game::GradeBonusTable::GetBonus(5));
    EXPECT_EQ(nullptr, Game::GradeBonusTable::Find(5));
    Game::BadgeStyleRow* badge = Game::BadgeStyleTable::Find(2);
    ASSERT_NE(nullptr, badge);
    EXPECT_EQ(8, badge->m_ColorId);
    EXPECT_EQ("badge_silver", DataTableTesting::Utf8(badge->m_IconName));
    EXPECT_EQ(nullptr, Game::BadgeStyleTable::Find(3));
    EXPECT_EQ(0u, log.Entries().size()) << "list lookups are silent";
}

TEST_F(SmallLookupTablesTest, DrawWeightsGroupByTheSumOfTheirBandAndMatchOnTheFirstRow)
{
    m_Assets.Set("DrawWeightTable",
                 "1\t5\t1\t900\t10\n"
                 "7\t9\t1\t901\t5\n"
                 "2\t4\t2\t902\t0\n"
                 "6\t10\t1\t903\t3\n");
    Game::DrawWeightTable* table = Game::DrawWeightTable::get_Instance();
    ASSERT_TRUE(table->Load());
    EXPECT_EQ("DrawWeightTable (2 groups)", DataTableTesting::Utf8(table->Describe()));
    ScriptingListOf<Game::DrawWeightRow*>* low = Game::DrawWeightTable::FindGroup(3);
    ASSERT_NE(nullptr, low);
    ASSERT_EQ(2, low->m_Size) << "(1, 5) and (2, 4) share key 6";
    EXPECT_EQ(900, low->m_Items->Begin()[0]->m_ItemId);
    EXPECT_EQ(902, low->m_Items->Begin()[1]->m_ItemId);
    EXPECT_EQ(low, Game::DrawWeightTable::FindGroup(5));
    EXPECT_EQ(low, Game::DrawWeightTable::FindGroup(1));
    // Key 16 holds (7, 9) first and then (6, 10); only the first row's band
    // decides, so 6 falls in no group.
    ScriptingListOf<Game::DrawWeightRow*>* high = Game::DrawWeightTable::FindGroup(8);
    ASSERT_NE(nullptr, high);
    EXPECT_EQ(2, high->m_Size);
    EXPECT_EQ(nullptr, Game::DrawWeightTable::FindGroup(6));
    EXPECT_EQ(nullptr, Game::DrawWeightTable::FindGroup(10));
    EXPECT_EQ(6, Game::DrawWeightRow::MakeKey(2, 4));
    EXPECT_EQ(INT32_MIN, Game::DrawWeightRow::MakeKey(INT32_MAX, 1)) << "the key wraps, never overflows";

    table->Unload();
    EXPECT_EQ(nullptr, Game::DrawWeightTable::FindGroup(3));
    EXPECT_EQ("DrawWeightTable (0 groups)", DataTableTesting::Utf8(table->Describe()));
}

TEST_F(SmallLookupTablesTest, DrawOptionsAreEnabledOnlyByOneAndLookUpQuietlyBelowOne)
{
    m_Assets.Set("DrawOptionTable",
                 "1\tTen draws\t1\t10\t3000\t77\ticon_ten\n"
                 "2\tOne draw\t2\t1\t9000000000\t0\ticon_one\n"
                 "3\tOff\t0\t5\t0\t-4\ticon_off\n");
    Game::DrawOptionTable* table = Game::DrawOptionTable::get_Instance();
    ASSERT_TRUE(table->Load());
    EXPECT_EQ(3, Game::DrawOptionTable::Count());
    EXPECT_EQ("DrawOptionTable (3 rows)", DataTableTesting::Utf8(table->Describe()));
    Game::DrawOptionRow* ten = Game::DrawOptionTable::Get(1);
    ASSERT_NE(nullptr, ten);
    EXPECT_EQ("Ten draws", DataTableTesting::Utf8(ten->m_Text));
    EXPECT_TRUE(ten->m_Enabled);
    EXPECT_EQ(10, ten->m_Count);
    EXPECT_EQ(3000, ten->m_Amount);
    EXPECT_EQ("icon_ten", DataTableTesting::Utf8(ten->m_IconName));
    ASSERT_NE(nullptr, Game::DrawOptionTable::Get(2));
    EXPECT_FALSE(Game::DrawOptionTable::Get(2)->m_Enabled) << "2 is not 1";
    EXPECT_EQ(9000000000, Game::DrawOptionTable::Get(2)->m_Amount);
    EXPECT_FALSE(Game::DrawOptionTable::Get(3)->m_Enabled);

    Recorder log;
    EXPECT_EQ(nullptr, Game::DrawOptionTable::Get(0));
    EXPECT_EQ(nullptr, Game::DrawOptionTable::Get(-3));
    EXPECT_EQ(0u, log.Entries().size());
    EXPECT_EQ(nullptr, Game::DrawOptionTable::Get(4));
    ASSERT_EQ(1u, log.Entries().size());
    EXPECT_EQ((std::vector<std::string>{"DrawOptionTable (3 rows)", "4"}), log.Entries()[0].args);
}

TEST_F(SmallLookupTablesTest, DrawOptionColumnsAreCheckedEvenWhenDropped)
{
    Game::DrawOptionTable* table = Game::DrawOptionTable::get_Instance();
    struct Case
    {
        const char* row;
        const char* why;
    };
    const Case cases[] = {
        {"1\tA\t256\t1\t1\t0\ticon\n", "the enabled flag is an unsigned byte"},
        {"1\tA\t-1\t1\t1\t0\ticon\n", "a negative flag does not fit a byte"},
        {"1\tA\t1\t1\t1\tx\ticon\n", "the ignored column is still parsed"},
        {"1\tA\t1\t1\t1\t0\n", "seven columns are read"},
    };
    for (const Case& c : cases)
    {
        table->Unload();
        m_Assets.Set("DrawOptionTable", c.row);
        EXPECT_NE("nothing raised", ScriptApiTestSupport::RaisedBy([&] { table->Load(); })) << c.why;
        EXPECT_EQ(0, Game::DrawOptionTable::Count()) << c.why;
    }
    table->Unload();
    m_Assets.Set("DrawOptionTable", "1\tA\t1\t1\t1\t0\ti\n1\tB\t1\t1\t1\t0\ti\n");
    EXPECT_EQ("ArgumentException: An item with the same key has already been added. Key: 1",
              ScriptApiTestSupport::RaisedBy([&] { table->Load(); }));
    EXPECT_EQ(1, Game::DrawOptionTable::Count()) << "the first row stays";
    m_Assets.Remove("DrawOptionTable");
    EXPECT_FALSE(table->Load());
}

TEST_F(SmallLookupTablesTest, ShortListRowsStopTheLoadKeepingTheRowsBefore)
{
    m_Assets.Set("FilterTeamTable", "2010\t101\t1\n2010\t102\n");
    EXPECT_NE("nothing raised", ScriptApiTestSupport::RaisedBy([] { Game::FilterTeamTable::get_Instance()->Load(); }));
    EXPECT_EQ(1, Game::FilterTeamTable::FindListed(2010)->m_Size);
    m_Assets.Set("DurationOptionTable", "1\t10\n");
    EXPECT_NE("nothing raised", ScriptApiTestSupport::RaisedBy([] { Game::DurationOptionTable::get_Instance()->Load(); }));
    EXPECT_EQ(0, Game::DurationOptionTable::Count());
    EXPECT_FALSE(Game::GradeBonusTable::get_Instance()->Load()) << "missing asset";
}
}  // namespace
