#include "Runtime/Utilities/testing/ScopedCommaDecimalLocale.h"
#include <gtest/gtest.h>
#include <array>
#include <clocale>
#include <deque>
#include <string>
#include <vector>
#include "Game/Core/Singleton.h"
#include "Game/Data/DataTable.h"
#include "Game/Data/DataTableTestSupport.h"
#include "Runtime/Scripting/ScriptReflection.h"
#include "ScriptApi/SharedInternals/ScriptApiTestSupport.h"

// Six small tables, one per container variant, written the way every game
// table is written.
namespace DataTableTest
{
enum class Kind : int32_t
{
    None = 0,
    Pitcher = 1,
    Catcher = 2,
    Fielder = 7
};
constexpr Game::EnumMember<Kind> kKindMembers[] = {{"None", Kind::None}, {"Pitcher", Kind::Pitcher}, {"Catcher", Kind::Catcher}, {"Fielder", Kind::Fielder}};

// id, first, last, name
class RangeRow : public ScriptingObject
{
public:
    int32_t m_Id;
    int32_t m_First;
    int32_t m_Last;
    ScriptingStringPtr m_Name;
};

RangeRow* ReadRangeRow(Game::TableRow* row)
{
    RangeRow* r = ScriptNew<RangeRow>();
    r->m_Id = Game::DataColumns::Int32(row, 0);
    r->m_First = Game::DataColumns::Int32(row, 1);
    r->m_Last = Game::DataColumns::Int32(row, 2);
    r->m_Name = Game::DataColumns::Text(row, 3);
    return r;
}

// Row list.
class RangeList : public Game::Singleton<RangeList>, public Game::IDataTable
{
public:
    ScriptingListOf<RangeRow*>* m_Rows;
    void Construct()
    {
        Singleton<RangeList>::Construct();
        m_Rows = ScriptListNew<RangeRow*>(0);
    }
    ScriptingStringPtr Describe() override { return Game::DataTables::TypeName(this); }
    bool Load() override { return LoadFile(Game::DataTables::Label(), ScriptingStringNew("RangeList")); }
    void Unload() override { ScriptListClear(m_Rows); }
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr asset)
    {
        return Game::DataTables::LoadRows(label, asset, [this](Game::TableRow* row) { ScriptListAdd(m_Rows, ReadRangeRow(row)); });
    }
    static int32_t KeyOf(RangeRow* r) { return r->m_Id; }
    static RangeRow* Find(int32_t id) { return Game::DataTables::FindFirst(get_Instance()->m_Rows, id, &KeyOf); }
    static ScriptingListOf<RangeRow*>* FindAll(int32_t id) { return Game::DataTables::FindAll(get_Instance()->m_Rows, id, &KeyOf); }
    static ScriptingListOf<int32_t>* Expand(int32_t id)
    {
        RangeRow* r = Find(id);
        return r != nullptr ? Game::DataTables::ExpandRange(r->m_First, r->m_Last) : ScriptListNew<int32_t>(0);
    }
    static RangeRow* Random() { return Game::DataTables::RandomRow(get_Instance()->m_Rows); }
    static int32_t Count() { return get_Instance()->m_Rows->m_Size; }
};

// id, big, small, ratio, precise, flag, kind, active(int as flag), name
class ItemRow : public ScriptingObject
{
public:
    int32_t m_Id;
    int64_t m_Big;
    uint8_t m_Small;
    float m_Ratio;
    double m_Precise;
    bool m_Flag;
    Kind m_Kind;
    bool m_Active;
    ScriptingStringPtr m_Name;
};

ItemRow* ReadItemRow(Game::TableRow* row)
{
    using namespace Game::DataColumns;
    ItemRow* r = ScriptNew<ItemRow>();
    r->m_Id = Int32(row, 0);
    r->m_Big = Int64(row, 1);
    r->m_Small = Byte(row, 2);
    r->m_Ratio = Single(row, 3);
    r->m_Precise = Double(row, 4);
    r->m_Flag = Boolean(row, 5);
    r->m_Kind = Enum<Kind>(row, 6, kKindMembers);
    r->m_Active = Flag(row, 7);
    r->m_Name = Text(row, 8);
    return r;
}

