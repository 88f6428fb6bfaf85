#pragma once
// A small HTTP/1.1 server for tests and benchmarks of the web transport: it
// listens on 127.0.0.1 on a port the kernel picks, serves each connection on
// a thread of its own (one request, then the connection closes) and hands
// every request to a handler. With a TLS identity it speaks HTTPS through
// mbed TLS. Stop (or destruction) closes the listener and every open
// connection and waits for their threads.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace LoopbackHttp
{
using HeaderList = std::vector<std::pair<std::string, std::string>>;

struct Request
{
    std::string method;
    std::string target;  // the request line's path and query
    HeaderList headers;
    std::string body;    // de-chunked when it came chunked
    bool chunked = false;
    // The first value of a header (names compare without case), or null.
    const std::string* Header(std::string_view name) const;
};

class Connection;

// What a handler answers through; each call writes straight to the client.
class Responder
{
public:
    explicit Responder(Connection& connection) : m_Connection(connection) {}
    // A whole response; "Content-Length" is added.
    bool Send(int status, const HeaderList& headers, std::string_view body);
    // The status line and headers only, exactly as given; the body follows
    // through SendBody (its framing is the caller's).
    bool SendHead(int status, const HeaderList& headers);
    bool SendBody(const void* bytes, size_t length);
    // True while the client has not closed (checked without reading).
    bool ClientConnected();
    // Blocks until the client closes the connection (or the server stops),
    // discarding whatever it sends.
    void WaitForClientClose();

private:
    Connection& m_Connection;
};

using Handler = std::function<void(const Request&, Responder&)>;

// A certificate authority and a leaf certificate it signed (or a leaf that
// signed itself), in PEM, with the leaf's key.
struct TlsIdentity
{
    std::string authorityPem;  // empty for a self-signed leaf
    std::string leafPem;
    std::string leafKeyPem;
    std::vector<uint8_t> leafDer;
};
// EC P-256 keys; the leaf's common name is `commonName` (the host it serves).
TlsIdentity MakeTlsIdentity(const std::string& commonName, bool selfSigned);

class Server
{
public:
    explicit Server(Handler handler, const TlsIdentity* tls = nullptr);
    ~Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    bool IsRunning() const { return m_ListenFd >= 0; }
    uint16_t Port() const { return m_Port; }
    // "http://127.0.0.1:<port><path>" (https with a TLS identity).
    std::string Url(std::string_view path) const;
    void Stop();
    size_t ConnectionsAccepted() const { return m_Accepted.load(); }

    struct Shared;

private:
    void AcceptLoop();
    std::shared_ptr<Shared> m_Shared;
    int m_ListenFd = -1;
    uint16_t m_Port = 0;
    bool m_Tls = false;
    std::atomic<size_t> m_Accepted{0};
    std::unique_ptr<struct ServerThreads> m_Threads;
};
} // namespace LoopbackHttp
