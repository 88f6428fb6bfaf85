#pragma once
// ModeSideRecords: what a match of modes 2 and 3 keeps for the progress
// reports it sends to the game server while it is played. Per match: one
// change record per side (the statistics changes since the last report),
// the mark of the plays already reported in the controller's play log, and
// shortcuts that give the progress request the values of the moment.
// Class-wide: seven hook slots, each a function that sends one of the
// mode's server requests and answers its ResultCode, and the flag that says
// a report waits for its reply. The match code calls the hooks at fixed
// moments without knowing which request the current mode sends; the match
// context fills the slots per match (MatchContext::ConfigureSituationCallbacks).
//
// Main thread only. The snapshot shortcuts read the controller and its
// state; a missing one raises the script runtime's null-reference fault.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "Game/Core/ResultCode.h"
#include "Game/Data/StreakRecord.h"
#include "Runtime/Scripting/ScriptDelegate.h"

namespace Game
{
class MatchController;
class MatchPlayer;
class PlayLogEvent;
class SprayChart;
class PitchingDecisions;

// The hook delegates: every entry is called in order and the last one's
// result is the answer.
class ModeHookDelegate : public ScriptingDelegate
{
protected:
    static ResultCode Unbox(ScriptingObjectPtr boxed);
    ResultCode CallAll(void** arguments);
};

// Slots 0, 1 and 3: no arguments.
class ModeRequestHook : public ModeHookDelegate
{
public:
    ResultCode Invoke() { return CallAll(nullptr); }
};

// Slot 2: the side (0 away, 1 home) and the substitution list.
class ModeSubstitutionHook : public ModeHookDelegate
{
public:
    ResultCode Invoke(int32_t side, ScriptingObject* list)
    {
        void* arguments[] = {&side, list};
        return CallAll(arguments);
    }
};

// Slot 4: one value (2 at the start of play).
class ModeStartHook : public ModeHookDelegate
{
public:
    ResultCode Invoke(int32_t value)
    {
        void* arguments[] = {&value};
        return CallAll(arguments);
    }
};

// Slots 6 and 7: one object of the application's panels.
class ModePanelHook : public ModeHookDelegate
{
public:
    ResultCode Invoke(ScriptingObject* item)
    {
        void* arguments[] = {item};
        return CallAll(arguments);
    }
};

// One change of a player's batter or pitcher counter: the counter's last
// value.
class StatChange : public ScriptingObject
{
public:
    int32_t m_InstanceId;
    int32_t m_PlayerId;
    int32_t m_Counter;
    int32_t m_Value;

    using ScriptingObject::Construct;
    void Construct(int32_t instanceId, int32_t playerId, int32_t counter, int32_t value);
};

// One change of a player's streak: its last (current, best) pair.
class StreakChange : public ScriptingObject
{
public:
    int32_t m_PlayerId;
    int32_t m_Streak;
    StreakCounter m_Value;

    using ScriptingObject::Construct;
    void Construct(int32_t playerId, int32_t streak, StreakCounter value);
    // Both halves of the pair set to the value.
    void Construct(int32_t playerId, int32_t streak, int32_t value);
};

// A value under a key; the key is -1 when constructed without arguments.
class KeyedValue : public ScriptingObject
{
public:
    int32_t m_Key;
    int32_t m_Value;

    void Construct();
    void Construct(int32_t key, int32_t value);
    int32_t get_Key() { return m_Key; }
    void set_Key(int32_t value) { m_Key = value; }
    int32_t get_Value() { return m_Value; }
    void set_Value(int32_t value) { m_Value = value; }
    // A usable pair has both a key and a value above 0.
    bool IsValid() { return m_Key > 0 && m_Value > 0; }
    // Both fields back to 0.
    void ClearKey();
    // A new pair of the key with the other pair's value (0 without one).
    static KeyedValue* Create(int32_t key, KeyedValue* other);
};

// The change log of one side (the statistics change log): every reported
// change since the last result request, one entry per (player, counter) in
// each list holding the counter's last value. The log is found by the
// side's team key (kept in m_TeamId, the key the side's reports come under).
// List A: batter counters; B: pitcher counters; C: streaks; D: keyed
// values. The lists' initial capacities are starting sizes, not limits.
class SideReportRecord : public ScriptingObject
{
public:
    int32_t m_TeamId;
    ScriptingListOf<StatChange*>* m_ListA;
    ScriptingListOf<StatChange*>* m_ListB;
    ScriptingListOf<StreakChange*>* m_ListC;
    ScriptingListOf<KeyedValue*>* m_ListD;

