#pragma once
// PresetHit: a batted ball decided in advance. While a scripted situation is
// on and the record is active, the defence group copies these values into
// the match state's hit members in place of the batter's contact and
// launches the ball from them; with Suppressed set it skips its batted-ball
// handling. The scripted play code resets and fills it for each scripted
// situation.
#include "Game/Core/GameScriptClass.h"
#include "ScriptApi/Core/Vector3.h"

namespace Game
{
class PresetHit : public ScriptingObject
{
public:
    NuvexEngine::Vector3 m_HitVector;
    float m_HitValueA;
    // Horizontal direction, degrees.
    float m_HitDirection;
    float m_HitValueB;
    // The preset replaces the batter's contact.
    bool m_Active;
    bool m_Suppressed;
    // The engine-driven mode's override: on while a pitch's presentation is
    // fixed in advance; the hit is none (a swing and miss or a take).
    bool m_Enabled;
    bool m_NoHit;
    // The fixed pitch: set, its pitch slot and location, and its two
    // outcomes (hit by pitch; a ball or strike the batter does not swing at).
    bool m_PitchSet;
    int32_t m_PitchSlot;
    NuvexEngine::Vector3 m_PitchLocation;
    bool m_PitchHitByPitch;
    bool m_PitchTaken;

    // HitVector forward (0, 0, 1), everything else 0 or false.
    void Construct();
    // Back to the constructor's values (the enabled flag is kept).
    void Reset();
};
}  // namespace Game
