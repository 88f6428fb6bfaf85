#include "Game/Match/Control/PlayResultStates.h"
#include <ctime>
#include <string>
#include "Game/Data/AiConstTables.h"
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/MatchContext.h"
#include "Game/Match/Actors/MatchRecordStore.h"
#include "Game/Match/Actors/PlayRecorder.h"
#include "Game/Match/Actors/MatchPlayer.h"
#include "Game/Match/Actors/MatchRecords.h"
#include "Game/Match/Actors/MatchTeam.h"
#include "Game/Match/Actors/PlayerAbilities.h"
#include "Game/Match/Actors/SubstitutionBook.h"
#include "Game/Match/Control/MatchActions.h"
#include "Game/Match/Control/MatchController.h"
#include "Game/Match/Control/ModeSideRecords.h"
#include "Game/Match/Control/PitchCycleStates.h"
#include "Game/Match/Control/PlayFlowHandler.h"
#include "Game/Match/Control/PlayStateMachine.h"
#include "Game/Match/Model/MatchInfo.h"
#include "Game/Match/Model/MatchResult.h"
#include "Game/Match/Model/MatchState.h"
#include "Game/Match/Model/ScoreTotals.h"
#include "Game/Match/Model/PitchingDecisions.h"
#include "Game/Match/Model/Scoreboard.h"
#include "Game/Match/Stage/MatchStage.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
namespace
{
// Announcer lines without a value of their own carry this one.
constexpr int32_t kPlayResultLineValue = 21;
// The camera's view of a runner play once it has lasted long enough.
constexpr int32_t kPlayResultRunnerView = 161;
constexpr float kPlayResultRunnerViewTime = 2.0f;
// The field AI entry of the fielders' alignment after a scoring call.
constexpr int32_t kPlayResultReturnAlignment = 52;

MatchController* PlayResultController()
{
    return ScriptNotNull(PlayState::get_Controller());
}

MatchState* PlayResultState()
{
    return ScriptNotNull(PlayResultController()->m_State);
}

void PlayResultLine(int32_t line, int32_t value = kPlayResultLineValue)
{
    ScriptNotNull(PlayResultController()->m_Announcer)->Play(line, value);
}

void PlayResultEvent(int32_t id, int32_t argument = 0)
{
    ScriptNotNull(PlayResultController()->m_Director)->Trigger(id, argument, 0);
}

void PlayResultCue(int32_t cue)
{
    ScriptNotNull(PlayResultController()->m_Audio)->PlayCue(cue);
}

MatchPlayer* PlayResultPitcher()
{
    return ScriptNotNull(ScriptNotNull(PlayResultController()->GetFieldingTeam())->GetPitcher());
}

// The start base of a runner entry: its player's field position minus 10.
int32_t PlayResultStartBase(FieldMover* entry)
{
    return ScriptNotNull(entry->m_Player)->m_Position - 10;
}

int32_t PlayResultSubstitutionCount(ScriptingListOf<SubstitutionRecord*>* records)
{
    return records != nullptr ? records->m_Size : 0;
}
}  // namespace

void PlayResultSteps::RecordSingle(MatchPlayer* batter) { PitchingDecisions::RecordSingle(batter); }
void PlayResultSteps::RecordDouble(MatchPlayer* batter) { PitchingDecisions::RecordDouble(batter); }
void PlayResultSteps::RecordTriple(MatchPlayer* batter) { PitchingDecisions::RecordTriple(batter); }
void PlayResultSteps::RecordHomeRun(MatchPlayer* batter) { PitchingDecisions::RecordHomeRun(batter); }
void PlayResultSteps::RecordWalk(MatchPlayer* batter) { PitchingDecisions::RecordWalk(batter); }
void PlayResultSteps::RecordHitByPitch(MatchPlayer* batter) { PitchingDecisions::RecordHitByPitch(batter); }
void PlayResultSteps::RecordSacrifice(MatchPlayer* batter) { PitchingDecisions::RecordSacrifice(batter); }
void PlayResultSteps::RecordStrikeout(MatchPlayer* batter) { PitchingDecisions::RecordStrikeout(batter); }
void PlayResultSteps::RecordBattedOut(MatchPlayer* batter) { PitchingDecisions::RecordBattedOut(batter); }
void PlayResultSteps::RecordPlateAppearance(MatchPlayer* batter) { PitchingDecisions::RecordPlateAppearance(batter); }
void PlayResultSteps::RecordPitcherOut(MatchPlayer* pitcher) { PitchingDecisions::RecordPitcherOut(pitcher); }
void PlayResultSteps::RecordRun(MatchPlayer* runner) { PitchingDecisions::RecordRun(runner); }
void PlayResultSteps::RecordStealAttempt(MatchPlayer* runner, bool success) { PitchingDecisions::RecordStealAttempt(runner, success); }

