#pragma once
// Test helper: payload bytes written field by field, little-endian, as the
// match record blocks lay them out. Nothing here touches the script runtime.
#include <cstdint>
#include <cstring>
#include <vector>

namespace MatchWireTesting
{
struct Bytes
{
    std::vector<uint8_t> data;

    Bytes& U8(int32_t value)
    {
        data.push_back(static_cast<uint8_t>(value));
        return *this;
    }
    Bytes& I16(int32_t value)
    {
        const uint16_t bits = static_cast<uint16_t>(value);
        return U8(bits & 0xFF).U8(bits >> 8);
    }
    Bytes& I32(int32_t value)
    {
        const uint32_t bits = static_cast<uint32_t>(value);
        for (int32_t shift = 0; shift < 32; shift += 8)
            U8(static_cast<int32_t>((bits >> shift) & 0xFF));
        return *this;
    }
    Bytes& I64(int64_t value)
    {
        const uint64_t bits = static_cast<uint64_t>(value);
        for (int32_t shift = 0; shift < 64; shift += 8)
            U8(static_cast<int32_t>((bits >> shift) & 0xFF));
        return *this;
    }
    Bytes& F64(double value)
    {
        uint64_t bits = 0;
        std::memcpy(&bits, &value, sizeof(bits));
        return I64(static_cast<int64_t>(bits));
    }
    Bytes& Append(const Bytes& other)
    {
        data.insert(data.end(), other.data.begin(), other.data.end());
        return *this;
    }
};

// A full player card (instance id, player id, value, 8 byte values,
// 21 growth values, 3 gear ids) with values derived from the id.
inline Bytes FullCard(int32_t instanceId, int32_t playerId)
{
    Bytes b;
    b.I32(instanceId).I32(playerId).I32(instanceId + 7);
    for (int32_t n = 1; n <= 8; ++n)
        b.U8(n * 10);
    for (int32_t g = 0; g < 21; ++g)
        b.U8(g + 1);
    b.I32(501).I32(502).I32(503);
    return b;
}

// A stat line: the instance id and 18 int16 counters (index i holds base + i,
// counter 0 holds first).
inline Bytes StatLine(int32_t instanceId, int32_t first, int32_t base)
{
    Bytes b;
    b.I32(instanceId).I16(first);
    for (int32_t i = 1; i < 18; ++i)
        b.I16(base + i);
    return b;
}

// A value row: two flag bytes and nine (first, second) pairs of int16.
inline Bytes ValueRow(int32_t flag1, int32_t flag2, int32_t base)
{
    Bytes b;
    b.U8(flag1).U8(flag2);
    for (int32_t v = 0; v < 9; ++v)
        b.I16(base + v).I16(-(base + v));
    return b;
}
}  // namespace MatchWireTesting
