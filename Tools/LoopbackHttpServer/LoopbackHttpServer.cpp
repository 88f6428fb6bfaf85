#include "Tools/LoopbackHttpServer/LoopbackHttpServer.h"

#include <mbedtls/ctr_drbg.h>
#include <mbedtls/ecp.h>
#include <mbedtls/entropy.h>
#include <mbedtls/error.h>
#include <mbedtls/pk.h>
#include <mbedtls/ssl.h>
#include <mbedtls/x509_crt.h>


#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <strings.h>
#include <thread>

namespace LoopbackHttp
{
namespace
{
bool LoopbackSameText(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

std::string_view LoopbackTrim(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

const char* LoopbackReason(int status)
{
    switch (status)
    {
        case 200: return "OK";
        case 201: return "Created";
        case 204: return "No Content";
        case 301: return "Moved Permanently";
        case 302: return "Found";
        case 303: return "See Other";
        case 304: return "Not Modified";
        case 307: return "Temporary Redirect";
        case 400: return "Bad Request";
        case 401: return "Unauthorized";
        case 404: return "Not Found";
        case 500: return "Internal Server Error";
        default: return "Status";
    }
}

struct LoopbackRandom
{
    mbedtls_entropy_context entropy;
    mbedtls_ctr_drbg_context drbg;
    LoopbackRandom()
    {
        mbedtls_entropy_init(&entropy);
        mbedtls_ctr_drbg_init(&drbg);
        static const char kPersonal[] = "loopback-http";
        if (mbedtls_ctr_drbg_seed(&drbg, mbedtls_entropy_func, &entropy, reinterpret_cast<const unsigned char*>(kPersonal),
                                  sizeof(kPersonal) - 1) != 0)
            throw std::runtime_error("loopback server: no random seed");
    }
    ~LoopbackRandom()
    {
        mbedtls_ctr_drbg_free(&drbg);
        mbedtls_entropy_free(&entropy);
    }
};

struct LoopbackKey
{
    mbedtls_pk_context pk;
    explicit LoopbackKey(LoopbackRandom& random)
    {
        mbedtls_pk_init(&pk);
        if (mbedtls_pk_setup(&pk, mbedtls_pk_info_from_type(MBEDTLS_PK_ECKEY)) != 0 ||
            mbedtls_ecp_gen_key(MBEDTLS_ECP_DP_SECP256R1, mbedtls_pk_ec(pk), mbedtls_ctr_drbg_random, &random.drbg) != 0)
            throw std::runtime_error("loopback server: key generation failed");
    }
    ~LoopbackKey() { mbedtls_pk_free(&pk); }
    std::string Pem()
    {
        std::vector<unsigned char> buffer(4096);
        if (mbedtls_pk_write_key_pem(&pk, buffer.data(), buffer.size()) != 0)
            throw std::runtime_error("loopback server: key export failed");
        return std::string(reinterpret_cast<const char*>(buffer.data()));
    }
};

std::string LoopbackWriteCertificate(LoopbackRandom& random, LoopbackKey& subject, LoopbackKey& issuer,
                                     const std::string& subjectName, const std::string& issuerName, bool authority,
                                     int serialNumber)
{
    mbedtls_x509write_cert writer;
    mbedtls_x509write_crt_init(&writer);
    mbedtls_mpi serial;
    mbedtls_mpi_init(&serial);
    mbedtls_mpi_lset(&serial, serialNumber);
    mbedtls_x509write_crt_set_version(&writer, MBEDTLS_X509_CRT_VERSION_3);
    mbedtls_x509write_crt_set_md_alg(&writer, MBEDTLS_MD_SHA256);
    mbedtls_x509write_crt_set_subject_key(&writer, &subject.pk);
    mbedtls_x509write_crt_set_issuer_key(&writer, &issuer.pk);
    int failed = mbedtls_x509write_crt_set_subject_name(&writer, subjectName.c_str());
    failed |= mbedtls_x509write_crt_set_issuer_name(&writer, issuerName.c_str());
    failed |= mbedtls_x509write_crt_set_serial(&writer, &serial);
    failed |= mbedtls_x509write_crt_set_validity(&writer, "20200101000000", "20991231235959");
    failed |= mbedtls_x509write_crt_set_basic_constraints(&writer, authority ? 1 : 0, -1);
    if (authority)
        failed |= mbedtls_x509write_crt_set_key_usage(&writer, MBEDTLS_X509_KU_KEY_CERT_SIGN | MBEDTLS_X509_KU_CRL_SIGN);
    std::vector<unsigned char> buffer(4096);
    failed |= mbedtls_x509write_crt_pem(&writer, buffer.data(), buffer.size(), mbedtls_ctr_drbg_random, &random.drbg);
    mbedtls_mpi_free(&serial);
    mbedtls_x509write_crt_free(&writer);
    if (failed != 0)
        throw std::runtime_error("loopback server: certificate writing failed");
    return std::string(reinterpret_cast<const char*>(buffer.data()));
}

std::vector<uint8_t> LoopbackPemToDer(const std::string& pem)
{
    mbedtls_x509_crt parsed;
    mbedtls_x509_crt_init(&parsed);
    std::vector<uint8_t> der;
    if (mbedtls_x509_crt_parse(&parsed, reinterpret_cast<const unsigned char*>(pem.c_str()), pem.size() + 1) == 0)
        der.assign(parsed.raw.p, parsed.raw.p + parsed.raw.len);
    mbedtls_x509_crt_free(&parsed);
    return der;
}
} // namespace

const std::string* Request::Header(std::string_view name) const
{
    for (const auto& [key, value] : headers)
    {
        if (LoopbackSameText(key, name))
            return &value;
    }
    return nullptr;
}

TlsIdentity MakeTlsIdentity(const std::string& commonName, bool selfSigned)
{
    LoopbackRandom random;
    TlsIdentity identity;
    LoopbackKey leafKey(random);
    std::string leafName = "CN=" + commonName + ",O=Nuvex Loopback";
    if (selfSigned)
    {
        identity.leafPem = LoopbackWriteCertificate(random, leafKey, leafKey, leafName, leafName, false, 1);
    }
    else
    {
        LoopbackKey authorityKey(random);
        std::string authorityName = "CN=Nuvex Loopback Test Authority,O=Nuvex Loopback";
        identity.authorityPem = LoopbackWriteCertificate(random, authorityKey, authorityKey, authorityName, authorityName, true, 1);
        identity.leafPem = LoopbackWriteCertificate(random, leafKey, authorityKey, leafName, authorityName, false, 2);
    }
    identity.leafKeyPem = leafKey.Pem();
    identity.leafDer = LoopbackPemToDer(identity.leafPem);
    return identity;
}

struct ServerThreads
{
    std::thread acceptor;
    std::vector<std::thread> connections;
};

struct Server::Shared
{
    Handler handler;
    bool tls = false;
    mbedtls_x509_crt chain;
    mbedtls_pk_context key;
    std::mutex lock;
    std::vector<int> openFds;
    bool stopping = false;

    Shared() { mbedtls_x509_crt_init(&chain); mbedtls_pk_init(&key); }
    ~Shared() { mbedtls_x509_crt_free(&chain); mbedtls_pk_free(&key); }
};

class Connection
{
public:
    Connection(std::shared_ptr<Server::Shared> shared, int fd) : m_Shared(std::move(shared)), m_Fd(fd) {}
    ~Connection()
    {
        if (m_TlsReady)
            mbedtls_ssl_close_notify(&m_Ssl);
        if (m_Shared->tls)
        {
            mbedtls_ssl_free(&m_Ssl);
            mbedtls_ssl_config_free(&m_Config);
        }
        ::shutdown(m_Fd, SHUT_RDWR);
        {
            std::lock_guard<std::mutex> guard(m_Shared->lock);
            std::erase(m_Shared->openFds, m_Fd);
        }
        ::close(m_Fd);
    }

    void Serve();
    void WaitForClose()
    {
        m_Buffer.clear();
        while (ReadMore() != 0)
            m_Buffer.clear();
    }
    bool Write(const void* bytes, size_t length);
    bool ClientConnected()
    {
        pollfd entry{m_Fd, static_cast<short>(POLLRDHUP), 0};
        return ::poll(&entry, 1, 0) == 0 || (entry.revents & (POLLRDHUP | POLLHUP | POLLERR)) == 0;
    }

private:
    bool StartTls();
    // Bytes read into the buffer; 0 at the end or on an error.
    size_t ReadMore();
    bool ReadRequest(Request& request);
    bool ReadExactly(size_t count, std::string& out);
    bool ReadLine(std::string& line);

    static int SendCallback(void* self, const unsigned char* bytes, size_t length);
    static int RecvCallback(void* self, unsigned char* bytes, size_t length);

    std::shared_ptr<Server::Shared> m_Shared;
    int m_Fd;
    std::unique_ptr<LoopbackRandom> m_Random;
    mbedtls_ssl_config m_Config;
    mbedtls_ssl_context m_Ssl;
    bool m_TlsReady = false;
    std::string m_Buffer;
};

int Connection::SendCallback(void* self, const unsigned char* bytes, size_t length)
{
    ssize_t sent = ::send(static_cast<Connection*>(self)->m_Fd, bytes, length, MSG_NOSIGNAL);
    return sent < 0 ? MBEDTLS_ERR_SSL_INTERNAL_ERROR : static_cast<int>(sent);
}

int Connection::RecvCallback(void* self, unsigned char* bytes, size_t length)
{
    ssize_t got = ::recv(static_cast<Connection*>(self)->m_Fd, bytes, length, 0);
    if (got == 0)
        return MBEDTLS_ERR_SSL_PEER_CLOSE_NOTIFY;
    return got < 0 ? MBEDTLS_ERR_SSL_INTERNAL_ERROR : static_cast<int>(got);
}

bool Connection::StartTls()
{
    m_Random = std::make_unique<LoopbackRandom>();
    mbedtls_ssl_config_init(&m_Config);
    mbedtls_ssl_init(&m_Ssl);
    if (mbedtls_ssl_config_defaults(&m_Config, MBEDTLS_SSL_IS_SERVER, MBEDTLS_SSL_TRANSPORT_STREAM, MBEDTLS_SSL_PRESET_DEFAULT) != 0)
        return false;
    mbedtls_ssl_conf_rng(&m_Config, mbedtls_ctr_drbg_random, &m_Random->drbg);
    if (mbedtls_ssl_conf_own_cert(&m_Config, &m_Shared->chain, &m_Shared->key) != 0 || mbedtls_ssl_setup(&m_Ssl, &m_Config) != 0)
        return false;
    mbedtls_ssl_set_bio(&m_Ssl, this, &Connection::SendCallback, &Connection::RecvCallback, nullptr);
    int result = 0;
    while ((result = mbedtls_ssl_handshake(&m_Ssl)) != 0)
    {
        if (result != MBEDTLS_ERR_SSL_WANT_READ && result != MBEDTLS_ERR_SSL_WANT_WRITE)
            return false;
    }
    m_TlsReady = true;
    return true;
}

size_t Connection::ReadMore()
{
    char chunk[16384];
    ssize_t got = 0;
    if (m_Shared->tls)
    {
        do
            got = mbedtls_ssl_read(&m_Ssl, reinterpret_cast<unsigned char*>(chunk), sizeof(chunk));
        while (got == MBEDTLS_ERR_SSL_WANT_READ || got == MBEDTLS_ERR_SSL_WANT_WRITE);
    }
    else
    {
        do
            got = ::recv(m_Fd, chunk, sizeof(chunk), 0);
        while (got < 0 && errno == EINTR);
    }
    if (got <= 0)
        return 0;
    m_Buffer.append(chunk, static_cast<size_t>(got));
    return static_cast<size_t>(got);
}

bool Connection::ReadLine(std::string& line)
{
    for (;;)
    {
        size_t end = m_Buffer.find("\r\n");
        if (end != std::string::npos)
        {
            line = m_Buffer.substr(0, end);
            m_Buffer.erase(0, end + 2);
            return true;
        }
        if (m_Buffer.size() > 65536 || ReadMore() == 0)
            return false;
    }
}

bool Connection::ReadExactly(size_t count, std::string& out)
{
    while (m_Buffer.size() < count)
    {
        if (ReadMore() == 0)
            return false;
    }
    out.append(m_Buffer, 0, count);
    m_Buffer.erase(0, count);
    return true;
}

bool Connection::ReadRequest(Request& request)
{
    std::string line;
    if (!ReadLine(line))
        return false;
    size_t first = line.find(' ');
    size_t second = line.find(' ', first + 1);
    if (first == std::string::npos || second == std::string::npos)
        return false;
    request.method = line.substr(0, first);
    request.target = line.substr(first + 1, second - first - 1);
    for (;;)
    {
        if (!ReadLine(line))
            return false;
        if (line.empty())
            break;
        size_t colon = line.find(':');
        if (colon == std::string::npos)
            return false;
        request.headers.emplace_back(std::string(LoopbackTrim(std::string_view(line).substr(0, colon))),
                                     std::string(LoopbackTrim(std::string_view(line).substr(colon + 1))));
    }
    const std::string* encoding = request.Header("Transfer-Encoding");
    if (encoding != nullptr && LoopbackSameText(*encoding, "chunked"))
    {
        request.chunked = true;
        for (;;)
        {
            if (!ReadLine(line))
                return false;
            size_t size = std::strtoul(line.c_str(), nullptr, 16);
            if (size == 0)
            {
                // Trailers up to the empty line.
                while (ReadLine(line) && !line.empty())
                {
                }
                return true;
            }
            if (!ReadExactly(size, request.body) || !ReadLine(line))
                return false;
        }
    }
    if (const std::string* length = request.Header("Content-Length"))
        return ReadExactly(std::strtoull(length->c_str(), nullptr, 10), request.body);
    return true;
}

bool Connection::Write(const void* bytes, size_t length)
{
    const unsigned char* at = static_cast<const unsigned char*>(bytes);
    while (length > 0)
    {
        ssize_t sent = 0;
        if (m_Shared->tls)
        {
            sent = mbedtls_ssl_write(&m_Ssl, at, length);
            if (sent == MBEDTLS_ERR_SSL_WANT_READ || sent == MBEDTLS_ERR_SSL_WANT_WRITE)
                continue;
        }
        else
        {
            sent = ::send(m_Fd, at, length, MSG_NOSIGNAL);
            if (sent < 0 && errno == EINTR)
                continue;
        }
        if (sent <= 0)
            return false;
        at += sent;
        length -= static_cast<size_t>(sent);
    }
    return true;
}

void Connection::Serve()
{
    if (m_Shared->tls && !StartTls())
        return;
    Request request;
    if (!ReadRequest(request))
        return;
    Responder responder(*this);
    m_Shared->handler(request, responder);
}

bool Responder::Send(int status, const HeaderList& headers, std::string_view body)
{
    HeaderList all = headers;
    all.emplace_back("Content-Length", std::to_string(body.size()));
    return SendHead(status, all) && SendBody(body.data(), body.size());
}

bool Responder::SendHead(int status, const HeaderList& headers)
{
    std::string head = "HTTP/1.1 " + std::to_string(status) + " " + LoopbackReason(status) + "\r\n";
    for (const auto& [name, value] : headers)
        head += name + ": " + value + "\r\n";
    head += "Connection: close\r\n\r\n";
    return m_Connection.Write(head.data(), head.size());
}

bool Responder::SendBody(const void* bytes, size_t length)
{
    return length == 0 || m_Connection.Write(bytes, length);
}

void Responder::WaitForClientClose()
{
    m_Connection.WaitForClose();
}

bool Responder::ClientConnected()
{
    return m_Connection.ClientConnected();
}

Server::Server(Handler handler, const TlsIdentity* tls) : m_Shared(std::make_shared<Shared>()), m_Threads(std::make_unique<ServerThreads>())
{
    m_Shared->handler = std::move(handler);
    if (tls != nullptr)
    {
        m_Tls = true;
        m_Shared->tls = true;
        std::string chain = tls->leafPem + tls->authorityPem;
        if (mbedtls_x509_crt_parse(&m_Shared->chain, reinterpret_cast<const unsigned char*>(chain.c_str()), chain.size() + 1) != 0 ||
            mbedtls_pk_parse_key(&m_Shared->key, reinterpret_cast<const unsigned char*>(tls->leafKeyPem.c_str()),
                                 tls->leafKeyPem.size() + 1, nullptr, 0) != 0)
            return;
    }
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t size = sizeof(address);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 || ::listen(fd, 64) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0)
    {
        ::close(fd);
        return;
    }
    m_ListenFd = fd;
    m_Port = ntohs(address.sin_port);
    m_Threads->acceptor = std::thread([this] { AcceptLoop(); });
}

Server::~Server()
{
    Stop();
}

std::string Server::Url(std::string_view path) const
{
    return std::string(m_Tls ? "https" : "http") + "://127.0.0.1:" + std::to_string(m_Port) + std::string(path);
}

void Server::AcceptLoop()
{
    for (;;)
    {
        int client = ::accept4(m_ListenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0)
        {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            return;  // the listener was shut down
        }
        int one = 1;
        ::setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &one, sizeof(one));
        std::lock_guard<std::mutex> guard(m_Shared->lock);
        if (m_Shared->stopping)
        {
            ::close(client);
            return;
        }
        m_Accepted.fetch_add(1);
        m_Shared->openFds.push_back(client);
        std::shared_ptr<Shared> shared = m_Shared;
        m_Threads->connections.emplace_back([shared, client] {
            Connection connection(shared, client);
            connection.Serve();
        });
    }
}

void Server::Stop()
{
    if (m_ListenFd < 0)
        return;
    {
        std::lock_guard<std::mutex> guard(m_Shared->lock);
        m_Shared->stopping = true;
        for (int fd : m_Shared->openFds)
            ::shutdown(fd, SHUT_RDWR);
    }
    ::shutdown(m_ListenFd, SHUT_RDWR);
    if (m_Threads->acceptor.joinable())
        m_Threads->acceptor.join();
    ::close(m_ListenFd);
    m_ListenFd = -1;
    for (std::thread& thread : m_Threads->connections)
        thread.join();
    m_Threads->connections.clear();
}
} // namespace LoopbackHttp
