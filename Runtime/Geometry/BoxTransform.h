#pragma once
// Boxes carried through rotations and matrices. The `AABB` forms give the
// tightest axis-aligned box around the transformed box by summing the
// absolute contributions of each extent; the corner forms grow a box by the
// eight transformed corners. Points go through rows 0 to 2 of a matrix, with
// no perspective divide. Pure functions.
struct AABB;
struct MinMaxAABB;
struct Matrix4x4f;
struct Quaternionf;
struct Vector3f;

// Rotates the box by unit quaternion `rotation`, then moves it by `position`.
AABB TransformBoxByRotation(const AABB& box, const Vector3f& position, const Quaternionf& rotation);
// The inverse of TransformBoxByRotation: moves by -position, then rotates by
// the conjugate of `rotation`.
AABB InverseTransformBoxByRotation(const AABB& box, const Vector3f& position, const Quaternionf& rotation);
// Centre through the matrix as a point (no perspective divide), extents
// through the absolute upper 3x3.
AABB TransformBox(const AABB& box, const Matrix4x4f& m);
// The box around the eight corners taken through the matrix as points (no
// perspective divide).
AABB TransformBoxByCorners(const AABB& box, const Matrix4x4f& m);
// An empty box stays empty (its infinite corners would turn into NaNs).
MinMaxAABB TransformMinMaxBoxByCorners(const MinMaxAABB& box, const Matrix4x4f& m);
