#pragma once
// MatchController: the one object of a running match. It owns the match
// state, the play-state machine and the play-mode slots, the two teams and
// every object that takes part in the match; builds them in a fixed order
// in Setup (through MatchObjectFactory), steps them in a fixed order in
// Update and FixedUpdate, and releases the owned ones in End. Every
// play-state request of the game goes through ChangeState.
//
// Side 0 of the match's team list is the away team (AwayTeam): it bats in
// the top half (the state's half flag 0). A quick set-up (results without
// the match scene) leaves the presentation objects null and is never
// stepped. Nothing here checks for null except End: a missing object raises
// the script runtime's null-reference fault, which the match scene root
// reports when it happens inside a frame.
#include <cstdint>
#include "Game/Core/GameOptions.h"
#include "Game/Core/GameScriptClass.h"
#include "Game/Match/Model/MatchProperty.h"
#include "ScriptApi/Core/Vector3.h"

namespace Game
{
class MatchInfo;
class MatchState;
class PlayStateMachine;
class PlayModeSlot;
class PlayViewSlot;
class MatchActions;
class MatchAudio;
class MatchCameraDirector;
class PitchingDecisions;
class PlayLog;
class BroadcastCamera;
class ModeSideRecords;
class PlayHelpers;
class IdleHintTimer;
class MatchConditionList;
class MatchEventDirector;
class SprayChart;
class MatchBall;
class DefenseGroup;
class StageEffects;
class PlayDecider;
class SubstitutionPlanner;
class FielderGroup;
class BaseRunningLogic;
class MatchActorLoader;
class AppearanceCatalog;
class LineupEditEntry;
class StadiumPresenter;
class SubstitutionBook;
class MatchAnnouncer;
class MatchTeam;
class MatchPlayer;
class PlayTimer;
class PresetHit;
class MatchValueRowHolder;
class MatchNetRelay;
class MatchControllerCallback;
class AtBatInfo;

// The user's option flags as the match reads them (keys of the game's
// options). Until the application's options are reachable from here every
// flag reads false; the owner of the options installs its reader.
class MatchOptions : public ScriptingObject
{
public:
    // The game's options (one store: GameOptions); off and nothing stored
    // until the owner of the options installs its store.
    static bool GetBool(int32_t key) { return GameOptions::GetBool(key); }
    static void SetInt(int32_t key, int32_t value) { GameOptions::SetInt(key, value); }
    // Vibrates when the user's vibration option is on; the application
    // installs the vibration.
    using Action = void (*)();
    static inline Action s_Vibrate = nullptr;
    static void VibrateIfEnabled()
    {
        if (s_Vibrate != nullptr)
            s_Vibrate();
    }
};

class MatchController : public ScriptingObject
{
public:
    ScriptingArrayOf<MatchControllerCallback*>* m_SideCallbacks;
    NUVEX_MATCH_PROPERTY(MatchState*, State)
    NUVEX_MATCH_PROPERTY(PlayStateMachine*, PlayStates)
    NUVEX_MATCH_PROPERTY(PlayModeSlot*, ModeSlot)
    NUVEX_MATCH_PROPERTY(PlayViewSlot*, ViewSlot)
    NUVEX_MATCH_PROPERTY(MatchActions*, Actions)
    NUVEX_MATCH_PROPERTY(MatchAudio*, Audio)
    NUVEX_MATCH_PROPERTY(MatchCameraDirector*, CameraDirector)
    NUVEX_MATCH_PROPERTY(PitchingDecisions*, Decisions)
    NUVEX_MATCH_PROPERTY(PlayLog*, Plays)
    NUVEX_MATCH_PROPERTY(PlayLog*, OnlinePlays)
    NUVEX_MATCH_PROPERTY(ModeSideRecords*, ModeRecords)
    NUVEX_MATCH_PROPERTY(PlayHelpers*, Helpers)
    NUVEX_MATCH_PROPERTY(IdleHintTimer*, IdleHint)
    NUVEX_MATCH_PROPERTY(MatchConditionList*, Modifiers)
    NUVEX_MATCH_PROPERTY(MatchEventDirector*, Director)
    NUVEX_MATCH_PROPERTY(SprayChart*, Spray)
    NUVEX_MATCH_PROPERTY(MatchBall*, Ball)
    NUVEX_MATCH_PROPERTY(DefenseGroup*, Defense)
    NUVEX_MATCH_PROPERTY(ScriptingObject*, Auxiliary)
    NUVEX_MATCH_PROPERTY(StageEffects*, Stage)
    NUVEX_MATCH_PROPERTY(PlayDecider*, Decider)
    NUVEX_MATCH_PROPERTY(SubstitutionPlanner*, SubChooser)
    NUVEX_MATCH_PROPERTY(FielderGroup*, Fielders)
    NUVEX_MATCH_PROPERTY(BaseRunningLogic*, Running)
    NUVEX_MATCH_PROPERTY(MatchActorLoader*, Actors)
    NUVEX_MATCH_PROPERTY(StadiumPresenter*, Stadium)
    NUVEX_MATCH_PROPERTY(SubstitutionBook*, Substitutions)
    NUVEX_MATCH_PROPERTY(ScriptingObject*, Spare)
    NUVEX_MATCH_PROPERTY(MatchAnnouncer*, Announcer)
    NUVEX_MATCH_PROPERTY(MatchTeam*, AwayTeam)
    NUVEX_MATCH_PROPERTY(MatchTeam*, HomeTeam)
    int32_t m_Unnamed;
    float m_ActorDepth;
    float m_UnnamedFloat;
    NUVEX_MATCH_PROPERTY(PlayTimer*, PhaseTimer)
    NUVEX_MATCH_PROPERTY(float, TimerMark)
    // A display toggle the marker panels switch and the camera rig reads.
    NUVEX_MATCH_PROPERTY(bool, ViewToggle)
    // The broadcast camera; null in matches without one.
    NUVEX_MATCH_PROPERTY(BroadcastCamera*, Broadcast)
    // The clock of the current pitch, seconds (base running aligns the
    // stealing runners' clocks to it when the ball is put in play).
    NUVEX_MATCH_PROPERTY(float, PitchClock)
    // The at-bat information the relay's next-batter message sets; made on
    // first use.
    AtBatInfo* m_AtBatInfo;
    AtBatInfo* GetAtBatInfo();
    // The pitch and batted ball fixed in advance (the engine-driven mode's
    // override); made with the controller.
    PresetHit* m_PresetHit;
    // The value rows the progress snapshots carry; null when the match
    // keeps none.
    MatchValueRowHolder* m_ValueRows;

