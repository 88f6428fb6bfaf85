#pragma once
// The project's own game server for tests, benchmarks and development
// (Tools/GameServer runs it by hand). It listens on 127.0.0.1 on a port the
// kernel picks (or a given one) and serves each connection on a thread of
// its own:
// - the first frame must be the hello (opcode 1, plain, 33 bytes: the
//   protocol identifier of the configured GUID text, a 0, the AES key); it
//   is accepted (reply opcode 2: the hello value, then the accept byte) or
//   refused (accept byte 0), or answered with a given reply payload;
// - every later frame is checked as the client's frames must be (length,
//   sequence 1..200 in turn, checksum, payload mode 14, 13 under the
//   hello's key, or 25) and recorded with its restored payload; failures
//   are recorded as errors;
// - a frame whose opcode has a script is answered with the script's batch.
// Batches are written with faults on request: a frame with a corrupt
// checksum, a replayed or a skipped sequence number; the batch's frames in
// separate writes or joined in one, split in two writes (the rest waits for
// ReleaseSplit), cut short (the connection then closes), or followed by
// closing the connection.
//
// Nothing here allocates managed objects: its threads stay outside the
// script runtime. The test thread waits on it only through the Wait
// functions, which block with a time-out.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace NetTesting
{
enum class ServerFault
{
    None,
    Corrupt,       // checksum off by one
    Replay,        // the previous frame's sequence number again
    SkipSequence,  // one sequence number left out
    Garbled        // the payload goes out as given, untransformed by its mode
};

struct ServerFrame
{
    uint16_t opcode = 0;
    uint8_t mode = 14;
    std::vector<uint8_t> payload;
    ServerFault fault = ServerFault::None;
};

enum class WriteStyle
{
    Separate,  // one write per frame
    Joined,    // all frames in one write
    Split,     // the first `at` bytes, then the rest on ReleaseSplit
    Cut        // the first `at` bytes, then the connection closes
};

struct ServerBatch
{
    std::vector<ServerFrame> frames;
    WriteStyle style = WriteStyle::Separate;
    size_t at = 0;
    bool closeAfter = false;
};

struct ReceivedFrame
{
    int connection = 0;
    uint16_t opcode = 0;
    uint8_t mode = 0;
    uint8_t sequence = 0;
    std::vector<uint8_t> payload;  // restored
};

struct GameServerOptions
{
    std::string helloGuidText;  // the protocol identifier the hello must carry
    uint16_t port = 0;          // 0: the kernel picks a free port
    bool answerHello = true;
    uint8_t acceptByte = 1;     // 0 refuses
    int32_t helloValue = 0;
    bool replaceHelloReply = false;
    std::vector<uint8_t> helloReplyPayload;  // sent instead when replaceHelloReply
};

// One whole frame as the protocol lays it out: 8-byte little-endian header
// (length, mode, sequence, checksum of the wire payload, opcode), then the
// payload transformed by the mode (13: AES under the 16-byte key, 25: XOR
// with the sequence's low byte). The writer of both the server and the
// fuzz seeds.
std::vector<uint8_t> EncodeServerFrame(uint16_t opcode, uint8_t mode, uint8_t sequence, const std::vector<uint8_t>& payload,
                                       const uint8_t* key);
// The 16 bytes of a GUID text in the standard layout; false when the text
// is not a GUID.
bool GuidBytes(const std::string& text, uint8_t (&out)[16]);

class GameServer
{
public:
    explicit GameServer(GameServerOptions options);
    ~GameServer();
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    bool IsRunning() const;
    uint16_t Port() const;

    // Answers every later frame of the opcode with the batch (replacing an
    // earlier script of it).
    void Script(uint16_t opcode, ServerBatch batch);
    // Writes a batch to a connection now; false when it is gone.
    bool Push(int connection, const ServerBatch& batch);
    // Writes the held rest of every split batch.
    void ReleaseSplit();
    // Closes a connection from the server's side.
    void CloseConnection(int connection);

    // Block until the condition holds or the time-out passes; true when it
    // holds.
    bool WaitForFrames(size_t count, int timeoutMs = 5000);
    bool WaitForConnections(size_t count, int timeoutMs = 5000);
    bool WaitForHellos(size_t count, int timeoutMs = 5000);
    bool WaitForClosed(int connection, int timeoutMs = 5000);

    std::vector<ReceivedFrame> Frames() const;
    std::vector<std::string> Errors() const;
    size_t ConnectionCount() const;
    // The key the connection's hello carried (empty before it).
    std::vector<uint8_t> Key(int connection) const;
    // Whether the connection has ended (the client closed or it was closed).
    bool IsClosed(int connection) const;
    void Stop();

    struct State;

private:
    std::unique_ptr<State> m_State;
};
}  // namespace NetTesting
