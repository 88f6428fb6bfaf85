// The batted ball's sideways curve: BallPhysics::BallJudgement and
// BallPhysics::BallJudgementSpeedCurve. Every threshold and factor is a
// game constant read where it is used, so a reload of the table takes
// effect on the next batted ball.
#include "Game/Data/GameConstants.h"
#include "Game/Match/Ball/BallPhysics.h"
#include "ScriptApi/Core/Mathf.h"

namespace
{
float BallJudgementC(int32_t index)
{
    return Game::GameConstants::Get(index);
}

float BallJudgementLerp(float a, float b, float t)
{
    return NuvexEngine::Mathf::Lerp(a, b, t);
}
}  // namespace

namespace Game
{
float BallPhysics::BallJudgement(bool mirrored, float launchAngle, float direction, float speed)
{
    // Launch angle: above the middle knot the upper piece, else the lower
    // one (the middle knot itself ends the lower piece at its factor).
    float fa;
    if (launchAngle > BallJudgementC(2))
    {
        const float t = (launchAngle - BallJudgementC(2)) / (BallJudgementC(1) - BallJudgementC(2));
        fa = BallJudgementLerp(BallJudgementC(5), BallJudgementC(4), t);
    }
    else
    {
        const float t = (launchAngle - BallJudgementC(3)) / (BallJudgementC(2) - BallJudgementC(3));
        fa = BallJudgementLerp(BallJudgementC(6), BallJudgementC(5), t);
    }

    // Direction: the side knots change sign for a mirrored batter, the
    // centre stays.
    const float s = mirrored ? -1.0f : 1.0f;
    const bool firstSide = mirrored ? direction > BallJudgementC(8) : direction < BallJudgementC(8);
    float fb;
    if (firstSide)
    {
        const float t = (direction - BallJudgementC(8)) / (s * BallJudgementC(7) - BallJudgementC(8));
        fb = BallJudgementLerp(BallJudgementC(11), BallJudgementC(10), t);
    }
    else
    {
        const float t = (direction - BallJudgementC(8)) / (s * BallJudgementC(9) - BallJudgementC(8));
        fb = BallJudgementLerp(BallJudgementC(11), BallJudgementC(12), t);
    }

    float fc;
    if (speed > BallJudgementC(14))
    {
        const float t = (speed - BallJudgementC(14)) / (BallJudgementC(13) - BallJudgementC(14));
        fc = BallJudgementLerp(BallJudgementC(17), BallJudgementC(16), t);
    }
    else
    {
        const float t = (speed - BallJudgementC(15)) / (BallJudgementC(14) - BallJudgementC(15));
        fc = BallJudgementLerp(BallJudgementC(18), BallJudgementC(17), t);
    }

    return fb * (fc * (fa * BallJudgementC(0)));
}

float BallPhysics::BallJudgementSpeedCurve(float speed)
{
    float v = 0.0f;
    if (BallJudgementC(20) <= speed && speed < BallJudgementC(19))
        v = BallJudgementLerp(BallJudgementC(21), BallJudgementC(24), (speed - BallJudgementC(20)) / (BallJudgementC(19) - BallJudgementC(20)));
    if (BallJudgementC(23) <= speed && speed < BallJudgementC(22))
        v = BallJudgementC(24);
    if (BallJudgementC(26) <= speed && speed < BallJudgementC(25))
        v = BallJudgementLerp(BallJudgementC(24), BallJudgementC(27), (speed - BallJudgementC(26)) / (BallJudgementC(25) - BallJudgementC(26)));
    return v;
}
}  // namespace Game

NUVEX_SCRIPT_METHOD(Game::BallPhysics, BallJudgement);
NUVEX_SCRIPT_METHOD(Game::BallPhysics, BallJudgementSpeedCurve);
