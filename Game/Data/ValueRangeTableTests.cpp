#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Game/Data/DataTableTestSupport.h"
#include "Game/Data/ValueRangeTable.h"
#include "ScriptApi/SharedInternals/ScriptApiTestSupport.h"

namespace
{
using DataTableTesting::ScopedTableAssets;
using DataTableTesting::ScriptedRandom;
using DataTableTesting::Utf8;
using Game::GameLogKind;
using Game::ValueRangeRow;
using Game::ValueRangeTable;
using GameLogTesting::Recorder;
using ScriptApiTestSupport::RaisedBy;

// id, code, setup A, setup B, min, max. Codes 4 and 7 share no kind; codes
// 2 and 3 both convert to kind 4 (none), 1 twice gives two rows of kind 0.
constexpr const char* kValueRangeSample =
    "10\t1\t2\t9\t3\t3\n"
    "11\t4\t3\t8\t5\t9\n"
    "12\t1\t4\t7\t1\t2\n"
    "13\t2\t0\t0\t0\t0\n"
    "14\t3\t0\t0\t0\t0\n"
    "15\t0\t6\t6\t7\t9\n";

class ValueRangeTableTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ValueRangeTable::get_Instance()->Unload();
        m_Assets.Set("ValueRangeTable", kValueRangeSample);
    }
    void TearDown() override { ValueRangeTable::get_Instance()->Unload(); }
    ScopedTableAssets m_Assets;
};

TEST(ValueRangeTableCodes, FromCodeConvertsTheFourKnownCodesAndAnyOtherToNone)
{
    const struct
    {
        int32_t code;
        int32_t kind;
    } cases[] = {{0, 3}, {1, 0}, {4, 1}, {9, 2}, {2, 4}, {3, 4}, {-1, 4}, {5, 4}, {10, 4}};
    for (const auto& c : cases)
        EXPECT_EQ(c.kind, ValueRangeTable::FromCode(c.code)) << "code " << c.code;
}

TEST(ValueRangeTableCodes, ToCodeGivesTheWireCodeOfEachKindAndZeroForAnyOther)
{
    const struct
    {
        int32_t kind;
        int32_t code;
    } cases[] = {{0, 1}, {1, 4}, {2, 9}, {3, 0}, {4, 0}, {-1, 0}, {7, 0}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(c.code, ValueRangeTable::ToCode(c.kind)) << "kind " << c.kind;
        if (c.kind >= 0 && c.kind <= 3)
        {
            EXPECT_EQ(c.kind, ValueRangeTable::FromCode(ValueRangeTable::ToCode(c.kind))) << "kind " << c.kind;
        }
    }
}

TEST_F(ValueRangeTableTest, RowsLoadByIdAndInFileOrderWithTheirCodeConverted)
{
    ASSERT_TRUE(ValueRangeTable::get_Instance()->Load());
    ASSERT_EQ(6, ValueRangeTable::get_List()->m_Size);
    EXPECT_EQ(6, ValueRangeTable::get_Rows()->get_Count());
    ValueRangeRow* row = ValueRangeTable::GetById(11);
    ASSERT_NE(nullptr, row);
    EXPECT_EQ(1, row->m_Kind) << "code 4";
    EXPECT_EQ(3, row->m_SetupA);
    EXPECT_EQ(8, row->m_SetupB);
    EXPECT_EQ(5, row->m_Min);
    EXPECT_EQ(9, row->m_Max);
    EXPECT_EQ(15, ScriptListGet(ValueRangeTable::get_List(), 5)->m_Id);
    EXPECT_EQ("ValueRangeTable (6 rows)", Utf8(ValueRangeTable::get_Instance()->Describe()));
}

