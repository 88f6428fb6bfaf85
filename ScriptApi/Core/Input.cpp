#include "ScriptApi/Core/Input.h"
#include <cstring>
#include "ScriptApi/SharedInternals/BindingWrapper.h"

static_assert(sizeof(NuvexEngine::Touch) == 68, "the touch record is 17 32-bit fields");

namespace NuvexEngine
{
Gyroscope* Input::s_MainGyro = nullptr;

int32_t Input::mainGyroIndex_Internal()
{
    static constinit BindingWrapper<int32_t()> s_Native{"NuvexEngine.Input::mainGyroIndex_Internal()"};
    return s_Native();
}

bool Input::GetKeyInt(int32_t key)
{
    static constinit BindingWrapper<bool(int32_t)> s_Native{"NuvexEngine.Input::GetKeyInt(System.Int32)"};
    return s_Native(key);
}

bool Input::GetKeyUpInt(int32_t key)
{
    static constinit BindingWrapper<bool(int32_t)> s_Native{"NuvexEngine.Input::GetKeyUpInt(System.Int32)"};
    return s_Native(key);
}

bool Input::GetKeyDownInt(int32_t key)
{
    static constinit BindingWrapper<bool(int32_t)> s_Native{"NuvexEngine.Input::GetKeyDownInt(System.Int32)"};
    return s_Native(key);
}

float Input::GetAxisRaw(ScriptingStringPtr axisName)
{
    static constinit BindingWrapper<float(ScriptingStringPtr)> s_Native{"NuvexEngine.Input::GetAxisRaw(System.String)"};
    return s_Native(axisName);
}

bool Input::GetButtonDown(ScriptingStringPtr buttonName)
{
    static constinit BindingWrapper<bool(ScriptingStringPtr)> s_Native{"NuvexEngine.Input::GetButtonDown(System.String)"};
    return s_Native(buttonName);
}

bool Input::GetButtonUp(ScriptingStringPtr buttonName)
{
    static constinit BindingWrapper<bool(ScriptingStringPtr)> s_Native{"NuvexEngine.Input::GetButtonUp(System.String)"};
    return s_Native(buttonName);
}

bool Input::GetMouseButton(int32_t button)
{
    static constinit BindingWrapper<bool(int32_t)> s_Native{"NuvexEngine.Input::GetMouseButton(System.Int32)"};
    return s_Native(button);
}

bool Input::GetMouseButtonDown(int32_t button)
{
    static constinit BindingWrapper<bool(int32_t)> s_Native{"NuvexEngine.Input::GetMouseButtonDown(System.Int32)"};
    return s_Native(button);
}

bool Input::GetMouseButtonUp(int32_t button)
{
    static constinit BindingWrapper<bool(int32_t)> s_Native{"NuvexEngine.Input::GetMouseButtonUp(System.Int32)"};
    return s_Native(button);
}

void Input::ResetInputAxes()
{
    static constinit BindingWrapper<void()> s_Native{"NuvexEngine.Input::ResetInputAxes()"};
    s_Native();
}

Vector3 Input::get_mousePosition()
{
    static constinit BindingWrapper<void(Vector3*)> s_Native{"NuvexEngine.Input::INTERNAL_get_mousePosition(NuvexEngine.Vector3&)"};
    Vector3 result(0.0f, 0.0f, 0.0f);
    s_Native(&result);
    return result;
}

Vector2 Input::get_mouseScrollDelta()
{
    static constinit BindingWrapper<void(Vector2*)> s_Native{"NuvexEngine.Input::INTERNAL_get_mouseScrollDelta(NuvexEngine.Vector2&)"};
    Vector2 result(0.0f, 0.0f);
    s_Native(&result);
    return result;
}

bool Input::get_mousePresent()
{
    static constinit BindingWrapper<bool()> s_Native{"NuvexEngine.Input::get_mousePresent()"};
    return s_Native();
}

Touch Input::GetTouch(int32_t index)
{
    static constinit BindingWrapper<void(int32_t, Touch*)> s_Native{"NuvexEngine.Input::INTERNAL_CALL_GetTouch(System.Int32,NuvexEngine.Touch&)"};
    Touch result;
    std::memset(static_cast<void*>(&result), 0, sizeof(result));
    s_Native(index, &result);
    return result;
}

int32_t Input::get_touchCount()
{
    static constinit BindingWrapper<int32_t()> s_Native{"NuvexEngine.Input::get_touchCount()"};
    return s_Native();
}

bool Input::get_touchSupported()
{
    static constinit BindingWrapper<bool()> s_Native{"NuvexEngine.Input::get_touchSupported()"};
    return s_Native();
}

int32_t Input::get_deviceOrientation()
{
    static constinit BindingWrapper<int32_t()> s_Native{"NuvexEngine.Input::get_deviceOrientation()"};
    return s_Native();
}

int32_t Input::get_imeCompositionMode()
{
    static constinit BindingWrapper<int32_t()> s_Native{"NuvexEngine.Input::get_imeCompositionMode()"};
    return s_Native();
}

void Input::set_imeCompositionMode(int32_t mode)
{
    static constinit BindingWrapper<void(int32_t)> s_Native{"NuvexEngine.Input::set_imeCompositionMode(NuvexEngine.IMECompositionMode)"};
    s_Native(mode);
}

ScriptingStringPtr Input::get_compositionString()
{
    static constinit BindingWrapper<ScriptingStringPtr()> s_Native{"NuvexEngine.Input::get_compositionString()"};
    return s_Native();
}

Vector2 Input::get_compositionCursorPos()
{
    static constinit BindingWrapper<void(Vector2*)> s_Native{"NuvexEngine.Input::INTERNAL_get_compositionCursorPos(NuvexEngine.Vector2&)"};
    Vector2 result(0.0f, 0.0f);
    s_Native(&result);
    return result;
}

void Input::set_compositionCursorPos(const Vector2& position)
{
    static constinit BindingWrapper<void(Vector2*)> s_Native{"NuvexEngine.Input::INTERNAL_set_compositionCursorPos(NuvexEngine.Vector2&)"};
    Vector2 local = position;
    s_Native(&local);
}

Gyroscope* Input::get_mainGyroscope()
{
    if (s_MainGyro == nullptr)
    {
        Gyroscope* gyro = ScriptNew<Gyroscope>();
        gyro->Construct(mainGyroIndex_Internal());
        s_MainGyro = gyro;
    }
    return s_MainGyro;
}
}  // namespace NuvexEngine

