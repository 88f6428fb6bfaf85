#include "Runtime/Math/Quaternion.h"

#include <algorithm>
#include <cmath>

#include "Runtime/Math/FloatConversion.h"
#include "Runtime/Math/Matrix3x3.h"
#include "Runtime/Math/Matrix4x4.h"

Vector3f RotateVectorByQuat(const Quaternionf& q, const Vector3f& v)
{
    // The rotation matrix of q applied to v, without building it.
    float x2 = q.x * 2.0f, y2 = q.y * 2.0f, z2 = q.z * 2.0f;
    float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
    float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
    float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
    return Vector3f((1.0f - (yy + zz)) * v.x + (xy - wz) * v.y + (xz + wy) * v.z,
                    (xy + wz) * v.x + (1.0f - (xx + zz)) * v.y + (yz - wx) * v.z,
                    (xz - wy) * v.x + (yz + wx) * v.y + (1.0f - (xx + yy)) * v.z);
}

bool CompareApproximately(const Quaternionf& a, const Quaternionf& b, float tolerance)
{
    float limit = tolerance * tolerance;
    return SqrMagnitude(a - b) <= limit || SqrMagnitude(a + b) <= limit;
}

void MultiplyQuaternions3(const Quaternionf& a, const Quaternionf& b, const Quaternionf& c, Quaternionf& out)
{
    out = (a * b) * c;
}

Quaternionf EulerToQuaternion(const Vector3f& euler, RotationOrder order)
{
    Vector3f half = euler * 0.5f;
    const Quaternionf qX(std::sin(half.x), 0.0f, 0.0f, std::cos(half.x));
    const Quaternionf qY(0.0f, std::sin(half.y), 0.0f, std::cos(half.y));
    const Quaternionf qZ(0.0f, 0.0f, std::sin(half.z), std::cos(half.z));

    Quaternionf result;
    switch (order)
    {
        case kOrderXYZ: MultiplyQuaternions3(qZ, qY, qX, result); break;
        case kOrderXZY: MultiplyQuaternions3(qY, qZ, qX, result); break;
        case kOrderYZX: MultiplyQuaternions3(qX, qZ, qY, result); break;
        case kOrderYXZ: MultiplyQuaternions3(qZ, qX, qY, result); break;
        case kOrderZXY: MultiplyQuaternions3(qY, qX, qZ, result); break;
        case kOrderZYX: MultiplyQuaternions3(qX, qY, qZ, result); break;
        default: result = Quaternionf::identity; break;
    }
    return result;
}

// ---------------------------------------------------------------------------
// Scalar quaternion-to-Euler conversion (gimbal rule A).
namespace
{
// Products of the quaternion's components and the doubling rule of the
// conversion: a doubled term is the sum of its two products added to itself.
struct QuatTerms
{
    float x, y, z, w;
    float xx, yy, zz, ww;

    explicit QuatTerms(const Quaternionf& q)
        : x(q.x), y(q.y), z(q.z), w(q.w), xx(q.x * q.x), yy(q.y * q.y), zz(q.z * q.z), ww(q.w * q.w) {}
};

float Twice(float t) { return t + t; }

// a * asin(clamp(b, -1, 1)), in double.
float SignedAsin(float a, float b)
{
    double clamped = std::clamp(static_cast<double>(b), -1.0, 1.0);
    return static_cast<float>(a * std::asin(clamped));
}

// The angle left for the last-applied axis when the first-applied one is zeroed.
float GimbalAngle(float A, float B, float C, float D)
{
    return std::atan2(A * D + B * C, B * D - A * C);
}

const float kGimbalThreshold = 0.4999990f;
} // namespace

