#pragma once
// Test support for the player's start-up library (included by tests only): a
// fixture with a fake platform shell over a temporary application folder, a
// file-system registry, captured console lines, the engine-wide callbacks the
// player raises written into a list, and everything the player changes put
// back afterwards (the engine cleaned up when a test started it).
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Runtime/BaseClasses/GlobalCallbacks.h"
#include "Runtime/BaseClasses/PlayerLoopCallbacks.h"
#include "Runtime/File/FileSystemForTests.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Misc/EngineInitialization.h"
#include "Runtime/Misc/Player/Player.h"
#include "Runtime/Misc/Player/PlayerPause.h"
#include "Runtime/Misc/PlayerLoop/RenderFrame.h"
#include "Runtime/SceneManager/RuntimeSceneManager.h"
#include "Runtime/Serialize/PersistentManager.h"
#include "Runtime/Utilities/InitCleanupCallbacks.h"
#include "Runtime/Utilities/PlatformShellForTests.h"
#include "Runtime/Utilities/ProcessExit.h"

namespace playertests
{
inline std::vector<std::string>& Notes()
{
    static std::vector<std::string> s_Notes;
    return s_Notes;
}

inline void NoteGlobalGameManagersLoaded() { Notes().push_back("globalGameManagersLoaded"); }
inline void NotePlayerGraphicsInitialized() { Notes().push_back("playerGraphicsInitialized"); }
inline void NoteBeforeFirstSceneLoad() { Notes().push_back("beforeFirstSceneLoad"); }
inline void NoteTimeReset() { Notes().push_back("timeReset"); }
inline void NotePlayerQuit() { Notes().push_back("playerQuit"); }
inline void NoteLowMemory() { Notes().push_back("lowMemory"); }
inline void NotePauseChanged(bool paused) { Notes().push_back(paused ? "playerPauseChanged(true)" : "playerPauseChanged(false)"); }

class PlayerEngineTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Application.IsValid());
        m_Shell.contentsPath = m_Application.Path();
        m_SavedTable = GetPlayerLoopCallbackTable();
        m_SavedCoreHooks = GetPlayerLoopCoreHooks();
        // What the runtime's start-up runs (the message handler, ...).
        ExecuteInitializations();
        // Settings data the player cannot run with would end the process.
        m_SavedExit = SetEngineExitFunction([](int32_t status) { ADD_FAILURE() << "the engine asked to exit with " << status; });
        ResetPlayerPauseState();
        ResetFrameRenderingState();
        Notes().clear();
        GlobalCallbacks& callbacks = GetGlobalCallbacks();
        callbacks.globalGameManagersLoaded.Register(&NoteGlobalGameManagersLoaded);
        callbacks.playerGraphicsInitialized.Register(&NotePlayerGraphicsInitialized);
        callbacks.beforeFirstSceneLoad.Register(&NoteBeforeFirstSceneLoad);
        callbacks.timeReset.Register(&NoteTimeReset);
        callbacks.playerQuit.Register(&NotePlayerQuit);
        callbacks.lowMemory.Register(&NoteLowMemory);
        callbacks.playerPauseChanged.Register(&NotePauseChanged);
    }

    void TearDown() override
    {
        if (m_EngineRunning)
            CleanupEngine();
        CleanupPersistentManager();
        GlobalCallbacks& callbacks = GetGlobalCallbacks();
        callbacks.globalGameManagersLoaded.Unregister(&NoteGlobalGameManagersLoaded);
        callbacks.playerGraphicsInitialized.Unregister(&NotePlayerGraphicsInitialized);
        callbacks.beforeFirstSceneLoad.Unregister(&NoteBeforeFirstSceneLoad);
        callbacks.timeReset.Unregister(&NoteTimeReset);
        callbacks.playerQuit.Unregister(&NotePlayerQuit);
        callbacks.lowMemory.Unregister(&NoteLowMemory);
        callbacks.playerPauseChanged.Unregister(&NotePauseChanged);
        ExecuteCleanups();
        SetLoadSceneOperationFactory(nullptr);
        GetEngineInitializationHooks() = EngineInitializationHooks();
        GetPlayerStartupHooks() = PlayerStartupHooks();
        ResetPlayerPauseState();
        ResetFrameRenderingState();
        GetPlayerLoopCallbackTable() = m_SavedTable;
        GetPlayerLoopCoreHooks() = m_SavedCoreHooks;
        DestroyGraphicsDevice();
        SetEngineExitFunction(m_SavedExit);
    }

    // The engine without the player's start-up (for the pause and quit
    // operations).
    void StartEngine()
    {
        ASSERT_TRUE(InitializeEngineNoGraphics());
        m_EngineRunning = true;
    }

    // True when a console line equals `line`.
    int ConsoleCount(const std::string& line) const
    {
        int count = 0;
        for (const std::string& printed : m_Console.Get())
            count += printed == line ? 1 : 0;
        return count;
    }

    shelltest::FakePlatformShell m_Shell;
    shelltest::ScopedPlatformShell m_ShellScope{m_Shell};
    shelltest::ScopedTemporaryFolder m_Application;
    ScopedFileSystem m_Files;
    ScopedConsoleCapture m_Console;
    bool m_EngineRunning = false;

private:
    PlayerLoopCallbackTable m_SavedTable;
    PlayerLoopCoreHooks m_SavedCoreHooks;
    EngineExitFunction m_SavedExit = nullptr;
};
} // namespace playertests
