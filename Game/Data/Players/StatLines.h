#pragma once
// The counting statistics of one player for one scope (a match, or a
// season total sent by the server): BatterStatLine for batting and
// fielding, PitcherStatLine for pitching. Both hold 18 counters indexed by
// their counter enumeration, the player's keys and three small members.
// The match recorder adds to the counters, server replies set them, the
// screens and the season's leaders sort lines with the comparisons below
// (negative: the first line sorts first) and show the derived statistics.
//
// Bounds: GetStat and Add raise IndexOutOfRangeException for an index
// outside the 18 counters (Add only when its amount is above 0); SetStat
// and GetStatChecked ignore an index above 14 (batters) or 17 (pitchers);
// SetFromServer ignores any index outside the 18 counters, so a bad reply
// never stops on it.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
enum class BatterStat : int32_t
{
    Games = 0,
    PlateAppearances = 1,
    Sacrifices = 2,
    Singles = 3,
    Doubles = 4,
    Triples = 5,
    HomeRuns = 6,
    RunsBattedIn = 7,
    Runs = 8,
    Strikeouts = 9,
    Walks = 10,
    HitByPitch = 11,
    StealAttempts = 12,
    Steals = 13,
    Errors = 14,
    // 15 to 17 come only from the server.
};

enum class PitcherStat : int32_t
{
    Games = 0,
    Outs = 1,
    Wins = 2,
    Losses = 3,
    Saves = 4,
    BattersFaced = 5,
    SacrificesAllowed = 6,
    HitsAllowed = 7,
    HomeRunsAllowed = 8,
    EarnedRuns = 9,
    Strikeouts = 10,
    Walks = 11,
    HitBatters = 12,
    QualityStarts = 13,
    CompleteGames = 14,
    Shutouts = 15,
    Holds = 16,
    Errors = 17,
};

// What both lines share: keys, counters and the counter operations. Kind
// and the checked bound differ.
class StatLineBase : public ScriptingObject
{
public:
    static constexpr int32_t kCounterCount = 18;

    int32_t m_InstanceId;
    int32_t m_PlayerId;
    int32_t m_TeamId;
    ScriptingArrayOf<int32_t>* m_Counters;
    uint8_t m_PositionCode;
    uint8_t m_Order;

    int32_t get_InstanceId() { return m_InstanceId; }
    void set_InstanceId(int32_t v) { m_InstanceId = v; }
    int32_t get_PlayerId() { return m_PlayerId; }
    void set_PlayerId(int32_t v) { m_PlayerId = v; }
    int32_t get_TeamId() { return m_TeamId; }
    void set_TeamId(int32_t v) { m_TeamId = v; }
    ScriptingArrayOf<int32_t>* get_Counters() { return m_Counters; }
    uint8_t get_PositionCode() { return m_PositionCode; }
    void SetPositionCode(uint8_t code) { m_PositionCode = code; }
    uint8_t get_Order() { return m_Order; }
    void set_Order(uint8_t order) { m_Order = order; }

    int32_t GetStat(int32_t index) { return (*m_Counters)[index]; }
    // Counter += amount when amount is above 0.
    void Add(int32_t index, int32_t amount);

protected:
    void ConstructLine(int32_t instanceId, int32_t playerId, int32_t teamId);
    void CopyLineTo(StatLineBase* other, int32_t lastCounter);
    void SetChecked(int32_t index, int32_t value, int32_t lastCounter);
    int32_t GetChecked(int32_t index, int32_t lastCounter);
};

class BatterStatLine : public StatLineBase
{
public:
    static constexpr int32_t kKind = 0;
    // The last counter the checked operations and the copies reach.
    static constexpr int32_t kLastChecked = 14;

    uint8_t m_Entry;

    void Construct();
    void Construct(int32_t instanceId, int32_t playerId, int32_t teamId);
    static BatterStatLine* New(int32_t instanceId, int32_t playerId, int32_t teamId);

    int32_t get_Kind() { return kKind; }
    uint8_t get_Entry() { return m_Entry; }
    void set_Entry(uint8_t entry) { m_Entry = entry; }
    bool HasEntered() { return m_Entry != 0; }
    void SetLineupEntry(uint8_t slot, uint8_t entry);

    // Every counter 0, and Order and Entry 0.
    void ResetCounters();
    // Stores value only when it is above 0 (and the index a counter's).
    void SetFromServer(int32_t index, int32_t value);
    void SetStat(int32_t index, int32_t value) { SetChecked(index, value, kLastChecked); }
    int32_t GetStatChecked(int32_t index) { return GetChecked(index, kLastChecked); }
    // Adds counters 0 to 14 of the other line.
    void AddAll(BatterStatLine* other);
    // Keys, small members and counters 0 to 14.
    void CopyTo(BatterStatLine* other);
    BatterStatLine* Clone();

    int32_t get_AtBats();
    int32_t GetHits();
    uint16_t get_WalksAndHbp();
    float GetAverage();
    float GetOnBase();
    float GetSlugging();
    float GetOps();