// Keyed table.
class ItemTable : public Game::Singleton<ItemTable>, public Game::IDataTable
{
public:
    Game::DataTableMap* m_Map;
    void Construct()
    {
        Singleton<ItemTable>::Construct();
        m_Map = Game::DataTables::NewMap();
    }
    ScriptingStringPtr Describe() override { return ScriptingStringNew("Items"); }
    bool Load() override { return LoadFile(Game::DataTables::Label(), ScriptingStringNew("ItemTable")); }
    void Unload() override { m_Map->Clear(); }
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr asset)
    {
        return Game::DataTables::LoadRows(label, asset, [this](Game::TableRow* row) {
            ItemRow* r = ReadItemRow(row);
            m_Map->Add(r->m_Id, r);
        });
    }
    static ItemRow* Get(int32_t id) { return Game::DataTables::FindKeyedAs<ItemRow>(get_Instance()->m_Map, id, get_Instance()); }
    static int32_t Count() { return get_Instance()->m_Map->get_Count(); }
};

// Keyed table with list.
class OrderedRangeTable : public Game::Singleton<OrderedRangeTable>, public Game::IDataTable
{
public:
    Game::DataTableMap* m_Map;
    ScriptingListOf<RangeRow*>* m_Rows;
    void Construct()
    {
        Singleton<OrderedRangeTable>::Construct();
        m_Map = Game::DataTables::NewMap();
        m_Rows = ScriptListNew<RangeRow*>(0);
    }
    ScriptingStringPtr Describe() override { return Game::DataTables::TypeName(this); }
    bool Load() override { return LoadFile(Game::DataTables::Label(), ScriptingStringNew("OrderedRangeTable")); }
    void Unload()
    {
        m_Map->Clear();
        ScriptListClear(m_Rows);
    }
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr asset)
    {
        return Game::DataTables::LoadRows(label, asset, [this](Game::TableRow* row) {
            RangeRow* r = ReadRangeRow(row);
            ScriptListAdd(m_Rows, r);
            m_Map->Add(r->m_Id, r);
        });
    }
    static RangeRow* Get(int32_t id) { return Game::DataTables::FindKeyedAs<RangeRow>(get_Instance()->m_Map, id, get_Instance()); }
};

// Number list.
class StepList : public Game::Singleton<StepList>, public Game::IDataTable
{
public:
    ScriptingListOf<int32_t>* m_Values;
    void Construct()
    {
        Singleton<StepList>::Construct();
        m_Values = ScriptListNew<int32_t>(0);
    }
    ScriptingStringPtr Describe() override { return Game::DataTables::TypeName(this); }
    bool Load() override
    {
        return Game::DataTables::LoadRows(Game::DataTables::Label(), ScriptingStringNew("StepList"),
                                          [this](Game::TableRow* row) { ScriptListAdd(m_Values, Game::DataColumns::Int32(row, 0)); });
    }
    void Unload() override { ScriptListClear(m_Values); }
};

// Fixed array: four values from the first row; unload keeps them.
class LimitArray : public Game::Singleton<LimitArray>, public Game::IDataTable
{
public:
    ScriptingArrayOf<int32_t>* m_Values;
    void Construct()
    {
        Singleton<LimitArray>::Construct();
        m_Values = ScriptNewArray<int32_t>(4);
    }
    ScriptingStringPtr Describe() override { return Game::DataTables::TypeName(this); }
    bool Load() override
    {
        return Game::DataTables::LoadRows(Game::DataTables::Label(), ScriptingStringNew("LimitArray"), [this](Game::TableRow* row) {
            for (int32_t i = 0; i < 4; ++i)
                m_Values->Begin()[i] = Game::DataColumns::Int32(row, i);
        });
    }
    void Unload() override {}
};

