#include "Runtime/Misc/WeldVertices.h"
#include <cmath>
#include <cstring>
#include "Runtime/Math/Vector3.h"

namespace
{
constexpr int kWeldExtraFloats = 8;
constexpr float kWeldExtraTolerance = 1e-6f;

uint32_t WeldFloatBits(float value)
{
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof(bits));
    return bits;
}

// The hash mixes the three bit patterns with wrapping arithmetic, so that
// positions differing in any component land apart; -0 and +0 compare equal
// but hash apart, which only costs a missed merge of the two.
uint32_t WeldBucket(const Vector3f& p, uint32_t mask)
{
    const uint32_t h = (WeldFloatBits(p.x) + 11u * WeldFloatBits(p.y) - 17u * WeldFloatBits(p.z)) & 0x7fffffffu;
    return ((h >> 12) ^ h ^ (h >> 22)) & mask;
}

bool WeldExtraMatches(const float* a, const float* b)
{
    for (int i = 0; i < 4; ++i)
    {
        if (!(std::fabs(a[i] - b[i]) <= kWeldExtraTolerance))
            return false;
    }
    for (int i = 4; i < kWeldExtraFloats; ++i)
    {
        if (WeldFloatBits(a[i]) != WeldFloatBits(b[i]))
            return false;
    }
    return true;
}
} // namespace

bool WeldVertices(dynamic_array<Vector3f>& positions, dynamic_array<float>& extra, dynamic_array<uint32_t>& remap,
                  dynamic_array<uint32_t>& indices)
{
    const size_t n = positions.size();
    const bool hasExtra = !extra.empty();
    remap.resize_uninitialized(n);
    for (size_t i = 0; i < n; ++i)
        remap[i] = static_cast<uint32_t>(i);
    if (hasExtra && extra.size() != n * kWeldExtraFloats)
        return false;
    // Indices come from mesh data that may be damaged: check them all before
    // anything moves, so a bad mesh is left as it was.
    for (uint32_t index : indices)
    {
        if (index >= n)
            return false;
    }
    if (n == 0)
        return false;

    uint32_t tableSize = 1;
    while (tableSize < n)
        tableSize <<= 1;
    dynamic_array<int32_t> buckets(tableSize, -1, kMemTempAlloc);
    dynamic_array<int32_t> next(n, -1, kMemTempAlloc);

    uint32_t kept = 0;
    for (size_t i = 0; i < n; ++i)
    {
        const Vector3f p = positions[i];
        const uint32_t bucket = WeldBucket(p, tableSize - 1);
        int32_t match = -1;
        for (int32_t k = buckets[bucket]; k != -1; k = next[k])
        {
            const Vector3f& q = positions[k];
            if (q.x != p.x || q.y != p.y || q.z != p.z)
                continue;
            if (hasExtra && !WeldExtraMatches(&extra[size_t(k) * kWeldExtraFloats], &extra[i * kWeldExtraFloats]))
                continue;
            match = k;
            break;
        }
        if (match != -1)
        {
            remap[i] = static_cast<uint32_t>(match);
            continue;
        }
        remap[i] = kept;
        positions[kept] = p;
        if (hasExtra)
            std::memmove(&extra[size_t(kept) * kWeldExtraFloats], &extra[i * kWeldExtraFloats], sizeof(float) * kWeldExtraFloats);
        next[kept] = buckets[bucket];
        buckets[bucket] = static_cast<int32_t>(kept);
        ++kept;
    }

    if (kept == n)
        return false;
    positions.resize_uninitialized(kept);
    if (hasExtra)
        extra.resize_uninitialized(size_t(kept) * kWeldExtraFloats);
    for (uint32_t& index : indices)
        index = remap[index];
    return true;
}

bool WeldVertexPositions(dynamic_array<Vector3f>& positions, dynamic_array<uint32_t>& remap,
                         dynamic_array<uint32_t>& indices)
{
    dynamic_array<float> none(kMemTempAlloc);
    return WeldVertices(positions, none, remap, indices);
}
