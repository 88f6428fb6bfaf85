#include "Game/Data/Hub/SeasonSettings.h"
#include "Game/Core/GameLog.h"

namespace Game
{
namespace
{
void SeasonSettingsLogChange(const char* format, int32_t oldValue, int32_t newValue)
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(2);
    args->Begin()[0] = ScriptBox(oldValue);
    args->Begin()[1] = ScriptBox(newValue);
    GameLog::WarningFormat(ScriptingStringNew(format), args);
}
}  // namespace

void SeasonSettings::Construct()
{
    ScriptingObject::Construct();
    m_ProgressStep = 0;
    m_DayFlag = 0;
    m_Phase = 0;
    m_Day = 0;
    m_UserTeamId = 0;
    m_SeasonTypeId = 0;
    m_PendingPhase = 0;
    m_PendingDay = 0;
    m_RequestValueA = 0;
    m_RequestValueB = 0;
    m_BracketFormatId = 0;
    m_ExtraFlag = false;
    m_MatchdayIndex = 0;
    m_MatchdayLimit = 0;
}

void SeasonSettings::SetPhaseInfo(int32_t phase, int32_t seasonTypeId, int32_t day)
{
    m_SeasonTypeId = seasonTypeId;
    m_Phase = phase;
    m_Day = day;
}

void SeasonSettings::SetSeason(int32_t userTeamId, int32_t seasonTypeId)
{
    m_UserTeamId = userTeamId;
    m_SeasonTypeId = seasonTypeId;
    m_DayFlag = 0;
    m_Phase = 0;
    m_PendingPhase = 0;
    m_PendingDay = 0;
    m_MatchdayIndex = 0;
    m_MatchdayLimit = 0;
    m_BracketFormatId = 1;
}

void SeasonSettings::SetPending(int32_t phase, int32_t day)
{
    m_PendingPhase = phase;
    m_PendingDay = day;
    m_DayFlag = 0;
}

void SeasonSettings::SetPhase(int32_t phase, int32_t day, int32_t dayFlag)
{
    m_DayFlag = dayFlag;
    m_Phase = phase;
    m_PendingPhase = phase;
    m_Day = day;
    m_PendingDay = day;
}

void SeasonSettings::SetRequestValues(int32_t a, int32_t b, bool flag)
{
    SetRequestValueA(a);
    if (b > 0)
        m_RequestValueB = b;
    m_ExtraFlag = flag;
}

void SeasonSettings::SetRequestValueA(int32_t a)
{
    if (a > 0)
        m_RequestValueA = a;
}

void SeasonSettings::Reset()
{
    m_DayFlag = 0;
    m_Phase = kPhaseNone;
    m_PendingPhase = kPhaseNone;
    m_PendingDay = 0;
    m_RequestValueA = 0;
    m_RequestValueB = 0;
    m_ExtraFlag = false;
    m_MatchdayIndex = 0;
    m_MatchdayLimit = 0;
}

void SeasonSettings::SetProgressStep(int32_t value)
{
    SeasonSettingsLogChange("SeasonSettings: progress step {0} -> {1}", m_ProgressStep, value);
    m_ProgressStep = value;
}

void SeasonSettings::SetDayFlag(int32_t value)
{
    SeasonSettingsLogChange("SeasonSettings: day flag {0} -> {1}", m_DayFlag, value);
    m_DayFlag = value;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::SeasonSettings, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "SeasonSettings");
NUVEX_SCRIPT_FIELD(Game::SeasonSettings, m_ProgressStep, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::SeasonSettings, m_DayFlag, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::SeasonSettings, m_Phase, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::SeasonSettings, m_Day, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::SeasonSettings, m_UserTeamId, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::SeasonSettings, m_SeasonTypeId, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::SeasonSettings, m_PendingPhase, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::SeasonSettings, m_PendingDay, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::SeasonSettings, m_RequestValueA, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::SeasonSettings, m_RequestValueB, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::SeasonSettings, m_BracketFormatId, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::SeasonSettings, m_ExtraFlag, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::SeasonSettings, m_MatchdayIndex, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::SeasonSettings, m_MatchdayLimit, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::SeasonSettings, SetPhaseInfo);
NUVEX_SCRIPT_METHOD(Game::SeasonSettings, SetSeason);
NUVEX_SCRIPT_METHOD(Game::SeasonSettings, SetPending);
NUVEX_SCRIPT_METHOD(Game::SeasonSettings, SetPhase);
NUVEX_SCRIPT_METHOD(Game::SeasonSettings, SetRequestValues);
NUVEX_SCRIPT_METHOD(Game::SeasonSettings, SetRequestValueA);
NUVEX_SCRIPT_METHOD(Game::SeasonSettings, Reset);
NUVEX_SCRIPT_METHOD(Game::SeasonSettings, SetProgressStep);
NUVEX_SCRIPT_METHOD(Game::SeasonSettings, SetDayFlag);
NUVEX_SCRIPT_METHOD(Game::SeasonSettings, IsDayFlagSet);
NUVEX_SCRIPT_METHOD(Game::SeasonSettings, IsDayFlagClear);
NUVEX_SCRIPT_METHOD(Game::SeasonSettings, IsRegularPhase);
NUVEX_SCRIPT_METHOD(Game::SeasonSettings, IsPhase2);
NUVEX_SCRIPT_METHOD(Game::SeasonSettings, IsPendingFinal);
NUVEX_SCRIPT_METHOD(Game::SeasonSettings, IsValid);