void PlayResultSteps::AddPlayLogEvent(int32_t kind, MatchPlayer* player, int32_t value)
{
    PitchingDecisions::AddPlayLogEvent(kind, player, value);
}

bool PlayResultSteps::HasResultCode()
{
    return MatchRecordStore::get_Recorder()->HasResultCode();
}

void PlayResultSteps::SetResultCode(int32_t code)
{
    MatchRecordStore::get_Recorder()->SetResultCode(code);
}

void PlayResultSteps::UpdateDecisions(MatchController* controller)
{
    ScriptNotNull(ScriptNotNull(controller)->m_Decisions)->UpdateDecisions();
}

void PlayResultSteps::FinalizeDecisions()
{
    PitchingDecisions::FinalizeCurrent();
}

void PlayResultSteps::FillResult(MatchResult* result, MatchController* controller)
{
    ScriptNotNull(result)->Fill(controller);
}

void PlayResultSteps::RunNewPlayHook(MatchController* /*controller*/)
{
    ModeSideRecords::InvokeNewPlayHook();
}

void PlayResultSteps::RunMatchEndHook(MatchController* /*controller*/)
{
    ModeSideRecords::InvokeMatchEndHook();
}

void PlayResultSteps::WriteRecordDump(ScriptingStringPtr name)
{
    MatchRecordHolder::get_Store()->Add(name);
}

void PlayResultSteps::RecordPitchInSlot(MatchTeam* fielding, int32_t slot, NuvexEngine::Vector2 point)
{
    ScriptNotNull(fielding)->CountPitch(slot, point.x, point.y);
}

int32_t PlayResultSteps::SlotOfPitchKind(MatchPlayer* pitcher, int32_t kind)
{
    return ScriptNotNull(ScriptNotNull(pitcher)->get_Abilities())->FindPitchSlot(kind);
}

void PlayResultSteps::RecomputeAbilities(MatchPlayer* pitcher)
{
    ScriptNotNull(ScriptNotNull(pitcher)->get_Abilities())->Refresh();
}

void PlayResultSteps::ShowModel(MatchPlayer* player, bool show)
{
    ScriptNotNull(player)->ShowModel(show);
}

ScriptingListOf<SubstitutionRecord*>* PlayResultSteps::GetSubstitutions(MatchTeam* team)
{
    return ScriptNotNull(team)->get_SubstitutionLog();
}

void PlayResultSteps::ClearSubstitutions(MatchTeam* team)
{
    if (ScriptingListOf<SubstitutionRecord*>* log = ScriptNotNull(team)->get_SubstitutionLog())
        ScriptListClear(log);
}

void PlayResultSteps::BeginSubstitutionBook(MatchController* controller, bool side)
{
    ScriptNotNull(ScriptNotNull(controller)->m_Substitutions)->Begin(side);
}

void PlayResultSteps::ResetDefenseForHalf(MatchController* controller)
{
    ScriptNotNull(ScriptNotNull(controller)->m_Defense)->ResetPitchPlan();
}

float PlayResultSteps::FieldAiTuning(int32_t index)
{
    return PlayConstTable::Get(index);
}

