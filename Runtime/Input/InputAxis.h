#pragma once
// One named virtual axis of the classic input model: a pair of buttons
// (with alternatives), a mouse movement or a joystick axis, smoothed into a
// value between -1 and 1. Serialized as "InputAxis" (version 3) inside the
// input settings asset; InputManagerTransfer.h holds the form.
#include <cstdint>
#include "Runtime/Utilities/CoreString.h"

class InputManager;

// FNV-1a over the bytes of a name (offset basis 2166136261, prime 16777619).
uint32_t InputAxisNameHash(const char* name, size_t length);

struct InputAxis
{
    enum Type : int32_t
    {
        kKeyOrMouseButton = 0,
        kMouseMovement = 1,
        kJoystickAxis = 2,
    };
    static constexpr int32_t kSerializedVersion = 3;

    core::string m_Name;
    uint32_t nameHash = InputAxisNameHash("", 0);
    core::string descriptiveName;
    core::string descriptiveNegativeName;
    int32_t positiveButton = 0;  // key codes
    int32_t negativeButton = 0;
    int32_t altPositiveButton = 0;
    int32_t altNegativeButton = 0;
    int32_t joyNum = 0;  // 0 any joystick, 1 to 16 one joystick
    int32_t type = kKeyOrMouseButton;
    float value = 0.0f;
    float rawValue = 0.0f;
    int32_t axis = 0;  // mouse: 0 delta x, 1 delta y, 2 scroll y, 3 scroll x; joystick: 0 to 27
    float gravity = 0.0f;
    float dead = 0.001f;
    float sensitivity = 0.1f;
    bool snap = false;
    bool invert = false;

    InputAxis() = default;
    explicit InputAxis(const char* name) { SetName(name); }

    // Stores the name and its hash.
    void SetName(const char* name);
    bool NameMatches(const char* name, uint32_t hash) const;

    // One frame of `dt` seconds: buttons move the value by sensitivity and
    // gravity, mouse axes take the movement times the sensitivity, joystick
    // axes rescale the position outside the dead zone; invert negates the
    // result.
    void Update(float dt, const InputManager& input);

    static const char* GetTypeString() { return "InputAxis"; }
    template<typename TransferFunction>
    void Transfer(TransferFunction& transfer);
};
