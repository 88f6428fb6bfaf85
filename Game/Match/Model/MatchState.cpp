#include "Game/Match/Model/MatchState.h"
#include <cmath>
#include "Game/Data/TuningTables.h"
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/MatchRecords.h"
#include "Game/Match/Model/Scoreboard.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
namespace
{
// The match tuning entry of the pickoff attempts of an at-bat.
constexpr int32_t kMatchStatePickoffTuningIndex = 30;
constexpr int32_t kMatchStateNoCallCode = 15;
constexpr int32_t kMatchStateNoPickoff = 5;
constexpr int32_t kMatchStateNoOnlineStep = 28;
constexpr int32_t kMatchStateFoulCode = 13;
}  // namespace

int32_t MatchState::PickoffBudget()
{
    return static_cast<int32_t>(std::trunc(MatchTuning::Get(kMatchStatePickoffTuningIndex)));
}

void MatchState::Setup(MatchRules* rules)
{
    ScriptNotNull(rules);
    m_CountRule = rules->m_CountRule;
    m_RuleValue2 = rules->m_RuleValue2;
    m_RuleValue3 = rules->m_RuleValue3;
    m_RuleFlag1 = rules->m_RuleFlag1;
    m_RuleFlag2 = rules->m_RuleFlag2;
    m_RuleFlag3 = rules->m_RuleFlag3;
    m_RuleValue4 = rules->m_RuleValue4;
    m_RuleValue5 = rules->m_RuleValue5;

    m_Scoreboard = ScriptNew<Scoreboard>();
    m_Scoreboard->Init(rules->m_StartInning, rules->m_InningCount);

    ResetCount();
    m_Outs = 0;

    m_AutoPlayAllowed = false;
    ClearPitchValues();
    m_OnlineCounter = kMatchStateNoOnlineStep;
    m_OnlineFlagB = false;

    m_Steals = ScriptNew<StealOrders>();
    m_Steals->Clear();
    m_PitchChart = ScriptListNew<PitchChartEntry*>(0);
    m_HitKind = -1;
}

// The values a new pitch starts from (shared by set-up and the pitch reset).
void MatchState::ClearPitchValues()
{
    m_BattedBallReady = false;
    m_PitchKind = 0;
    m_PitchIntent = 4;
    m_PitchAim = 3;
    m_PitchPower = 0.0f;
    m_PitchSpeed = 0.0f;
    m_PitchSpeedRoll = 0.0f;
    m_PitchQuality = 0.0f;
    m_PickoffBase = kMatchStateNoPickoff;
    m_DecisionMade = false;
    m_FullSwing = false;
    m_BuntSwing = false;
    m_ExitSpeed = 0.0f;
    m_SituationCode = 0;
    m_Contact = false;
    m_BuntStance = false;
    m_SwingDelay = 0.0f;
    m_Foul = false;
    m_HitByPitch = false;
    m_PlayFlagCE = false;
    m_Swung = false;
    m_CallCode = kMatchStateNoCallCode;
    m_PitchDone = 0;
}

void MatchState::ResetForPitch()
{
    ClearPitchValues();
    ScriptNotNull(m_Steals)->Clear();
    m_HitKind = -1;
    // A base is claimed by a forced runner within one play only.
    for (bool& claimed : m_BaseClaimed)
        claimed = false;
}

void MatchState::ResetCount()
{
    if (m_CountRule == 1)
    {
        m_Strikes = 2;
        m_Balls = 3;
    }
    else
    {
        m_Strikes = 0;
        m_Balls = 0;
    }
}

int32_t MatchState::get_Inning()
{
    return ScriptNotNull(m_Scoreboard)->m_Inning;
}

int32_t MatchState::get_HalfFlag()
{
    return ScriptNotNull(m_Scoreboard)->m_Half;
}

int32_t MatchState::get_MaxInnings()
{
    return ScriptNotNull(m_Scoreboard)->m_MaxInnings;
}

void MatchState::SetInning(int32_t inning)
{
    ScriptNotNull(m_Scoreboard)->SetInning(inning);
}

void MatchState::SetHalf(int32_t half)
{
    ScriptNotNull(m_Scoreboard)->SetHalf(half);
}

int32_t MatchState::get_AwayScore()
{
    return ScriptNotNull(m_Scoreboard)->AwayRuns();
}

int32_t MatchState::get_HomeScore()
{
    return ScriptNotNull(m_Scoreboard)->HomeRuns();
}

int32_t MatchState::GetRunsThisHalf()
{
    return ScriptNotNull(m_Scoreboard)->GetCurrentHalfRuns();
}

void MatchState::AddRuns(int32_t runs, int32_t side)
{
    Scoreboard* board = ScriptNotNull(m_Scoreboard);
    if (side == 2)
        side = board->m_Half;
    board->AddRuns(runs, side == 1);
}

void MatchState::AddOut()
{
    if (m_Outs <= 2)
        ++m_Outs;
}

void MatchState::RemoveOut()
{
    if (m_Outs >= 1)
        --m_Outs;
}

void MatchState::AddBall()
{
    if (m_Balls <= 3)
        ++m_Balls;
}

void MatchState::RemoveBall()
{
    if (m_Balls >= 1)
        --m_Balls;
}

