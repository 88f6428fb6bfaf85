#include <gtest/gtest.h>
#include "Game/Data/BoostEffectTables.h"
#include <string>
#include <vector>
#include "Game/Data/ExpireTimer.h"
#include "Runtime/Scripting/ScriptGuid.h"
#include "Game/Data/ClubTable.h"
#include "Game/Data/DataTableTestSupport.h"
#include "Game/Data/Hub/DataHub.h"
#include "Game/Data/HubSlotTable.h"
#include "Game/Data/Hub/HubStores.h"
#include "Game/Data/IconSetTable.h"
#include "Game/Data/IntConstantTable.h"
#include "Game/Data/Players/CoachBooster.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Data/Players/PlayerRecordTestTables.h"
#include "Game/Data/Players/PlayerStore.h"
#include "Game/Data/TeamTable.h"
#include "Game/UI/UserInfo.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptReflection.h"

// Stores that write each forwarded call, with the instance ids of the
// players they were given, into one shared log.
namespace DataHubTesting
{
inline std::vector<std::string>& Calls()
{
    static std::vector<std::string> calls;
    return calls;
}

inline std::string Players(Game::PlayerList* players)
{
    if (players == nullptr)
        return "null";
    std::string text = "[";
    for (int32_t i = 0; i < players->m_Size; ++i)
        text += (i > 0 ? "," : "") + std::to_string(ScriptListGet(players, i)->get_InstanceId());
    return text + "]";
}

class RecordingCoachStore : public Game::CoachStore
{
public:
    void ResetAll(Game::PlayerList* p) override { Calls().push_back("coach.ResetAll " + Players(p)); }
    void ClearCoach(Game::PlayerList* p) override { Calls().push_back("coach.ClearCoach " + Players(p)); }
    void Reapply(Game::PlayerList* p) override { Calls().push_back("coach.Reapply " + Players(p)); }
    void Refresh(Game::PlayerList* p) override { Calls().push_back("coach.Refresh " + Players(p)); }
    void Hire(int32_t id, int32_t seconds, Game::PlayerList* p) override
    {
        Calls().push_back("coach.Hire " + std::to_string(id) + " " + std::to_string(seconds) + " " + Players(p));
    }
    void SetItem(int32_t kind, int32_t value, Game::PlayerList* p) override
    {
        Calls().push_back("coach.SetItem " + std::to_string(kind) + " " + std::to_string(value) + " " + Players(p));
    }
    void RefreshItem(int32_t kind, Game::PlayerList* p) override
    {
        Calls().push_back("coach.RefreshItem " + std::to_string(kind) + " " + Players(p));
    }
};

class RecordingBoostSlotStore : public Game::BoostSlotStore
{
public:
    void ResetAll() override { Calls().push_back("boost.ResetAll"); }
    void Set(int32_t slot, int32_t value, int32_t seconds) override
    {
        Calls().push_back("boost.Set " + std::to_string(slot) + " " + std::to_string(value) + " " + std::to_string(seconds));
    }
    void Apply(Game::PlayerList* p) override { Calls().push_back("boost.Apply " + Players(p)); }
    void Reapply(Game::PlayerList* p) override { Calls().push_back("boost.Reapply " + Players(p)); }
    void ClearSlot2() override { Calls().push_back("boost.ClearSlot2"); }
    void ClearSlot3() override { Calls().push_back("boost.ClearSlot3"); }
    void RestartSlot1() override { Calls().push_back("boost.RestartSlot1"); }
    bool IsSlotRunning(int32_t slot) override
    {
        Calls().push_back("boost.IsSlotRunning " + std::to_string(slot));
        return slot == 2;
    }
    double GetRemaining(int32_t slot) override
    {
        Calls().push_back("boost.GetRemaining " + std::to_string(slot));
        return 12.5;
    }
};

class RecordingHubSlotStore : public Game::HubSlotStore
{
public:
    void Set(int32_t slot, int32_t a, int32_t b, ScriptingStringPtr text, bool flag) override
    {
        Calls().push_back("hub.Set " + std::to_string(slot) + " " + std::to_string(a) + " " + std::to_string(b) + " " +
            ScriptingStringToUtf8(text) + " " + (flag ? "1" : "0"));
    }
    Game::HubSlot* Get(int32_t slot) override
    {
        Calls().push_back("hub.Get " + std::to_string(slot));
        return nullptr;
    }
    void Mark(int32_t value) override { Calls().push_back("hub.Mark " + std::to_string(value)); }
};

class RecordingMatchStore : public Game::MatchStore
{
public:
    void Reset() override { Calls().push_back("match.Reset"); }
    void Clear() override { Calls().push_back("match.Clear"); }
};
}  // namespace DataHubTesting

