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

    int32_t get_Index() { return m_Index; }
    void set_Index(int32_t index) { m_Index = index; }
    ExpireTimer* get_Timer() { return m_Timer; }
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
    EightColumnRow* get_Row() { return m_Row; }
    MissionRewardSet* get_Rewards() { return m_Rewards; }
    int32_t get_Target() { return m_Target; }
    int32_t get_Progress() { return m_Progress; }
    int32_t get_MissionId() { return m_MissionId; }
    int32_t get_Claimed() { return m_Claimed; }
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

    MissionStage* get_Stage() { return m_Stage; }
    ScriptingListOf<MissionBookEntry*>* get_Entries() { return m_Entries; }
};
}  // namespace Game