void MatchState::SetBalls(int32_t balls)
{
    m_Balls = m_CountRule == 1 ? 3 : balls;
}

void MatchState::AddStrike()
{
    if (m_Strikes <= 2)
        ++m_Strikes;
}

void MatchState::RemoveStrike()
{
    if (m_Strikes >= 1)
        --m_Strikes;
}

void MatchState::SetStrikes(int32_t strikes)
{
    m_Strikes = m_CountRule == 1 ? 2 : strikes;
}

bool MatchState::IsGameOver()
{
    return ScriptNotNull(m_Scoreboard)->IsGameOver(m_Outs);
}

bool MatchState::IsAtBatOver()
{
    const uint32_t code = static_cast<uint32_t>(m_SituationCode);
    return code >= 3 && code != kMatchStateFoulCode;
}

void MatchState::ResetCountIfAtBatOver()
{
    if (m_SituationCode >= 3 && m_SituationCode <= 12)
        ResetCount();
}

void MatchState::NextHalfInning()
{
    ResetCount();
    m_Outs = 0;
    ScriptNotNull(m_Scoreboard)->NextHalf();
}

bool MatchState::IsContactKind(int32_t kind, bool foul)
{
    switch (kind)
    {
        case 0: case 1: case 2: case 3: case 6: case 100: case 101:
            return true;
        case 4: case 5:
            return foul;
        default:
            return false;
    }
}

void MatchState::SetPitchPower(float value)
{
    // A NaN fails both comparisons and lands on 0 with the out-of-range values.
    m_PitchPower = value >= 0.0f && value <= 1.0f ? value : 0.0f;
}

void MatchState::ResetPickoffs()
{
    m_PickoffsLeft = PickoffBudget();
}

void MatchState::UsePickoff()
{
    if (m_PickoffsLeft > 0)
        --m_PickoffsLeft;
    else
        m_PickoffsLeft = 0;
}

void MatchState::AddPitchChartEntry(float x, float y)
{
    PitchChartEntry* entry = ScriptNew<PitchChartEntry>();
    entry->m_Code = m_SituationCode;
    entry->m_X = x;
    entry->m_Y = y;
    ScriptListAdd(ScriptNotNull(m_PitchChart), entry);
}

void MatchState::ClearPitchChart()
{
    ScriptListClear(ScriptNotNull(m_PitchChart));
}

bool MatchState::AnyStealOrdered()
{
    return ScriptNotNull(m_Steals)->AnyRunnerGoing();
}

void PlayHelpers::Construct()
{
    ScriptingObject::Construct();
    m_SwingAid = ScriptNew<SwingAid>();
    m_PitchAid = ScriptNew<PitchAid>();
    m_AidC = ScriptNew<AidC>();
    m_AidD = ScriptNew<AidD>();
    m_AidE = ScriptNew<AidE>();
    m_Active = false;
}

void PlayHelpers::Reset()
{
    m_Active = false;
    ScriptNotNull(m_SwingAid)->Reset();
    ScriptNotNull(m_PitchAid)->Reset();
    ScriptNotNull(m_AidC)->Reset();
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::PitchChartEntry, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PitchChartEntry");
NUVEX_SCRIPT_FIELD(Game::PitchChartEntry, m_Code);
NUVEX_SCRIPT_FIELD(Game::PitchChartEntry, m_X);
NUVEX_SCRIPT_FIELD(Game::PitchChartEntry, m_Y);
NUVEX_SCRIPT_LIST(Game::PitchChartEntry*);
NUVEX_SCRIPT_CLASS(Game::MatchState, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchState");
NUVEX_SCRIPT_FIELD(Game::MatchState, m_Scoreboard);
NUVEX_SCRIPT_FIELD(Game::MatchState, PitchTarget);
NUVEX_SCRIPT_FIELD(Game::MatchState, m_Steals);
NUVEX_SCRIPT_FIELD(Game::MatchState, m_PitchChart);
NUVEX_SCRIPT_METHOD(Game::MatchState, Setup);
NUVEX_SCRIPT_METHOD(Game::MatchState, ResetForPitch);
NUVEX_SCRIPT_METHOD(Game::MatchState, IsGameOver);
NUVEX_SCRIPT_METHOD(Game::MatchState, IsAtBatOver);
NUVEX_SCRIPT_METHOD(Game::MatchState, NextHalfInning);
NUVEX_SCRIPT_METHOD(Game::MatchState, IsContactKind);
NUVEX_SCRIPT_METHOD(Game::MatchState, SetPitchPower);
NUVEX_SCRIPT_CLASS(Game::PlayHelpers, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PlayHelpers");
NUVEX_SCRIPT_FIELD(Game::PlayHelpers, m_SwingAid);
NUVEX_SCRIPT_FIELD(Game::PlayHelpers, m_PitchAid);
NUVEX_SCRIPT_FIELD(Game::PlayHelpers, m_AidC);
NUVEX_SCRIPT_FIELD(Game::PlayHelpers, m_AidD);
NUVEX_SCRIPT_FIELD(Game::PlayHelpers, m_AidE);
NUVEX_SCRIPT_FIELD(Game::PlayHelpers, m_Active);
NUVEX_SCRIPT_METHOD(Game::PlayHelpers, Reset);
