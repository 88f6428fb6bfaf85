#pragma once
// Input: the script side's static entry to the engine's input state (keys,
// named axes and buttons, the mouse, touches, the device orientation, the
// on-screen keyboard's composition state and the gyroscope). Almost every
// member forwards to its native; results of value type are cleared before
// the native fills them, so a field the native leaves alone reads as zero.
// The members check nothing: the natives raise for bad key codes, mouse
// buttons and touch indices. Main thread only.
#include <cstdint>
#include "ScriptApi/Core/Vector2.h"
#include "ScriptApi/Core/Vector3.h"

namespace NuvexEngine
{
// A key code (1 to 669; 0 is "no key").
enum class KeyCode : int32_t
{
    None = 0,
};

// One touch: seventeen 32-bit fields, 68 bytes, the record the shell's
// touch table holds at the start of each slot.
struct Touch
{
    int32_t fingerId;       // the touch's slot, stable while the finger is down
    Vector2 position;       // screen pixels
    Vector2 rawPosition;    // as the platform reported it
    Vector2 positionDelta;  // since the record was last published
    float timeDelta;        // seconds between events of this touch
    int32_t tapCount;
    int32_t phase;  // 0 began, 1 moved, 2 stationary, 3 ended, 4 cancelled
    int32_t type;   // 0 direct, 1 indirect, 2 stylus
    float pressure;
    float maximumPossiblePressure;
    float radius;
    float radiusVariance;
    float altitudeAngle;
    float azimuthAngle;
};

class Gyroscope : public ScriptingObject
{
public:
    int32_t m_GyroIndex;

    using ScriptingObject::Construct;
    void Construct(int32_t index)
    {
        ScriptingObject::Construct();
        m_GyroIndex = index;
    }
};

class Input : public ScriptingObject
{
public:
    // The main gyroscope, made on first use and kept.
    static Gyroscope* s_MainGyro;

    static bool GetKey(KeyCode key) { return GetKeyInt(static_cast<int32_t>(key)); }
    static bool GetKeyDown(KeyCode key) { return GetKeyDownInt(static_cast<int32_t>(key)); }
    static bool GetKeyUp(KeyCode key) { return GetKeyUpInt(static_cast<int32_t>(key)); }
    static float GetAxisRaw(ScriptingStringPtr axisName);
    static bool GetButtonDown(ScriptingStringPtr buttonName);
    static bool GetButtonUp(ScriptingStringPtr buttonName);
    static bool GetMouseButton(int32_t button);
    static bool GetMouseButtonDown(int32_t button);
    static bool GetMouseButtonUp(int32_t button);
    static void ResetInputAxes();

    static Vector3 get_mousePosition();
    static Vector2 get_mouseScrollDelta();
    static bool get_mousePresent();
    // A record cleared to zero (all 68 bytes), then filled by the native.
    static Touch GetTouch(int32_t index);
    static int32_t get_touchCount();
    static bool get_touchSupported();
    static int32_t get_deviceOrientation();
    static int32_t get_imeCompositionMode();
    static void set_imeCompositionMode(int32_t mode);
    static ScriptingStringPtr get_compositionString();
    static Vector2 get_compositionCursorPos();
    static void set_compositionCursorPos(const Vector2& position);
    static Gyroscope* get_mainGyroscope();

private:
    static int32_t mainGyroIndex_Internal();
    static bool GetKeyInt(int32_t key);
    static bool GetKeyDownInt(int32_t key);
    static bool GetKeyUpInt(int32_t key);
};
}  // namespace NuvexEngine