    static int32_t CompareTeam(BatterStatLine* a, BatterStatLine* b);
    static int32_t CompareGames(BatterStatLine* a, BatterStatLine* b);
    static int32_t ComparePlateAppearances(BatterStatLine* a, BatterStatLine* b);
    static int32_t CompareSacrifices(BatterStatLine* a, BatterStatLine* b);
    static int32_t CompareSingles(BatterStatLine* a, BatterStatLine* b);
    static int32_t CompareDoubles(BatterStatLine* a, BatterStatLine* b);
    static int32_t CompareTriples(BatterStatLine* a, BatterStatLine* b);
    static int32_t CompareHomeRuns(BatterStatLine* a, BatterStatLine* b);
    static int32_t CompareSlugging(BatterStatLine* a, BatterStatLine* b);
    static int32_t CompareRunsBattedIn(BatterStatLine* a, BatterStatLine* b);
    static int32_t CompareRuns(BatterStatLine* a, BatterStatLine* b);
    static int32_t CompareWalks(BatterStatLine* a, BatterStatLine* b);
    static int32_t CompareHitByPitch(BatterStatLine* a, BatterStatLine* b);
    static int32_t CompareStrikeouts(BatterStatLine* a, BatterStatLine* b);
    static int32_t CompareStealAttempts(BatterStatLine* a, BatterStatLine* b);
    static int32_t CompareSteals(BatterStatLine* a, BatterStatLine* b);
    static int32_t CompareAtBats(BatterStatLine* a, BatterStatLine* b);
    static int32_t CompareHits(BatterStatLine* a, BatterStatLine* b);
    static int32_t CompareAverage(BatterStatLine* a, BatterStatLine* b);
    static int32_t CompareOnBase(BatterStatLine* a, BatterStatLine* b);
    static int32_t CompareOps(BatterStatLine* a, BatterStatLine* b);
    static int32_t CompareLineup(BatterStatLine* a, BatterStatLine* b);

private:
    int32_t Counter(BatterStat stat) { return (*m_Counters)[static_cast<int32_t>(stat)]; }
};

class PitcherStatLine : public StatLineBase
{
public:
    static constexpr int32_t kKind = 1;
    static constexpr int32_t kLastChecked = 17;

    int32_t m_PitchCount;

    void Construct();
    void Construct(int32_t instanceId, int32_t playerId, int32_t teamId);
    static PitcherStatLine* New(int32_t instanceId, int32_t playerId, int32_t teamId);

    int32_t get_Kind() { return kKind; }
    int32_t get_PitchCount() { return m_PitchCount; }
    void set_PitchCount(int32_t count) { m_PitchCount = count; }
    bool HasEntered() { return m_Order != 0; }
    void SetOrder(uint8_t order);

    // Every counter 0; order and pitch count stay.
    void ResetCounters();
    // Stores value when it is 0 or above (and the index a counter's).
    void SetFromServer(int32_t index, int32_t value);
    void SetStat(int32_t index, int32_t value) { SetChecked(index, value, kLastChecked); }
    int32_t GetStatChecked(int32_t index) { return GetChecked(index, kLastChecked); }
    void AddAll(PitcherStatLine* other);
    void CopyTo(PitcherStatLine* other);
    PitcherStatLine* Clone();

    ScriptingStringPtr GetInningsText();
    float GetInnings();
    uint16_t GetWalksAndHbp();
    float GetEra();
    float GetOpponentAverage();
    float GetWhip();
    float GetWinningPercentage();
    float GetStrikeoutsPerNine();
    float GetWalksPerNine();
    float GetWalksPerStrikeout();

    static int32_t CompareTeam(PitcherStatLine* a, PitcherStatLine* b);
    static int32_t CompareGames(PitcherStatLine* a, PitcherStatLine* b);
    static int32_t CompareOuts(PitcherStatLine* a, PitcherStatLine* b);
    static int32_t CompareLosses(PitcherStatLine* a, PitcherStatLine* b);
    static int32_t CompareBattersFaced(PitcherStatLine* a, PitcherStatLine* b);
    static int32_t CompareSacrificesAllowed(PitcherStatLine* a, PitcherStatLine* b);
    static int32_t CompareHitsAllowed(PitcherStatLine* a, PitcherStatLine* b);
    static int32_t CompareHomeRunsAllowed(PitcherStatLine* a, PitcherStatLine* b);
    static int32_t CompareEarnedRuns(PitcherStatLine* a, PitcherStatLine* b);
    static int32_t CompareWalks(PitcherStatLine* a, PitcherStatLine* b);
    static int32_t CompareHitBatters(PitcherStatLine* a, PitcherStatLine* b);
    static int32_t CompareWins(PitcherStatLine* a, PitcherStatLine* b);
    static int32_t CompareHolds(PitcherStatLine* a, PitcherStatLine* b);
    static int32_t CompareSaves(PitcherStatLine* a, PitcherStatLine* b);
    static int32_t CompareStrikeouts(PitcherStatLine* a, PitcherStatLine* b);
    static int32_t CompareQualityStarts(PitcherStatLine* a, PitcherStatLine* b);
    static int32_t CompareCompleteGames(PitcherStatLine* a, PitcherStatLine* b);
    static int32_t CompareShutouts(PitcherStatLine* a, PitcherStatLine* b);
    static int32_t CompareWalksAndHbp(PitcherStatLine* a, PitcherStatLine* b);
    static int32_t CompareEra(PitcherStatLine* a, PitcherStatLine* b);
    static int32_t CompareOpponentAverage(PitcherStatLine* a, PitcherStatLine* b);
    static int32_t CompareWhip(PitcherStatLine* a, PitcherStatLine* b);
    static int32_t CompareOrder(PitcherStatLine* a, PitcherStatLine* b);

private:
    int32_t Counter(PitcherStat stat) { return (*m_Counters)[static_cast<int32_t>(stat)]; }
};
}  // namespace Game
