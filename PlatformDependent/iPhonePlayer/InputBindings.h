#pragma once
// The native implementations behind the script class Input: keys, mouse
// buttons (button b is key 323 + b), named axes and buttons, the mouse, the
// composition state of the input manager (GetInputManager), and the touches
// and device orientation of touch tracking (iPhoneTouches.h). Without an
// input manager every query answers false, zero or empty. Main thread only.
#include <cstdint>
#include "Runtime/Scripting/ScriptingApi.h"

struct Vector2f;
struct Vector3f;
struct IPhoneTouch;

namespace Input_Bindings
{
int32_t mainGyroIndex_Internal();
// Key codes 1 to 669; 0 answers false without looking; any other raises
// System.ArgumentException "Invalid KeyCode enum.".
bool GetKeyInt(int32_t key);
bool GetKeyDownInt(int32_t key);
bool GetKeyUpInt(int32_t key);
float GetAxisRaw(ScriptingStringPtr axisName);
bool GetButtonDown(ScriptingStringPtr buttonName);
bool GetButtonUp(ScriptingStringPtr buttonName);
// Buttons 0 to 6 (compared unsigned); any other raises
// System.ArgumentException "Invalid mouse button index.".
bool GetMouseButton(int32_t button);
bool GetMouseButtonDown(int32_t button);
bool GetMouseButtonUp(int32_t button);
// Resets the shell's touch input: no touches, every slot cancelled with its
// own index as id.
void ResetInputAxes();
void INTERNAL_get_mousePosition(Vector3f* out);
void INTERNAL_get_mouseScrollDelta(Vector2f* out);
bool get_mousePresent();
// Index below 0 or not below the touch count: System.ArgumentException
// "Index out of bounds."; a slot the shell cannot copy:
// NuvexEngine.NuvexException "Internal error.".
void INTERNAL_CALL_GetTouch(int32_t index, IPhoneTouch* out);
int32_t get_touchCount();
bool get_touchSupported();
int32_t get_deviceOrientation();
int32_t get_imeCompositionMode();
void set_imeCompositionMode(int32_t mode);
ScriptingStringPtr get_compositionString();
void INTERNAL_get_compositionCursorPos(Vector2f* out);
void INTERNAL_set_compositionCursorPos(const Vector2f* position);
}  // namespace Input_Bindings

// Registers the twenty-three Input bindings under "NuvexEngine.Input::<name>"
// (the unhandled-exception handler's binding is on the engine's list:
// Runtime/ScriptBindings/UnhandledExceptionBindings.h).
void RegisterInputInternalCalls();
