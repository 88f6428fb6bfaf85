#pragma once
// ResultCode: the result of a game-server request or of a reply parser, a
// value copied by value. The server's codes 1 to 9999 count as successes,
// 10000 upward as failures; the client's own failures keep code 0 and carry
// a kind (send-failed 0xFFFF, already-pending 0xFFFE; small kinds from
// parsers that find a successful reply inconsistent with the local
// records). A result read from a reply carries a message naming the reply
// opcode; the protocol's reader (ServerProtocol::ReadResultCode) fills it.
//
// GetMessage needs the error-text table and the localized texts, which sit
// above this library: they answer through the lookups the data library
// installs (with none installed the table has no rows and the generic
// label is empty).
#include <cstdint>
#include "Runtime/Scripting/ScriptingApi.h"

namespace Game
{
struct ResultCode
{
    uint16_t m_Code;
    uint16_t m_Detail;  // the kind: 0 none, else a client-side status
    ScriptingStringPtr m_Message = nullptr;  // null for the client's own results

    static constexpr uint16_t kSendFailedKind = 0xFFFF;
    static constexpr uint16_t kAlreadyPendingKind = 0xFFFE;
    // The localized text that heads the generic failure message.
    static constexpr int32_t kGenericTextId = 999018;

    static constexpr ResultCode Ok() { return ResultCode{0, 0, nullptr}; }
    static constexpr ResultCode SendFailed() { return ResultCode{0, kSendFailedKind, nullptr}; }
    static constexpr ResultCode AlreadyPending() { return ResultCode{0, kAlreadyPendingKind, nullptr}; }
    // (code, kind) with no message; (message, kind) with code 0.
    static constexpr ResultCode FromCode(uint16_t code, uint16_t kind) { return ResultCode{code, kind, nullptr}; }
    static constexpr ResultCode FromMessage(ScriptingStringPtr message, uint16_t kind) { return ResultCode{0, kind, message}; }

    static constexpr bool IsSuccess(ResultCode result) { return result.m_Code <= 9999 && result.m_Detail == 0; }
    constexpr bool IsSuccess() const { return IsSuccess(*this); }
    constexpr bool IsServerOk() const { return m_Code < 10000; }
    constexpr bool IsLocalOk() const { return m_Detail == 0; }
    uint16_t get_Code() const { return m_Code; }
    int32_t get_CodeValue() const { return m_Code; }
    void set_Code(uint16_t code) { m_Code = code; }
    uint16_t get_Kind() const { return m_Detail; }
    void set_Kind(uint16_t kind) { m_Detail = kind; }

    // The text a failure popup shows: the error-text table's text of the
    // code; else the generic text with the code (or the kind) and the
    // message; the fixed pending text for already-pending.
    ScriptingStringPtr GetMessage() const;
    // "code <code> kind <kind>", both unsigned.
    ScriptingStringPtr ToString() const;

    // Same code and kind (the message only names the opcode).
    constexpr bool operator==(const ResultCode& other) const { return m_Code == other.m_Code && m_Detail == other.m_Detail; }
};

// The error-text table's text of a code (null or empty: none) and the
// localized text of an id; null keeps "no text".
using ResultTextLookup = ScriptingStringPtr (*)(int32_t code);
void SetResultTextLookups(ResultTextLookup errorText, ResultTextLookup localizedText);
}  // namespace Game
