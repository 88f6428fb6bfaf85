#pragma once
// Rect: a rectangle as x, y, width, height (four single-precision floats,
// 16 bytes). Min edges are inside, max edges outside; rectangles that only
// touch do not overlap. Computed entirely here; only ToString and
// Equals(object) allocate. Any thread.
#include "ScriptApi/Core/Vector3.h"

namespace NuvexEngine
{
struct Rect
{
    float m_XMin, m_YMin, m_Width, m_Height;

    constexpr Rect() : m_XMin(0.0f), m_YMin(0.0f), m_Width(0.0f), m_Height(0.0f) {}
    constexpr Rect(float x, float y, float width, float height) : m_XMin(x), m_YMin(y), m_Width(width), m_Height(height) {}
    constexpr Rect(const Vector2& position, const Vector2& size) : m_XMin(position.x), m_YMin(position.y), m_Width(size.x), m_Height(size.y) {}

    static constexpr Rect get_zero() { return Rect(0.0f, 0.0f, 0.0f, 0.0f); }

    float get_x() const { return m_XMin; }
    void set_x(float value) { m_XMin = value; }
    float get_y() const { return m_YMin; }
    void set_y(float value) { m_YMin = value; }
    float get_width() const { return m_Width; }
    void set_width(float value) { m_Width = value; }
    float get_height() const { return m_Height; }
    void set_height(float value) { m_Height = value; }
    Vector2 get_position() const { return Vector2(m_XMin, m_YMin); }
    Vector2 get_min() const { return Vector2(m_XMin, m_YMin); }
    Vector2 get_size() const { return Vector2(m_Width, m_Height); }
    Vector2 get_center() const { return Vector2(m_XMin + m_Width * 0.5f, m_YMin + m_Height * 0.5f); }
    Vector2 get_max() const { return Vector2(m_XMin + m_Width, m_YMin + m_Height); }
    float get_xMin() const { return m_XMin; }
    float get_yMin() const { return m_YMin; }
    float get_xMax() const { return m_Width + m_XMin; }
    float get_yMax() const { return m_Height + m_YMin; }
    // The min setters keep the max edge.
    void set_xMin(float value)
    {
        m_Width = (m_Width + m_XMin) - value;
        m_XMin = value;
    }
    void set_yMin(float value)
    {
        m_Height = (m_Height + m_YMin) - value;
        m_YMin = value;
    }
    void set_xMax(float value) { m_Width = value - m_XMin; }
    void set_yMax(float value) { m_Height = value - m_YMin; }

    // Min edges inside, max edges outside; NaN gives false.
    bool Contains(const Vector2& point) const
    {
        return point.x >= m_XMin && point.x < m_XMin + m_Width && point.y >= m_YMin && point.y < m_YMin + m_Height;
    }
    // The same on x and y; z is ignored.
    bool Contains(const Vector3& point) const { return Contains(Vector2(point.x, point.y)); }
    // Touching edges do not overlap.
    bool Overlaps(const Rect& other) const
    {
        return other.m_XMin + other.m_Width > m_XMin && other.m_XMin < m_XMin + m_Width && other.m_YMin + other.m_Height > m_YMin &&
               other.m_YMin < m_YMin + m_Height;
    }
    // With allowInverse, both rectangles pass NormalizeEdges first.
    bool Overlaps(const Rect& other, bool allowInverse) const
    {
        if (!allowInverse)
            return Overlaps(other);
        return NormalizeEdges(*this).Overlaps(NormalizeEdges(other));
    }
    // A negative width or height turned around so that both are positive.
    static Rect NormalizeEdges(const Rect& rect)
    {
        Rect result = rect;
        const float xMax = rect.m_XMin + rect.m_Width;
        if (rect.m_XMin > xMax)
        {
            result.m_XMin = xMax;
            result.m_Width = rect.m_XMin - xMax;
        }
        const float yMax = rect.m_YMin + rect.m_Height;
        if (rect.m_YMin > yMax)
        {
            result.m_YMin = yMax;
            result.m_Height = rect.m_YMin - yMax;
        }
        return result;
    }

    // Plain float equality of all four (NaN never equal; != is its negation).
    friend bool operator==(const Rect& a, const Rect& b)
    {
        return a.m_XMin == b.m_XMin && a.m_YMin == b.m_YMin && a.m_Width == b.m_Width && a.m_Height == b.m_Height;
    }
    // The library's float equality of x, y, width, height in order.
    bool Equals(const Rect& other) const
    {
        return ScriptSingleEquals(m_XMin, other.m_XMin) && ScriptSingleEquals(m_YMin, other.m_YMin) &&
               ScriptSingleEquals(m_Width, other.m_Width) && ScriptSingleEquals(m_Height, other.m_Height);
    }
    // False unless `other` is a boxed Rect.
    bool Equals(ScriptingObjectPtr other) const;
    // The second and third terms are width and y.
    int32_t GetHashCode() const
    {
        return ValueTypeSupport::HashOf(m_XMin) ^ (ValueTypeSupport::HashOf(m_Width) << 2) ^ (ValueTypeSupport::HashOf(m_YMin) >> 2) ^
               (ValueTypeSupport::HashOf(m_Height) >> 1);
    }
    ScriptingStringPtr ToString() const;
};
}  // namespace NuvexEngine