NUVEX_SCRIPT_CLASS(DataHubTesting::RecordingCoachStore, Game::CoachStore, NUVEX_GAME_ASSEMBLY, "DataHubTesting", "RecordingCoachStore");
NUVEX_SCRIPT_CLASS(DataHubTesting::RecordingBoostSlotStore, Game::BoostSlotStore, NUVEX_GAME_ASSEMBLY, "DataHubTesting", "RecordingBoostSlotStore");
NUVEX_SCRIPT_CLASS(DataHubTesting::RecordingHubSlotStore, Game::HubSlotStore, NUVEX_GAME_ASSEMBLY, "DataHubTesting", "RecordingHubSlotStore");
NUVEX_SCRIPT_CLASS(DataHubTesting::RecordingMatchStore, Game::MatchStore, NUVEX_GAME_ASSEMBLY, "DataHubTesting", "RecordingMatchStore");

namespace
{
using namespace Game;
using DataHubTesting::Calls;

double g_DataHubTestNow = 0.0;
int64_t DataHubTestClock()
{
    return static_cast<int64_t>(g_DataHubTestNow * 10000000.0);
}

std::vector<std::pair<int32_t, int32_t>> g_DataHubTestConditions;
void DataHubTestConditionRule(PlayerRecord* player, int32_t day)
{
    g_DataHubTestConditions.push_back({player->get_InstanceId(), day});
}

std::string DataHubTestTeamLine(int teamId, int clubId)
{
    const std::string n = std::to_string(teamId);
    return n + "\t" + std::to_string(clubId) + "\t11\t22\taway" + n + "\thome" + n + "\t3\t4\t8\t9\n";
}

// A fresh hub (not the singleton) over a club table of clubs 23 and 24,
// teams 2301 and 2305 of club 23, and three hub slots.
class DataHubTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_DataHubTestNow = 100.0;
        ScriptingSetLocalClock(&DataHubTestClock);
        UnloadAll();
        m_Assets.Set("ClubTable", "23\t1\t2\t3\t4\t5\t1\n24\t1\t2\t3\t4\t5\t0\n");
        m_Assets.Set("IconSetTable", "");
        m_Assets.Set("TeamTable", DataHubTestTeamLine(2305, 23) + DataHubTestTeamLine(2301, 23));
        m_Assets.Set("HubSlotTable", "70\t1\t25\t0\t1\n71\t2\t30\t0\t0\n72\t3\t35\t0\t1\n");
        ASSERT_TRUE(ClubTable::get_Instance()->Load());
        IconSetTable::get_Instance()->Load();
        ASSERT_TRUE(TeamTable::get_Instance()->Load());
        ASSERT_TRUE(HubSlotTable::get_Instance()->Load());
        m_SavedPairs = IntConstantTable::Get(PairedSlotStore::kLengthSlot);
        m_SavedDivisor = IntConstantTable::Get(DataHub::kCurrencyDivisorSlot);
        IntConstantTable::Set(PairedSlotStore::kLengthSlot, 5);
        m_Hub = ScriptNew<DataHub>();
        Calls().clear();
        g_DataHubTestConditions.clear();
        DataHub::s_ConditionDay = 0;
    }
    void TearDown() override
    {
        UnloadAll();
        ScriptingSetLocalClock(nullptr);
        DataHub::SetConditionRule(nullptr);
        DataHub::s_ConditionDay = 0;
        IntConstantTable::Set(PairedSlotStore::kLengthSlot, m_SavedPairs);
        IntConstantTable::Set(DataHub::kCurrencyDivisorSlot, m_SavedDivisor);
        UserInfo::get_Instance()->SetCurrency(DataHub::kCurrencyKind, 0);
    }
    static void UnloadAll()
    {
        TeamTable::get_Instance()->Unload();
        ClubTable::get_Instance()->Unload();
        IconSetTable::get_Instance()->Unload();
        HubSlotTable::get_Instance()->Unload();
    }
    // Players 11 and 12 in the main group, 21 in group 2 (rows not needed).
    void AddPlayers()
    {
        PlayerStore* store = m_Hub->get_Players();
        store->AddPlayer(PlayerStore::kMainGroup, PlayerRecord::New(11, 0));
        store->AddPlayer(PlayerStore::kMainGroup, PlayerRecord::New(12, 0));
        store->AddPlayer(PlayerStore::kSecondGroup, PlayerRecord::New(21, 0));
    }
    void InstallRecordingStores()
    {
        m_Hub->set_CoachStore(ScriptNew<DataHubTesting::RecordingCoachStore>());
        m_Hub->set_BoostSlots(ScriptNew<DataHubTesting::RecordingBoostSlotStore>());
        m_Hub->set_HubSlots(ScriptNew<DataHubTesting::RecordingHubSlotStore>());
        m_Hub->set_MatchStore(ScriptNew<DataHubTesting::RecordingMatchStore>());
        Calls().clear();
    }

    DataTableTesting::ScopedTableAssets m_Assets;
    DataHub* m_Hub = nullptr;
    int32_t m_SavedPairs = 0;
    int32_t m_SavedDivisor = 0;
};