PlayResultSteps* PlayResultSteps::get_Current()
{
    static PlayResultSteps* s_Default = nullptr;
    if (s_Current != nullptr)
        return s_Current;
    if (s_Default == nullptr)
        s_Default = ScriptNew<PlayResultSteps>();
    return s_Default;
}

int64_t MatchDumpClock::Now()
{
    return s_Now != nullptr ? s_Now() : static_cast<int64_t>(std::time(nullptr));
}

ScriptingStringPtr MatchDumpClock::DumpName()
{
    const std::time_t now = static_cast<std::time_t>(Now());
    // Main thread only: the shared buffer of localtime is not raced.
    const std::tm* local = std::localtime(&now);
    char stamp[64] = {};
    if (local != nullptr)
        std::strftime(stamp, sizeof(stamp), s_TimeFormat, local);
    std::string name = s_NameFormat;
    const std::string::size_type slot = name.find("{0}");
    if (slot != std::string::npos)
        name.replace(slot, 3, stamp);
    return ScriptingStringNew(name.c_str());
}

// ---------------------------------------------------------------------------
// State 28: the play result and the next play's preparation
// ---------------------------------------------------------------------------

void PlayResultStates::Enter28()
{
    MatchController* controller = PlayResultController();
    MatchState* state = PlayResultState();
    PlayResultSteps* steps = PlayResultSteps::get_Current();
    ApplyPlayResult();
    PitchCycleSteps::get_Current()->ApplyModifiers(controller);
    // The count restarts only when the at-bat is over (codes 3 to 12).
    state->ResetCountIfAtBatOver();
    MatchTeam* fielding = ScriptNotNull(controller->GetFieldingTeam());
    MatchPlayer* pitcher = PlayResultPitcher();
    const NuvexEngine::Vector2 point = state->m_BallPlatePoint;
    steps->RecordPitchInSlot(fielding, steps->SlotOfPitchKind(pitcher, state->m_PitchKind), point);
    steps->RecordBattedBall(controller);
    ScriptNotNull(controller->m_Stage)->Reset();
    state->AddPitchChartEntry(point.x, point.y);
}

void PlayResultStates::Exit28()
{
    MatchController* controller = PlayResultController();
    PlayResultSteps* steps = PlayResultSteps::get_Current();
    if (controller->GetPendingPlayState() == 17)
        controller->ResetForNextPitch();
    PlayResultState()->ResetForPitch();
    if (controller->m_Decisions != nullptr)
        steps->UpdateDecisions(controller);
    steps->RunNewPlayHook(controller);
    steps->RecomputeAbilities(PlayResultPitcher());
}

bool PlayResultStates::IsFieldPlayOver(bool& runnerPlayPending)
{
    MatchController* controller = PlayResultController();
    MatchState* state = PlayResultState();
    PlayResultSteps* steps = PlayResultSteps::get_Current();
    if (ScriptNotNull(state->m_Steals)->AnyRunnerGoing() && runnerPlayPending && steps->CameraRunTime(controller) > kPlayResultRunnerViewTime)
    {
        runnerPlayPending = false;
        MatchCameraDirector* camera = ScriptNotNull(controller->m_CameraDirector);
        camera->SetView(kPlayResultRunnerView, false);
        camera->m_Target = controller->m_Ball;
        camera->SetMode(false);
        camera->m_SmoothLook = false;
        steps->AimCameraAtTarget(controller);
    }
    if (state->m_SituationCode == 12)
        return false;
    if (state->m_SituationCode == 11)
        return steps->BallLands(controller);
    return ScriptNotNull(controller->m_Defense)->IsPlaySettled();
}

// ---------------------------------------------------------------------------
// States 29 and 30: the scoring and the out call
// ---------------------------------------------------------------------------

