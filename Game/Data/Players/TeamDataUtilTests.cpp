#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>
#include "Game/Data/AbilitySet.h"
#include "Game/Data/BoostEffectTables.h"
#include "Game/Data/CoachSkillTables.h"
#include "Game/Data/CoachTables.h"
#include "Game/Data/DataTableTestSupport.h"
#include "Game/Data/PlayerGrowth.h"
#include "Game/Data/SlotItemTable.h"
#include "Game/Data/Players/LineupMemberData.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Data/Players/PlayerRecordTestTables.h"
#include "Game/Data/Players/TeamDataUtil.h"
#include "Game/Data/TeamTable.h"
#include "Game/Data/TeamValueTables.h"
#include "Game/Data/testing/BoostTableRows.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace
{
using Game::AbilitySet;
using Game::LineupMemberData;
using Game::SetEntry;
using Game::TeamDataUtil;
using PlayerRecordTesting::PlayerRecordTables;
using PlayerRecordTesting::PlayerRowDesc;

void TeamDataUtilUnload()
{
    Game::CoachTable::get_Instance()->Unload();
    Game::CoachSkillTable::get_Instance()->Unload();
    Game::AbilityBonusTable::get_Instance()->Unload();
    Game::SlotConditionTable::get_Instance()->Unload();
    Game::TeamTable::get_Instance()->Unload();
    Game::ItemBoostTable::get_Instance()->Unload();
}

void TeamDataUtilSlotBonus(int32_t itemId, AbilitySet* into)
{
    into->Add(0, itemId);
    into->Add(20, 1);
}

// Players (the player record's test tables; a row's row code is id * 100 + 6):
// 7 a pitcher, 8 and 9 batters; the boost tables of
// BoostTesting::LineupBoostAssets.
class TeamDataUtilTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_Tables.AddCompletePlayer(Desc(7, 1));
        m_Tables.AddCompletePlayer(Desc(8, 2));
        m_Tables.AddCompletePlayer(Desc(9, 3));
        m_Tables.Load();
        TeamDataUtilUnload();
        DataTableTesting::ScopedTableAssets assets;
        for (const auto& [name, rows] : BoostTesting::LineupBoostAssets())
            assets.Set(name, rows);
        Game::TeamTable::get_Instance()->Load();
        Game::CoachTable::get_Instance()->Load();
        Game::CoachSkillTable::get_Instance()->Load();
        Game::AbilityBonusTable::get_Instance()->Load();
        Game::SlotConditionTable::get_Instance()->Load();
        ASSERT_TRUE(Game::ItemBoostTable::get_Instance()->Load());
    }
    void TearDown() override { TeamDataUtilUnload(); }
    static PlayerRowDesc Desc(int id, int position)
    {
        PlayerRowDesc desc;
        desc.id = id;
        desc.position = position;
        return desc;
    }
    static LineupMemberData* Member(int32_t playerId, int32_t position, int32_t order)
    {
        LineupMemberData* member = ScriptNew<LineupMemberData>();
        member->m_InstanceId = 100 + playerId;
        member->m_PlayerId = playerId;
        member->m_Position = position;
        member->m_Order = order;
        return member;
    }
    PlayerRecordTables m_Tables;
};

TEST(LineupMemberDataBonus, IndexesOutsideTheTwentyOneAreIgnoredAndOnlyTheLowEightBitsCount)
{
    struct Case
    {
        const char* name;
        bool add;
        int32_t index;
        int32_t value;
        int32_t expected;  // the kind's value at the index afterwards (base 10)
        bool madeArray;
    };
    const Case cases[] = {
        {"set", false, 0, 7, 7, true},
        {"add", true, 20, 7, 17, true},
        {"add 300 adds 44", true, 5, 300, 54, true},
        {"set 300 stores 44", false, 5, 300, 44, true},
        {"set -1 stores 255", false, 1, -1, 255, true},
        {"index 21", true, 21, 7, 0, false},
        {"index -1", false, -1, 7, 0, false},
    };
    for (const Case& c : cases)
    {
        LineupMemberData* member = ScriptNew<LineupMemberData>();
        member->m_PlayerId = 1;
        EXPECT_FALSE(member->HasBonusKind(2));
        if (c.madeArray)
            member->SetBonus(2, c.index, 10);
        if (c.add)
            member->AddBonus(2, c.index, c.value);
        else
            member->SetBonus(2, c.index, c.value);
        EXPECT_EQ(c.madeArray, member->HasBonusKind(2)) << c.name << ": the array is made on first use";
        EXPECT_EQ(c.expected, member->GetBonus(2, c.index)) << c.name;
        EXPECT_EQ(0, member->GetBonus(3, 0)) << c.name;
    }
}

