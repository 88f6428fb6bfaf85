#include "PlatformDependent/iPhonePlayer/InputBindings.h"
#include <cstdlib>
#include <cstring>
#include <string>
#include "Platform/Host/iOS/ProcessCrashInfo.h"
#include "PlatformDependent/iPhonePlayer/iPhoneTouches.h"
#include "Runtime/Input/InputManager.h"
#include "Runtime/Math/Vector2.h"
#include "Runtime/Math/Vector3.h"
#include "Runtime/ScriptBindings/BindingConventions.h"
#include "Runtime/Threads/CurrentThread.h"

namespace
{
constexpr int32_t kInputBindingsLastKeyCode = 669;
constexpr uint32_t kInputBindingsMouseButtonCount = 7;
constexpr int32_t kInputBindingsFirstMouseKey = 323;

// The key code after its check; 0 when the query answers false unasked.
int32_t InputBindingsCheckedKey(int32_t key)
{
    if (key == 0)
        return 0;
    if (key < 1 || key > kInputBindingsLastKeyCode)
        ScriptingRaiseArgumentException("Invalid KeyCode enum.");
    return key;
}

int32_t InputBindingsMouseKey(int32_t button)
{
    if (static_cast<uint32_t>(button) >= kInputBindingsMouseButtonCount)
        ScriptingRaiseArgumentException("Invalid mouse button index.");
    return kInputBindingsFirstMouseKey + button;
}
}  // namespace

namespace Input_Bindings
{
int32_t mainGyroIndex_Internal()
{
    return 0;
}

bool GetKeyInt(int32_t key)
{
    const int32_t code = InputBindingsCheckedKey(key);
    const InputManager* input = GetInputManager();
    return code != 0 && input != nullptr && input->GetKey(code);
}

bool GetKeyDownInt(int32_t key)
{
    const int32_t code = InputBindingsCheckedKey(key);
    const InputManager* input = GetInputManager();
    return code != 0 && input != nullptr && input->GetKeyDown(code);
}

bool GetKeyUpInt(int32_t key)
{
    const int32_t code = InputBindingsCheckedKey(key);
    const InputManager* input = GetInputManager();
    return code != 0 && input != nullptr && input->GetKeyUp(code);
}

float GetAxisRaw(ScriptingStringPtr axisName)
{
    ManagedStringArgument name(axisName);
    const InputManager* input = GetInputManager();
    return input != nullptr ? input->GetAxisRaw(name.Utf8()) : 0.0f;
}

bool GetButtonDown(ScriptingStringPtr buttonName)
{
    ManagedStringArgument name(buttonName);
    const InputManager* input = GetInputManager();
    return input != nullptr && input->GetButtonDown(name.Utf8());
}

bool GetButtonUp(ScriptingStringPtr buttonName)
{
    ManagedStringArgument name(buttonName);
    const InputManager* input = GetInputManager();
    return input != nullptr && input->GetButtonUp(name.Utf8());
}

bool GetMouseButton(int32_t button)
{
    const int32_t code = InputBindingsMouseKey(button);
    const InputManager* input = GetInputManager();
    return input != nullptr && input->GetKey(code);
}

bool GetMouseButtonDown(int32_t button)
{
    const int32_t code = InputBindingsMouseKey(button);
    const InputManager* input = GetInputManager();
    return input != nullptr && input->GetKeyDown(code);
}

bool GetMouseButtonUp(int32_t button)
{
    const int32_t code = InputBindingsMouseKey(button);
    const InputManager* input = GetInputManager();
    return input != nullptr && input->GetKeyUp(code);
}

void ResetInputAxes()
{
    ResetTouchInput();
}

void INTERNAL_get_mousePosition(Vector3f* out)
{
    const InputManager* input = GetInputManager();
    const Vector2f position = input != nullptr ? input->GetMousePosition() : Vector2f(0.0f, 0.0f);
    *out = Vector3f(position.x, position.y, 0.0f);
}

void INTERNAL_get_mouseScrollDelta(Vector2f* out)
{
    const InputManager* input = GetInputManager();
    *out = input != nullptr ? input->GetMouseScrollDelta() : Vector2f(0.0f, 0.0f);
}

bool get_mousePresent()
{
    return false;
}

void INTERNAL_CALL_GetTouch(int32_t index, IPhoneTouch* out)
{
    if (index < 0 || index >= GetTouchCount())
        ScriptingRaiseArgumentException("Index out of bounds.");
    IPhoneTouch touch;
    if (!GetTouch(index, touch))
        ScriptingRaiseNuvexException("Internal error.");
    std::memcpy(out, &touch, sizeof(IPhoneTouch));
}

int32_t get_touchCount()
{
    return GetTouchCount();
}

bool get_touchSupported()
{
    return true;
}

int32_t get_deviceOrientation()
{
    return GetDeviceOrientation();
}

int32_t get_imeCompositionMode()
{
    const InputManager* input = GetInputManager();
    return input != nullptr ? input->GetIMECompositionMode() : 0;
}

void set_imeCompositionMode(int32_t mode)
{
    if (InputManager* input = GetInputManager())
        input->SetIMECompositionMode(mode);
}

ScriptingStringPtr get_compositionString()
{
    const InputManager* input = GetInputManager();
    return BindingStringResult(input != nullptr ? input->GetCompositionString() : core::string());
}

void INTERNAL_get_compositionCursorPos(Vector2f* out)
{
    const InputManager* input = GetInputManager();
    *out = input != nullptr ? input->GetCompositionCursorPos() : Vector2f(0.0f, 0.0f);
}

void INTERNAL_set_compositionCursorPos(const Vector2f* position)
{
    if (InputManager* input = GetInputManager())
        input->SetCompositionCursorPos(*position);
}
}  // namespace Input_Bindings

