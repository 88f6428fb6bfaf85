#pragma once
// RunnerLookup: the fielder group's questions about the runner heading for
// a base (1 to 3, 4 home plate), answered through the match's base-running
// logic: who he is, how long he needs to the base, and telling him (and
// the running logic) that he is played at it. The group forwards its
// runner queries here with its controller.
#include <cstdint>

namespace Game
{
class FieldMover;
class MatchController;

class RunnerLookup
{
public:
    // The runner heading for a base. For first base the batter-runner
    // counts when nobody else is recorded as heading there, he has not been
    // sent on (his go flag clear) and he is running to first or still at
    // the plate (kind 1 or 8), except in a play begun with the ball held
    // (a pick-off, the catcher's ball). Home plate: the runner heading home
    // (includeScoring: one already scoring counts too). Null for any other
    // base and without a controller or its base running.
    static FieldMover* GetRunner(MatchController* controller, int32_t base, bool includeScoring);
    // The runner's time to the base in seconds: his ground distance from the
    // bag over his running speed; -1 without a runner (or without his
    // player's actor to measure from), the largest float when he has no
    // speed to run with.
    static float GetRunnerTimeRatio(MatchController* controller, int32_t base);
    // The runner heading for the base is played there: the base-running
    // logic is told (OnThrowTo) and his motion reacts to the throw. Nothing
    // without a runner with a player, nor for one whose run code is 10 (he
    // no longer reacts to throws).
    static void AdvanceRunnerMover(MatchController* controller, int32_t base);
};
}  // namespace Game
