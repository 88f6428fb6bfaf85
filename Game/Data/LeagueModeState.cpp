#include "Game/Data/LeagueModeState.h"
#include "Game/Core/GameLog.h"
#include "Game/Core/GameOptions.h"
#include "Game/Data/SeasonStateByName.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
void LeagueSetup::Set(int32_t option, int32_t seasonTypeId, int32_t teamId)
{
    m_Option = option;
    m_SeasonTypeId = seasonTypeId;
    m_TeamId = teamId;
}

void LeagueModeState::Construct()
{
    Singleton<LeagueModeState>::Construct();
    m_Setup = ScriptNew<LeagueSetup>();
    m_Lists = ScriptListNew<ScriptingObject*>(0);
    m_Season = SeasonStateByName::Create(kSeasonMode, 0);
    m_Mode = 1;
    m_LoadStep = 0;
    m_Value = 0;
    m_Active = false;
}

void LeagueModeState::SetMode(int32_t mode)
{
    m_Mode = mode;
    if (mode == 1 || mode == 2)
        GameOptions::SetInt(kLeagueOption, 1);
}

void LeagueModeState::SetLoadStep(int32_t step)
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(2);
    args->Begin()[0] = ScriptBox(m_LoadStep);
    args->Begin()[1] = ScriptBox(step);
    GameLog::WarningFormat(ScriptingStringNew("LeagueModeState: load step {0} -> {1}"), args);
    m_LoadStep = step;
}

void LeagueModeState::SetSeasonStage(int32_t value)
{
    SeasonStateByName::SetInt(m_Season, "SetProgressStep", value);
}

void LeagueModeState::SetSeasonDayState(int32_t value)
{
    SeasonStateByName::SetInt(m_Season, "SetDayFlag", value);
}

void LeagueModeState::Reset()
{
    m_Active = false;
    m_Setup->Set(0, 0, 0);
    SeasonStateByName::Invoke(m_Season, "Reset", nullptr);
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::LeagueSetup, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "LeagueSetup");
NUVEX_SCRIPT_FIELD(Game::LeagueSetup, m_Option);
NUVEX_SCRIPT_FIELD(Game::LeagueSetup, m_SeasonTypeId);
NUVEX_SCRIPT_FIELD(Game::LeagueSetup, m_TeamId);
NUVEX_SCRIPT_METHOD(Game::LeagueSetup, Set);

NUVEX_GAME_SINGLETON(Game::LeagueModeState);
NUVEX_SCRIPT_CLASS(Game::LeagueModeState, Game::Singleton<Game::LeagueModeState>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "LeagueModeState");
NUVEX_SCRIPT_FIELD(Game::LeagueModeState, m_Setup, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::LeagueModeState, m_Lists, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::LeagueModeState, m_Season, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::LeagueModeState, m_Mode, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::LeagueModeState, m_LoadStep, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::LeagueModeState, m_Value, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::LeagueModeState, m_Active, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::LeagueModeState, SetMode);
NUVEX_SCRIPT_METHOD(Game::LeagueModeState, get_Mode);
NUVEX_SCRIPT_METHOD(Game::LeagueModeState, SetLoadStep);
NUVEX_SCRIPT_METHOD(Game::LeagueModeState, get_LoadStep);
NUVEX_SCRIPT_METHOD(Game::LeagueModeState, SetSeasonStage);
NUVEX_SCRIPT_METHOD(Game::LeagueModeState, SetSeasonDayState);
NUVEX_SCRIPT_METHOD(Game::LeagueModeState, Reset);