Vector3f QuaternionToEuler(const Quaternionf& quat, RotationOrder order)
{
    const QuatTerms q(quat);
    const float x = q.x, y = q.y, z = q.z, w = q.w;
    Vector3f e(0.0f, 0.0f, 0.0f);
    switch (order)
    {
        case kOrderXYZ:
        {
            float g = x * z - y * w;
            e.y = SignedAsin(-1.0f, Twice(g));
            if (std::fabs(g) < kGimbalThreshold)
            {
                e.x = std::atan2(Twice(y * z + x * w), q.ww - q.xx - q.yy + q.zz);
                e.z = std::atan2(Twice(x * y + z * w), q.ww + q.xx - q.yy - q.zz);
            }
            else
                e.z = GimbalAngle(x * z - y * w, y * z + x * w, x * z + y * w, x * w - y * z);
            break;
        }
        case kOrderXZY:
        {
            float g = x * y + z * w;
            e.z = SignedAsin(1.0f, Twice(g));
            if (std::fabs(g) < kGimbalThreshold)
            {
                e.x = std::atan2(Twice(x * w - y * z), q.ww - q.xx + q.yy - q.zz);
                e.y = std::atan2(Twice(y * w - x * z), q.ww + q.xx - q.yy - q.zz);
            }
            else
                e.y = GimbalAngle(x * y + z * w, x * w - y * z, x * y - z * w, y * z + x * w);
            break;
        }
        case kOrderYZX:
        {
            float g = x * y - z * w;
            e.z = SignedAsin(-1.0f, Twice(g));
            if (std::fabs(g) < kGimbalThreshold)
            {
                e.x = std::atan2(Twice(y * z + x * w), q.ww - q.xx + q.yy - q.zz);
                e.y = std::atan2(Twice(x * z + y * w), q.ww + q.xx - q.yy - q.zz);
            }
            else
                e.x = GimbalAngle(x * y - z * w, x * z + y * w, x * y + z * w, y * w - x * z);
            break;
        }
        case kOrderYXZ:
        {
            float g = y * z + x * w;
            e.x = SignedAsin(1.0f, Twice(g));
            if (std::fabs(g) < kGimbalThreshold)
            {
                e.y = std::atan2(Twice(y * w - x * z), q.ww - q.xx - q.yy + q.zz);
                e.z = std::atan2(Twice(z * w - x * y), q.ww - q.xx + q.yy - q.zz);
            }
            else
                e.z = GimbalAngle(y * z + x * w, y * w - x * z, y * z - x * w, x * z + y * w);
            break;
        }
        case kOrderZXY:
        {
            float g = y * z - x * w;
            e.x = SignedAsin(-1.0f, Twice(g));
            if (std::fabs(g) < kGimbalThreshold)
            {
                e.y = std::atan2(Twice(x * z + y * w), q.ww - q.xx - q.yy + q.zz);
                e.z = std::atan2(Twice(x * y + z * w), q.ww - q.xx + q.yy - q.zz);
            }
            else
                e.y = GimbalAngle(x * y + z * w, x * w - y * z, x * y - z * w, y * z + x * w);
            break;
        }
        case kOrderZYX:
        {
            float g = x * z + y * w;
            e.y = SignedAsin(1.0f, Twice(g));
            if (std::fabs(g) < kGimbalThreshold)
            {
                e.x = std::atan2(Twice(x * w - y * z), q.ww - q.xx - q.yy + q.zz);
                e.z = std::atan2(Twice(z * w - x * y), q.ww + q.xx - q.yy - q.zz);
            }
            else
                e.x = GimbalAngle(x * z + y * w, z * w - x * y, x * z - y * w, x * y + z * w);
            break;
        }
        default:
            break;
    }
    return e;
}

// ---------------------------------------------------------------------------
// Four-lane quaternion-to-Euler conversion (gimbal rule B), with its own
// polynomial arctangent so that results do not depend on the C library.
namespace
{
float AtanUnit(float t) // 0 <= t <= 1
{
    float u = t * t;
    float p = 0.0078625083f;
    p = p * u - 0.0370131433f;
    p = p * u + 0.0838713571f;
    p = p * u - 0.13487266f;
    p = p * u + 0.198815241f;
    p = p * u - 0.333264589f;
    p = p * u + 0.999999464f;
    return t * p;
}

const float kHalfPi = 1.57079637f;

// atan of a non-negative ratio, infinity included (giving exactly pi/2).
float AtanPositive(float t)
{
    if (t > 1.0f)
        return kHalfPi - AtanUnit(1.0f / t);
    return AtanUnit(t);
}

float PolyAtan2(float n, float d)
{
    // 0/0 would be NaN; a zero numerator gives 0 or pi by the sign of d.
    float ratio = n == 0.0f ? 0.0f : std::fabs(n / d);
    float a = AtanPositive(ratio);
    if (d < 0.0f)
        a = kPI - a;
    return std::copysign(a, n);
}

// asin(s) as atan(|s| / sqrt(1 - s^2)) with the sign of s; s within -1..1.
float PolyAsin(float s)
{
    float a = std::fabs(s);
    float root = std::sqrt(1.0f - s * s);
    return std::copysign(AtanPositive(a / root), s);
}

const float kGimbalSquaredThreshold = 0.99999595f;

struct OrderRule
{
    // For each output axis x, y, z: 0 = atan2, 1 = middle (signed asin).
    int middleAxis;
    float middleSign;
    int firstAxis; // first-applied axis: carries the turn in gimbal lock
    int lastAxis;  // last-applied axis: 0 in gimbal lock
};

const OrderRule kOrderRules[6] = {
    {1, -1.0f, 0, 2}, // XYZ
    {2, 1.0f, 0, 1},  // XZY
    {2, -1.0f, 1, 0}, // YZX
    {0, 1.0f, 1, 2},  // YXZ
    {0, -1.0f, 2, 1}, // ZXY
    {1, 1.0f, 2, 0},  // ZYX
};
} // namespace

