#pragma once
// RunnerAnimDriver: the runner's animation driver as base running sees it:
// the run action, the action, the batter's phase value, plays and the
// batter values. The runner animation of the match presentation fills it;
// this form keeps the values it is given, so that a mover with a driver
// runs its states headless. A mover without a driver changes no state.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class RunnerAnimDriver : public ScriptingObject
{
public:
    int32_t m_RunAction;
    int32_t m_Action;
    int32_t m_Phase;
    int32_t m_Plays;
    bool m_Restarted;

    virtual void SetRunAction(int32_t value, bool restart)
    {
        m_RunAction = value;
        m_Restarted = restart;
    }
    virtual void SetAction(int32_t value, bool restart)
    {
        m_Action = value;
        m_Restarted = restart;
    }
    virtual void SetPhase(int32_t value) { m_Phase = value; }
    virtual int32_t GetPhase() { return m_Phase; }
    virtual void Play(int32_t /*action*/, float /*b*/, float /*c*/) { ++m_Plays; }
    // The batter's two animation values for an argument: the phase and the
    // run action.
    virtual void GetBatterValues(int32_t /*argument*/, int32_t& a, int32_t& b)
    {
        a = m_Phase;
        b = m_RunAction;
    }
};
}  // namespace Game
