// GameBootstrap's start-up and reset (the class is declared in
// Game/Data/GameBootstrap.h): above every game library, so that each
// manager it creates is reachable from here. Managers of subsystems not
// built yet take their places in the order when they land.
#include "Game/Boot/MatchSoundService.h"
#include "Game/Core/GameOptions.h"
#include "Game/Data/DailyCallbackScheduler.h"
#include "Game/Data/GameBootstrap.h"
#include "Game/Data/Hub/DataHub.h"
#include "Game/Data/Players/StatLines.h"
#include "Game/Match/Actors/MatchPlayer.h"
#include "Game/Match/Actors/MatchSessionState.h"
#include "Game/Match/Actors/PlayerMatchStats.h"
#include "Game/Match/Ball/PitchLocationTable.h"
#include "Game/Missions/MissionTracker.h"
#include "Game/UI/Style/UiStyleTable.h"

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
}  // namespace

bool GameBootstrap::Initialize()
{
    LoadTables();
    // The recorded pitch paths load with the tables.
    ScriptNotNull(PitchLocationTable::get_Instance())->Init();
    RegisterIds();
    GetPersistentRoot();
    // The managers, in the start-up order (RefreshTimer, SeasonFlow,
    // FeatureModel, Inventory and the others after MissionTracker are not
    // built yet). The daily callback scheduler is the
    // start-up order's timer scheduler.
    ScriptNotNull(DailyCallbackScheduler::get_Instance())->Init();
    ScriptNotNull(MatchSessionState::get_Instance());
    ScriptNotNull(DataHub::get_Instance())->Init();
    ScriptNotNull(MissionTracker::get_Instance())->Init();
    UiStyleTable::Init(GameOptions::get_PaletteKey());
    MatchPlayer::s_PitcherLineOf = &GameStartupPitcherLineOf;
    // The game sound manager's part: the match audio's sound service.
    MatchAudio::set_Service(&MatchSoundService::Shared());
    set_IsInitialized(true);
    return true;
}

void GameBootstrap::Reset()
{
    set_IsInitialized(false);
    UnloadTables();
    ScriptNotNull(PitchLocationTable::get_Instance())->Clear();
    ClearShortcuts();
    ScriptNotNull(DataHub::get_Instance())->Reset();
    ScriptNotNull(MissionTracker::get_Instance())->Reset();
    UiStyleTable::Release();
    ScriptNotNull(DailyCallbackScheduler::get_Instance())->Reset();
    MatchPlayer::s_PitcherLineOf = nullptr;
    MatchAudio::ClearService();
}
}  // namespace Game

NUVEX_SCRIPT_METHOD(Game::GameBootstrap, Initialize);
NUVEX_SCRIPT_METHOD(Game::GameBootstrap, Reset);