void RegisterInputInternalCalls()
{
    const auto add = [](const char* name, const void* function) { AddInternalCall(name, function); };
    add("NuvexEngine.Input::mainGyroIndex_Internal", reinterpret_cast<const void*>(&Input_Bindings::mainGyroIndex_Internal));
    add("NuvexEngine.Input::GetKeyInt", reinterpret_cast<const void*>(&Input_Bindings::GetKeyInt));
    add("NuvexEngine.Input::GetKeyDownInt", reinterpret_cast<const void*>(&Input_Bindings::GetKeyDownInt));
    add("NuvexEngine.Input::GetKeyUpInt", reinterpret_cast<const void*>(&Input_Bindings::GetKeyUpInt));
    add("NuvexEngine.Input::GetAxisRaw", reinterpret_cast<const void*>(&Input_Bindings::GetAxisRaw));
    add("NuvexEngine.Input::GetButtonDown", reinterpret_cast<const void*>(&Input_Bindings::GetButtonDown));
    add("NuvexEngine.Input::GetButtonUp", reinterpret_cast<const void*>(&Input_Bindings::GetButtonUp));
    add("NuvexEngine.Input::GetMouseButton", reinterpret_cast<const void*>(&Input_Bindings::GetMouseButton));
    add("NuvexEngine.Input::GetMouseButtonDown", reinterpret_cast<const void*>(&Input_Bindings::GetMouseButtonDown));
    add("NuvexEngine.Input::GetMouseButtonUp", reinterpret_cast<const void*>(&Input_Bindings::GetMouseButtonUp));
    add("NuvexEngine.Input::ResetInputAxes", reinterpret_cast<const void*>(&Input_Bindings::ResetInputAxes));
    add("NuvexEngine.Input::INTERNAL_get_mousePosition", reinterpret_cast<const void*>(&Input_Bindings::INTERNAL_get_mousePosition));
    add("NuvexEngine.Input::INTERNAL_get_mouseScrollDelta", reinterpret_cast<const void*>(&Input_Bindings::INTERNAL_get_mouseScrollDelta));
    add("NuvexEngine.Input::get_mousePresent", reinterpret_cast<const void*>(&Input_Bindings::get_mousePresent));
    add("NuvexEngine.Input::INTERNAL_CALL_GetTouch", reinterpret_cast<const void*>(&Input_Bindings::INTERNAL_CALL_GetTouch));
    add("NuvexEngine.Input::get_touchCount", reinterpret_cast<const void*>(&Input_Bindings::get_touchCount));
    add("NuvexEngine.Input::get_touchSupported", reinterpret_cast<const void*>(&Input_Bindings::get_touchSupported));
    add("NuvexEngine.Input::get_deviceOrientation", reinterpret_cast<const void*>(&Input_Bindings::get_deviceOrientation));
    add("NuvexEngine.Input::get_imeCompositionMode", reinterpret_cast<const void*>(&Input_Bindings::get_imeCompositionMode));
    add("NuvexEngine.Input::set_imeCompositionMode", reinterpret_cast<const void*>(&Input_Bindings::set_imeCompositionMode));
    add("NuvexEngine.Input::get_compositionString", reinterpret_cast<const void*>(&Input_Bindings::get_compositionString));
    add("NuvexEngine.Input::INTERNAL_get_compositionCursorPos", reinterpret_cast<const void*>(&Input_Bindings::INTERNAL_get_compositionCursorPos));
    add("NuvexEngine.Input::INTERNAL_set_compositionCursorPos", reinterpret_cast<const void*>(&Input_Bindings::INTERNAL_set_compositionCursorPos));
}
