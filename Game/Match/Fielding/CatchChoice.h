#pragma once
// The records of a catch: CatchWindow, one stretch of the batted ball's
// flight low enough to be caught, and CatchChoice, who catches the ball,
// where, when and how. Every fielding step of a play after the catch reads
// the choice the catch plan keeps (CatchPlan.h); the evaluation makes one
// choice per fielder (CatchEvaluation.h).
//
// Times are seconds on the fielder group's play clock; points are field
// metres (home plate at the origin, y up); catch heights are centimetres.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "ScriptApi/Core/Vector3.h"

namespace Game
{
class CatchMotionRow;
class FielderMotion;

// A catchable stretch of one flight segment; the points' heights are 0.
struct CatchWindow
{
    float m_StartTime = 0.0f;
    float m_EndTime = 0.0f;
    NuvexEngine::Vector3 m_StartPoint = NuvexEngine::Vector3(0.0f, 0.0f, 0.0f);
    NuvexEngine::Vector3 m_EndPoint = NuvexEngine::Vector3(0.0f, 0.0f, 0.0f);
    // The flight segment: 0 the flight off the bat, higher after bounces.
    int32_t m_Segment = 0;

    CatchWindow() = default;
    CatchWindow(float startTime, float endTime, const NuvexEngine::Vector3& startPoint, const NuvexEngine::Vector3& endPoint, int32_t segment);
};

class CatchChoice : public ScriptingObject
{
public:
    // The catch time of a choice without a catch: the largest float.
    static constexpr float kNoCatchTime = 3.4028235e38f;
    // The catch motion row used when no condition table offers one.
    static constexpr int32_t kFallbackMotionId = 101;

    FielderMotion* m_Fielder;
    // 1 caught on the fly, 5 on the ground (set by Finish).
    int32_t m_BallClass;
    // 0 none or straight at him, 1 a plain run, 2 a stretch (or a ground
    // ball pick-up), 3 a dive. Kept by Reset.
    uint8_t m_ReachMode;
    // The fielder's position when the choice was finished. Kept by Reset.
    NuvexEngine::Vector3 m_StartPoint;
    NuvexEngine::Vector3 m_CatchPoint;
    float m_CatchHeight;
    float m_CatchTime;
    // Caught before the first bounce.
    bool m_OnTheFly;
    // The ball comes straight at an infielder.
    bool m_Reflex;
    // Caught after the ball has hit the fence.
    bool m_AfterFence;
    // The catch can end the play (no runner on, or two outs).
    bool m_EndsPlay;
    // A deep catch with the wall just beyond it.
    bool m_AtWall;
    // Side class 1 to 4 of the catch point seen from the fielder facing
    // home plate, and its signed angle in degrees.
    int32_t m_ApproachSide;
    float m_ApproachAngle;
    // The ball's ground speed over the catch window, km/h.
    float m_BallSpeedKmh;
    // The speed the fielder needs to be there in time (m/s).
    float m_NeededSpeed;
    // Catch time minus the fielder's sprint time to the catch point.
    float m_SpareTime;
    CatchMotionRow* m_Motion;
    // The kind that comes with the motion: 1, 3, 4, 6 or 7 from the motion
    // selection, 2 a short hop; 0 none.
    int32_t m_MotionKind;

    // Reset, with ReachMode 0 and StartPoint zero.
    void Construct();
    // Every field to its reset value except ReachMode and StartPoint.
    void Reset();
    // BallSpeedKmh from the ground distance between the points over `time`
    // seconds; 0 for a time of 0 or less.
    void SetBallSpeed(const NuvexEngine::Vector3& from, const NuvexEngine::Vector3& to, float time);
    // Completes a chosen catch: the catch point on the ground, the start
    // point, the ball class, the approach side, the needed and spare time
    // and, when none is set yet, the catch motion (row 101, kind 1 when no
    // table offers one). Needs a fielder.
    void Finish();
};
}  // namespace Game
