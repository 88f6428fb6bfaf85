// The controller's substitution, presentation-cue and online-resync
// operations: CPU substitutions and substitution lists, what follows a
// strikeout or a steal start, the short announcer calls, the spray chart of
// batted balls, the situation test of the CPU's rules, the refresh of every
// player's abilities and stat lines, and the re-sending of the online step.
#include "Game/Data/AiRuleTables.h"
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/MatchPlayer.h"
#include "Game/Match/Actors/MatchRandom.h"
#include "Game/Match/Actors/PlayerAbilities.h"
#include "Game/Match/Actors/MatchRecords.h"
#include "Game/Match/Actors/MatchTeam.h"
#include "Game/Match/Actors/PlayerMatchStats.h"
#include "Game/Match/Control/MatchController.h"
#include "Game/Match/Control/ModeSideRecords.h"
#include "Game/Match/Model/MatchLogs.h"
#include "Game/Match/Model/MatchState.h"
#include "Game/Match/Model/ScoreTotals.h"
#include "Game/Match/Stage/MatchStage.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
namespace
{
constexpr int32_t kSubstitutionsCue = 16;
// The play states a substitution leads to: applied here (33) or handed to
// the progress reporter (34).
constexpr int32_t kSubstitutionsAppliedState = 33;
constexpr int32_t kSubstitutionsReportState = 34;
// The value the short announcer calls pass with their line.
constexpr int32_t kSubstitutionsLineValue = 21;
// The catcher's animator parameters (values of the animator parameter
// enumeration) and the integer values the strikeout gives them.
constexpr int32_t kSubstitutionsCatcherBool = 5;
constexpr int32_t kSubstitutionsCatcherInt = 7;
constexpr int32_t kSubstitutionsCatcherChance = 101;
constexpr int32_t kSubstitutionsCatcherHanded = 102;
constexpr int32_t kSubstitutionsCatcherPlain = 100;
constexpr int32_t kSubstitutionsStealView = 161;
constexpr int32_t kSubstitutionsFollowView = 160;
// Launch angles that part the spray chart's three direction zones.
constexpr float kSubstitutionsZoneLow = -15.0f;
constexpr float kSubstitutionsZoneHigh = 15.0f;

bool SubstitutionsHandFlag(MatchPlayer* player)
{
    // The hand value is read as a byte flag.
    return static_cast<uint8_t>(ScriptNotNull(player)->get_Hand()) != 0;
}

// Every player of the batting order and then of the pitching staff of the
// batting team, then of the fielding team; empty slots are skipped.
template<class F>
void SubstitutionsEachPlayer(MatchController* controller, F visit)
{
    MatchTeam* teams[2] = {controller->GetBattingTeam(), controller->GetFieldingTeam()};
    for (MatchTeam* team : teams)
    {
        ScriptingArrayOf<MatchPlayer*>* lists[2] = {ScriptNotNull(team)->get_BattingOrder(), team->get_PitchingStaff()};
        for (ScriptingArrayOf<MatchPlayer*>* list : lists)
        {
            // A side whose player lists were never filled has nobody to refresh.
            if (list == nullptr)
                continue;
            const int32_t count = list->Length();
            for (int32_t i = 0; i < count; ++i)
            {
                if (MatchPlayer* player = (*list)[i])
                    visit(player);
            }
        }
    }
}

// The player at position 1 of a team, or null when it has none.
MatchPlayer* SubstitutionsPitcherOf(MatchTeam* team)
{
    MatchPlayer* pitcher = nullptr;
    ScriptingDictionaryOf<int32_t, MatchPlayer*>* positions = ScriptNotNull(team)->get_Positions();
    if (positions != nullptr)
        positions->TryGetValue(1, pitcher);
    return pitcher;
}
}  // namespace

