#include "Game/Match/Events/MatchEventConditions.h"

namespace
{
using Game::MatchEventFacts;

// Kind 6: which bases hold a runner, as the parameter codes them.
int32_t MatchEventOccupancyCode(const MatchEventFacts& f)
{
    const bool a = f.runnerOn[0], b = f.runnerOn[1], c = f.runnerOn[2];
    if (a && b && c) return 7;
    if (b && c) return 6;
    if (a && c) return 5;
    if (a && b) return 4;
    if (c) return 3;
    if (b) return 2;
    if (a) return 1;
    return 0;
}

// Kind 4: 0 the user's side trails, 1 it leads, 2 tied.
int32_t MatchEventLeadCode(const MatchEventFacts& f)
{
    if (f.homeScore == f.awayScore)
        return 2;
    const bool userLeads = (f.homeScore > f.awayScore && !f.awayIsUser) || (f.awayScore > f.homeScore && f.awayIsUser);
    return userLeads ? 1 : 0;
}

// Kind 12: the count's parameter, -1 for 0-0 and counts outside the table.
int32_t MatchEventCountCode(int32_t balls, int32_t strikes)
{
    if (balls < 0 || balls > 3 || strikes < 0 || strikes > 2 || (balls == 0 && strikes == 0))
        return -1;
    return strikes * 4 + balls - 1;
}

// Kind 8: the presentation pair's parameter, -1 when it maps to none.
int32_t MatchEventPresentationCode(int32_t type, int32_t sub)
{
    switch (type)
    {
        case 2: return sub >= 0 && sub <= 2 ? 9 + sub : -1;
        case 3: return sub >= 0 && sub <= 3 ? sub : -1;
        case 4: return sub >= 0 && sub <= 4 ? 4 + sub : -1;
        case 5: return sub >= 0 && sub <= 5 ? 12 + sub : -1;
        default: return -1;
    }
}

// Kind 15 (and 22's parameters 2-4 less two): the hit angle's band.
bool MatchEventAngleBand(int32_t param, float a)
{
    switch (param)
    {
        case 0: return a > -100.0f && a <= -40.0f;
        case 1: return a >= 40.0f && a < 100.0f;
        case 2: return a <= -100.0f || a >= 100.0f;
        default: return false;
    }
}

bool MatchEventIn(float v, float low, float high)
{
    return v >= low && v <= high;
}

bool MatchEventKind17(int32_t param, const MatchEventFacts& f)
{
    const float d = f.hitDistance, v = f.launchAngle, a = f.hitAngle, p = f.hitSpeed;
    if (d > 60.0f)
        return false;
    if (param == 0)
        return true;
    if (f.ballState != 2)
        return false;
    const bool lowLine = MatchEventIn(v, 5.0f, 10.0f);
    switch (param)
    {
        case 1: return lowLine && MatchEventIn(a, 40.0f, 50.0f) && p >= 300.0f;
        case 2: return lowLine && MatchEventIn(a, 5.0f, 20.0f) && p >= 300.0f;
        case 3: return lowLine && MatchEventIn(a, -20.0f, -5.0f) && p >= 300.0f;
        case 4: return lowLine && MatchEventIn(a, -50.0f, -40.0f) && p >= 300.0f;
        default: break;
    }
    if (d > 50.0f)
        return false;
    switch (param)
    {
        case 5: return MatchEventIn(v, 0.0f, 6.0f) && MatchEventIn(a, -5.0f, 5.0f);
        case 6: return lowLine && MatchEventIn(a, 20.0f, 40.0f) && p <= 400.0f;
        case 7: return lowLine && MatchEventIn(a, -40.0f, -20.0f) && p <= 400.0f;
        case 8: return p > 100.0f && MatchEventIn(v, 40.0f, 90.0f);
        default: return false;
    }
}

// Kinds 18 and 20 share the pull / centre / opposite bands.
int32_t MatchEventDirectionBand(float a)
{
    if (a < -23.0f) return 0;
    if (a < -9.0f) return 3;
    if (a < 9.0f) return 1;
    if (a < 23.0f) return 4;
    return 2;
}

bool MatchEventKind18(int32_t param, const MatchEventFacts& f)
{
    if (param == 0)
        return true;
    if (f.ballState != 2)
        return false;
    if (f.hitDistance > Game::MatchEventConditions::kDeepHitDistance)
        return param == 6;
    switch (MatchEventDirectionBand(f.hitAngle))
    {
        case 0: return param == 1;
        case 1: return param == 2;
        case 2: return param == 3;
        case 3: return param == 4;
        default: return param == 5;
    }
}

bool MatchEventKind20(int32_t param, const MatchEventFacts& f)
{
    if (param == 0)
        return true;
    if (f.ballState != 2)
        return false;
    if (f.firstSegmentFlag)
        return param == 18;
    const float a = f.hitAngle, v = f.launchAngle, d = f.hitDistance;
    if (v <= 10.0f && d <= Game::MatchEventConditions::kShortHitDistance)
    {
        switch (param)
        {
            case 1: return a > 30.0f;
            case 2: return a > 20.0f && a <= 30.0f;
            case 3: return a > 10.0f && a <= 20.0f;
            case 4: return a > -10.0f && a <= 10.0f;
            case 5: return a > -20.0f && a <= -10.0f;
            case 6: return a > -30.0f && a <= -20.0f;
            case 7: return a <= -30.0f;
            default: return false;
        }
    }
    const bool deep = d >= Game::MatchEventConditions::kDeepHitDistance;
    switch (param)
    {
        case 8: return !deep && a < -23.0f;
        case 9: return deep && a < -23.0f;
        case 10: return !deep && a >= -9.0f && a < 9.0f;
        case 11: return deep && a >= -9.0f && a < 9.0f;
        case 12: return !deep && a >= 23.0f;
        case 13: return deep && a >= 23.0f;
        case 14: return a >= -23.0f && a < -9.0f;
        case 15: return a >= 9.0f && a < 23.0f;
        case 16: return a < -40.0f;
        case 17: return a > 40.0f;
        default: return false;
    }
}

}  // namespace

