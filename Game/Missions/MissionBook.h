#pragma once
// MissionBook: the missions of the current stage as the server's mission
// list reply gives them, the tracker's first store (MissionTracker's
// TrackStore). The reply restarts the book (the stage's timer and number)
// and adds one MissionBookEntry per mission in reply order; the claim
// request sends the ids of the claimable entries and the claim reply reads
// as many reward lines per claimed mission as its entry's reward set holds.
//
// - MissionStage: the stage's number, the timer of the time left in it and
//   the next stage's reward (kind 0, 1 or 2 and an amount per kind).
// - MissionBookEntry: one mission: the server's mission id (a byte on the
//   wire, also the key of its reward set), its row of the stage mission
//   table (EightColumnTable; null for an id the table does not hold), the
//   target, the progress (never above the target when created), the
//   claimed flag, the state derived from them (1 complete and not claimed,
//   2 in progress, 3 claimed) and the rewards of its reward set.
//
// The rewards are a copy of the reward table's set without its lines of
// amount 0, taken when the entry is created: how many lines a claim reply
// carries for the mission must not depend on whether a screen has shown it.
//
// The stages come from the stage table (LevelStepTable: per stage number
// the reward amount and its kind, 0 or 1): the first part's stages pay in
// kind 0 (the table's NonPositiveCount of them, C1), the second part's in
// kind 1 (PositiveCount, C2); a negative count reads as -1.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class EightColumnRow;
class ExpireTimer;
class MissionRewardSet;

class MissionStage : public ScriptingObject
{
public:
    int32_t m_RewardKind;
    int32_t m_RewardAmount0;
    int32_t m_RewardAmount1;
    int32_t m_RewardAmount2;
    int32_t m_Index;
    ExpireTimer* m_Timer;

    // Index and rewards 0; the timer expired.
    void Construct();
    // The timer expires the seconds from now; the stage number becomes index.
    void Start(int32_t seconds, int32_t index);

    int32_t get_RewardKind() { return m_RewardKind; }
    void set_RewardKind(int32_t kind) { m_RewardKind = kind; }
    int32_t get_RewardAmount0() { return m_RewardAmount0; }
    void set_RewardAmount0(int32_t amount) { m_RewardAmount0 = amount; }
    int32_t get_RewardAmount1() { return m_RewardAmount1; }
    void set_RewardAmount1(int32_t amount) { m_RewardAmount1 = amount; }
    int32_t get_RewardAmount2() { return m_RewardAmount2; }
    void set_RewardAmount2(int32_t amount) { m_RewardAmount2 = amount; }
    int32_t get_Index() { return m_Index; }
    void set_Index(int32_t index) { m_Index = index; }
    ExpireTimer* get_Timer() { return m_Timer; }
    void set_Timer(ExpireTimer* timer) { m_Timer = timer; }
};

class MissionBookEntry : public ScriptingObject
{
public:
    static constexpr int32_t kStateComplete = 1;
    static constexpr int32_t kStateInProgress = 2;
    static constexpr int32_t kStateClaimed = 3;

    int32_t m_State;
    EightColumnRow* m_Row;
    MissionRewardSet* m_Rewards;
    int32_t m_Target;
    int32_t m_Progress;
    int32_t m_MissionId;
    int32_t m_Claimed;

    // All 0, no row, no rewards.
    void Construct();
    // The row of rowId, the progress clamped to the target, the state and
    // the rewards of the mission id.
    void Construct(int32_t missionId, int32_t rowId, int32_t progress, int32_t target, int32_t claimed);
    static MissionBookEntry* New(int32_t missionId, int32_t rowId, int32_t progress, int32_t target, int32_t claimed);

    // 3 when claimed, else 2 while the progress is below the target, else 1.
    void RefreshState();
    // Progress reached the target and not claimed.
    bool IsClaimable();
    // Progress / target x 100 in single precision, truncated, when the
    // target is above 0 and not below the progress; else -1.
    int32_t Percent();
    // The lines of the reward set; -1 without a set.
    int32_t RewardCount();
    // With a row: the reward table's set of the mission id without its
    // lines of amount 0 (null when the table has no set); without a row
    // the rewards stay as they are.
    void LoadRewards();

