#pragma once
// BallLauncher: a test-scene component for tuning pitch flights. Its
// start-up loads the game's tables and starts a match of the two preset
// teams (rosters 201801 and 201802, the first as the user's side), then it
// flies the ball again and again from a release point to the plate along a
// parametric pitch: the speed falls linearly from SpeedStart to SpeedEnd,
// the ball drops by the drop curve, rises by an optional launch angle and
// breaks sideways in step with the drop. It moves the ball object directly,
// without the trajectory builder.
//
// Keys (the first match acts): mouse button 0 or Space relaunches; z and x
// pick camera views 20 and 22; q and w step back and forward through the
// launcher rows (wrapping) and relaunch.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "ScriptApi/Core/Behaviour.h"
#include "ScriptApi/Core/Vector3.h"

namespace NuvexEngine
{
class GameObject;
}

namespace Game
{
class LauncherPathTable;
class MatchController;

class BallLauncher : public NuvexEngine::CodeBehaviour
{
public:
    NuvexEngine::GameObject* m_LaunchBall;
    float m_SpeedStart;
    float m_SpeedEnd;
    float m_FlightTime;
    float m_TimeScale;
    float m_Elapsed;
    NuvexEngine::Vector3 m_StartPoint;
    NuvexEngine::Vector3 m_EndPoint;
    float m_LaunchAngle;
    NuvexEngine::Vector3 m_BreakDir;
    ScriptingArrayOf<float>* m_DropCurve;
    LauncherPathTable* m_PathTable;
    int32_t m_RowIndex;

    // The controller whose match ball and camera the launcher drives; the
    // start-up sets it to the match it starts.
    static inline MatchController* s_Controller = nullptr;
    static MatchController* get_Controller() { return s_Controller; }
    static void set_Controller(MatchController* value) { s_Controller = value; }

    static constexpr int32_t kMatchMode = 8;
    static constexpr int32_t kFirstPresetRoster = 201801;
    // The distance the flight time is reckoned over, metres.
    static constexpr float kFlightDistance = 19.44f;
    static constexpr int32_t kDropSamples = 101;
    static constexpr int32_t kBallState = 1;
    static constexpr int32_t kRelaunchKey = 32;
    static constexpr int32_t kViewKeyA = 122;  // z
    static constexpr int32_t kViewKeyB = 120;  // x
    static constexpr int32_t kPreviousRowKey = 113;  // q
    static constexpr int32_t kNextRowKey = 119;  // w
    static constexpr int32_t kViewA = 20;
    static constexpr int32_t kViewB = 22;

    void Construct();
    // Tables, the match, the launcher rows, then the first launch. A match
    // that does not start is logged; the rows and the launch follow either
    // way.
    void Start();
    // Input, then one step of the flight.
    void Update();
    // One step of the engine's delta time, while the flight lasts.
    void Tick();
    NuvexEngine::Vector3 PositionAt(float t);
    // The row's points, break and angle; past the table the row 0 (RowIndex
    // back to 0); nothing without rows.
    void ApplyRow(int32_t index);
    void Relaunch();
    // Editor aid: the flight as line segments (nothing to draw in the
    // player).
    void DrawGizmos() {}

    // The built-in drop: free fall from rest, 4.905 t^2, every 0.01 s.
    static float DefaultDrop(int32_t sample) { return 4.905f * (sample * 0.01f) * (sample * 0.01f); }
    // Builds both preset sides into a mode-8 description and starts it.
    static bool StartPresetMatch();
};
}  // namespace Game