namespace Game
{
int32_t MatchEventConditions::Matches(int32_t kind, int32_t param, const MatchEventFacts& f)
{
    switch (kind)
    {
        case 0:
            return 1;
        case 1:
            // Parameter 1 was meant to test the away side's team row; what
            // it should accept is not settled, so it never holds.
            if (param == 0)
                return 1;
            return param != 1 && param == f.variantId ? 1 : 0;
        case 2:
        {
            const int32_t r = f.userBatting ? -f.halfRuns : f.halfRuns;
            return (param == 0 || (param == 1 && r == 0) || (param == 2 && r > 0) || (param == 3 && r < 0)) ? 1 : 0;
        }
        case 3:
            return f.inning == 10 && f.half == 0 ? 1 : 0;
        case 4:
            return param == MatchEventLeadCode(f) ? 1 : 0;
        case 5:
            return param >= 0 && param <= 2 && param == f.outs ? 1 : 0;
        case 6:
            return param >= 1 && param == MatchEventOccupancyCode(f) ? 1 : 0;
        case 7:
            return param == 0 || param == f.triggerValue ? 1 : 0;
        case 8:
            return param == MatchEventPresentationCode(f.presentationType, f.presentationSubType) ? 1 : 0;
        case 9:
            return f.directorFlag && param == 0 ? 1 : 0;
        case 10:
        {
            const int32_t n = f.flaggedRunners;
            int32_t count = (param == 0 && n == 0) || (param == 1 && n >= 1) ? 1 : 0;
            if (param == f.triggerValue)
                ++count;
            return count;
        }
        case 11:
        {
            const int32_t t = f.balls + f.strikes;
            return (param == 0 || (param >= 1 && param <= 3 && t == param - 1)) ? 1 : 0;
        }
        case 12:
            return param == MatchEventCountCode(f.balls, f.strikes) ? 1 : 0;
        case 13:
        {
            const int32_t s = f.situationCode;
            switch (param)
            {
                case 0: return s == 2 ? 1 : 0;
                case 1: return s == 4 ? 1 : 0;
                case 2: return s == 3 ? 1 : 0;
                case 3: return s == 1 ? 1 : 0;
                case 4: return f.situationFlag && s == 1 ? 1 : 0;
                case 5: return f.situationFlag && s == 5 ? 1 : 0;
                case 6: return !f.situationFlag && s == 5 ? 1 : 0;
                case 7: return f.stepValue == 0 ? 1 : 0;
                default: return 0;
            }
        }
        case 14:
            return param == 0 || (param >= 1 && param <= 3 && f.playType == param) ? 1 : 0;
        case 15:
            return MatchEventAngleBand(param, f.hitAngle) ? 1 : 0;
        case 16:
        {
            const float a = f.hitAngle;
            switch (param)
            {
                case 0: return 1;
                case 1: return a >= 22.5f && a < 50.0f ? 1 : 0;
                case 2: return a > -22.5f && a < 22.5f ? 1 : 0;
                case 3: return a > -50.0f && a <= -22.5f ? 1 : 0;
                default: return 0;
            }
        }
        case 17:
            return MatchEventKind17(param, f) ? 1 : 0;
        case 18:
            return MatchEventKind18(param, f) ? 1 : 0;
        case 20:
            return MatchEventKind20(param, f) ? 1 : 0;
        case 21:
            return param == 0 || param == f.runnerCount + 1 ? 1 : 0;
        case 22:
            if (param == 0)
                return 1;
            if (param == 1)
                return f.situationCode == 6 ? 1 : 0;
            return param >= 2 && param <= 4 && MatchEventAngleBand(param - 2, f.hitAngle) ? 1 : 0;
        case 23:
            return param == 0 || (param == 1 && f.ballState == 2) || (param == 2 && f.ballState == 1) ? 1 : 0;
        case 24:
        case 25:
            return param == 0 ? 1 : 0;
        case 26:
            return param == 0 || (param == 1 && f.subCode == 2) || (param == 2 && f.subCode == 3) ? 1 : 0;
        case 27:
            return param == (f.subCode == 2 ? 1 : 0) ? 1 : 0;
        case 28:
            return param >= 0 && param <= 2 && f.baseFlag[param] ? 1 : 0;
        case 29:
            // Parameter 1 was meant to test the flagged runners on flagged
            // bases; what it should accept is not settled, so it never holds.
            return param == 0 ? 1 : 0;
        default:
            // Kind 19 and unknown kinds never hold.
            return 0;
    }
}
}  // namespace Game
