#pragma once
// PlayResultStates: the default bodies of the play flow's operations that
// follow a play: the play result and the preparation of the next play
// (state 28), the test that a field play is over (used by the modes in
// state 26), the scoring and out calls (29, 30), the end of a half inning
// and the change of sides (31), the start of a half with its substitution
// announcements (33, 34) and the end of the match (35, 36); and the
// recording of the batter's outcome (ApplyPlayResult, ReadPlayResult,
// ApplyResultCode). The play flow handler's EnterN and ExitN run them; the
// mode classes override them and usually run these first. They reach the
// match through the current controller (PlayState::get_Controller).
//
// The runner entries of a play: entry 0 is the batter-runner, entries 1 to
// 3 the runners who stood on first to third (BaseRunningLogic::GetRunner of
// 10 to 13). An entry's start base is its player's field position minus 10;
// its base reached, out, play-out (FieldMover::m_Forced: the out was made by
// the batted-ball play itself) and scored flags are the mover's.
//
// PlayResultSteps is the seam through which the bodies record and reach the
// parts whose owners come later. Its default recording steps are the
// pitching decisions' recorders and play-log events, the play recorder's
// result code, the decisions' update and end, the match result, the mode
// records' hooks and the record store's dump; the teams' pitch counts and
// substitution logs, the players' models and abilities and the substitution
// book are the actors' own. The presentation and field steps whose owners
// have not landed (camera, ball landing, base-running decider, fielders'
// return, the batted-ball record) do nothing until then. The field AI tuning
// is the play constant table (PlayConstTable). A test installs a recording
// one.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "ScriptApi/Core/Vector2.h"

namespace Game
{
class MatchController;
class MatchPlayer;
class MatchTeam;
class MatchResult;
class SubstitutionRecord;
class PlayTimer;

class PlayResultSteps : public ScriptingObject
{
public:
    // The outcome recorders of the pitching decisions (each ignores a
    // player without a match record).
    virtual void RecordSingle(MatchPlayer* batter);
    virtual void RecordDouble(MatchPlayer* batter);
    virtual void RecordTriple(MatchPlayer* batter);
    virtual void RecordHomeRun(MatchPlayer* batter);
    virtual void RecordWalk(MatchPlayer* batter);
    virtual void RecordHitByPitch(MatchPlayer* batter);
    virtual void RecordSacrifice(MatchPlayer* batter);
    virtual void RecordStrikeout(MatchPlayer* batter);
    virtual void RecordBattedOut(MatchPlayer* batter);
    virtual void RecordPlateAppearance(MatchPlayer* batter);
    virtual void RecordPitcherOut(MatchPlayer* pitcher);
    virtual void RecordRun(MatchPlayer* runner);
    virtual void RecordStealAttempt(MatchPlayer* runner, bool success);
    // A play-log event of a kind for a player with a value.
    virtual void AddPlayLogEvent(int32_t kind, MatchPlayer* player, int32_t value);
    // The play recorder's current play record: whether it has a result
    // code, and setting one (0 makes the recorder compute its default).
    virtual bool HasResultCode();
    virtual void SetResultCode(int32_t code);

    // The pitching decisions after each play, and their end-of-match step.
    virtual void UpdateDecisions(MatchController* controller);
    virtual void FinalizeDecisions();
    // The match result filled from the running match.
    virtual void FillResult(MatchResult* result, MatchController* controller);
    // The mode records' new-play and match-end hooks (an empty slot does
    // nothing).
    virtual void RunNewPlayHook(MatchController* controller);
    virtual void RunMatchEndHook(MatchController* controller);
    // The match record store files the current record under the key.
    virtual void WriteRecordDump(ScriptingStringPtr name);

    // The fielding team counts the pitch of a pitcher slot at a point.
    virtual void RecordPitchInSlot(MatchTeam* fielding, int32_t slot, NuvexEngine::Vector2 point);
    // The pitcher's slot of a pitch kind.
    virtual int32_t SlotOfPitchKind(MatchPlayer* pitcher, int32_t kind);
    // The controller's record of the batted ball (its owner installs it;
    // nothing until then).
    virtual void RecordBattedBall(MatchController* /*controller*/) {}
    virtual void RecomputeAbilities(MatchPlayer* pitcher);