void PlayResultStates::Enter29()
{
    MatchController* controller = PlayResultController();
    MatchState* state = PlayResultState();
    PlayResultSteps* steps = PlayResultSteps::get_Current();
    const int32_t runners = ScriptNotNull(controller->m_Running)->CountRunners(0);
    state->m_CallCode = runners > 2 ? 13 : runners == 2 ? 12 : runners == 1 ? 11 : 10;
    MatchTeam* batting = ScriptNotNull(controller->GetBattingTeam());
    ScriptNotNull(controller->m_Actions)->NotifyCall(state->m_CallCode, batting->GetCurrentBatter());
    PlayResultCue(8);
    PlayResultCue(batting == controller->m_HomeTeam ? 28 : 41);
    steps->ClosePlay(controller);
    ScriptNotNull(controller->m_Fielders)->ApplyAlignment(static_cast<int32_t>(steps->FieldAiTuning(kPlayResultReturnAlignment)), true);
    // Missing fielder positions are skipped.
    for (int32_t position = 1; position <= 9; ++position)
        steps->ReturnFielder(controller, position);
}

void PlayResultStates::Enter30()
{
    MatchController* controller = PlayResultController();
    const int32_t code = PlayResultState()->m_SituationCode;
    PlayResultCue(26);
    if (code == 11 || code == 12)
        return;
    PlayResultEvent(ScriptNotNull(controller->GetFieldingTeam())->get_IsUser() ? 36 : 35);
}

// ---------------------------------------------------------------------------
// State 31: the end of a half inning and the change of sides
// ---------------------------------------------------------------------------

void PlayResultStates::Enter31()
{
    MatchController* controller = PlayResultController();
    PlayFlowSteps::get_Current()->PlayMusic(controller, 11, false, 0.0f, 0.0f);
    PlayResultLine(46);
    PlayResultEvent(2);
    PlayResultSteps::get_Current()->ClearDeciderRunners(controller);
    PlayResultState()->ClearPitchChart();
}

void PlayResultStates::Exit31()
{
    MatchController* controller = PlayResultController();
    PlayFlowSteps* flow = PlayFlowSteps::get_Current();
    flow->StopMusic(controller, 11, 1.0f);
    PlayResultState()->NextHalfInning();
    controller->PrepareHalfInning(0, false);
    ScriptNotNull(controller->m_Ball)->Reset();
    BaseRunningLogic* running = ScriptNotNull(controller->m_Running);
    running->Reset(false);
    // The teams' roles have changed: batting and fielding by the new half.
    flow->HideTeamModels(controller->GetBattingTeam());
    flow->HideTeamModels(controller->GetFieldingTeam());
    running->ClearRunners();
    flow->ResetDefense(controller);
    flow->BindFielders(controller);
    PlayResultSteps::get_Current()->PlaceRunners(controller, 21);
}

// ---------------------------------------------------------------------------
// States 33 and 34: the start of a half inning and its substitutions
// ---------------------------------------------------------------------------

