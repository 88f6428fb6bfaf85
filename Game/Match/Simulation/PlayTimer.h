#pragma once
// PlayTimer: a stop-watch of the play code: a running flag and the elapsed
// time in seconds, advanced by the engine's frame time.
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class PlayTimer : public ScriptingObject
{
public:
    bool m_Running;
    float m_Elapsed;

    void Start(bool running)
    {
        m_Running = running;
        m_Elapsed = 0.0f;
    }
    bool get_Running() { return m_Running; }
    float get_Elapsed() { return m_Elapsed; }
    void set_Elapsed(float value) { m_Elapsed = value; }
    // Adds the frame time; answers the new elapsed time.
    float Advance();
};
}  // namespace Game
