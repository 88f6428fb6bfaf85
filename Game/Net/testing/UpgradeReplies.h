#pragma once
// The upgrade family's reply bodies (83xx) as the project's game server
// sends them, after the result code. Nothing here touches the script
// runtime.
#include <cstdint>
#include <vector>
#include "Game/Net/testing/LoginReplies.h"

namespace NetTesting
{
// 8301: int32 ignored, entry id, level, byte N, N x {int32 ignored, value}.
inline std::vector<uint8_t> UpgradeLevelBytes(int32_t entryId, int32_t level, const std::vector<int32_t>& values)
{
    std::vector<uint8_t> out;
    LoginBytes::I32(out, 0x7E7E7E7E);
    LoginBytes::I32(out, entryId);
    LoginBytes::I32(out, level);
    LoginBytes::I8(out, static_cast<uint8_t>(values.size()));
    for (int32_t value : values)
    {
        LoginBytes::I32(out, -1);
        LoginBytes::I32(out, value);
    }
    return out;
}

// 8303: amount kind, amount, value 3, upgrade kind.
inline std::vector<uint8_t> UpgradePurchaseBytes(int32_t amountKind, int32_t amount, int32_t value3, int32_t kind)
{
    std::vector<uint8_t> out;
    for (int32_t value : {amountKind, amount, value3, kind})
        LoginBytes::I32(out, value);
    return out;
}
}  // namespace NetTesting