void PlayResultStates::Enter33()
{
    MatchController* controller = PlayResultController();
    PlayFlowSteps* flow = PlayFlowSteps::get_Current();
    PlayResultSteps* steps = PlayResultSteps::get_Current();
    MatchTeam* batting = ScriptNotNull(controller->GetBattingTeam());
    MatchTeam* fielding = ScriptNotNull(controller->GetFieldingTeam());
    MatchPlayer* batter = ScriptNotNull(batting->GetCurrentBatter());
    flow->PlayMusic(controller, 14, false, 0.0f, 0.0f);
    ScriptNotNull(controller->m_Ball)->Reset();
    ScriptNotNull(controller->m_Audio)->StopClips(1.0f);
    steps->ShowModel(batter, false);
    flow->HideTeamModels(fielding);
    steps->ResetDefenseForHalf(controller);
    flow->BindFielders(controller);
    controller->ResetForNextPitch();
    PitchCycleSteps::get_Current()->LinkRecords(batter, PlayResultPitcher());

    // The fielding side's changes, unless the batting side has changes of
    // its own while the fielding side is the computer's.
    ScriptingListOf<SubstitutionRecord*>* battingChanges = steps->GetSubstitutions(batting);
    if (!(PlayResultSubstitutionCount(battingChanges) > 0 && !fielding->get_IsUser()))
    {
        ScriptingListOf<SubstitutionRecord*>* changes = steps->GetSubstitutions(fielding);
        for (int32_t i = 0; i < PlayResultSubstitutionCount(changes); ++i)
        {
            MatchPlayer* playerIn = ScriptNotNull(ScriptNotNull(ScriptListGet(changes, i))->m_PlayerIn);
            const int32_t position = playerIn->get_Position();
            steps->SetSubstitutedPosition(fielding, position);
            if (position == 1)
            {
                if (fielding->get_IsUser())
                    ScriptNotNull(controller->m_CameraDirector)->m_ViewC = 22;
                PlayResultLine(playerIn->get_Hand() == 1 ? 47 : 48);
                PlayResultEvent(6, playerIn->get_PlayerId());
            }
            else if (position == 2)
                PlayResultLine(49);
            else
                PlayResultLine(50, position);
        }
    }

    // The batting side's changes.
    for (int32_t i = 0; i < PlayResultSubstitutionCount(battingChanges); ++i)
    {
        SubstitutionRecord* record = ScriptNotNull(ScriptListGet(battingChanges, i));
        MatchPlayer* playerIn = ScriptNotNull(record->m_PlayerIn);
        steps->AddPlayLogEvent(19, record->m_PlayerOut, 0);
        steps->AddPlayLogEvent(18, playerIn, 0);
        const int32_t position = playerIn->get_Position();
        steps->SetSubstitutedPosition(batting, position);
        if (position == 10)
        {
            PlayResultLine(playerIn->get_Hand() == 1 ? 51 : 52);
            PlayResultEvent(5, playerIn->get_PlayerId());
            TeamAlignment* alignment = ScriptNotNull(fielding->get_Alignment());
            alignment->m_RequestedId = 0;
            alignment->m_CurrentId = 0;
            controller->RefreshAlignment();
        }
        else
            PlayResultLine(53, position);
    }
}

void PlayResultStates::Exit33()
{
    MatchController* controller = PlayResultController();
    PlayResultSteps* steps = PlayResultSteps::get_Current();
    PlayFlowSteps::get_Current()->StopMusic(controller, 14, 0.0f);
    MatchTeam* teams[2] = { ScriptNotNull(controller->m_AwayTeam), ScriptNotNull(controller->m_HomeTeam) };
    for (MatchTeam* team : teams)
    {
        steps->ClearSubstitutions(team);
        steps->SetSubstitutedPosition(team, 0);
    }
}

void PlayResultStates::Enter34()
{
    MatchController* controller = PlayResultController();
    ScriptNotNull(controller->m_Substitutions)->Clear();
    PlayResultSteps::get_Current()->BeginSubstitutionBook(controller, ScriptNotNull(controller->GetBattingTeam())->get_IsUser());
    PlayFlowSteps::get_Current()->RefreshAbilities(controller);
}

// ---------------------------------------------------------------------------
// States 35 and 36: the end of the match
// ---------------------------------------------------------------------------

void PlayResultStates::Enter35()
{
    MatchController* controller = PlayResultController();
    PlayResultSteps* steps = PlayResultSteps::get_Current();
    steps->FinalizeDecisions();
    steps->FillResult(PlayFlowHandler::get_CurrentResult(), controller);
    steps->RunMatchEndHook(controller);
    steps->WriteRecordDump(MatchDumpClock::DumpName());
    // The user's side (the away side when the home side is not the user's)
    // against the other: only a strict win plays the victory music.
    MatchState* state = PlayResultState();
    const int32_t home = state->get_HomeScore();
    const int32_t away = state->get_AwayScore();
    const bool userHome = ScriptNotNull(controller->m_HomeTeam)->get_IsUser();
    const bool won = userHome ? home > away : away > home;
    PlayFlowSteps::get_Current()->PlayMusic(controller, won ? 12 : 13, false, 0.0f, 0.0f);
    PlayResultLine(58);
    PlayResultEvent(3);
}

