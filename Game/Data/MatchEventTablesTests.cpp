#include <gtest/gtest.h>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>
#include "Game/Data/DataTableTestSupport.h"
#include "Game/Data/MatchEventTables.h"
#include "Game/Data/TableRegistry.h"
#include "Game/Data/TableSets.h"

namespace
{
using DataTableTesting::ScopedTableAssets;

class MatchEventTablesTest : public ::testing::Test
{
protected:
    void SetUp() override { ClearBoth(); }
    void TearDown() override { ClearBoth(); }
    static void ClearBoth()
    {
        Game::MatchEventTable::get_Instance()->Clear();
        Game::ReactionTable::get_Instance()->Clear();
    }
    static bool Raises(bool (*load)())
    {
        try
        {
            load();
        }
        catch (const ScriptingManagedException&)
        {
            return true;
        }
        return false;
    }
    static std::vector<int32_t> Slots(Game::MatchEventRow* row)
    {
        return std::vector<int32_t>(row->ReactionIds->Begin(), row->ReactionIds->Begin() + row->ReactionIds->Length());
    }
    static std::vector<std::string> Clips(int32_t reactionId)
    {
        std::vector<std::string> clips;
        Game::ReactionTable::RowList* rows = Game::ReactionTable::Get(reactionId);
        for (int32_t i = 0; rows != nullptr && i < rows->m_Size; ++i)
            clips.push_back(DataTableTesting::Utf8(rows->m_Items->Begin()[i]->ClipName));
        return clips;
    }
    static bool LoadEvents() { return Game::MatchEventTable::get_Instance()->Load(); }
    static bool LoadReactions() { return Game::ReactionTable::get_Instance()->Load(); }

