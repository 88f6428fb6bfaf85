#pragma once
// SeasonTeamStatSheet: a club's season statistics sheet: a TeamStatSheet
// into which the club's finished matches are merged, with a won-lost-drawn
// record (the matchday decides which results it counts) and an optional
// second collector that sees every merged line.
#include <cstdint>
#include "Game/Match/Model/TeamStatSheet.h"

namespace Game
{
class PlayerStore;
class StatSheetCollector;
class WinLossRecord;

class SeasonTeamStatSheet : public TeamStatSheet
{
public:
    NUVEX_MATCH_PROPERTY(WinLossRecord*, Record)
    // Null unless set.
    NUVEX_MATCH_PROPERTY(StatSheetCollector*, SecondCollector)

    using TeamStatSheet::Construct;
    // Keyed by the team id; the third list when asked for.
    void Construct(int32_t teamId, bool withExtras);
    // A win when runsFor - runsAgainst is 1 or more, a draw at 0, else a
    // loss.
    void AddResult(int32_t runsFor, int32_t runsAgainst);
    // A finished match's side sheet into this one: every batter line, then
    // every pitcher line, goes to the second collector (when there is one)
    // and, unless a roster is given and does not hold a player of the line's
    // instance id with the line's player id, is merged into this sheet;
    // then every record of the match sheet's third list is added with the
    // flag set.
    void Absorb(TeamStatSheet* matchSheet, PlayerStore* roster);
};
}  // namespace Game