void PlayResultStates::Enter36(int32_t kind)
{
    MatchInfo* info = ScriptNotNull(MatchContext::get_Info());
    ScriptNotNull(PlayResultController()->m_Actions)->NotifyPlayMode(info->m_Mode, info->m_SubMode, kind);
}

// ---------------------------------------------------------------------------
// The recording of a play's result
// ---------------------------------------------------------------------------

void PlayResultStates::ApplyPlayResult()
{
    bool forcedOut = false;
    bool advanced = false;
    int32_t outs = 0;
    int32_t runs = 0;
    ReadPlayResult(forcedOut, advanced, outs, runs);
    ApplyResultCode(forcedOut, advanced, outs, runs);
    PlayResultSteps* steps = PlayResultSteps::get_Current();
    if (!steps->HasResultCode())
        steps->SetResultCode(0);
}

void PlayResultStates::ReadPlayResult(bool& forcedOut, bool& advanced, int32_t& outs, int32_t& runs)
{
    MatchController* controller = PlayResultController();
    MatchState* state = PlayResultState();
    PlayResultSteps* steps = PlayResultSteps::get_Current();
    BaseRunningLogic* running = ScriptNotNull(controller->m_Running);
    StealOrders* steals = ScriptNotNull(state->m_Steals);
    forcedOut = false;
    advanced = false;
    outs = 0;
    runs = running->CountRunners(3);
    MatchPlayer* pitcher = PlayResultPitcher();
    const int32_t code = state->m_SituationCode;
    // t names the base ahead of the runner of entry t - 1.
    for (int32_t t = 2; t <= 4; ++t)
    {
        FieldMover* entry = running->GetRunner(10 + t - 1);
        if (entry == nullptr)
            continue;
        MatchPlayer* runner = entry->m_Player;
        const int32_t start = PlayResultStartBase(entry);
        const bool beyondStart = entry->m_Base > start;
        if (beyondStart)
            advanced = true;
        if (entry->m_Out)
        {
            steps->RecordPitcherOut(pitcher);
            if (entry->m_Forced)
                forcedOut = true;
            ++outs;
            // The runner put out by a pickoff throw is the one who stood on
            // the base the throw went to: his own base, not the one ahead.
            if (!steals->AnyRunnerGoing() && start == state->m_PickoffBase)
            {
                steps->AddPlayLogEvent(12, runner, 0);
                steps->SetResultCode(18);
            }
        }
        else if (entry->m_Scored)
            steps->RecordRun(runner);

        if (!state->m_Contact && code != 3 && !(entry->m_Forced && code == 4) && steals->GetGo(t - 1))
        {
            if (beyondStart)
            {
                steps->RecordStealAttempt(runner, true);
                steps->AddPlayLogEvent(9, runner, 0);
                steps->SetResultCode(36 + t);
            }
            else if (!(state->m_Outs > 2 && !entry->m_Out))
            {
                steps->RecordStealAttempt(runner, false);
                steps->AddPlayLogEvent(10, runner, 0);
                steps->SetResultCode(41);
            }
        }

        if (entry->m_Out && state->m_PickoffBase == kNoPickoff && ((state->m_Contact && !entry->m_Forced) || beyondStart))
        {
            steps->AddPlayLogEvent(11, runner, 0);
            steps->SetResultCode(42);
        }
    }
}

