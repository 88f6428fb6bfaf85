#pragma once
// SessionMatchReport: the text of a resolved match, as the headless player
// prints it: the line score (one row per side, away first: the runs of
// each inning played, an "x" for a home half not needed, then R, H, E), the
// box score of each side (its batters in batting order with AB, R, H, RBI,
// BB, SO; its pitchers in the order they appeared with IP, H, R, ER, BB,
// SO and the decision W, L or S) and the winner.
//
// The statistics keep earned runs per pitcher only: a pitcher's R is his
// earned runs, and the side's unearned runs (the runs it allowed beyond
// its pitchers' earned runs) are charged to its starter.
//
// Reads the match between its end and its tear-down (the controller, its
// teams, scoreboard and statistics). Main thread only.
#include <string>

namespace Game
{
class MatchController;

class SessionMatchReport
{
public:
    static std::string Build(MatchController* controller);
    // "Team <id>".
    static std::string TeamLabel(int32_t teamId);
};
}  // namespace Game
