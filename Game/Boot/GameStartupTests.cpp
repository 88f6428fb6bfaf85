#include <gtest/gtest.h>
#include "Game/Data/Tournament/TournamentModel.h"
#include "Game/Match/Model/GameModeState.h"
#include "Game/Match/Model/MatchInfo.h"
#include "Game/Match/Actors/MissionCondition.h"
#include "Game/UI/UserInfo.h"
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>
#include "Game/Boot/AppKeyHandler.h"
#include "Game/Boot/GameStarter.h"
#include "Game/Boot/GameTableSource.h"
#include "Game/Core/GameOptions.h"
#include "Game/Data/ColorSetTable.h"
#include "Game/Data/GameBootstrap.h"
#include "Game/Data/Inventory.h"
#include "Game/Data/ItemAmount.h"
#include "Game/Data/ItemTable.h"
#include "Game/Data/SessionTables.h"
#include "Game/Data/Hub/DataHub.h"
#include "Game/Data/Hub/LeagueGroups.h"
#include "Game/Data/Players/StatLines.h"
#include "Game/Data/TableRegistry.h"
#include "Game/Match/Actors/EventHub.h"
#include "Game/Match/Actors/MatchPlayer.h"
#include "Game/Match/Actors/MatchRecordStore.h"
#include "Game/Match/Actors/MatchRecords.h"
#include "Game/Match/Actors/MatchSessionState.h"
#include "Game/Match/Session/SessionRecords.h"
#include "Game/Match/Actors/PlayerMatchStats.h"
#include "Game/Match/Ball/PitchLocationTable.h"
#include "Game/Match/Actors/MatchContext.h"
#include "Game/Match/Fielding/CatchMotionTables.h"
#include "Game/Match/Fielding/DefenceFormationTable.h"
#include "Game/Match/Fielding/ThrowMotionTables.h"
#include "Game/Match/Simulation/HighlightPlayResultProcessor.h"
#include "Game/Match/Setup/LeagueMatchBuilder.h"
#include "Game/Match/Model/MatchEntry.h"
#include "Game/Data/Players/PlayerStore.h"
#include "Game/Match/Stage/MatchAudio.h"
#include "Game/UI/TitleStart.h"
#include "Game/UI/GameUi.h"
#include "Game/UI/GameUiTestSupport.h"
#include "Game/UI/SceneLoader.h"
#include "Game/UI/Style/ThemeTable.h"
#include "Game/Data/DailyCallbackScheduler.h"
#include "Game/Data/MissionTables.h"
#include "Game/Data/Inventory.h"
#include "Game/Missions/MissionTracker.h"
#include "Game/Net/LoginSequence.h"
#include "Game/Net/ResponseHandlers.h"
#include "Game/Net/ServerProtocol.h"
#include "Game/UI/Style/UiStyleTable.h"
#include "Tools/DataBuilder/TablePacker.h"

namespace
{
using Game::GameBootstrap;

// The sample tables packed into a folder of their own, read through the
// folder source for the life of the fixture.
class GameStartupTest : public GameUiTesting::GameUiFixture
{
protected:
    void SetUp() override
    {
        GameUiFixture::SetUp();
        char pattern[] = "/tmp/nuvex-boot-XXXXXX";
        ASSERT_NE(nullptr, mkdtemp(pattern));
        m_Folder = pattern;
        const DataBuilder::PackResult packed = DataBuilder::PackTables(std::string(NUVEX_DATA_DIR) + "/Tables", m_Folder);
        ASSERT_TRUE(packed.ok) << packed.error;
        m_Source = std::make_unique<Game::FolderTextAssetSource>(m_Folder);
        Game::SetTextAssetSource(m_Source.get());
        GameBootstrap::UnloadTables();
        GameBootstrap::set_IsInitialized(false);
        Game::MatchPlayer::s_PitcherLineOf = nullptr;
    }
    void TearDown() override
    {
        if (GameBootstrap::get_IsInitialized())
            GameBootstrap::Reset();
        GameBootstrap::UnloadTables();
        Game::SetTextAssetSource(nullptr);
        std::filesystem::remove_all(m_Folder);
        GameUiFixture::TearDown();
    }