bool MatchController::RunCpuSubstitutions()
{
    MatchState* state = ScriptNotNull(m_State);
    SubstitutionPlanner* planner = ScriptNotNull(m_SubChooser);
    SubstitutionBook* book = ScriptNotNull(m_Substitutions);
    MatchTeam* fielding = ScriptNotNull(GetFieldingTeam());
    MatchTeam* batting = ScriptNotNull(GetBattingTeam());

    MatchTeam* team = nullptr;
    ScriptingListOf<ScriptingObject*>* list = nullptr;
    bool relief = false;
    bool setOnlineFlags = true;

    // A change of the fielding team: a relief pitcher, else a defensive
    // replacement; both only while the CPU plays that team.
    if (fielding->IsAutoPlay())
    {
        MatchPlayer* reliever = state->m_ExtraFlag ? planner->PickReliefSimple() : planner->PickReliefByRules();
        MatchPlayer* leaving = nullptr;
        MatchPlayer* incoming = reliever;
        if (reliever != nullptr)
            leaving = ScriptNotNull(fielding->GetPitcher());
        else
            incoming = planner->PickDefensiveSub(leaving);
        if (incoming != nullptr && leaving != nullptr)
        {
            book->Begin(false);
            if (!book->Add(incoming->get_PlayerId(), leaving->get_PlayerId()) || !book->TakeList(list))
                return false;
            team = fielding;
            relief = reliever != nullptr;
            setOnlineFlags = !relief;
        }
    }

    // A change of the batting team: a pinch hitter, else a pinch runner.
    if (team == nullptr)
    {
        if (!batting->IsAutoPlay())
            return false;
        MatchPlayer* leaving = nullptr;
        MatchPlayer* incoming = planner->PickPinchHitter();
        if (incoming != nullptr)
            leaving = ScriptNotNull(batting->GetCurrentBatter());
        else
            incoming = planner->PickPinchRunner(leaving);
        if (incoming == nullptr || leaving == nullptr)
            return false;
        book->Begin(true);
        if (!book->Add(incoming->get_PlayerId(), leaving->get_PlayerId()) || !book->TakeList(list))
            return false;
        team = batting;
    }

    const bool isAway = team == m_AwayTeam;
    if (IsOnlineKind())
    {
        if (setOnlineFlags)
        {
            state->m_OnlineFlagA = team->get_IsUser();
            state->m_OnlineFlagB = !state->m_OnlineFlagA;
        }
        MatchNetRelay* relay = ScriptNotNull(get_Relay());
        relay->SendSubstitutionStart(true, isAway, false);
        relay->SendSubstitutionList(isAway, list);
        return true;
    }
    const int32_t side = isAway ? 0 : 1;
    // A relief pitcher under RuleFlag3 is changed here even when the mode
    // reports its substitutions.
    if (m_ModeRecords != nullptr && !(relief && state->m_RuleFlag3))
    {
        ScriptNotNull(m_Audio)->PlayCue(kSubstitutionsCue);
        ModeSideRecords::InvokeSubstitutionHook(side, list);
        ChangeState(kSubstitutionsReportState, true);
        return true;
    }
    ScriptNotNull(m_Audio)->PlayCue(kSubstitutionsCue);
    ApplySubstitutions(side, list, nullptr);
    ChangeState(kSubstitutionsAppliedState, false);
    return true;
}

void MatchController::ApplySubstitutions(int32_t side, ScriptingListOf<ScriptingObject*>* pairs, ScriptingListOf<int32_t>* runners)
{
    MatchTeam* team = ScriptNotNull(side != 0 ? m_HomeTeam : m_AwayTeam);
    const bool batting = team == GetBattingTeam();
    const int32_t count = ScriptListCount(pairs);
    for (int32_t i = 0; i < count; ++i)
    {
        SubstitutionPair* pair = ScriptNotNull(ScriptCast<SubstitutionPair>(ScriptListGet(pairs, i)));
        if (!team->Substitute(pair->m_PlayerOutId, pair->m_PlayerInId) || runners == nullptr || !batting)
            continue;
        // A pinch runner takes the base of the runner he replaces.
        for (int32_t base = 1; base <= 3; ++base)
        {
            if (ScriptListGet(runners, base - 1) == pair->m_PlayerOutId)
            {
                PlaceRunner(10 + base, pair->m_PlayerInId);
                break;
            }
        }
    }
    if (batting)
        team->SortLogSecond();
    else
        team->SortLogFirst();
}