TEST_F(DataHubTest, ANewHubHasNoStores)
{
    EXPECT_EQ(nullptr, m_Hub->get_Players());
    EXPECT_EQ(nullptr, m_Hub->get_CoachStore());
    EXPECT_EQ(nullptr, m_Hub->get_ModeRecords());
    EXPECT_EQ(0, m_Hub->get_TeamId());
    EXPECT_EQ(DataHub::get_Instance(), DataHub::get_Instance());
    EXPECT_EQ(UserInfo::get_Instance(), m_Hub->get_User());
}

TEST_F(DataHubTest, InitMakesEveryStoreInItsFirstStateAndKeepsTheTeamId)
{
    m_Hub->m_TeamId = 2301;
    m_Hub->SetClub(24);
    m_Hub->m_TeamId = 2301;
    m_Hub->SetEntryFlag(1);
    m_Hub->SetLoadStep(2);
    m_Hub->Init();
    EXPECT_EQ(0, m_Hub->get_ClubId());
    EXPECT_EQ(0, m_Hub->get_EntryFlag());
    EXPECT_EQ(0, m_Hub->get_LoadStep());
    EXPECT_EQ(2301, m_Hub->get_TeamId()) << "the team id is kept";

    ASSERT_NE(nullptr, m_Hub->get_Players());
    EXPECT_FALSE(m_Hub->get_Players()->HasMainPlayers());
    ASSERT_NE(nullptr, m_Hub->get_CoachStore());
    EXPECT_FALSE(m_Hub->get_CoachStore()->m_Coach->HasCoach());
    ASSERT_NE(nullptr, m_Hub->get_BoostSlots());
    EXPECT_EQ(-1, m_Hub->get_BoostSlots()->m_ActiveIndex);
    ASSERT_NE(nullptr, m_Hub->get_HubSlots());
    EXPECT_EQ(3, m_Hub->get_HubSlots()->m_Slots->Length()) << "one slot per hub-slot row";
    ASSERT_NE(nullptr, m_Hub->get_Listings());
    ASSERT_NE(nullptr, m_Hub->get_FlagList());
    EXPECT_EQ(10, m_Hub->get_FlagList()->m_Number);
    ASSERT_NE(nullptr, m_Hub->get_KeyedRecords());
    ASSERT_NE(nullptr, m_Hub->get_MatchStore());
    ASSERT_EQ(2, m_Hub->get_MatchStore()->m_Entries->m_Size);
    EXPECT_EQ(3, ScriptListGet(m_Hub->get_MatchStore()->m_Entries, 0)->m_Number);
    EXPECT_EQ(4, ScriptListGet(m_Hub->get_MatchStore()->m_Entries, 1)->m_Number);
    EXPECT_EQ(2, m_Hub->get_MatchStore()->m_Setup->m_Mode);
    EXPECT_EQ(10, m_Hub->get_MatchStore()->m_Setup->m_SubMode);
    EXPECT_NE(nullptr, m_Hub->get_MatchStore()->get_LiveEntry()->m_Detail) << "each ladder made with its data";
    EXPECT_NE(nullptr, m_Hub->get_MatchSides()) << "the match sides of the slot match report";
    ASSERT_NE(nullptr, m_Hub->get_Seasons());
    EXPECT_NE(nullptr, m_Hub->get_Seasons()->get_Season()) << "the season holder is initialised";
    ASSERT_NE(nullptr, m_Hub->get_ModeRecords());
    EXPECT_EQ(2, m_Hub->get_ModeRecords()->m_Record->m_A);
    EXPECT_EQ(4, m_Hub->get_ModeRecords()->m_Record->m_B);
    EXPECT_EQ(2, m_Hub->get_ModeRecords()->m_Entries->Length());
    ASSERT_NE(nullptr, m_Hub->get_PairedSlots());
    EXPECT_EQ(5, m_Hub->get_PairedSlots()->m_First->Length()) << "integer constant 31";
    EXPECT_EQ(-1, (*m_Hub->get_PairedSlots()->m_Second)[4]->m_Second);

    // A second Init replaces every store.
    PlayerStore* players = m_Hub->get_Players();
    MatchStore* match = m_Hub->get_MatchStore();
    m_Hub->Init();
    EXPECT_NE(players, m_Hub->get_Players());
    EXPECT_NE(match, m_Hub->get_MatchStore());
}