    void Construct();
    bool Setup(MatchInfo* info, bool quick);
    void End();
    // The match's appearance catalog: the actor loader when it is one
    // (null in quick play and before set-up).
    AppearanceCatalog* get_AppearanceCatalog();
    // The player snapshots the in-match view shows from (each a player
    // with a copy of his lineup slot); made empty on first use.
    ScriptingListOf<LineupEditEntry*>* m_Snapshots;
    ScriptingListOf<LineupEditEntry*>* get_Snapshots();
    void Update();
    void FixedUpdate();
    void ChangeState(int32_t state, bool applyNow);

    int32_t GetPlayState();
    int32_t GetPendingPlayState();
    void SetPlayMode(int32_t kind, bool apply);
    MatchTeam* GetBattingTeam();
    MatchTeam* GetFieldingTeam();

    int32_t GetModeKind();
    // A play mode's enumeration name (the key prefix of its saved batted
    // ball): "Mode" and the number for 1 to 11, "NoMode" otherwise (12, no
    // mode object).
    static ScriptingStringPtr PlayModeName(int32_t kind);
    bool IsOnlineKind();
    // The play handler is of kind 4 or 5 (the online kinds); its kind is one
    // the match counter icon shows for (1, 4, 9 or 11).
    bool IsPlayHandlerKind4or5() { return IsOnlineKind(); }
    bool IsHandlerKindShown();
    bool IsOfflineKind() { return !IsOnlineKind(); }
    bool IsFullControlKind();
    bool IsBattingOnlyKind();
    bool IsPitchingOnlyKind();
    int32_t GetControlSide();
    bool IsPaused();