void MatchController::PresentStrikeout()
{
    MatchState* state = ScriptNotNull(m_State);
    MatchTeam* batting = ScriptNotNull(GetBattingTeam());
    MatchTeam* fielding = ScriptNotNull(GetFieldingTeam());
    const bool batterHand = SubstitutionsHandFlag(batting->GetCurrentBatter());
    MatchAnnouncer* announcer = ScriptNotNull(m_Announcer);
    MatchPlayer* catcher = ScriptNotNull(m_Defense)->GetPlayerAtPosition(2);
    if (batting->get_IsUser())
    {
        const int32_t line = state->m_Swung ? (batterHand ? 36 : 37) : (batterHand ? 34 : 35);
        announcer->Play(line, kSubstitutionsLineValue);
        CameraClipSet* clips = ScriptNotNull(m_CameraDirector)->m_ClipSet;
        if (catcher != nullptr && clips != nullptr && clips->m_ShotFlagB)
        {
            PlayerAnimator* animator = ScriptNotNull(catcher->get_PlayerAnimator());
            animator->SetBool(kSubstitutionsCatcherBool, true);
            if (ScriptNotNull(m_Running)->CountRunners(1) == 0)
            {
                const int32_t value = MatchRandom::Chance(50) ? kSubstitutionsCatcherChance : (batterHand ? kSubstitutionsCatcherHanded : kSubstitutionsCatcherPlain);
                animator->SetInteger(kSubstitutionsCatcherInt, value);
            }
        }
    }
    else
    {
        const bool pitcherHand = SubstitutionsHandFlag(fielding->GetPitcher());
        if (state->m_Outs > 2)
            announcer->Play(pitcherHand ? 38 : 39, kSubstitutionsLineValue);
        else
        {
            announcer->Play(pitcherHand ? 40 : 41, kSubstitutionsLineValue);
            if (catcher != nullptr)
            {
                PlayerAnimator* animator = ScriptNotNull(catcher->get_PlayerAnimator());
                animator->SetBool(kSubstitutionsCatcherBool, true);
                animator->SetInteger(kSubstitutionsCatcherInt, batterHand ? kSubstitutionsCatcherHanded : kSubstitutionsCatcherPlain);
            }
        }
    }

    MatchPlayer* pitcher = SubstitutionsPitcherOf(fielding);
    if (pitcher != nullptr && state->m_Outs <= 2)
    {
        const int32_t home = state->get_HomeScore();
        const int32_t away = state->get_AwayScore();
        const int32_t situation = StrikeoutReaction::ClassifySituation(home, away, state->GetRunsThisHalf(), pitcher->m_Side != 0, state->get_Inning());
        int32_t kind = 0;
        int32_t reaction = 0;
        if (StrikeoutReaction::PickReaction(situation, home, away, pitcher->m_Side != 0, kind, reaction))
            ScriptNotNull(m_Defense)->PlayReaction(1, kind, reaction, true);
    }
    MatchOptions::VibrateIfEnabled();
}

void MatchController::PresentStealStart()
{
    MatchState* state = ScriptNotNull(m_State);
    StealOrders* steals = ScriptNotNull(state->m_Steals);
    const bool userBats = ScriptNotNull(GetBattingTeam())->get_IsUser();
    if (steals->GetGo(3))
    {
        MatchCameraDirector* camera = ScriptNotNull(m_CameraDirector);
        camera->SetView(kSubstitutionsStealView, false);
        camera->m_Target = ScriptNotNull(m_Ball)->get_Object();
        camera->SetMode(false);
        camera->m_SmoothLook = false;
        camera->AimAtTarget();
        camera->m_Target = nullptr;
        camera->SetMode(false);
        camera->m_SmoothLook = false;
    }
    else if (steals->GetGo(2))
        ScriptNotNull(m_Announcer)->Play(userBats ? 30 : 31, kSubstitutionsLineValue);
    else if (steals->GetGo(1))
        ScriptNotNull(m_Announcer)->Play(userBats ? 32 : 33, kSubstitutionsLineValue);
}

void MatchController::FollowBall()
{
    MatchCameraDirector* camera = ScriptNotNull(m_CameraDirector);
    camera->SetView(kSubstitutionsFollowView, false);
    camera->m_Target = ScriptNotNull(m_Ball)->get_Object();
    camera->SetMode(false);
    camera->m_SmoothLook = false;
    camera->AimAtTarget();
}

void MatchController::AnnounceFieldingLine()
{
    ScriptNotNull(m_Announcer)->Play(69, kSubstitutionsLineValue);
}

void MatchController::AnnounceFielderPosition(int32_t position)
{
    ScriptNotNull(m_Announcer)->Play(70, position);
}

void MatchController::AnnounceBase(int32_t base)
{
    ScriptNotNull(m_Announcer)->Play(base >= 0 && base <= 3 ? 62 + base : 62, kSubstitutionsLineValue);
}