TEST_F(DataHubTest, SetClubTakesTheClubsLatestTeamAndSetTeamOnlyAKnownOne)
{
    m_Hub->SetClub(23);
    EXPECT_EQ(23, m_Hub->get_ClubId());
    EXPECT_EQ(2305, m_Hub->get_TeamId()) << "the greatest team id of the club";
    m_Hub->SetClub(24);
    EXPECT_EQ(24, m_Hub->get_ClubId());
    EXPECT_EQ(0, m_Hub->get_TeamId()) << "a club without team rows";

    m_Hub->SetTeam(2301);
    EXPECT_EQ(23, m_Hub->get_ClubId());
    EXPECT_EQ(2301, m_Hub->get_TeamId());
    m_Hub->SetTeam(9999);
    EXPECT_EQ(23, m_Hub->get_ClubId()) << "an unknown team changes nothing";
    EXPECT_EQ(2301, m_Hub->get_TeamId());
}

TEST_F(DataHubTest, EntryFlagAndLoadStepAnswerTheirTests)
{
    const std::pair<int32_t, bool> entries[] = {{0, false}, {1, true}, {2, true}, {-1, true}};
    for (const auto& [value, expected] : entries)
    {
        m_Hub->SetEntryFlag(value);
        EXPECT_EQ(expected, m_Hub->HasEntryFlag()) << value;
    }
    const std::pair<int32_t, bool> steps[] = {{0, false}, {1, false}, {2, true}, {3, false}};
    for (const auto& [value, expected] : steps)
    {
        m_Hub->SetLoadStep(value);
        EXPECT_EQ(expected, m_Hub->IsLoadDone()) << value;
    }
}

