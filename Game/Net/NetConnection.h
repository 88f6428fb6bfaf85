#pragma once
// NetConnection: one connection slot's protocol state: its sequence
// counters, its payload cipher and its state; and the two frame operations.
//
// A frame is an 8-byte little-endian header (total length, payload mode,
// sequence number, checksum, opcode) followed by the transformed payload.
// Each direction counts 1, 2, ..., 200, 1, ...; 0 is never sent. The
// checksum is the 16-bit sum of the payload bytes as they are on the wire.
//
// The socket side: the TCP client of the slot and its stream (set when the
// connect completes), opened with a fresh cipher for every connect. A
// connection opened without an address family has no client: its frames
// are built and parsed in memory only (tests, the fuzz target).
#include "Game/Core/GameScriptClass.h"
#include "Game/Net/NetProtocol.h"
#include "Runtime/Scripting/ScriptSockets.h"

namespace Game
{
class PacketCipher;
class SendItem;

class NetConnection : public ScriptingObject
{
public:
    ScriptingTcpClient* m_Client;
    ScriptingNetworkStream* m_Stream;
    int32_t m_Slot;
    int32_t m_SendSequence;
    int32_t m_ReceiveSequence;
    PacketCipher* m_Cipher;
    ConnectionState m_State;
    float m_KeepAliveDue;  // realtime second after which a keep-alive is due; 0: not scheduled
    bool m_Paused;
    float m_PauseTime;     // realtime second the pause notice was sent

    static constexpr int16_t kHeaderSize = 8;
    // Seconds between keep-alives, and the socket time-outs of a connection.
    static constexpr float kKeepAliveSeconds = 180.0f;
    static constexpr int32_t kSocketTimeoutMs = 1000;
    static constexpr int32_t kSequenceLimit = 200;
    // The longest frame the 16-bit length field can carry, and so the
    // longest payload after its transform.
    static constexpr int32_t kMaxFrameLength = 65535;
    static constexpr int32_t kMaxPayloadLength = kMaxFrameLength - kHeaderSize;

    // Slot 5 (none), counters 0, no cipher.
    void Construct();
    // Closes any previous client, takes the slot, sets both counters to 0,
    // makes a new cipher with a fresh key (the previous one is discarded)
    // and a new TCP client of the family (none for Unspecified). The
    // client's SocketException propagates.
    void Open(int32_t slot, ScriptingAddressFamily family);
    // In memory: no client.
    void Open(int32_t slot) { Open(slot, ScriptingAddressFamily::Unspecified); }
    // The TCP connect has completed: takes the client's stream, counters 0,
    // 1000 ms receive and send time-outs, HelloSent.
    void OnConnected();
    // Shuts a connected socket down for receiving and closes it, drops the
    // client and the stream; counters 0, no cipher, Disconnected. Never
    // raises.
    void Close();
    // False without a client. A zero-wait readability test: not readable
    // means alive; readable, a one-byte peek: a byte means alive, nothing
    // (the peer closed) or an error means dead.
    bool CheckAlive();
    // The same test for the receive step, which goes on to read: answers
    // the bytes that can be read now (0 when nothing has arrived), or -1
    // when the peer is gone. A readable socket with bytes waiting needs no
    // peek.
    int32_t CheckAliveAndAvailable();
    // Client present and connected.
    bool IsConnected();
    float get_KeepAliveDue() const { return m_KeepAliveDue; }
    // The next keep-alive falls due 180 seconds after now.
    void Touch(float now) { m_KeepAliveDue = now + kKeepAliveSeconds; }

    int32_t get_Slot() const { return m_Slot; }
    int32_t get_SendSequence() const { return m_SendSequence; }
    int32_t get_ReceiveSequence() const { return m_ReceiveSequence; }
    ConnectionState get_State() const { return m_State; }
    void set_State(ConnectionState state) { m_State = state; }
    // A copy of the cipher's key; null without a cipher.
    ScriptingArrayOf<uint8_t>* Key();

    // Advance a counter: below the limit by one, at (or above) it to 1.
    int32_t NextSendSequence();
    int32_t NextReceiveSequence();

    // The length a payload of this many bytes has on the wire in the mode.
    static int32_t TransformedLength(int32_t mode, int32_t payloadLength);

    // Writes the item's transformed payload into its stream at offset + 8
    // and answers the header's checksum, length and sequence (the header
    // itself is written by the caller). The item's stream must be set. An
    // AES item on a connection without a cipher, or a payload too long for
    // a frame, raises InvalidOperationException and moves no counter.
    void BuildFrame(SendItem* item, int32_t offset, uint16_t& checksum, int16_t& length, uint8_t& sequence);
    // Takes one frame off the front of bytes[0, available): the restored
    // payload, or null when the frame is incomplete (fewer than 8 bytes, or
    // fewer than its length field; no counter moves) or rejected (wrong
    // sequence, no payload, bad checksum, failed decrypt; one receive number
    // is used up and the reason logged). The length output is the length
    // field, or 8 when the field is below 8, so a caller that drops a
    // rejected frame always steps over at least its header.
    ScriptingArrayOf<uint8_t>* ParseFrame(ScriptingArrayOf<uint8_t>* bytes, int32_t available, uint16_t& opcode, uint16_t& length);
    // Native form over raw bytes.
    ScriptingArrayOf<uint8_t>* ParseFrameBytes(const uint8_t* bytes, int32_t available, uint16_t& opcode, uint16_t& length);
};
}  // namespace Game
