#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Game/Data/AbilitySet.h"
#include "Game/Data/CoachTables.h"
#include "Game/Data/DataTableTestSupport.h"
#include "ScriptApi/SharedInternals/ScriptApiTestSupport.h"

namespace
{
using DataTableTesting::ScopedTableAssets;
using Game::AbilityBonusRow;
using Game::AbilityBonusTable;
using Game::CoachRow;
using Game::CoachTable;
using Game::SlotCondition;
using Game::SlotConditionRow;
using Game::SlotConditionTable;
using GameLogTesting::Recorder;
using ScriptApiTestSupport::RaisedBy;

// A bonus row: the id, then values first, first + 1, ... for abilities 0 to 20.
std::string CoachBonusRowText(int id, int first)
{
    std::string row = std::to_string(id);
    for (int i = 0; i < 21; ++i)
        row += "\t" + std::to_string(first + i);
    return row + "\n";
}

// A condition row: the id, 25 flags (flags[b] for flag b, 0 elsewhere), the text id.
std::string CoachConditionRowText(int id, const std::vector<std::pair<int, const char*>>& flags, int textId)
{
    std::vector<std::string> columns(25, "0");
    for (const auto& [b, value] : flags)
        columns[b] = value;
    std::string row = std::to_string(id);
    for (const std::string& c : columns)
        row += "\t" + c;
    return row + "\t" + std::to_string(textId) + "\n";
}

class CoachTablesTest : public ::testing::Test
{
protected:
    void SetUp() override { UnloadAll(); }
    void TearDown() override { UnloadAll(); }
    static void UnloadAll()
    {
        CoachTable::get_Instance()->Unload();
        AbilityBonusTable::get_Instance()->Unload();
        SlotConditionTable::get_Instance()->Unload();
    }
    ScopedTableAssets m_Assets;
};

TEST_F(CoachTablesTest, CoachRowsAreKeyedByIdWithTheirNineColumns)
{
    m_Assets.Set("CoachTable", "501\t1207\t3\t2301\tKen Abe\t1\t2\t99\tcoach_501\n502\t8\t4\t2402\tSho Ito\t3\t4\t0\tcoach_502\n");
    ASSERT_TRUE(CoachTable::get_Instance()->Load());
    CoachRow* coach = CoachTable::Get(501);
    ASSERT_NE(nullptr, coach);
    EXPECT_EQ(501, coach->m_Id);
    EXPECT_EQ(1207, coach->m_Number);
    EXPECT_EQ(7, coach->get_ShownNumber()) << "the uniform number is the number modulo 100";
    EXPECT_EQ(3, coach->m_StyleKey);
    EXPECT_EQ(2301, coach->m_TeamId);
    EXPECT_EQ("Ken Abe", DataTableTesting::Utf8(coach->m_Name));
    EXPECT_EQ(1, coach->m_OwnTeamSkill);
    EXPECT_EQ(2, coach->m_OtherSkill);
    EXPECT_EQ(99, coach->m_Column7);
    EXPECT_EQ("coach_501", DataTableTesting::Utf8(coach->m_Portrait));
    EXPECT_EQ("CoachTable (2 coaches)", DataTableTesting::Utf8(CoachTable::get_Instance()->Describe()));
}

TEST_F(CoachTablesTest, ACoachMissLogsTheDescriptionAndTheIdEvenForZero)
{
    m_Assets.Set("CoachTable", "501\t1\t3\t2301\tKen Abe\t1\t2\t0\tcoach_501\n");
    ASSERT_TRUE(CoachTable::get_Instance()->Load());
    Recorder log;
    EXPECT_EQ(nullptr, CoachTable::Get(777));
    EXPECT_EQ(nullptr, CoachTable::Get(0));
    ASSERT_EQ(2u, log.Entries().size());
    EXPECT_EQ((std::vector<std::string>{"CoachTable (1 coaches)", "777"}), log.Entries()[0].args);
    EXPECT_EQ((std::vector<std::string>{"CoachTable (1 coaches)", "0"}), log.Entries()[1].args);
}

TEST_F(CoachTablesTest, CoachLoadStopsAtAShortRowABadNumberOrARepeatedId)
{
    struct Case
    {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"501\t1\t3\t2301\tKen\t1\t2\t0\tp\n502\t1\t3\t2301\tKen\t1\t2\t0\n", "ArgumentOutOfRangeException"},
        {"501\t1\t3\t2301\tKen\t1\t2\t0\tp\n502\tx\t3\t2301\tKen\t1\t2\t0\tp\n", "FormatException"},
        {"501\t1\t3\t2301\tKen\t1\t2\t0\tp\n501\t1\t3\t2301\tKen\t1\t2\t0\tp\n", "same key"},
    };
    for (const Case& c : cases)
    {
        CoachTable::get_Instance()->Unload();
        m_Assets.Set("CoachTable", c.text);
        EXPECT_NE(std::string::npos, RaisedBy([] { CoachTable::get_Instance()->Load(); }).find(c.error)) << c.text;
        EXPECT_NE(nullptr, CoachTable::Get(501)) << "the rows before stay";
    }
}

