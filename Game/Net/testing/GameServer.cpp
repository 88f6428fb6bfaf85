#include "Game/Net/testing/GameServer.h"
#include <arpa/inet.h>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <map>
#include <mutex>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include "Runtime/Scripting/ScriptCryptography.h"
#include "Runtime/Scripting/ScriptGuid.h"

namespace NetTesting
{
namespace
{
constexpr size_t kServerHeaderSize = 8;
constexpr int kServerSequenceLimit = 200;
constexpr uint8_t kServerModeAes = 13;
constexpr uint8_t kServerModePlain = 14;
constexpr uint8_t kServerModeXor = 25;
constexpr uint16_t kServerHello = 1;
constexpr uint16_t kServerHelloReply = 2;
constexpr size_t kServerHelloLength = 33;

int ServerNextSequence(int sequence)
{
    return sequence < kServerSequenceLimit ? sequence + 1 : 1;
}

uint16_t ServerReadU16(const uint8_t* at)
{
    return static_cast<uint16_t>(at[0] | (at[1] << 8));
}

bool ServerSendAll(int fd, const uint8_t* bytes, size_t count)
{
    size_t sent = 0;
    while (sent < count)
    {
        const ssize_t wrote = ::send(fd, bytes + sent, count - sent, MSG_NOSIGNAL);
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0)
            return false;
        sent += static_cast<size_t>(wrote);
    }
    return true;
}
}  // namespace

std::vector<uint8_t> EncodeServerFrame(uint16_t opcode, uint8_t mode, uint8_t sequence, const std::vector<uint8_t>& payload, const uint8_t* key)
{
    std::vector<uint8_t> wire = payload;
    if (mode == kServerModeAes && key != nullptr)
    {
        wire.resize(ScriptAesPaddedLength(payload.size()));
        ScriptAesEcbPkcs7Encrypt(key, 16, payload.data(), payload.size(), wire.data());
    }
    else if (mode == kServerModeXor)
    {
        for (uint8_t& byte : wire)
            byte = static_cast<uint8_t>(byte ^ sequence);
    }
    uint32_t sum = 0;
    for (uint8_t byte : wire)
        sum += byte;
    const size_t length = wire.size() + kServerHeaderSize;
    std::vector<uint8_t> frame(kServerHeaderSize);
    frame[0] = static_cast<uint8_t>(length & 0xFF);
    frame[1] = static_cast<uint8_t>((length >> 8) & 0xFF);
    frame[2] = mode;
    frame[3] = sequence;
    frame[4] = static_cast<uint8_t>(sum & 0xFF);
    frame[5] = static_cast<uint8_t>((sum >> 8) & 0xFF);
    frame[6] = static_cast<uint8_t>(opcode & 0xFF);
    frame[7] = static_cast<uint8_t>(opcode >> 8);
    frame.insert(frame.end(), wire.begin(), wire.end());
    return frame;
}

bool GuidBytes(const std::string& text, uint8_t (&out)[16])
{
    ScriptingGuid id;
    if (!ScriptingGuid::TryParseUtf8(text.c_str(), id))
        return false;
    // First group, then the two 16-bit groups, little-endian; then the last
    // eight bytes in text order.
    const uint32_t a = static_cast<uint32_t>(id.a);
    for (int i = 0; i < 4; ++i)
        out[i] = static_cast<uint8_t>(a >> (8 * i));
    out[4] = static_cast<uint8_t>(static_cast<uint16_t>(id.b) & 0xFF);
    out[5] = static_cast<uint8_t>(static_cast<uint16_t>(id.b) >> 8);
    out[6] = static_cast<uint8_t>(static_cast<uint16_t>(id.c) & 0xFF);
    out[7] = static_cast<uint8_t>(static_cast<uint16_t>(id.c) >> 8);
    std::memcpy(out + 8, id.d, 8);
    return true;
}

