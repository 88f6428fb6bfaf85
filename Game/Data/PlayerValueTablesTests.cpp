#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>
#include "Game/Data/DataTableTestSupport.h"
#include "Game/Data/PlayerValueTables.h"
#include "ScriptApi/SharedInternals/ScriptApiTestSupport.h"

namespace
{
using DataTableTesting::Utf8;
using Game::GameLogKind;
using Game::PitchMixRateTable;
using Game::PitchMixRow;
using Game::PitchMixTable;
using Game::PlayerAbilityRow;
using Game::PlayerAbilityTable;
using Game::PlayerPositionRow;
using Game::PlayerPositionTable;
using GameLogTesting::Recorder;
using ScriptApiTestSupport::RaisedBy;

// A row of `count` columns: the id, then first, first + 1, ...
std::string PlayerValueRowText(int id, int count, int first = 1)
{
    std::string row = std::to_string(id);
    for (int k = 1; k < count; ++k)
        row += "\t" + std::to_string(first + k - 1);
    return row + "\n";
}

// A full row whose last column is not a number.
std::string PlayerValueBadLastColumn(int id, int count)
{
    const std::string row = PlayerValueRowText(id, count);
    return row.substr(0, row.rfind('\t')) + "\tq\n";
}

std::vector<int32_t> PlayerValueArray(ScriptingArrayOf<int32_t>* values)
{
    std::vector<int32_t> out;
    for (int32_t i = 0; values != nullptr && i < values->Length(); ++i)
        out.push_back((*values)[i]);
    return out;
}

void PlayerValueUnloadAll()
{
    PlayerPositionTable::get_Instance()->Unload();
    PitchMixTable::get_Instance()->Unload();
    PitchMixRateTable::get_Instance()->Unload();
    PlayerAbilityTable::get_Instance()->Unload();
}

class PlayerValueTablesTest : public ::testing::Test
{
protected:
    void SetUp() override { PlayerValueUnloadAll(); }
    void TearDown() override { PlayerValueUnloadAll(); }
    DataTableTesting::ScopedTableAssets m_Assets;
};

TEST_F(PlayerValueTablesTest, APositionRowFillsElementsTwoToTwelveLeavingPositionOneAtZero)
{
    m_Assets.Set("PlayerPositionTable", PlayerValueRowText(101, 12));
    ASSERT_TRUE(PlayerPositionTable::get_Instance()->Load());
    PlayerPositionRow* row = PlayerPositionTable::GetRow(101);
    ASSERT_NE(nullptr, row);
    EXPECT_EQ((std::vector<int32_t>{0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}), PlayerValueArray(row->m_Values));
    EXPECT_EQ(13, ScriptNew<PlayerPositionRow>()->m_Values->Length()) << "a new row already holds 13 zeros";
    EXPECT_EQ("PlayerPositionTable (1 rows)", Utf8(PlayerPositionTable::get_Instance()->Describe()));
}

TEST_F(PlayerValueTablesTest, BothPitchMixTablesFillMainFromColumnOneAndExtraFromColumnFourteen)
{
    const std::vector<int32_t> main{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    const std::vector<int32_t> extra{14, 15, 16, 17, 18, 19, 20, 21};
    m_Assets.Set("PitchMixTable", PlayerValueRowText(7, 22));
    m_Assets.Set("PitchMixRateTable", PlayerValueRowText(8, 22));
    ASSERT_TRUE(PitchMixTable::get_Instance()->Load());
    ASSERT_TRUE(PitchMixRateTable::get_Instance()->Load());
    for (PitchMixRow* row : {PitchMixTable::GetRow(7), PitchMixRateTable::GetRow(8)})
    {
        ASSERT_NE(nullptr, row);
        EXPECT_EQ(main, PlayerValueArray(row->m_Main));
        EXPECT_EQ(extra, PlayerValueArray(row->m_Extra));
    }
    Recorder log;
    EXPECT_EQ(nullptr, PitchMixTable::GetRow(8)) << "each table reads its own asset";
    EXPECT_EQ(nullptr, PitchMixRateTable::GetRow(7));
    EXPECT_EQ(2, log.Count(GameLogKind::ErrorFormat));
    ASSERT_EQ(2u, log.Entries().size());
    EXPECT_EQ((std::vector<std::string>{"PitchMixTable (1 rows)", "8"}), log.Entries()[0].args);
    EXPECT_EQ((std::vector<std::string>{"PitchMixRateTable (1 rows)", "7"}), log.Entries()[1].args);

    PitchMixRow* blank = ScriptNew<PitchMixRow>();
    EXPECT_EQ(std::vector<int32_t>(14, 0), PlayerValueArray(blank->m_Main));
    EXPECT_EQ(std::vector<int32_t>(8, 0), PlayerValueArray(blank->m_Extra));
}

TEST_F(PlayerValueTablesTest, AnAbilityRowReadsTenTriplesFromColumnFourAndThePairedTailFromColumnThirtyFour)
{
    // Columns 1 and 2 are not numbers: they are never read.
    std::string row = "5\tx\t-\t42";
    for (int k = 4; k <= 34; ++k)
        row += "\t" + std::to_string(100 + k);
    m_Assets.Set("PlayerAbilityTable", row + "\n");
    ASSERT_TRUE(PlayerAbilityTable::get_Instance()->Load());
    PlayerAbilityRow* ability = PlayerAbilityTable::GetRow(5);
    ASSERT_NE(nullptr, ability);
    EXPECT_EQ(42, ability->m_Code);
    std::vector<int32_t> main, paired;
    for (int j = 0; j < 10; ++j)
    {
        main.push_back(104 + 3 * j);
        paired.push_back(105 + 3 * j);
        paired.push_back(106 + 3 * j);
    }
    paired.push_back(134);
    EXPECT_EQ(main, PlayerValueArray(ability->m_Main));
    EXPECT_EQ(paired, PlayerValueArray(ability->m_Paired));
    EXPECT_EQ(1, PlayerAbilityTable::get_Count());
    EXPECT_EQ(PlayerAbilityTable::get_Instance()->m_Rows, PlayerAbilityTable::get_Rows());
    EXPECT_EQ(nullptr, ScriptNew<PlayerAbilityRow>()->m_Main) << "the arrays come with the parsed columns";
    EXPECT_EQ("PlayerAbilityTable (1 rows)", Utf8(PlayerAbilityTable::get_Instance()->Describe()));
}

struct PlayerValueTableCase
{
    const char* asset;
    int columns;  // a full row
    std::function<bool()> load;
    std::function<int32_t()> count;
    std::function<bool(int32_t)> has;
};

std::vector<PlayerValueTableCase> PlayerValueTableCases()
{
    return {
        {"PlayerPositionTable", 12, [] { return PlayerPositionTable::get_Instance()->Load(); }, [] { return PlayerPositionTable::get_Count(); },
         [](int32_t id) { return PlayerPositionTable::GetRow(id) != nullptr; }},
        {"PitchMixTable", 22, [] { return PitchMixTable::get_Instance()->Load(); }, [] { return PitchMixTable::get_Count(); },
         [](int32_t id) { return PitchMixTable::GetRow(id) != nullptr; }},
        {"PitchMixRateTable", 22, [] { return PitchMixRateTable::get_Instance()->Load(); }, [] { return PitchMixRateTable::get_Count(); },
         [](int32_t id) { return PitchMixRateTable::GetRow(id) != nullptr; }},
        {"PlayerAbilityTable", 35, [] { return PlayerAbilityTable::get_Instance()->Load(); }, [] { return PlayerAbilityTable::get_Count(); },
         [](int32_t id) { return PlayerAbilityTable::GetRow(id) != nullptr; }},
    };
}

TEST_F(PlayerValueTablesTest, AShortRowABadNumberOrARepeatedIdEndsEachLoadKeepingTheRowsBefore)
{
    for (const PlayerValueTableCase& table : PlayerValueTableCases())
    {
        SCOPED_TRACE(table.asset);
        const std::string good = PlayerValueRowText(1, table.columns) + PlayerValueRowText(2, table.columns);
        struct
        {
            std::string bad;
            const char* raised;
        } rows[] = {
            {PlayerValueRowText(3, table.columns - 1),
             "ArgumentOutOfRangeException: Index was out of range. Must be non-negative and less than the size of the collection. (index)"},
            {PlayerValueBadLastColumn(3, table.columns), "FormatException: Input string was not in a correct format."},
            {PlayerValueRowText(2, table.columns), "ArgumentException: An item with the same key has already been added. Key: 2"},
        };
        for (const auto& row : rows)
        {
            PlayerValueUnloadAll();
            m_Assets.Set(table.asset, good + row.bad + PlayerValueRowText(4, table.columns));
            EXPECT_EQ(row.raised, RaisedBy([&] { table.load(); })) << row.bad;
            EXPECT_EQ(2, table.count()) << "the rows before stay";
            Recorder quiet;
            EXPECT_TRUE(table.has(1) && table.has(2));
            EXPECT_FALSE(table.has(3));
            EXPECT_FALSE(table.has(4)) << "the load ended at the bad row";
        }

        PlayerValueUnloadAll();
        m_Assets.Set(table.asset, PlayerValueRowText(1, table.columns) + "\n" + PlayerValueRowText(2, table.columns));
        EXPECT_TRUE(table.load());
        EXPECT_EQ(1, table.count()) << "the first empty line ends the table";

        PlayerValueUnloadAll();
        EXPECT_EQ(0, table.count());
        m_Assets.Remove(table.asset);
        Recorder log;
        EXPECT_FALSE(table.load());
        EXPECT_EQ(0, table.count());
        EXPECT_EQ(1, log.Count(GameLogKind::ErrorFormat)) << "the reader logs the missing asset";
    }
}
}  // namespace
