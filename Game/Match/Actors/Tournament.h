#pragma once
// Tournament: a knock-out bracket of single players. Each entrant is one
// player with the club he plays for; matchups pair two entrants, the winner
// of a matchup moves on to a fixed matchup of the next round and the last
// round has one matchup. Round-1 matchups name the seeds of their two
// entrants, later ones the indexes of the two matchups of the round before
// whose winners fill them. A matchup is decided by the scores of its two
// slots; a tie decides nothing.
//
// Missing matchups, slots or winners answer null or false after a log line.
// Plain data: the feature that runs a tournament saves and restores it.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "Game/Match/Model/MatchProperty.h"

namespace Game
{
class MatchController;
class PlayerRecord;

class TournamentState : public ScriptingObject
{
public:
    NUVEX_MATCH_PROPERTY(int32_t, Rounds)
    // 0 at construction; 1 and 2 are the other two states.
    NUVEX_MATCH_PROPERTY(int32_t, Status)
    // 1-based; 1 at construction.
    NUVEX_MATCH_PROPERTY(int32_t, Round)
    NUVEX_MATCH_PROPERTY(bool, Flag)
    NUVEX_MATCH_PROPERTY(int32_t, Value)
    NUVEX_MATCH_PROPERTY(float, Ratio)

    using ScriptingObject::Construct;
    void Construct(int32_t rounds);
    int32_t get_RoundIndex() { return m_Round - 1; }
    void set_RoundIndex(int32_t index) { m_Round = index + 1; }
    bool IsStatus0() { return m_Status == 0; }
    bool IsStatus1() { return m_Status == 1; }
    bool IsStatus2() { return m_Status == 2; }
    // Status, round (index + 1), flag and value at once.
    void Load(int32_t status, int32_t roundIndex, bool flag, int32_t value);
};

class TournamentEntrant : public ScriptingObject
{
public:
    NUVEX_MATCH_PROPERTY(PlayerRecord*, Record)
    NUVEX_MATCH_PROPERTY(int32_t, Seed)
    NUVEX_MATCH_PROPERTY(int32_t, TeamId)
    NUVEX_MATCH_PROPERTY(bool, IsUser)
    NUVEX_MATCH_PROPERTY(int32_t, LastRoundWon)
    NUVEX_MATCH_PROPERTY(int32_t, Score)
    NUVEX_MATCH_PROPERTY(float, BestValue)
    NUVEX_MATCH_PROPERTY(int32_t, BestCount)
    NUVEX_MATCH_PROPERTY(int32_t, TotalCount)

    using ScriptingObject::Construct;
    // The record's form code becomes 2; the totals start at 0.
    void Construct(PlayerRecord* record, int32_t seed, int32_t teamId, bool isUser);
    // Score += score; best value and best count kept; total count += countA.
    void Accumulate(int32_t score, int32_t countA, int32_t countB, float value);
    // Score, total count and best value replaced; the best count kept as the
    // larger of the two (restoring a saved tournament).
    void SetTotals(int32_t score, int32_t totalCount, int32_t bestCount, float value);
    // The second setter of the last round won.
    void SetLastRoundWon(int32_t round) { m_LastRoundWon = round; }
    // The record's player id and instance id (0 without a record).
    int32_t get_PlayerId();
    int32_t get_InstanceId();
};

// One entrant's side of one matchup.
class TournamentSlot : public ScriptingObject
{
public:
    static constexpr float kTime = 60.0f;

    NUVEX_MATCH_PROPERTY(TournamentEntrant*, Entrant)
    NUVEX_MATCH_PROPERTY(int32_t, Tries)
    NUVEX_MATCH_PROPERTY(int32_t, Score)
    NUVEX_MATCH_PROPERTY(float, BestValue)
    NUVEX_MATCH_PROPERTY(float, LastValue)
    NUVEX_MATCH_PROPERTY(int32_t, CountA)
    NUVEX_MATCH_PROPERTY(int32_t, MaxCountA)
    NUVEX_MATCH_PROPERTY(int32_t, MaxCountB)
    NUVEX_MATCH_PROPERTY(int32_t, CountB)
    // The score difference against the other slot once resolved.
    NUVEX_MATCH_PROPERTY(int32_t, Margin)
    NUVEX_MATCH_PROPERTY(float, TimeLeft)
    NUVEX_MATCH_PROPERTY(float, TimeMark)
    NUVEX_MATCH_PROPERTY(bool, Finished)

