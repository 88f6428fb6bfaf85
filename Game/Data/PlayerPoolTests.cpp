#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Game/Data/DataTableTestSupport.h"
#include "Game/Data/PlayerPool.h"
#include "Game/Data/PlayerTables.h"
#include "Game/Data/TemplateFlagTable.h"

namespace
{
using DataTableTesting::ScopedTableAssets;
using Game::PlayerFilter;
using Game::PlayerPool;
using Game::PlayerPoolEntry;
using GameLogTesting::Recorder;

struct PlayerPoolRowDesc
{
    int id;
    const char* name;
    int backNumber;
    int templateId;
    int code;
    int position;
};

// A 24-column player row with the searched columns set: template id (3),
// back number (5), pool code (7), name (8), position (10).
std::string PlayerPoolRow(const PlayerPoolRowDesc& d)
{
    std::string row = std::to_string(d.id);
    for (int k = 1; k < 24; ++k)
    {
        row += "\t";
        if (k == 3)
            row += std::to_string(d.templateId);
        else if (k == 5)
            row += std::to_string(d.backNumber);
        else if (k == 7)
            row += std::to_string(d.code);
        else if (k == 8)
            row += d.name;
        else if (k == 10)
            row += std::to_string(d.position);
        else if (k >= 18 && k <= 21)
            row += "T";
        else
            row += "0";
    }
    return row + "\n";
}

ScriptingListOf<int32_t>* PlayerPoolPositions(std::initializer_list<int32_t> positions)
{
    ScriptingListOf<int32_t>* list = ScriptListNew<int32_t>(0);
    for (int32_t p : positions)
        ScriptListAdd(list, p);
    return list;
}

std::vector<int32_t> PlayerPoolQuery(PlayerFilter* filter, bool* found = nullptr)
{
    ScriptingListOf<int32_t>* ids = nullptr;
    const bool any = PlayerPool::Query(filter, ids);
    if (found != nullptr)
        *found = any;
    std::vector<int32_t> out;
    for (int32_t i = 0; ids != nullptr && i < ids->m_Size; ++i)
        out.push_back(ScriptListGet(ids, i));
    return out;
}

PlayerFilter* PlayerPoolFilter(const char* name, int back, int code, int templateId, std::initializer_list<int32_t> positions)
{
    return PlayerFilter::New(name != nullptr ? ScriptingStringNew(name) : nullptr, back, code, templateId, PlayerPoolPositions(positions));
}

// Templates 501 and 502 are flagged, 503 is not.
class PlayerPoolTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        PlayerPool::Clear();
        Game::PlayerTable::get_Instance()->Unload();
        Game::TemplateFlagTable::get_Instance()->Unload();
        m_Assets.Set("TemplateFlagTable", "501\t1\n502\t1\n503\t0\n");
        m_Assets.Set("PlayerTable", PlayerPoolRow({30, "suzuki", 51, 501, 7, 2}) + PlayerPoolRow({10, "TANAKA", 18, 502, 8, 2}) +
                                        PlayerPoolRow({20, "sato", 18, 503, 7, 2}) + PlayerPoolRow({40, "tanaka", 6, 501, 9, 6}) +
                                        PlayerPoolRow({50, "ito", 3, 504, 7, 2}));
        ASSERT_TRUE(Game::TemplateFlagTable::get_Instance()->Load());
        ASSERT_TRUE(Game::PlayerTable::get_Instance()->Load());
    }
    void TearDown() override
    {
        PlayerPool::Clear();
        Game::PlayerTable::get_Instance()->Unload();
        Game::TemplateFlagTable::get_Instance()->Unload();
    }
    ScopedTableAssets m_Assets;
};

TEST_F(PlayerPoolTest, TheFirstQueryFillsThePoolInTableOrderWithTheRowCountAsCapacity)
{
    EXPECT_FALSE(PlayerPool::HasEntries());
    PlayerPoolQuery(PlayerPoolFilter("", 0, 0, 0, {2}));
    ASSERT_TRUE(PlayerPool::HasEntries());
    ScriptingListOf<PlayerPoolEntry*>* entries = PlayerPool::get_Instance()->m_Entries;
    ASSERT_EQ(5, entries->m_Size);
    EXPECT_EQ(5, entries->m_Items->Length()) << "capacity the row count";
    std::vector<int32_t> ids;
    for (int32_t i = 0; i < entries->m_Size; ++i)
        ids.push_back(ScriptListGet(entries, i)->get_Id());
    EXPECT_EQ((std::vector<int32_t>{30, 10, 20, 40, 50}), ids);
    PlayerPoolEntry* entry = ScriptListGet(entries, 1);
    EXPECT_EQ("TANAKA", DataTableTesting::Utf8(entry->get_Name()));
    EXPECT_EQ(18, entry->get_BackNumber());
    EXPECT_EQ(502, entry->get_TemplateId());
    EXPECT_EQ(2, entry->get_Position());
    EXPECT_EQ(8, entry->get_Code());
    EXPECT_EQ(0, entry->get_Counter());
    EXPECT_EQ(Game::PlayerTable::GetRow(10), entry->get_Row());
}