TEST_F(DataHubTest, GroupOverallIsTheMeanRoundedHalfAwayFromZeroAndZeroForNoPositiveSum)
{
    PlayerRecordTesting::PlayerRecordTables tables;
    // Batters whose overall is the value of their first eight details.
    const int overalls[] = {50, 51, 50, -40, 30, 0};
    for (int i = 0; i < 6; ++i)
    {
        PlayerRecordTesting::PlayerRowDesc desc;
        desc.id = 100 + i;
        desc.position = 2;
        tables.AddPlayer(desc);
        std::vector<int> details(21, 0);
        for (int d = 0; d < 8; ++d)
            details[d] = overalls[i];
        tables.AddBaseStats(desc.id, details);
        tables.AddSkills(desc.id, {1, 2, 3, 4, 5, 6, 7, 8});
    }
    tables.SetFloor(-100.0f);
    tables.Load();
    m_Hub->Init();
    PlayerStore* store = m_Hub->get_Players();
    auto add = [&](int32_t group, int index) { store->AddPlayer(group, PlayerRecord::CreateById(100 + index)); };
    for (int i = 0; i < 6; ++i)
        ASSERT_EQ(overalls[i], PlayerRecord::CreateById(100 + i)->GetOverall()) << i;

    EXPECT_EQ(0, m_Hub->GetTeamOverall()) << "an empty main group gives the spare overall";
    m_Hub->m_SpareOverall = 77;
    EXPECT_EQ(77, m_Hub->GetTeamOverall());

    add(1, 0);
    add(1, 1);
    EXPECT_EQ(51, m_Hub->GetGroupOverall(1)) << "50.5 rounds up";
    EXPECT_EQ(51, m_Hub->GetTeamOverall());
    add(1, 2);
    EXPECT_EQ(50, m_Hub->GetGroupOverall(1)) << "50.33 rounds down";

    add(2, 3);
    add(2, 4);
    EXPECT_EQ(0, m_Hub->GetGroupOverall(2)) << "a sum of -10";
    add(3, 5);
    EXPECT_EQ(0, m_Hub->GetGroupOverall(3)) << "a sum of 0";
    EXPECT_EQ(0, m_Hub->GetGroupOverall(4)) << "an empty group";

    m_Hub->set_Players(nullptr);
    EXPECT_EQ(77, m_Hub->GetTeamOverall()) << "no store gives the spare overall";
    EXPECT_EQ(0, m_Hub->GetGroupOverall(1));
}

TEST_F(DataHubTest, CurrencyRatioIsAnIntegerQuotientAndZeroForNoPositiveOperand)
{
    struct Case
    {
        int64_t amount;
        int32_t divisor;
        float ratio;
    };
    const Case cases[] = {{250, 100, 2.0f}, {99, 100, 0.0f}, {300, 100, 3.0f}, {0, 100, 0.0f}, {-500, 100, 0.0f},
        {250, 0, 0.0f}, {250, -10, 0.0f}, {9000000000LL, 1, 9000000000.0f}};
    for (const Case& c : cases)
    {
        UserInfo::get_Instance()->SetCurrency(DataHub::kCurrencyKind, c.amount);
        IntConstantTable::Set(DataHub::kCurrencyDivisorSlot, c.divisor);
        EXPECT_EQ(c.ratio, m_Hub->GetCurrencyRatio()) << c.amount << " / " << c.divisor;
    }
    UserInfo::get_Instance()->SetCurrency(5, 1000);
    UserInfo::get_Instance()->SetCurrency(DataHub::kCurrencyKind, 0);
    IntConstantTable::Set(DataHub::kCurrencyDivisorSlot, 10);
    EXPECT_EQ(0.0f, m_Hub->GetCurrencyRatio()) << "only kind 6 counts";
    UserInfo::get_Instance()->SetCurrency(5, 0);
}

TEST_F(DataHubTest, AConditionDayAdvancesOnlyWithAnEntryFlagAndWrapsFromSevenToZero)
{
    m_Hub->Init();
    AddPlayers();
    DataHub::SetConditionRule(&DataHubTestConditionRule);

    m_Hub->AdvanceConditionDay();
    EXPECT_EQ(0, DataHub::s_ConditionDay) << "no entry flag: nothing";
    EXPECT_TRUE(g_DataHubTestConditions.empty());

    m_Hub->SetEntryFlag(1);
    m_Hub->AdvanceConditionDay();
    EXPECT_EQ(1, DataHub::s_ConditionDay);
    const std::vector<std::pair<int32_t, int32_t>> mainOnly = {{11, 1}, {12, 1}};
    EXPECT_EQ(mainOnly, g_DataHubTestConditions) << "each main player, for the new day";

    DataHub::s_ConditionDay = 6;
    m_Hub->AdvanceConditionDay();
    EXPECT_EQ(0, DataHub::s_ConditionDay);

    DataHub::s_ConditionDay = -3;
    g_DataHubTestConditions.clear();
    m_Hub->AdvanceConditionDay();
    EXPECT_EQ(-3, DataHub::s_ConditionDay) << "a negative counter stays";
    EXPECT_EQ(2u, g_DataHubTestConditions.size()) << "the conditions are still set";

    DataHub::SetConditionRule(nullptr);
    DataHub::s_ConditionDay = 2;
    m_Hub->AdvanceConditionDay();
    EXPECT_EQ(3, DataHub::s_ConditionDay) << "without a rule only the day moves";
}