    // The camera director's time on its current view (seconds), and its aim
    // at its target; the ball's landing answer of a flight outcome
    // (situation 11). The camera's and the ball's owners install them.
    virtual float CameraRunTime(MatchController* /*controller*/) { return 0.0f; }
    virtual void AimCameraAtTarget(MatchController* /*controller*/) {}
    virtual bool BallLands(MatchController* /*controller*/) { return false; }

    // The base-running decider closes the play; clears its runners.
    virtual void ClosePlay(MatchController* /*controller*/) {}
    virtual void ClearDeciderRunners(MatchController* /*controller*/) {}
    // The base-running logic places its runners with a code.
    virtual void PlaceRunners(MatchController* /*controller*/, int32_t /*code*/) {}
    // A fielder of a position 1 to 9 returns to its place (its motion reset
    // and its return trigger); false when no fielder stands there.
    virtual bool ReturnFielder(MatchController* /*controller*/, int32_t /*position*/) { return false; }
    // An entry of the field AI tuning: PlayConstTable, the 128-value table
    // (not the 74-value PlayTuning).
    virtual float FieldAiTuning(int32_t index);
    virtual void ShowModel(MatchPlayer* player, bool show);
    // The defence's first reset, its pitch-plan reset and its second reset
    // (the least defence has only the pitch-plan reset).
    virtual void ResetDefenseForHalf(MatchController* controller);

    // A team's substitutions of the half (its substitution log; null or
    // empty without any), its substituted-position value (no member holds it
    // yet) and the clearing of its log.
    virtual ScriptingListOf<SubstitutionRecord*>* GetSubstitutions(MatchTeam* team);
    virtual void SetSubstitutedPosition(MatchTeam* /*team*/, int32_t /*position*/) {}
    virtual void ClearSubstitutions(MatchTeam* team);
    // The controller's substitution book opened for a side.
    virtual void BeginSubstitutionBook(MatchController* controller, bool side);

    static inline PlayResultSteps* s_Current = nullptr;
    static PlayResultSteps* get_Current();
    static void set_Current(PlayResultSteps* steps) { s_Current = steps; }
};

// The local date and time the record dump is named by; a test installs a
// fixed one. The name is the name format with "{0}" replaced by the time
// formatted with the time format (strftime): a folder and a file name below
// the record root, the key the record store files the match under.
class MatchDumpClock : public ScriptingObject
{
public:
    using NowFunction = int64_t (*)();
    static inline NowFunction s_Now = nullptr;
    static inline const char* s_NameFormat = "match_record_{0}/record.txt";
    static inline const char* s_TimeFormat = "%Y%m%d_%H%M%S";
    // Seconds since the epoch, local time taken when formatting.
    static int64_t Now();
    static ScriptingStringPtr DumpName();
};

class PlayResultStates : public ScriptingObject
{
public:
    // The base a pickoff goes to when there is none.
    static constexpr int32_t kNoPickoff = 5;

    static void Enter28();
    static void Exit28();
    // runnerPlayPending: the handler's flag, cleared once the camera has
    // stayed on a runner play for more than 2 seconds.
    static bool IsFieldPlayOver(bool& runnerPlayPending);
    static void Enter29();
    static void Enter30();
    static void Enter31();
    static void Exit31();
    static void Enter33();
    static void Exit33();
    static void Enter34();
    static void Enter35();
    // kind: the handler's own GetKind.
    static void Enter36(int32_t kind);

    // The batter's outcome recorded from the runner entries of the play.
    static void ApplyPlayResult();
    // Walks the runners: forced-out flag, advance flag, runners out, runs.
    static void ReadPlayResult(bool& forcedOut, bool& advanced, int32_t& outs, int32_t& runs);
    static void ApplyResultCode(bool forcedOut, bool advanced, int32_t outs, int32_t runs);
};
}  // namespace Game
