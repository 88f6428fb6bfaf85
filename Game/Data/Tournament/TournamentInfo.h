#pragma once
// TournamentInfo: one knockout tournament as the server reports it: id,
// state (1 announced, 2 and 3 running, 4 finished), current round,
// participant count, the end-of-stage and start timers, the date of every
// round, a title with the ids of its schedule, rule and reward rows, and one
// embedded participant entry. TournamentTitle carries the title values;
// TournamentInfoList the tournaments on offer.
//
// The server protocol's tournament reader reads a whole record into
// TournamentInfoFields first and applies it with ApplyRead only once every
// field has arrived, so a reply cut short leaves the record as it was.
//
// Seam: MatchesDemoState compares with the demonstration model's current
// tournament, which its owner installs (s_DemoInfo; none: no demo).
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "Game/Core/ItemPredicate.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
class ExpireTimer;
class TournamentEntry;
class TournamentExtra;
class TournamentRewardRow;
class TournamentRuleRow;
class TournamentScheduleRow;

class TournamentTitle : public ScriptingObject
{
public:
    ScriptingStringPtr Name;
    int32_t TitleValue;
    int32_t TitleValue2;
    int32_t ScheduleId;
    int32_t RuleId;
    int32_t RewardId;
};

// The 19 items of the tournament reader in wire order (numbered as read).
struct TournamentInfoFields
{
    int32_t tournamentId;       // 1
    uint8_t kindValue;          // 2
    uint8_t state;              // 3
    ScriptingStringPtr name;    // 4
    uint8_t marked;             // 5
    int32_t titleValue;         // 6
    int32_t round;              // 7
    int32_t participantCount;   // 8
    int32_t entryTeamId;        // 9
    uint8_t entryLevel;         // 10
    ScriptingStringPtr entryTeamName;  // 11
    int32_t entryProfileIconId;  // 12
    int32_t entryValue5;        // 13
    int64_t entryPoints;        // 14
    int32_t scheduleId;         // 15
    int32_t ruleId;             // 16
    int32_t rewardId;           // 17
    int32_t titleValue2;        // 18
    int32_t endSeconds;         // 19
};

class TournamentInfo : public ScriptingObject
{
public:
    static constexpr int32_t kStateAnnounced = 1;
    static constexpr int32_t kStateFinished = 4;
    static constexpr int32_t kNoRewardValueA = 10;

    ExpireTimer* m_EndTimer;
    ExpireTimer* m_StartTimer;
    int32_t m_TournamentId;
    int32_t m_KindValue;
    int32_t m_State;
    int32_t m_SpareValue;
    int32_t m_Round;
    int32_t m_ParticipantCount;
    bool m_Marked;
    bool m_DetailsLoaded;
    // Round number to the round's date (date-time ticks).
    ScriptingDictionaryOf<int32_t, int64_t>* m_RoundDates;
    TournamentTitle* m_Title;
    TournamentEntry* m_Entry;
    TournamentScheduleRow* m_ScheduleRow;
    TournamentRuleRow* m_RuleRow;
    TournamentRewardRow* m_RewardRow;
    TournamentExtra* m_Extra;

    using DemoInfoLookup = TournamentInfo* (*)();
    static inline DemoInfoLookup s_DemoInfo = nullptr;

    void Construct();

