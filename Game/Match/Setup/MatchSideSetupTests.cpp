#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>
#include "Game/Core/GameLogRecorder.h"
#include "Game/Data/AbilitySet.h"
#include "Game/Core/AssetLoader.h"
#include "Game/Data/EventRosterTable.h"
#include "Game/Data/GameBootstrap.h"
#include "Game/Data/Hub/DataHub.h"
#include "Game/Data/LocalizedText.h"
#include "Game/Data/PlayerGrowth.h"
#include "Game/Data/PlayerProgress.h"
#include "Game/Data/Players/PlayerAbilitySet.h"
#include "Game/Data/Players/PlayerForm.h"
#include "Game/Data/Players/PlayerStore.h"
#include "Game/Data/SetScopedTables.h"
#include "Game/Data/TeamLineupTables.h"
#include "Game/Match/Actors/MatchRecords.h"
#include "Game/Match/Model/MatchInfo.h"
#include "Game/Match/Model/MatchNew.h"
#include "Game/Match/Setup/MatchSideBuilder.h"
#include "Game/Match/Setup/MatchSideSources.h"
#include "Game/Match/Setup/MatchSideTestSupport.h"
#include "Game/UI/UserInfo.h"
#include "ScriptApi/SharedInternals/ScriptApiTestSupport.h"
#include "Tools/DataBuilder/TablePacker.h"

namespace
{
using Game::GameLogKind;
using Game::MatchInfo;
using Game::MatchSideBuilder;
using Game::PlayerRecord;
using Game::TeamInfo;
using GameLogTesting::Recorder;
using MatchSideTesting::kFirstFielder;
using MatchSideTesting::kFirstPitcher;
using MatchSideTesting::kValuedPitcher;
using MatchSideTesting::List;
using MatchSideTesting::RosterIds;
using MatchSideTesting::SideTables;
using MatchSideTesting::Source;
using ScriptApiTestSupport::RaisedBy;

constexpr int32_t kSideSetupMode = 6;
constexpr int32_t kSideSetupUserId = 777;
constexpr int32_t kSideSetupUserIcon = 33;
constexpr int32_t kSideSetupSet = 5;

std::string SideSetupText(ScriptingStringPtr text)
{
    return text != nullptr ? ScriptingStringToUtf8(text) : std::string("(none)");
}

// Form rows asked for by id: what ApplyFormLevel hands the form seam.
std::vector<int32_t>& SideSetupFormRequests()
{
    static std::vector<int32_t> requests;
    return requests;
}

ScriptingObject* SideSetupFormRow(int32_t rowId)
{
    SideSetupFormRequests().push_back(rowId);
    return nullptr;
}

class MatchSideSetupTest : public ::testing::Test
{
protected:
    SideTables m_Tables;
    MatchInfo* m_Info = nullptr;
    Game::PlayerStore* m_Store = nullptr;
    Game::PlayerStore* m_PreviousStore = nullptr;

    void SetUp() override
    {
        m_Info = Game::MatchNew<MatchInfo>(kSideSetupMode);
        m_PreviousStore = Game::DataHub::get_Instance()->get_Players();
        m_Store = ScriptNew<Game::PlayerStore>();
        Game::DataHub::get_Instance()->set_Players(m_Store);
        Game::UserInfo::get_Instance()->set_MyTeamId(kSideSetupUserId);
        Game::UserInfo::get_Instance()->set_ProfileIconId(kSideSetupUserIcon);
        ClearSources();
        SideSetupFormRequests().clear();
        Game::SetPlayerFormRowLookup(&SideSetupFormRow);
    }
    void TearDown() override
    {
        Game::SetPlayerFormRowLookup(nullptr);
        ClearSources();
        Game::UserInfo::get_Instance()->set_MyTeamId(0);
        Game::UserInfo::get_Instance()->set_ProfileIconId(0);
        Game::DataHub::get_Instance()->set_Players(m_PreviousStore);
    }
    static void ClearSources()
    {
        Game::EventRosterTable::get_Instance()->Unload();
        Game::TeamLineupTable::get_Instance()->Unload();
        Game::SetGroupTable::get_Instance()->m_Store->Clear();
        Game::SetVariantTable::get_Instance()->m_Store->Clear();
        Game::EventRosterMode::ClearFormLevels();
        Game::TeamRosterMode::ClearFormLevels();
    }