// Composite: rows of kind "A" go to a map, the others to a list.
class SplitTable : public Game::Singleton<SplitTable>, public Game::IDataTable
{
public:
    Game::DataTableMap* m_ByKey;
    ScriptingListOf<RangeRow*>* m_Others;
    void Construct()
    {
        Singleton<SplitTable>::Construct();
        m_ByKey = Game::DataTables::NewMap();
        m_Others = ScriptListNew<RangeRow*>(0);
    }
    ScriptingStringPtr Describe() override { return Game::DataTables::TypeName(this); }
    bool Load() override
    {
        return Game::DataTables::LoadRows(Game::DataTables::Label(), ScriptingStringNew("SplitTable"), [this](Game::TableRow* row) {
            RangeRow* r = ReadRangeRow(row);
            if (Game::DataColumns::TextEquals(r->m_Name, "A"))
                m_ByKey->Add(r->m_Id, r);
            else
                ScriptListAdd(m_Others, r);
        });
    }
    void Unload() override
    {
        m_ByKey->Clear();
        ScriptListClear(m_Others);
    }
};
}  // namespace DataTableTest

NUVEX_SCRIPT_ENUM(DataTableTest::Kind, NUVEX_GAME_ASSEMBLY, "DataTableTest", "Kind");
NUVEX_SCRIPT_CLASS(DataTableTest::RangeRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, "DataTableTest", "RangeRow");
NUVEX_SCRIPT_FIELD(DataTableTest::RangeRow, m_Id);
NUVEX_SCRIPT_FIELD(DataTableTest::RangeRow, m_First);
NUVEX_SCRIPT_FIELD(DataTableTest::RangeRow, m_Last);
NUVEX_SCRIPT_FIELD(DataTableTest::RangeRow, m_Name);
NUVEX_SCRIPT_LIST(DataTableTest::RangeRow*);
NUVEX_SCRIPT_CLASS(DataTableTest::ItemRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, "DataTableTest", "ItemRow");
NUVEX_SCRIPT_FIELD(DataTableTest::ItemRow, m_Id);
NUVEX_SCRIPT_FIELD(DataTableTest::ItemRow, m_Name);
#define DATA_TABLE_TEST_TABLE(T, name) \
    NUVEX_GAME_SINGLETON(T); \
    NUVEX_SCRIPT_CLASS(T, Game::Singleton<T>, NUVEX_GAME_ASSEMBLY, "DataTableTest", name); \
    NUVEX_SCRIPT_IMPLEMENTS(T, Game::IDataTable)
DATA_TABLE_TEST_TABLE(DataTableTest::RangeList, "RangeList");
DATA_TABLE_TEST_TABLE(DataTableTest::ItemTable, "ItemTable");
DATA_TABLE_TEST_TABLE(DataTableTest::OrderedRangeTable, "OrderedRangeTable");
DATA_TABLE_TEST_TABLE(DataTableTest::StepList, "StepList");
DATA_TABLE_TEST_TABLE(DataTableTest::LimitArray, "LimitArray");
DATA_TABLE_TEST_TABLE(DataTableTest::SplitTable, "SplitTable");
#undef DATA_TABLE_TEST_TABLE