Vector4f QuaternionToEulerSimd(const Quaternionf& quat, RotationOrder order)
{
    if (order < 0 || order >= kRotationOrderCount)
        return Vector4f(0.0f, 0.0f, 0.0f, 0.0f);

    const float x = quat.x, y = quat.y, z = quat.z, w = quat.w;
    const float xx = x * x, yy = y * y, zz = z * z, ww = w * w;
    // The lane products: 2w * (x, y, z) and 2 * (xy, yz, zx).
    const float wx2 = 2.0f * w * x, wy2 = 2.0f * w * y, wz2 = 2.0f * w * z;
    const float xy2 = 2.0f * x * y, yz2 = 2.0f * y * z, zx2 = 2.0f * z * x;

    float s = 0.0f;    // the doubled middle-angle argument
    float n[3] = {};   // atan2 numerators of the outer angles, by axis
    float d[3] = {};   // and denominators
    switch (order)
    {
        case kOrderXYZ:
            s = zx2 - wy2;
            n[0] = yz2 + wx2; d[0] = ww - xx - yy + zz;
            n[2] = xy2 + wz2; d[2] = ww + xx - yy - zz;
            break;
        case kOrderXZY:
            s = xy2 + wz2;
            n[0] = wx2 - yz2; d[0] = ww - xx + yy - zz;
            n[1] = wy2 - zx2; d[1] = ww + xx - yy - zz;
            break;
        case kOrderYZX:
            s = xy2 - wz2;
            n[0] = yz2 + wx2; d[0] = ww - xx + yy - zz;
            n[1] = zx2 + wy2; d[1] = ww + xx - yy - zz;
            break;
        case kOrderYXZ:
            s = yz2 + wx2;
            n[1] = wy2 - zx2; d[1] = ww - xx - yy + zz;
            n[2] = wz2 - xy2; d[2] = ww - xx + yy - zz;
            break;
        case kOrderZXY:
            s = yz2 - wx2;
            n[1] = zx2 + wy2; d[1] = ww - xx - yy + zz;
            n[2] = xy2 + wz2; d[2] = ww - xx + yy - zz;
            break;
        case kOrderZYX:
            s = zx2 + wy2;
            n[0] = wx2 - yz2; d[0] = ww - xx - yy + zz;
            n[2] = wz2 - xy2; d[2] = ww + xx - yy - zz;
            break;
        default:
            break;
    }

    const OrderRule& rule = kOrderRules[order];
    float angles[3];
    angles[rule.middleAxis] = rule.middleSign * PolyAsin(std::clamp(s, -1.0f, 1.0f));
    // Written so that a NaN argument takes the gimbal case.
    if (kGimbalSquaredThreshold > s * s)
    {
        for (int axis = 0; axis < 3; ++axis)
            if (axis != rule.middleAxis)
                angles[axis] = PolyAtan2(n[axis], d[axis]);
    }
    else
    {
        const float components[3] = {x, y, z};
        float f = components[rule.firstAxis];
        float a = components[(rule.firstAxis + 1) % 3];
        float b = components[(rule.firstAxis + 2) % 3];
        float ab = a * a + b * b;
        angles[rule.lastAxis] = 0.0f;
        angles[rule.firstAxis] = PolyAtan2(8.0f * f * w * ab, 4.0f * ab * (ww - f * f));
    }
    return Vector4f(angles[0], angles[1], angles[2], 0.0f);
}

// ---------------------------------------------------------------------------

