#include "Runtime/Math/Vector3.h"

#include <cmath>

Vector3f NormalizeRobust(const Vector3f& v, float& invLength, float& maxComponent, float tolerance)
{
    float c[3] = {v.x, v.y, v.z};
    float magnitude[3];
    for (int i = 0; i < 3; ++i)
    {
        magnitude[i] = std::fabs(c[i]);
        if (magnitude[i] <= tolerance)
        {
            c[i] = 0.0f;
            magnitude[i] = 0.0f;
        }
    }

    // The largest magnitude; ties keep the earlier component.
    int largest = 0;
    if (magnitude[1] > magnitude[largest])
        largest = 1;
    if (magnitude[2] > magnitude[largest])
        largest = 2;

    const float m = magnitude[largest];
    if (m == 0.0f)
    {
        invLength = 0.0f;
        maxComponent = 1.0f;
        return Vector3f(0.0f, 1.0f, 0.0f);
    }

    // Dividing by the largest magnitude keeps the squares from over- or
    // underflowing; the largest component itself becomes +-1.
    const int a = (largest + 1) % 3;
    const int b = (largest + 2) % 3;
    float scaledA = c[a] / m;
    float scaledB = c[b] / m;
    double lengthSquared = static_cast<double>(scaledA) * scaledA + static_cast<double>(scaledB) * scaledB + 1.0;
    float inv = static_cast<float>(1.0 / std::sqrt(lengthSquared));

    float result[3];
    result[a] = scaledA * inv;
    result[b] = scaledB * inv;
    result[largest] = std::copysign(inv, c[largest]);
    invLength = inv;
    maxComponent = m;
    return Vector3f(result[0], result[1], result[2]);
}

Vector3f NormalizeRobustWithLength(const Vector3f& v, float& invLength, float tolerance)
{
    float inv;
    float maxComponent;
    Vector3f result = NormalizeRobust(v, inv, maxComponent, tolerance);
    invLength = inv / maxComponent;
    return result;
}

void OrthoNormalize(Vector3f& a, Vector3f& b)
{
    float aLength = Magnitude(a);
    a = aLength > 1e-5f ? a / aLength : Vector3f(1.0f, 0.0f, 0.0f);

    b = b - a * Dot(a, b);
    float bLength = Magnitude(b);
    b = bLength < 1e-5f ? OrthoNormalVector(a) : b / bLength;
}

Vector3f OrthoNormalVector(const Vector3f& n)
{
    const float kInvSqrt2 = 0.70710677f;
    if (std::fabs(n.z) > kInvSqrt2)
    {
        // In the y-z plane.
        float k = 1.0f / std::sqrt(n.y * n.y + n.z * n.z);
        return Vector3f(0.0f, -n.z * k, n.y * k);
    }
    // In the x-y plane.
    float k = 1.0f / std::sqrt(n.x * n.x + n.y * n.y);
    return Vector3f(-n.y * k, n.x * k, 0.0f);
}