struct ServerConnection
{
    int id = 0;
    std::mutex writeLock;  // guards fd for writers and sendSequence
    int fd = -1;
    int sendSequence = 0;
    int receiveSequence = 0;  // reader thread only
    bool helloDone = false;   // reader thread only
    std::vector<uint8_t> key; // under the server's lock
    bool closed = false;      // under the server's lock
};

struct GameServer::State
{
    GameServerOptions options;
    int listenFd = -1;
    uint16_t port = 0;
    std::atomic<bool> running{false};
    mutable std::mutex lock;
    std::condition_variable changed;
    std::map<uint16_t, ServerBatch> scripts;
    std::vector<std::shared_ptr<ServerConnection>> connections;
    std::vector<ReceivedFrame> frames;
    std::vector<std::string> errors;
    size_t hellos = 0;
    std::vector<std::pair<std::shared_ptr<ServerConnection>, std::vector<uint8_t>>> splits;
    std::thread acceptor;
    std::vector<std::thread> workers;

    void Error(const std::string& text)
    {
        std::lock_guard<std::mutex> guard(lock);
        errors.push_back(text);
        changed.notify_all();
    }

    // Encodes the batch with its faults and writes it in its style.
    bool Write(const std::shared_ptr<ServerConnection>& connection, const ServerBatch& batch)
    {
        std::vector<uint8_t> key;
        {
            std::lock_guard<std::mutex> guard(lock);
            key = connection->key;
        }
        std::lock_guard<std::mutex> writing(connection->writeLock);
        if (connection->fd < 0)
            return false;
        std::vector<std::vector<uint8_t>> encoded;
        for (const ServerFrame& frame : batch.frames)
        {
            int sequence;
            switch (frame.fault)
            {
                case ServerFault::Replay:
                    sequence = connection->sendSequence > 0 ? connection->sendSequence : 1;
                    break;
                case ServerFault::SkipSequence:
                    connection->sendSequence = ServerNextSequence(ServerNextSequence(connection->sendSequence));
                    sequence = connection->sendSequence;
                    break;
                default:
                    connection->sendSequence = ServerNextSequence(connection->sendSequence);
                    sequence = connection->sendSequence;
                    break;
            }
            std::vector<uint8_t> bytes = EncodeServerFrame(frame.opcode, frame.fault == ServerFault::Garbled ? kServerModePlain : frame.mode,
                                                           static_cast<uint8_t>(sequence), frame.payload, key.size() == 16 ? key.data() : nullptr);
            if (frame.fault == ServerFault::Garbled)
                bytes[2] = frame.mode;
            if (frame.fault == ServerFault::Corrupt)
                bytes[4] = static_cast<uint8_t>(bytes[4] + 1);
            encoded.push_back(std::move(bytes));
        }
        std::vector<uint8_t> joined;
        for (const auto& bytes : encoded)
            joined.insert(joined.end(), bytes.begin(), bytes.end());
        bool ok = true;
        switch (batch.style)
        {
            case WriteStyle::Separate:
                for (const auto& bytes : encoded)
                    ok = ok && ServerSendAll(connection->fd, bytes.data(), bytes.size());
                break;
            case WriteStyle::Joined:
                ok = ServerSendAll(connection->fd, joined.data(), joined.size());
                break;
            case WriteStyle::Split:
            {
                const size_t at = batch.at < joined.size() ? batch.at : joined.size();
                ok = ServerSendAll(connection->fd, joined.data(), at);
                std::lock_guard<std::mutex> guard(lock);
                splits.emplace_back(connection, std::vector<uint8_t>(joined.begin() + static_cast<std::ptrdiff_t>(at), joined.end()));
                break;
            }
            case WriteStyle::Cut:
            {
                const size_t at = batch.at < joined.size() ? batch.at : joined.size();
                ok = ServerSendAll(connection->fd, joined.data(), at);
                ::shutdown(connection->fd, SHUT_RDWR);
                break;
            }
        }
        if (batch.closeAfter)
            ::shutdown(connection->fd, SHUT_RDWR);
        return ok;
    }