TEST_F(DataHubTest, ForwardingPassesTheMainPlayersOrGroupTwoToEachStoreInOrder)
{
    m_Hub->Init();
    AddPlayers();
    InstallRecordingStores();

    struct Case
    {
        const char* name;
        void (*run)(DataHub*);
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"ReapplyEffects", [](DataHub* h) { h->ReapplyEffects(); }, {"coach.Reapply [11,12]", "boost.Reapply [21]"}},
        {"RefreshEffects", [](DataHub* h) { h->RefreshEffects(); }, {"coach.Refresh [11,12]", "boost.Apply [21]"}},
        {"HireCoach", [](DataHub* h) { h->HireCoach(41, 600); }, {"coach.Hire 41 600 [11,12]"}},
        {"ClearCoach", [](DataHub* h) { h->ClearCoach(); }, {"coach.ClearCoach [11,12]"}},
        {"SetCoachItem", [](DataHub* h) { h->SetCoachItem(2, 9); }, {"coach.SetItem 2 9 [11,12]"}},
        {"RefreshCoachItem", [](DataHub* h) { h->RefreshCoachItem(1); }, {"coach.RefreshItem 1 [11,12]"}},
        {"SetBoostSlot 1", [](DataHub* h) { h->SetBoostSlot(1, 5, 60); }, {"boost.Set 1 5 60", "boost.Apply [11,12]"}},
        {"SetBoostSlot 2", [](DataHub* h) { h->SetBoostSlot(2, 5, 60); }, {"boost.Set 2 5 60"}},
        {"SetBoostSlot 3", [](DataHub* h) { h->SetBoostSlot(3, 5, 60); }, {"boost.Set 3 5 60"}},
        {"ClearBoostSlot1", [](DataHub* h) { h->ClearBoostSlot1(); }, {"boost.RestartSlot1", "boost.Reapply [11,12]"}},
        {"ClearBoostSlot2", [](DataHub* h) { h->ClearBoostSlot2(); }, {"boost.ClearSlot2"}},
        {"ClearBoostSlot3", [](DataHub* h) { h->ClearBoostSlot3(); }, {"boost.ClearSlot3"}},
        {"IsBoostSlotActive", [](DataHub* h) { EXPECT_TRUE(h->IsBoostSlotActive(2)); }, {"boost.IsSlotRunning 2"}},
        {"GetBoostSlotRemaining", [](DataHub* h) { EXPECT_EQ(12.5, h->GetBoostSlotRemaining(3)); }, {"boost.GetRemaining 3"}},
        {"SetHubSlot", [](DataHub* h) { h->SetHubSlot(2, 7, 8, ScriptingStringNew("t"), true); }, {"hub.Set 2 7 8 t 1"}},
        {"GetHubSlot", [](DataHub* h) { EXPECT_EQ(nullptr, h->GetHubSlot(3)); }, {"hub.Get 3"}},
        {"MarkHubSlots", [](DataHub* h) { h->MarkHubSlots(4); }, {"hub.Mark 4"}},
        {"Reset", [](DataHub* h) { h->Reset(); }, {"coach.ResetAll [11,12]", "boost.ResetAll", "match.Clear"}},
    };
    for (const Case& c : cases)
    {
        Calls().clear();
        c.run(m_Hub);
        EXPECT_EQ(c.calls, Calls()) << c.name;
    }
}