    using ScriptingObject::Construct;
    void Construct(TournamentEntrant* entrant);
    // The slot's current results: score, counts and last value replaced, the
    // best value and the two maxima kept.
    void Record(int32_t score, int32_t countA, int32_t countB, float value);
    // The same, adding the score and the counts to the slot's.
    void Add(int32_t score, int32_t countA, int32_t countB, float value);
    // The margin, no time left, the slot's results added to the entrant's,
    // finished; a margin of 1 or more records the round as won.
    void Finish(int32_t round, int32_t margin);
    // The entrant's score once finished (it holds the slot's by then),
    // before that the slot's score added to it.
    int32_t GetTotalScore();
    // Ready to be played again: tries, score, values and margin 0, the full
    // time left, not finished; the counts stay.
    void Reset();
    void SetTriesAndBest(int32_t tries, float best);
    void SetTimes(float timeLeft, float timeMark);
    bool IsUser() { return m_Entrant != nullptr && m_Entrant->m_IsUser; }
    int32_t GetSeed() { return ScriptNotNull(m_Entrant)->m_Seed; }
};

class TournamentMatchup : public ScriptingObject
{
public:
    NUVEX_MATCH_PROPERTY(int32_t, Round)
    NUVEX_MATCH_PROPERTY(int32_t, Index)
    NUVEX_MATCH_PROPERTY(int32_t, FeedA)
    NUVEX_MATCH_PROPERTY(int32_t, FeedB)
    NUVEX_MATCH_PROPERTY(bool, Done)
    NUVEX_MATCH_PROPERTY(bool, Played)
    // Set when the user's entrant is placed in it.
    NUVEX_MATCH_PROPERTY(bool, HasUser)
    NUVEX_MATCH_PROPERTY(TournamentSlot*, SlotA)
    NUVEX_MATCH_PROPERTY(TournamentSlot*, SlotB)

    using ScriptingObject::Construct;
    void Construct(int32_t round, int32_t index, int32_t feedA, int32_t feedB);
    void SetDone() { m_Done = true; }
    // A new slot for the entrant; null (logged) for a null entrant.
    TournamentSlot* SetSlotA(TournamentEntrant* entrant);
    TournamentSlot* SetSlotB(TournamentEntrant* entrant);
    bool HasBothSlots() { return m_SlotA != nullptr && m_SlotB != nullptr; }
    // Both slots' scores are equal (asked of a matchup with both slots).
    bool IsTie() { return ScriptNotNull(m_SlotA)->m_Score == ScriptNotNull(m_SlotB)->m_Score; }
    // The slot with a positive margin; null (logged) otherwise.
    TournamentSlot* GetWinner();
    // With both slots and the user in the matchup: the user's slot and the
    // other one; null (logged) otherwise.
    TournamentSlot* GetUserSlot();
    TournamentSlot* GetOpponentSlot();
    // Played; both slots finished with their margins. Whether the scores
    // differ; false (logged) without both slots.
    bool Resolve();

private:
    TournamentSlot* MakeSlot(TournamentEntrant* entrant);
};

class TournamentMatchupList : public ScriptingObject
{
public:
    NUVEX_MATCH_PROPERTY(int32_t, Rounds)
    NUVEX_MATCH_PROPERTY(ScriptingListOf<TournamentMatchup*>*, Items)