TEST_F(TeamDataUtilTest, MemberBonusesGoToTheirKinds)
{
    LineupMemberData* member = Member(8, 2, 0);
    TeamDataUtil::SetMemberBonus(4, 260, member);
    TeamDataUtil::SetMemberBonus(4, 1, nullptr);
    EXPECT_EQ(4, member->GetBonus(3, 4)) << "direct values are kind 3, low 8 bits";
    AbilitySet* block = AbilitySet::Create();
    block->Set(0, 2);
    block->Set(20, 9);
    TeamDataUtil::AddBlockBonus(2, block, member);
    TeamDataUtil::AddBlockBonus(2, block, member);
    EXPECT_EQ(4, member->GetBonus(2, 0));
    EXPECT_EQ(18, member->GetBonus(2, 20));
    EXPECT_EQ(0, member->GetBonus(2, 10));

    Game::SetPlayerSlotBonusLookup(&TeamDataUtilSlotBonus);
    ScriptingListOf<Game::PlayerSlotEntry*>* pairs = ScriptListNew<Game::PlayerSlotEntry*>(0);
    ScriptListAdd(pairs, Game::PlayerSlotEntry::New(0, 30));
    ScriptListAdd(pairs, Game::PlayerSlotEntry::New(2, 5));
    TeamDataUtil::ApplySlotBonuses(pairs, member);
    LineupMemberData* unknown = Member(4444, 2, 0);
    TeamDataUtil::ApplySlotBonuses(pairs, unknown);
    Game::SetPlayerSlotBonusLookup(nullptr);
    EXPECT_EQ(35, member->GetBonus(4, 0)) << "the slot items' bonuses as kind 4";
    EXPECT_EQ(2, member->GetBonus(4, 20));
    EXPECT_FALSE(unknown->HasBonusKind(4)) << "no player row: nothing";
}

TEST_F(TeamDataUtilTest, AnEventBoostGivesEachMatchingMemberItsGroupsEffectAsKindZero)
{
    ScriptingListOf<LineupMemberData*>* members = ScriptListNew<LineupMemberData*>(0);
    ScriptListAdd(members, Member(7, 1, 0));     // own team, pitcher slot 0
    ScriptListAdd(members, Member(8, 2, 0));     // other, batting slot 0
    ScriptListAdd(members, Member(9, 3, 4));     // other, batting slot 4: no match
    ScriptListAdd(members, Member(4444, 2, 0));  // no player row
    ScriptListAdd(members, static_cast<LineupMemberData*>(nullptr));
    TeamDataUtil::ApplyEventBoost(501, members);
    EXPECT_EQ(5, ScriptListGet(members, 0)->GetBonus(0, 0));
    EXPECT_EQ(3, ScriptListGet(members, 1)->GetBonus(0, 20));
    EXPECT_FALSE(ScriptListGet(members, 2)->HasBonusKind(0));
    EXPECT_FALSE(ScriptListGet(members, 3)->HasBonusKind(0));

    LineupMemberData* again = Member(8, 2, 0);
    ScriptingListOf<LineupMemberData*>* one = ScriptListNew<LineupMemberData*>(0);
    ScriptListAdd(one, again);
    TeamDataUtil::ApplyEventBoost(999, one);
    EXPECT_FALSE(again->HasBonusKind(0)) << "no event row: nothing";
    TeamDataUtil::ApplyEventBoost(501, nullptr);
}

