#pragma once
// Little-endian payload pieces for the season and league family tests.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

namespace SeasonTesting
{
using SeasonBytes = std::vector<uint8_t>;

inline SeasonBytes SeasonCat(std::initializer_list<SeasonBytes> parts)
{
    SeasonBytes all;
    for (const SeasonBytes& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}
inline SeasonBytes SB(int32_t value) { return {static_cast<uint8_t>(value)}; }
inline SeasonBytes S16(int32_t value) { return {static_cast<uint8_t>(value & 0xFF), static_cast<uint8_t>((value >> 8) & 0xFF)}; }
inline SeasonBytes S32(int32_t value)
{
    SeasonBytes bytes;
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(static_cast<uint8_t>((static_cast<uint32_t>(value) >> shift) & 0xFF));
    return bytes;
}
inline SeasonBytes SeasonOk() { return S16(0); }
// n int32 values from a function of the index.
inline SeasonBytes S32s(int32_t n, const std::function<int32_t(int32_t)>& value)
{
    SeasonBytes bytes;
    for (int32_t i = 0; i < n; ++i)
    {
        SeasonBytes one = S32(value(i));
        bytes.insert(bytes.end(), one.begin(), one.end());
    }
    return bytes;
}
inline SeasonBytes S16s(int32_t n, const std::function<int32_t(int32_t)>& value)
{
    SeasonBytes bytes;
    for (int32_t i = 0; i < n; ++i)
    {
        SeasonBytes one = S16(value(i));
        bytes.insert(bytes.end(), one.begin(), one.end());
    }
    return bytes;
}

}  // namespace SeasonTesting
