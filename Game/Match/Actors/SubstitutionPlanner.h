#pragma once
// SubstitutionPlanner: the computer manager's bench choices of one match,
// made with the controller. It only proposes: every pick answers the player
// to bring in (and, where one leaves, that player through `leaving`) or
// null; the controller and the play result carry the change out, and the
// planner changes no match state. Tests put scripted planners in its place
// through the controller's object factory.
//
// The four kinds of change are decided by the rows of their rule tables,
// tried in file order: the first row whose conditions all hold and that
// yields an available candidate decides. A candidate is available while he
// has not yet appeared in the match (his match statistics are still lineup
// pending). The deciding side is the fielding team for pitcher changes and
// defensive replacements, the batting team for pinch hitters and runners;
// its lead is its own runs minus the opponent's, and the score code is 0
// tied, 1 ahead, 2 behind.
//
// What the rules read of a player: his pitch count (a pitcher who has not
// thrown is never relieved), his staff slot (0-4 starters, 5-9 relievers,
// 10 the closer: the relief rules' pitcher class), his outs and earned runs
// in this match, his plate appearances, at-bats and hits, and the events
// since the last pitching change (hits, home runs, walks with hit batters,
// earned runs).
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class DefenseGroup;
class MatchController;
class MatchPlayer;
class MatchState;
class MatchTeam;

class SubstitutionPlanner : public ScriptingObject
{
public:
    // The bench: batting-order elements 9 to 13.
    static constexpr int32_t kFirstBench = 9;
    static constexpr int32_t kLastBench = 13;
    // The pitching staff's closer, and the relief candidates' offset into
    // the staff (candidate k is staff element k + 4).
    static constexpr int32_t kCloserSlot = 10;
    static constexpr int32_t kCandidateOffset = 4;
    // The fixed rule relieves a pitcher with at least this many outs.
    static constexpr int32_t kSimpleReliefOuts = 3;
    static constexpr int32_t kCloserInning = 9;

    MatchController* m_Controller;

    using ScriptingObject::Construct;
    void Construct(MatchController* controller);
    MatchController* get_Controller() { return m_Controller; }
    void set_Controller(MatchController* controller) { m_Controller = controller; }

    // The match read live through the controller.
    MatchState* get_State();
    DefenseGroup* get_DefenseGroup();
    // The fielding team's pitcher and the batting team's current batter.
    MatchPlayer* get_Pitcher();
    MatchPlayer* get_Batter();

    // A relief pitcher for the fielding team by the relief rules, and by the
    // fixed rule (used when the match's extra flag is set); null for none.
    // A rule naming a candidate outside the staff skips him with a log line.
    virtual MatchPlayer* PickReliefByRules();
    virtual MatchPlayer* PickReliefSimple();
    // A pinch hitter for the batting team's current batter, or null.
    virtual MatchPlayer* PickPinchHitter();
    // A pinch runner and the runner he replaces (leaving), or null (and
    // leaving null).
    virtual MatchPlayer* PickPinchRunner(MatchPlayer*& leaving);
    // A defensive replacement and the fielder he replaces (leaving), or
    // null (and leaving null).
    virtual MatchPlayer* PickDefensiveSub(MatchPlayer*& leaving);

    // The player has a match entry and has not appeared yet.
    static bool IsAvailable(MatchPlayer* player);
    // 0 for a lead of 0, 1 ahead, 2 behind.
    static int32_t ScoreCode(int32_t lead);

private:
    // Own runs minus the opponent's for the batting side (or the fielding).
    int32_t LeadOf(bool battingSide);
};
}  // namespace Game
