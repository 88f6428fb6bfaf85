#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <vector>
#include "Game/Data/AbilitySet.h"
#include "Game/Data/DataTableTestSupport.h"
#include "Game/Data/LocalizedText.h"
#include "Game/Data/PlayerGrowth.h"
#include "Game/Data/PlayerProgress.h"
#include "Game/Data/Players/PlayerForm.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Data/Players/PlayerRecordTestTables.h"
#include "Game/Data/Players/PlayerStore.h"
#include "Game/Data/SessionTables.h"
#include "Game/Data/SetCatalogueTables.h"
#include "Game/Data/SetScopedTables.h"
#include "Game/Data/StoreSourceTables.h"
#include "Game/Data/TeamLineupTables.h"

namespace
{
using DataTableTesting::ScopedTableAssets;
using DataTableTesting::Utf8;
using Game::PlayerRecord;
using Game::PlayerStore;
using PlayerRecordTesting::PlayerRecordTables;
using PlayerRecordTesting::PlayerRowDesc;

// The rows the seams answer, per test.
std::map<int32_t, Game::SquadRows*> g_FactoriesSquadMain;
std::map<int32_t, Game::SquadRows*> g_FactoriesSquadSecond;
std::map<int32_t, Game::StageRow*> g_FactoriesStages;
std::map<int32_t, Game::StageSlotRows*> g_FactoriesStageSlots;
std::map<int32_t, Game::RecordSet*> g_FactoriesRecordSets;
std::map<int32_t, int32_t> g_FactoriesRowValues;

template<class T>
T* FactoriesFind(const std::map<int32_t, T*>& map, int32_t key)
{
    auto it = map.find(key);
    return it != map.end() ? it->second : nullptr;
}

// A form row is the boxed id, so a record shows which form id it got.
ScriptingObject* FactoriesFormRow(int32_t rowId)
{
    return ScriptBox(rowId);
}

std::string FactoriesFormOf(PlayerRecord* record)
{
    ScriptingObject* row = record->get_Form()->get_Row();
    return row != nullptr ? Utf8(ScriptObjectToString(row)) : "none";
}

Game::SquadRows* FactoriesSquad(const std::vector<std::vector<int32_t>>& rows)
{
    Game::SquadRows* list = ScriptListNew<Game::SquadRow*>(0);
    for (const auto& r : rows)
        ScriptListAdd(list, Game::SquadRow::New(r[0], r.size() > 1 ? r[1] : -1, r.size() > 2 ? r[2] : 13));
    return list;
}

Game::RecordSet* FactoriesRecordSet(int32_t id, int32_t header, const std::vector<std::vector<int32_t>>& entries)
{
    Game::RecordSet* set = ScriptNew<Game::RecordSet>();
    set->m_Id = id;
    set->m_Header = header;
    set->m_Entries = ScriptListNew<Game::RecordSetEntry*>(0);
    for (const auto& e : entries)
        ScriptListAdd(set->m_Entries, Game::RecordSetEntry::New(e[0], e[1], e[2], e[3]));
    return set;
}

std::vector<int32_t> FactoriesIds(ScriptingListOf<PlayerRecord*>* players)
{
    std::vector<int32_t> ids;
    for (int32_t i = 0; i < players->m_Size; ++i)
        ids.push_back(ScriptListGet(players, i)->get_InstanceId());
    return ids;
}

std::string FactoriesVariantRow(int kind, int growth, int firstAbility)
{
    std::string text = std::to_string(kind) + "\t" + std::to_string(growth);
    for (int i = 0; i < 20; ++i)
        text += "\t" + std::to_string(firstAbility + i);
    return text + "\n";
}

// Players 7 (a pitcher), 8 (catcher), 9 (closer, pitcher) and 10
// (fielder); 4444 has no row.
class PlayerStoreFactoriesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const auto& [id, position] : std::vector<std::pair<int, int>>{{7, 1}, {8, 2}, {9, 12}, {10, 6}})
        {
            PlayerRowDesc desc;
            desc.id = id;
            desc.position = position;
            m_Tables.AddCompletePlayer(desc);
        }
        m_Tables.Load();
        m_Assets = std::make_unique<ScopedTableAssets>();
        // Lineup 1: 8 batting 4th at 2, 7 pitching slot 0. Lineup 201710:
        // the reserves 9, 4444 and 8. Lineup 3 holds an unknown player.
        m_Assets->Set("TeamLineupTable",
                      "1\t0\t8\t2\t4\n"
                      "1\t0\t7\t1\t0\n"
                      "201710\t0\t9\t12\t-1\n"
                      "201710\t0\t4444\t3\t-1\n"
                      "201710\t0\t8\t2\t-1\n"
                      "3\t0\t4444\t3\t0\n");
        // Roster 1 is shadowed by lineup 1; roster 5 has players 10 and 8;
        // roster 6 an unknown player after a known one.
        m_Assets->Set("TeamRosterTable",
                      "1\t10\t0\t6\n"
                      "5\t10\t0\t6\n"
                      "5\t8\t1\t2\n"
                      "6\t10\t0\t6\n"
                      "6\t4444\t1\t3\n");
        m_Assets->Set("SessionSlotTable", "10\t6\t0\t0\t0\n7\t5\t0\t0\t0\n");
        ASSERT_TRUE(Game::TeamLineupTable::get_Instance()->Load());
        ASSERT_TRUE(Game::TeamRosterTable::get_Instance()->Load());
        ASSERT_TRUE(Game::SessionSlotTable::get_Instance()->Load());
        Game::SetPlayerFormRowLookup(&FactoriesFormRow);
        Game::SquadMainTable::s_Lookup = [](int32_t key) { return FactoriesFind(g_FactoriesSquadMain, key); };
        Game::SquadSecondTable::s_Lookup = [](int32_t key) { return FactoriesFind(g_FactoriesSquadSecond, key); };
        Game::StageTable::s_RowLookup = [](int32_t id) { return FactoriesFind(g_FactoriesStages, id); };
        Game::StageTable::s_SlotRowsLookup = [](int32_t key) { return FactoriesFind(g_FactoriesStageSlots, key); };
        Game::RecordSetTable::s_RowLookup = [](int32_t id) { return FactoriesFind(g_FactoriesRecordSets, id); };
        Game::LocalizedText::s_RowValueLookup = [](int32_t key) {
            auto it = g_FactoriesRowValues.find(key);
            return it != g_FactoriesRowValues.end() ? it->second : 0;
        };
    }
    void TearDown() override
    {
        Game::TeamLineupTable::get_Instance()->Unload();
        Game::TeamRosterTable::get_Instance()->Unload();
        Game::SessionSlotTable::get_Instance()->Unload();
        Game::SeasonTypeTable::get_Instance()->Unload();
        Game::SetGroupTable::get_Instance()->Unload();
        Game::SetVariantTable::get_Instance()->Unload();
        Game::SetPlayerFormRowLookup(nullptr);
        Game::SquadMainTable::s_Lookup = nullptr;
        Game::SquadSecondTable::s_Lookup = nullptr;
        Game::StageTable::s_RowLookup = nullptr;
        Game::StageTable::s_SlotRowsLookup = nullptr;
        Game::RecordSetTable::s_RowLookup = nullptr;
        Game::LocalizedText::s_RowValueLookup = nullptr;
        g_FactoriesSquadMain.clear();
        g_FactoriesSquadSecond.clear();
        g_FactoriesStages.clear();
        g_FactoriesStageSlots.clear();
        g_FactoriesRecordSets.clear();
        g_FactoriesRowValues.clear();
        m_Assets.reset();
    }

    PlayerRecordTables m_Tables;
    std::unique_ptr<ScopedTableAssets> m_Assets;
};