TEST_F(TeamDataUtilTest, AnItemBoostGivesTheFirstMatchingPairOrAnEmptyBlockAsKindTwo)
{
    ScriptingListOf<LineupMemberData*>* members = ScriptListNew<LineupMemberData*>(0);
    ScriptListAdd(members, Member(7, 1, 0));
    ScriptListAdd(members, Member(8, 2, 0));
    ScriptListAdd(members, Member(9, 3, 4));
    TeamDataUtil::ApplyItemBoost(0, 910, members);
    EXPECT_EQ(44, ScriptListGet(members, 0)->GetBonus(2, 0)) << "condition 3, effect 12: 300's low 8 bits";
    EXPECT_EQ(3, ScriptListGet(members, 1)->GetBonus(2, 0)) << "the missing condition 9 is passed over";
    EXPECT_TRUE(ScriptListGet(members, 2)->HasBonusKind(2)) << "an empty block all the same";
    EXPECT_EQ(0, ScriptListGet(members, 2)->GetBonus(2, 0));

    struct Case
    {
        const char* name;
        int32_t itemId;
    };
    for (const Case& c : {Case{"item 0", 0}, Case{"negative item", -910}, Case{"item without a row", 911}})
    {
        LineupMemberData* member = Member(8, 2, 0);
        ScriptingListOf<LineupMemberData*>* one = ScriptListNew<LineupMemberData*>(0);
        ScriptListAdd(one, member);
        TeamDataUtil::ApplyItemBoost(0, c.itemId, one);
        EXPECT_FALSE(member->HasBonusKind(2)) << c.name;
    }
    TeamDataUtil::ApplyItemBoost(0, 910, nullptr);
}

TEST_F(TeamDataUtilTest, FindBoostEffectTakesTheFirstPairWhoseConditionAndEffectExist)
{
    Game::ItemBoostRow* row = Game::ItemBoostTable::Get(910);
    ASSERT_NE(nullptr, row);
    AbilitySet* block = nullptr;
    Game::PlayerRecord* batter = Game::PlayerRecord::CreateWithLineup(8, 2, 0);
    ASSERT_TRUE(TeamDataUtil::FindBoostEffect(batter, row, block));
    EXPECT_EQ(Game::AbilityBonusTable::Find(11)->m_Values, block);
    Game::PlayerRecord* away = Game::PlayerRecord::CreateWithLineup(9, 3, 4);
    EXPECT_FALSE(TeamDataUtil::FindBoostEffect(away, row, block));
    EXPECT_EQ(nullptr, block);
    EXPECT_FALSE(TeamDataUtil::FindBoostEffect(batter, nullptr, block));
}

TEST(TeamDataUtilPairs, GetPairValueAnswersTheFirstPairOfTheKey)
{
    ScriptingArrayOf<int32_t>* keys = ScriptNewArray<int32_t>(4);
    ScriptingArrayOf<int32_t>* values = ScriptNewArray<int32_t>(4);
    const int32_t k[] = {3, 5, 3, 0};
    const int32_t v[] = {30, 50, 31, 7};
    for (int32_t i = 0; i < 4; ++i)
    {
        (*keys)[i] = k[i];
        (*values)[i] = v[i];
    }
    EXPECT_EQ(30, TeamDataUtil::GetPairValue(3, keys, values));
    EXPECT_EQ(50, TeamDataUtil::GetPairValue(5, keys, values));
    EXPECT_EQ(7, TeamDataUtil::GetPairValue(0, keys, values));
    EXPECT_EQ(0, TeamDataUtil::GetPairValue(9, keys, values));
    EXPECT_EQ(0, TeamDataUtil::GetPairValue(3, nullptr, values));
}

