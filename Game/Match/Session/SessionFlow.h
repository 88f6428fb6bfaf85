#pragma once
// SessionFlow: the part of the session flow that starts a session match
// from the model (MatchSessionState) and brings the model back to the lobby
// afterwards; MatchRecordBuilder: the match set-up's fill of the model's
// MatchInfo with both sides. Only mode 0 (one user sets up both sides) is
// played here: the online modes' requests and screens are not built.
//
// A session match is resolved at once by the at-bat simulation: Start sets
// it up in MatchContext, Resolve runs it to its end (the MatchInfo's result
// is filled), and End tears it down and returns the model to the lobby.
// Between Resolve and End the controller, its teams and their statistics
// are still there to read. Main thread only.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class MatchSessionState;
class SessionSide;
class TeamInfo;

class MatchRecordBuilder
{
public:
    // The MatchInfo's team list emptied, then one TeamInfo per side with a
    // team: its side number, team id, the user flag, an owner key of its
    // own (side number + 1), the lowest pitcher slot of its players as the
    // starter slot, the team row's look and a
    // roster of copies of the side's main players (the side's own records
    // stay out of the match). False, the list left empty, when either side
    // has no team or no players.
    static bool Build(MatchSessionState* state);
    static TeamInfo* BuildSide(SessionSide* side);
};

class SessionFlow
{
public:
    // Lobby state and first side's index of a return to the lobby in mode 0.
    static constexpr int32_t kModeZeroFirstSideIndex = 1;

    // Mode 0's set-up: the model's match reset, session mode 0, the first
    // side home and the second away, the two teams and the match settings
    // (level, stadium, options). False when a team cannot be set.
    static bool SetUpModeZero(int32_t firstTeamId, int32_t secondTeamId, int32_t levelId, int32_t stadiumId, int32_t optionA,
                              int32_t optionB);
    // The match set-up from the model (MatchRecordBuilder) and the match
    // started as a quick match with its simulator; the lobby state becomes
    // 5. The session match keeps each side's statistics change log, which
    // its result request carries. False when the set-up fails (nothing is
    // left running).
    static bool StartSessionMatch();
    // Runs the started match to its end; the simulator's last step result
    // (StepResult::MatchOver when it ended). -1 without a match.
    static int32_t ResolveSessionMatch();
    // The match ended and dropped; mode 0's return to the lobby: lobby
    // state 0, phase 0, the first side's index 1.
    static void EndSessionMatch();
};
}  // namespace Game