void MatchController::RecordBattedBall()
{
    MatchState* state = ScriptNotNull(m_State);
    if (!state->m_Contact)
        return;
    MatchTeam* fielding = ScriptNotNull(GetFieldingTeam());
    MatchTeam* batting = ScriptNotNull(GetBattingTeam());
    const int32_t user = fielding->get_IsUser() ? 1 : 0;
    if (!(user == 1 ? fielding : batting)->IsUserControlled())
        return;
    MatchPlayer* batter = ScriptNotNull(batting->GetCurrentBatter());
    PlayLog* log = ScriptNotNull(IsOnlineKind() ? m_OnlinePlays : m_Plays);
    PlayLogEvent* event = log->FindLastByPlayer(batter->get_PlayerId(), state->get_HalfFlag());
    if (event == nullptr)
        return;
    const int32_t hand = ScriptNotNull(user == 1 ? batter : fielding->GetPitcher())->get_Hand();
    const float launch = state->m_LaunchB;
    const int32_t zone = launch < kSubstitutionsZoneLow ? 0 : (launch < kSubstitutionsZoneHigh ? 1 : 2);
    const int32_t pitchZone = MatchGeometry::ZoneIndex(state->PitchTarget);
    const int32_t type = event->m_Type;
    if (type == 6 || type == 7)
        return;
    SprayChart* spray = ScriptNotNull(m_Spray);
    (*ScriptNotNull(ScriptNotNull(spray->GetSide(user))->m_Counters))[zone] += 1;
    spray->Record(user, hand, pitchZone, 1, type >= 13 && type <= 17, 0);
}

bool MatchController::CheckSituation(int32_t conditionId, int32_t value, int32_t score)
{
    SituationRule* row = SituationRuleTable::Get(conditionId);
    if (row == nullptr || score < row->m_MinLead || score > row->m_MaxLead)
        return false;
    MatchState* state = ScriptNotNull(m_State);
    if (row->m_Bases != -1 && row->m_Bases != ScriptNotNull(m_Running)->GetBaseState())
        return false;
    if (row->m_Outs != -1 && row->m_Outs != state->m_Outs)
        return false;
    if (row->m_Strikes != -1 && row->m_Strikes != state->m_Strikes)
        return false;
    if (row->m_Balls != -1 && row->m_Balls != state->m_Balls)
        return false;
    return row->m_Value == -1 || row->m_Value == value;
}

void MatchController::RefreshAbilities()
{
    SubstitutionsEachPlayer(this, [](MatchPlayer* player) { ScriptNotNull(player->get_Abilities())->Refresh(); });
}

void MatchController::RebindStatLines()
{
    // A player without a match stat record (created outside the line-ups)
    // has nothing to re-bind.
    SubstitutionsEachPlayer(this, [](MatchPlayer* player) {
        if (player->m_Stats != nullptr)
            player->m_Stats->Rebind();
    });
}

int32_t MatchController::ResendOnlineStep()
{
    const int32_t current = GetPlayState();
    MatchState* state = ScriptNotNull(m_State);
    MatchNetRelay* relay = ScriptNotNull(get_Relay());
    const int32_t counter = state->m_OnlineCounter;
    auto resendIf = [relay, counter](int32_t step) {
        if (counter == step)
            relay->SendStep(step);
    };
    switch (current)
    {
        case 0:
            if (!(ScriptNotNull(m_AwayTeam)->get_IsReady() && ScriptNotNull(m_HomeTeam)->get_IsReady()))
                relay->SendStep(18);
            ChangeState(2, true);
            break;
        case 2: relay->SendStep(18); break;
        case 8: resendIf(7); break;
        case 16: resendIf(9); break;
        case 17: ChangeState(17, true); break;
        case 19:
            PreparePitcher();
            relay->SendPitch();
            relay->SendRunnerJumps();
            break;
        case 21: state->m_BattedBallReady = true; break;
        case 23: case 27: case 29: resendIf(18); break;
        case 28: resendIf(15); break;
        case 30: resendIf(20); break;
        case 32: relay->SendStep(24); break;
        case 33: resendIf(22); break;
        case 34:
            if (!state->m_OnlineFlagA)
                relay->SendSubstitutionStart(false, ScriptNotNull(m_AwayTeam)->get_IsUser(), false);
            break;
        default: break;
    }
    return current;
}
}  // namespace Game
