#include "Game/Match/Actors/PlayRecorder.h"
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/MatchContext.h"
#include "Game/Match/Actors/MatchPlayer.h"
#include "Game/Match/Actors/MatchRecordStore.h"
#include "Game/Match/Actors/MatchRecords.h"
#include "Game/Match/Actors/MatchTeam.h"
#include "Game/Match/Actors/PlayerParts.h"
#include "Game/Match/Control/MatchController.h"
#include "Game/Match/Model/MatchNew.h"
#include "Game/Match/Model/MatchState.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
namespace
{
MatchController* PlayRecorderController()
{
    return ScriptNotNull(MatchContext::get_Controller());
}

MatchState* PlayRecorderState()
{
    return ScriptNotNull(PlayRecorderController()->m_State);
}
}  // namespace

void PlayRecorder::Construct()
{
    ScriptingObject::Construct();
    m_Current = ScriptNew<PlayRecord>();
}

void PlayRecorder::CaptureSituation()
{
    MatchController* controller = PlayRecorderController();
    MatchState* state = PlayRecorderState();
    PlayRecord* record = ScriptNotNull(m_Current);
    record->Reset();
    record->m_Sequence = MatchRecordStore::get_Current()->get_PlayCount();

    MatchTeam* batting = ScriptNotNull(controller->GetBattingTeam());
    PlaySituation* situation = record->m_Situation;
    situation->m_Half = state->get_HalfFlag();
    situation->m_Inning = state->get_Inning();
    situation->m_Balls = state->m_Balls;
    situation->m_Strikes = state->m_Strikes;
    situation->m_Outs = state->m_Outs;
    situation->m_BatterIndex = batting->get_BatterIndex();

    record->m_Pitch->m_BatterId = ScriptNotNull(batting->GetCurrentBatter())->get_PlayerId();
    MatchPlayer* pitcher = ScriptNotNull(ScriptNotNull(controller->GetFieldingTeam())->GetPitcher());
    record->m_Pitcher->m_PitcherId = pitcher->get_PlayerId();
    record->m_Pitcher->m_PitcherValue = pitcher->get_RecordValue();

    BaseRunningLogic* running = ScriptNotNull(controller->m_Running);
    for (int32_t slot = 0; slot < RunnerRecordSet::kSlots; ++slot)
    {
        FieldMover* runner = running->GetRunnerAtSlot(slot);
        if (runner == nullptr)
            continue;
        MatchPlayer* player = runner->get_Player();
        RunnerRecord* entry = MatchNew<RunnerRecord>(player != nullptr ? player->get_PlayerId() : 0, slot, runner->get_LineOffset());
        record->m_Runners->Set(entry, true);
    }
}

void PlayRecorder::CapturePitcher()
{
    MatchState* state = PlayRecorderState();
    PitcherRecord* pitcher = ScriptNotNull(m_Current)->m_Pitcher;
    pitcher->m_StateA = state->m_PitcherStateA;
    pitcher->m_StateB = state->m_PitcherStateB;
    pitcher->m_PairA = state->m_PitcherPairA;
    pitcher->m_PairB = state->m_PitcherPairB;
    pitcher->m_StateC = state->m_PitcherStateC;
}

void PlayRecorder::CapturePitch()
{
    MatchState* state = PlayRecorderState();
    PlayRecord* record = ScriptNotNull(m_Current);
    if (state->m_RecordFlag != 0)
        record->m_ResultCode = kRecordedPitchCode;
    PitchRecord* pitch = record->m_Pitch;
    pitch->m_PitchValueB = state->m_PitchValueB;
    pitch->m_PitchValueA = state->m_PitchValueA;
    pitch->m_PitchFlag = state->m_PitchFlag;
    pitch->m_PitchPoint = state->m_PitchPoint;
    pitch->m_BallPoint = state->m_BallPoint;
    pitch->m_PitchFloat1 = state->m_PitchFloat1;
    pitch->m_PitchFloat2 = state->m_PitchFloat2;
    pitch->m_PitchFloat3 = state->m_PitchFloat3;
}

void PlayRecorder::CaptureSteals()
{
    StealOrders* steals = ScriptNotNull(PlayRecorderState()->m_Steals);
    RunnerRecordSet* runners = ScriptNotNull(m_Current)->m_Runners;
    for (int32_t slot = 1; slot <= 3; ++slot)
    {
        if (steals->GetGo(slot))
            runners->SetSteal(slot, steals->GetJump(slot));
    }
}

void PlayRecorder::AddRunnerPoint(int32_t position, int32_t a, int32_t b)
{
    DefenseGroup* defense = ScriptNotNull(PlayRecorderController()->m_Defense);
    MatchPlayer* player = defense->GetPlayerAtPosition(position);
    if (player == nullptr)
        return;
    PlayerActor* actor = player->get_Actor();
    const NuvexEngine::Vector3 where = actor != nullptr ? actor->GetWorldPosition() : NuvexEngine::Vector3(0.0f, 0.0f, 0.0f);
    ScriptNotNull(m_Current)->m_Runners->AddPoint(position - 10, MatchNew<PathPoint>(0, where, a, b));
}

bool PlayRecorder::HasResultCode()
{
    return ScriptNotNull(m_Current)->m_ResultCode != 0;
}

void PlayRecorder::SetResultCode(int32_t code)
{
    ScriptNotNull(m_Current)->m_ResultCode = code != 0 ? code : ComputeDefaultCode();
}

void PlayRecorder::Submit()
{
    PlayRecord* copy = ScriptNew<PlayRecord>();
    copy->CopyFrom(ScriptNotNull(m_Current));
    MatchRecordStore::get_Current()->AddPlay(copy);
}

int32_t PlayRecorder::ComputeDefaultCode()
{
    MatchState* state = PlayRecorderState();
    switch (state->m_SituationCode)
    {
        case 1:
            return state->m_SecondFlag != 0 ? kSituation1SecondFlagCode : kSituation1Code;
        case 2:
            return kSituation2Code;
        default:
            return 0;
    }
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::PlayRecorder, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PlayRecorder");
NUVEX_SCRIPT_FIELD(Game::PlayRecorder, m_Current);
NUVEX_SCRIPT_METHOD(Game::PlayRecorder, CaptureSituation);
NUVEX_SCRIPT_METHOD(Game::PlayRecorder, CapturePitcher);
NUVEX_SCRIPT_METHOD(Game::PlayRecorder, CapturePitch);
NUVEX_SCRIPT_METHOD(Game::PlayRecorder, CaptureSteals);
NUVEX_SCRIPT_METHOD(Game::PlayRecorder, AddRunnerPoint);
NUVEX_SCRIPT_METHOD(Game::PlayRecorder, HasResultCode);
NUVEX_SCRIPT_METHOD(Game::PlayRecorder, SetResultCode);
NUVEX_SCRIPT_METHOD(Game::PlayRecorder, Submit);