void PlayResultStates::ApplyResultCode(bool forcedOut, bool advanced, int32_t outs, int32_t runs)
{
    MatchController* controller = PlayResultController();
    MatchState* state = PlayResultState();
    PlayResultSteps* steps = PlayResultSteps::get_Current();
    FieldMover* entry = ScriptNotNull(ScriptNotNull(controller->m_Running)->GetRunner(10));
    MatchPlayer* batter = entry->m_Player;
    const int32_t code = state->m_SituationCode;
    const bool bunt = state->m_BuntStance;
    const int32_t reached = entry->m_Base;
    if (entry->m_Out)
    {
        if (code == 5 || code == 7)
        {
            steps->RecordStrikeout(batter);
            steps->AddPlayLogEvent(13, batter, 0);
            steps->SetResultCode(34);
        }
        else if (!forcedOut && advanced && (bunt || (code == 6 && runs > 0)))
        {
            steps->RecordSacrifice(batter);
            steps->AddPlayLogEvent(bunt ? 7 : 6, batter, runs);
            steps->SetResultCode(bunt ? 19 : 20);
        }
        else if (entry->m_Forced)
        {
            steps->RecordBattedOut(batter);
            if (code == 6)
            {
                steps->AddPlayLogEvent(15, batter, 0);
                steps->SetResultCode(16);
            }
            else if (outs == 1)
            {
                steps->AddPlayLogEvent(16, batter, 0);
                steps->SetResultCode(21);
            }
            else if (outs == 0)
            {
                steps->AddPlayLogEvent(14, batter, runs);
                steps->SetResultCode(12);
            }
            else
            {
                steps->AddPlayLogEvent(17, batter, 0);
                steps->SetResultCode(22);
            }
        }
        else
        {
            // The batter reached a base and was put out after it.
            if (reached == 3)
            {
                steps->RecordTriple(batter);
                steps->AddPlayLogEvent(2, batter, runs);
                steps->SetResultCode(3);
            }
            else if (reached == 2)
            {
                steps->RecordDouble(batter);
                steps->AddPlayLogEvent(1, batter, runs);
                steps->SetResultCode(2);
            }
            else if (reached == 1)
            {
                steps->RecordSingle(batter);
                steps->AddPlayLogEvent(0, batter, runs);
                steps->SetResultCode(1);
            }
            steps->RecordPitcherOut(PlayResultPitcher());
            steps->AddPlayLogEvent(11, batter, runs);
            steps->SetResultCode(42);
        }
        return;
    }

    // A walk or a hit batter reaches first without a hit: the base his entry
    // reports is not a single.
    const bool freeBase = code == 4 || code == 3;
    if (!forcedOut)
    {
        const int32_t hit = freeBase ? 0 : reached >= 1 && reached <= 4 ? reached : code == 11 ? 2 : 0;
        switch (hit)
        {
            case 1:
                steps->RecordSingle(batter);
                steps->AddPlayLogEvent(0, batter, runs);
                steps->SetResultCode(bunt ? 8 : 1);
                break;
            case 2:
                steps->RecordDouble(batter);
                steps->AddPlayLogEvent(1, batter, runs);
                steps->SetResultCode(bunt ? 9 : 2);
                break;
            case 3:
                steps->RecordTriple(batter);
                steps->AddPlayLogEvent(2, batter, runs);
                steps->SetResultCode(bunt ? 10 : 3);
                break;
            case 4:
                steps->RecordHomeRun(batter);
                steps->AddPlayLogEvent(3, batter, runs + 1);
                steps->SetResultCode(runs + 4);
                break;
            default:
                break;
        }
    }
    else
    {
        // A fielder's choice.
        steps->RecordPlateAppearance(batter);
        steps->AddPlayLogEvent(14, batter, runs);
        steps->SetResultCode(12);
    }
    if (code == 12)
    {
        steps->RecordHomeRun(batter);
        steps->AddPlayLogEvent(3, batter, runs);
        steps->SetResultCode(runs + 3);
    }
    else if (code == 4)
    {
        steps->RecordWalk(batter);
        steps->AddPlayLogEvent(4, batter, runs);
        steps->SetResultCode(35);
    }
    else if (code == 3)
    {
        steps->RecordHitByPitch(batter);
        steps->AddPlayLogEvent(5, batter, runs);
        steps->SetResultCode(36);
    }
    if (entry->m_Scored)
        steps->RecordRun(batter);
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::PlayResultSteps, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PlayResultSteps");
NUVEX_SCRIPT_STATIC_FIELD(Game::PlayResultSteps, s_Current, kScriptingFieldPrivate);
NUVEX_SCRIPT_CLASS(Game::MatchDumpClock, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchDumpClock");
NUVEX_SCRIPT_CLASS(Game::PlayResultStates, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PlayResultStates");
