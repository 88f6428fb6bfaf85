#pragma once
// PostseasonSeries: one best-of series of the postseason between two sides,
// with its own game schedule; SeriesSide: one side with its seed, club and
// running record. A side not yet filled carries its placeholder team (1
// for side A, 2 for side B) and the series' games name it by that number
// until the side gets its club (real club ids are above 255).
//
// The higher seed's head start counts as wins before the first game. Side B
// is judged last, so when both reach the wins needed side B wins. A series
// never reopens once decided. Failures answer false after a log line;
// partial work stays.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "Game/Match/Model/MatchProperty.h"

namespace Game
{
class GameSchedule;
class ScheduledGame;
class SeasonClub;
class SeasonState;

class SeriesSide : public ScriptingObject
{
public:
    NUVEX_MATCH_PROPERTY(int32_t, Seed)  // 0 or less: not yet filled
    NUVEX_MATCH_PROPERTY(int32_t, TeamId)
    NUVEX_MATCH_PROPERTY(int32_t, Wins)
    NUVEX_MATCH_PROPERTY(int32_t, Losses)
    NUVEX_MATCH_PROPERTY(int32_t, Draws)
    NUVEX_MATCH_PROPERTY(int32_t, AdvantageWins)
    NUVEX_MATCH_PROPERTY(bool, UserTeam)

    using ScriptingObject::Construct;
    void Construct(int32_t seed, int32_t teamId, int32_t advantageWins);
    int32_t TotalWins() { return m_AdvantageWins + m_Wins; }
    bool HasTeam() { return m_TeamId > 255; }
    // The club's id and user flag; the club's stage game counter back to 0.
    // Nothing for null.
    void SetTeam(SeasonClub* club);
    // Draws = played - losses - wins.
    void SetRecord(int32_t wins, int32_t losses, int32_t played);
};

class PostseasonSeries : public ScriptingObject
{
public:
    static constexpr int32_t kSideANumber = 1;
    static constexpr int32_t kSideBNumber = 2;

    NUVEX_MATCH_PROPERTY(int32_t, Round)
    NUVEX_MATCH_PROPERTY(uint8_t, Index)
    NUVEX_MATCH_PROPERTY(uint8_t, NextIndex)
    // 1 side A, 2 side B, anything else none.
    NUVEX_MATCH_PROPERTY(uint8_t, NextSlot)
    NUVEX_MATCH_PROPERTY(uint8_t, WinsNeeded)
    NUVEX_MATCH_PROPERTY(SeriesSide*, SideA)
    NUVEX_MATCH_PROPERTY(SeriesSide*, SideB)
    NUVEX_MATCH_PROPERTY(GameSchedule*, Games)
    NUVEX_MATCH_PROPERTY(SeriesSide*, Winner)
    NUVEX_MATCH_PROPERTY(SeriesSide*, Loser)

    // Sides with their seeds and placeholder teams (side A with the head
    // start), undecided, an empty schedule. True.
    bool Init(int32_t round, uint8_t index, uint8_t nextIndex, uint8_t nextSlot, uint8_t winsNeeded, int32_t seedA, int32_t seedB,
              int32_t advantageA);

    int32_t MaxGames() { return 2 * m_WinsNeeded - 1; }
    // The schedule's last day; 0 without a schedule.
    int32_t GetLastDay();
    int32_t GetTeamA() { return ScriptNotNull(m_SideA)->m_TeamId; }
    int32_t GetSeedA() { return ScriptNotNull(m_SideA)->m_Seed; }
    int32_t GetSeedB() { return ScriptNotNull(m_SideB)->m_Seed; }
    bool HasUserTeam();
    // 0 while undecided.
    int32_t GetWinnerTeam() { return m_Winner != nullptr ? m_Winner->m_TeamId : 0; }
    int32_t GetLoserTeam() { return m_Loser != nullptr ? m_Loser->m_TeamId : 0; }
    int32_t GetWinnerSeed() { return m_Winner != nullptr ? m_Winner->m_Seed : 0; }
    int32_t GetLoserSeed() { return m_Loser != nullptr ? m_Loser->m_Seed : 0; }
    bool IsDecided() { return m_Winner != nullptr; }
    bool IsScheduled();
    int32_t SideANumber() { return kSideANumber; }
    int32_t SideBNumber() { return kSideBNumber; }
    // The schedule released and dropped.
    void ReleaseGames();

    // A new schedule, both seeded sides given their clubs, then the mode's
    // games; true when the series has a game.
    bool Prepare(SeasonState* seasonState);
    bool AssignA(int32_t seed, SeasonState* seasonState) { return AssignSide(m_SideA, seed, seasonState, kSideANumber); }
    bool AssignB(int32_t seed, SeasonState* seasonState) { return AssignSide(m_SideB, seed, seasonState, kSideBNumber); }
    // A winner moving in: refused for a side already seeded or a seed
    // without a club; the games naming the side's placeholder take the club.
    bool AssignSide(SeriesSide* side, int32_t seed, SeasonState* seasonState, int32_t slotNumber);
    // Both sides' records from the played games, the winner when decided,
    // else more games asked for the draws; both clubs' stage game counters.
    bool UpdateResult(SeasonState* seasonState);

    ScheduledGame* FindGame(int32_t day, int32_t firstTeam, int32_t secondTeam);
    bool CollectDay(int32_t day, ScriptingListOf<ScheduledGame*>* list);
    // Appends the played games from that day on; whether the list holds any.
    bool CollectPlayedFrom(int32_t day, ScriptingListOf<ScheduledGame*>* list);
    // A decided series: its played games. An undecided one: its games in
    // order up to 2 x wins needed - 1 entries of the list, one more for
    // every drawn game taken. Whether the list holds any.
    bool CollectGames(ScriptingListOf<ScheduledGame*>*& list);
    // The record of the side with that club; 0 when neither has it.
    int32_t WinsOf(int32_t teamId);
    int32_t LossesOf(int32_t teamId);
    int32_t DrawsOf(int32_t teamId);

private:
    SeriesSide* SideOf(int32_t teamId);
};
}  // namespace Game
