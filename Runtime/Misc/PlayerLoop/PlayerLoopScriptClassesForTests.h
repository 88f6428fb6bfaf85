#pragma once
// Script classes of the player library's tests (included by tests only): the
// parts of "NuvexEngine.CoreModule.dll" the core systems call, a marker class
// for every phase and default system, and a small class whose methods script
// systems of a test tree invoke. PlayerLoopTests.cpp registers them.
#include <cstdint>
#include <string>
#include <vector>
#include "Runtime/BaseClasses/PlayerLoopCallbacks.h"
#include "Runtime/Scripting/ScriptClass.h"

namespace playerlooptests::script
{
// What the script methods did, in call order.
inline std::vector<std::string>& Calls()
{
    static std::vector<std::string> s_Calls;
    return s_Calls;
}

class Application : public ScriptingObject
{
public:
    static void InvokeOnBeforeRender() { Calls().push_back("Application.InvokeOnBeforeRender"); }
};

class SendMouseEvents : public ScriptingObject
{
public:
    static void DoSendMouseEvents(int32_t skipRTCameras)
    {
        Calls().push_back("SendMouseEvents.DoSendMouseEvents(" + std::to_string(skipRTCameras) + ")");
    }
};

class NuvexSynchronizationContext : public ScriptingObject
{
public:
    static void ExecuteTasks() { Calls().push_back("NuvexSynchronizationContext.ExecuteTasks"); }
};

// The target of script systems in test trees.
class Ticker : public ScriptingObject
{
public:
    int32_t m_Ticks;

    void Tick()
    {
        ++m_Ticks;
        Calls().push_back("Ticker.Tick");
    }
    static void StaticTick() { Calls().push_back("Ticker.StaticTick"); }
    static void Fail() { ScriptingRaiseException(ScriptingCreateInvalidOperationException("tick failed")); }
};

// Phase_<phase> and System_<phase>_<name>, nested in their phase; the
// network update system's marker is also present under its class name
// "NNetUpdate".
#define NUVEX_PLAYER_LOOP_TEST_PHASES(X) \
    X(Initialization) X(EarlyUpdate) X(FixedUpdate) X(PreUpdate) X(Update) X(PreLateUpdate) X(PostLateUpdate)
#define NUVEX_PLAYER_LOOP_TEST_PHASE_CLASS(phase) \
    class Phase_##phase : public ScriptingObject  \
    {                                             \
    };
#define NUVEX_PLAYER_LOOP_TEST_SYSTEM_CLASS(phase, name) \
    class System_##phase##_##name : public ScriptingObject \
    {                                                      \
    };
NUVEX_PLAYER_LOOP_TEST_PHASES(NUVEX_PLAYER_LOOP_TEST_PHASE_CLASS)
NUVEX_PLAYER_LOOP_SYSTEMS(NUVEX_PLAYER_LOOP_TEST_SYSTEM_CLASS)
#undef NUVEX_PLAYER_LOOP_TEST_PHASE_CLASS
#undef NUVEX_PLAYER_LOOP_TEST_SYSTEM_CLASS
class NNetUpdate : public ScriptingObject
{
};
} // namespace playerlooptests::script
