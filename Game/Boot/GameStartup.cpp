// GameBootstrap's start-up and reset (the class is declared in
// Game/Data/GameBootstrap.h): above every game library, so that each
// manager it creates is reachable from here. Managers of subsystems not
// built yet take their places in the order when they land.
#include "Game/Boot/AppKeyHandler.h"
#include "Game/Boot/MatchSoundService.h"
#include "Game/Core/GameOptions.h"
#include "Game/Data/DailyCallbackScheduler.h"
#include "Game/Data/GameBootstrap.h"
#include "Game/Data/Hub/DataHub.h"
#include "Game/Data/Inventory.h"
#include "Game/Data/ItemAmount.h"
#include "Game/Data/ItemTable.h"
#include "Game/Data/Hub/LeagueGroups.h"
#include "Game/Data/Players/StatLines.h"
#include "Game/Match/Actors/EventHub.h"
#include "Game/Match/Actors/MatchPlayer.h"
#include "Game/Match/Actors/MatchRecordStore.h"
#include "Game/Match/Actors/MatchRecords.h"
#include "Game/Match/Actors/MatchSessionState.h"
#include "Game/Match/Session/SessionRecords.h"
#include "Game/Match/Actors/PlayerMatchStats.h"
#include "Game/Match/Actors/MatchContext.h"
#include "Game/Match/Actors/MissionCondition.h"
#include "Game/Match/Ball/PitchLocationTable.h"
#include "Game/Match/Fielding/CatchMotionTables.h"
#include "Game/Match/Fielding/DefenceFormationTable.h"
#include "Game/Match/Fielding/ThrowMotionTables.h"
#include "Game/Data/Tournament/TournamentModel.h"
#include "Game/Match/Model/GameModeState.h"
#include "Game/Match/Model/MatchInfo.h"
#include "Game/Match/Model/MatchNew.h"
#include "Game/Match/Model/LadderSheets.h"
#include "Game/Match/Simulation/HighlightPlayResultProcessor.h"
#include "Game/Match/Setup/LeagueMatchBuilder.h"
#include "Game/Missions/MissionTracker.h"
#include "Game/Net/LoginSequence.h"
#include "Game/Net/ResponseHandlers.h"
#include "Game/Net/ServerProtocol.h"
#include "Game/UI/SceneLoader.h"
#include "Game/UI/Style/UiStyleTable.h"
#include "Game/UI/TitleStart.h"
#include "Game/UI/UserInfo.h"

