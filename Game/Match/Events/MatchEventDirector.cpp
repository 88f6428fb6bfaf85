#include <exception>
#include "Game/Data/GameConfig.h"
#include "Game/Data/MatchEventTables.h"
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/MatchContext.h"
#include "Game/Match/Actors/MatchRecords.h"
#include "Game/Match/Ball/MatchBall.h"
#include "Game/Match/Control/MatchController.h"
#include "Game/Match/Model/MatchInfo.h"
#include "Game/Match/Model/MatchState.h"
#include "Game/Match/Model/Scoreboard.h"
#include "Game/Match/Stage/MatchAudio.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "ScriptApi/Core/Random.h"

namespace
{
// The rules variant whose matches never play the two opening reactions of
// build variant 1.
constexpr int32_t kMatchEventFilteredRules = 210002;

bool MatchEventIsFilteredReaction(int32_t reactionId)
{
    return reactionId == 500001 || reactionId == 500002;
}
}  // namespace

namespace Game
{
void MatchEventDirector::Construct(MatchController* controller)
{
    ScriptingObject::Construct();
    m_Controller = controller;
    m_Queue = ScriptListNew<ScriptingStringPtr>(0);
    m_Priority = 0;
    m_TriggerValue = 0;
    m_PresentationType = 0;
    m_PresentationSubType = 0;
    m_SituationFlag = false;
}

void MatchEventDirector::Trigger(int32_t id, int32_t argument, int32_t /*extra*/)
{
    MatchEventRow* row = MatchEventTable::Get(id);
    if (row == nullptr || row->Priority < m_Priority)
        return;
    m_TriggerValue = argument;
    MatchEventFacts facts = GatherFacts();
    ScriptingListOf<ScriptingStringPtr>* candidates = ScriptListNew<ScriptingStringPtr>(0);
    for (int32_t slot = 0; slot < row->ReactionIds->Length(); ++slot)
    {
        const int32_t reactionId = row->ReactionIds->Begin()[slot];
        if (reactionId == 0)
            continue;
        if (GameConfig::get_IsVariant1() && MatchEventIsFilteredReaction(reactionId) && facts.variantId == kMatchEventFilteredRules)
            continue;
        if (ScriptingStringPtr clip = PickReaction(reactionId))
            ScriptListAdd(candidates, clip);
    }
    if (candidates->m_Size == 0)
        return;
    Clear();
    m_Priority = row->Priority;
    for (int32_t i = 0; i < candidates->m_Size; ++i)
        ScriptListAdd(m_Queue, candidates->m_Items->Begin()[i]);
    PlayNext();
}

void MatchEventDirector::Update()
{
    MatchAudio* audio = ScriptNotNull(m_Controller)->m_Audio;
    if (audio != nullptr && audio->IsFreePlaying())
        return;
    if (m_Queue->m_Size == 0)
        Clear();
    else
        PlayNext();
}

void MatchEventDirector::Clear()
{
    ScriptListClear(m_Queue);
    m_Priority = 0;
}

void MatchEventDirector::PlayNext()
{
    if (m_Queue->m_Size == 0)
        return;
    try
    {
        ScriptNotNull(ScriptNotNull(m_Controller)->m_Audio)->PlayFreeByName(m_Queue->m_Items->Begin()[0]);
        ScriptListRemoveAt(m_Queue, 0);
    }
    catch (const ScriptingManagedException&)
    {
        // The clip stays at the head and is tried again on a later frame.
    }
    catch (const std::exception&)
    {
    }
}

ScriptingStringPtr MatchEventDirector::PickReaction(int32_t reactionId)
{
    ReactionTable::RowList* rows = ReactionTable::Get(reactionId);
    if (rows == nullptr || rows->m_Size == 0)
        return nullptr;
    const MatchEventFacts facts = GatherFacts();
    ScriptingListOf<ScriptingStringPtr>* candidates = ScriptListNew<ScriptingStringPtr>(0);
    for (int32_t i = 0; i < rows->m_Size; ++i)
    {
        ReactionRow* row = rows->m_Items->Begin()[i];
        const int32_t matches = MatchEventConditions::Matches(row->Kind, row->Param, facts);
        for (int32_t n = 0; n < matches; ++n)
            ScriptListAdd(candidates, row->ClipName);
    }
    if (candidates->m_Size == 0)
        return nullptr;
    return candidates->m_Items->Begin()[DrawCandidate(candidates->m_Size)];
}

int32_t MatchEventDirector::DrawCandidate(int32_t count)
{
    return NuvexEngine::Random::Range(0, count);
}

MatchEventFacts MatchEventDirector::GatherFacts()
{
    MatchEventFacts f;
    f.triggerValue = m_TriggerValue;
    f.presentationType = m_PresentationType;
    f.presentationSubType = m_PresentationSubType;
    f.directorFlag = m_SituationFlag;
    MatchController* controller = m_Controller;
    if (controller == nullptr)
        return f;
    if (MatchInfo* info = MatchContext::get_Info())
    {
        if (MatchTeamList* teams = info->m_Teams)
            if (TeamInfo* away = teams->GetAway())
                f.awayIsUser = away->m_IsUser;
    }
    if (MatchState* state = controller->m_State)
    {
        if (Scoreboard* board = state->m_Scoreboard)
        {
            f.inning = board->m_Inning;
            f.half = board->m_Half;
            f.homeScore = state->get_HomeScore();
            f.awayScore = state->get_AwayScore();
            f.halfRuns = board->GetCurrentHalfRuns();
        }
        f.outs = state->m_Outs;
        f.balls = state->m_Balls;
        f.strikes = state->m_Strikes;
        f.situationCode = state->m_SituationCode;
        // The batted-ball values as the launch stores them: pitch (launch
        // angle), yaw (hit angle) and speed.
        f.launchAngle = state->m_LaunchA;
        f.hitAngle = state->m_LaunchB;
        f.hitSpeed = state->m_LaunchC;
    }
    f.userBatting = (f.awayIsUser && f.half == 0) || (!f.awayIsUser && f.half == 1);
    if (DefenseGroup* defense = controller->m_Defense)
        for (int32_t base = 0; base < 3; ++base)
            f.runnerOn[base] = defense->GetPlayerAtPosition(11 + base) != nullptr;
    if (BaseRunningLogic* running = controller->m_Running)
    {
        f.runnerCount = running->CountRunners(0);
        f.flaggedRunners = running->CountRunners(2);
    }
    if (MatchBall* ball = controller->m_Ball)
    {
        f.ballState = ball->get_State();
        f.hitDistance = ball->DistanceFromOrigin();
    }
    return f;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::MatchEventDirector, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchEventDirector");
NUVEX_SCRIPT_FIELD(Game::MatchEventDirector, m_Controller, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::MatchEventDirector, m_Queue, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::MatchEventDirector, m_Priority, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::MatchEventDirector, m_TriggerValue, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::MatchEventDirector, m_PresentationType, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::MatchEventDirector, m_PresentationSubType, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::MatchEventDirector, m_SituationFlag, kScriptingFieldPrivate);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::MatchEventDirector, Update);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::MatchEventDirector, Trigger);
NUVEX_SCRIPT_METHOD(Game::MatchEventDirector, Clear);
NUVEX_SCRIPT_METHOD(Game::MatchEventDirector, PlayNext);
NUVEX_SCRIPT_METHOD(Game::MatchEventDirector, PickReaction);
NUVEX_SCRIPT_METHOD(Game::MatchEventDirector, set_SituationFlag);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::MatchEventDirector, DrawCandidate);