    using ScriptingObject::Construct;
    void Construct(int32_t teamKey);
    int32_t get_TeamId() { return m_TeamId; }
    int32_t get_TeamKey() { return m_TeamId; }
    // Empties the four lists (they stay allocated).
    void Clear();
    // The entry of the same player and counter takes the value (its
    // instance id stays as first logged); otherwise a new entry.
    void AddA(int32_t instanceId, int32_t playerId, int32_t counter, int32_t value);
    void AddB(int32_t instanceId, int32_t playerId, int32_t counter, int32_t value);
    // The entry of the same player and streak takes the packed value.
    void AddC(int32_t playerId, int32_t streak, int32_t value);
    void AddD(int32_t key, int32_t value);
};

// What the match result request carries of both sides' logs, in its order:
// the pitcher changes of the away log then the home log, the batter changes
// likewise, then the streak changes and the keyed values of the user's side.
class StatChangeBatch : public ScriptingObject
{
public:
    ScriptingListOf<StatChange*>* m_PitcherChanges;
    ScriptingListOf<StatChange*>* m_BatterChanges;
    ScriptingListOf<StreakChange*>* m_StreakChanges;
    ScriptingListOf<KeyedValue*>* m_KeyedChanges;

    void Construct();
};

// A runner of the moment as the progress request sends it: the player's id
// and the id of the pitcher responsible for him; (0, 0) for an empty base.
struct RunnerEntry
{
    int32_t m_PlayerId;
    int32_t m_Value;
};

class ModeSideRecords : public ScriptingObject
{
public:
    MatchController* m_Controller;
    SideReportRecord* m_AwayRecord;
    SideReportRecord* m_HomeRecord;
    int32_t m_PlayMark;

    // Slots 0 to 4, 6 and 7, and the report flag (slot 5).
    static inline ModeRequestHook* NewPlayHook = nullptr;
    static inline ModeRequestHook* MatchEndHook = nullptr;
    static inline ModeSubstitutionHook* SubstitutionHook = nullptr;
    static inline ModeRequestHook* ReportHook = nullptr;
    static inline ModeStartHook* StartHook = nullptr;
    static inline bool ReportPending = false;
    static inline ModePanelHook* PanelHookA = nullptr;
    static inline ModePanelHook* PanelHookB = nullptr;


    using ScriptingObject::Construct;
    // The away record takes the away team's key, the home record the home
    // team's (0 for a side not set up).
    void Construct(MatchController* controller);

    // Snapshot of the moment.
    int32_t GetInning();
    int32_t GetHalf();
    int32_t GetRunsThisHalf();
    int32_t GetAwayScore();
    int32_t GetHomeScore();
    int32_t GetOuts();
    int32_t GetBalls();
    int32_t GetStrikes();
    int32_t GetPitcherValueA();
    int32_t GetPitchCount();
    int32_t GetBatterIndex();
    RunnerEntry GetRunnerOnFirst() { return GetRunnerEntry(11); }
    RunnerEntry GetRunnerOnSecond() { return GetRunnerEntry(12); }
    RunnerEntry GetRunnerOnThird() { return GetRunnerEntry(13); }
    // The defence's player at a position (11 to 13) with the pitcher his
    // match record is linked to: (0, 0) without player, and after a warning
    // when the player has no match record or no linked pitcher.
    RunnerEntry GetRunnerEntry(int32_t position);
    // The decisions' candidates; 0 for none.
    int32_t GetWinningPitcherId();
    int32_t GetLosingPitcherId();
    int32_t GetSavingPitcherId();
    SprayChart* GetSpray();
    // The home record when the home side is the user's, else the away record.
    SideReportRecord* GetUserSideRecord();

    // Records and plays. A change goes to the log of its team key, the away
    // log tried first; a change of neither side is dropped.
    SideReportRecord* FindRecord(int32_t teamKey);
    void AddEntryA(int32_t teamKey, int32_t instanceId, int32_t playerId, int32_t counter, int32_t value);
    void AddEntryB(int32_t teamKey, int32_t instanceId, int32_t playerId, int32_t counter, int32_t value);
    void AddEntryC(int32_t teamKey, int32_t playerId, int32_t streak, int32_t value);
    void AddEntryD(int32_t teamKey, int32_t key, int32_t value);
    // The changes the match result request sends (StatChangeBatch's order),
    // after which both logs are empty.
    StatChangeBatch* TakeResultChanges();
    // Plays added to the controller's log since the mark; never below 0.
    int32_t CountNewPlays();
    PlayLogEvent* GetNewPlay(int32_t index);
    void MarkPlays();
    // Both records cleared, then the plays marked.
    void ResetAfterReport();
    // Instance fields to null and 0; slots 0 to 4 emptied and the report
    // flag cleared. The panel hooks (6 and 7) belong to the application and stay.
    virtual void Dispose();
    // Kept for the class's shape; does nothing.
    void Unused() {}

    // The hooks: an empty slot answers Ok, except the report hook, which
    // answers SendFailed. The report hook's result also sets the report flag
    // (its success), except in the pitching-only play-mode kinds 3 and 6.
    static ResultCode InvokeNewPlayHook();
    static ResultCode InvokeMatchEndHook();
    static ResultCode InvokeSubstitutionHook(int32_t side, ScriptingObject* list);
    static ResultCode InvokeReportHook();
    static ResultCode InvokeStartHook(int32_t value);
    static ResultCode InvokePanelHookA(ScriptingObject* item);
    static ResultCode InvokePanelHookB(ScriptingObject* item);
    static bool get_ReportPending() { return ReportPending; }
    static void ClearReportPending() { ReportPending = false; }
};
}  // namespace Game