    int32_t get_State() { return m_State; }
    void set_State(int32_t state) { m_State = state; }
    EightColumnRow* get_Row() { return m_Row; }
    void set_Row(EightColumnRow* row) { m_Row = row; }
    MissionRewardSet* get_Rewards() { return m_Rewards; }
    void set_Rewards(MissionRewardSet* rewards) { m_Rewards = rewards; }
    int32_t get_Target() { return m_Target; }
    void set_Target(int32_t target) { m_Target = target; }
    int32_t get_Progress() { return m_Progress; }
    void set_Progress(int32_t progress) { m_Progress = progress; }
    int32_t get_MissionId() { return m_MissionId; }
    void set_MissionId(int32_t missionId) { m_MissionId = missionId; }
    int32_t get_Claimed() { return m_Claimed; }
    void set_Claimed(int32_t claimed) { m_Claimed = claimed; }
};

class MissionBook : public ScriptingObject
{
public:
    MissionStage* m_Stage;
    // Null until Init, and again after Clear.
    ScriptingListOf<MissionBookEntry*>* m_Entries;

    // A new empty entry list; a stage when there is none.
    void Init();
    // Empties the entry list, then drops it.
    void Clear();
    // Empties the entries and starts the stage's timer with the seconds
    // and its number; without a stage (never initialised) a new one.
    void Restart(int32_t seconds, int32_t index);
    // A new entry appended to the tracker's book when its list exists.
    static void AddEntry(int32_t missionId, int32_t rowId, int32_t progress, int32_t target, int32_t claimed);
    // The first entry with the mission id; null when none.
    MissionBookEntry* FindById(int32_t missionId);
    // A new list of the mission ids of the entries with a row in state 1,
    // in list order.
    ScriptingListOf<int32_t>* GetClaimableIds();
    // The first entry whose row has the id; null when none.
    MissionBookEntry* FindByRowId(int32_t rowId);
    // AdvanceStage, then RefreshStates.
    void Refresh();
    // The next stage's reward from the stage table's row of the stage
    // number + 1: amounts 0 and 1 cleared, then the row's kind and, for
    // kind 0 or 1, its amount (amount 2 is left as it is). Nothing past
    // the last stage; amounts 0 without a row.
    void AdvanceStage();
    // RefreshState on every entry.
    void RefreshStates();
    // A new list of every entry ordered by state (complete, in progress,
    // claimed), list order kept within a state.
    ScriptingListOf<MissionBookEntry*>* GetVisibleEntries();
    // Some entry reached its target and is not claimed.
    bool HasClaimable();
    // The stage's timer has expired; false without a stage.
    bool IsStageOver();
    void SetStageIndex(int32_t index);
    // Entry i takes the i-th set for every i below count, when count covers
    // every entry (and the sets hold that many); nothing otherwise.
    void CopyRewards(int32_t count, ScriptingArrayOf<MissionRewardSet*>* sets);

    // The stage counts: C1, C2 (-1 when the table's count is negative) and
    // their sum (-1 when negative).
    static int32_t FirstPartCount();
    static int32_t SecondPartCount();
    static int32_t StageCount();
    // Stages after the current one: the total, or in the current part (C1
    // while in the first part); -1 without a stage.
    int32_t StagesLeft();
    int32_t StagesLeftInPart();
    // The stage number is below C1 / below the total; false without a stage.
    bool IsInFirstPart();
    bool HasNextStage();

    MissionStage* get_Stage() { return m_Stage; }
    void set_Stage(MissionStage* stage) { m_Stage = stage; }
    ScriptingListOf<MissionBookEntry*>* get_Entries() { return m_Entries; }
    void set_Entries(ScriptingListOf<MissionBookEntry*>* entries) { m_Entries = entries; }
};
}  // namespace Game