TEST_F(CoachTablesTest, EachBonusRowOwnsAFreshSetFilledThroughSetSoItsGroupsFollow)
{
    m_Assets.Set("AbilityBonusTable", CoachBonusRowText(10, 1) + CoachBonusRowText(11, 100) + CoachBonusRowText(10, 50));
    ASSERT_TRUE(AbilityBonusTable::get_Instance()->Load());
    AbilityBonusRow* first = AbilityBonusTable::Find(10);
    AbilityBonusRow* second = AbilityBonusTable::Find(11);
    ASSERT_NE(nullptr, first);
    ASSERT_NE(nullptr, second);
    EXPECT_NE(first->m_Values, second->m_Values);
    for (int32_t i = 0; i < Game::AbilitySet::kValueCount; ++i)
        EXPECT_EQ(1 + i, first->m_Values->Get(i)) << i;
    // Every group is the rounded mean of its two values, as Set keeps it.
    Game::AbilitySet* expected = Game::AbilitySet::Create();
    for (int32_t i = 0; i < Game::AbilitySet::kValueCount; ++i)
        expected->Set(i, 1 + i);
    for (int32_t g = 0; g < Game::AbilitySet::kGroupCount; ++g)
        EXPECT_EQ(expected->GetGroup(g), first->m_Values->GetGroup(g)) << g;
    EXPECT_NE(0, first->m_Values->GetGroup(0));
    EXPECT_EQ(1, first->m_Values->Get(0)) << "a repeated id answers the earlier row";
    Recorder log;
    EXPECT_EQ(nullptr, AbilityBonusTable::Find(12));
    EXPECT_EQ(0u, log.Entries().size()) << "a miss is silent";
    EXPECT_EQ("AbilityBonusTable", DataTableTesting::Utf8(AbilityBonusTable::get_Instance()->Describe()));
}

TEST_F(CoachTablesTest, ABonusRowsOptionalTwentyThirdColumnIsItsTextId)
{
    std::string described = CoachBonusRowText(11, 1);
    described.insert(described.size() - 1, "\t931301");
    std::string badText = CoachBonusRowText(12, 1);
    badText.insert(badText.size() - 1, "\tmuch");
    m_Assets.Set("AbilityBonusTable", CoachBonusRowText(10, 1) + described + badText);
    EXPECT_NE(std::string::npos, RaisedBy([] { AbilityBonusTable::get_Instance()->Load(); }).find("FormatException"));
    ASSERT_NE(nullptr, AbilityBonusTable::Find(10));
    ASSERT_NE(nullptr, AbilityBonusTable::Find(11));
    EXPECT_EQ(0, AbilityBonusTable::Find(10)->m_TextId) << "a row of 22 columns has no text";
    EXPECT_EQ(931301, AbilityBonusTable::Find(11)->m_TextId);
    EXPECT_EQ(21, AbilityBonusTable::Find(11)->m_Values->Get(20)) << "the values stay as they were";
    EXPECT_EQ(nullptr, AbilityBonusTable::Find(12)) << "a text id that is no number stops the load";
}

