#pragma once
// PlayAction: one planned action of the fielder who holds the ball (a throw,
// a relay through the cut-off man, a carry, a base touch) with its times and
// flags. The throw planner keeps one per target slot and fills them; the
// fielder group and the throw phases read them. A new action is empty:
// every field zero, false or null.
//
// Times are play-clock seconds, spans seconds.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "ScriptApi/Core/Vector3.h"

namespace Game
{
class FielderMotion;

class PlayAction : public ScriptingObject
{
public:
    // 0 empty, 6 throw, 7 relay, 10 carry, 11 base touch.
    int32_t m_Kind;
    FielderMotion* m_Holder;
    // The fielder who takes the throw (the holder himself for a carry).
    FielderMotion* m_Receiver;
    // 1-3 the bases, 4 home plate, 5 the cut-off man.
    int32_t m_Target;
    // Start of the holder's throwing motion (or of the action).
    float m_StartTime;
    // When the ball leaves the hand.
    float m_ReleaseTime;
    // Span of the action: it ends at StartTime + Duration.
    float m_Duration;
    // Pause in the set position before the throwing motion.
    float m_SetPause;
    // Arrival of a relayed ball at its final target.
    float m_RelayArrivalTime;
    // The end is measured from a time the caller gives instead of StartTime.
    bool m_UseGivenTime;
    bool m_WideThrow;
    bool m_BounceThrow;
    // Planned while the holder was in task 1.
    bool m_QuickRelease;
    bool m_Toss;
    bool m_CatchOnTheRun;
    // Timed to the cover fielder's arrival.
    bool m_TimedToCover;
    bool m_OnTheMove;
    // The holder runs to the base he covers himself.
    bool m_RunToBase;
    // The holder's running direction for a throw on the move.
    NuvexEngine::Vector3 m_RunDirection;

    // Every field back to zero, false or null except RunDirection.
    void Reset();
    float get_Duration() { return m_Duration; }
    void set_Duration(float value) { m_Duration = value; }
    // Duration + (UseGivenTime ? t : StartTime).
    float GetEndTime(float t) { return m_Duration + (m_UseGivenTime ? t : m_StartTime); }
    // The release moved to t, the end with it: Duration += t - ReleaseTime.
    void MoveReleaseTime(float t);
    // GetEndTime(t) - t, plus the 0.45 s of a tag unless the runner is
    // forced or the action is a base touch (kind 11).
    float TimeLeft(bool forced, float t);
    // The same from the relayed ball's arrival: RelayArrivalTime - t, plus
    // the tag under the same rule.
    float RelayTimeLeft(bool forced, float t);
};
}  // namespace Game