// Slot item 61: stat 0 +4, stat 20 +2, a negative index and a negative
// amount (both skipped), stat 30 (past the block: nothing).
TEST(TeamDataUtilItems, AddItemEffectsAddsTheSlotItemsEffectsAndMakesTheBlockWhenNull)
{
    Game::SlotItemTable* table = Game::SlotItemTable::get_Instance();
    table->Clear();
    Game::SlotItemRow* row = table->AddRow(61, 5, 0);
    row->AddEffect(0, 4);
    row->AddEffect(20, 2);
    row->AddEffect(-1, 9);
    row->AddEffect(3, -9);
    row->AddEffect(30, 9);
    struct Case
    {
        const char* name;
        int32_t itemId;
        bool givenBlock;  // a block holding 1 at every index, else null
        bool added;
        int32_t at0, at3, at20;
    };
    const Case cases[] = {
        {"row, block made", 61, false, true, 4, 0, 2},
        {"row, block given", 61, true, true, 5, 1, 3},
        {"no row, block made", 62, false, false, 0, 0, 0},
        {"item 0, block kept", 0, true, false, 1, 1, 1},
        {"negative item", -61, false, false, 0, 0, 0},
    };
    for (const Case& c : cases)
    {
        AbilitySet* block = nullptr;
        AbilitySet* given = nullptr;
        if (c.givenBlock)
        {
            given = block = AbilitySet::Create();
            for (int32_t i = 0; i < LineupMemberData::kBonusCount; ++i)
                block->Add(i, 1);
        }
        EXPECT_EQ(c.added, TeamDataUtil::AddItemEffects(c.itemId, block)) << c.name;
        ASSERT_NE(nullptr, block) << c.name;
        if (c.givenBlock)
            EXPECT_EQ(given, block) << c.name;
        EXPECT_EQ(c.at0, block->Get(0)) << c.name;
        EXPECT_EQ(c.at3, block->Get(3)) << c.name;
        EXPECT_EQ(c.at20, block->Get(20)) << c.name;
    }
    table->Clear();
}

TEST(TeamDataUtilSets, CollectSetEntriesAddsOwnedKeysAndClimbsParentChainsToAHeldKey)
{
    struct Entry
    {
        int32_t key, parent, value;
    };
    struct Case
    {
        const char* name;
        std::vector<Entry> row;
        std::vector<int32_t> owned;
        std::map<int32_t, int32_t> expected;  // empty: null
    };
    const std::vector<Case> cases = {
        {"owned keys take their values", {{1, 0, 10}, {2, 0, 20}}, {1, 2}, {{1, 10}, {2, 20}}},
        {"a child climbs to its owned parent", {{1, 0, 10}, {2, 1, 5}, {3, 2, 7}}, {1}, {{1, 22}}},
        {"a chain that ends adds nothing", {{1, 0, 10}, {2, 9, 5}}, {1}, {{1, 10}}},
        {"a parent held later is not yet held", {{2, 1, 5}, {1, 0, 10}}, {1}, {{1, 10}}},
        {"a chain looping back adds nothing", {{1, 0, 10}, {2, 3, 5}, {3, 2, 7}}, {1}, {{1, 10}}},
        {"an entry naming itself adds nothing", {{1, 0, 10}, {2, 2, 5}}, {1}, {{1, 10}}},
        {"a loop above an owned key still reaches it", {{1, 4, 10}, {4, 1, 1}, {2, 1, 5}}, {1}, {{1, 16}}},
        {"a repeated owned key counts once", {{1, 0, 10}, {1, 0, 99}}, {1}, {{1, 10}}},
        {"nothing owned", {{1, 0, 10}, {2, 1, 5}}, {}, {}},
    };
    for (const Case& c : cases)
    {
        ScriptingListOf<SetEntry*>* row = ScriptListNew<SetEntry*>(0);
        for (const Entry& e : c.row)
        {
            SetEntry* entry = ScriptNew<SetEntry>();
            entry->Construct(e.key, e.parent, e.value);
            ScriptListAdd(row, entry);
        }
        ScriptingListOf<int32_t>* owned = ScriptListNew<int32_t>(0);
        for (int32_t key : c.owned)
            ScriptListAdd(owned, key);
        ScriptingDictionaryOf<int32_t, int32_t>* got = TeamDataUtil::CollectSetEntries(row, owned);
        if (c.expected.empty())
        {
            EXPECT_EQ(nullptr, got) << c.name;
            continue;
        }
        ASSERT_NE(nullptr, got) << c.name;
        EXPECT_EQ(static_cast<int32_t>(c.expected.size()), got->get_Count()) << c.name;
        for (const auto& [key, value] : c.expected)
        {
            int32_t held = -1;
            EXPECT_TRUE(got->TryGetValue(key, held)) << c.name << " key " << key;
            EXPECT_EQ(value, held) << c.name << " key " << key;
        }
    }
    EXPECT_EQ(nullptr, TeamDataUtil::CollectSetEntries(nullptr, nullptr));
}
}  // namespace

