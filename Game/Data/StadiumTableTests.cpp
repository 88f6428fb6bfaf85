#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Game/Data/DataTableTestSupport.h"
#include "Game/Data/StadiumTable.h"
#include "ScriptApi/SharedInternals/ScriptApiTestSupport.h"

namespace
{
using DataTableTesting::ScopedTableAssets;
using DataTableTesting::Utf8;
using Game::GameLogKind;
using Game::StadiumRow;
using Game::StadiumTable;
using GameLogTesting::Recorder;
using ScriptApiTestSupport::RaisedBy;

// A stadium line of 22 columns: id, its selectable column, then the rest
// made from the id so that every column is told apart.
std::string StadiumTestText(int id, const char* selectable, const char* hideMarked = "0")
{
    const std::string n = std::to_string(id);
    std::vector<std::string> c = {n,          "label1-" + n, "label2-" + n, std::to_string(900000 + id), "Model" + n, "image" + n,
                                  "35000",    "0.5",         "-1.25",       "3e2",                      "4",         "1",
                                  "dc" + n,   selectable,    hideMarked,    "t15",                      "t16",       "t17",
                                  "t18",      "t19",         "t20",         "21"};
    std::string line;
    for (size_t i = 0; i < c.size(); ++i)
        line += (i == 0 ? "" : "\t") + c[i];
    return line;
}

std::string StadiumTestLine(int id, const char* selectable, const char* hideMarked = "0")
{
    return StadiumTestText(id, selectable, hideMarked) + "\n";
}

std::vector<int32_t> StadiumTestIds(ScriptingListOf<int32_t>* ids)
{
    return std::vector<int32_t>(ids->m_Items != nullptr ? ids->m_Items->Begin() : nullptr,
                                ids->m_Items != nullptr ? ids->m_Items->Begin() + ids->m_Size : nullptr);
}

class StadiumTableTest : public ::testing::Test
{
protected:
    void SetUp() override { StadiumTable::get_Instance()->Unload(); }
    void TearDown() override { StadiumTable::get_Instance()->Unload(); }
    static StadiumTable* Table() { return StadiumTable::get_Instance(); }
    static int32_t ListCount() { return StadiumTable::GetList()->m_Size; }
    ScopedTableAssets m_Assets;
};

TEST_F(StadiumTableTest, TwentyTwoColumnsFillTheRowAndItsFourSubRecords)
{
    m_Assets.Set("StadiumTable", StadiumTestText(7, "1", "1") + "\textra\tcolumns\n");
    ASSERT_TRUE(Table()->Load());
    StadiumRow* row = StadiumTable::GetRow(7);
    ASSERT_NE(nullptr, row);
    EXPECT_EQ(7, row->m_Id);
    EXPECT_EQ(900007, row->m_NameTextId);
    EXPECT_EQ("Model7", Utf8(row->m_ModelName));
    EXPECT_EQ("image7", Utf8(row->m_ImageName));
    EXPECT_TRUE(row->m_Selectable);
    ASSERT_NE(nullptr, row->m_Info);
    EXPECT_EQ("label1-7", Utf8(row->m_Info->m_Label1));
    EXPECT_EQ("label2-7", Utf8(row->m_Info->m_Label2));
    EXPECT_EQ(35000, row->m_Info->m_InfoCount);
    EXPECT_EQ(0.5f, row->m_Info->m_InfoValue1);
    EXPECT_EQ(-1.25f, row->m_Info->m_InfoValue2);
    EXPECT_EQ(300.0f, row->m_Info->m_Value3);
    EXPECT_EQ(4.0f, row->m_Info->m_Value4);
    EXPECT_EQ(1, row->m_Info->m_Mirrored);
    EXPECT_EQ("dc7", Utf8(row->m_Info->m_DecorationCode));
    EXPECT_TRUE(row->m_Info->m_HideMarked);
    ASSERT_NE(nullptr, row->m_Texts);
    EXPECT_EQ((std::vector<std::string>{"t15", "t16", "t17", "t18"}),
              (std::vector<std::string>{Utf8(row->m_Texts->m_Text1), Utf8(row->m_Texts->m_Text2), Utf8(row->m_Texts->m_Text3),
                                        Utf8(row->m_Texts->m_Text4)}));
    ASSERT_NE(nullptr, row->m_Pair);
    EXPECT_EQ("t19", Utf8(row->m_Pair->m_Text1));
    EXPECT_EQ("t20", Utf8(row->m_Pair->m_Text2));
    EXPECT_EQ(21, row->m_Pair->m_Value);
    EXPECT_NE(nullptr, row->m_Reserved) << "created with the row though never filled";
    EXPECT_EQ("StadiumTable (1 rows)", Utf8(Table()->Describe()));
}

TEST_F(StadiumTableTest, FlagColumnsAreTrueOnlyForOne)
{
    struct Case
    {
        const char* value;
        bool flag;
    };
    const Case cases[] = {{"1", true}, {"0", false}, {"2", false}, {"-1", false}};
    std::string text;
    int id = 10;
    for (const Case& c : cases)
        text += StadiumTestLine(id++, c.value, c.value);
    m_Assets.Set("StadiumTable", text);
    ASSERT_TRUE(Table()->Load());
    id = 10;
    for (const Case& c : cases)
    {
        StadiumRow* row = StadiumTable::GetRow(id++);
        ASSERT_NE(nullptr, row);
        EXPECT_EQ(c.flag, row->m_Selectable) << "column 13 = " << c.value;
        EXPECT_EQ(c.flag, row->m_Info->m_HideMarked) << "column 14 = " << c.value;
    }
}

TEST_F(StadiumTableTest, MapAndListHoldTheSameRowsAndSelectableLookupsKeepTheirOrders)
{
    m_Assets.Set("StadiumTable", StadiumTestLine(3, "0") + StadiumTestLine(5, "1") + StadiumTestLine(1, "1") + StadiumTestLine(9, "2"));
    ASSERT_TRUE(Table()->Load());
    ASSERT_EQ(4, StadiumTable::GetMap()->get_Count());
    ASSERT_EQ(4, ListCount());
    for (int32_t i = 0; i < ListCount(); ++i)
    {
        StadiumRow* listed = StadiumTable::GetList()->m_Items->Begin()[i];
        ScriptingObject* mapped = nullptr;
        ASSERT_TRUE(StadiumTable::GetMap()->TryGetValue(listed->m_Id, mapped));
        EXPECT_EQ(listed, mapped) << "one row object in both containers";
    }
    EXPECT_EQ(3, StadiumTable::GetList()->m_Items->Begin()[0]->m_Id) << "the list keeps file order";
    EXPECT_EQ(5, StadiumTable::GetFirstSelectable()->m_Id);
    EXPECT_EQ((std::vector<int32_t>{5, 1}), StadiumTestIds(StadiumTable::GetSelectableIds()));
    EXPECT_EQ(4, StadiumTable::GetSelectableIds()->m_Items->Length()) << "made with room for every row";
}

TEST_F(StadiumTableTest, NoSelectableRowGivesNullAndAnEmptyList)
{
    m_Assets.Set("StadiumTable", StadiumTestLine(3, "0") + StadiumTestLine(4, "2"));
    ASSERT_TRUE(Table()->Load());
    EXPECT_EQ(nullptr, StadiumTable::GetFirstSelectable());
    EXPECT_EQ(0, StadiumTable::GetSelectableIds()->m_Size);
    Table()->Unload();
    EXPECT_EQ(nullptr, StadiumTable::GetFirstSelectable()) << "an empty table";
    EXPECT_EQ(0, StadiumTable::GetSelectableIds()->m_Size);
}

TEST_F(StadiumTableTest, AMissLogsOnceWithTheDescriptionAndTheId)
{
    m_Assets.Set("StadiumTable", StadiumTestLine(3, "1"));
    ASSERT_TRUE(Table()->Load());
    Recorder log;
    for (int32_t id : {0, 4, -3})
    {
        log.Clear();
        EXPECT_EQ(nullptr, StadiumTable::GetRow(id));
        ASSERT_EQ(1u, log.Entries().size()) << "id " << id;
        EXPECT_EQ(GameLogKind::ErrorFormat, log.Entries()[0].kind);
        EXPECT_EQ((std::vector<std::string>{"StadiumTable (1 rows)", std::to_string(id)}), log.Entries()[0].args);
    }
    log.Clear();
    EXPECT_NE(nullptr, StadiumTable::GetRow(3));
    EXPECT_EQ(0u, log.Entries().size());
    Table()->Unload();
    EXPECT_EQ(nullptr, StadiumTable::GetRow(3)) << "after unload";
    EXPECT_EQ(0, ListCount());
}

TEST_F(StadiumTableTest, AShortLineStopsTheLoadWithTheEarlierRowsInBothContainers)
{
    std::string shortLine = StadiumTestText(2, "1");
    shortLine = shortLine.substr(0, shortLine.rfind('\t')) + "\n";  // 21 columns
    m_Assets.Set("StadiumTable", StadiumTestLine(1, "1") + shortLine + StadiumTestLine(3, "1"));
    EXPECT_NE(std::string::npos, RaisedBy([] { StadiumTable::get_Instance()->Load(); }).find("ArgumentOutOfRangeException"));
    EXPECT_EQ(1, StadiumTable::GetMap()->get_Count());
    EXPECT_EQ(1, ListCount());
    EXPECT_TRUE(StadiumTable::GetMap()->ContainsKey(1));
}

TEST_F(StadiumTableTest, ARepeatedIdStopsTheLoadAtTheSecondLine)
{
    m_Assets.Set("StadiumTable", StadiumTestLine(1, "1") + StadiumTestLine(2, "0") + StadiumTestLine(1, "0") + StadiumTestLine(4, "1"));
    EXPECT_EQ("ArgumentException: An item with the same key has already been added. Key: 1",
              RaisedBy([] { StadiumTable::get_Instance()->Load(); }));
    EXPECT_EQ(2, StadiumTable::GetMap()->get_Count());
    EXPECT_EQ(2, ListCount()) << "the repeated row reaches neither container";
    EXPECT_TRUE(StadiumTable::GetRow(1)->m_Selectable) << "the first row of the id stays";
}

TEST_F(StadiumTableTest, ABadColumnStopsTheLoadAndAMissingAssetFails)
{
    std::string bad = StadiumTestLine(2, "1");
    bad.replace(bad.find("0.5"), 3, "half");
    m_Assets.Set("StadiumTable", StadiumTestLine(1, "1") + bad);
    EXPECT_EQ("FormatException: Input string was not in a correct format.", RaisedBy([] { StadiumTable::get_Instance()->Load(); }));
    EXPECT_EQ(1, ListCount());

    m_Assets.Remove("StadiumTable");
    Recorder log;
    EXPECT_FALSE(Table()->Load());
    EXPECT_EQ(1, ListCount()) << "the table stays as it was";
}
}  // namespace