    int32_t get_TournamentId() { return m_TournamentId; }
    void set_TournamentId(int32_t value) { m_TournamentId = value; }
    int32_t get_KindValue() { return m_KindValue; }
    void set_KindValue(int32_t value) { m_KindValue = value; }
    int32_t get_State() { return m_State; }
    void set_State(int32_t value) { m_State = value; }
    int32_t get_SpareValue() { return m_SpareValue; }
    void set_SpareValue(int32_t value) { m_SpareValue = value; }
    int32_t get_Round() { return m_Round; }
    void set_Round(int32_t value) { m_Round = value; }
    int32_t get_ParticipantCount() { return m_ParticipantCount; }
    void set_ParticipantCount(int32_t value) { m_ParticipantCount = value; }
    bool get_Marked() { return m_Marked; }
    void set_Marked(bool value) { m_Marked = value; }
    bool get_DetailsLoaded() { return m_DetailsLoaded; }
    void set_DetailsLoaded(bool value) { m_DetailsLoaded = value; }
    ScriptingDictionaryOf<int32_t, int64_t>* get_RoundDates() { return m_RoundDates; }
    void set_RoundDates(ScriptingDictionaryOf<int32_t, int64_t>* value) { m_RoundDates = value; }
    TournamentTitle* get_Title() { return m_Title; }
    void set_Title(TournamentTitle* value) { m_Title = value; }
    TournamentEntry* get_Entry() { return m_Entry; }
    void set_Entry(TournamentEntry* value) { m_Entry = value; }
    TournamentScheduleRow* get_ScheduleRow() { return m_ScheduleRow; }
    void set_ScheduleRow(TournamentScheduleRow* value) { m_ScheduleRow = value; }
    TournamentRuleRow* get_RuleRow() { return m_RuleRow; }
    void set_RuleRow(TournamentRuleRow* value) { m_RuleRow = value; }
    TournamentRewardRow* get_RewardRow() { return m_RewardRow; }
    void set_RewardRow(TournamentRewardRow* value) { m_RewardRow = value; }
    TournamentExtra* get_Extra() { return m_Extra; }
    void set_Extra(TournamentExtra* value) { m_Extra = value; }
    ExpireTimer* get_EndTimer() { return m_EndTimer; }
    ExpireTimer* get_StartTimer() { return m_StartTimer; }

    // Title and row values with their defaults when the title or row is
    // missing: null name, 0, -1 for schedule and rule values, 10 for reward
    // value A, 0 for the reward per participant and the round count.
    ScriptingStringPtr get_Name();
    int32_t get_TitleValue();
    int32_t get_ScheduleValueA();
    int32_t get_ScheduleValueB();
    int32_t get_RuleValueA();
    int32_t get_RuleValueB();
    int32_t get_RewardValueA();
    int32_t get_RewardPerParticipant();
    int32_t get_RoundCount();
    bool get_IsRunning() { return m_State == 2 || m_State == 3; }
    bool get_IsFinished() { return m_State == kStateFinished; }
    // TournamentUtil.TeamsInRound of the round and the round count.
    int32_t get_TeamsInRound();
    // Whole seconds left, truncated toward zero (negative once passed).
    int32_t get_EndRemainingSeconds();
    int32_t get_StartRemainingSeconds();
    void StartEndTimer(int32_t seconds);
    void StartStartTimer(int32_t seconds);

    // Title = title; for a title, its three rows looked up (null when none).
    void SetTitle(TournamentTitle* title);
    // Everything the reader fills back to its empty value, the entry
    // re-initialised and the round dates cleared; round, spare value,
    // timers and extra stay.
    void Reset();
    bool IsEntryTeam(int32_t teamId);
    // 0: false, nothing changes; else the rule row of the id (null when
    // none) and true.
    bool SetRule(int32_t id);
    // 0 until the first offset has passed since the stage started, 2 in the
    // stage's last (total - second offset) minutes, 1 between. Without a
    // schedule row: 0 while time is left, 2 once passed.
    int32_t ComputePhase();
    // See the tournament screens: whether this record, in that state, is
    // (or is not) the demonstration's.
    bool MatchesDemoState(bool a, bool sameAsDemo, int32_t state);

    // Reset, then the fields stored: the title built and set, the end timer
    // started, the entry's six fields written, and in state 1 the start
    // timer started with the end seconds less the start lead.
    void ApplyRead(const TournamentInfoFields& fields);
};

class TournamentInfoList : public ScriptingObject
{
public:
    ScriptingListOf<TournamentInfo*>* m_Items;

    using ScriptingObject::Construct;
    void Construct(int32_t capacity);
    static TournamentInfoList* Create(int32_t capacity);

    TournamentInfo* Get(int32_t index) { return GetAt(index); }
    int32_t get_Count();
    // Null too.
    void Add(TournamentInfo* info);
    TournamentInfo* FindById(int32_t id);
    TournamentInfo* Find(ItemPredicateOf<TournamentInfo*>* predicate);
    ScriptingListOf<TournamentInfo*>* FindAll(ItemPredicateOf<TournamentInfo*>* predicate);
    // Null outside 0 to Count - 1.
    TournamentInfo* GetAt(int32_t index);
    // Null and no change outside 0 to Count - 1.
    TournamentInfo* RemoveAt(int32_t index);
    void Clear();
};
}  // namespace Game
