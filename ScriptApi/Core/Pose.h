#pragma once
// Pose: a position and a rotation (28 bytes). Any thread.
#include "ScriptApi/Core/Quaternion.h"

namespace NuvexEngine
{
struct Pose
{
    Vector3 position;
    Quaternion rotation;

    constexpr Pose() = default;
    constexpr Pose(const Vector3& inPosition, const Quaternion& inRotation) : position(inPosition), rotation(inRotation) {}

    // (Vector3 zero, Quaternion identity).
    static constexpr Pose get_identity() { return Pose(Vector3::get_zero(), Quaternion::identityQuaternion); }
    // The position's and the rotation's own text forms.
    ScriptingStringPtr ToString() const;
};
}  // namespace NuvexEngine
