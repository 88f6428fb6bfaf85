// Game-like contents for the compression benchmarks: serialized-looking
// records whose field names repeat and whose values are random, which LZ4
// compresses about 2.5:1 and has to decode symbol by symbol (neither long
// runs nor incompressible noise; highly repetitive data would let LZMA
// decode at memory speed). The same state gives the same bytes.
#pragma once

#include <cstdint>
#include <cstdio>
#include <vector>

namespace BenchSupport
{
inline std::vector<uint8_t> RecordLikeBytes(size_t size, uint32_t state)
{
    static const char* const kFields[] = {"m_LocalPosition", "m_LocalRotation", "m_LocalScale", "m_Name", "m_PathID",
                                          "m_Enabled", "m_Speed", "m_Pitch"};
    std::vector<uint8_t> out;
    out.reserve(size + 64);
    auto next = [&state] {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    };
    char line[96];
    while (out.size() < size)
    {
        const uint32_t r = next();
        const int n = std::snprintf(line, sizeof(line), "%s: {x: %u.%03u, y: %d}\n", kFields[r % 8], next() % 1000,
                                    next() % 1000, static_cast<int>(next() % 20000) - 10000);
        out.insert(out.end(), line, line + n);
    }
    out.resize(size);
    return out;
}
} // namespace BenchSupport
