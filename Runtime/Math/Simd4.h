#pragma once
// Four-lane float vectors for the math library's own .cpp files (not a public
// header): GCC vector extensions, which become SSE on x86-64 and NEON on
// ARM64 without per-platform code. Loads and stores go through memcpy, so
// they need no alignment and break no aliasing rule.
#include <cstddef>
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

typedef int Mask4 __attribute__((vector_size(16)));

// Two lanes of `a` then two of `b` (each index 0..3): the one shuffle every
// four-lane instruction set does in a single step.
template <int kA0, int kA1, int kB0, int kB1>
inline Simd4f Pick(Simd4f a, Simd4f b)
{
    return __builtin_shufflevector(a, b, kA0, kA1, 4 + kB0, 4 + kB1);
}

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

// Transforms tightly packed float triples (12-byte stride) four at a time,
// without transposing: the three input vectors a = (x0 y0 z0 x1),
// b = (y1 z1 x2 y2), c = (z2 x3 y3 z3) and the three outputs share that
// layout, so each output is a sum of lane-broadcast inputs times matrix rows
// arranged in the same rotating pattern. 48 bytes are read and then 48
// written per step, so in-place use is safe. Returns the number of triples
// done (a multiple of 4); the caller finishes the rest one by one.
template <bool kPoint>
inline ptrdiff_t TransformPackedTriples(const Simd4x4& m, const char* src, char* dst, ptrdiff_t count)
{
    // Column j of the upper 3x3 (and the translation) in the lane patterns
    // (r0 r1 r2 r0), (r1 r2 r0 r1) and (r2 r0 r1 r2).
    const Simd4f xa = Pick<0, 1, 2, 0>(m.c0, m.c0), xb = Pick<1, 2, 0, 1>(m.c0, m.c0), xc = Pick<2, 0, 1, 2>(m.c0, m.c0);
    const Simd4f ya = Pick<0, 1, 2, 0>(m.c1, m.c1), yb = Pick<1, 2, 0, 1>(m.c1, m.c1), yc = Pick<2, 0, 1, 2>(m.c1, m.c1);
    const Simd4f za = Pick<0, 1, 2, 0>(m.c2, m.c2), zb = Pick<1, 2, 0, 1>(m.c2, m.c2), zc = Pick<2, 0, 1, 2>(m.c2, m.c2);
    const Simd4f ta = Pick<0, 1, 2, 0>(m.c3, m.c3), tb = Pick<1, 2, 0, 1>(m.c3, m.c3), tc = Pick<2, 0, 1, 2>(m.c3, m.c3);
    const ptrdiff_t blocks = count / 4;
    for (ptrdiff_t i = 0; i < blocks; ++i)
    {
        const Simd4f a = Load4(src), b = Load4(src + 16), c = Load4(src + 32);

        // Output a: point 0 in lanes 0..2, point 1 in lane 3.
        Simd4f ab = Pick<1, 1, 0, 0>(a, b);   // y0 y0 y1 y1
        Simd4f ab2 = Pick<2, 2, 1, 1>(a, b);  // z0 z0 z1 z1
        Simd4f outA = xa * Pick<0, 0, 0, 3>(a, a) + ya * Pick<0, 0, 0, 2>(ab, ab) + za * Pick<0, 0, 0, 2>(ab2, ab2);

        // Output b: point 1 in lanes 0..1, point 2 in lanes 2..3.
        Simd4f outB = xb * Pick<3, 3, 2, 2>(a, b) + yb * Pick<0, 0, 3, 3>(b, b) + zb * Pick<1, 1, 0, 0>(b, c);

        // Output c: point 2 in lane 0, point 3 in lanes 1..3.
        Simd4f bc = Pick<2, 2, 1, 1>(b, c);   // x2 x2 x3 x3
        Simd4f bc2 = Pick<3, 3, 2, 2>(b, c);  // y2 y2 y3 y3
        Simd4f outC = xc * Pick<0, 2, 2, 2>(bc, bc) + yc * Pick<0, 2, 2, 2>(bc2, bc2) + zc * Pick<0, 3, 3, 3>(c, c);

        if (kPoint)
        {
            outA += ta;
            outB += tb;
            outC += tc;
        }
        Store4(dst, outA);
        Store4(dst + 16, outB);
        Store4(dst + 32, outC);
        src += 48;
        dst += 48;
    }
    return blocks * 4;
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
