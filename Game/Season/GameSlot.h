#pragma once
// GameSlot: one game of a matchday with its own match result. For a
// user-team game, the two sides of the user's match are kept with the result
// (ApplyFinishedMatch stores them before the result).
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "Game/Match/Model/MatchProperty.h"

namespace Game
{
class MatchResult;
class ScheduledGame;
class TeamInfo;

class GameSlot : public ScriptingObject
{
public:
    // The slot stands for an open pairing whose teams the user chooses.
    NUVEX_MATCH_PROPERTY(bool, IsOpenPairing)
    // Shared with the schedule.
    NUVEX_MATCH_PROPERTY(ScheduledGame*, Game)
    // Played once it has a scoreboard.
    NUVEX_MATCH_PROPERTY(MatchResult*, Result)
    NUVEX_MATCH_PROPERTY(ScriptingObject*, Extra)
    NUVEX_MATCH_PROPERTY(TeamInfo*, AwayTeamInfo)
    NUVEX_MATCH_PROPERTY(TeamInfo*, HomeTeamInfo)

    using ScriptingObject::Construct;
    // An empty result of its own; no sides.
    void Construct(ScheduledGame* game, bool isOpenPairing);

    int32_t get_GameCode();
    int32_t get_AwayTeamId();
    int32_t get_HomeTeamId();
    int32_t get_RowValue();
    int32_t get_StageValueA();
    int32_t get_StageValueB();
    int32_t get_UserGameNumber();
    bool get_IsUserGame();

    // Both sides, only for a user-team game.
    void SetTeamInfos(TeamInfo* away, TeamInfo* home);
    // Every field of the result into the slot's own result (the records it
    // refers to are shared); the caller's object is not kept.
    void StoreResult(MatchResult* result);
    bool get_IsPlayed();
    // The played result's runs and designated players into the game, which
    // counts as played; false without a played result.
    bool WriteResultToGame();
    // Whether the team won the played game (a draw is no win); false for a
    // team outside the game.
    bool TeamWon(int32_t teamId);
};
}  // namespace Game
