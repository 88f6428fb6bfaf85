#pragma once
// BallCarryExecution: the fielder group's carry phase: the fielder with the
// ball runs it to a base himself. The group starts it from the chosen
// PlayAction (Start) or from a peer's carry (StartAt), and marks it done
// when the carrier arrives.
//
// Times are play-clock seconds; points are field metres.
#include <cstdint>
#include "Game/Match/Fielding/FieldingParts.h"

namespace Game
{
class FielderMotion;
class PlayAction;

class BallCarryData : public ScriptingObject
{
public:
    // When the fielder starts, and by when he is at the base; -1 after a
    // reset.
    float m_StartTime;
    float m_EndTime;
    FielderMotion* m_Unit;
    // His position when the phase started.
    NuvexEngine::Vector3 m_StartPoint;
    // The base's position.
    NuvexEngine::Vector3 m_TargetPoint;
    // 1-3 the bases; 4 or 0 home plate.
    int32_t m_Base;
    // 1 when the holder covers the base himself.
    int32_t m_RunToBase;

    void Reset();
};

class BallCarryExecution : public FieldingPhase
{
public:
    BallCarryData* m_Data;

    using FieldingPhase::Construct;
    void Construct();
    static BallCarryExecution* New(FielderGroup* group);
    // Inactive, not done, the data reset.
    void Reset() override;
    bool get_Active() { return m_Active; }
    void set_Active(bool value) { m_Active = value; }
    bool get_Done() { return m_Done; }
    void set_Done(bool value) { m_Done = value; }
    // Both flags cleared at once.
    void Deactivate() { m_Active = m_Done = false; }
    float get_EndTime() { return m_Data->m_EndTime; }
    int32_t get_Base() { return m_Data->m_Base; }
    FielderMotion* get_Unit() { return m_Data->m_Unit; }

    // The holder's carry of a planned action: from where he stands at its
    // release time to its target base, there by its end at `clock`. Nothing
    // (inactive) without a live holder.
    void Start(PlayAction* action, float clock);
    // A peer's carry: the group's fielder at `position` from the start point
    // to the target point. Left inactive: the caller activates it. Refused
    // (the phase stays reset) without a live fielder there, for a base
    // outside 0-4, or when a time or a point is not finite.
    void StartAt(int32_t position, int32_t base, int32_t runToBase, float startTime, float endTime, float startX, float startY, float startZ,
                 float targetX, float targetY, float targetZ);
};
}  // namespace Game