    bool CheckHello(const std::shared_ptr<ServerConnection>& connection, uint16_t opcode, uint8_t mode, const std::vector<uint8_t>& payload)
    {
        uint8_t expected[16];
        if (!GuidBytes(options.helloGuidText, expected))
        {
            Error("the server's protocol identifier is not a GUID");
            return false;
        }
        if (opcode != kServerHello || mode != kServerModePlain || payload.size() != kServerHelloLength)
        {
            Error("the first frame is not a hello (opcode " + std::to_string(opcode) + ", " + std::to_string(payload.size()) + " bytes)");
            return false;
        }
        if (std::memcmp(payload.data(), expected, 16) != 0 || payload[16] != 0)
        {
            Error("the hello carries another protocol identifier");
            return false;
        }
        std::lock_guard<std::mutex> guard(lock);
        connection->key.assign(payload.begin() + 17, payload.end());
        return true;
    }

    void AnswerHello(const std::shared_ptr<ServerConnection>& connection, bool good)
    {
        {
            std::lock_guard<std::mutex> guard(lock);
            ++hellos;
            changed.notify_all();
        }
        if (!options.answerHello)
            return;
        ServerBatch reply;
        ServerFrame frame;
        frame.opcode = kServerHelloReply;
        if (options.replaceHelloReply)
            frame.payload = options.helloReplyPayload;
        else
        {
            const uint32_t value = static_cast<uint32_t>(options.helloValue);
            frame.payload = {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value >> 16),
                             static_cast<uint8_t>(value >> 24), good ? options.acceptByte : static_cast<uint8_t>(0)};
        }
        reply.frames.push_back(frame);
        Write(connection, reply);
    }

    // One frame off the front of the bytes; false to end the connection.
    bool TakeFrame(const std::shared_ptr<ServerConnection>& connection, std::vector<uint8_t>& buffer, bool& complete)
    {
        complete = false;
        if (buffer.size() < kServerHeaderSize)
            return true;
        const uint16_t length = ServerReadU16(buffer.data());
        if (length < kServerHeaderSize)
        {
            Error("a frame length below the header: " + std::to_string(length));
            return false;
        }
        if (length > buffer.size())
            return true;
        complete = true;
        const uint8_t mode = buffer[2];
        const uint8_t sequence = buffer[3];
        const uint16_t checksum = ServerReadU16(buffer.data() + 4);
        const uint16_t opcode = ServerReadU16(buffer.data() + 6);
        std::vector<uint8_t> wire(buffer.begin() + kServerHeaderSize, buffer.begin() + length);
        buffer.erase(buffer.begin(), buffer.begin() + length);

        connection->receiveSequence = ServerNextSequence(connection->receiveSequence);
        if (sequence != connection->receiveSequence)
            Error("sequence " + std::to_string(sequence) + " received, " + std::to_string(connection->receiveSequence) + " expected");
        uint32_t sum = 0;
        for (uint8_t byte : wire)
            sum += byte;
        if (static_cast<uint16_t>(sum) != checksum)
            Error("checksum " + std::to_string(checksum) + " received, " + std::to_string(static_cast<uint16_t>(sum)) + " computed");
        std::vector<uint8_t> payload;
        if (mode == kServerModeAes)
        {
            std::vector<uint8_t> key;
            {
                std::lock_guard<std::mutex> guard(lock);
                key = connection->key;
            }
            payload.resize(wire.size());
            size_t plainLength = 0;
            if (key.size() != 16 || !ScriptAesEcbPkcs7Decrypt(key.data(), 16, wire.data(), wire.size(), payload.data(), plainLength))
                Error("an AES payload of opcode " + std::to_string(opcode) + " does not decrypt under the hello's key");
            payload.resize(plainLength);
        }
        else if (mode == kServerModeXor)
        {
            payload = wire;
            for (uint8_t& byte : payload)
                byte = static_cast<uint8_t>(byte ^ sequence);
        }
        else if (mode == kServerModePlain)
            payload = wire;
        else
            Error("payload mode " + std::to_string(mode) + " is not one of the protocol's");

        ServerBatch answer;
        bool scripted = false;
        {
            std::lock_guard<std::mutex> guard(lock);
            frames.push_back(ReceivedFrame{connection->id, opcode, mode, sequence, payload});
            auto found = scripts.find(opcode);
            if (found != scripts.end() && connection->helloDone)
            {
                answer = found->second;
                scripted = true;
            }
            changed.notify_all();
        }
        if (!connection->helloDone)
        {
            connection->helloDone = true;
            AnswerHello(connection, CheckHello(connection, opcode, mode, payload));
            return true;
        }
        if (scripted)
            Write(connection, answer);
        return true;
    }

    void Serve(std::shared_ptr<ServerConnection> connection)
    {
        std::vector<uint8_t> buffer;
        uint8_t chunk[4096];
        for (;;)
        {
            const ssize_t got = ::recv(connection->fd, chunk, sizeof(chunk), 0);
            if (got < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK) && running.load())
                continue;
            if (got <= 0)
                break;
            buffer.insert(buffer.end(), chunk, chunk + got);
            bool complete = true;
            bool alive = true;
            while (alive && complete)
                alive = TakeFrame(connection, buffer, complete);
            if (!alive)
                break;
        }
        {
            std::lock_guard<std::mutex> writing(connection->writeLock);
            ::close(connection->fd);
            connection->fd = -1;
        }
        std::lock_guard<std::mutex> guard(lock);
        connection->closed = true;
        changed.notify_all();
    }

    void AcceptLoop()
    {
        for (;;)
        {
            const int fd = ::accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0)
            {
                if (errno == EINTR)
                    continue;
                return;  // the listener was shut down
            }
            // Reads block with a time-out so a stopping server is noticed.
            timeval timeout = {1, 0};
            setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof(timeout));
            auto connection = std::make_shared<ServerConnection>();
            connection->fd = fd;
            std::lock_guard<std::mutex> guard(lock);
            if (!running.load())
            {
                ::close(fd);
                return;
            }
            connection->id = static_cast<int>(connections.size());
            connections.push_back(connection);
            workers.emplace_back([this, connection] { Serve(connection); });
            changed.notify_all();
        }
    }

    template<class Condition>
    bool WaitFor(int timeoutMs, Condition condition)
    {
        std::unique_lock<std::mutex> guard(lock);
        return changed.wait_for(guard, std::chrono::milliseconds(timeoutMs), condition);
    }

    std::shared_ptr<ServerConnection> Find(int id) const
    {
        std::lock_guard<std::mutex> guard(lock);
        return id >= 0 && static_cast<size_t>(id) < connections.size() ? connections[static_cast<size_t>(id)] : nullptr;
    }
};