TEST_F(PlayerPoolTest, AllZerosWithPositionsMinusOneAndTwoGiveEveryFlaggedPositionTwoRow)
{
    bool found = false;
    EXPECT_EQ((std::vector<int32_t>{30, 10}), PlayerPoolQuery(PlayerPoolFilter(nullptr, 0, 0, 0, {-1, 2}), &found))
        << "20's template is not flagged, 50's has no entry, 40 is at 6";
    EXPECT_TRUE(found);
}

// Each test in its turn, with the rest passing.
TEST_F(PlayerPoolTest, EachTestOfTheFilter)
{
    const struct
    {
        const char* what;
        PlayerFilter* filter;
        std::vector<int32_t> ids;
    } cases[] = {
        {"name, exactly", PlayerPoolFilter("suzuki", 0, 0, 0, {2, 6}), {30}},
        {"name lower-cased by the filter", PlayerPoolFilter("Tanaka", 0, 0, 0, {2, 6}), {40}},
        {"an upper-case row name never matches", PlayerPoolFilter("TANAKA", 0, 0, 0, {2, 6}), {40}},
        {"no partial names", PlayerPoolFilter("tan", 0, 0, 0, {2, 6}), {}},
        {"back number", PlayerPoolFilter("", 18, 0, 0, {2, 6}), {10}},
        {"template id", PlayerPoolFilter("", 0, 0, 501, {2, 6}), {30, 40}},
        {"code", PlayerPoolFilter("", 0, 7, 0, {2, 6}), {30}},
        {"positions", PlayerPoolFilter("", 0, 0, 0, {6}), {40}},
        {"only -1", PlayerPoolFilter("", 0, 0, 0, {-1}), {}},
        {"no positions", PlayerPoolFilter("", 0, 0, 0, {}), {}},
        {"all tests together", PlayerPoolFilter("suzuki", 51, 7, 501, {2}), {30}},
        {"one test failing", PlayerPoolFilter("suzuki", 51, 8, 501, {2}), {}},
    };
    for (const auto& c : cases)
    {
        bool found = true;
        EXPECT_EQ(c.ids, PlayerPoolQuery(c.filter, &found)) << c.what;
        EXPECT_EQ(!c.ids.empty(), found) << c.what;
    }
}

TEST_F(PlayerPoolTest, ClearThenAQueryRebuildsFromTheTable)
{
    PlayerPoolQuery(PlayerPoolFilter("", 0, 0, 0, {2}));
    ScriptListGet(PlayerPool::get_Instance()->m_Entries, 0)->m_Counter = 4;
    PlayerPool::ResetCounters();
    EXPECT_EQ(0, ScriptListGet(PlayerPool::get_Instance()->m_Entries, 0)->get_Counter());

    // The table changes: the pool keeps its entries until cleared.
    Game::PlayerTable::get_Instance()->Unload();
    m_Assets.Set("PlayerTable", PlayerPoolRow({60, "kato", 1, 501, 1, 2}));
    ASSERT_TRUE(Game::PlayerTable::get_Instance()->Load());
    EXPECT_EQ((std::vector<int32_t>{30, 10}), PlayerPoolQuery(PlayerPoolFilter("", 0, 0, 0, {2})));
    PlayerPool::Clear();
    EXPECT_FALSE(PlayerPool::HasEntries());
    EXPECT_EQ((std::vector<int32_t>{60}), PlayerPoolQuery(PlayerPoolFilter("", 0, 0, 0, {2})));
}

TEST_F(PlayerPoolTest, AFilterWithoutPositionsIsRefusedWithALogEntry)
{
    Recorder log;
    bool found = true;
    EXPECT_TRUE(PlayerPoolQuery(PlayerFilter::New(nullptr, 0, 0, 0, nullptr), &found).empty());
    EXPECT_FALSE(found);
    EXPECT_EQ(1, log.Count(Game::GameLogKind::Error));
    EXPECT_FALSE(PlayerPool::HasEntries()) << "nothing was filled";
}
}  // namespace
