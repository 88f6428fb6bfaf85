#pragma once
// Test support for the player library (included by tests only): a fixture
// that starts the object model with the time manager and the delayed call
// manager registered, drives real time through a fake platform shell, and
// gives every test an empty callback table, empty core hooks and fresh loop
// state, restoring them afterwards.
#include <gtest/gtest.h>
#include "Runtime/BaseClasses/ManagerContext.h"
#include "Runtime/BaseClasses/ObjectModelForTests.h"
#include "Runtime/BaseClasses/PlayerLoopCallbacks.h"
#include "Runtime/DelayedCall/DelayedCallManager.h"
#include "Runtime/Input/TimeManager.h"
#include "Runtime/Misc/PlayerLoop/PlayerLoop.h"
#include "Runtime/Scripting/CoreScriptingClasses.h"
#include "Runtime/Utilities/PlatformShellForTests.h"

namespace playerlooptests
{
class PlayerLoopTest : public objecttests::ObjectModelTest
{
protected:
    void SetUp() override
    {
        m_SavedTable = GetPlayerLoopCallbackTable();
        m_SavedHooks = GetPlayerLoopCoreHooks();
        GetPlayerLoopCallbackTable() = PlayerLoopCallbackTable();
        GetPlayerLoopCoreHooks() = PlayerLoopCoreHooks();
        CleanupPlayerLoop();
        SetIsPlayingThisFrame(true);
        SetPlayerLoopRenderFlag(true);
        m_Shell.timeSinceStartup = 100.0;
        ObjectModelTest::SetUp();
        // The core script class table is built once here, so that the
        // classes the test assemblies lack are reported before the test.
        ReleaseCoreScriptingClasses();
        GetCoreScriptingClasses();
        m_Log.Clear();
    }

    void TearDown() override
    {
        CleanupPlayerLoop();
        ObjectModelTest::TearDown();
        ReleaseCoreScriptingClasses();
        GetPlayerLoopCallbackTable() = m_SavedTable;
        GetPlayerLoopCoreHooks() = m_SavedHooks;
        SetIsPlayingThisFrame(true);
        SetPlayerLoopRenderFlag(true);
    }

    void RegisterTypes() override
    {
        RegisterTimeManagerClass();
        RegisterDelayedCallManagerClass();
    }

    // A time manager in slot 7 as a loaded one is: defaults, checked, set up
    // after load (the delayed call manager's clock from then on).
    TimeManager* MakeTimeManager()
    {
        TimeManager* manager = Make<TimeManager>();
        manager->Reset();
        manager->CheckConsistency();
        manager->PostLoadSetup(0);
        SetManagerBySlot(kTimeManagerSlot, manager);
        return manager;
    }

    DelayedCallManager* MakeDelayedCallManager()
    {
        DelayedCallManager* manager = Make<DelayedCallManager>();
        SetManagerBySlot(kDelayedCallManagerSlot, manager);
        return manager;
    }

    static PlayerLoopCallback& Slot(int32_t system) { return GetPlayerLoopCallbackTable().systemCallbacks[system]; }

    shelltest::FakePlatformShell m_Shell;
    shelltest::ScopedPlatformShell m_ShellScope{m_Shell};

private:
    PlayerLoopCallbackTable m_SavedTable;
    PlayerLoopCoreHooks m_SavedHooks;
};
} // namespace playerlooptests