TEST_F(DataHubTest, MissingStoresMakeTheForwardingDoNothing)
{
    m_Hub->Init();
    AddPlayers();
    m_Hub->set_CoachStore(nullptr);
    m_Hub->set_BoostSlots(nullptr);
    m_Hub->set_HubSlots(nullptr);
    m_Hub->set_MatchStore(nullptr);
    m_Hub->ReapplyEffects();
    m_Hub->RefreshEffects();
    m_Hub->HireCoach(1, 2);
    m_Hub->ClearCoach();
    m_Hub->SetCoachItem(1, 2);
    m_Hub->RefreshCoachItem(1);
    m_Hub->SetBoostSlot(1, 2, 3);
    m_Hub->ClearBoostSlot1();
    m_Hub->ClearBoostSlot2();
    m_Hub->ClearBoostSlot3();
    EXPECT_FALSE(m_Hub->IsBoostSlotActive(1));
    EXPECT_EQ(0.0, m_Hub->GetBoostSlotRemaining(1));
    m_Hub->SetHubSlot(1, 2, 3, nullptr, false);
    EXPECT_EQ(nullptr, m_Hub->GetHubSlot(1));
    m_Hub->MarkHubSlots(1);
    m_Hub->Reset();

    // Without a player store the stores get no players.
    InstallRecordingStores();
    m_Hub->set_Players(nullptr);
    m_Hub->ReapplyEffects();
    const std::vector<std::string> expected = {"coach.Reapply null", "boost.Reapply null"};
    EXPECT_EQ(expected, Calls());
}

TEST_F(DataHubTest, ResetResetsThreeStoresAndKeepsTheOthersAndTheTeamId)
{
    m_Hub->Init();
    AddPlayers();
    m_Hub->SetClub(23);
    m_Hub->SetCoachItem(1, 3);
    m_Hub->SetBoostSlot(2, 5, 60);
    m_Hub->get_BoostSlots()->m_ActiveIndex = 2;
    m_Hub->get_FlagList()->SetValue(4);
    m_Hub->SetHubSlot(1, 6, 7, nullptr, true);
    FlagListStore* flags = m_Hub->get_FlagList();

    m_Hub->Reset();
    EXPECT_EQ(0, m_Hub->get_CoachStore()->GetItem(1));
    EXPECT_EQ(-1, m_Hub->get_BoostSlots()->m_ActiveIndex);
    EXPECT_FALSE(m_Hub->IsBoostSlotActive(2));
    EXPECT_EQ(0, m_Hub->get_MatchStore()->m_Entries->m_Size);
    EXPECT_EQ(flags, m_Hub->get_FlagList());
    EXPECT_EQ(4, flags->m_Value) << "other stores keep their contents";
    EXPECT_EQ(6, m_Hub->GetHubSlot(1)->m_ValueA);
    EXPECT_EQ(2, m_Hub->get_Players()->GetCount(PlayerStore::kMainGroup));
    EXPECT_EQ(2305, m_Hub->get_TeamId());

    m_Hub->Init();
    EXPECT_EQ(2305, m_Hub->get_TeamId()) << "the team id survives the next Init too";
    EXPECT_EQ(0, m_Hub->get_ClubId());
    EXPECT_NE(flags, m_Hub->get_FlagList());
    EXPECT_EQ(2, m_Hub->get_MatchStore()->m_Entries->m_Size);
}

TEST_F(DataHubTest, BoostSlotOneCanBeClearedThroughTheHubAndReportsItsTimeLeft)
{
    // A timed effect runs only when its table has it.
    m_Assets.Set("TimedEffectTable", "5\t1.5\t0\t0\n");
    ASSERT_TRUE(Game::TimedEffectTable::get_Instance()->Load());
    m_Hub->Init();
    m_Hub->SetBoostSlot(1, 5, 60);
    EXPECT_TRUE(m_Hub->IsBoostSlotActive(1));
    g_DataHubTestNow += 15.0;
    EXPECT_DOUBLE_EQ(45.0, m_Hub->GetBoostSlotRemaining(1));
    m_Hub->ClearBoostSlot1();
    EXPECT_FALSE(m_Hub->IsBoostSlotActive(1));
    EXPECT_FALSE(m_Hub->IsBoostSlotActive(4));
    Game::TimedEffectTable::get_Instance()->Unload();
}
}  // namespace