    ScopedTableAssets m_Assets;
};

TEST_F(MatchEventTablesTest, EventRowsReadTheirPriorityAndTenSlotsWithEmptyFieldsAsZero)
{
    m_Assets.Set("MatchEventTable", "8\tBall\t2\t500105\t\t500106\t\t\t\t\t\t\t7\n"
                                    "8\tBallAgain\t9\t1\t2\t3\t4\t5\t6\t7\t8\t9\t10\n"
                                    "11\tWalk\t6\t500112\t\t\t\t\t\t\t\t\t\n");
    ASSERT_TRUE(LoadEvents());
    Game::MatchEventRow* ball = Game::MatchEventTable::Get(8);
    ASSERT_NE(nullptr, ball);
    EXPECT_EQ(2, ball->Priority) << "a duplicate id: the first row is found";
    EXPECT_EQ((std::vector<int32_t>{500105, 0, 500106, 0, 0, 0, 0, 0, 0, 7}), Slots(ball));
    Game::MatchEventRow* found = nullptr;
    EXPECT_TRUE(Game::MatchEventTable::get_Instance()->Find(11, found));
    ASSERT_NE(nullptr, found);
    EXPECT_EQ((std::vector<int32_t>{500112, 0, 0, 0, 0, 0, 0, 0, 0, 0}), Slots(found));
    EXPECT_FALSE(Game::MatchEventTable::get_Instance()->Find(12, found));
    EXPECT_EQ(nullptr, found);
    EXPECT_EQ(nullptr, Game::MatchEventTable::Get(12));
    EXPECT_EQ(3, Game::MatchEventTable::get_Instance()->m_Rows->m_Size) << "duplicates are kept";
}

TEST_F(MatchEventTablesTest, ReactionRowsGatherPerIdWhereverTheyStand)
{
    m_Assets.Set("ReactionTable", "5\tfirst\tlabel\t0\t0\n5\tsecond\tlabel\t4\t1\n6\tother\tlabel\t5\t2\textra\n5\tthird\tlabel\t12\t10\n");
    ASSERT_TRUE(LoadReactions());
    EXPECT_EQ((std::vector<std::string>{"first", "second", "third"}), Clips(5));
    EXPECT_EQ((std::vector<std::string>{"other"}), Clips(6));
    Game::ReactionRow* row = Game::ReactionTable::Get(5)->m_Items->Begin()[2];
    EXPECT_EQ(5, row->ReactionId);
    EXPECT_EQ(12, row->Kind);
    EXPECT_EQ(10, row->Param);
    EXPECT_EQ(nullptr, Game::ReactionTable::Get(7));
}

TEST_F(MatchEventTablesTest, ABadRowRaisesAndKeepsTheRowsBeforeIt)
{
    const struct
    {
        const char* events;
        const char* reactions;
    } cases[] = {
        {"1\ta\t1\t2\t\t\t\t\t\t\t\t\t\n2\tb\tx\t\t\t\t\t\t\t\t\t\t\n3\tc\t1\t\t\t\t\t\t\t\t\t\t\n",
         "1\tclip\tl\t0\t0\n2\tclip\tl\tx\t0\n3\tclip\tl\t0\t0\n"},
        {"1\ta\t1\t2\t\t\t\t\t\t\t\t\t\n2\tb\t1\t2\t\t\t\t\t\t\t\t\n3\tc\t1\t\t\t\t\t\t\t\t\t\t\n",
         "1\tclip\tl\t0\t0\n2\tclip\tl\t0\n3\tclip\tl\t0\t0\n"},
        {"1\ta\t1\t2\t\t\t\t\t\t\t\t\t\n2\tb\t1\t9x\t\t\t\t\t\t\t\t\t\n3\tc\t1\t\t\t\t\t\t\t\t\t\t\n",
         "1\tclip\tl\t0\t0\n2\tclip\tl\t0\t99999999999\n3\tclip\tl\t0\t0\n"},
    };
    for (const auto& c : cases)
    {
        ClearBoth();
        m_Assets.Set("MatchEventTable", c.events);
        m_Assets.Set("ReactionTable", c.reactions);
        EXPECT_TRUE(Raises(&LoadEvents)) << c.events;
        EXPECT_TRUE(Raises(&LoadReactions)) << c.reactions;
        EXPECT_NE(nullptr, Game::MatchEventTable::Get(1)) << c.events;
        EXPECT_EQ(nullptr, Game::MatchEventTable::Get(2)) << c.events;
        EXPECT_EQ(nullptr, Game::MatchEventTable::Get(3)) << "the load ended";
        EXPECT_EQ(1u, Clips(1).size()) << c.reactions;
        EXPECT_EQ(0u, Clips(2).size()) << c.reactions;
        EXPECT_EQ(0u, Clips(3).size()) << c.reactions;
    }
}

TEST_F(MatchEventTablesTest, AMissingFileAnswersFalseAndEveryLookupMisses)
{
    EXPECT_FALSE(LoadEvents());
    EXPECT_FALSE(LoadReactions());
    EXPECT_EQ(nullptr, Game::MatchEventTable::Get(8));
    EXPECT_EQ(nullptr, Game::ReactionTable::Get(500105));
}

TEST_F(MatchEventTablesTest, TheSampleTablesLoadAndEveryReactionIdHasRows)
{
    for (const char* name : {"MatchEventTable", "ReactionTable"})
    {
        std::ifstream file(std::string(NUVEX_DATA_DIR) + "/Tables/" + name + ".txt");
        ASSERT_TRUE(file.good()) << name;
        std::stringstream text;
        text << file.rdbuf();
        m_Assets.Set(name, text.str());
    }
    ASSERT_TRUE(LoadEvents());
    ASSERT_TRUE(LoadReactions());
    for (int32_t id : {1, 2, 3, 4, 7, 8, 9, 27, 10, 28, 11, 12, 14, 17, 18, 32, 35, 36})
    {
        Game::MatchEventRow* row = Game::MatchEventTable::Get(id);
        ASSERT_NE(nullptr, row) << "event " << id;
        for (int32_t reaction : Slots(row))
            if (reaction != 0)
                EXPECT_FALSE(Clips(reaction).empty()) << "event " << id << " reaction " << reaction;
    }
}

TEST_F(MatchEventTablesTest, BothTablesAreRegisteredWithTheMatchTables)
{
    Game::TableRegistry* registry = Game::TableRegistry::get_Instance();
    registry->UnloadAll();
    Game::TableSets::RegisterMatchTables();
    bool events = false, reactions = false;
    for (int32_t i = 0; i < registry->m_Tables->m_Size; ++i)
    {
        ScriptingObject* table = registry->m_Tables->m_Items->Begin()[i];
        events = events || table == Game::MatchEventTable::get_Instance();
        reactions = reactions || table == Game::ReactionTable::get_Instance();
    }
    registry->UnloadAll();
    EXPECT_TRUE(events);
    EXPECT_TRUE(reactions);
}
}  // namespace