TEST_F(PlayerStoreFactoriesTest, FillFromLineupTableTakesTheLineupPresetBeforeTheRoster)
{
    PlayerStore* store = nullptr;
    ASSERT_TRUE(PlayerStore::FillFromLineupTable(store, 1));
    ASSERT_NE(nullptr, store) << "made when none is given";
    EXPECT_EQ((std::vector<int32_t>{8, 7}), FactoriesIds(store->GetMainPlayers())) << "lineup 1, not roster 1";
    EXPECT_EQ(4, store->FindPlayer(8)->m_BattingOrder);
    EXPECT_EQ(2, store->FindPlayer(8)->m_BatterPosition);
    EXPECT_EQ("5", FactoriesFormOf(store->FindPlayer(7))) << "the session slot value of player 7";
    EXPECT_EQ("none", FactoriesFormOf(store->FindPlayer(8))) << "no slot row: form id 0 leaves the form";

    // The roster when the lineup table has none; the given store is reused.
    PlayerStore* given = store;
    ASSERT_TRUE(PlayerStore::FillFromLineupTable(store, 5));
    EXPECT_EQ(given, store);
    EXPECT_EQ((std::vector<int32_t>{10, 8}), FactoriesIds(store->GetMainPlayers())) << "cleared before the roster";
    EXPECT_EQ(1, store->FindPlayer(8)->m_BattingOrder);
    EXPECT_EQ("6", FactoriesFormOf(store->FindPlayer(10)));

    EXPECT_FALSE(PlayerStore::FillFromLineupTable(store, 99)) << "neither table has the id";
    EXPECT_EQ(2, store->get_MainCount()) << "untouched when there is nothing to fill from";

    EXPECT_FALSE(PlayerStore::FillFromLineupTable(store, 6)) << "a refused add";
    EXPECT_EQ(0, store->get_MainCount()) << "the store is left cleared";
}

