#pragma once
// World values of a slot of a hierarchy block, composed by walking up its
// parents, and the conversions the world setters use. World values are never
// cached. Scale components with |s| < 1e-9 count as 0 in every inverse
// (never an infinity).
//
// The callers hold the block (its fence waited for).
#include <cstdint>
#include "Runtime/Math/Matrix3x3.h"
#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Math/Quaternion.h"
#include "Runtime/Math/Vector3.h"

struct TransformHierarchy;

Vector3f CalculateWorldPosition(const TransformHierarchy& hierarchy, uint32_t index);
// Mirroring parents (an odd number of negative scale components) reflect the
// child's rotation so that the world rotation stays a rotation.
Quaternionf CalculateWorldRotation(const TransformHierarchy& hierarchy, uint32_t index);
void CalculateWorldPositionAndRotation(const TransformHierarchy& hierarchy, uint32_t index, Vector3f& position,
                                       Quaternionf& rotation);
// The product of every level's Rot(R)·diag(S), root first: the world 3x3
// without mirroring.
Matrix3x3f CalculateWorldRotationAndScale(const TransformHierarchy& hierarchy, uint32_t index);
// Rot(world rotation)^T · the world rotation-scale matrix.
Matrix3x3f CalculateWorldScaleMatrix(const TransformHierarchy& hierarchy, uint32_t index);
Matrix4x4f CalculateLocalToWorldMatrix(const TransformHierarchy& hierarchy, uint32_t index);
Matrix4x4f CalculateWorldToLocalMatrix(const TransformHierarchy& hierarchy, uint32_t index);

Vector3f TransformPointInHierarchy(const TransformHierarchy& hierarchy, uint32_t index, const Vector3f& point);
Vector3f TransformVectorInHierarchy(const TransformHierarchy& hierarchy, uint32_t index, const Vector3f& vector);
// Directions ignore the magnitude of scales, only their signs.
Vector3f TransformDirectionInHierarchy(const TransformHierarchy& hierarchy, uint32_t index, const Vector3f& direction);
Vector3f InverseTransformPointInHierarchy(const TransformHierarchy& hierarchy, uint32_t index, const Vector3f& point);
Vector3f InverseTransformDirectionInHierarchy(const TransformHierarchy& hierarchy, uint32_t index,
                                              const Vector3f& direction);

// A world position or rotation taken into the parent's space of the slot
// (unchanged for slot 0).
Vector3f WorldToParentPosition(const TransformHierarchy& hierarchy, uint32_t index, const Vector3f& position);
Quaternionf WorldToParentRotation(const TransformHierarchy& hierarchy, uint32_t index, const Quaternionf& rotation);

// q / |q| when |q|² > 1e-30, else the identity.
Quaternionf NormalizeTransformRotation(const Quaternionf& rotation);
// The rotation of Euler angles in degrees, composed in `order`, with the
// sines and cosines of the half angles from a polynomial; normalised.
Quaternionf EulerDegreesToTransformRotation(const Vector3f& degrees, RotationOrder order);
