#pragma once
// Four-lane float vectors for the math library's own .cpp files (not a public
// header): GCC vector extensions, which become SSE on x86-64 and NEON on
// ARM64 without per-platform code. Loads and stores go through memcpy, so
// they need no alignment and break no aliasing rule.
#include <cstring>

typedef float Simd4f __attribute__((vector_size(16)));

inline Simd4f Load4(const void* p)
{
    Simd4f v;
    std::memcpy(&v, p, 16);
    return v;
}

// Reads exactly 12 bytes; the fourth lane is 0.
inline Simd4f Load3(const void* p)
{
    float f[3];
    std::memcpy(f, p, 12);
    return Simd4f{f[0], f[1], f[2], 0.0f};
}

inline void Store4(void* p, Simd4f v) { std::memcpy(p, &v, 16); }

// Writes exactly 12 bytes.
inline void Store3(void* p, Simd4f v) { std::memcpy(p, &v, 12); }

inline Simd4f Splat(float f) { return Simd4f{f, f, f, f}; }

// The four columns of a column-major 4x4 matrix held in registers.
struct Simd4x4
{
    Simd4f c0, c1, c2, c3;
};

inline Simd4x4 LoadMatrix(const float* m)
{
    return Simd4x4{Load4(m), Load4(m + 4), Load4(m + 8), Load4(m + 12)};
}

inline void StoreMatrix(float* m, const Simd4x4& v)
{
    Store4(m, v.c0);
    Store4(m + 4, v.c1);
    Store4(m + 8, v.c2);
    Store4(m + 12, v.c3);
}

// c0 * x + c1 * y + c2 * z + c3: a point through the matrix, no divide.
inline Simd4f TransformPoint(const Simd4x4& m, float x, float y, float z)
{
    return m.c0 * Splat(x) + m.c1 * Splat(y) + m.c2 * Splat(z) + m.c3;
}

// c0 * x + c1 * y + c2 * z: a direction through the upper 3x3.
inline Simd4f TransformDirection(const Simd4x4& m, float x, float y, float z)
{
    return m.c0 * Splat(x) + m.c1 * Splat(y) + m.c2 * Splat(z);
}

// lhs * column `r` of a right-hand matrix.
inline Simd4f MultiplyColumn(const Simd4x4& lhs, Simd4f r)
{
    return lhs.c0 * Splat(r[0]) + lhs.c1 * Splat(r[1]) + lhs.c2 * Splat(r[2]) + lhs.c3 * Splat(r[3]);
}

inline Simd4x4 Multiply(const Simd4x4& lhs, const Simd4x4& rhs)
{
    return Simd4x4{MultiplyColumn(lhs, rhs.c0), MultiplyColumn(lhs, rhs.c1),
                   MultiplyColumn(lhs, rhs.c2), MultiplyColumn(lhs, rhs.c3)};
}

// Transforms one vertex's position (layout 0), position and normal (layout 1)
// or position, normal and tangent (layout 2) from `src` (normal at byte 12,
// tangent at byte 24) to `dst` in the same layout. Positions take the
// translation, normals and tangents only the upper 3x3; the tangent's w is
// copied. Attributes before the last are loaded and stored 16 bytes wide (the
// next attribute's bytes are read or overwritten right after); the last one
// is too unless kExactLoad / kExactStore ask for exactly 12 bytes, as they
// must at the end of a stream.
template <int kLayout, bool kExactLoad, bool kExactStore>
inline void TransformVertexAttributes(const Simd4x4& m, const char* src, char* dst)
{
    Simd4f p = (kExactLoad && kLayout == 0) ? Load3(src) : Load4(src);
    Simd4f rp = TransformPoint(m, p[0], p[1], p[2]);
    if (kLayout == 0)
    {
        if (kExactStore)
            Store3(dst, rp);
        else
            Store4(dst, rp);
        return;
    }
    Store4(dst, rp);

    Simd4f n = (kExactLoad && kLayout == 1) ? Load3(src + 12) : Load4(src + 12);
    Simd4f rn = TransformDirection(m, n[0], n[1], n[2]);
    if (kLayout == 1)
    {
        if (kExactStore)
            Store3(dst + 12, rn);
        else
            Store4(dst + 12, rn);
        return;
    }
    Store4(dst + 12, rn);

    Simd4f t = Load4(src + 24);
    Simd4f rt = TransformDirection(m, t[0], t[1], t[2]);
    rt[3] = t[3];
    Store4(dst + 24, rt);
}