TEST_F(PlayerStoreFactoriesTest, CreateFromTableKeyTakesThePresetIdOfTheKeysRow)
{
    g_FactoriesRowValues[77] = 1;
    PlayerStore* store = PlayerStore::CreateFromTableKey(77);
    ASSERT_NE(nullptr, store);
    EXPECT_EQ((std::vector<int32_t>{8, 7}), FactoriesIds(store->GetMainPlayers()));
    EXPECT_TRUE(store->FindPlayer(7)->HasProgress());
    EXPECT_EQ(nullptr, PlayerStore::CreateFromTableKey(78)) << "no row: preset 0, which has no rows";
}

TEST_F(PlayerStoreFactoriesTest, CreateWithReservesAddsTheReserveLineupWhateverTheMainGroupHolds)
{
    PlayerStore* store = PlayerStore::CreateWithReserves(1, 3, 4);
    ASSERT_NE(nullptr, store);
    EXPECT_EQ(3, store->get_SecondLimit());
    EXPECT_EQ(4, store->get_ReserveLimit());
    EXPECT_EQ((std::vector<int32_t>{8, 7}), FactoriesIds(store->GetMainPlayers()));
    EXPECT_EQ((std::vector<int32_t>{9, 8}), FactoriesIds(store->GetReservePlayers())) << "the unknown reserve is skipped";
    EXPECT_NE(nullptr, store->FindInGroup(8, PlayerStore::kMainGroup));
    EXPECT_NE(nullptr, store->FindInGroup(8, PlayerStore::kReserveGroup)) << "one instance id in two groups";
    EXPECT_EQ(nullptr, PlayerStore::CreateWithReserves(2, 3, 4)) << "a preset without rows";
    EXPECT_EQ(nullptr, PlayerStore::CreateWithReserves(3, 3, 4)) << "a preset with a player without a row";
}

TEST_F(PlayerStoreFactoriesTest, CreateForTeamTakesTheTeamsOwnRosterOfTheFirstTable)
{
    PlayerStore* store = PlayerStore::CreateForTeam(1);
    ASSERT_NE(nullptr, store);
    EXPECT_EQ((std::vector<int32_t>{8, 7}), FactoriesIds(store->GetMainPlayers())) << "team 1's rows, in file order";
    EXPECT_EQ(4, store->FindPlayer(8)->m_BattingOrder);
    EXPECT_TRUE(store->FindPlayer(7)->HasProgress());
    EXPECT_NE(store, PlayerStore::CreateForTeam(1)) << "a new store each time";
    struct Case
    {
        const char* name;
        int32_t teamId;
    };
    for (const Case& c : {Case{"team 0 is no club", 0}, Case{"negative", -2}, Case{"only in the second table", 5}, Case{"no rows", 99},
                          Case{"a player without a row", 3}})
        EXPECT_EQ(nullptr, PlayerStore::CreateForTeam(c.teamId)) << c.name;
}

