#pragma once
// ResultCode: the result of a game-server request or of a reply parser, a
// value copied by value. The server's codes 1 to 9999 count as successes,
// 10000 upward as failures; the client's own failures keep code 0 and carry
// a detail (send-failed 0xFFFF, already-pending 0xFFFE). The reply text that
// the protocol attaches to a read result belongs to the protocol's reader.
#include <cstdint>

namespace Game
{
struct ResultCode
{
    uint16_t m_Code;
    uint16_t m_Detail;

    static constexpr ResultCode Ok() { return ResultCode{0, 0}; }
    static constexpr ResultCode SendFailed() { return ResultCode{0, 0xFFFF}; }
    static constexpr ResultCode AlreadyPending() { return ResultCode{0, 0xFFFE}; }
    static constexpr bool IsSuccess(ResultCode result) { return result.m_Code <= 9999 && result.m_Detail == 0; }
    constexpr bool IsSuccess() const { return IsSuccess(*this); }
    constexpr bool operator==(const ResultCode&) const = default;
};
}  // namespace Game