TEST_F(CoachTablesTest, BonusLoadStopsAtAShortRow)
{
    std::string shortRow = CoachBonusRowText(11, 1);
    shortRow = shortRow.substr(0, shortRow.rfind('\t')) + "\n";
    m_Assets.Set("AbilityBonusTable", CoachBonusRowText(10, 1) + shortRow);
    EXPECT_NE(std::string::npos, RaisedBy([] { AbilityBonusTable::get_Instance()->Load(); }).find("ArgumentOutOfRangeException"));
    EXPECT_NE(nullptr, AbilityBonusTable::Find(10));
    EXPECT_EQ(nullptr, AbilityBonusTable::Find(11));
}

TEST_F(CoachTablesTest, ConditionFlagsBecomeTwentyFiveEntriesOfBothKinds)
{
    m_Assets.Set("SlotConditionTable", CoachConditionRowText(3, {{0, "1"}, {13, "5"}, {14, "1"}, {24, "2"}, {5, "0"}, {6, "-3"}}, 930001));
    ASSERT_TRUE(SlotConditionTable::get_Instance()->Load());
    SlotConditionRow* row = SlotConditionTable::Find(3);
    ASSERT_NE(nullptr, row);
    EXPECT_EQ(930001, row->m_TextId);
    ASSERT_EQ(25, row->m_Entries->m_Size);
    EXPECT_EQ(26, row->m_Entries->m_Items->Length()) << "room for 26";
    for (int32_t b = 0; b < 25; ++b)
    {
        SlotCondition* entry = row->m_Entries->m_Items->Begin()[b];
        EXPECT_EQ(b >= 14, entry->m_Pitcher) << b;
        EXPECT_EQ(b >= 14 ? b - 14 : b, entry->m_Slot) << b;
        EXPECT_EQ(b == 0 || b == 13 || b == 14 || b == 24, entry->m_Enabled) << "0 and negative flags stay off: " << b;
    }
    EXPECT_EQ(-1, ScriptNew<SlotCondition>()->m_Slot) << "slot -1 until set";
    EXPECT_EQ("SlotConditionTable", DataTableTesting::Utf8(SlotConditionTable::get_Instance()->Describe()));
}

TEST_F(CoachTablesTest, ConditionFindAnswersTheFirstRowSilentlyAndMatchesSlotIgnoresTheKind)
{
    m_Assets.Set("SlotConditionTable",
                 CoachConditionRowText(3, {{14, "1"}}, 1) + CoachConditionRowText(4, {{2, "1"}}, 2) + CoachConditionRowText(3, {{0, "1"}}, 3));
    ASSERT_TRUE(SlotConditionTable::get_Instance()->Load());
    EXPECT_EQ(1, SlotConditionTable::Find(3)->m_TextId);
    Recorder log;
    EXPECT_EQ(nullptr, SlotConditionTable::Find(5));
    EXPECT_EQ(0u, log.Entries().size());
    SlotConditionRow* row = SlotConditionTable::Find(3);
    SlotCondition* pitcherSlot0 = row->m_Entries->m_Items->Begin()[14];
    EXPECT_TRUE(pitcherSlot0->MatchesSlot(0));
    EXPECT_FALSE(pitcherSlot0->MatchesSlot(1));
    EXPECT_FALSE(row->m_Entries->m_Items->Begin()[0]->MatchesSlot(0)) << "disabled";
}

TEST_F(CoachTablesTest, ConditionLoadStopsAtAShortRowOrABadFlag)
{
    std::string good = CoachConditionRowText(3, {}, 1);
    std::string noText = good.substr(0, good.rfind('\t')) + "\n";
    m_Assets.Set("SlotConditionTable", good + noText);
    EXPECT_NE(std::string::npos, RaisedBy([] { SlotConditionTable::get_Instance()->Load(); }).find("ArgumentOutOfRangeException"));
    SlotConditionTable::get_Instance()->Unload();
    m_Assets.Set("SlotConditionTable", good + CoachConditionRowText(4, {{7, "yes"}}, 1));
    EXPECT_NE(std::string::npos, RaisedBy([] { SlotConditionTable::get_Instance()->Load(); }).find("FormatException"));
    EXPECT_NE(nullptr, SlotConditionTable::Find(3));
    EXPECT_EQ(nullptr, SlotConditionTable::Find(4));
}
}  // namespace