namespace Game
{
namespace
{
// A match player's pitching line: his statistics' own, so that the pitch
// count he builds up is the one his line shows.
PitcherStatLine* GameStartupPitcherLineOf(PlayerMatchStats* stats)
{
    return stats != nullptr ? stats->get_Pitching() : nullptr;
}

// The signed-in user's team id, which picks the user's sheet of a match
// result for the mission conditions.
// The game mode a tournament match's connection sets, with the live
// tournament model's match description.
void GameStartupSetGameMode(int32_t mode, int32_t subMode)
{
    // The match session's match server plays the session's match; the
    // tournament's plays the tournament model's.
    if (mode == 1)
    {
        GameModeState::SetWithMatchInfo(ScriptNotNull(MatchSessionState::get_Instance())->GetMatchInfo(), mode, subMode);
        return;
    }
    GameModeState::SetWithMatchInfo(ScriptAs<MatchInfo>(TournamentHub::Live()->m_Match), mode, subMode);
}

// A tournament model's match description: a reset match of the mode.
ScriptingObject* GameStartupTournamentMatch(int32_t mode, int32_t subMode)
{
    MatchInfo* info = MatchNew<MatchInfo>(mode, subMode);
    info->ResetForSetup();
    return info;
}

int32_t GameStartupMyTeamId()
{
    return ScriptNotNull(UserInfo::get_Instance())->get_MyTeamId();
}

// The catch motion table, the ten catch condition tables, the defence
// formations and the throw and receive motion tables: the fielders' data, in
// the match library and so loaded here beside the tables.
void GameStartupForEachCatchTable(void (*apply)(IDataTable* table))
{
    apply(CatchMotionTable::get_Instance());
    apply(CatchConditionTable1::get_Instance());
    apply(CatchConditionTable2::get_Instance());
    apply(CatchConditionTable3::get_Instance());
    apply(CatchConditionTable4::get_Instance());
    apply(CatchConditionTable5::get_Instance());
    apply(CatchConditionTable6::get_Instance());
    apply(CatchConditionTable7::get_Instance());
    apply(CatchConditionTable8::get_Instance());
    apply(CatchConditionTable9::get_Instance());
    apply(CatchConditionTable10::get_Instance());
    apply(DefenceFormationTable::get_Instance());
    apply(ThrowMotionRuleTable::get_Instance());
    apply(ThrowMotionTable::get_Instance());
    apply(ReceiveMotionRuleTable::get_Instance());
    apply(ReceiveMotionTable::get_Instance());
}
// The reply handling reads the session's lobby state (a challenge waits
// while a match starts) and keeps the challenge in its invitation record.
int32_t GameStartupSessionState()
{
    return ScriptNotNull(MatchSessionState::get_Instance())->m_LobbyState;
}

void GameStartupStoreInvite(int32_t targetUserId, uint8_t mode, int32_t kindCode)
{
    MatchSessionState* session = ScriptNotNull(MatchSessionState::get_Instance());
    ScriptNotNull(session->m_Entry)->m_TeamId = targetUserId;
    session->SetInvitation(mode, kindCode);
}

void GameStartupReadInvite(uint8_t& mode, int32_t& kindCode)
{
    EntryRequest* invitation = ScriptNotNull(ScriptNotNull(MatchSessionState::get_Instance())->m_Entry);
    mode = invitation->m_Level;
    kindCode = invitation->m_Value;
}

void GameStartupStoreIncomingInvite(uint8_t mode, int32_t value)
{
    ScriptNotNull(MatchSessionState::get_Instance())->SetInvitation(mode, value);
}

void GameStartupSetInviteAnswer(uint8_t flag)
{
    ScriptNotNull(ScriptNotNull(MatchSessionState::get_Instance())->m_Entry)->m_Answer = flag;
}

uint8_t GameStartupInviteAnswer()
{
    return ScriptNotNull(ScriptNotNull(MatchSessionState::get_Instance())->m_Entry)->m_Answer;
}

int32_t GameStartupInviteTarget()
{
    return ScriptNotNull(ScriptNotNull(MatchSessionState::get_Instance())->m_Entry)->m_TeamId;
}

// A match server's match id is the session match's key: its first rules
// value (kept pending until the session has its match).
void GameStartupStoreMatchKey(int32_t matchId)
{
    MatchSessionState* session = ScriptNotNull(MatchSessionState::get_Instance());
    session->SetPendingRulesValue(matchId);
    if (session->HasMatchInfo())
        session->ApplyPendingRulesValue();
}

void GameStartupLoadScene(int32_t scene, int32_t parameter, bool immediate)
{
    SceneLoader::LoadWithParam(static_cast<SceneId>(scene), parameter, immediate);
}

int32_t GameStartupMatchKey()
{
    MatchSessionState* session = ScriptNotNull(MatchSessionState::get_Instance());
    MatchInfo* info = session->GetMatchInfo();
    return info != nullptr && info->m_Rules != nullptr ? info->m_Rules->m_FirstValue : 0;
}
bool GameStartupHasItemRow(int32_t itemId)
{
    return ItemTable::Get(itemId) != nullptr;
}

ScriptingObject* GameStartupItemRow(int32_t itemId)
{
    return ItemTable::Find(itemId);
}

void GameStartupMakeMatchRecords()
{
    MatchRecordHolder::Create();
}
}  // namespace

bool GameBootstrap::Initialize()
{
    LoadTables();
    // The recorded pitch paths load with the tables.
    ScriptNotNull(PitchLocationTable::get_Instance())->Init();
    // A missing catch or throw table stays empty: the catch plan then finds
    // no motion, a throw or a reception none either.
    GameStartupForEachCatchTable([](IDataTable* table) { ScriptNotNull(table)->Load(); });
    RegisterIds();
    GetPersistentRoot();
    // The managers, in the start-up order (RefreshTimer, SeasonFlow,
    // FeatureModel and the others after MissionTracker but the inventory
    // are not built yet). The daily callback scheduler is the
    // start-up order's timer scheduler.
    ScriptNotNull(DailyCallbackScheduler::get_Instance())->Init();
    ScriptNotNull(MatchSessionState::get_Instance())->Init();
    ScriptNotNull(DataHub::get_Instance())->Init();
    ScriptNotNull(MissionTracker::get_Instance())->Init();
    ScriptNotNull(Inventory::get_Instance())->Reset();
    ScriptNotNull(EventHub::get_Instance())->Init();
    // Inventory lines and item amounts look their items up in the item
    // table: a line of an item it does not hold makes no slot.
    Inventory::s_HasItemRow = &GameStartupHasItemRow;
    ItemAmount::s_RowLookup = &GameStartupItemRow;
    // The game-wide reply handling, for the run; the network runner routes
    // to it from its first frame.
    ScriptNotNull(ResponseHandlers::get_Instance());
    ResponseHandlers::s_RaiseEvent = &EventHub::Raise;
    ServerProtocol::s_MatchSession = MatchSessionAccess{&GameStartupSessionState, &GameStartupStoreInvite, &GameStartupReadInvite};
    ServerProtocol::s_MatchSession.storeIncoming = &GameStartupStoreIncomingInvite;
    ServerProtocol::s_MatchSession.setAnswer = &GameStartupSetInviteAnswer;
    ServerProtocol::s_MatchSession.answer = &GameStartupInviteAnswer;
    ServerProtocol::s_MatchSession.target = &GameStartupInviteTarget;
    ServerProtocol::s_MatchSession.storeMatchKey = &GameStartupStoreMatchKey;
    ServerProtocol::s_MatchSession.matchKey = &GameStartupMatchKey;
    // 7213's kinds 3 and 7 connect the match store's match.
    ServerProtocol::s_ConnectStoredMatch = &ServerProtocol::ConnectStoredMatchServer;
    ServerProtocol::s_LoadScene = &GameStartupLoadScene;
    // After the login data, a club not yet loaded asks for its roster (7400).
    LoginSequence::s_RequestRoster = &ServerProtocol::RequestClubData;
    // The tournament models make their match descriptions; a tournament
    // match's connection switches the game mode to the live one's.
    TournamentModelBase::s_MakeMatch = &GameStartupTournamentMatch;
    ServerProtocol::s_SetGameMode = &GameStartupSetGameMode;
    ScriptNotNull(TournamentHub::get_Instance());
    UiStyleTable::Init(GameOptions::get_PaletteKey());
    MatchPlayer::s_PitcherLineOf = &GameStartupPitcherLineOf;
    // The game sound manager's part: the match audio's sound service.
    MatchAudio::set_Service(&MatchSoundService::Shared());
    // Highlight matches (kinds 3 and 6) simulate through the highlight
    // processor.
    MatchContext::s_HighlightMaker = &HighlightPlayResultProcessor::Make;
    MissionCondition::s_MyTeamId = &GameStartupMyTeamId;
    // The ranked ladders keep their stat lines in the match model's sheets.
    LeagueGroupData::s_Sheets = LadderSheets::Access();
    // Each title start-up makes the match record holder anew.
    TitleStart::s_MakeMatchRecords = &GameStartupMakeMatchRecords;
    // The league-match draw builds its match description in the match
    // library.
    ModeRecordStore::s_Match = LeagueMatchBuilder::Access();
    // The managers' frame tick and the key shortcuts, every frame.
    AppKeyHandler::Install();
    set_IsInitialized(true);
    return true;
}

void GameBootstrap::Tick()
{
    ScriptNotNull(DailyCallbackScheduler::get_Instance())->Tick();
}

void GameBootstrap::Reset()
{
    set_IsInitialized(false);
    UnloadTables();
    ScriptNotNull(PitchLocationTable::get_Instance())->Clear();
    GameStartupForEachCatchTable([](IDataTable* table) { ScriptNotNull(table)->Unload(); });
    ClearShortcuts();
    ScriptNotNull(DataHub::get_Instance())->Reset();
    ScriptNotNull(MissionTracker::get_Instance())->Reset();
    ScriptNotNull(Inventory::get_Instance())->Reset();
    ScriptNotNull(EventHub::get_Instance())->Release();
    ResponseHandlers::s_RaiseEvent = nullptr;
    UiStyleTable::Release();
    ScriptNotNull(DailyCallbackScheduler::get_Instance())->Reset();
    MatchPlayer::s_PitcherLineOf = nullptr;
    MatchAudio::ClearService();
    MatchContext::s_HighlightMaker = nullptr;
    MissionCondition::s_MyTeamId = nullptr;
    ServerProtocol::s_MatchSession = MatchSessionAccess{};
    LoginSequence::s_RequestRoster = nullptr;
    ServerProtocol::s_SetGameMode = nullptr;
    ServerProtocol::s_ConnectStoredMatch = nullptr;
    ServerProtocol::s_LoadScene = nullptr;
    TournamentModelBase::s_MakeMatch = nullptr;
    LeagueGroupData::s_Sheets = LeagueSheetAccess{};
    ModeRecordStore::s_Match = LeagueMatchAccess{};
}
}  // namespace Game

NUVEX_SCRIPT_METHOD(Game::GameBootstrap, Initialize);
NUVEX_SCRIPT_METHOD(Game::GameBootstrap, Tick);
NUVEX_SCRIPT_METHOD(Game::GameBootstrap, Reset);
