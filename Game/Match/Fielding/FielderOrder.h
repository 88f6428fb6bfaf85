#pragma once
// FielderOrder: one order to one fielder's unit: which kind of move (the
// order type, 1 to 22), towards which ground point, from when and by when
// he is expected there. The coverage gives, queues and releases orders on
// the play clock (FieldingCoverage); the motion planner turns a released
// order into motion. Times are play-clock seconds, points field metres.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "ScriptApi/Core/Vector3.h"

namespace Game
{
class FielderMotion;

class FielderOrder : public ScriptingObject
{
public:
    // The start types 1, 2, 4, 7 and 13 take at a given start of 0 or below.
    static constexpr float kDefaultStart = 0.1f;
    // A pending order never ends unless cut.
    static constexpr float kNoEnd = 3.4028235e38f;

    int32_t m_Type;
    FielderMotion* m_Unit;
    float m_StartTime;
    NuvexEngine::Vector3 m_Target;
    float m_ArrivalTime;
    // A pending order falling due at or after this time is dropped.
    float m_EndTime;
    // Not yet handed to the motion planner.
    bool m_Fresh;

    using ScriptingObject::Construct;
    // A new record: no target, no arrival.
    static FielderOrder* New();
    // A new record filled by Init.
    static FielderOrder* New(FielderMotion* unit, int32_t type, float x, float z, float start);

    // Fills the order for its type: the start (with the default of the
    // types that have one), the target on the ground at (x, z) and the
    // expected arrival. Types that need the unit's position answer from
    // the unit; the coverage never orders a missing unit.
    void Init(FielderMotion* unit, int32_t type, float x, float z, float start);

    int32_t get_Type() { return m_Type; }
    FielderMotion* get_Unit() { return m_Unit; }
    float get_StartTime() { return m_StartTime; }
    NuvexEngine::Vector3 get_Target() { return m_Target; }
    float get_ArrivalTime() { return m_ArrivalTime; }
    float get_EndTime() { return m_EndTime; }
    bool get_Fresh() { return m_Fresh; }
};
}  // namespace Game
