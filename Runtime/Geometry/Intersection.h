#pragma once
// Ray, segment and triangle intersections, and the 2D segment helpers.
// Degenerate inputs (parallel rays and segments, flat triangles) report no
// hit rather than dividing by zero. Pure functions; any thread.
struct Plane;
struct Ray;
struct Vector2f;
struct Vector3f;

// The nearest of the planes the ray hits from their front: only planes whose
// normal faces the ray (dot(normal, direction) < -0.000001) count, and only
// hits at t > 0. Returns t and writes the plane's index, or returns -1 and
// writes index -1 when no plane is hit.
float NearestPlaneHit(const Ray& ray, const Plane* planes, int n, int& index);
// Two-sided. False when the ray runs parallel to the plane (|dot(normal,
// direction)| <= 0.000001), leaving t untouched; otherwise writes the ray
// parameter of the hit to t and returns whether it lies ahead (t > 0).
bool RayHitsPlane(const Ray& ray, const Plane& plane, float& t);
// Where segment a-b crosses the plane: false when the segment is parallel
// (within 0.000001) or does not reach the plane; otherwise writes the point.
bool SegmentHitsPlane(const Vector3f& a, const Vector3f& b, const Plane& plane, Vector3f& point);
// Two-sided ray-triangle test (Moeller-Trumbore). On a hit writes the ray
// parameter t >= 0 (an origin on the triangle hits at 0). Triangles flat
// along the ray (|det| < 0.000001) are missed.
bool RayTriangleDistance(const Ray& ray, const Vector3f& a, const Vector3f& b, const Vector3f& c, float& t);
float TriangleArea(const Vector3f& a, const Vector3f& b, const Vector3f& c);
// Segment a-b against the infinite line through c and d: true with the
// crossing point when the lines are not parallel (|cross| > 0.000001) and the
// crossing lies on a-b (parameter in [-0.00001, 1.00001]).
bool SegmentHitsLine2D(const Vector2f& a, const Vector2f& b, const Vector2f& c, const Vector2f& d, Vector2f& point);
// The point of segment a-b closest to p. A zero-length segment gives a.
Vector2f ClosestPointOnSegment2D(const Vector2f& p, const Vector2f& a, const Vector2f& b);
