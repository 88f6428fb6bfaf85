#include "Game/Season/LeagueStage.h"
#include "Game/Core/GameLog.h"
#include "Game/Season/SeasonState.h"
#include "Game/Data/Hub/SeasonSettings.h"
#include "Game/Match/Model/MatchNew.h"
#include "Game/Season/GameSchedule.h"
#include "Game/Season/GameSlot.h"
#include "Game/Season/ISeasonMode.h"
#include "Game/Season/Matchday.h"
#include "Game/Season/ScheduledGame.h"
#include "Game/Season/StandingsGroup.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
namespace
{
void LeagueStageLog(const char* format, int32_t value)
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(1);
    args->Begin()[0] = ScriptBox(value);
    GameLog::WarningFormat(ScriptingStringNew(format), args);
}

SeasonSettings* LeagueStageSettings(SeasonState* seasonState)
{
    return ScriptNotNull(ScriptNotNull(seasonState)->m_Settings);
}
}  // namespace

void LeagueStage::Construct()
{
    ScriptingObject::Construct();
    m_IsReady = false;
    m_Schedule = nullptr;
    m_Today = nullptr;
    m_HasThresholdGames = false;
}

int32_t LeagueStage::get_CurrentDay()
{
    return m_Today != nullptr ? m_Today->m_Day : 0;
}

int32_t LeagueStage::get_LastDay()
{
    return m_Schedule != nullptr ? m_Schedule->m_LastDay : 0;
}

bool LeagueStage::Start(SeasonState* seasonState)
{
    m_IsReady = false;
    if (!Build(seasonState))
    {
        LeagueStageLog("LeagueStage: the season could not be built ({0} games)", m_Schedule != nullptr ? m_Schedule->get_Count() : 0);
        return false;
    }
    m_IsReady = true;
    return true;
}

bool LeagueStage::Build(SeasonState* seasonState)
{
    ISeasonMode* mode = dynamic_cast<ISeasonMode*>(ScriptNotNull(seasonState)->m_Mode);
    if (mode == nullptr)
        return false;
    m_Schedule = MatchNew<GameSchedule>(0);
    bool hasThresholdGames = false;
    if (!mode->FillSchedule(seasonState, m_Schedule, hasThresholdGames))
        return false;
    m_Schedule->NumberUserGames();
    m_Today = MatchNew<Matchday>(kMatchdayCapacity);
    m_HasThresholdGames = hasThresholdGames;
    return m_Schedule->get_Count() > 0;
}

void LeagueStage::Clear()
{
    if (m_Schedule != nullptr)
        m_Schedule->Release();
    if (m_Today != nullptr)
        m_Today->Reset();
    m_IsReady = false;
}

void LeagueStage::Dispose()
{
    Clear();
    m_Schedule = nullptr;
    m_Today = nullptr;
}

bool LeagueStage::HasDay(const char* step)
{
    if (m_Schedule != nullptr && m_Schedule->m_Games != nullptr && m_Today != nullptr && m_Today->m_Slots != nullptr)
        return true;
    LeagueStageLog(step, 0);
    return false;
}

bool LeagueStage::StartDay(SeasonState* seasonState)
{
    SeasonSettings* settings = LeagueStageSettings(seasonState);
    if (!HasDay("LeagueStage: no season to start a day of ({0})"))
        return false;
    ScriptingListOf<ScheduledGame*>* games = ScriptListNew<ScheduledGame*>(kMatchdayCapacity);
    if (!GameSchedule::CollectDay(m_Schedule, settings->m_Day, games))
        LeagueStageLog("LeagueStage: day {0} has no games", settings->m_Day);
    if (m_Today->SetupOrOpen(settings->m_Day, games, settings->m_MatchdayLimit))
        return true;
    LeagueStageLog("LeagueStage: day {0} could not be started", settings->m_Day);
    return false;
}

bool LeagueStage::PrepareMatch(SeasonState* seasonState)
{
    if (!HasDay("LeagueStage: no day to prepare a match of ({0})"))
        return false;
    if (m_Today->AllPlayed())
    {
        LeagueStageLog("LeagueStage: every game of day {0} is played", m_Today->m_Day);
        return false;
    }
    if (m_Today->PrepareMatch(seasonState->m_NextMatch, LeagueStageSettings(seasonState), seasonState->m_Clubs))
        return true;
    LeagueStageLog("LeagueStage: no match prepared on day {0}", m_Today->m_Day);
    return false;
}

bool LeagueStage::ApplyFinishedMatch(SeasonState* seasonState)
{
    if (!HasDay("LeagueStage: no day to take a match back into ({0})"))
        return false;
    if (m_Today->ApplyFinishedMatch(ScriptNotNull(seasonState)->m_NextMatch, true, seasonState->m_DataSource))
        return true;
    LeagueStageLog("LeagueStage: the finished match of day {0} was not taken", m_Today->m_Day);
    return false;
}

bool LeagueStage::FinishDay(SeasonState* seasonState)
{
    if (!HasDay("LeagueStage: no day to finish ({0})"))
        return false;
    if (!m_Today->AllPlayed())
    {
        LeagueStageLog("LeagueStage: day {0} still has games to play", m_Today->m_Day);
        return false;
    }
    m_Today->ApplyResults(ScriptNotNull(seasonState)->m_Clubs, true);
    if (seasonState->m_Standings != nullptr)
        seasonState->m_Standings->RefreshAll();
    return true;
}

int32_t LeagueStage::GetGameCodeOfTeam(int32_t teamId)
{
    if (m_Today == nullptr || m_Today->m_Slots == nullptr)
        return 0;
    GameSlot* slot = m_Today->FindSlotByTeam(teamId);
    return slot != nullptr ? slot->get_GameCode() : 0;
}
}  // namespace Game

NUVEX_SCRIPT_INTERFACE(Game::ISeasonMode, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ISeasonMode");
NUVEX_SCRIPT_METHOD_AS(Game::ISeasonMode, "get_AwayTeamId", &Game::ISeasonMode::get_AwayTeamId, kScriptingMethodVirtual | kScriptingMethodAbstract);
NUVEX_SCRIPT_METHOD_AS(Game::ISeasonMode, "get_HomeTeamId", &Game::ISeasonMode::get_HomeTeamId, kScriptingMethodVirtual | kScriptingMethodAbstract);
NUVEX_SCRIPT_CLASS(Game::LeagueStage, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "LeagueStage");
NUVEX_SCRIPT_FIELD(Game::LeagueStage, m_IsReady);
NUVEX_SCRIPT_FIELD(Game::LeagueStage, m_Schedule);
NUVEX_SCRIPT_FIELD(Game::LeagueStage, m_Today);
NUVEX_SCRIPT_FIELD(Game::LeagueStage, m_HasThresholdGames);
NUVEX_SCRIPT_METHOD(Game::LeagueStage, get_CurrentDay);
NUVEX_SCRIPT_METHOD(Game::LeagueStage, get_LastDay);
NUVEX_SCRIPT_METHOD(Game::LeagueStage, Start);
NUVEX_SCRIPT_METHOD(Game::LeagueStage, Clear);
NUVEX_SCRIPT_METHOD(Game::LeagueStage, Dispose);
NUVEX_SCRIPT_METHOD(Game::LeagueStage, StartDay);
NUVEX_SCRIPT_METHOD(Game::LeagueStage, PrepareMatch);
NUVEX_SCRIPT_METHOD(Game::LeagueStage, ApplyFinishedMatch);
NUVEX_SCRIPT_METHOD(Game::LeagueStage, FinishDay);
NUVEX_SCRIPT_METHOD(Game::LeagueStage, GetGameCodeOfTeam);
