#pragma once
// StraightMove: a straight timed move from From to To over Duration
// seconds. Facing is set once by Start; stepping never turns the object.
#include "Game/Match/Running/MoveBase.h"

namespace Game
{
class StraightMove : public MoveBase
{
public:
    NuvexEngine::Vector3 m_From;
    NuvexEngine::Vector3 m_To;
    float m_Duration;    // seconds
    bool m_FromPending;  // the first own-clock step takes From from the target

    using ScriptingObject::Construct;
    // From = To = zero, Duration 0, a new stopped clock.
    void Construct(NuvexEngine::GameObject* target, PositionSink* sink);

    // Stores the move, not done, From pending; with face (and a target)
    // the target looks at To; with restartTimer the own clock restarts.
    void Start(bool restartTimer, bool face, NuvexEngine::Vector3 from, NuvexEngine::Vector3 to, float duration);
    // t above Duration: To, done and the clock stopped; else From + (To -
    // From) x t / Duration. A Duration of 0 ends at To at once; one that is
    // not finite or below 0 too, with an error log naming the target.
    void Step(float t) override;
    // Done or clock stopped: nothing. Else the clock advances by the frame
    // time; above 0, a pending From becomes the target's (x, 0, z), then
    // Step(elapsed).
    void FixedStep() override;
    float GetDuration() override { return m_Duration; }
    // Duration - t (t = -1: the own clock).
    float GetRemaining(float t) override;
    float GetRemaining();
    // Done, clock stopped.
    void Stop();
    void Reset() override {}
};
}  // namespace Game