    std::string m_Folder;
    std::unique_ptr<Game::FolderTextAssetSource> m_Source;
};

TEST_F(GameStartupTest, InitializeStartsEveryBuiltServiceAndResetTakesThemDown)
{
    ASSERT_TRUE(GameBootstrap::Initialize());
    EXPECT_TRUE(GameBootstrap::get_IsInitialized());
    EXPECT_GT(Game::TableRegistry::get_Instance()->get_Count(), 0);
    EXPECT_TRUE(Game::TableRegistry::get_Instance()->get_PassComplete());
    ASSERT_NE(nullptr, GameBootstrap::s_Shortcuts) << "the shortcuts are registered";
    EXPECT_NE(nullptr, GameBootstrap::s_PersistentRoot);
    ASSERT_NE(nullptr, Game::MatchSessionState::s_Instance);
    EXPECT_NE(nullptr, Game::MatchSessionState::s_Instance->m_MatchInfo) << "MatchSessionState.Init made the session's match";
    EXPECT_EQ(Game::SessionConstantTable::Get(0), Game::MatchSessionState::s_Instance->m_SlotCount) << "its slots from the session constants";
    ASSERT_NE(nullptr, Game::DataHub::s_Instance);
    EXPECT_NE(nullptr, Game::DataHub::s_Instance->m_Players) << "DataHub.Init made the stores";
    EXPECT_NE(nullptr, Game::DataHub::s_Instance->m_HubSlots);

    EXPECT_NE(nullptr, Game::UiStyleTable::get_Instance()->m_Colors) << "the palette is made";
    EXPECT_EQ("A 8, B 8", ScriptingStringToUtf8(Game::PitchLocationTable::get_Instance()->CountsText())) << "the pitch paths are loaded";
    EXPECT_NE(nullptr, Game::DailyCallbackScheduler::get_Instance()->m_Entries) << "the timer scheduler's list is made";
    Game::DailyCallbackScheduler::get_Instance()->Start(60);
    EXPECT_NE(nullptr, Game::CatchMotionTable::GetRow(101)) << "the catch motions are loaded";
    EXPECT_GT(Game::CatchConditionTable10::GetRows()->m_Size, 0) << "the catch conditions are loaded";
    EXPECT_NE(nullptr, Game::DefenceFormationTable::Find(0, 1)) << "the defence formations are loaded";
    EXPECT_NE(nullptr, Game::ThrowMotionTable::GetRow(1)) << "the throw motions are loaded";
    EXPECT_NE(nullptr, Game::ReceiveMotionTable::GetRow(2)) << "the receive motions are loaded";
    EXPECT_GT(Game::ThrowMotionRuleTable::get_Rules()->m_Size, 0) << "the throw motion rules are loaded";
    EXPECT_GT(Game::ReceiveMotionRuleTable::get_Rules()->m_Size, 0) << "the receive motion rules are loaded";
    EXPECT_EQ(&Game::HighlightPlayResultProcessor::Make, Game::MatchContext::s_HighlightMaker) << "highlight matches get their processor";
    ASSERT_NE(nullptr, Game::MissionCondition::s_MyTeamId) << "the mission conditions know the user's team";
    Game::UserInfo::get_Instance()->set_MyTeamId(4321);
    EXPECT_EQ(4321, Game::MissionCondition::s_MyTeamId());

    // A match player's pitch count reaches his own pitching line.
    ASSERT_NE(nullptr, Game::MatchPlayer::s_PitcherLineOf);
    auto* stats = ScriptNew<Game::PlayerMatchStats>();
    stats->Construct(7, 1001, 1, 23);
    ASSERT_NE(nullptr, stats->get_Pitching());
    EXPECT_EQ(stats->get_Pitching(), Game::MatchPlayer::s_PitcherLineOf(stats));
    EXPECT_EQ(nullptr, Game::MatchPlayer::s_PitcherLineOf(nullptr));

    // The match audio's sound service reaches the game sound manager's effects.
    ASSERT_NE(nullptr, Game::MatchAudio::get_Service());
    Game::DefaultGameUi().Calls().clear();
    Game::MatchAudio::ServicePlaySound(10, true, 0.0f, 0.0f);
    Game::MatchAudio::ServiceStopSound(10, 0.5f);
    Game::MatchAudio::ServiceStopAllSounds();
    EXPECT_EQ((std::vector<std::string>{"PlayEffect 10 1 0 0", "StopEffect 10 0.5", "StopAllEffects"}), Game::DefaultGameUi().Calls());

    GameBootstrap::Reset();
    EXPECT_EQ(nullptr, Game::MatchAudio::get_Service()) << "the sound service is cleared";
    EXPECT_FALSE(GameBootstrap::get_IsInitialized());
    EXPECT_EQ(0, Game::TableRegistry::get_Instance()->get_Count()) << "the tables are unloaded";
    EXPECT_EQ(0, GameBootstrap::s_Shortcuts->get_Count()) << "the shortcuts are cleared";
    EXPECT_EQ(nullptr, Game::MatchPlayer::s_PitcherLineOf);
    EXPECT_EQ(nullptr, Game::CatchMotionTable::GetRow(101)) << "the catch tables are unloaded";
    EXPECT_EQ(0, Game::CatchConditionTable10::GetRows()->m_Size);
    EXPECT_EQ(nullptr, Game::DefenceFormationTable::Find(0, 1)) << "the formations are unloaded";
    EXPECT_EQ(nullptr, Game::ThrowMotionTable::GetRow(1)) << "the throw tables are unloaded";
    EXPECT_EQ(nullptr, Game::ReceiveMotionTable::GetRow(2));
    EXPECT_EQ(0, Game::ThrowMotionRuleTable::get_Rules()->m_Size);
    EXPECT_EQ(0, Game::ReceiveMotionRuleTable::get_Rules()->m_Size);
    EXPECT_EQ(nullptr, Game::MatchContext::s_HighlightMaker);
    EXPECT_EQ(nullptr, Game::MissionCondition::s_MyTeamId);
    EXPECT_EQ(nullptr, Game::UiStyleTable::get_Instance()->m_Colors) << "the palette is released";
    EXPECT_EQ(nullptr, Game::DailyCallbackScheduler::get_Instance()->m_Timer) << "the timer scheduler is reset";
    EXPECT_EQ("A 0, B 0", ScriptingStringToUtf8(Game::PitchLocationTable::get_Instance()->CountsText())) << "the pitch paths are cleared";

    // A restart initialises the same managers again.
    ASSERT_TRUE(GameBootstrap::Initialize());
    EXPECT_NE(nullptr, Game::MatchPlayer::s_PitcherLineOf);
}

TEST_F(GameStartupTest, InitializeCreatesTheGameWideReplyHandling)
{
    Game::ResponseHandlers::s_Instance = nullptr;
    ASSERT_TRUE(GameBootstrap::Initialize());
    EXPECT_NE(nullptr, Game::ResponseHandlers::s_Instance) << "the reply handling lives from start-up on";
}

// The event hub is one of the start-up's managers: the reply handling
// raises through it (7610's granted players), a reset releases it.
TEST_F(GameStartupTest, InitializeStartsTheEventHubAndGivesTheReplyHandlingItsRaise)
{
    Game::ResponseHandlers::s_RaiseEvent = nullptr;
    ASSERT_TRUE(GameBootstrap::Initialize());
    EXPECT_NE(nullptr, Game::EventHub::get_Instance()->m_Listeners) << "listeners can register from start-up on";
    EXPECT_EQ(&Game::EventHub::Raise, Game::ResponseHandlers::s_RaiseEvent);
    GameBootstrap::Reset();
    EXPECT_EQ(nullptr, Game::EventHub::get_Instance()->m_Listeners) << "a reset releases the hub's map";
    EXPECT_EQ(nullptr, Game::ResponseHandlers::s_RaiseEvent);
    ASSERT_TRUE(GameBootstrap::Initialize());
    EXPECT_NE(nullptr, Game::EventHub::get_Instance()->m_Listeners) << "a restart starts the hub again, empty";
}

TEST_F(GameStartupTest, InitializeCreatesAnEmptyInventoryAndResetEmptiesIt)
{
    Game::Inventory::s_Instance = nullptr;
    ASSERT_TRUE(GameBootstrap::Initialize());
    ASSERT_NE(nullptr, Game::Inventory::s_Instance) << "the login's inventory notice has its store from start-up on";
    EXPECT_EQ(0, Game::Inventory::get_Instance()->get_Count());
    Game::Inventory::get_Instance()->AddOrUpdate(1, 900, 1, 0, 0, 0);
    GameBootstrap::Reset();
    EXPECT_EQ(0, Game::Inventory::get_Instance()->get_Count()) << "a reset game holds no items";
}

TEST_F(GameStartupTest, InitializeInstallsTheItemTableLookupsOfInventoryLinesAndAmounts)
{
    Game::Inventory::s_HasItemRow = nullptr;
    Game::ItemAmount::s_RowLookup = nullptr;
    ASSERT_TRUE(GameBootstrap::Initialize());
    ASSERT_NE(nullptr, Game::Inventory::s_HasItemRow);
    ASSERT_NE(nullptr, Game::ItemAmount::s_RowLookup);
    const int32_t coin = Game::ItemTable::GetIdOfCategory1();
    ASSERT_GT(coin, 0) << "the sample item table holds a category-1 item";
    EXPECT_EQ(Game::ItemTable::Get(coin), Game::ItemAmount::New(coin, 1)->get_Row());
    EXPECT_NE(nullptr, Game::Inventory::get_Instance()->AddOrUpdate(1, coin, 1, 0, 0, 0));
    EXPECT_EQ(nullptr, Game::Inventory::get_Instance()->AddOrUpdate(2, 987654, 1, 0, 0, 0)) << "an item the table does not hold makes no slot";
    EXPECT_EQ(1, Game::Inventory::get_Instance()->get_Count());
    GameBootstrap::Reset();
    Game::Inventory::s_HasItemRow = nullptr;
    Game::ItemAmount::s_RowLookup = nullptr;
}

TEST_F(GameStartupTest, InitializeGivesTheRequestsTheSessionStateAndItsInvitation)
{
    ASSERT_TRUE(GameBootstrap::Initialize());
    const Game::MatchSessionAccess access = Game::ServerProtocol::s_MatchSession;
    ASSERT_NE(nullptr, access.state);
    ASSERT_NE(nullptr, access.storeInvite);
    ASSERT_NE(nullptr, access.readInvite);
    Game::MatchSessionState* session = Game::MatchSessionState::get_Instance();
    session->m_LobbyState = Game::LobbyState::kStarting;
    EXPECT_EQ(Game::LobbyState::kStarting, access.state()) << "a challenge reads the lobby state";

    access.storeInvite(4711, 2, 77);
    EXPECT_EQ(4711, session->m_Entry->m_TeamId);
    uint8_t mode = 0;
    int32_t kindCode = 0;
    access.readInvite(mode, kindCode);
    EXPECT_EQ(2, mode);
    EXPECT_EQ(77, kindCode) << "the answer sends back what the challenge stored";
    // A received invitation keeps the challenge's target; its answer flag
    // is stored and read back.
    ASSERT_NE(nullptr, access.storeIncoming);
    ASSERT_NE(nullptr, access.setAnswer);
    ASSERT_NE(nullptr, access.answer);
    ASSERT_NE(nullptr, access.target);
    access.storeIncoming(3, 88);
    access.setAnswer(1);
    EXPECT_EQ(3, session->m_Entry->m_Level);
    EXPECT_EQ(88, session->m_Entry->m_Value);
    EXPECT_EQ(1, access.answer());
    EXPECT_EQ(4711, access.target());

    EXPECT_EQ(&Game::ServerProtocol::RequestClubData, Game::LoginSequence::s_RequestRoster) << "the login asks for the club's roster";
    ASSERT_NE(nullptr, Game::ServerProtocol::s_SetGameMode);
    Game::ServerProtocol::s_SetGameMode(4, 30);
    EXPECT_EQ(4, Game::GameModeState::get_Mode()) << "a tournament match's connection sets the game mode";
    EXPECT_EQ(30, Game::GameModeState::get_SubType());
    // Both tournament models carry a reset match description of their mode.
    Game::Singleton<Game::TournamentHub>::s_Instance = nullptr;
    Game::TournamentHub* hub = Game::TournamentHub::get_Instance();
    auto* live = ScriptAs<Game::MatchInfo>(hub->get_FirstModel()->m_Match);
    auto* demo = ScriptAs<Game::MatchInfo>(hub->get_SecondModel()->m_Match);
    ASSERT_NE(nullptr, live);
    ASSERT_NE(nullptr, demo);
    EXPECT_EQ(4, live->get_Mode());
    EXPECT_EQ(30, live->get_SubMode());
    EXPECT_EQ(31, demo->get_SubMode());
    Game::ServerProtocol::s_SetGameMode(4, 30);
    EXPECT_EQ(live, Game::GameModeState::get_MatchInfo()) << "the live model's match description";
    Game::GameModeState::SetWithMatchInfo(nullptr, 0, 0);
    Game::Singleton<Game::TournamentHub>::s_Instance = nullptr;

    GameBootstrap::Reset();
    EXPECT_EQ(nullptr, Game::ServerProtocol::s_MatchSession.state) << "reset takes the access away";
    EXPECT_EQ(nullptr, Game::LoginSequence::s_RequestRoster);
    EXPECT_EQ(nullptr, Game::ServerProtocol::s_SetGameMode);
    EXPECT_EQ(nullptr, Game::TournamentModelBase::s_MakeMatch);
    session->Reset();
}

TEST_F(GameStartupTest, InitializeGivesTheMatchConnectionTheSessionKeyItsModeAndTheStoredMatchConnect)
{
    ASSERT_TRUE(GameBootstrap::Initialize());
    const Game::MatchSessionAccess access = Game::ServerProtocol::s_MatchSession;
    ASSERT_NE(nullptr, access.storeMatchKey);
    ASSERT_NE(nullptr, access.matchKey);
    Game::MatchSessionState* session = Game::MatchSessionState::get_Instance();
    access.storeMatchKey(5150);
    EXPECT_EQ(5150, access.matchKey()) << "the session match's key is the match server's match id";
    EXPECT_EQ(5150, session->GetMatchInfo()->m_Rules->m_FirstValue);
    Game::ServerProtocol::s_SetGameMode(1, 0);
    EXPECT_EQ(1, Game::GameModeState::get_Mode());
    EXPECT_EQ(session->GetMatchInfo(), Game::GameModeState::get_MatchInfo()) << "the session's connection plays the session's match";
    EXPECT_EQ(&Game::ServerProtocol::ConnectStoredMatchServer, Game::ServerProtocol::s_ConnectStoredMatch);
    EXPECT_NE(nullptr, Game::ServerProtocol::s_LoadScene);
    Game::GameModeState::SetWithMatchInfo(nullptr, 0, 0);

    GameBootstrap::Reset();
    EXPECT_EQ(nullptr, Game::ServerProtocol::s_MatchSession.matchKey);
    EXPECT_EQ(nullptr, Game::ServerProtocol::s_ConnectStoredMatch);
    EXPECT_EQ(nullptr, Game::ServerProtocol::s_LoadScene);
    session->Reset();
}

TEST_F(GameStartupTest, InitializeGivesTheRankedLaddersTheirStatSheetsAndResetTakesThemAway)
{
    ASSERT_TRUE(GameBootstrap::Initialize());
    Game::LeagueGroupData* data = ScriptNew<Game::LeagueGroupData>();
    Game::PitcherStatLine* line = data->GetOrAddPitcher(7, 100, 2);
    ASSERT_NE(nullptr, line) << "the ladders keep stat lines once start-up ran";
    EXPECT_EQ(line, data->GetOrAddPitcher(7, 100, 2));
    EXPECT_NE(nullptr, data->get_Stats());
    GameBootstrap::Reset();
    EXPECT_EQ(nullptr, Game::LeagueGroupData::s_Sheets.pitcher) << "reset takes the sheet operations away";
}

TEST_F(GameStartupTest, InitializeLetsTheLeagueDrawBuildItsMatchAndResetTakesTheBuilderAway)
{
    ASSERT_TRUE(GameBootstrap::Initialize());
    EXPECT_EQ(&Game::LeagueMatchBuilder::Build, Game::ModeRecordStore::s_Match.build);
    EXPECT_EQ(&Game::LeagueMatchBuilder::MarkedPlayer, Game::ModeRecordStore::s_Match.markedPlayer);
    Game::DataHub* hub = Game::DataHub::get_Instance();
    Game::MatchStore* saved = hub->get_MatchStore();
    hub->set_MatchStore(ScriptNew<Game::MatchStore>());
    // A computer club of the sample data on side 0, the user's empty club
    // on side 1.
    Game::ModeRecordStore* draw = ScriptNew<Game::ModeRecordStore>();
    draw->m_Record->m_A = 4;
    Game::LeagueMatchSide* computer = draw->GetSide0();
    computer->m_SideFlag = 0;
    computer->m_ValueC = 2201;
    computer->m_Level = 6;
    computer->m_Players = Game::PlayerStore::CreateForTeam(2201);
    ASSERT_NE(nullptr, computer->m_Players) << "the sample club has a roster";
    draw->GetSide1()->m_SideFlag = 1;
    draw->BuildMatchInfo();
    auto* info = static_cast<Game::MatchInfo*>(hub->get_MatchStore()->m_MatchInfo);
    ASSERT_NE(nullptr, info) << "the draw's match is built through the installed builder";
    EXPECT_EQ(2, info->m_Mode);
    EXPECT_EQ(10, info->m_SubMode);
    EXPECT_EQ(3, info->m_KindValue) << "league kind 4";
    ASSERT_NE(nullptr, info->m_Entry);
    EXPECT_EQ(6, info->m_Entry->m_AwaySide->m_SideValue);
    Game::TeamInfo* away = info->m_Teams->FindSide(0);
    ASSERT_NE(nullptr, away) << "the sample club plays";
    EXPECT_EQ(2201, away->m_TeamId);
    hub->set_MatchStore(saved);

    GameBootstrap::Reset();
    EXPECT_EQ(nullptr, Game::ModeRecordStore::s_Match.build) << "reset takes the builder away";
    EXPECT_EQ(nullptr, Game::ModeRecordStore::s_Match.markedPlayer);
}

TEST_F(GameStartupTest, InitializeBuildsTheMissionTrackerFromTheTablesAndResetDropsItsStores)
{
    Game::MissionTracker* tracker = Game::MissionTracker::get_Instance();
    tracker->Reset();
    ASSERT_TRUE(GameBootstrap::Initialize());
    ASSERT_NE(nullptr, tracker->get_Missions()) << "the mission store is built";
    EXPECT_NE(nullptr, tracker->get_TrackStore());
    EXPECT_NE(nullptr, tracker->get_RecordStore());
    EXPECT_NE(nullptr, tracker->get_ExtraStore());
    int32_t group = 0;
    EXPECT_NE(nullptr, Game::MissionTracker::FirstOpen(group)) << "the sample groups are tracked";
    EXPECT_EQ(Game::MissionGroupTable::GetRowByIndex(0)->m_GroupId, group);
    EXPECT_FALSE(Game::MissionTracker::AllDone());
    GameBootstrap::Reset();
    EXPECT_EQ(nullptr, tracker->get_Missions()) << "reset drops the stores";
    EXPECT_EQ(nullptr, tracker->get_TrackStore());
    EXPECT_TRUE(Game::MissionTracker::AllDone());
}

TEST_F(GameStartupTest, AMalformedTableEndsInitializeWithTheGameNotInitialised)
{
    std::filesystem::path club = std::filesystem::path(m_Folder) / "Tables" / "ClubTable.txt";
    std::FILE* file = std::fopen(club.c_str(), "wb");
    ASSERT_NE(nullptr, file);
    std::fputs("x\t1\n", file);
    std::fclose(file);
    EXPECT_THROW(GameBootstrap::Initialize(), ScriptingManagedException);
    EXPECT_FALSE(GameBootstrap::get_IsInitialized());
    EXPECT_EQ(nullptr, Game::MatchPlayer::s_PitcherLineOf);
}

TEST(GameStarter, TheFirstSceneIsTheDownloadSceneOnlyWhenBundlesAreDownloaded)
{
    EXPECT_EQ(static_cast<int32_t>(Game::SceneId::Download), Game::GameStarter::FirstSceneFor(1));
    EXPECT_EQ(static_cast<int32_t>(Game::SceneId::Title), Game::GameStarter::FirstSceneFor(0));
    EXPECT_EQ(static_cast<int32_t>(Game::SceneId::Title), Game::GameStarter::FirstSceneFor(2));
}

TEST(GameTableSource, CountsTheRowsTheTableReaderReads)
{
    struct Case
    {
        std::string text;
        int64_t rows;
    };
    const Case cases[] = {
        {"", 0},
        {"1\t2", 1},
        {"1\n2\n", 2},
        {"1\r\n2\r\n3", 3},
        {"1\r2\r", 2},
        {"#VER\t3\n1\n2\n", 2},
        {"1\n\n2\n", 1},
        {"1\r\r2", 1},
        {"\xEF\xBB\xBF" "1\n2", 2},
        {"\n1", 0},
        {" \n", 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.rows, Game::GameTableSource::CountRows(reinterpret_cast<const uint8_t*>(c.text.data()), static_cast<int64_t>(c.text.size())))
            << "'" << c.text << "'";
}

Game::ThemeRow* GameStartupTestTheme(int32_t id)
{
    if (id != 7)
        return nullptr;
    Game::ThemeRow* row = ScriptNew<Game::ThemeRow>();
    row->m_Id = id;
    row->m_ColorSetId = 1;
    return row;
}

TEST_F(GameStartupTest, InitializeFillsThePaletteFromTheThemeOfTheOptionsPaletteKey)
{
    Game::SetThemeRowLookup(&GameStartupTestTheme);
    Game::GameOptions::set_PaletteKey(7);
    ASSERT_TRUE(GameBootstrap::Initialize());
    Game::GameOptions::set_PaletteKey(0);
    Game::SetThemeRowLookup(nullptr);
    // The sample colour sets: three shared colours, then set 1's three.
    ASSERT_EQ(6, Game::UiStyleTable::get_ColorCount());
    EXPECT_EQ(1, Game::UiStyleTable::GetColorAt(0)->m_Id);
    EXPECT_EQ(10, Game::UiStyleTable::GetColorAt(3)->m_Id);
    EXPECT_EQ(Game::ColorSetTable::GetSet(1), Game::ColorSetTable::GetCurrentSet());
    GameBootstrap::Reset();
    EXPECT_EQ(0, Game::UiStyleTable::get_ColorCount());
}
}  // namespace

TEST_F(GameStartupTest, EachTitleStartAfterInitializeMakesANewMatchRecordHolder)
{
    Game::TitleStart::s_MakeMatchRecords = nullptr;
    Game::MatchRecordHolder::s_Instance = nullptr;
    ASSERT_TRUE(GameBootstrap::Initialize());
    ASSERT_NE(nullptr, Game::TitleStart::s_MakeMatchRecords) << "start-up installs the title's holder";
    Game::AppKeyHandler* keys = Game::AppKeyHandler::s_Instance;
    EXPECT_NE(nullptr, keys) << "start-up installs the frame tick and the keys";
    GameBootstrap::Reset();
    ASSERT_TRUE(GameBootstrap::Initialize());
    EXPECT_EQ(keys, Game::AppKeyHandler::s_Instance) << "a second start-up keeps the handler";
    Game::TitleStart::Run();
    Game::MatchRecordHolder* first = Game::MatchRecordHolder::get_Instance();
    ASSERT_NE(nullptr, first);
    Game::TitleStart::Run();
    Game::MatchRecordHolder* second = Game::MatchRecordHolder::get_Instance();
    EXPECT_NE(first, second);
    EXPECT_NE(first->m_Store, second->m_Store);
    Game::MatchRecordHolder::s_Instance = nullptr;
    Game::MatchRecordStore::s_Current = nullptr;
}