namespace
{
template <class Matrix>
void QuaternionToMatrixImpl(const Quaternionf& q, Matrix& m)
{
    float x2 = q.x * 2.0f, y2 = q.y * 2.0f, z2 = q.z * 2.0f;
    m.Get(0, 0) = 1.0f - (q.y * y2 + q.z * z2);
    m.Get(1, 0) = q.x * y2 + q.w * z2;
    m.Get(2, 0) = q.x * z2 - q.w * y2;
    m.Get(0, 1) = q.x * y2 - q.w * z2;
    m.Get(1, 1) = 1.0f - (q.x * x2 + q.z * z2);
    m.Get(2, 1) = q.y * z2 + q.w * x2;
    m.Get(0, 2) = q.x * z2 + q.w * y2;
    m.Get(1, 2) = q.y * z2 - q.w * x2;
    m.Get(2, 2) = 1.0f - (q.x * x2 + q.y * y2);
}

template <class Matrix>
void MatrixToQuaternionImpl(const Matrix& m, Quaternionf& q)
{
    float trace = m.Get(0, 0) + m.Get(1, 1) + m.Get(2, 2);
    if (trace > 0.0f)
    {
        float s = std::sqrt(trace + 1.0f);
        q.w = 0.5f * s;
        s = 0.5f / s;
        q.x = (m.Get(2, 1) - m.Get(1, 2)) * s;
        q.y = (m.Get(0, 2) - m.Get(2, 0)) * s;
        q.z = (m.Get(1, 0) - m.Get(0, 1)) * s;
    }
    else
    {
        // The largest diagonal element; ties keep the lower index.
        static const int kNext[3] = {1, 2, 0};
        int i = m.Get(1, 1) > m.Get(0, 0) ? 1 : 0;
        if (m.Get(2, 2) > m.Get(i, i))
            i = 2;
        int j = kNext[i];
        int k = kNext[j];
        float s = std::sqrt(m.Get(i, i) - m.Get(j, j) - m.Get(k, k) + 1.0f);
        q[i] = 0.5f * s;
        s = 0.5f / s;
        q.w = (m.Get(k, j) - m.Get(j, k)) * s;
        q[j] = (m.Get(j, i) + m.Get(i, j)) * s;
        q[k] = (m.Get(k, i) + m.Get(i, k)) * s;
    }
    q = Normalize(q);
}
} // namespace

void QuaternionToMatrix(const Quaternionf& q, Matrix3x3f& out)
{
    QuaternionToMatrixImpl(q, out);
}

void QuaternionToMatrix(const Quaternionf& q, Matrix4x4f& out)
{
    QuaternionToMatrixImpl(q, out);
    out.Get(3, 0) = 0.0f;
    out.Get(3, 1) = 0.0f;
    out.Get(3, 2) = 0.0f;
    out.Get(0, 3) = 0.0f;
    out.Get(1, 3) = 0.0f;
    out.Get(2, 3) = 0.0f;
    out.Get(3, 3) = 1.0f;
}

void MatrixToQuaternion(const Matrix3x3f& m, Quaternionf& out)
{
    MatrixToQuaternionImpl(m, out);
}

void MatrixToQuaternion(const Matrix4x4f& m, Quaternionf& out)
{
    MatrixToQuaternionImpl(m, out);
}

Quaternionf FromToQuaternion(const Vector3f& from, const Vector3f& to)
{
    Matrix3x3f m;
    FromToRotationMatrix(from, to, m);
    Quaternionf q;
    MatrixToQuaternion(m, q);
    return q;
}

Quaternionf FromToQuaternionSafe(const Vector3f& from, const Vector3f& to)
{
    float fromLength = Magnitude(from);
    float toLength = Magnitude(to);
    if (fromLength < 1e-5f || toLength < 1e-5f)
        return Quaternionf::identity;
    return FromToQuaternion(from / fromLength, to / toLength);
}

bool LookRotationToQuaternion(const Vector3f& view, const Vector3f& up, Quaternionf& out)
{
    Matrix3x3f m;
    if (!LookRotationToMatrix(view, up, m))
        return false;
    MatrixToQuaternion(m, out);
    return true;
}

Quaternionf Slerp(const Quaternionf& a, const Quaternionf& b, float t)
{
    float d = Dot(a, b);
    Quaternionf target = b;
    if (d < 0.0f)
    {
        // q and -q are the same rotation: take the shorter arc.
        target = -b;
        d = -d;
    }
    if (d < 0.95f)
    {
        float angle = std::acos(d);
        float sinAngle = std::sin(angle);
        return (a * std::sin((1.0f - t) * angle) + target * std::sin(t * angle)) / sinAngle;
    }
    // Close rotations: the sines above lose precision; a normalised linear
    // blend is as good there.
    return Normalize(a + (target - a) * t);
}

float QuaternionAngle(const Quaternionf& a, const Quaternionf& b)
{
    float d = std::fabs(Dot(a, b));
    if (std::isnan(d))
        return 0.0f;
    return 2.0f * std::acos(std::fmin(d, 1.0f));
}