TEST_F(ValueRangeTableTest, FindTakesTheFirstRowOfAKindAndALaterOneOnlyById)
{
    ASSERT_TRUE(ValueRangeTable::get_Instance()->Load());
    Recorder log;
    EXPECT_EQ(10, ValueRangeTable::Find(0)->m_Id) << "the first of two rows of kind 0";
    EXPECT_EQ(12, ValueRangeTable::GetById(12)->m_Id) << "the second is reached by id";
    EXPECT_EQ(11, ValueRangeTable::Find(1)->m_Id);
    EXPECT_EQ(15, ValueRangeTable::Find(3)->m_Id);
    EXPECT_EQ(13, ValueRangeTable::Find(4)->m_Id) << "codes without a kind of their own are kind 4";
    EXPECT_EQ(0u, log.Entries().size());

    EXPECT_EQ(nullptr, ValueRangeTable::Find(2));
    EXPECT_EQ(nullptr, ValueRangeTable::GetById(99));
    EXPECT_EQ(nullptr, ValueRangeTable::GetById(0));
    EXPECT_EQ(3, log.Count(GameLogKind::ErrorFormat)) << "every miss forms its log line";
    EXPECT_EQ((std::vector<std::string>{"ValueRangeTable (6 rows)", "2"}), log.Entries()[0].args);
}

TEST_F(ValueRangeTableTest, TheDrawReachesBothEndsOfTheRange)
{
    ASSERT_TRUE(ValueRangeTable::get_Instance()->Load());
    ScriptedRandom random;
    random.SetNext(9);
    EXPECT_EQ(9, ValueRangeTable::GetById(11)->DrawValue());
    EXPECT_EQ(5, random.LastMin());
    EXPECT_EQ(10, random.LastMax()) << "the upper bound is exclusive: Max + 1 keeps Max reachable";

    // Min 3 and Max 3: the only value the range holds.
    random.SetNext(3);
    EXPECT_EQ(3, ValueRangeTable::GetById(10)->DrawValue());
    EXPECT_EQ(3, random.LastMin());
    EXPECT_EQ(4, random.LastMax());
}

TEST_F(ValueRangeTableTest, AShortRowABadColumnOrARepeatedIdEndsTheLoadKeepingEarlierRows)
{
    m_Assets.Set("ValueRangeTable", "1\t1\t0\t0\t1\t2\n2\t1\t0\t0\t1\n3\t1\t0\t0\t1\t2\n");
    EXPECT_EQ("ArgumentOutOfRangeException: Index was out of range. Must be non-negative and less than the size of the collection. (index)",
              RaisedBy([] { ValueRangeTable::get_Instance()->Load(); }));
    EXPECT_EQ(1, ValueRangeTable::get_List()->m_Size);

    ValueRangeTable::get_Instance()->Unload();
    m_Assets.Set("ValueRangeTable", "1\t1\t0\t0\t1\t2\n1\t4\t0\t0\t1\t2\n");
    EXPECT_EQ("ArgumentException: An item with the same key has already been added. Key: 1",
              RaisedBy([] { ValueRangeTable::get_Instance()->Load(); }));
    EXPECT_EQ(1, ValueRangeTable::get_List()->m_Size) << "the repeated row reached neither container";
    EXPECT_EQ(1, ValueRangeTable::get_Rows()->get_Count());

    ValueRangeTable::get_Instance()->Unload();
    m_Assets.Set("ValueRangeTable", "1\tone\t0\t0\t1\t2\n");
    EXPECT_EQ("FormatException: Input string was not in a correct format.", RaisedBy([] { ValueRangeTable::get_Instance()->Load(); }));

    ValueRangeTable::get_Instance()->Unload();
    m_Assets.Remove("ValueRangeTable");
    EXPECT_FALSE(ValueRangeTable::get_Instance()->Load());
    EXPECT_EQ(0, ValueRangeTable::get_List()->m_Size);
}

TEST_F(ValueRangeTableTest, UnloadEmptiesBothContainers)
{
    ASSERT_TRUE(ValueRangeTable::get_Instance()->Load());
    ValueRangeTable::get_Instance()->Unload();
    EXPECT_EQ(0, ValueRangeTable::get_List()->m_Size);
    EXPECT_EQ(0, ValueRangeTable::get_Rows()->get_Count());
    Recorder log;
    EXPECT_EQ(nullptr, ValueRangeTable::Find(0));
    EXPECT_EQ(1, log.Count(GameLogKind::ErrorFormat));
}
}  // namespace
