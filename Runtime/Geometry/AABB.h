#pragma once
// Axis-aligned boxes in two forms: centre and half sizes (`AABB`, the form
// bounds are stored and serialized in) and minimum and maximum corners
// (`MinMaxAABB`, the form boxes are grown in), with the containment and
// overlap tests between them. Pure functions; any thread.
#include "Runtime/Math/Vector3.h"

struct AABB
{
    Vector3f m_Center = Vector3f::zero;
    Vector3f m_Extent = Vector3f::zero; // half sizes, >= 0 for a real box

    AABB() = default;
    constexpr AABB(const Vector3f& center, const Vector3f& extent) : m_Center(center), m_Extent(extent) {}

    Vector3f GetMin() const { return m_Center - m_Extent; }
    Vector3f GetMax() const { return m_Center + m_Extent; }

    friend bool operator==(const AABB&, const AABB&) = default;

    // Serialized as "AABB": "m_Center", "m_Extent".
    static const char* GetTypeString() { return "AABB"; }
    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(m_Center, "m_Center");
        transfer.Transfer(m_Extent, "m_Extent");
    }

    // Centre and extents (0, 0, 0).
    static const AABB zero;
};

inline constexpr AABB AABB::zero{Vector3f(0.0f, 0.0f, 0.0f), Vector3f(0.0f, 0.0f, 0.0f)};

struct MinMaxAABB
{
    // The default box is empty: it contains nothing and any point grows it to
    // that point.
    Vector3f m_Min = Vector3f::infinityVec;
    Vector3f m_Max = -Vector3f::infinityVec;

    MinMaxAABB() = default;
    constexpr MinMaxAABB(const Vector3f& min, const Vector3f& max) : m_Min(min), m_Max(max) {}
    explicit MinMaxAABB(const AABB& box) : m_Min(box.GetMin()), m_Max(box.GetMax()) {}

    // Per-component minimum and maximum with p.
    void Encapsulate(const Vector3f& p)
    {
        m_Min = Min(m_Min, p);
        m_Max = Max(m_Max, p);
    }
    // False for the empty box (some max below its min).
    bool IsValid() const { return m_Min.x <= m_Max.x && m_Min.y <= m_Max.y && m_Min.z <= m_Max.z; }
    Vector3f GetCenter() const { return (m_Min + m_Max) * 0.5f; }
    Vector3f GetExtent() const { return (m_Max - m_Min) * 0.5f; }
    AABB ToAABB() const { return AABB(GetCenter(), GetExtent()); }

    friend bool operator==(const MinMaxAABB&, const MinMaxAABB&) = default;
};

// Squared distance from p to the nearest point of the box: the sum over the
// axes of max(|p - centre| - extent, 0)^2; 0 inside or on the surface.
float SqrDistancePointBox(const Vector3f& p, const AABB& box);
// The eight corners: corner k takes the plus side of x when bit 0 of k is
// set, of y for bit 1 and of z for bit 2 (0 is (-,-,-), 7 is (+,+,+)).
void BoxCorners(const AABB& box, Vector3f out[8]);
// Inclusive: a point on a face is contained.
bool BoxContainsPoint(const AABB& box, const Vector3f& p);
// a lies within b on every axis; touching faces count as inside.
bool BoxInsideBox(const AABB& a, const AABB& b);
// The interiors overlap on every axis (strict: boxes that only touch do not).
bool BoxesOverlap(const AABB& a, const AABB& b);
// As BoxesOverlap, but touching boxes overlap.
bool BoxesOverlapInclusive(const AABB& a, const AABB& b);
// Touching boxes overlap; an empty box overlaps nothing.
bool MinMaxBoxesOverlap(const MinMaxAABB& a, const MinMaxAABB& b);
// When the boxes overlap, writes their intersection to `out` and returns
// true; otherwise returns false and leaves `out` untouched.
bool MinMaxBoxOverlapRegion(const MinMaxAABB& a, const MinMaxAABB& b, MinMaxAABB& out);
