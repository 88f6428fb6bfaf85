#pragma once
// RequestWatchdog: the component on the network runner's object that
// checks once a second (game-scaled time: a time scale of 0 halts it)
// whether a request of slot 1 or 2 has waited longer than the time-out;
// if so it resets the pending set and calls the time-out callback. While
// paused the check does nothing, and resuming touches the pending set's
// activity time so the paused span does not count. The loop starts with
// the component and runs while it lives.
#include "Game/Core/GameScriptClass.h"
#include "Runtime/Scripting/ScriptDelegate.h"
#include "ScriptApi/Core/Behaviour.h"

class ScriptingIEnumerator;

namespace NuvexEngine
{
class GameObject;
}

namespace Game
{
// Called after a time-out was handled; no arguments, no result. Every
// target of a combined callback runs, in order of addition.
class WatchdogCallback : public ScriptingDelegate
{
public:
    void Invoke() { InvokeEntries(); }
};

class RequestWatchdog : public NuvexEngine::CodeBehaviour
{
public:
    WatchdogCallback* m_Callback;
    float m_Timeout;
    bool m_Paused;

    static constexpr float kCheckSeconds = 1.0f;

    // The object's watchdog (added when it has none) with the callback and
    // the time-out stored.
    static RequestWatchdog* Attach(NuvexEngine::GameObject* object, WatchdogCallback* callback, float seconds);
    // The scene's watchdog, when there is one, takes the time-out.
    static void SetTimeout(float seconds);
    void SetPaused(bool paused);
    bool get_Paused() const { return m_Paused; }
    float get_Timeout() const { return m_Timeout; }

    // Starts the check loop.
    void Start();
    ScriptingIEnumerator* CheckLoop();
    void Check();
};
}  // namespace Game
