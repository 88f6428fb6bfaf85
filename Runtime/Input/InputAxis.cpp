#include "Runtime/Input/InputAxis.h"
#include <cstring>
#include "Runtime/Input/InputManager.h"

uint32_t InputAxisNameHash(const char* name, size_t length)
{
    uint32_t hash = 2166136261u;
    for (size_t i = 0; i < length; ++i)
    {
        hash ^= static_cast<uint8_t>(name[i]);
        hash *= 16777619u;
    }
    return hash;
}

void InputAxis::SetName(const char* name)
{
    m_Name = name != nullptr ? name : "";
    nameHash = InputAxisNameHash(m_Name.c_str(), m_Name.size());
}

bool InputAxis::NameMatches(const char* name, uint32_t hash) const
{
    return hash == nameHash && std::strcmp(m_Name.c_str(), name) == 0;
}

void InputAxis::Update(float dt, const InputManager& input)
{
    // The stored value is inverted at the end of every update; undo that
    // first so the smoothing works on the device's own direction.
    if (invert)
        value = -value;

    switch (type)
    {
        case kJoystickAxis:
        {
            const float r = input.GetJoystickPosition(joyNum, axis);
            const float v = r * sensitivity;
            rawValue = r;
            if (v > 1.0f)
                value = 1.0f;
            else if (v < -1.0f)
                value = -1.0f;
            else if (-dead < v && v < dead)
                value = 0.0f;
            else if (v > 0.0f)
                value = (v - dead) / (1.0f - dead);
            else
                value = -((-v - dead) / (1.0f - dead));
            break;
        }
        case kMouseMovement:
        {
            float r;
            switch (axis)
            {
                case 0: r = input.GetMouseDelta().x; break;
                case 1: r = input.GetMouseDelta().y; break;
                case 3: r = input.GetMouseScrollDelta().x; break;
                default: r = input.GetMouseScrollDelta().y; break;
            }
            rawValue = r;
            value = r * sensitivity;
            break;
        }
        case kKeyOrMouseButton:
        {
            const bool positive = input.GetKey(positiveButton) || input.GetKey(altPositiveButton);
            const bool negative = input.GetKey(negativeButton) || input.GetKey(altNegativeButton);
            rawValue = 0.0f;
            if (positive && negative)
                break;
            if (positive)
            {
                if (snap && value < 0.0f)
                {
                    value = 0.0f;
                }
                else
                {
                    value += dt * sensitivity;
                    if (value < 0.0f)
                        value += dt * gravity;
                }
                if (value > 1.0f)
                    value = 1.0f;
                rawValue = 1.0f;
            }
            else if (negative)
            {
                if (snap && value > 0.0f)
                {
                    value = 0.0f;
                }
                else
                {
                    value -= dt * sensitivity;
                    if (value > 0.0f)
                        value -= dt * gravity;
                }
                if (value < -1.0f)
                    value = -1.0f;
                rawValue = -1.0f;
            }
            else if (gravity != 0.0f)
            {
                const float step = dt * gravity;
                if (value > 0.0f)
                    value = value > step ? value - step : 0.0f;
                else if (value < 0.0f)
                    value = -value > step ? value + step : 0.0f;
            }
            break;
        }
        default:
            break;
    }

    if (invert)
    {
        value = -value;
        rawValue = -rawValue;
    }
}
