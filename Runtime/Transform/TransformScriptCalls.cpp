#include "Runtime/Math/Matrix3x3.h"
#include "Runtime/Math/Quaternion.h"
#include "Runtime/Transform/Transform.h"

// The float nearest 1e-5: directions no longer than it have no usable axis.
static constexpr float kLookAtMinimumDirection = 9.999999747378752e-06f;

void Transform::LookAt(const Vector3f& target, const Vector3f& up)
{
    const Vector3f direction = target - GetPosition();
    Quaternionf rotation = Quaternionf::identity;
    if (!LookRotationToQuaternion(direction, up, rotation))
    {
        // No look rotation: the direction is degenerate or parallel to up.
        const float length = Magnitude(direction);
        if (!(length > kLookAtMinimumDirection))
            return;
        Matrix3x3f turn;
        FromToRotationMatrix(Vector3f::zAxis, direction / length, turn);
        MatrixToQuaternion(turn, rotation);
    }
    SetRotation(rotation);
}

Transform* Transform::GetChildChecked(int32_t index, const char** outError) const
{
    if (index < 0 || index >= GetChildrenCount())
    {
        if (outError != nullptr)
            *outError = "Transform child out of bounds";
        return nullptr;
    }
    return m_Children[index];
}

bool Transform::SetParentKeepWorld(Transform* parent, bool worldPositionStays)
{
    return SetParent(parent, worldPositionStays ? kWorldPositionStays : kLocalPositionStays);
}
