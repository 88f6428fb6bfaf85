#pragma once
// Helpers shared by the math library's tests.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Math/Quaternion.h"

inline ::testing::AssertionResult MatricesNear(const Matrix4x4f& expected, const Matrix4x4f& actual, float tolerance)
{
    if (CompareApproximately(expected, actual, tolerance))
        return ::testing::AssertionSuccess();
    ::testing::AssertionResult failure = ::testing::AssertionFailure();
    for (int r = 0; r < 4; ++r)
    {
        failure << "\n  row " << r << ": expected";
        for (int c = 0; c < 4; ++c)
            failure << " " << expected.Get(r, c);
        failure << "  actual";
        for (int c = 0; c < 4; ++c)
            failure << " " << actual.Get(r, c);
    }
    return failure;
}

inline ::testing::AssertionResult VectorsNear(const Vector3f& expected, const Vector3f& actual, float tolerance)
{
    if (std::fabs(expected.x - actual.x) <= tolerance && std::fabs(expected.y - actual.y) <= tolerance &&
        std::fabs(expected.z - actual.z) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "expected (" << expected.x << ", " << expected.y << ", " << expected.z
                                         << ") actual (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

// Same rotation within tolerance (q and -q match).
inline ::testing::AssertionResult RotationsNear(const Quaternionf& expected, const Quaternionf& actual, float tolerance)
{
    if (CompareApproximately(expected, actual, tolerance))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "expected (" << expected.x << ", " << expected.y << ", " << expected.z
                                         << ", " << expected.w << ") actual (" << actual.x << ", " << actual.y << ", "
                                         << actual.z << ", " << actual.w << ")";
}

// An output buffer with guard bytes on both sides, to prove a routine writes
// exactly the bytes it is asked to. The payload is prefilled with a pattern
// too, so unwritten payload bytes can be detected.
class GuardedBuffer
{
public:
    static constexpr size_t kGuard = 64;
    static constexpr unsigned char kPattern = 0xA5;

    explicit GuardedBuffer(size_t size) : m_Size(size), m_Bytes(size + 2 * kGuard, kPattern) {}

    void* Data() { return m_Bytes.data() + kGuard; }
    const unsigned char* Bytes() const { return m_Bytes.data() + kGuard; }
    size_t Size() const { return m_Size; }

    bool GuardsIntact() const
    {
        for (size_t i = 0; i < kGuard; ++i)
        {
            if (m_Bytes[i] != kPattern || m_Bytes[kGuard + m_Size + i] != kPattern)
                return false;
        }
        return true;
    }

    float FloatAt(size_t byteOffset) const
    {
        float f;
        std::memcpy(&f, Bytes() + byteOffset, 4);
        return f;
    }

    uint32_t WordAt(size_t byteOffset) const
    {
        uint32_t w;
        std::memcpy(&w, Bytes() + byteOffset, 4);
        return w;
    }

private:
    size_t m_Size;
    std::vector<unsigned char> m_Bytes;
};

// A source stream of exactly `size` bytes on the heap, so that the address
// sanitizer flags any read past its end.
class ExactBuffer
{
public:
    explicit ExactBuffer(size_t size) : m_Bytes(size) {}
    void* Data() { return m_Bytes.data(); }
    const char* Begin() const { return reinterpret_cast<const char*>(m_Bytes.data()); }
    const char* End() const { return Begin() + m_Bytes.size(); }
    void PutFloat(size_t byteOffset, float f) { std::memcpy(m_Bytes.data() + byteOffset, &f, 4); }
    void PutWord(size_t byteOffset, uint32_t w) { std::memcpy(m_Bytes.data() + byteOffset, &w, 4); }

private:
    std::vector<unsigned char> m_Bytes;
};

// A deterministic general affine matrix for the tests (rotation, non-uniform
// scale and translation).
inline Matrix4x4f MakeTestTRS(float seed)
{
    Matrix4x4f m;
    Quaternionf q = Normalize(Quaternionf(0.3f + seed, -0.2f, 0.5f * seed + 0.1f, 0.8f));
    m.SetTRS(Vector3f(1.5f + seed, -2.0f, 3.25f * seed), q, Vector3f(1.0f + seed, 2.0f, 0.5f));
    return m;
}
