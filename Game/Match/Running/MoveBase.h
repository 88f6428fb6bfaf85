#pragma once
// Timed moves: one actor placed along a trajectory as a function of elapsed
// time. The field mover owns a straight move and a run-path move per runner
// and steps the current one with its own clock; a move can also advance its
// own clock (FixedStep). Each step hands the new position to the position
// sink (the actor's position setter, which snaps the height to the ground)
// or, without a sink, writes the target object's transform directly.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "Runtime/Scripting/ScriptDelegate.h"
#include "ScriptApi/Core/Vector3.h"

namespace NuvexEngine
{
class GameObject;
}

namespace Game
{
class PlayTimer;

// Receives every position of a move: (position, groundCast). The moves
// always pass groundCast true, so a setter bound to it snaps the height to
// the ground.
class PositionSink : public ScriptingDelegate
{
public:
    void Invoke(NuvexEngine::Vector3 position, bool groundCast) { InvokeEntries(position, groundCast); }
};

class MoveBase : public ScriptingObject
{
public:
    PositionSink* m_Sink;               // null: the target's transform is moved
    NuvexEngine::GameObject* m_Target;  // moved without a sink; turned to face the way
    PlayTimer* m_Timer;                 // the move's own clock
    bool m_Done;
    bool m_IsPath;                      // set by the field mover on its current path move

    // Seconds the move takes (0 here).
    virtual float GetDuration() { return 0.0f; }
    // Seconds left at t (0 here); t = -1 uses the move's own clock.
    virtual float GetRemaining(float /*t*/) { return 0.0f; }
    virtual void Reset() {}
    // Advances the own clock by the frame time and steps.
    virtual void FixedStep() {}
    // Places the actor at elapsed time t (seconds, from 0).
    virtual void Step(float /*t*/) {}
    // Sets the own clock's elapsed time.
    void SetElapsed(float t);

    bool get_Done() { return m_Done; }
    bool get_IsPath() { return m_IsPath; }
    void set_IsPath(bool value) { m_IsPath = value; }
    PlayTimer* get_Timer() { return m_Timer; }

protected:
    void Place(NuvexEngine::Vector3 position);
    // The target's transform looks at the point; nothing without a target.
    void Face(NuvexEngine::Vector3 point);
    // The own clock's elapsed time after a frame's advance, or -1 when the
    // move is done or its clock stopped.
    float AdvanceOwnClock();
    // A time that cannot be played (not finite, or below 0): the move ends
    // at `end` at once, with one error log line naming the runner
    // (RunnerName). Answers whether it did so.
    bool FinishUnplayable(float duration, NuvexEngine::Vector3 end, const char* kind);
    // The name the fault log gives the runner: the target object's (null
    // without a target). Asked only when a move cannot be played.
    virtual ScriptingStringPtr RunnerName();
    void Finish();
};
}  // namespace Game