    // Two pitchers (slots 0 and 1) and three fielders (orders 1 to 3).
    static ScriptingListOf<PlayerRecord*>* StandardList()
    {
        return List({Source(kFirstPitcher, 10, 0), Source(kFirstPitcher + 1, 10, 1), Source(kFirstFielder, 2, 1), Source(kFirstFielder + 1, 3, 2),
                     Source(kFirstFielder + 2, 4, 3)});
    }
    int32_t TeamCount() { return m_Info->get_Teams()->get_Count(); }
    TeamInfo* Team(int32_t i) { return m_Info->get_Teams()->m_Teams->m_Items->Begin()[i]; }
    PlayerRecord* StorePlayer(int32_t instanceId, int32_t playerId, int32_t position, int32_t order)
    {
        PlayerRecord* player = PlayerRecord::Create(instanceId, playerId);
        player->SetAssignedPosition(position);
        player->SetAssignedOrder(order);
        m_Store->AddPlayer(Game::PlayerStore::kMainGroup, player);
        return player;
    }
    static void AddPresetEntry(int32_t group, int32_t playerId, int32_t placement, int32_t secondPlacement, int32_t formLevel,
                               std::vector<int32_t> skills)
    {
        Game::SetGroupRow* row = ScriptNew<Game::SetGroupRow>();
        row->m_GroupKey = group;
        row->m_PlayerId = playerId;
        row->m_Placement = placement;
        row->m_SecondPlacement = secondPlacement;
        row->m_FormLevel = formLevel;
        row->m_Skills = ScriptNewArray<int32_t>(static_cast<int>(skills.size()));
        for (size_t i = 0; i < skills.size(); ++i)
            row->m_Skills->Begin()[i] = skills[i];
        Game::SetGroupTable* table = Game::SetGroupTable::get_Instance();
        table->m_Store->m_SetId = kSideSetupSet;
        table->m_Store->m_AssetName = ScriptingStringNew("SetGroupsTest");
        table->m_Store->Add(row, table);
    }
    static void AddTemplate(bool pitcher, int32_t growth, int32_t firstValue)
    {
        Game::SetVariantRow* row = ScriptNew<Game::SetVariantRow>();
        row->m_IsPitcher = pitcher;
        row->m_Growth = growth;
        row->m_Abilities = ScriptNewArray<int32_t>(Game::SetVariantRow::kAbilityCount);
        for (int32_t i = 0; i < Game::SetVariantRow::kAbilityCount; ++i)
            row->m_Abilities->Begin()[i] = firstValue + i;
        Game::SetVariantStore* store = Game::SetVariantTable::get_Instance()->m_Store;
        store->m_SetId = kSideSetupSet;
        store->m_AssetName = ScriptingStringNew("SetVariantsTest");
        ScriptListAdd(store->m_Rows, row);
    }
    static void AddEventRow(int32_t rosterId, int32_t playerId, int32_t order, int32_t position)
    {
        Game::EventRosterRow* row = ScriptNew<Game::EventRosterRow>();
        row->m_RosterId = rosterId;
        row->m_PlayerId = playerId;
        row->m_Order = order;
        row->m_Position = position;
        Game::EventRosterTable::get_Instance()->AddRow(row);
    }
    static void AddTeamRosterRow(int32_t teamId, int32_t playerId, int32_t position, int32_t order)
    {
        Game::TeamLineupRow* row = ScriptNew<Game::TeamLineupRow>();
        row->m_TeamId = teamId;
        row->m_PlayerId = playerId;
        row->m_AssignedPosition = position;
        row->m_AssignedOrder = order;
        Game::TeamLineupTable::get_Instance()->AddRow(row);
    }
    Game::SavedLineup* SavedLineupOf(int32_t teamId, std::initializer_list<Game::SavedLineupEntry*> entries)
    {
        Game::SavedLineup* lineup = ScriptNew<Game::SavedLineup>();
        lineup->set_TeamId(teamId);
        for (Game::SavedLineupEntry* entry : entries)
            ScriptListAdd(lineup->get_Entries(), entry);
        return lineup;
    }
    // The builder's own entries of a kind (the tables log their misses too).
    static std::vector<GameLogTesting::Entry> Own(const Recorder& log, GameLogKind kind)
    {
        std::vector<GameLogTesting::Entry> own;
        for (const auto& entry : log.Entries())
            if (entry.kind == kind && entry.text.rfind("MatchSideBuilder:", 0) == 0)
                own.push_back(entry);
        return own;
    }
    static std::vector<std::string> WarningArgs(const Recorder& log)
    {
        std::vector<GameLogTesting::Entry> warnings = Own(log, GameLogKind::WarningFormat);
        return warnings.size() == 1 ? warnings[0].args : std::vector<std::string>{};
    }
};

// Every operation with a missing MatchInfo, and what else it needs valid.
TEST_F(MatchSideSetupTest, AMissingMatchInfoLogsAnErrorAndAnswersFalse)
{
    Game::ChallengeRecord* record = ScriptNew<Game::ChallengeRecord>();
    record->m_Entry = ScriptNew<Game::ChallengeEntry>();
    record->m_Entry->m_Player = Source(kFirstFielder, 2, 0);
    Game::SideRequest* request = ScriptNew<Game::SideRequest>();
    request->m_Store = m_Store;
    const std::vector<std::pair<const char*, std::function<bool()>>> operations = {
        {"preset", [] { return MatchSideBuilder::AddPresetRosterSide(nullptr, 0, kSideSetupSet, 501, 0, false); }},
        {"saved", [this] { return MatchSideBuilder::AddSavedLineupSide(nullptr, 0, m_Store, SavedLineupOf(501, {}), false); }},
        {"challenge", [this] { return MatchSideBuilder::AddChallengeSide(nullptr, 0, 501, m_Store, Source(kFirstFielder, 2, 0), false, 13); }},
        {"challenge record", [this, record] { return MatchSideBuilder::AddChallengeSideFor(nullptr, 0, record, m_Store, 13); }},
        {"store lineup", [] { return MatchSideBuilder::AddStoreLineupSide(nullptr, List({}), 1, 0, 501, 0, nullptr, 0, false); }},
        {"store lineup no icon", [] { return MatchSideBuilder::AddStoreLineupSideNoIcon(nullptr, List({}), 1, 0, 501, nullptr, 0, false); }},
        {"list", [] { return MatchSideBuilder::AddListSide(nullptr, StandardList(), 1, 0, 501, 0, nullptr, 0, false); }},
        {"event roster", [] { return MatchSideBuilder::AddEventRosterSide(nullptr, 0, 501, 0, false); }},
        {"side", [] { return MatchSideBuilder::AddSide(nullptr, StandardList(), 1, 0, 501, 0, 0, 0, 0, nullptr, false); }},
        {"request", [request] { return MatchSideBuilder::AddSideFromRequest(nullptr, request); }},
        {"team roster", [] { return MatchSideBuilder::AddTeamRosterSide(nullptr, 0, 501, 0, nullptr, 0, 0, false); }},
        {"team roster with look", [] { return MatchSideBuilder::AddTeamRosterSideWithLook(nullptr, 0, 501, 0, 9, nullptr, 0, 0, false); }},
    };
    for (const auto& [name, operation] : operations)
    {
        Recorder log;
        EXPECT_FALSE(operation()) << name;
        EXPECT_EQ(1, log.Count(GameLogKind::Error)) << name;
        EXPECT_EQ(0, log.Count(GameLogKind::WarningFormat)) << name;
    }
}

TEST_F(MatchSideSetupTest, AFailedBuildLogsTheModeTheSideAndTheTeamAndAddsNothing)
{
    ASSERT_TRUE(MatchSideBuilder::AddSide(m_Info, StandardList(), 40, 0, 501, 0, 0, 0, 0, nullptr, false));
    Recorder log;
    EXPECT_FALSE(MatchSideBuilder::AddSide(m_Info, StandardList(), 41, 1, 503, 0, 0, 0, 0, nullptr, false)) << "team 503 has no club row";
    ASSERT_EQ(1u, Own(log, GameLogKind::ErrorFormat).size());
    EXPECT_EQ((std::vector<std::string>{"6", "1", "503"}), Own(log, GameLogKind::ErrorFormat)[0].args);
    EXPECT_EQ(1, TeamCount());
}

// What each operation writes into the side beyond the build.
TEST_F(MatchSideSetupTest, OwnerIdIconIdAndNameFollowTheOperation)
{
    const std::string clubName = SideSetupText(Game::LocalizedText::Get(4005));
    StorePlayer(7001, kFirstPitcher, 10, 0);
    StorePlayer(7002, kFirstFielder, 2, 1);
    Game::SideRequest* request = ScriptNew<Game::SideRequest>();
    request->m_Store = m_Store;
    request->m_OwnerId = 61;
    request->m_Side = 1;
    request->m_TeamId = 501;
    request->m_IconId = 8;
    request->m_LookOverride = 9;
    request->m_Name = ScriptingStringNew("Requested");
    request->m_IsUser = true;
    struct Case
    {
        const char* name;
        std::function<bool(MatchInfo*)> operation;
        bool isUser;
        int32_t ownerId, side, iconId, lookId;
        std::string teamName;
    };
    const std::vector<Case> cases = {
        {"list without a name keeps the club name",
         [](MatchInfo* info) { return MatchSideBuilder::AddListSide(info, StandardList(), 40, 1, 501, 5, nullptr, 0, false); }, false, 40, 1, 5, 7,
         clubName},
        {"list with an empty name",
         [](MatchInfo* info) { return MatchSideBuilder::AddListSide(info, StandardList(), 40, 0, 501, 5, ScriptingStringNew(""), 0, true); }, true,
         40, 0, 5, 7, ""},
        {"side with every argument",
         [](MatchInfo* info) {
             return MatchSideBuilder::AddSide(info, StandardList(), 42, 1, 501, 6, 9, 1, 0, ScriptingStringNew("Visitors"), false);
         },
         false, 42, 1, 6, 9, "Visitors"},
        {"store lineup without a name has none",
         [](MatchInfo* info) {
             return MatchSideBuilder::AddStoreLineupSide(info, List({PlayerRecord::Create(7001, kFirstPitcher)}), 43, 0, 501, 4, nullptr, 0, true);
         },
         true, 43, 0, 4, 7, "(none)"},
        {"store lineup without icon",
         [](MatchInfo* info) {
             return MatchSideBuilder::AddStoreLineupSideNoIcon(info, List({PlayerRecord::Create(7002, kFirstFielder)}), 44, 1, 501,
                                                               ScriptingStringNew("Mine"), 0, false);
         },
         false, 44, 1, 0, 7, "Mine"},
        {"request", [request](MatchInfo* info) { return MatchSideBuilder::AddSideFromRequest(info, request); }, true, 61, 1, 8, 9, "Requested"},
    };
    for (const Case& c : cases)
    {
        MatchInfo* info = Game::MatchNew<MatchInfo>(kSideSetupMode);
        Recorder log;
        ASSERT_TRUE(c.operation(info)) << c.name;
        ASSERT_EQ(1, info->get_Teams()->get_Count()) << c.name;
        TeamInfo* team = info->get_Teams()->m_Teams->m_Items->Begin()[0];
        EXPECT_EQ(c.isUser, team->get_IsUser()) << c.name;
        EXPECT_EQ(c.ownerId, team->get_OwnerKey()) << c.name;
        EXPECT_EQ(c.side, team->get_Side()) << c.name;
        EXPECT_EQ(c.iconId, team->m_LineupValue) << c.name;
        EXPECT_EQ(c.lookId, team->get_LookId()) << c.name;
        EXPECT_EQ(c.teamName, SideSetupText(team->get_Name())) << c.name;
        EXPECT_EQ((std::vector<std::string>{"6", std::to_string(c.side), "501"}), WarningArgs(log)) << c.name;
    }
}

TEST_F(MatchSideSetupTest, TheRequestsPlayersAreItsStoresMainPlayersAndItsLoadReachesTheStarter)
{
    SideTables::SetTuning({{27, 2.0f}, {28, 2.0f}, {31, 99.0f}});
    StorePlayer(7001, kFirstPitcher, 10, 2);
    PlayerRecord* second = PlayerRecord::Create(7002, kFirstFielder);
    m_Store->AddPlayer(Game::PlayerStore::kSecondGroup, second);
    Game::SideRequest* request = ScriptNew<Game::SideRequest>();
    request->m_Store = m_Store;
    request->m_TeamId = 501;
    request->m_StarterSlot = 2;
    request->m_StarterLoad = 6;
    ASSERT_TRUE(MatchSideBuilder::AddSideFromRequest(m_Info, request));
    std::vector<int32_t> expected = {kFirstPitcher};
    expected.resize(25, 0);
    EXPECT_EQ(expected, RosterIds(Team(0)->m_Roster)) << "the second group is not played";
    EXPECT_EQ(12, (*Team(0)->m_Roster)[0]->get_Stamina());
    EXPECT_EQ(2, Team(0)->get_StarterSlot());
}

TEST_F(MatchSideSetupTest, AddingASideOfTheSameOwnerAgainKeepsOnlyTheLaterOne)
{
    ASSERT_TRUE(MatchSideBuilder::AddSide(m_Info, StandardList(), 40, 0, 501, 0, 0, 0, 0, nullptr, false));
    ASSERT_TRUE(MatchSideBuilder::AddSide(m_Info, StandardList(), 41, 1, 502, 0, 0, 0, 0, nullptr, false));
    ASSERT_TRUE(MatchSideBuilder::AddSide(m_Info, StandardList(), 40, 1, 502, 0, 0, 0, 0, ScriptingStringNew("Later"), false));
    ASSERT_EQ(2, TeamCount());
    EXPECT_EQ(41, Team(0)->get_OwnerKey());
    EXPECT_EQ(40, Team(1)->get_OwnerKey());
    EXPECT_EQ("Later", SideSetupText(Team(1)->get_Name()));
}

TEST_F(MatchSideSetupTest, APresetRosterSideTakesItsEntriesInOrderWithTheirLineupAndFormLevel)
{
    AddPresetEntry(501, kValuedPitcher, 0, 1, 3, {7, 8, 9});
    AddPresetEntry(501, kFirstFielder, 4, 6, 2, {5});
    AddTemplate(false, 2, 200);
    AddTemplate(true, 4, 100);
    ASSERT_TRUE(MatchSideBuilder::AddPresetRosterSide(m_Info, 1, kSideSetupSet, 501, 0, false));
    TeamInfo* team = Team(0);
    EXPECT_EQ(501, team->get_OwnerKey()) << "the team id without the user flag";
    EXPECT_EQ(1, team->m_LineupValue) << "icon 1 without the user flag";
    EXPECT_FALSE(team->get_IsUser());
    EXPECT_EQ(SideSetupText(Game::LocalizedText::Get(4005)), SideSetupText(team->get_Name()));
    std::vector<int32_t> expected = {kValuedPitcher, kFirstFielder};
    expected.resize(25, 0);
    EXPECT_EQ(expected, RosterIds(team->m_Roster));
    PlayerRecord* pitcher = (*team->m_Roster)[0];
    EXPECT_EQ(0, pitcher->m_PitcherOrder) << "order = the first placement";
    EXPECT_EQ(1, pitcher->m_PitcherPosition) << "position = the second placement";
    PlayerRecord* fielder = (*team->m_Roster)[1];
    EXPECT_EQ(4, fielder->m_BattingOrder);
    EXPECT_EQ(6, fielder->m_BatterPosition);
    EXPECT_EQ((std::vector<int32_t>{3, 2}), SideSetupFormRequests()) << "each player's form from its entry's form level";

    ASSERT_TRUE(MatchSideBuilder::AddPresetRosterSide(m_Info, 0, kSideSetupSet, 501, 0, true));
    TeamInfo* user = m_Info->get_Teams()->FindSide(0);
    ASSERT_NE(nullptr, user);
    EXPECT_EQ(kSideSetupUserId, user->get_OwnerKey());
    EXPECT_EQ(kSideSetupUserIcon, user->m_LineupValue);
    EXPECT_TRUE(user->get_IsUser());
}

TEST_F(MatchSideSetupTest, APresetPlayerGetsItsSkillsGrowthAndTemplateValuesUnderKeyThree)
{
    AddPresetEntry(501, kValuedPitcher, 0, 1, 3, {7, 8, 9});
    AddPresetEntry(501, kFirstFielder, 4, 6, 2, {5});
    AddTemplate(false, 2, 200);
    AddTemplate(true, 4, 100);
    AddTemplate(true, 9, 900);
    Game::SetGroupRowList* entries = Game::SetGroupTable::GetGroup(kSideSetupSet, 501);
    ASSERT_NE(nullptr, entries);
    PlayerRecord* pitcher = MatchSideBuilder::PreparePresetPlayer(entries->m_Items->Begin()[0], kSideSetupSet);
    ASSERT_NE(nullptr, pitcher);
    Game::PlayerProgress* progress = pitcher->get_Progress();
    ASSERT_NE(nullptr, progress) << "progress refreshed";
    for (int32_t i = 0; i < 3; ++i)
        EXPECT_EQ(7 + i, progress->get_Items()->Get(i)->get_Value()) << "skill slot " << i;
    EXPECT_EQ(4, progress->get_State()->get_Level()) << "the first pitcher template's growth";
    Game::AbilitySet* values = pitcher->GetGroup(3);
    ASSERT_NE(nullptr, values);
    for (int32_t i = 0; i < 21; ++i)
        EXPECT_EQ(100 + i, values->Get(i)) << "ability " << i;

    PlayerRecord* fielder = MatchSideBuilder::PreparePresetPlayer(entries->m_Items->Begin()[1], kSideSetupSet);
    ASSERT_NE(nullptr, fielder);
    EXPECT_EQ(5, fielder->get_Progress()->get_Items()->Get(0)->get_Value());
    EXPECT_EQ(0, fielder->get_Progress()->get_Items()->Get(1)->get_Value()) << "slots past the entry's skills stay empty";
    EXPECT_EQ(2, fielder->get_Progress()->get_State()->get_Level()) << "the batter template";

    // A set without templates leaves growth and values alone.
    Game::SetVariantTable::get_Instance()->m_Store->Clear();
    Game::SetVariantTable::get_Instance()->m_Store->m_SetId = kSideSetupSet;
    PlayerRecord* plain = MatchSideBuilder::PreparePresetPlayer(entries->m_Items->Begin()[0], kSideSetupSet);
    ASSERT_NE(nullptr, plain);
    EXPECT_EQ(0, plain->get_Progress()->get_State()->get_Level());
}

TEST_F(MatchSideSetupTest, APresetRosterWithoutEntriesAnswersFalseAndAnUnknownPlayerStopsTheSide)
{
    Recorder log;
    EXPECT_FALSE(MatchSideBuilder::AddPresetRosterSide(m_Info, 0, kSideSetupSet, 501, 0, false));
    EXPECT_TRUE(Own(log, GameLogKind::ErrorFormat).empty()) << "only the table's own miss is logged";
    EXPECT_TRUE(Own(log, GameLogKind::Error).empty());
    EXPECT_EQ(0, TeamCount());

    AddPresetEntry(501, kFirstFielder, 1, 2, 0, {});
    AddPresetEntry(501, 999, 2, 3, 0, {});
    EXPECT_NE(std::string::npos,
              RaisedBy([this] { MatchSideBuilder::AddPresetRosterSide(m_Info, 0, kSideSetupSet, 501, 0, false); }).find("NullReferenceException"));
    EXPECT_EQ(0, TeamCount());
}

TEST_F(MatchSideSetupTest, ASavedLineupClonesStoredPlayersMakesFreshOnesAndPlacesEveryPlayerAtFormTwo)
{
    PlayerRecord* stored = StorePlayer(7001, kFirstFielder, 5, 9);
    stored->SetFormValue(4);
    Game::SavedLineup* lineup = SavedLineupOf(501, {Game::SavedLineupEntry::New(7001, kFirstFielder, 4, 3),
                                                    Game::SavedLineupEntry::New(7999, kFirstFielder + 1, 5, 4),  // no longer stored
                                                    Game::SavedLineupEntry::New(0, kFirstPitcher + 1, 11, 1),
                                                    Game::SavedLineupEntry::New(-1, 999, 6, 5)});  // no player row
    Recorder log;
    ASSERT_TRUE(MatchSideBuilder::AddSavedLineupSide(m_Info, 1, m_Store, lineup, false));
    ASSERT_EQ(1u, Own(log, GameLogKind::ErrorFormat).size()) << "the missing stored player";
    EXPECT_EQ((std::vector<std::string>{"7999"}), Own(log, GameLogKind::ErrorFormat)[0].args);
    TeamInfo* team = Team(0);
    std::vector<int32_t> expected = {kFirstPitcher + 1, kFirstFielder};
    expected.resize(25, 0);
    EXPECT_EQ(expected, RosterIds(team->m_Roster)) << "one player fewer; the fresh one and the clone";
    PlayerRecord* pitcher = (*team->m_Roster)[0];
    EXPECT_EQ((std::vector<int32_t>{11, 1, 13, -1}),
              (std::vector<int32_t>{pitcher->m_PitcherPosition, pitcher->m_PitcherOrder, pitcher->m_BatterPosition, pitcher->m_BattingOrder}));
    PlayerRecord* fielder = (*team->m_Roster)[1];
    EXPECT_EQ((std::vector<int32_t>{13, -1, 4, 3}),
              (std::vector<int32_t>{fielder->m_PitcherPosition, fielder->m_PitcherOrder, fielder->m_BatterPosition, fielder->m_BattingOrder}));
    EXPECT_EQ(2, pitcher->get_FormCode());
    EXPECT_EQ(2, fielder->get_FormCode()) << "form code 2 for every player of a saved lineup";
    EXPECT_EQ(4, stored->get_FormCode()) << "the user's stored player keeps its form";
    EXPECT_EQ(stored, m_Store->FindPlayer(7001));
    EXPECT_EQ(501, team->get_OwnerKey());
    EXPECT_EQ(0, team->m_LineupValue);

    ASSERT_TRUE(MatchSideBuilder::AddSavedLineupSide(m_Info, 0, m_Store, lineup, true));
    EXPECT_EQ(kSideSetupUserId, m_Info->get_Teams()->FindSide(0)->get_OwnerKey());
    EXPECT_NE(std::string::npos, RaisedBy([this] { MatchSideBuilder::AddSavedLineupSide(m_Info, 0, m_Store, nullptr, false); }).find("NullReference"));
}

class MatchSideChallengeTest : public MatchSideSetupTest
{
protected:
    void SetUp() override
    {
        MatchSideSetupTest::SetUp();
        StorePlayer(8001, kFirstPitcher, 10, 0);
        StorePlayer(8002, kFirstPitcher + 1, 10, 1);
        StorePlayer(8003, kFirstFielder, 2, 0);
        StorePlayer(8004, kFirstFielder + 1, 3, 1);
    }
    static constexpr int32_t kSpecial = kFirstPitcher + 2;
};

TEST_F(MatchSideChallengeTest, TheSpecialPitcherStartsAndAFeaturedStrangerTakesTheBattingOrderZeroPlace)
{
    PlayerRecord* featured = Source(kFirstFielder + 2, 7, 8, 4);
    Recorder log;
    ASSERT_TRUE(MatchSideBuilder::AddChallengeSide(m_Info, 0, 501, m_Store, featured, true, kSpecial));
    TeamInfo* team = Team(0);
    std::vector<int32_t> expected = {kSpecial, kFirstPitcher + 1, kFirstFielder + 2, kFirstFielder + 1};
    expected.resize(25, 0);
    EXPECT_EQ(expected, RosterIds(team->m_Roster));
    PlayerRecord* special = (*team->m_Roster)[0];
    EXPECT_EQ(2147483647, special->get_InstanceId());
    EXPECT_EQ(0, special->m_PitcherOrder) << "the starter's lineup fields";
    EXPECT_EQ(10, special->m_PitcherPosition);
    PlayerRecord* star = (*team->m_Roster)[2];
    EXPECT_EQ(0, star->m_BattingOrder);
    EXPECT_EQ(2, star->m_BatterPosition);
    EXPECT_EQ(101, team->get_OwnerKey());
    EXPECT_TRUE(team->get_IsUser());
    EXPECT_EQ(0, team->m_LineupValue);
    EXPECT_EQ((std::vector<std::string>{"6", "0", "501", std::to_string(kFirstFielder + 2)}), WarningArgs(log));

    // The other side keeps its own entry even for the same team.
    ASSERT_TRUE(MatchSideBuilder::AddChallengeSide(m_Info, 1, 501, m_Store, featured, false, kSpecial));
    ASSERT_EQ(2, TeamCount());
    EXPECT_EQ(102, Team(1)->get_OwnerKey());
}

TEST_F(MatchSideChallengeTest, AFeaturedPlayerOfASquadPersonReplacesOnlyThatPlayer)
{
    PlayerRecord* featured = PlayerRecord::Create(9001, kFirstFielder + 1);
    Game::ChallengeRecord* record = ScriptNew<Game::ChallengeRecord>();
    record->m_Entry = ScriptNew<Game::ChallengeEntry>();
    record->m_Entry->m_Player = featured;
    record->m_Entry->m_TeamId = 501;
    ASSERT_TRUE(MatchSideBuilder::AddChallengeSideFor(m_Info, 1, record, m_Store, kSpecial));
    TeamInfo* team = Team(0);
    EXPECT_EQ(102, team->get_OwnerKey());
    EXPECT_FALSE(team->get_IsUser());
    PlayerRecord* replaced = (*team->m_Roster)[3];
    EXPECT_EQ(9001, replaced->get_InstanceId()) << "the featured player in his person's place";
    EXPECT_EQ(1, replaced->m_BattingOrder);
    EXPECT_EQ(3, replaced->m_BatterPosition);
    EXPECT_EQ(kFirstFielder, (*team->m_Roster)[2]->get_Id()) << "the batting order 0 player stays";
}

TEST_F(MatchSideChallengeTest, NoFeaturedPlayerOrAnUnmakeableSpecialPitcherAddsNothing)
{
    Recorder log;
    EXPECT_FALSE(MatchSideBuilder::AddChallengeSide(m_Info, 0, 501, m_Store, nullptr, false, kSpecial));
    ASSERT_EQ(1u, Own(log, GameLogKind::ErrorFormat).size());
    EXPECT_EQ((std::vector<std::string>{"6"}), Own(log, GameLogKind::ErrorFormat)[0].args);
    EXPECT_NE(std::string::npos,
              RaisedBy([this] { MatchSideBuilder::AddChallengeSide(m_Info, 0, 501, m_Store, Source(kFirstFielder, 2, 0), false, 999); })
                  .find("NullReferenceException"));
    EXPECT_NE(std::string::npos,
              RaisedBy([this] { MatchSideBuilder::AddChallengeSide(m_Info, 0, 501, nullptr, Source(kFirstFielder, 2, 0), false, kSpecial); })
                  .find("NullReferenceException"))
        << "a missing store";
    EXPECT_EQ(0, TeamCount());
}

TEST_F(MatchSideSetupTest, AnEventRosterSideMakesItsPlayersWithTheEventFormLevels)
{
    AddEventRow(501, kFirstFielder, 1, 2);
    AddEventRow(501, kFirstPitcher, 0, 1);
    Game::EventRosterMode::SetFormLevel(kFirstPitcher, 4);
    Game::TeamRosterMode::SetFormLevel(kFirstFielder, 6);
    ASSERT_TRUE(MatchSideBuilder::AddEventRosterSide(m_Info, 1, 501, 0, false));
    TeamInfo* team = Team(0);
    std::vector<int32_t> expected = {kFirstPitcher, kFirstFielder};
    expected.resize(25, 0);
    EXPECT_EQ(expected, RosterIds(team->m_Roster));
    EXPECT_EQ(1, (*team->m_Roster)[0]->m_PitcherPosition);
    EXPECT_EQ(1, (*team->m_Roster)[1]->m_BattingOrder);
    EXPECT_EQ((std::vector<int32_t>{4}), SideSetupFormRequests()) << "the event mode's levels; 0 for a player it does not name";
    EXPECT_EQ(501, team->get_OwnerKey());
    EXPECT_EQ(0, team->m_LineupValue);

    ASSERT_TRUE(MatchSideBuilder::AddEventRosterSide(m_Info, 0, 501, 0, true));
    EXPECT_EQ(kSideSetupUserId, m_Info->get_Teams()->FindSide(0)->get_OwnerKey());
    EXPECT_FALSE(MatchSideBuilder::AddEventRosterSide(m_Info, 0, 502, 0, false)) << "no roster";

    AddEventRow(502, 999, 1, 2);
    EXPECT_NE(std::string::npos, RaisedBy([this] { MatchSideBuilder::AddEventRosterSide(m_Info, 1, 502, 0, false); }).find("NullReferenceException"));
    EXPECT_EQ(2, TeamCount());
}

TEST_F(MatchSideSetupTest, ATeamRosterSideReadsTheFirstRosterTableWithTheTeamModesLevels)
{
    AddTeamRosterRow(501, kFirstPitcher + 1, 10, 0);
    AddTeamRosterRow(501, kFirstFielder + 1, 3, 1);
    Game::TeamRosterMode::SetFormLevel(kFirstFielder + 1, 5);
    Game::EventRosterMode::SetFormLevel(kFirstPitcher + 1, 7);
    ASSERT_TRUE(MatchSideBuilder::AddTeamRosterSide(m_Info, 1, 501, 3, nullptr, 0, 0, false));
    TeamInfo* team = Team(0);
    std::vector<int32_t> expected = {kFirstPitcher + 1, kFirstFielder + 1};
    expected.resize(25, 0);
    EXPECT_EQ(expected, RosterIds(team->m_Roster));
    EXPECT_EQ(501, team->get_OwnerKey()) << "owner id = team id";
    EXPECT_EQ(3, team->m_LineupValue);
    EXPECT_EQ(7, team->get_LookId());
    EXPECT_EQ((std::vector<int32_t>{5}), SideSetupFormRequests());

    ASSERT_TRUE(MatchSideBuilder::AddTeamRosterSideWithLook(m_Info, 1, 501, 3, 9, ScriptingStringNew("Named"), 0, 0, true));
    ASSERT_EQ(1, TeamCount()) << "the same owner id";
    EXPECT_EQ(9, Team(0)->get_LookId());
    EXPECT_EQ("Named", SideSetupText(Team(0)->get_Name()));
    EXPECT_TRUE(Team(0)->get_IsUser());
    EXPECT_EQ(501, Team(0)->get_OwnerKey()) << "the team id even for the user's side";
    EXPECT_FALSE(MatchSideBuilder::AddTeamRosterSide(m_Info, 0, 502, 0, nullptr, 0, 0, false)) << "no roster";
}
// The shipped sample data: its event roster, team roster and preset roster
// each make a side with the shipped players.
TEST(MatchSideSampleData, TheShippedRostersMakeSidesOfKnownPlayers)
{
    char pattern[] = "/tmp/nuvex-sides-XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(pattern));
    const std::string folder = pattern;
    const DataBuilder::PackResult packed = DataBuilder::PackTables(std::string(NUVEX_DATA_DIR) + "/Tables", folder);
    ASSERT_TRUE(packed.ok) << packed.error;
    Game::FolderTextAssetSource source(folder);
    Game::SetTextAssetSource(&source);
    Game::GameBootstrap::UnloadTables();
    ASSERT_TRUE(Game::GameBootstrap::LoadTables());
    {
        MatchInfo* info = Game::MatchNew<MatchInfo>(kSideSetupMode);
        EXPECT_TRUE(MatchSideBuilder::AddEventRosterSide(info, 0, 2401, 0, false));
        EXPECT_TRUE(MatchSideBuilder::AddTeamRosterSide(info, 1, 2301, 0, nullptr, 0, 0, false));
        EXPECT_TRUE(MatchSideBuilder::AddPresetRosterSide(info, 1, 1, 2301, 0, false)) << "season type 1's preset roster of team 2301";
        ASSERT_EQ(2, info->get_Teams()->get_Count()) << "the preset side replaces the team roster side (both owned by team 2301)";
        TeamInfo* event = info->get_Teams()->FindSide(0);
        ASSERT_NE(nullptr, event);
        std::vector<int32_t> ids = RosterIds(event->m_Roster);
        ids.resize(4);
        EXPECT_EQ((std::vector<int32_t>{10001, 10004, 10002, 10003}), ids) << "pitchers first";
        EXPECT_NE(nullptr, event->FindByPitcherSlot()) << "the event side has its starter";
        TeamInfo* preset = info->get_Teams()->FindSide(1);
        ASSERT_NE(nullptr, preset);
        EXPECT_EQ(2301, preset->get_OwnerKey());
        EXPECT_NE(nullptr, preset->FindByPitcherSlot());
        EXPECT_NE(nullptr, Game::TeamLookTable::Get(preset->get_LookId()));
    }
    Game::GameBootstrap::UnloadTables();
    Game::SetTextAssetSource(nullptr);
    std::filesystem::remove_all(folder);
}
}  // namespace