GameServer::GameServer(GameServerOptions options) : m_State(std::make_unique<State>())
{
    State& s = *m_State;
    s.options = std::move(options);
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return;
    const int reuse = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof(reuse));
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(s.options.port);
    socklen_t length = sizeof(address);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 || ::listen(fd, 16) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0)
    {
        ::close(fd);
        return;
    }
    s.listenFd = fd;
    s.port = ntohs(address.sin_port);
    s.running = true;
    s.acceptor = std::thread([&s] { s.AcceptLoop(); });
}

GameServer::~GameServer()
{
    Stop();
}

void GameServer::Stop()
{
    State& s = *m_State;
    if (s.listenFd < 0)
        return;
    s.running = false;
    ::shutdown(s.listenFd, SHUT_RDWR);
    if (s.acceptor.joinable())
        s.acceptor.join();
    ::close(s.listenFd);
    s.listenFd = -1;
    std::vector<std::thread> workers;
    std::vector<std::shared_ptr<ServerConnection>> connections;
    {
        std::lock_guard<std::mutex> guard(s.lock);
        workers.swap(s.workers);
        connections = s.connections;
    }
    for (const auto& connection : connections)
    {
        std::lock_guard<std::mutex> writing(connection->writeLock);
        if (connection->fd >= 0)
            ::shutdown(connection->fd, SHUT_RDWR);
    }
    for (std::thread& worker : workers)
        worker.join();
}