    void SetSideCallback(int32_t index, ScriptingObject* callback);
    void InvokeSideCallback(int32_t index, MatchPlayer* player);

    static MatchNetRelay* get_Relay();
    // The list of the server-fed store's match record (read by base running).
    static ScriptingListOf<ScriptingObject*>* GetServerMatchList();

    // The option flags of the user that the play code asks for.
    bool IsOptionThreeOn();
    bool IsOptionTwoOn();
    bool IsOptionFourOn();
    bool IsOptionFiveOn();
    bool IsRuleFlag1();
    bool IsRuleFlag2();
    bool IsExtraFlag();
    // The substitution rules of the match state: whether an incoming
    // pitcher replaces (rather than changes places with) the outgoing
    // player, and how statistics are handed over.
    bool GetPitcherRuleFlag();
    bool GetStatRuleFlag();
    // Hands the outgoing player's statistics to the incoming one: its
    // batting-order slot (lineup) or its place as pitcher. Nothing when a
    // player or its statistics are missing.
    void TransferStats(MatchPlayer* incoming, MatchPlayer* outgoing, bool lineup);

    // Pitch, runner and fielding events (MatchControllerPitchEvents.cpp).
    void PreparePitcher();
    void ConfirmPitchSelection();
    void RefreshAlignment();
    int32_t SetStealOrder(int32_t position, bool on);
    int32_t DecideRunnerAdvance();
    void DrawThrowValues();
    void PlaceRunner(int32_t position, int32_t playerId);
    void PlaceRunners(int32_t first, int32_t second, int32_t third);
    void PlaceTiebreakRunners();
    bool IsAtInningMark();
    int32_t OnPitchOutcome();
    void ResetForNextPitch();
    // The field after a substitution of the highlight simulation: the phase
    // timer restarts stopped, the fielder group and the ball are reset and
    // the players of positions 1 to 13 are re-placed. The runners keep
    // their bases: the base-running logic holds the simulated
    // half-inning's, which clearing would lose.
    void ResetField();
    NuvexEngine::Vector3 ComputeAimPoint();
    void LaunchBattedBall();
    void ClearBallTrail();
    void PrepareHalfInning(int32_t ignored, bool quick);
    void FastForwardCount();
    void PlayTwoStrikeCheer();
    bool RollCatcherSkill();
    void DecideRunner(int32_t position, bool out);
    void OnBallEvent(int32_t code);
    void OnFieldingEvent(int32_t event, MatchPlayer* player, int32_t index);

    // Substitutions, presentation cues and online resync
    // (MatchControllerSubstitutions.cpp).
    // Lets the CPU replace the fielding team's pitcher or a fielder, or the
    // batting team's batter or a runner; true when a substitution started.
    bool RunCpuSubstitutions();
    // Applies (incoming id, outgoing id) pairs to the team of a side (0 away,
    // 1 home) and re-sorts its players. With the runners' ids (first to
    // third; may be null) a pinch runner of the batting team takes the base
    // of the runner he replaces.
    void ApplySubstitutions(int32_t side, ScriptingListOf<ScriptingObject*>* pairs, ScriptingListOf<int32_t>* runners);
    void PresentStrikeout();
    void PresentStealStart();
    void FollowBall();
    void AnnounceFieldingLine();
    void AnnounceFielderPosition(int32_t position);
    // Line 62 + base for bases 0 to 3, line 62 for any other.
    void AnnounceBase(int32_t base);
    void RecordBattedBall();
    // Tests a row of the situation table against the match: -1 fields match
    // anything; the score must lie inside the row's inclusive range.
    bool CheckSituation(int32_t conditionId, int32_t value, int32_t score);
    void RefreshAbilities();
    void RebindStatLines();
    // Online kinds: re-sends or re-applies the step of the current play
    // state; answers the current state.
    int32_t ResendOnlineStep();

    float get_ActorDepth() { return m_ActorDepth; }
    void set_ActorDepth(float value) { m_ActorDepth = value; }
    MatchState* get_MatchState() { return m_State; }
    DefenseGroup* get_DefenseGroup() { return m_Defense; }
    BaseRunningLogic* get_BaseRunning() { return m_Running; }
};

}  // namespace Game