TEST_F(PlayerStoreFactoriesTest, CreateFromSquadListsNeedsBothLists)
{
    g_FactoriesSquadMain[1] = FactoriesSquad({{7, 0, 1}, {10, 3, 6}});
    g_FactoriesSquadSecond[1] = FactoriesSquad({{9}, {8}});
    PlayerStore* store = PlayerStore::CreateFromSquadLists(1);
    ASSERT_NE(nullptr, store);
    EXPECT_EQ((std::vector<int32_t>{7, 10}), FactoriesIds(store->GetMainPlayers()));
    EXPECT_EQ(3, store->FindPlayer(10)->m_BattingOrder);
    EXPECT_EQ((std::vector<int32_t>{9, 8}), FactoriesIds(store->GetSecondPlayers()));

    g_FactoriesSquadMain[2] = FactoriesSquad({{7, 0, 1}});
    EXPECT_EQ(nullptr, PlayerStore::CreateFromSquadLists(2)) << "no second list, though the main group was filled";
    g_FactoriesSquadSecond[2] = FactoriesSquad({});
    EXPECT_EQ(nullptr, PlayerStore::CreateFromSquadLists(2)) << "an empty second list";
    g_FactoriesSquadSecond[2] = FactoriesSquad({{9}, {4444}});
    EXPECT_EQ(nullptr, PlayerStore::CreateFromSquadLists(2)) << "a refused second-group add";
    g_FactoriesSquadMain[3] = FactoriesSquad({{4444, 0, 1}});
    g_FactoriesSquadSecond[3] = FactoriesSquad({{9}});
    EXPECT_EQ(nullptr, PlayerStore::CreateFromSquadLists(3)) << "a refused main-group add";
    EXPECT_EQ(nullptr, PlayerStore::CreateFromSquadLists(4)) << "no main list";
}

TEST_F(PlayerStoreFactoriesTest, CreateForStageTakesTheLastSlotRowOfTheSlot)
{
    Game::StageRow* stage = ScriptNew<Game::StageRow>();
    stage->m_Id = 30;
    stage->m_SlotListKey = 300;
    g_FactoriesStages[30] = stage;
    Game::StageSlotRows* slots = ScriptListNew<Game::StageSlotRow*>(0);
    ScriptListAdd(slots, Game::StageSlotRow::New(1, 11));
    ScriptListAdd(slots, Game::StageSlotRow::New(2, 12));
    ScriptListAdd(slots, Game::StageSlotRow::New(1, 13));
    ScriptListAdd(slots, Game::StageSlotRow::New(3, 14));
    g_FactoriesStageSlots[300] = slots;
    g_FactoriesRecordSets[11] = FactoriesRecordSet(11, 1, {{7, 0, 1, 2}});
    g_FactoriesRecordSets[13] = FactoriesRecordSet(13, 99, {{10, 2, 6, 3}, {9, 5, 12, 4}});
    g_FactoriesRecordSets[14] = FactoriesRecordSet(14, 98, {{10, 2, 6, 3}, {4444, 5, 12, 4}, {9, 6, 12, 4}});

    int32_t header = -5;
    int32_t setId = -5;
    PlayerStore* store = PlayerStore::CreateForStage(30, 1, header, setId);
    ASSERT_NE(nullptr, store);
    EXPECT_EQ(13, setId) << "the last row of slot 1";
    EXPECT_EQ(99, header);
    EXPECT_EQ((std::vector<int32_t>{10, 9}), FactoriesIds(store->GetMainPlayers()));
    EXPECT_EQ("3", FactoriesFormOf(store->FindPlayer(10)));
    EXPECT_EQ("4", FactoriesFormOf(store->FindPlayer(9)));
    EXPECT_EQ(5, store->FindPlayer(9)->m_PitcherOrder);

    EXPECT_EQ(nullptr, PlayerStore::CreateForStage(31, 1, header, setId)) << "no stage row";
    EXPECT_EQ(0, header);
    EXPECT_EQ(0, setId);
    EXPECT_EQ(nullptr, PlayerStore::CreateForStage(30, 2, header, setId)) << "set 12 has no record set";
    EXPECT_EQ(12, setId);
    EXPECT_EQ(0, header);
    // A record set with a player without a row: no store of the others.
    EXPECT_EQ(nullptr, PlayerStore::CreateForStage(30, 3, header, setId));
    EXPECT_EQ(98, header);
}