    using ScriptingObject::Construct;
    // Capacity 2^rounds - 1.
    void Construct(int32_t rounds);
    // A new matchup; one of the same round and index is logged and answered
    // unchanged.
    TournamentMatchup* Add(int32_t round, int32_t index, int32_t feedA, int32_t feedB);
    TournamentMatchup* Find(int32_t round, int32_t index);
    // The first matchup of the round with both slots whose entrants hold
    // the two seeds (A, then B).
    TournamentMatchup* FindByEntrants(int32_t round, int32_t seedA, int32_t seedB);
    // A new list of the round's matchups, without the user's when asked.
    ScriptingListOf<TournamentMatchup*>* GetRound(int32_t round, bool excludeUser);
    // No matchup of the round is unplayed.
    bool IsRoundComplete(int32_t round);
    // Into the first round-1 matchup that names the entrant's seed.
    bool PlaceEntrant(TournamentEntrant* entrant);
    // The matchup's winner into the first matchup of the next round that
    // names its index (slot A for feed A, else B); false without a winner
    // or such a matchup.
    bool AdvanceWinner(TournamentMatchup* matchup);
    // Every matchup of the round resolved (stops at the first undecided
    // one), then the next round's slots filled with the winners.
    bool ResolveRound(int32_t round);
    TournamentEntrant* GetWinnerEntrant(int32_t round, int32_t index);
};

class TournamentEntrantList : public ScriptingObject
{
public:
    NUVEX_MATCH_PROPERTY(ScriptingListOf<TournamentEntrant*>*, Items)

    using ScriptingObject::Construct;
    void Construct(int32_t capacity);
    // Appends; the entrant is never null.
    TournamentEntrant* Add(TournamentEntrant* entrant);
    TournamentEntrant* FindBySeed(int32_t seed);
    TournamentEntrant* FindByInstanceId(int32_t instanceId);
    TournamentEntrant* FindUser();
    // The user's entrant's player id; -1 without one.
    int32_t GetUserPlayerId();
    int32_t get_Count();
};

class Tournament : public ScriptingObject
{
public:
    NUVEX_MATCH_PROPERTY(TournamentState*, State)
    NUVEX_MATCH_PROPERTY(TournamentMatchupList*, Matchups)
    NUVEX_MATCH_PROPERTY(TournamentEntrantList*, Entrants)

    using ScriptingObject::Construct;
    // 2^rounds - 1 matchups and 2^rounds entrants of room.
    void Construct(int32_t rounds);
    int32_t get_Rounds() { return ScriptNotNull(m_State)->m_Rounds; }
    int32_t get_RoundNumber() { return ScriptNotNull(m_State)->m_Round; }
    int32_t get_RoundIndex() { return ScriptNotNull(m_State)->m_Round - 1; }
    // Of the state's round.
    bool IsRoundComplete();
    TournamentMatchup* GetUserMatchup(int32_t round);
    TournamentMatchup* GetCurrentUserMatchup();
    // The state's round's matchups without the user, in list order; null
    // when there is none.
    ScriptingListOf<TournamentMatchup*>* GetOpenMatchups();
    // The round a bracket screen shows: the last when the tournament ran
    // past it; the current one once its results are in (status 2 or the
    // flag set), else the one before.
    int32_t GetDisplayRound();
    // Puts the opponent of the user's matchup of the round into the home
    // side's batting order: in the place of the same player when he is
    // there (keeping that place's order), otherwise in the place of the
    // first player with lineup order 0 (with order 0). The newcomer fields
    // at his table position; the home side's position map points the
    // replaced player's batter position at him. True when nothing needed
    // replacing; false without controller, home side, the user's matchup,
    // its opponent or the opponent's record.
    bool PlaceOpponentInLineup(MatchController* controller, int32_t round);
};

// Orders matchups by round, ascending.
class MatchupRoundComparer : public ScriptingObject
{
public:
    int32_t Compare(TournamentMatchup* a, TournamentMatchup* b) { return Order(a, b); }
    static int32_t Order(TournamentMatchup* a, TournamentMatchup* b);
};
}  // namespace Game