bool GameServer::IsRunning() const
{
    return m_State->listenFd >= 0;
}

uint16_t GameServer::Port() const
{
    return m_State->port;
}

void GameServer::Script(uint16_t opcode, ServerBatch batch)
{
    std::lock_guard<std::mutex> guard(m_State->lock);
    m_State->scripts[opcode] = std::move(batch);
}

bool GameServer::Push(int connection, const ServerBatch& batch)
{
    std::shared_ptr<ServerConnection> found = m_State->Find(connection);
    return found != nullptr && m_State->Write(found, batch);
}

void GameServer::ReleaseSplit()
{
    std::vector<std::pair<std::shared_ptr<ServerConnection>, std::vector<uint8_t>>> splits;
    {
        std::lock_guard<std::mutex> guard(m_State->lock);
        splits.swap(m_State->splits);
    }
    for (auto& split : splits)
    {
        std::lock_guard<std::mutex> writing(split.first->writeLock);
        if (split.first->fd >= 0)
            ServerSendAll(split.first->fd, split.second.data(), split.second.size());
    }
}

void GameServer::CloseConnection(int connection)
{
    std::shared_ptr<ServerConnection> found = m_State->Find(connection);
    if (found == nullptr)
        return;
    std::lock_guard<std::mutex> writing(found->writeLock);
    if (found->fd >= 0)
        ::shutdown(found->fd, SHUT_RDWR);
}

bool GameServer::WaitForFrames(size_t count, int timeoutMs)
{
    return m_State->WaitFor(timeoutMs, [&] { return m_State->frames.size() >= count; });
}

bool GameServer::WaitForConnections(size_t count, int timeoutMs)
{
    return m_State->WaitFor(timeoutMs, [&] { return m_State->connections.size() >= count; });
}

bool GameServer::WaitForHellos(size_t count, int timeoutMs)
{
    return m_State->WaitFor(timeoutMs, [&] { return m_State->hellos >= count; });
}

bool GameServer::WaitForClosed(int connection, int timeoutMs)
{
    return m_State->WaitFor(timeoutMs, [&] {
        return connection >= 0 && static_cast<size_t>(connection) < m_State->connections.size() &&
               m_State->connections[static_cast<size_t>(connection)]->closed;
    });
}

std::vector<ReceivedFrame> GameServer::Frames() const
{
    std::lock_guard<std::mutex> guard(m_State->lock);
    return m_State->frames;
}

std::vector<std::string> GameServer::Errors() const
{
    std::lock_guard<std::mutex> guard(m_State->lock);
    return m_State->errors;
}

size_t GameServer::ConnectionCount() const
{
    std::lock_guard<std::mutex> guard(m_State->lock);
    return m_State->connections.size();
}

std::vector<uint8_t> GameServer::Key(int connection) const
{
    std::shared_ptr<ServerConnection> found = m_State->Find(connection);
    if (found == nullptr)
        return {};
    std::lock_guard<std::mutex> guard(m_State->lock);
    return found->key;
}

bool GameServer::IsClosed(int connection) const
{
    std::shared_ptr<ServerConnection> found = m_State->Find(connection);
    if (found == nullptr)
        return false;
    std::lock_guard<std::mutex> guard(m_State->lock);
    return found->closed;
}
}  // namespace NetTesting