TEST_F(PlayerStoreFactoriesTest, CreateFromRecordSetGivesNullAndHeaderMinusOneForAnUnknownSet)
{
    g_FactoriesRecordSets[13] = FactoriesRecordSet(13, 99, {{10, 2, 6, 3}, {9, 5, 12, 4}});
    int32_t header = 0;
    EXPECT_EQ(nullptr, PlayerStore::CreateFromRecordSet(12, header));
    EXPECT_EQ(-1, header);
    PlayerStore* store = PlayerStore::CreateFromRecordSet(13, header);
    ASSERT_NE(nullptr, store);
    EXPECT_EQ(99, header);
    EXPECT_EQ((std::vector<int32_t>{10, 9}), FactoriesIds(store->GetMainPlayers()));
}

// A refused add used to clear the store and go on, so the later players
// passed for the whole set.
TEST_F(PlayerStoreFactoriesTest, FillFromRecordSetStopsAtTheFirstRefusedAddLeavingTheStoreCleared)
{
    g_FactoriesRecordSets[14] = FactoriesRecordSet(14, 98, {{10, 2, 6, 3}, {4444, 5, 12, 4}, {9, 6, 12, 4}});
    PlayerStore* store = ScriptNew<PlayerStore>();
    store->AddReserve(7, 7);
    EXPECT_FALSE(PlayerStore::FillFromRecordSet(g_FactoriesRecordSets[14], store));
    EXPECT_EQ(0, store->get_MainCount()) << "player 9 after the refused add is not added";
    EXPECT_EQ(0, store->get_ReserveCount()) << "cleared first";
    int32_t header = 0;
    EXPECT_EQ(nullptr, PlayerStore::CreateFromRecordSet(14, header));
    EXPECT_EQ(98, header);

    PlayerStore* made = nullptr;
    EXPECT_TRUE(PlayerStore::FillFromRecordSet(FactoriesRecordSet(1, 0, {}), made));
    ASSERT_NE(nullptr, made) << "made when none is given";
    EXPECT_EQ(0, made->get_MainCount());
}

