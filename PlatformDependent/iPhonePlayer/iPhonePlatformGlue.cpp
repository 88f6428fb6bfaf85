#include "PlatformDependent/iPhonePlayer/iPhonePlatformGlue.h"
#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/BaseClasses/MessageIdentifiers.h"
#include "Runtime/BaseClasses/NativeTypeRecord.h"
#include "Runtime/BaseClasses/PlayerLoopCallbacks.h"
#include "Runtime/Input/InputManager.h"
#include "Runtime/ScriptBindings/ScriptBindingHelpers.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "Runtime/Utilities/PlatformShell.h"
#include <cstdlib>
#include <cstring>

namespace
{
IPhonePlatformSettingsProvider s_IPhoneSettingsProvider = nullptr;
IKeyboardShell* s_KeyboardShell = nullptr;
void (*s_DisplayListUpdateHook)() = nullptr;

struct IosPlatformEventFlags
{
    bool displayListChanged = false;
    bool pauseMessagePending = false;
    bool resumeMessagePending = false;
    bool keyboardShowPending = false;
};
IosPlatformEventFlags s_IosPlatformEvents;
IPhoneMotionState s_IPhoneMotionState;

void BroadcastApplicationPause(bool paused)
{
    MessageData data(paused, TypeOf<bool>());
    BroadcastMessageToActiveGameObjects(kOnApplicationPause, data);
}
void (*s_ApplicationPauseSender)(bool) = &BroadcastApplicationPause;
}

void SetApplicationPauseSenderForTests(void (*sender)(bool))
{
    s_ApplicationPauseSender = sender ? sender : &BroadcastApplicationPause;
}

void SetIPhonePlatformSettingsProvider(IPhonePlatformSettingsProvider provider)
{
    s_IPhoneSettingsProvider = provider;
}

IPhonePlatformSettings GetIPhonePlatformSettings()
{
    return s_IPhoneSettingsProvider ? s_IPhoneSettingsProvider() : IPhonePlatformSettings();
}

bool EngineHideHomeButton()
{
    return GetIPhonePlatformSettings().hideHomeButton;
}

int32_t EngineDeferSystemGesturesMode()
{
    return GetIPhonePlatformSettings().deferSystemGesturesMode;
}

void SetKeyboardShell(IKeyboardShell* shell)
{
    s_KeyboardShell = shell;
}

IKeyboardShell* GetKeyboardShell()
{
    return s_KeyboardShell;
}

void TouchScreenKeyboard_InternalConstructorHelper(KeyboardOnScreen& keyboard, const TouchScreenKeyboardArguments& arguments,
                                                   const char* text, const char* placeholder)
{
    keyboard.keyboardType = arguments.keyboardType;
    free(keyboard.placeholder);
    keyboard.placeholder = strdup(placeholder ? placeholder : "");
    keyboard.autocorrection = arguments.autocorrection;
    keyboard.multiline = arguments.multiline;
    keyboard.secure = arguments.secure;
    keyboard.alert = arguments.alert;
    keyboard.characterLimit = arguments.characterLimit;
    if (s_KeyboardShell)
        s_KeyboardShell->KeyboardOpen(arguments.keyboardType, arguments.autocorrection, arguments.multiline,
                                      arguments.secure, arguments.alert, text ? text : "", keyboard.placeholder,
                                      arguments.characterLimit);
    s_IosPlatformEvents.keyboardShowPending = true;
}

void TouchScreenKeyboard_Internal_Destroy(KeyboardOnScreen& keyboard)
{
    free(keyboard.placeholder);
    keyboard.placeholder = nullptr;
}

core::string TouchScreenKeyboard_GetText()
{
    return s_KeyboardShell ? s_KeyboardShell->KeyboardGetText() : core::string();
}

void TouchScreenKeyboard_SetText(const char* text)
{
    if (s_KeyboardShell)
        s_KeyboardShell->KeyboardSetText(text ? text : "");
}

bool TouchScreenKeyboard_GetActive()
{
    return s_KeyboardShell && s_KeyboardShell->KeyboardIsActive() != 0;
}

void TouchScreenKeyboard_SetActive(bool active)
{
    if (!s_KeyboardShell)
        return;
    if (active)
        s_KeyboardShell->KeyboardShow();
    else
        s_KeyboardShell->KeyboardLoseFocus();
}

int32_t TouchScreenKeyboard_GetStatus()
{
    return s_KeyboardShell ? s_KeyboardShell->KeyboardGetStatus() : 0;
}

void TouchScreenKeyboard_SetCharacterLimit(KeyboardOnScreen& keyboard, int32_t limit)
{
    keyboard.characterLimit = limit;
    if (s_KeyboardShell)
        s_KeyboardShell->KeyboardSetCharacterLimit(limit);
}

