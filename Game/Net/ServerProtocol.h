#pragma once
// ServerProtocol: the game's requests to its servers and the parsers of
// their replies, one static class laid out in a unit per opcode family
// (ServerProtocol.cpp holds the shared steps and the login family's first
// request).
//
// Every request follows the same steps: mark the opcode pending in its
// slot's set (refused: AlreadyPending, nothing shown or sent), show the
// wait indicator, write the payload into the session's one shared packet
// and hand it over without interruption (refused: SendFailed; the mark and
// the indicator stay until the reply or the connection's reset). Every
// reply parser ends the request's mark, hides the indicator and reads the
// result code first, reading the rest only on success; so a failing reply
// frees the request to go again at once. Replies are request opcode + 1.
//
// Counts read from a payload size nothing beyond what the payload's
// remaining bytes can hold (ReadCount16, CapacityFor); a negative 16-bit
// count is an end-of-data error. A request list longer than its count type
// holds is refused (SendFailed) before anything is marked or sent.
//
// Main thread only.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "Game/Core/ResultCode.h"

namespace Game
{
class MissionTracker;
class NetSession;
class PacketReader;
class UserInfo;
class PacketWriter;

// Reply record of 7002.
class LoginReply : public ScriptingObject
{
public:
    bool m_ContinueLoading;  // go on with the user-data request
    bool m_ReportFlag;       // only reported to the SDK log
};

class ServerProtocol : public ScriptingObject
{
public:
    static constexpr int32_t kModeAes = 13;
    static constexpr int32_t kModePlain = 14;

    // The result code at the head of a reply: the 16-bit pattern of the
    // wire's int16, kind 0, and for slots 1-4 a message naming the reply
    // opcode. A payload under two bytes raises the reader's end-of-data
    // error.
    static ResultCode ReadResultCode(PacketReader* reader);
    // The payload mode of a request opcode: AES for 7833 and 7926, else plain.
    static int32_t ModeFor(uint16_t opcode);

    // --- The shared steps (the families' request functions and parsers) ---
    // Marks the opcode in its slot's set (slots 1, 2, 4); false when it is
    // pending already. Shows the wait indicator after a mark when asked.
    static bool BeginRequest(int32_t slot, uint16_t opcode, bool indicator);
    // Ends the request's mark and hides the indicator when asked.
    static void EndReply(int32_t slot, uint16_t requestOpcode, bool indicator);
    // A new packet of the opcode in its mode on the session's shared
    // stream; null without a session.
    static PacketWriter* CreatePacket(uint16_t opcode);
    // Hands the packet to the slot's send queue (not at once): Ok or SendFailed.
    static ResultCode SendPacket(PacketWriter* writer, int32_t slot);
    // A list's count read as int16: a negative count raises the reader's
    // end-of-data error.
    static int32_t ReadCount16(PacketReader* reader);
    // How many elements of at least elementSize bytes a list may reserve
    // for a count: no more than the payload's remaining bytes can hold.
    static int32_t CapacityFor(PacketReader* reader, int32_t count, int32_t elementSize);
    // Whether a request list of that size goes under a count of that
    // maximum (255 for a byte count, 32767 for an int16 count).
    static bool CountFits(int32_t size, int32_t maximum) { return size >= 0 && size <= maximum; }

    // --- Shared senders -----------------------------------------------------
    // The signed-in user's account key (SdkUser); the slot only goes to the
    // game log (the key never does). The empty text before sign-in.
    static ScriptingStringPtr GetAccountKey(int32_t slot);
    // A packet holding only the opcode, plain, slot 1, no pending mark and
    // no indicator: Ok when handed over, else SendFailed.
    static ResultCode SendNotice(int32_t opcode);

    // --- Login (70xx) ---------------------------------------------------------
    // 7001: AsciiText account key.
    static ResultCode RequestLogin(ScriptingStringPtr accountKey);
    // 7002: byte continue, byte report flag.
    static ResultCode ParseLoginReply(PacketReader* reader, LoginReply*& reply);

    // --- Shortcuts to the singletons the parsers write to -------------------
    // Each is the singleton's instance, created on first use. The stores of
    // the data hub, the inventory and the group hub join with the families
    // that write to them.
    static NetSession* GetNetSession();
    static UserInfo* GetUserInfo();
    static MissionTracker* GetMissionTracker();
};
}  // namespace Game
