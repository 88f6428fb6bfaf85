#pragma once
// BodyTurner: turns a player's body from one rotation to another over a set
// time, optionally after a delay and optionally through a midway heading so
// that a long turn passes the chosen side. The player's on-field actor owns
// one for its model and steps it every frame; the actor's code starts the
// turns. Time is the engine's scaled frame time.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "ScriptApi/Core/Quaternion.h"
#include "ScriptApi/Core/Vector3.h"

namespace NuvexEngine
{
class Transform;
}

namespace Game
{
class BodyTurner : public ScriptingObject
{
public:
    NuvexEngine::Transform* m_Transform;
    bool m_Active;
    float m_Elapsed;
    // Seconds; the float maximum while idle.
    float m_Duration;
    NuvexEngine::Quaternion m_From;
    NuvexEngine::Quaternion m_To;
    bool m_HasVia;
    NuvexEngine::Quaternion m_Via;
    // Seconds to wait before turning; -1 for none.
    float m_Delay;

    // No transform, idle, identity rotations, no delay.
    void Construct();
    // Idle again with identity rotations and no via or delay; the elapsed
    // time and the transform stay.
    void Reset();

    NuvexEngine::Transform* get_Transform() { return m_Transform; }
    void set_Transform(NuvexEngine::Transform* transform) { m_Transform = transform; }
    bool get_Active() { return m_Active; }
    void set_Active(bool active) { m_Active = active; }

    // Starts a turn, the body put at `from` at once; nothing without a live
    // transform. A turn running is replaced.
    void Start(const NuvexEngine::Quaternion& from, const NuvexEngine::Quaternion& to, float duration, float delay);
    // From the current facing to the horizontal direction (x, z), straight.
    void TurnTo(float x, float z, float duration, float delay);
    // From facing a to facing b, no delay.
    void TurnBetween(const NuvexEngine::Vector3& a, const NuvexEngine::Vector3& b, float duration);
    // From the current facing to the horizontal direction (x, z) through a
    // midway heading on the side the flag and the turn's angle choose; no
    // delay. A turn of no angle keeps the previous midway heading.
    void TurnToward(bool side, float x, float z, float duration);
    // Advances the turn by one frame.
    void Update();

    // The side of the midway heading of a turn of `yaw` degrees (the signed
    // horizontal angle from the current facing): 0 or 1.
    static int32_t ViaMode(bool side, float yaw);
};
}  // namespace Game