namespace
{
using DataTableTest::ItemRow;
using DataTableTest::ItemTable;
using DataTableTest::Kind;
using DataTableTest::LimitArray;
using DataTableTest::OrderedRangeTable;
using DataTableTest::RangeList;
using DataTableTest::RangeRow;
using DataTableTest::SplitTable;
using DataTableTest::StepList;
using DataTableTest::kKindMembers;
using DataTableTesting::ScopedTableAssets;
using DataTableTesting::Text;
using Game::GameLogKind;
using GameLogTesting::Recorder;
using ScriptApiTestSupport::RaisedBy;

// Every test starts from empty tables.
class DataTablePattern : public ::testing::Test
{
protected:
    void SetUp() override { UnloadAll(); }
    void TearDown() override { UnloadAll(); }
    static void UnloadAll()
    {
        RangeList::get_Instance()->Unload();
        ItemTable::get_Instance()->Unload();
        OrderedRangeTable::get_Instance()->Unload();
        StepList::get_Instance()->Unload();
        SplitTable::get_Instance()->Unload();
    }
    ScopedTableAssets m_Assets;
};

// A row of the given columns, kept until the tests end.
Game::TableRow* DataTableTestRow(std::initializer_list<const char*> columns)
{
    static std::deque<Game::TableRow> s_Rows;
    std::u16string line;
    bool first = true;
    for (const char* c : columns)
    {
        if (!first)
            line += Game::TextTableReader::kColumnSeparator;
        first = false;
        for (; *c != '\0'; ++c)
            line += static_cast<char16_t>(static_cast<unsigned char>(*c));
    }
    s_Rows.emplace_back().Assign(line.data(), static_cast<int32_t>(line.size()), Game::TextTableReader::kColumnSeparator);
    return &s_Rows.back();
}

TEST(DataTableInterface, ListsDescribeLoadUnloadInThatOrder)
{
    ScriptingClassPtr klass = ScriptingClassOf<Game::IDataTable>();
    ASSERT_EQ(3, ScriptingClassGetMethodCount(klass));
    EXPECT_STREQ("Describe", ScriptingMethodGetName(ScriptingClassGetMethodAt(klass, 0)));
    EXPECT_STREQ("Load", ScriptingMethodGetName(ScriptingClassGetMethodAt(klass, 1)));
    EXPECT_STREQ("Unload", ScriptingMethodGetName(ScriptingClassGetMethodAt(klass, 2)));
}

TEST(DataColumns, ConversionsAcceptTheirSyntaxAndRaiseFormatOrOverflow)
{
    const std::string format = "FormatException: Input string was not in a correct format.";
    struct Case
    {
        const char* text;
        std::function<void(Game::TableRow*)> convert;
        std::string raised;
    };
    using namespace Game::DataColumns;
    const Case cases[] = {
        {"", [](Game::TableRow* r) { Int32(r, 0); }, format},
        {"  ", [](Game::TableRow* r) { Int32(r, 0); }, format},
        {"12a", [](Game::TableRow* r) { Int32(r, 0); }, format},
        {"1.0", [](Game::TableRow* r) { Int32(r, 0); }, format},
        {"2147483648", [](Game::TableRow* r) { Int32(r, 0); }, "OverflowException: Value was either too large or too small for an Int32."},
        {"-2147483649", [](Game::TableRow* r) { Int32(r, 0); }, "OverflowException: Value was either too large or too small for an Int32."},
        {"9223372036854775808", [](Game::TableRow* r) { Int64(r, 0); }, "OverflowException: Value was either too large or too small for an Int64."},
        {"256", [](Game::TableRow* r) { Byte(r, 0); }, "OverflowException: Value was either too large or too small for an unsigned byte."},
        {"-1", [](Game::TableRow* r) { Byte(r, 0); }, "OverflowException: Value was either too large or too small for an unsigned byte."},
        {"1e39", [](Game::TableRow* r) { Single(r, 0); }, "OverflowException: Value was either too large or too small for a Single."},
        {"1e309", [](Game::TableRow* r) { Double(r, 0); }, "OverflowException: Value was either too large or too small for a Double."},
        {"1,5.", [](Game::TableRow* r) { Double(r, 0); }, "nothing raised"},
        {"1.5,0", [](Game::TableRow* r) { Double(r, 0); }, format},
        {"", [](Game::TableRow* r) { Single(r, 0); }, format},
        {"yes", [](Game::TableRow* r) { Boolean(r, 0); }, "FormatException: String was not recognized as a valid Boolean."},
        {"pitcher", [](Game::TableRow* r) { Enum<Kind>(r, 0, kKindMembers); }, "ArgumentException: Requested value 'pitcher' was not found."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.raised, RaisedBy([&] { c.convert(DataTableTestRow({c.text})); })) << "'" << c.text << "'";

    Game::TableRow* row = DataTableTestRow({" -42 ", "+9223372036854775807", "255", "1,234.5e-1", "-0.125", " tRUe ", "FALSE", "Catcher", "7", "3", "0"});
    EXPECT_EQ(-42, Int32(row, 0));
    EXPECT_EQ(INT64_MAX, Int64(row, 1));
    EXPECT_EQ(255, Byte(row, 2));
    EXPECT_FLOAT_EQ(123.45f, Single(row, 3));
    EXPECT_EQ(-0.125, Double(row, 4));
    EXPECT_TRUE(Boolean(row, 5));
    EXPECT_FALSE(Boolean(row, 6));
    EXPECT_EQ(Kind::Catcher, Enum<Kind>(row, 7, kKindMembers));
    EXPECT_EQ(Kind::Fielder, Enum<Kind>(row, 8, kKindMembers));
    EXPECT_TRUE(Flag(row, 9));
    EXPECT_FALSE(Flag(row, 10));
    EXPECT_EQ("ArgumentOutOfRangeException: Index was out of range. Must be non-negative and less than the size of the collection. (index)",
              RaisedBy([&] { Int32(row, 11); })) << "a missing column";
}

TEST(DataColumns, DecimalsReadTheSameUnderACommaDecimalLocale)
{
    ScopedCommaDecimalLocale german;
    NUVEX_NEED_COMMA_LOCALE(german);
    Game::TableRow* row = DataTableTestRow({"1.5", "1,000.25", "2,5"});
    EXPECT_EQ(1.5f, Game::DataColumns::Single(row, 0));
    EXPECT_EQ(1000.25, Game::DataColumns::Double(row, 1));
    EXPECT_EQ(25.0, Game::DataColumns::Double(row, 2)) << "',' is the group separator in the one fixed format";
}

TEST_F(DataTablePattern, RowListScansSilentlyAndAnswersAllRangeRandomAndCount)
{
    m_Assets.Set("RangeList", "1\t10\t12\tfirst\n2\t5\t4\tbackwards\n1\t20\t20\tsecond\n3\t-1\t1\tthird\n");
    Recorder log;
    ASSERT_TRUE(RangeList::get_Instance()->Load());
    EXPECT_EQ(4, RangeList::Count());
    EXPECT_EQ("first", DataTableTesting::Utf8(RangeList::Find(1)->m_Name)) << "the first row of the key wins";
    EXPECT_EQ(nullptr, RangeList::Find(9));
    ScriptingListOf<RangeRow*>* all = RangeList::FindAll(1);
    ASSERT_EQ(2, all->m_Size);
    EXPECT_EQ("second", DataTableTesting::Utf8(all->m_Items->Begin()[1]->m_Name));
    EXPECT_EQ(0, RangeList::FindAll(9)->m_Size);

    auto values = [](ScriptingListOf<int32_t>* list) { return std::vector<int32_t>(list->m_Items != nullptr ? list->m_Items->Begin() : nullptr, list->m_Items != nullptr ? list->m_Items->Begin() + list->m_Size : nullptr); };
    EXPECT_EQ((std::vector<int32_t>{10, 11, 12}), values(RangeList::Expand(1)));
    EXPECT_EQ((std::vector<int32_t>{}), values(RangeList::Expand(2))) << "first above last";
    EXPECT_EQ((std::vector<int32_t>{-1, 0, 1}), values(RangeList::Expand(3)));
    EXPECT_EQ((std::vector<int32_t>{}), values(RangeList::Expand(9)));
    EXPECT_EQ(0u, log.Entries().size()) << "row-list lookups never log";
}

TEST_F(DataTablePattern, RandomRowDrawsAnIndexWithTheEnginesRangeAndAnEmptyTableGivesNothing)
{
    DataTableTesting::ScriptedRandom draws;
    EXPECT_EQ(nullptr, RangeList::Random());
    EXPECT_EQ(0, draws.Calls()) << "an empty table draws nothing";
    m_Assets.Set("RangeList", "1\t0\t0\ta\n2\t0\t0\tb\n3\t0\t0\tc\n");
    ASSERT_TRUE(RangeList::get_Instance()->Load());
    draws.SetNext(2);
    EXPECT_EQ(3, RangeList::Random()->m_Id);
    EXPECT_EQ(0, draws.LastMin());
    EXPECT_EQ(3, draws.LastMax());
    draws.SetNext(0);
    EXPECT_EQ(1, RangeList::Random()->m_Id);
}

TEST_F(DataTablePattern, KeyedTableKeyZeroIsSilentAndAMissingKeyLogsOnce)
{
    m_Assets.Set("ItemTable", "5\t-9000000000\t200\t0.5\t2.25\tTrue\tPitcher\t1\tball\textra\tcolumns\n"
                              "6\t0\t0\t-1e3\t0\tfalse\t2\t0\tbat\n");
    Recorder log;
    ASSERT_TRUE(ItemTable::get_Instance()->Load());
    ASSERT_EQ(2, ItemTable::Count());
    ItemRow* ball = ItemTable::Get(5);
    ASSERT_NE(nullptr, ball);
    EXPECT_EQ(-9000000000, ball->m_Big);
    EXPECT_EQ(200, ball->m_Small);
    EXPECT_EQ(0.5f, ball->m_Ratio);
    EXPECT_EQ(2.25, ball->m_Precise);
    EXPECT_TRUE(ball->m_Flag);
    EXPECT_EQ(Kind::Pitcher, ball->m_Kind);
    EXPECT_TRUE(ball->m_Active);
    EXPECT_EQ("ball", DataTableTesting::Utf8(ball->m_Name)) << "extra columns are ignored";
    EXPECT_EQ(Kind::Catcher, ItemTable::Get(6)->m_Kind);
    EXPECT_EQ(-1000.0f, ItemTable::Get(6)->m_Ratio);
    EXPECT_EQ(0u, log.Entries().size());

    EXPECT_EQ(nullptr, ItemTable::Get(0));
    EXPECT_EQ(0u, log.Entries().size()) << "key 0 is silent";
    EXPECT_EQ(nullptr, ItemTable::Get(77));
    ASSERT_EQ(1u, log.Entries().size());
    EXPECT_EQ(GameLogKind::ErrorFormat, log.Entries()[0].kind);
    EXPECT_EQ((std::vector<std::string>{"Items", "77"}), log.Entries()[0].args);

    ItemTable::get_Instance()->Unload();
    EXPECT_EQ(nullptr, ItemTable::Get(5)) << "after unload a present key is missing";
    EXPECT_EQ(2u, log.Entries().size());
}

TEST_F(DataTablePattern, ARepeatedKeyStopsTheLoadKeepingEarlierRows)
{
    m_Assets.Set("OrderedRangeTable", "1\t0\t0\ta\n2\t0\t0\tb\n1\t0\t0\tagain\n3\t0\t0\tc\n");
    EXPECT_EQ("ArgumentException: An item with the same key has already been added. Key: 1",
              RaisedBy([] { OrderedRangeTable::get_Instance()->Load(); }));
    OrderedRangeTable* table = OrderedRangeTable::get_Instance();
    EXPECT_EQ(2, table->m_Map->get_Count());
    EXPECT_EQ(3, table->m_Rows->m_Size) << "the list took the row before the map refused it";
    EXPECT_FALSE(table->m_Map->ContainsKey(3));
}

TEST_F(DataTablePattern, AShortRowOrABadColumnStopsTheLoadUncaught)
{
    m_Assets.Set("RangeList", "1\t0\t0\ta\n2\t0\t0\n3\t0\t0\tc\n");
    EXPECT_NE(std::string::npos, RaisedBy([] { RangeList::get_Instance()->Load(); }).find("ArgumentOutOfRangeException"));
    EXPECT_EQ(1, RangeList::Count());

    RangeList::get_Instance()->Unload();
    m_Assets.Set("RangeList", "1\t0\t0\ta\n2\tx\t0\tb\n");
    EXPECT_EQ("FormatException: Input string was not in a correct format.", RaisedBy([] { RangeList::get_Instance()->Load(); }));
    EXPECT_EQ(1, RangeList::Count());
}

TEST_F(DataTablePattern, LoadingAgainAppendsAndAKeyedTableThenFailsOnItsFirstKey)
{
    m_Assets.Set("RangeList", "1\t0\t0\ta\n");
    ASSERT_TRUE(RangeList::get_Instance()->Load());
    ASSERT_TRUE(RangeList::get_Instance()->Load());
    EXPECT_EQ(2, RangeList::Count());

    m_Assets.Set("ItemTable", "5\t0\t0\t0\t0\tTrue\tNone\t0\tx\n");
    ASSERT_TRUE(ItemTable::get_Instance()->Load());
    EXPECT_NE(std::string::npos, RaisedBy([] { ItemTable::get_Instance()->Load(); }).find("same key"));
}

TEST_F(DataTablePattern, AMissingAssetFailsAndKeepsWhatTheTableHeld)
{
    m_Assets.Set("RangeList", "1\t0\t0\ta\n");
    ASSERT_TRUE(RangeList::get_Instance()->Load());
    m_Assets.Remove("RangeList");
    Recorder log;
    EXPECT_FALSE(RangeList::get_Instance()->Load());
    EXPECT_EQ(1, RangeList::Count());
    EXPECT_EQ(1, log.Count(GameLogKind::ErrorFormat));
}

TEST_F(DataTablePattern, NumberListFixedArrayAndCompositeVariants)
{
    m_Assets.Set("StepList", "3\n1\n2\n");
    m_Assets.Set("LimitArray", "10\t20\t30\t40\t50\n");
    m_Assets.Set("SplitTable", "1\t0\t0\tA\n2\t0\t0\tB\n3\t0\t0\tA\n");
    ASSERT_TRUE(StepList::get_Instance()->Load());
    ASSERT_TRUE(LimitArray::get_Instance()->Load());
    ASSERT_TRUE(SplitTable::get_Instance()->Load());

    ScriptingListOf<int32_t>* steps = StepList::get_Instance()->m_Values;
    EXPECT_EQ((std::vector<int32_t>{3, 1, 2}), std::vector<int32_t>(steps->m_Items->Begin(), steps->m_Items->Begin() + steps->m_Size));
    ScriptingArrayOf<int32_t>* limits = LimitArray::get_Instance()->m_Values;
    EXPECT_EQ((std::vector<int32_t>{10, 20, 30, 40}), std::vector<int32_t>(limits->Begin(), limits->End()));
    EXPECT_EQ(2, SplitTable::get_Instance()->m_ByKey->get_Count());
    EXPECT_EQ(1, SplitTable::get_Instance()->m_Others->m_Size);

    LimitArray::get_Instance()->Unload();
    EXPECT_EQ(40, limits->Begin()[3]) << "a fixed array keeps its values until the next load";
    StepList::get_Instance()->Unload();
    EXPECT_EQ(0, steps->m_Size);
}

TEST_F(DataTablePattern, DescribeDefaultsToTheTypeName)
{
    EXPECT_EQ("RangeList", DataTableTesting::Utf8(RangeList::get_Instance()->Describe()));
    EXPECT_EQ("Items", DataTableTesting::Utf8(ItemTable::get_Instance()->Describe()));
}
}  // namespace
