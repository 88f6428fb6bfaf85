#include "Runtime/Geometry/Polygon2D.h"

#include <cmath>

#include "Runtime/Logging/LogAssert.h"

namespace
{
    // The full turn as the float the generator steps by.
    constexpr float kTwoPi = 6.2831855f;

    // A new, empty path under `label`.
    Polygon2D::Path EmptyPath(MemLabelId label)
    {
        return Polygon2D::Path(label);
    }
} // namespace

void ClearPathPoints(Polygon2D::Path& path)
{
    path.clear_dealloc();
}

void AssignPathPoints(Polygon2D::Path& path, const Polygon2D::Path& source)
{
    if (&path == &source)
        return;
    path.assign(source.begin(), source.end());
}

Polygon2D::Path CopyPath(const Polygon2D::Path& source, MemLabelId label)
{
    Polygon2D::Path copy(label);
    copy.assign(source.begin(), source.end());
    return copy;
}

void ClearPolygon2D(Polygon2D& polygon)
{
    Polygon2D::PathList& paths = polygon.GetPaths();
    for (Polygon2D::Path& path : paths)
        path.clear_dealloc();
    paths.clear_dealloc();
}

void Polygon2D::FreePathsFrom(size_t count)
{
    for (size_t i = count; i < m_Paths.size(); ++i)
        m_Paths[i].clear_dealloc();
}

void Polygon2D::ResizePathList(size_t count)
{
    FreePathsFrom(count);
    m_Paths.reserve(count);
    m_Paths.resize_initialized(count, EmptyPath(GetMemoryLabel()));
}

void Polygon2D::ResizePathListFilled(size_t count, const Path& fill, bool exactCapacity)
{
    // Copied before the list moves: `fill` may be one of its paths.
    const Path filler = CopyPath(fill, GetMemoryLabel());
    FreePathsFrom(count);
    const size_t capacity = m_Paths.capacity();
    if (count > capacity)
        m_Paths.reserve(exactCapacity || count >= 2 * capacity ? count : 2 * capacity);
    m_Paths.resize_initialized(count, filler);
}

void Polygon2D::ReplacePathPoints(int32_t index, const Vector2f* points, size_t count)
{
    if (index == 0 && m_Paths.empty())
        ResizePathList(1);
    if (index < 0 || static_cast<size_t>(index) >= m_Paths.size())
    {
        LogEntryFromString("Failed setting path. Index is out of bounds.", 0, "", 27, kLogModeError, 0, 0, 0);
        return;
    }
    if (points == nullptr)
        count = 0;
    // Built aside and swapped in: `points` may lie in the path it replaces.
    Path replacement(GetMemoryLabel());
    replacement.assign(points, points + count);
    m_Paths[static_cast<size_t>(index)].swap(replacement);
}

void Polygon2D::CopyPathsFrom(const PathList& paths)
{
    ResizePathList(paths.size());
    for (size_t i = 0; i < paths.size(); ++i)
        m_Paths[i].assign(paths[i].begin(), paths[i].end());
}

void Polygon2D::OffsetPoints(const Vector2f& offset)
{
    for (Path& path : m_Paths)
    {
        for (Vector2f& point : path)
            point += offset;
    }
}

void Polygon2D::MakeRegularPolygon(int sides, const Vector2f& radii, const Vector2f& center)
{
    ClearPolygon2D(*this);
    ResizePathList(1);
    const size_t count = sides > 0 ? static_cast<size_t>(sides) : 0;
    Path& path = m_Paths[0];
    path.reserve(count);
    path.resize_uninitialized(count);
    if (count == 0)
        return;
    // The angle accumulates in float, step by step.
    const float step = kTwoPi / static_cast<float>(sides);
    float angle = 0.0f;
    for (size_t k = 0; k < count; ++k)
    {
        path[k] = Vector2f(center.x - radii.x * std::sin(angle), center.y + radii.y * std::cos(angle));
        angle += step;
    }
}

void Polygon2D::ZeroNonFinitePoints()
{
    for (Path& path : m_Paths)
    {
        for (Vector2f& point : path)
        {
            if (!std::isfinite(point.x) || !std::isfinite(point.y))
                point = Vector2f::zero;
        }
    }
}

void Polygon2D::MakeUnitSquarePath()
{
    ResizePathList(1);
    Path& path = m_Paths[0];
    path.reserve(4);
    path.push_back(Vector2f(-1.0f, -1.0f));
    path.push_back(Vector2f(1.0f, -1.0f));
    path.push_back(Vector2f(1.0f, 1.0f));
    path.push_back(Vector2f(-1.0f, 1.0f));
}
