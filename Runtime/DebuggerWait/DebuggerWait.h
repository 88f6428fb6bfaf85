#pragma once
// Start-up options that stop the player at a fixed point so a debugger can be
// attached: "wait-for-native-debugger" before the non-graphics start-up goes
// on, "wait-for-managed-debugger" (or the environment variable
// "NUVEX_GIVE_CHANCE_TO_ATTACH_DEBUGGER") during graphics start-up. Each wait
// shows the blocking debug message and happens at most once.
#include <cstdint>

template<typename T>
class BootConfigParameter;

// Called by the engine's non-graphics start-up, on the main thread.
void WaitForNativeDebuggerIfRequested();
// Called by the graphics start-up, on the main thread.
void WaitForManagedDebuggerIfRequested();

// The waits over two option parameters and an environment; the functions
// above use the process's options ("wait-for-native-debugger" and
// "wait-for-managed-debugger" of the boot configuration, default false) and
// environment.
class DebuggerWait
{
public:
    // True when the environment variable `name` exists.
    using EnvironmentQuery = bool (*)(const char* name);

    // The parameters must outlive the object.
    DebuggerWait(const BootConfigParameter<bool>& waitForNativeDebugger,
                 const BootConfigParameter<bool>& waitForManagedDebugger,
                 EnvironmentQuery hasEnvironmentVariable);

    void WaitForNativeDebuggerIfRequested();
    void WaitForManagedDebuggerIfRequested();

private:
    const BootConfigParameter<bool>& m_WaitForNativeDebugger;
    const BootConfigParameter<bool>& m_WaitForManagedDebugger;
    EnvironmentQuery m_HasEnvironmentVariable;
    uint8_t m_NativeWaitDone = 0;
    uint8_t m_ManagedWaitDone = 0;
};

// The environment variable that also asks for the managed-debugger wait.
inline constexpr const char* kGiveChanceToAttachDebuggerVariable = "NUVEX_GIVE_CHANCE_TO_ATTACH_DEBUGGER";
