#include "Runtime/Geometry/PolygonClipping.h"

#include <cmath>

#include "Runtime/Geometry/Intersection.h"
#include "Runtime/Geometry/Plane.h"
#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Math/Vector4.h"

bool ClipPolygonByPlane(const Vector3f* points, size_t count, const Plane& plane, std::vector<Vector3f>& out,
                        std::vector<Vector3f>& newPoints)
{
    out.clear();
    if (count <= 2)
        return false;
    out.reserve(count + 2);
    // Distances are recomputed per edge end rather than kept in a flag array:
    // two dot products per edge cost less than a scratch allocation.
    bool startInside = plane.GetDistanceToPoint(points[0]) >= 0.0f;
    for (size_t i = 0; i < count; ++i)
    {
        const Vector3f& start = points[i];
        const Vector3f& end = points[i + 1 < count ? i + 1 : 0];
        const bool endInside = plane.GetDistanceToPoint(end) >= 0.0f;
        if (startInside != endInside)
        {
            Vector3f crossing;
            if (SegmentHitsPlane(start, end, plane, crossing))
            {
                out.push_back(crossing);
                newPoints.push_back(crossing);
            }
        }
        if (endInside)
            out.push_back(end);
        startInside = endInside;
    }
    return !out.empty();
}

namespace
{
    // One stage of a Sutherland-Hodgman pipeline in clip space. Vertices are
    // fed one at a time and the stage passes its output straight on, so the
    // clipped polygons are never stored: the caller only needs the box around
    // them, and no polygon size can overflow anything.
    //
    // The output order is the batch clipper's (v0, X01, v1, X12, ... vk-1,
    // Xk-1,0): each kept vertex, then the crossing on the edge that leaves it,
    // so the next stage sees the same edges as it would in a stored polygon.
    template <class Distance, class Next>
    class ClipStage
    {
    public:
        ClipStage(Distance distance, Next& next) : m_Distance(distance), m_Next(next) {}

        void Begin() { m_Count = 0; }

        void Add(const Vector4f& v)
        {
            const float f = m_Distance(v);
            if (m_Count == 0)
            {
                m_First = v;
                m_FirstDistance = f;
            }
            else
            {
                Edge(m_Previous, m_PreviousDistance, v, f);
            }
            if (f >= 0.0f)
                m_Next.Add(v);
            m_Previous = v;
            m_PreviousDistance = f;
            ++m_Count;
        }

        // Closes the polygon with the edge from the last vertex to the first.
        void End()
        {
            if (m_Count > 0)
                Edge(m_Previous, m_PreviousDistance, m_First, m_FirstDistance);
            m_Next.End();
        }

    private:
        void Edge(const Vector4f& a, float fa, const Vector4f& b, float fb)
        {
            if (fa * fb < 0.0f)
            {
                const float s = fa / (fa - fb);
                m_Next.Add(a + (b - a) * s);
            }
        }

        Distance m_Distance;
        Next& m_Next;
        Vector4f m_First, m_Previous;
        float m_FirstDistance = 0.0f, m_PreviousDistance = 0.0f;
        size_t m_Count = 0;
    };

    // The end of the pipeline: grows the box by each surviving vertex in
    // normalised device coordinates.
    struct NdcBoxSink
    {
        MinMaxAABB box;

        void Add(const Vector4f& h) { box.Encapsulate(Vector3f(h.x / h.w, h.y / h.w, h.z / h.w)); }
        void End() {}
    };

    struct DistanceToW
    {
        float operator()(const Vector4f& h) const { return h.w; }
    };

    struct DistanceToNear
    {
        float operator()(const Vector4f& h) const { return h.z + h.w; }
    };
}

MinMaxAABB ClipPolygonsToNdcRect(const Vector3f* points, const uint8_t* counts, int polygonCount,
                                 const Matrix4x4f& m)
{
    NdcBoxSink sink;
    ClipStage<DistanceToNear, NdcBoxSink> nearStage(DistanceToNear(), sink);
    ClipStage<DistanceToW, ClipStage<DistanceToNear, NdcBoxSink>> wStage(DistanceToW(), nearStage);

    const Vector3f* p = points;
    for (int i = 0; i < polygonCount; ++i)
    {
        wStage.Begin();
        nearStage.Begin();
        for (int v = 0; v < counts[i]; ++v, ++p)
        {
            const Vector3f& q = *p;
            const Vector4f h(m.Get(0, 0) * q.x + m.Get(0, 1) * q.y + m.Get(0, 2) * q.z + m.Get(0, 3),
                             m.Get(1, 0) * q.x + m.Get(1, 1) * q.y + m.Get(1, 2) * q.z + m.Get(1, 3),
                             m.Get(2, 0) * q.x + m.Get(2, 1) * q.y + m.Get(2, 2) * q.z + m.Get(2, 3),
                             m.Get(3, 0) * q.x + m.Get(3, 1) * q.y + m.Get(3, 2) * q.z + m.Get(3, 3));
            wStage.Add(h);
        }
        wStage.End();
    }

    MinMaxAABB box = sink.box;
    const Vector3f& lo = box.m_Min;
    const Vector3f& hi = box.m_Max;
    if (lo.x > 1.0f || lo.y > 1.0f || lo.z > 1.0f || hi.x < -1.0f || hi.y < -1.0f || hi.z < -1.0f)
        return MinMaxAABB();
    box.m_Min = Max(box.m_Min, Vector3f(-1.0f, -1.0f, -1.0f));
    box.m_Max = Min(box.m_Max, Vector3f(1.0f, 1.0f, 1.0f));
    return box;
}
