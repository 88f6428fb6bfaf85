#include <gtest/gtest.h>
#include <functional>
#include "Game/Match/Events/MatchEventConditions.h"

namespace
{
using Game::MatchEventConditions;
using Game::MatchEventFacts;

struct ConditionCase
{
    const char* what;
    int32_t kind;
    int32_t param;
    std::function<void(MatchEventFacts&)> set;
    int32_t expected;  // times the row joins the candidates
};

MatchEventFacts ConditionFacts(const ConditionCase& c)
{
    MatchEventFacts f;
    if (c.set)
        c.set(f);
    return f;
}

void ConditionRunCases(std::initializer_list<ConditionCase> cases)
{
    for (const ConditionCase& c : cases)
        EXPECT_EQ(c.expected, MatchEventConditions::Matches(c.kind, c.param, ConditionFacts(c)))
            << c.what << " (kind " << c.kind << ", parameter " << c.param << ")";
}

TEST(MatchEventConditionsTest, SituationKinds)
{
    ConditionRunCases({
        {"always", 0, 7, nullptr, 1},
        {"kind 1 parameter 0", 1, 0, nullptr, 1},
        {"kind 1 parameter 1 never", 1, 1, [](MatchEventFacts& f) { f.variantId = 1; }, 0},
        {"kind 1 rules variant", 1, 210002, [](MatchEventFacts& f) { f.variantId = 210002; }, 1},
        {"kind 1 other variant", 1, 210002, [](MatchEventFacts& f) { f.variantId = 200001; }, 0},
        {"runs none", 2, 1, nullptr, 1},
        {"runs for the cpu side", 2, 2, [](MatchEventFacts& f) { f.halfRuns = 1; }, 1},
        {"runs for the user negated", 2, 3, [](MatchEventFacts& f) { f.halfRuns = 1; f.userBatting = true; }, 1},
        {"runs for the user not positive", 2, 2, [](MatchEventFacts& f) { f.halfRuns = 1; f.userBatting = true; }, 0},
        {"tenth top", 3, 5, [](MatchEventFacts& f) { f.inning = 10; }, 1},
        {"tenth bottom", 3, 0, [](MatchEventFacts& f) { f.inning = 10; f.half = 1; }, 0},
        {"ninth top", 3, 0, [](MatchEventFacts& f) { f.inning = 9; }, 0},
        {"tied", 4, 2, [](MatchEventFacts& f) { f.homeScore = f.awayScore = 3; }, 1},
        {"home leads, user home", 4, 1, [](MatchEventFacts& f) { f.homeScore = 2; }, 1},
        {"home leads, user away", 4, 0, [](MatchEventFacts& f) { f.homeScore = 2; f.awayIsUser = true; }, 1},
        {"away leads, user away", 4, 1, [](MatchEventFacts& f) { f.awayScore = 2; f.awayIsUser = true; }, 1},
        {"away leads, user home", 4, 1, [](MatchEventFacts& f) { f.awayScore = 2; }, 0},
        {"two outs", 5, 2, [](MatchEventFacts& f) { f.outs = 2; }, 1},
        {"three outs has no parameter", 5, 3, [](MatchEventFacts& f) { f.outs = 3; }, 0},
        {"bases empty", 6, 0, nullptr, 0},
        {"first only", 6, 1, [](MatchEventFacts& f) { f.runnerOn[0] = true; }, 1},
        {"first and third", 6, 5, [](MatchEventFacts& f) { f.runnerOn[0] = f.runnerOn[2] = true; }, 1},
        {"first and third is not first", 6, 1, [](MatchEventFacts& f) { f.runnerOn[0] = f.runnerOn[2] = true; }, 0},
        {"loaded", 6, 7, [](MatchEventFacts& f) { f.runnerOn[0] = f.runnerOn[1] = f.runnerOn[2] = true; }, 1},
        {"second and third", 6, 6, [](MatchEventFacts& f) { f.runnerOn[1] = f.runnerOn[2] = true; }, 1},
        {"trigger value", 7, 42, [](MatchEventFacts& f) { f.triggerValue = 42; }, 1},
        {"other trigger value", 7, 42, [](MatchEventFacts& f) { f.triggerValue = 41; }, 0},
        {"presentation unset", 8, 0, nullptr, 0},
        {"presentation 2/2", 8, 11, [](MatchEventFacts& f) { f.presentationType = 2; f.presentationSubType = 2; }, 1},
        {"presentation 3/3", 8, 3, [](MatchEventFacts& f) { f.presentationType = 3; f.presentationSubType = 3; }, 1},
        {"presentation 4/4", 8, 8, [](MatchEventFacts& f) { f.presentationType = 4; f.presentationSubType = 4; }, 1},
        {"presentation 5/5", 8, 17, [](MatchEventFacts& f) { f.presentationType = 5; f.presentationSubType = 5; }, 1},
        {"presentation 5/6 maps to none", 8, 18, [](MatchEventFacts& f) { f.presentationType = 5; f.presentationSubType = 6; }, 0},
        {"director flag", 9, 0, [](MatchEventFacts& f) { f.directorFlag = true; }, 1},
        {"director flag other parameter", 9, 1, [](MatchEventFacts& f) { f.directorFlag = true; }, 0},
        {"director flag clear", 9, 0, nullptr, 0},
    });
}

TEST(MatchEventConditionsTest, RunnerAndCountKinds)
{
    ConditionRunCases({
        {"no flagged runner", 10, 0, [](MatchEventFacts& f) { f.triggerValue = -1; }, 1},
        {"no flagged runner, value 0 as well", 10, 0, nullptr, 2},
        {"a flagged runner", 10, 1, [](MatchEventFacts& f) { f.flaggedRunners = 1; }, 1},
        {"flagged runner, parameter 0", 10, 0, [](MatchEventFacts& f) { f.flaggedRunners = 2; f.triggerValue = -1; }, 0},
        {"both ways: twice", 10, 1, [](MatchEventFacts& f) { f.flaggedRunners = 1; f.triggerValue = 1; }, 2},
        {"trigger value only", 10, 7, [](MatchEventFacts& f) { f.triggerValue = 7; }, 1},
        {"count total 0", 11, 1, nullptr, 1},
        {"count total 2", 11, 3, [](MatchEventFacts& f) { f.balls = 1; f.strikes = 1; }, 1},
        {"count total 3 has none", 11, 3, [](MatchEventFacts& f) { f.balls = 2; f.strikes = 1; }, 0},
        {"count 1-0", 12, 0, [](MatchEventFacts& f) { f.balls = 1; }, 1},
        {"count 0-1", 12, 3, [](MatchEventFacts& f) { f.strikes = 1; }, 1},
        {"count 3-2", 12, 10, [](MatchEventFacts& f) { f.balls = 3; f.strikes = 2; }, 1},
        {"count 0-0 has none", 12, 0, nullptr, 0},
        {"situation ball", 13, 0, [](MatchEventFacts& f) { f.situationCode = 2; }, 1},
        {"situation 1 with flag", 13, 4, [](MatchEventFacts& f) { f.situationCode = 1; f.situationFlag = true; }, 1},
        {"situation 5 without flag", 13, 6, [](MatchEventFacts& f) { f.situationCode = 5; }, 1},
        {"situation 5 with flag is not 6", 13, 6, [](MatchEventFacts& f) { f.situationCode = 5; f.situationFlag = true; }, 0},
        {"step value 0", 13, 7, [](MatchEventFacts& f) { f.stepValue = 0; }, 1},
        {"step value at reset", 13, 7, nullptr, 0},
        {"play type", 14, 2, [](MatchEventFacts& f) { f.playType = 2; }, 1},
        {"play type cleared", 14, 1, nullptr, 0},
        {"runners 2", 21, 3, [](MatchEventFacts& f) { f.runnerCount = 2; }, 1},
        {"runners 0", 21, 1, nullptr, 1},
        {"ball in play", 23, 1, [](MatchEventFacts& f) { f.ballState = 2; }, 1},
        {"ball state 1", 23, 2, [](MatchEventFacts& f) { f.ballState = 1; }, 1},
        {"kind 24 parameter 0", 24, 0, nullptr, 1},
        {"kind 25 parameter 1", 25, 1, nullptr, 0},
        {"sub code 3", 26, 2, [](MatchEventFacts& f) { f.subCode = 3; }, 1},
        {"kind 27 sub code 2", 27, 1, [](MatchEventFacts& f) { f.subCode = 2; }, 1},
        {"kind 27 other sub code", 27, 0, [](MatchEventFacts& f) { f.subCode = 3; }, 1},
        {"kind 27 other sub code not 1", 27, 1, [](MatchEventFacts& f) { f.subCode = 3; }, 0},
        {"base flag third", 28, 2, [](MatchEventFacts& f) { f.baseFlag[2] = true; }, 1},
        {"base flag first unset", 28, 0, nullptr, 0},
        {"kind 29 parameter 0", 29, 0, nullptr, 1},
        {"kind 29 parameter 1 never", 29, 1, [](MatchEventFacts& f) { f.baseFlag[0] = true; f.flaggedRunners = 1; }, 0},
        {"kind 19 never", 19, 0, nullptr, 0},
        {"unknown kind", 30, 0, nullptr, 0},
    });
}

TEST(MatchEventConditionsTest, BattedBallKindsAtTheEdgesOfTheirIntervals)
{
    auto hit = [](float angle, float launch, float speed, float distance, int32_t ballState = 2) {
        return [=](MatchEventFacts& f) {
            f.hitAngle = angle;
            f.launchAngle = launch;
            f.hitSpeed = speed;
            f.hitDistance = distance;
            f.ballState = ballState;
        };
    };
    ConditionRunCases({
        {"15/0 at -40", 15, 0, hit(-40, 0, 0, 0), 1},
        {"15/0 at -100", 15, 0, hit(-100, 0, 0, 0), 0},
        {"15/2 at -100", 15, 2, hit(-100, 0, 0, 0), 1},
        {"15/1 at 40", 15, 1, hit(40, 0, 0, 0), 1},
        {"15/1 at 100", 15, 1, hit(100, 0, 0, 0), 0},
        {"15/2 at 100", 15, 2, hit(100, 0, 0, 0), 1},
        {"16/1 at 22.5", 16, 1, hit(22.5f, 0, 0, 0), 1},
        {"16/1 at 50", 16, 1, hit(50, 0, 0, 0), 0},
        {"16/2 at 22.5", 16, 2, hit(22.5f, 0, 0, 0), 0},
        {"16/3 at -22.5", 16, 3, hit(-22.5f, 0, 0, 0), 1},
        {"16/3 at -50", 16, 3, hit(-50, 0, 0, 0), 0},
        {"17/0 beyond 60", 17, 0, hit(0, 0, 0, 60.5f), 0},
        {"17/0 at 60", 17, 0, hit(0, 0, 0, 60), 1},
        {"17/1 line drive", 17, 1, hit(40, 5, 300, 60), 1},
        {"17/1 not in play", 17, 1, hit(40, 5, 300, 60, 1), 0},
        {"17/1 too slow", 17, 1, hit(40, 5, 299, 60), 0},
        {"17/3", 17, 3, hit(-20, 10, 300, 10), 1},
        {"17/5 needs 50", 17, 5, hit(0, 6, 0, 50.5f), 0},
        {"17/5 at 50", 17, 5, hit(5, 0, 0, 50), 1},
        {"17/6 slow enough", 17, 6, hit(20, 5, 400, 10), 1},
        {"17/6 too fast", 17, 6, hit(20, 5, 401, 10), 0},
        {"17/8", 17, 8, hit(0, 40, 101, 50), 1},
        {"17/8 at 100 speed", 17, 8, hit(0, 40, 100, 50), 0},
        {"18/0 always", 18, 0, hit(0, 0, 0, 200, 0), 1},
        {"18/6 deep", 18, 6, hit(0, 0, 0, 90.5f), 1},
        {"18/2 deep is 6 only", 18, 2, hit(0, 0, 0, 90.5f), 0},
        {"18/1 at -23 is 4", 18, 1, hit(-23, 0, 0, 90), 0},
        {"18/4 at -23", 18, 4, hit(-23, 0, 0, 90), 1},
        {"18/2 at -9", 18, 2, hit(-9, 0, 0, 10), 1},
        {"18/5 at 9", 18, 5, hit(9, 0, 0, 10), 1},
        {"18/3 at 23", 18, 3, hit(23, 0, 0, 10), 1},
        {"20/18 first segment", 20, 18, [](MatchEventFacts& f) { f.ballState = 2; f.firstSegmentFlag = true; }, 1},
        {"20/4 first segment", 20, 4, [](MatchEventFacts& f) { f.ballState = 2; f.firstSegmentFlag = true; }, 0},
        {"20/1 short above 30", 20, 1, hit(30.5f, 10, 0, 70), 1},
        {"20/2 short at 30", 20, 2, hit(30, 10, 0, 70), 1},
        {"20/4 short at 10", 20, 4, hit(10, 10, 0, 70), 1},
        {"20/4 short at -10", 20, 4, hit(-10, 10, 0, 70), 0},
        {"20/7 short at -30", 20, 7, hit(-30, 10, 0, 70), 1},
        {"20/9 deep left", 20, 9, hit(-24, 11, 0, 90), 1},
        {"20/8 shallow left", 20, 8, hit(-24, 11, 0, 89), 1},
        {"20/16 far left too", 20, 16, hit(-41, 11, 0, 89), 1},
        {"20/11 deep centre", 20, 11, hit(-9, 11, 0, 95), 1},
        {"20/12 shallow right", 20, 12, hit(23, 11, 0, 71), 1},
        {"20/14", 20, 14, hit(-23, 11, 0, 71), 1},
        {"20/15", 20, 15, hit(9, 11, 0, 71), 1},
        {"20/17", 20, 17, hit(41, 11, 0, 71), 1},
        {"22/1", 22, 1, [](MatchEventFacts& f) { f.situationCode = 6; }, 1},
        {"22/2 as 15/0", 22, 2, hit(-40, 0, 0, 0), 1},
        {"22/4 as 15/2", 22, 4, hit(100, 0, 0, 0), 1},
    });
}
}  // namespace
