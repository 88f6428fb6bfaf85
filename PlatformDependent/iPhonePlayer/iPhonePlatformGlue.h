#pragma once
// The engine-side glue between engine services and the phone's shell: the
// script keyboard object, platform events delivered once per frame, the
// motion state the shell's sensors write, joystick and key forwarding, the
// engine clock, vibration and the settings the shell reads.
//
// Everything runs on the main thread except GetTimeSinceStartup.
#include <cstdint>
#include "Runtime/Utilities/CoreString.h"

// ---- Settings the platform layer reads (the player settings' iOS part).
// Until the player settings exist a provider answers; without one every
// setting is false / 0.
struct IPhonePlatformSettings
{
    bool enableNativePlatformBackendsForNewInputSystem = false;
    bool disableOldInputManagerSupport = false;
    bool hideHomeButton = false;
    int32_t deferSystemGesturesMode = 0;
};
using IPhonePlatformSettingsProvider = IPhonePlatformSettings (*)();
void SetIPhonePlatformSettingsProvider(IPhonePlatformSettingsProvider provider);
IPhonePlatformSettings GetIPhonePlatformSettings();
bool EngineHideHomeButton();
int32_t EngineDeferSystemGesturesMode();

// ---- The shell's keyboard functions. Until the keyboard lands none is
// installed: opening does nothing, the text is "", the keyboard is never
// active and its status is 0 (visible) only as the shell would report it.
class IKeyboardShell
{
public:
    virtual ~IKeyboardShell() = default;
    virtual void KeyboardOpen(int32_t type, bool autocorrection, bool multiline, bool secure, bool alert,
                              const char* text, const char* placeholder, int32_t characterLimit) = 0;
    virtual void KeyboardShow() = 0;
    virtual void KeyboardLoseFocus() = 0;
    virtual core::string KeyboardGetText() = 0;
    virtual void KeyboardSetText(const char* text) = 0;
    virtual int32_t KeyboardIsActive() = 0;
    virtual int32_t KeyboardGetStatus() = 0;
    virtual void KeyboardSetCharacterLimit(int32_t limit) = 0;
    virtual void KeyboardGetSelection(int32_t& start, int32_t& length) = 0;
    virtual void KeyboardSetSelection(int32_t start, int32_t length) = 0;
};
void SetKeyboardShell(IKeyboardShell* shell);
IKeyboardShell* GetKeyboardShell();

// The engine's keyboard object, one per script keyboard.
struct TouchScreenKeyboardArguments
{
    int32_t keyboardType;
    bool autocorrection;
    bool multiline;
    bool secure;
    bool alert;
    int32_t characterLimit;
};
struct KeyboardOnScreen
{
    int32_t keyboardType = 0;
    char* placeholder = nullptr;  // a copy, freed by Internal_Destroy
    bool autocorrection = false;
    bool multiline = false;
    bool secure = false;
    bool alert = false;
    int32_t characterLimit = 0;
};
// Fills the object, opens the keyboard and asks for it to be shown at the
// next repaint (ApplyPendingScreenRequests).
void TouchScreenKeyboard_InternalConstructorHelper(KeyboardOnScreen& keyboard, const TouchScreenKeyboardArguments& arguments,
                                                   const char* text, const char* placeholder);
void TouchScreenKeyboard_Internal_Destroy(KeyboardOnScreen& keyboard);
core::string TouchScreenKeyboard_GetText();
void TouchScreenKeyboard_SetText(const char* text);
bool TouchScreenKeyboard_GetActive();
void TouchScreenKeyboard_SetActive(bool active);
int32_t TouchScreenKeyboard_GetStatus();
void TouchScreenKeyboard_SetCharacterLimit(KeyboardOnScreen& keyboard, int32_t limit);
void TouchScreenKeyboard_GetSelection(int32_t& start, int32_t& length);
void TouchScreenKeyboard_SetSelection(int32_t start, int32_t length);
// Takes the focus from the keyboard (a single-scene load calls it).
void HideKeyboard();

// ---- Platform events.
void NotifyDisplayListChanged();
void QueueApplicationPauseMessage();
void QueueApplicationResumeMessage();
bool IsPauseMessagePending();
bool IsResumeMessagePending();
// "EarlyUpdate/DeliverIosPlatformEvents": the display-list update, then
// "OnApplicationPause" (true) to the active game objects, then
// "OnApplicationPause" (false), each only when pending.
void DeliverIosPlatformEvents();
// "OnApplicationPause" with `paused` to the active game objects, now.
void SendApplicationPauseNow(bool paused);
// The shell's repaint: shows the keyboard when a show is pending.
void ApplyPendingScreenRequests();
// The engine's display-list update; nothing until the display manager lands.
void SetDisplayListUpdateHook(void (*hook)());
// Stores DeliverIosPlatformEvents in the player loop's platform-events hook;
// RemoveIosPlatformGlueLoopHooks clears it.
void InstallIosPlatformGlueLoopHooks();
void RemoveIosPlatformGlueLoopHooks();
// Clears every flag. Tests only.
void ResetIosPlatformEventsForTests();
// Replaces the broadcast of "OnApplicationPause" (null restores it). Tests only.
void SetApplicationPauseSenderForTests(void (*sender)(bool paused));

// ---- Motion state the shell's sensor callbacks write.
struct IPhoneMotionState
{
    float gyroRotationRate[3] = {0, 0, 0};
    float motionRotationRate[3] = {0, 0, 0};
    float gravity[3] = {0, 0, 0};
    float userAcceleration[3] = {0, 0, 0};
    float attitude[4] = {0, 0, 0, 1};
};
const IPhoneMotionState& GetIPhoneMotionState();
void SetGyroRotationRate(float x, float y, float z);
void SetMotionRotationRate(float x, float y, float z);
void SetMotionGravity(float x, float y, float z);
void SetMotionUserAcceleration(float x, float y, float z);
void SetMotionAttitude(float x, float y, float z, float w);
void ResetIPhoneMotionStateForTests();

// ---- Input forwarding to the input manager (nothing without one).
void SetJoystickAxis(int32_t joystick, int32_t axis, float value);
void SetKeyPressed(int32_t keyCode, bool pressed);

// ---- Clock, vibration, script wrappers.
// Seconds since the first call (which answers 0); any thread.
double GetTimeSinceStartup();
// The host has no vibration hardware: does nothing.
void Vibrate();
// The engine object behind a script wrapper; raises the script runtime's
// null-reference exception when the wrapper is null or has none.
class ScriptingObject;
void* GetNativeObjectOrThrow(ScriptingObject* wrapper);
