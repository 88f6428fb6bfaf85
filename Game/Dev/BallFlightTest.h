#pragma once
// BallFlightTest: a test-scene component for trying the flight model
// outside a match. Space (released) launches the ball from (0, 0.5, 0)
// with the component's heading, elevation and reported speed; Return
// (released) resets the path and puts the ball back. The path plays on the
// frame clock: one step of the frame's delta time every frame.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "ScriptApi/Core/Behaviour.h"

namespace Game
{
class TrajectoryBuilder;

class BallFlightTest : public NuvexEngine::CodeBehaviour
{
public:
    TrajectoryBuilder* m_Trajectory;
    float m_TestYaw;
    // Raised by one degree for every launch whose build fails.
    float m_TestPitch;
    float m_TestSpeed;

    static constexpr int32_t kSpaceKey = 32;
    static constexpr int32_t kReturnKey = 13;
    // Builds tried per launch before giving up with a log line.
    static constexpr int32_t kMaxLaunchTries = 90;

    // Loads the flight tuning values.
    void Start();
    void Update();
    void Launch();
};
}  // namespace Game
