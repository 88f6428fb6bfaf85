#include "Runtime/DebuggerWait/DebuggerWait.h"
#include "Runtime/Utilities/BootConfig.h"
#include "Runtime/Utilities/PlatformShell.h"
#include <cstdlib>

namespace
{
// The process's own options, defined with the unit that reads them.
BootConfigParameter<bool> s_WaitForNativeDebugger("wait-for-native-debugger", false);
BootConfigParameter<bool> s_WaitForManagedDebugger("wait-for-managed-debugger", false);

bool ProcessHasEnvironmentVariable(const char* name)
{
    return getenv(name) != nullptr;
}

DebuggerWait& GetProcessDebuggerWait()
{
    static DebuggerWait s_Wait(s_WaitForNativeDebugger, s_WaitForManagedDebugger, &ProcessHasEnvironmentVariable);
    return s_Wait;
}
}

DebuggerWait::DebuggerWait(const BootConfigParameter<bool>& waitForNativeDebugger,
                           const BootConfigParameter<bool>& waitForManagedDebugger,
                           EnvironmentQuery hasEnvironmentVariable)
    : m_WaitForNativeDebugger(waitForNativeDebugger)
    , m_WaitForManagedDebugger(waitForManagedDebugger)
    , m_HasEnvironmentVariable(hasEnvironmentVariable)
{
}

void DebuggerWait::WaitForNativeDebuggerIfRequested()
{
    if (m_NativeWaitDone)
        return;
    if (!m_WaitForNativeDebugger.Get())
        return;
    ShowBlockingDebugMessage("You can attach a native debugger now if you want");
    m_NativeWaitDone = 1;
}

void DebuggerWait::WaitForManagedDebuggerIfRequested()
{
    if (m_ManagedWaitDone)
        return;
    // The variable is asked first; the option only when it is absent.
    const bool requested = m_HasEnvironmentVariable(kGiveChanceToAttachDebuggerVariable)
        || m_WaitForManagedDebugger.Get();
    if (!requested)
        return;
    ShowBlockingDebugMessage("You can attach a managed debugger now if you want");
    m_ManagedWaitDone = 1;
}

void WaitForNativeDebuggerIfRequested()
{
    GetProcessDebuggerWait().WaitForNativeDebuggerIfRequested();
}

void WaitForManagedDebuggerIfRequested()
{
    GetProcessDebuggerWait().WaitForManagedDebuggerIfRequested();
}
