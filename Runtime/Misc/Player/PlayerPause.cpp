#include "Runtime/Misc/Player/PlayerPause.h"

#include "PlatformDependent/iPhonePlayer/iPhoneTouches.h"
#include "Runtime/BaseClasses/GlobalCallbacks.h"
#include "Runtime/BaseClasses/ManagerContext.h"
#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/BaseClasses/MessageIdentifiers.h"
#include "Runtime/BaseClasses/NativeTypeRecord.h"
#include "Runtime/Graphics/ScreenManager.h"
#include "Runtime/Input/InputManager.h"
#include "Runtime/Input/TimeManager.h"
#include "Runtime/Interfaces/IVRDevice.h"
#include "Runtime/Interfaces/ModuleInterfaces.h"
#include "Runtime/Misc/BuildSettings.h"
#include "Runtime/PreloadManager/PreloadManager.h"
#include "Runtime/SceneManager/RuntimeSceneManager.h"
#include "Runtime/ScriptBindings/ScriptBindingHelpers.h"
#include "Runtime/Scripting/CoreScriptingClasses.h"
#include "Runtime/Scripting/ManagedCallbackInvokers.h"
#include "Runtime/Scripting/ScriptMethodCall.h"
#include "Runtime/Scripting/ScriptingApi.h"

namespace
{
int32_t s_PlayerPauseState = kPlayerRunning;
bool s_PlayerHasFocus = false;
PlayerPauseHooks s_PlayerPauseHooks;

// The reasons that block the cursor lock: paused, without focus.
constexpr uint32_t kPlayerPauseCursorBlockPaused = 1u << 1;
constexpr uint32_t kPlayerPauseCursorBlockUnfocused = 1u << 4;

bool PlayerPauseSettingsLoaded()
{
    return GetBuildSettingsPtr() != nullptr;
}

void PlayerPauseSendToScripts(const ScriptMessageId& message, MessageData& data)
{
    if (s_PlayerPauseHooks.sendScriptMessage != nullptr)
        s_PlayerPauseHooks.sendScriptMessage(message, data);
    else
        BroadcastMessageToActiveGameObjects(message, data);
}

// A static method of the script class Application, when script code has it.
ScriptingMethodPtr PlayerPauseApplicationMethod(ScriptingMethodPtr CoreScriptingClasses::*method)
{
    if (!ScriptingRuntimeIsInitialized())
        return nullptr;
    CoreScriptingClasses* classes = GetCoreScriptingClasses();
    return classes != nullptr ? classes->*method : nullptr;
}

void PlayerPauseCallApplication(ScriptingMethodPtr CoreScriptingClasses::*method)
{
    ScriptingMethodPtr resolved = PlayerPauseApplicationMethod(method);
    if (resolved == nullptr)
        return;
    ScriptMethodCall call;
    call.InitWithMethod(resolved);
    ScriptingExceptionPtr exception = nullptr;
    InvokeScriptMethod(call, &exception);
}

// Script code that is not there cannot refuse the quit.
bool PlayerPauseScriptsAllowQuit()
{
    if (PlayerPauseApplicationMethod(&CoreScriptingClasses::application_Internal_ApplicationWantsToQuit) == nullptr)
        return true;
    return Scripting::NuvexEngine::Application::Internal_ApplicationWantsToQuit();
}
} // namespace

void EngineSetPlayerPause(int32_t newState, bool notify)
{
    IVRDevice* vrDevice = GetVRDeviceInterface();
    if (vrDevice != nullptr && !vrDevice->AllowPauseChange(s_PlayerPauseState, newState))
        return;
    if (newState == s_PlayerPauseState || (newState == kPlayerPartlyPaused && s_PlayerPauseState == kPlayerPaused))
        return;
    if (!PlayerPauseSettingsLoaded())
        return;

    const bool paused = newState != kPlayerRunning;
    if (s_PlayerPauseHooks.pauseAudio != nullptr)
        s_PlayerPauseHooks.pauseAudio(paused);
    if (s_PlayerPauseHooks.pauseDirector != nullptr)
        s_PlayerPauseHooks.pauseDirector(paused);
    if (TimeManager* timeManager = GetTimeManager())
        timeManager->UseDefaultStepNext();
    if (ScreenManager* screen = GetScreenManagerPtr())
    {
        if (newState == kPlayerPaused)
        {
            screen->SetCursorInsideWindow(false);
            screen->SetCursorLockBlocked(true, kPlayerPauseCursorBlockPaused);
        }
        else if (newState == kPlayerRunning)
        {
            screen->SetCursorLockBlocked(false, kPlayerPauseCursorBlockPaused);
        }
    }
    s_PlayerPauseState = newState;

    if (newState == kPlayerPartlyPaused)
        return;
    const bool nowPaused = newState == kPlayerPaused;
    if (notify)
        GetGlobalCallbacks().playerPauseChanged.Invoke(nowPaused);
    if (vrDevice != nullptr)
        vrDevice->PauseChanged(nowPaused);
}

int32_t EngineGetPlayerPause()
{
    return s_PlayerPauseState;
}

void SetPlayerPauseStateRaw(int32_t state)
{
    s_PlayerPauseState = state;
}

void EngineSetPlayerFocus(bool focused)
{
    if (ScreenManager* screen = GetScreenManagerPtr())
        screen->SetCursorLockBlocked(!focused, kPlayerPauseCursorBlockUnfocused);
    if (!PlayerPauseSettingsLoaded() || focused == s_PlayerHasFocus)
        return;
    s_PlayerHasFocus = focused;
    if (!focused)
        ResetTouchInput();
    MessageData data(focused, TypeOf<bool>());
    PlayerPauseSendToScripts(kOnApplicationFocus, data);
}

bool GetPlayerFocus()
{
    return s_PlayerHasFocus;
}

void LowMemory()
{
    GetGlobalCallbacks().lowMemory.Invoke();
    PlayerPauseCallApplication(&CoreScriptingClasses::application_CallLowMemory);
}

bool PlayerQuit(bool forceQuit)
{
    if (GetManagerBySlot(kPlayerSettingsSlot) == nullptr)
        return true;
    InputManager* input = GetInputManager();
    if (input != nullptr)
        input->QuitApplication();
    MessageData none;
    PlayerPauseSendToScripts(kOnApplicationQuit, none);
    if (!PlayerPauseScriptsAllowQuit() && !forceQuit && input != nullptr)
        input->CancelQuitApplication();

    const bool quitting = forceQuit || (input != nullptr && (input->IsQuitRequested() || input->IsStopRequested()));
    if (!quitting)
        return false;
    PlayerPauseCallApplication(&CoreScriptingClasses::application_Internal_ApplicationQuit);
    if (s_PlayerPauseHooks.shutdownAudio != nullptr)
        s_PlayerPauseHooks.shutdownAudio();
    if (ScreenManager* screen = GetScreenManagerPtr())
    {
        screen->SetShowCursor(true);
        screen->SetCursorInsideWindow(false);
        screen->SetCursorLockMode(0);
        screen->SetCursorLockBlocked(true, kPlayerPauseCursorBlockPaused);
    }
    StopPreloadManager();
    if (RuntimeSceneManager* scenes = GetRuntimeSceneManager())
        scenes->AbortLoadingScenes();
    return true;
}

PlayerPauseHooks& GetPlayerPauseHooks()
{
    return s_PlayerPauseHooks;
}

void ResetPlayerPauseState()
{
    s_PlayerPauseState = kPlayerRunning;
    s_PlayerHasFocus = false;
    s_PlayerPauseHooks = PlayerPauseHooks();
}