NUVEX_SCRIPT_ENUM(NuvexEngine::KeyCode, "NuvexEngine.CoreModule.dll", "NuvexEngine", "KeyCode");

NUVEX_SCRIPT_STRUCT(NuvexEngine::Touch, "NuvexEngine.CoreModule.dll", "NuvexEngine", "Touch", kScriptingClassPublic);
NUVEX_SCRIPT_FIELD(NuvexEngine::Touch, fingerId);
NUVEX_SCRIPT_FIELD(NuvexEngine::Touch, position);
NUVEX_SCRIPT_FIELD(NuvexEngine::Touch, rawPosition);
NUVEX_SCRIPT_FIELD(NuvexEngine::Touch, positionDelta);
NUVEX_SCRIPT_FIELD(NuvexEngine::Touch, timeDelta);
NUVEX_SCRIPT_FIELD(NuvexEngine::Touch, tapCount);
NUVEX_SCRIPT_FIELD(NuvexEngine::Touch, phase);
NUVEX_SCRIPT_FIELD(NuvexEngine::Touch, type);
NUVEX_SCRIPT_FIELD(NuvexEngine::Touch, pressure);
NUVEX_SCRIPT_FIELD(NuvexEngine::Touch, maximumPossiblePressure);
NUVEX_SCRIPT_FIELD(NuvexEngine::Touch, radius);
NUVEX_SCRIPT_FIELD(NuvexEngine::Touch, radiusVariance);
NUVEX_SCRIPT_FIELD(NuvexEngine::Touch, altitudeAngle);
NUVEX_SCRIPT_FIELD(NuvexEngine::Touch, azimuthAngle);

NUVEX_SCRIPT_CLASS(NuvexEngine::Gyroscope, ScriptingObject, "NuvexEngine.CoreModule.dll", "NuvexEngine", "Gyroscope", kScriptingClassPublic);
NUVEX_SCRIPT_FIELD(NuvexEngine::Gyroscope, m_GyroIndex, kScriptingFieldPrivate);
NUVEX_SCRIPT_CONSTRUCTOR(NuvexEngine::Gyroscope, static_cast<void (NuvexEngine::Gyroscope::*)(int32_t)>(&NuvexEngine::Gyroscope::Construct));

NUVEX_SCRIPT_CLASS(NuvexEngine::Input, ScriptingObject, "NuvexEngine.CoreModule.dll", "NuvexEngine", "Input",
                   kScriptingClassPublic | kScriptingClassSealed | kScriptingClassAbstract);
NUVEX_SCRIPT_STATIC_FIELD(NuvexEngine::Input, s_MainGyro, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(NuvexEngine::Input, GetKey);
NUVEX_SCRIPT_METHOD(NuvexEngine::Input, GetKeyDown);
NUVEX_SCRIPT_METHOD(NuvexEngine::Input, GetKeyUp);
NUVEX_SCRIPT_METHOD(NuvexEngine::Input, GetAxisRaw);
NUVEX_SCRIPT_METHOD(NuvexEngine::Input, GetButtonDown);
NUVEX_SCRIPT_METHOD(NuvexEngine::Input, GetButtonUp);
NUVEX_SCRIPT_METHOD(NuvexEngine::Input, GetMouseButton);
NUVEX_SCRIPT_METHOD(NuvexEngine::Input, GetMouseButtonDown);
NUVEX_SCRIPT_METHOD(NuvexEngine::Input, GetMouseButtonUp);
NUVEX_SCRIPT_METHOD(NuvexEngine::Input, ResetInputAxes);
NUVEX_SCRIPT_METHOD(NuvexEngine::Input, get_mousePosition);
NUVEX_SCRIPT_METHOD(NuvexEngine::Input, get_mouseScrollDelta);
NUVEX_SCRIPT_METHOD(NuvexEngine::Input, get_mousePresent);
NUVEX_SCRIPT_METHOD(NuvexEngine::Input, GetTouch);
NUVEX_SCRIPT_METHOD(NuvexEngine::Input, get_touchCount);
NUVEX_SCRIPT_METHOD(NuvexEngine::Input, get_touchSupported);
NUVEX_SCRIPT_METHOD(NuvexEngine::Input, get_deviceOrientation);
NUVEX_SCRIPT_METHOD(NuvexEngine::Input, get_imeCompositionMode);
NUVEX_SCRIPT_METHOD(NuvexEngine::Input, set_imeCompositionMode);
NUVEX_SCRIPT_METHOD(NuvexEngine::Input, get_compositionString);
NUVEX_SCRIPT_METHOD(NuvexEngine::Input, get_compositionCursorPos);
NUVEX_SCRIPT_METHOD(NuvexEngine::Input, set_compositionCursorPos);
NUVEX_SCRIPT_METHOD(NuvexEngine::Input, get_mainGyroscope);
