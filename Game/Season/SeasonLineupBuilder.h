#pragma once
// SeasonLineupBuilder: the line-ups of both clubs of the season's current
// pairing, made from the season lines when the user does not line up the
// match: nine starters in batting order, a bench check and eleven pitchers
// (starters in slots 0 to 4, relievers 5 to 9, the closer 10). Build hands
// them to the season's next match, side 0 the away club, side 1 the home
// club.
//
// Candidates come from a pool of every club of the season with the pitcher
// role groups, best first. A candidate is eligible when his line is the
// club's, he has a person in the player table, his person is not yet in the
// line-up and, when he is the user's player, he is still in the user's
// roster. The starters: the best
// eligible of each of the nine batting keys (0 and 2 to 9); the three best
// by home runs bat fourth, third and fifth, the other six by hits first,
// second and sixth to ninth. The bench: the next eligible of each key, at
// least six of them (a catcher, two infielders, two outfielders, each
// falling back to the best remaining); bench choices decide whether the
// build succeeds but are not stored, as their position is no line-up
// position for the match set-up.
//
// Every failure answers false (or null) after a log line.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "Game/Match/Model/MatchProperty.h"

namespace Game
{
class LineupCandidate;
class MatchInfo;
class PlayerStore;
class SeasonClubList;
class SeasonLineup;
class SeasonState;
class TeamCandidatePool;

class SeasonLineupBuilder : public ScriptingObject
{
public:
    static constexpr int32_t kLineupCapacity = 2;
    static constexpr int32_t kStarterCount = 9;
    static constexpr int32_t kBenchMinimum = 6;

    // The season state; not owned.
    NUVEX_MATCH_PROPERTY(SeasonState*, Owner)
    NUVEX_MATCH_PROPERTY(ScriptingListOf<SeasonLineup*>*, Lineups)
    // The club whose line-up was built from a pool holding the user's
    // club; 0 when none.
    NUVEX_MATCH_PROPERTY(int32_t, ActiveTeamId)

    using ScriptingObject::Construct;
    void Construct(SeasonState* owner);

    // The owner's clubs.
    SeasonClubList* get_Teams();
    // The pairing's clubs from the owner's season mode; 0 without one.
    int32_t get_AwayTeamId();
    int32_t get_HomeTeamId();
    SeasonLineup* FindLineup(int32_t teamId);
    SeasonLineup* get_AwayLineup() { return FindLineup(get_AwayTeamId()); }
    SeasonLineup* get_HomeLineup() { return FindLineup(get_HomeTeamId()); }
    SeasonLineup* get_ActiveLineup() { return FindLineup(m_ActiveTeamId); }
    // Exactly two line-ups and an active club.
    bool IsReady();
    int32_t get_EntryCount();

    // Both line-ups, then the match reset for them: the owner's next game
    // code, the away line-up on side 0 and the home line-up on side 1.
    bool Build(MatchInfo* matchInfo);
    // Ready, and every user player of the active line-up still in the
    // active club's roster. False when the active club or its line-up is
    // missing.
    bool Validate();
    // No line-ups, no active club.
    void Clear();

    // The owner's next game code (day x 100 + game number) comes from
    // SeasonState::GetNextGameCode; a test may put another lookup here.
    using NextGameCodeLookup = int32_t (*)(SeasonState* owner);
    static inline NextGameCodeLookup s_NextGameCodeLookup = nullptr;

private:
    bool BuildTeam(bool away);
    TeamCandidatePool* CreatePool();
    SeasonLineup* BuildLineup(int32_t teamId, TeamCandidatePool* pool);
    bool AddBatters(SeasonLineup* lineup, TeamCandidatePool* pool);
    bool AddStarters(SeasonLineup* lineup, TeamCandidatePool* pool);
    bool AddBench(SeasonLineup* lineup, TeamCandidatePool* pool);
    bool AddPitchers(SeasonLineup* lineup, TeamCandidatePool* pool);
    bool FillRole(SeasonLineup* lineup, TeamCandidatePool* pool, int32_t role, int32_t firstOrder, int32_t count);
    ScriptingListOf<LineupCandidate*>* CollectCandidates(SeasonLineup* lineup, TeamCandidatePool* pool);
    PlayerStore* GetUserRoster();
};
}  // namespace Game