TEST_F(PlayerStoreFactoriesTest, CreateFromTeamPresetSetsFormsProgressItemsAndTheAbilityPreset)
{
    m_Assets->Set("SeasonTypeTable", "4\tA\t10\t0\t0\tGroups4\t0\tVariants4\n6\tB\t10\t0\t0\tGroups6\t0\tnone\n");
    ASSERT_TRUE(Game::SeasonTypeTable::get_Instance()->Load());
    // Team 10: pitcher 7 (order 0 at 1, form 3, items 21 22 23), fielder 10
    // (order 2 at 6, form 4, items 31 0 0); team 20 holds an unknown player.
    m_Assets->Set("Groups4", "10\t7\t0\t1\t3\t21\t22\t23\n"
                             "10\t10\t2\t6\t4\t31\t0\t0\n"
                             "20\t10\t0\t6\t0\t0\t0\t0\n"
                             "20\t4444\t1\t3\t0\t0\t0\t0\n");
    // Kind 1 (fielder) first, then two pitcher presets: the first counts.
    m_Assets->Set("Variants4", FactoriesVariantRow(1, 11, 100) + FactoriesVariantRow(0, 12, 200) + FactoriesVariantRow(0, 13, 300));
    m_Assets->Set("Groups6", "10\t7\t0\t1\t3\t0\t0\t0\n");

    PlayerStore* store = PlayerStore::CreateFromTeamPreset(4, 10);
    ASSERT_NE(nullptr, store);
    EXPECT_EQ((std::vector<int32_t>{7, 10}), FactoriesIds(store->GetMainPlayers()));
    PlayerRecord* pitcher = store->FindPlayer(7);
    EXPECT_EQ(0, pitcher->m_PitcherOrder);
    EXPECT_EQ("3", FactoriesFormOf(pitcher));
    ASSERT_TRUE(pitcher->HasProgress());
    Game::PlayerSlotList* items = pitcher->get_Progress()->get_Items();
    EXPECT_EQ(21, items->Get(0)->get_Value());
    EXPECT_EQ(23, items->Get(2)->get_Value());
    EXPECT_EQ(12, pitcher->get_Progress()->get_State()->get_Points()) << "the first pitcher preset's state value";
    Game::AbilitySet* abilities = pitcher->GetGroup(3);
    ASSERT_NE(nullptr, abilities);
    EXPECT_EQ(200, abilities->Get(0));
    EXPECT_EQ(219, abilities->Get(19));
    EXPECT_EQ(0, abilities->Get(20)) << "the preset's value 20";

    PlayerRecord* fielder = store->FindPlayer(10);
    EXPECT_EQ("4", FactoriesFormOf(fielder));
    EXPECT_EQ(31, fielder->get_Progress()->get_Items()->Get(0)->get_Value());
    EXPECT_EQ(11, fielder->get_Progress()->get_State()->get_Points());
    EXPECT_EQ(100, fielder->GetGroup(3)->Get(0));

    EXPECT_EQ(nullptr, PlayerStore::CreateFromTeamPreset(4, 20)) << "a player without a row";
    EXPECT_EQ(nullptr, PlayerStore::CreateFromTeamPreset(4, 30)) << "a team without rows";
    EXPECT_EQ(nullptr, PlayerStore::CreateFromTeamPreset(5, 10)) << "an unknown set";

    // A set without ability presets: forms and items only.
    PlayerStore* plain = PlayerStore::CreateFromTeamPreset(6, 10);
    ASSERT_NE(nullptr, plain);
    EXPECT_EQ(0, plain->FindPlayer(7)->get_Progress()->get_State()->get_Points());
}

TEST_F(PlayerStoreFactoriesTest, AShortAbilityPresetWritesOnlyItsValuesAndExtraItemsAreIgnored)
{
    m_Assets->Set("SeasonTypeTable", "4\tA\t10\t0\t0\tGroups4\t0\tVariants4\n");
    ASSERT_TRUE(Game::SeasonTypeTable::get_Instance()->Load());
    m_Assets->Set("Groups4", "10\t7\t0\t1\t3\t21\t22\t23\n");
    m_Assets->Set("Variants4", FactoriesVariantRow(0, 12, 200));
    ASSERT_NE(nullptr, Game::SetGroupTable::GetGroup(4, 10));
    // The loaded rows altered: a preset of three values, five item values.
    Game::SetVariantRow* preset = Game::SetVariantTable::Find(4, true);
    ASSERT_NE(nullptr, preset);
    preset->m_Abilities = ScriptNewArray<int32_t>(3);
    for (int32_t i = 0; i < 3; ++i)
        (*preset->m_Abilities)[i] = 500 + i;
    Game::SetGroupRow* row = ScriptListGet(Game::SetGroupTable::GetGroup(4, 10), 0);
    row->m_Skills = ScriptNewArray<int32_t>(5);
    for (int32_t i = 0; i < 5; ++i)
        (*row->m_Skills)[i] = 40 + i;

    PlayerStore* store = PlayerStore::CreateFromTeamPreset(4, 10);
    ASSERT_NE(nullptr, store);
    PlayerRecord* pitcher = store->FindPlayer(7);
    Game::AbilitySet* abilities = pitcher->GetGroup(3);
    EXPECT_EQ(502, abilities->Get(2));
    EXPECT_EQ(0, abilities->Get(3)) << "nothing past the preset's values";
    Game::PlayerSlotList* items = pitcher->get_Progress()->get_Items();
    EXPECT_EQ(3, items->get_Count());
    EXPECT_EQ(42, items->Get(2)->get_Value());
}
}  // namespace