void TouchScreenKeyboard_GetSelection(int32_t& start, int32_t& length)
{
    start = length = 0;
    if (s_KeyboardShell)
        s_KeyboardShell->KeyboardGetSelection(start, length);
}

void TouchScreenKeyboard_SetSelection(int32_t start, int32_t length)
{
    if (s_KeyboardShell)
        s_KeyboardShell->KeyboardSetSelection(start, length);
}

void HideKeyboard()
{
    if (s_KeyboardShell)
        s_KeyboardShell->KeyboardLoseFocus();
}

void NotifyDisplayListChanged()
{
    s_IosPlatformEvents.displayListChanged = true;
}

void QueueApplicationPauseMessage()
{
    s_IosPlatformEvents.pauseMessagePending = true;
}

void QueueApplicationResumeMessage()
{
    s_IosPlatformEvents.resumeMessagePending = true;
}

bool IsPauseMessagePending()
{
    return s_IosPlatformEvents.pauseMessagePending;
}

bool IsResumeMessagePending()
{
    return s_IosPlatformEvents.resumeMessagePending;
}

void SendApplicationPauseNow(bool paused)
{
    s_ApplicationPauseSender(paused);
}

void SetDisplayListUpdateHook(void (*hook)())
{
    s_DisplayListUpdateHook = hook;
}

void DeliverIosPlatformEvents()
{
    if (s_IosPlatformEvents.displayListChanged)
    {
        if (s_DisplayListUpdateHook)
            s_DisplayListUpdateHook();
        s_IosPlatformEvents.displayListChanged = false;
    }
    if (s_IosPlatformEvents.pauseMessagePending)
    {
        s_ApplicationPauseSender(true);
        s_IosPlatformEvents.pauseMessagePending = false;
    }
    if (s_IosPlatformEvents.resumeMessagePending)
    {
        s_ApplicationPauseSender(false);
        s_IosPlatformEvents.resumeMessagePending = false;
    }
}

void ApplyPendingScreenRequests()
{
    if (!s_IosPlatformEvents.keyboardShowPending)
        return;
    if (s_KeyboardShell)
        s_KeyboardShell->KeyboardShow();
    s_IosPlatformEvents.keyboardShowPending = false;
}

void InstallIosPlatformGlueLoopHooks()
{
    GetPlayerLoopCoreHooks().deliverPlatformEvents = &DeliverIosPlatformEvents;
}

void RemoveIosPlatformGlueLoopHooks()
{
    GetPlayerLoopCoreHooks().deliverPlatformEvents = nullptr;
}

void ResetIosPlatformEventsForTests()
{
    s_IosPlatformEvents = IosPlatformEventFlags();
}

const IPhoneMotionState& GetIPhoneMotionState()
{
    return s_IPhoneMotionState;
}

void SetGyroRotationRate(float x, float y, float z)
{
    float* v = s_IPhoneMotionState.gyroRotationRate;
    v[0] = x, v[1] = y, v[2] = z;
}

void SetMotionRotationRate(float x, float y, float z)
{
    float* v = s_IPhoneMotionState.motionRotationRate;
    v[0] = x, v[1] = y, v[2] = z;
}

void SetMotionGravity(float x, float y, float z)
{
    float* v = s_IPhoneMotionState.gravity;
    v[0] = x, v[1] = y, v[2] = z;
}

void SetMotionUserAcceleration(float x, float y, float z)
{
    float* v = s_IPhoneMotionState.userAcceleration;
    v[0] = x, v[1] = y, v[2] = z;
}

void SetMotionAttitude(float x, float y, float z, float w)
{
    float* v = s_IPhoneMotionState.attitude;
    v[0] = x, v[1] = y, v[2] = z, v[3] = w;
}

void ResetIPhoneMotionStateForTests()
{
    s_IPhoneMotionState = IPhoneMotionState();
}

void SetJoystickAxis(int32_t joystick, int32_t axis, float value)
{
    if (InputManager* input = GetInputManager())
        input->SetJoystickPosition(joystick, axis, value);
}

void SetKeyPressed(int32_t keyCode, bool pressed)
{
    if (InputManager* input = GetInputManager())
        input->SetKeyState(keyCode, pressed);
}

double GetTimeSinceStartup()
{
    return GetPlatformShell().GetTimeSinceStartup();
}

void Vibrate()
{
}

void* GetNativeObjectOrThrow(ScriptingObject* wrapper)
{
    void* native = wrapper ? ScriptingObjectGetNativePtr(wrapper) : nullptr;
    if (!native)
        ScriptingRaiseEmptyNullReferenceException();
    return native;
}