namespace
{
// Player 7's template is 703, its person 704 (the test tables' columns 3
// and 4); player 8's template 803.
class TeamDataUtilSetBonusTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (int id : {7, 8})
        {
            PlayerRowDesc desc;
            desc.id = id;
            m_Tables.AddCompletePlayer(desc);
        }
        m_Tables.Load();
        Unload();
        DataTableTesting::ScopedTableAssets assets;
        // Entries of 703: 1 (held), 2 under 1, 3 under 2, 4 (held), 5 under
        // a missing 9, 6 (held, counted under key 200).
        assets.Set("SetRowTable", "703\t1\t0\t10\n703\t2\t1\t5\n703\t3\t2\t3\n703\t4\t0\t7\n703\t5\t9\t100\n703\t6\t0\t1\n803\t1\t0\t10\n");
        assets.Set("SetKeyTable", "1\t100\n4\t100\n6\t200\n");
        assets.Set("PersonSetTable", "704\t1\n704\t4\n704\t6\n804\t1\n");
        ASSERT_TRUE(Game::SetRowTable::get_Instance()->Load());
        ASSERT_TRUE(Game::SetKeyTable::get_Instance()->Load());
        ASSERT_TRUE(Game::PersonSetTable::get_Instance()->Load());
    }
    void TearDown() override { Unload(); }
    static void Unload()
    {
        Game::SetRowTable::get_Instance()->Unload();
        Game::SetKeyTable::get_Instance()->Unload();
        Game::PersonSetTable::get_Instance()->Unload();
    }
    static ScriptingListOf<Game::PlayerRecord*>* Players(std::vector<int32_t> ids)
    {
        ScriptingListOf<Game::PlayerRecord*>* players = ScriptListNew<Game::PlayerRecord*>(0);
        int32_t instance = 1;
        for (int32_t id : ids)
            ScriptListAdd(players, Game::PlayerRecord::Create(instance++, id));
        return players;
    }
    static std::map<int32_t, int32_t> Map(ScriptingDictionaryOf<int32_t, int32_t>* dictionary)
    {
        std::map<int32_t, int32_t> out;
        if (dictionary != nullptr)
            dictionary->ForEach([&](int32_t key, int32_t value) { out[key] = value; });
        return out;
    }
    PlayerRecordTables m_Tables;
};

TEST_F(TeamDataUtilSetBonusTest, TheSetBonusCountsTheHeldEntriesUnderTheirMappedKeys)
{
    ScriptingDictionaryOf<int32_t, int32_t>* bonus = TeamDataUtil::GetSetBonus(Players({7, 7}));
    ASSERT_NE(nullptr, bonus);
    EXPECT_EQ((std::map<int32_t, int32_t>{{100, 25}, {200, 1}}), Map(bonus)) << "1 + 2 + 3 and 4 under 100, 6 under 200";
    EXPECT_EQ((std::map<int32_t, int32_t>{{1, 18}, {4, 7}}), Map(TeamDataUtil::GetSetBonusOf(Players({7}), 100)));
    EXPECT_EQ((std::map<int32_t, int32_t>{{6, 1}}), Map(TeamDataUtil::GetSetBonusOf(Players({7}), 200)));
    EXPECT_EQ(nullptr, TeamDataUtil::GetSetBonusOf(Players({7}), 300)) << "nothing under that key";
}

TEST_F(TeamDataUtilSetBonusTest, MixedPlayersAnUnmappedKeyOrNoPlayersGiveNull)
{
    EXPECT_EQ(nullptr, TeamDataUtil::GetSetBonus(Players({7, 8}))) << "two player ids";
    EXPECT_EQ(nullptr, TeamDataUtil::GetSetBonus(Players({})));
    EXPECT_EQ(nullptr, TeamDataUtil::GetSetBonus(nullptr));
    EXPECT_EQ(nullptr, TeamDataUtil::GetSetBonus(Players({4444}))) << "no player row";
    // Player 8's person holds entry 1 of 803, and key 1 maps: 10 under 100.
    EXPECT_EQ((std::map<int32_t, int32_t>{{100, 10}}), Map(TeamDataUtil::GetSetBonus(Players({8}))));
    Game::SetKeyTable::get_Instance()->Unload();
    EXPECT_EQ(nullptr, TeamDataUtil::GetSetBonus(Players({8}))) << "a key the map lacks";
}
}  // namespace
