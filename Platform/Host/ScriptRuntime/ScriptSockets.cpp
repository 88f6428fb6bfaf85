// The class library's TCP client over POSIX sockets: host lookup with
// getaddrinfo, blocking sockets with receive and send time-outs, and the
// asynchronous connect on a worker thread of its own.
#include "Runtime/Scripting/ScriptSockets.h"
#include <arpa/inet.h>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <string>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>
#include "Platform/Host/ScriptRuntime/ScriptRuntimeInternal.h"
#include "Runtime/Scripting/ScriptReflection.h"
#include "Runtime/Scripting/ScriptThreading.h"

// The native side of a socket, shared by the socket object and a connect
// worker still running: the descriptor is closed by whichever of the two
// lets go of it last, so a close during a connect never hands the worker a
// descriptor number that the system has given to someone else.
struct ScriptingSocketState
{
    std::mutex lock;
    int fd = -1;
    int domain = AF_INET;
    bool connecting = false;
    bool closeRequested = false;
    bool connected = false;
    int receiveTimeout = 0;
    int sendTimeout = 0;
    std::atomic<int> refs{1};

    void Release()
    {
        if (refs.fetch_sub(1, std::memory_order_acq_rel) == 1)
            delete this;
    }
};

namespace
{
const char* const kSocketsCorlib = "mscorlib.dll";

[[noreturn]] void SocketsRaise(int error)
{
    ScriptingRaiseCorlibException("System.Net.Sockets", "SocketException", "%s", std::strerror(error));
}

[[noreturn]] void SocketsRaiseIO(const char* what, int error)
{
    ScriptingRaiseCorlibException("System.IO", "IOException", "%s: %s", what, std::strerror(error));
}

[[noreturn]] void SocketsRaiseDisposed()
{
    ScriptingRaiseCorlibException("System", "ObjectDisposedException", "Cannot access a disposed object.");
}

[[noreturn]] void SocketsRaiseOutOfRange(const char* paramName, const char* message)
{
    ScriptingExceptionPtr e = ScriptRuntime::NewCorlibException("System", "ArgumentOutOfRangeException", message);
    static_cast<ScriptingExceptionObject*>(e)->m_ParamName = ScriptingStringNew(paramName);
    ScriptingRaiseException(e);
}

void SocketsCheckRange(ScriptingArrayOf<uint8_t>* buffer, int32_t offset, int32_t count)
{
    if (buffer == nullptr)
        ScriptingRaiseArgumentNullException("buffer");
    if (offset < 0)
        SocketsRaiseOutOfRange("offset", "Non-negative number required.");
    if (count < 0)
        SocketsRaiseOutOfRange("count", "Non-negative number required.");
    if (static_cast<int64_t>(offset) + count > buffer->Length())
        ScriptingRaiseArgumentException("Offset and length were out of bounds for the array.");
}

int SocketsDomainOf(ScriptingAddressFamily family)
{
    switch (family)
    {
        case ScriptingAddressFamily::InterNetwork: return AF_INET;
        case ScriptingAddressFamily::InterNetworkV6: return AF_INET6;
        default: return -1;
    }
}

void SocketsSetTimeout(int fd, int option, int milliseconds)
{
    timeval value = {};
    value.tv_sec = milliseconds / 1000;
    value.tv_usec = (milliseconds % 1000) * 1000;
    setsockopt(fd, SOL_SOCKET, option, &value, sizeof(value));
}

ScriptingIPAddress* SocketsNewAddress(ScriptingAddressFamily family, const uint8_t* bytes, size_t count, uint32_t scope)
{
    ScriptingIPAddress* address = ScriptNew<ScriptingIPAddress>();
    address->m_Family = family;
    address->m_Bytes = ScriptNewArray<uint8_t>(static_cast<int>(count));
    std::memcpy(address->m_Bytes->Begin(), bytes, count);
    address->m_ScopeId = scope;
    return address;
}

// One address of a connect, converted on the calling thread.
struct SocketsTarget
{
    sockaddr_storage address;
    socklen_t length;
};

struct SocketsConnectJob
{
    ScriptingSocketState* state;
    std::vector<SocketsTarget> targets;
    ScriptingGCHandle result;    // keeps the result alive until the worker is done
    ScriptingGCHandle callback;  // kScriptingGCHandleNone without a callback
};

// Tries the addresses in order on the socket's descriptor; a failed try
// leaves the socket unusable, so the next one gets a fresh socket put in
// its place (dup2 keeps the descriptor number the socket object knows).
int SocketsConnectAll(ScriptingSocketState* state, const std::vector<SocketsTarget>& targets)
{
    int error = EADDRNOTAVAIL;
    for (size_t i = 0; i < targets.size(); ++i)
    {
        int fd;
        {
            std::lock_guard<std::mutex> guard(state->lock);
            if (state->closeRequested)
                return ECONNABORTED;
            fd = state->fd;
            if (i > 0)
            {
                const int fresh = ::socket(state->domain, SOCK_STREAM | SOCK_CLOEXEC, IPPROTO_TCP);
                if (fresh < 0)
                    return errno;
                ::dup2(fresh, fd);
                ::close(fresh);
                SocketsSetTimeout(fd, SO_RCVTIMEO, state->receiveTimeout);
                SocketsSetTimeout(fd, SO_SNDTIMEO, state->sendTimeout);
            }
        }
        int result;
        do
            result = ::connect(fd, reinterpret_cast<const sockaddr*>(&targets[i].address), targets[i].length);
        while (result != 0 && errno == EINTR);
        if (result == 0)
            return 0;
        error = errno;
    }
    return error;
}

void SocketsConnectWorker(SocketsConnectJob job)
{
    ScriptingThreadAttachIfNeeded();
    const int error = SocketsConnectAll(job.state, job.targets);
    {
        std::lock_guard<std::mutex> guard(job.state->lock);
        job.state->connecting = false;
        const bool aborted = job.state->closeRequested;
        job.state->connected = error == 0 && !aborted;
        if (aborted && job.state->fd >= 0)
        {
            ::close(job.state->fd);
            job.state->fd = -1;
        }
    }
    auto* result = static_cast<ScriptingAsyncResult*>(ScriptingGCHandleGetTarget(job.result));
    result->m_Error = error;
    __atomic_store_n(&result->m_Completed, true, __ATOMIC_RELEASE);
    if (job.callback != kScriptingGCHandleNone)
    {
        auto* callback = static_cast<ScriptingAsyncCallback*>(ScriptingGCHandleGetTarget(job.callback));
        try
        {
            callback->Invoke(result);
        }
        catch (const ScriptingManagedException& raised)
        {
            ScriptingRaiseUnhandledException(raised.GetException(), false);
        }
        ScriptingGCHandleFree(job.callback);
    }
    ScriptingGCHandleFree(job.result);
    job.state->Release();
}
}  // namespace

// ---------------------------------------------------------------------------
// Addresses and lookup
// ---------------------------------------------------------------------------

ScriptingArrayOf<uint8_t>* ScriptingIPAddress::GetAddressBytes()
{
    ScriptingArrayOf<uint8_t>* copy = ScriptNewArray<uint8_t>(m_Bytes != nullptr ? m_Bytes->Length() : 0);
    if (m_Bytes != nullptr && m_Bytes->Length() > 0)
        std::memcpy(copy->Begin(), m_Bytes->Begin(), static_cast<size_t>(m_Bytes->Length()));
    return copy;
}

ScriptingStringPtr ScriptingIPAddress::ToString()
{
    char text[INET6_ADDRSTRLEN] = {};
    const int domain = m_Family == ScriptingAddressFamily::InterNetworkV6 ? AF_INET6 : AF_INET;
    const int expected = domain == AF_INET6 ? 16 : 4;
    if (m_Bytes == nullptr || m_Bytes->Length() != expected || inet_ntop(domain, m_Bytes->Begin(), text, sizeof(text)) == nullptr)
        return ScriptingStringNew("");
    return ScriptingStringNew(text);
}

ScriptingIPAddress* ScriptingIPAddress::Parse(ScriptingStringPtr text)
{
    if (text == nullptr)
        ScriptingRaiseArgumentNullException("ipString");
    const std::string utf8 = ScriptingStringToUtf8(text);
    uint8_t bytes[16];
    if (inet_pton(AF_INET, utf8.c_str(), bytes) == 1)
        return SocketsNewAddress(ScriptingAddressFamily::InterNetwork, bytes, 4, 0);
    if (inet_pton(AF_INET6, utf8.c_str(), bytes) == 1)
        return SocketsNewAddress(ScriptingAddressFamily::InterNetworkV6, bytes, 16, 0);
    ScriptingRaiseCorlibException("System", "FormatException", "An invalid IP address was specified.");
}

ScriptingArrayOf<ScriptingIPAddress*>* ScriptingDns::GetHostAddresses(ScriptingStringPtr host)
{
    if (host == nullptr)
        ScriptingRaiseArgumentNullException("hostNameOrAddress");
    const std::string name = ScriptingStringToUtf8(host);
    addrinfo hints = {};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const int status = ::getaddrinfo(name.c_str(), nullptr, &hints, &found);
    if (status != 0)
        ScriptingRaiseCorlibException("System.Net.Sockets", "SocketException", "%s", gai_strerror(status));
    std::vector<ScriptingIPAddress*> addresses;
    std::vector<std::string> seen;
    for (addrinfo* at = found; at != nullptr; at = at->ai_next)
    {
        std::string key;
        ScriptingIPAddress* address = nullptr;
        if (at->ai_family == AF_INET)
        {
            const auto* v4 = reinterpret_cast<const sockaddr_in*>(at->ai_addr);
            key.assign(reinterpret_cast<const char*>(&v4->sin_addr), 4);
            address = SocketsNewAddress(ScriptingAddressFamily::InterNetwork, reinterpret_cast<const uint8_t*>(&v4->sin_addr), 4, 0);
        }
        else if (at->ai_family == AF_INET6)
        {
            const auto* v6 = reinterpret_cast<const sockaddr_in6*>(at->ai_addr);
            key.assign(reinterpret_cast<const char*>(&v6->sin6_addr), 16);
            address = SocketsNewAddress(ScriptingAddressFamily::InterNetworkV6, reinterpret_cast<const uint8_t*>(&v6->sin6_addr), 16,
                                        v6->sin6_scope_id);
        }
        if (address == nullptr)
            continue;
        bool duplicate = false;
        for (const std::string& other : seen)
            duplicate = duplicate || other == key;
        if (duplicate)
            continue;
        seen.push_back(key);
        addresses.push_back(address);
    }
    ::freeaddrinfo(found);
    auto* result = ScriptNewArray<ScriptingIPAddress*>(static_cast<int>(addresses.size()));
    for (size_t i = 0; i < addresses.size(); ++i)
        (*result)[static_cast<int>(i)] = addresses[i];
    return result;
}

bool ScriptingAsyncResult::get_IsCompleted() const
{
    return __atomic_load_n(&m_Completed, __ATOMIC_ACQUIRE);
}

// ---------------------------------------------------------------------------
// Socket
// ---------------------------------------------------------------------------

void ScriptingSocket::Construct(ScriptingAddressFamily family)
{
    ScriptingObject::Construct();
    const int domain = SocketsDomainOf(family);
    if (domain < 0)
        ScriptingRaiseArgumentException("The address family is not supported.");
    const int fd = ::socket(domain, SOCK_STREAM | SOCK_CLOEXEC, IPPROTO_TCP);
    if (fd < 0)
        SocketsRaise(errno);
    m_State = new ScriptingSocketState();
    m_State->fd = fd;
    m_State->domain = domain;
    m_Family = family;
}

bool ScriptingSocket::get_Connected()
{
    if (m_State == nullptr)
        return false;
    std::lock_guard<std::mutex> guard(m_State->lock);
    return m_State->connected && m_State->fd >= 0;
}

int32_t ScriptingSocket::get_Available()
{
    int fd = m_State != nullptr ? m_State->fd : -1;
    if (fd < 0)
        SocketsRaiseDisposed();
    int count = 0;
    if (::ioctl(fd, FIONREAD, &count) != 0)
        SocketsRaise(errno);
    return count;
}

bool ScriptingSocket::Poll(int32_t microSeconds, ScriptingSelectMode mode)
{
    const int fd = m_State != nullptr ? m_State->fd : -1;
    if (fd < 0)
        SocketsRaiseDisposed();
    pollfd entry = {};
    entry.fd = fd;
    entry.events = mode == ScriptingSelectMode::SelectRead ? POLLIN : mode == ScriptingSelectMode::SelectWrite ? POLLOUT : POLLPRI;
    const int wait = microSeconds < 0 ? -1 : microSeconds / 1000;
    int ready;
    do
        ready = ::poll(&entry, 1, wait);
    while (ready < 0 && errno == EINTR);
    if (ready < 0)
        SocketsRaise(errno);
    if (ready == 0)
        return false;
    if (mode == ScriptingSelectMode::SelectRead)
        return (entry.revents & (POLLIN | POLLHUP | POLLERR)) != 0;
    if (mode == ScriptingSelectMode::SelectWrite)
        return (entry.revents & POLLOUT) != 0;
    return (entry.revents & (POLLPRI | POLLERR)) != 0;
}

int64_t ScriptingSocket::ReceiveRaw(uint8_t* bytes, size_t count, int flags)
{
    const int fd = m_State != nullptr ? m_State->fd : -1;
    if (fd < 0)
    {
        errno = EBADF;
        return -1;
    }
    ssize_t got;
    do
        got = ::recv(fd, bytes, count, flags);
    while (got < 0 && errno == EINTR);
    if (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
    {
        std::lock_guard<std::mutex> guard(m_State->lock);
        m_State->connected = false;
    }
    return got;
}

int64_t ScriptingSocket::SendAllRaw(const uint8_t* bytes, size_t count)
{
    const int fd = m_State != nullptr ? m_State->fd : -1;
    if (fd < 0)
    {
        errno = EBADF;
        return -1;
    }
    size_t sent = 0;
    while (sent < count)
    {
        const ssize_t wrote = ::send(fd, bytes + sent, count - sent, MSG_NOSIGNAL);
        if (wrote < 0)
        {
            if (errno == EINTR)
                continue;
            const int error = errno;
            if (error != EAGAIN && error != EWOULDBLOCK)
            {
                std::lock_guard<std::mutex> guard(m_State->lock);
                m_State->connected = false;
            }
            errno = error;
            return -1;
        }
        sent += static_cast<size_t>(wrote);
    }
    return static_cast<int64_t>(sent);
}

int32_t ScriptingSocket::Receive(ScriptingArrayOf<uint8_t>* buffer, int32_t offset, int32_t size, int32_t flags)
{
    SocketsCheckRange(buffer, offset, size);
    if (m_State == nullptr || m_State->fd < 0)
        SocketsRaiseDisposed();
    const int64_t got = ReceiveRaw(buffer->Begin() + offset, static_cast<size_t>(size), (flags & kScriptingSocketFlagPeek) != 0 ? MSG_PEEK : 0);
    if (got < 0)
        SocketsRaise(errno);
    return static_cast<int32_t>(got);
}

void ScriptingSocket::Shutdown(ScriptingSocketShutdown how)
{
    const int fd = m_State != nullptr ? m_State->fd : -1;
    if (fd < 0)
        SocketsRaiseDisposed();
    const int mode = how == ScriptingSocketShutdown::Receive ? SHUT_RD : how == ScriptingSocketShutdown::Send ? SHUT_WR : SHUT_RDWR;
    if (::shutdown(fd, mode) != 0 && errno != ENOTCONN)
        SocketsRaise(errno);
}

void ScriptingSocket::Close()
{
    ScriptingSocketState* state = m_State;
    if (state == nullptr)
        return;
    m_State = nullptr;
    {
        std::lock_guard<std::mutex> guard(state->lock);
        state->connected = false;
        if (state->connecting)
        {
            // The worker closes the descriptor when its connect returns;
            // shutting it down makes that return now.
            state->closeRequested = true;
            ::shutdown(state->fd, SHUT_RDWR);
        }
        else if (state->fd >= 0)
        {
            ::close(state->fd);
            state->fd = -1;
        }
    }
    state->Release();
}

int32_t ScriptingSocket::get_ReceiveTimeout()
{
    return m_State != nullptr ? m_State->receiveTimeout : 0;
}

void ScriptingSocket::set_ReceiveTimeout(int32_t milliseconds)
{
    if (m_State == nullptr)
        SocketsRaiseDisposed();
    if (milliseconds < -1)
        SocketsRaiseOutOfRange("value", "The time-out must be -1 or above.");
    std::lock_guard<std::mutex> guard(m_State->lock);
    m_State->receiveTimeout = milliseconds < 0 ? 0 : milliseconds;
    SocketsSetTimeout(m_State->fd, SO_RCVTIMEO, m_State->receiveTimeout);
}

int32_t ScriptingSocket::get_SendTimeout()
{
    return m_State != nullptr ? m_State->sendTimeout : 0;
}

void ScriptingSocket::set_SendTimeout(int32_t milliseconds)
{
    if (m_State == nullptr)
        SocketsRaiseDisposed();
    if (milliseconds < -1)
        SocketsRaiseOutOfRange("value", "The time-out must be -1 or above.");
    std::lock_guard<std::mutex> guard(m_State->lock);
    m_State->sendTimeout = milliseconds < 0 ? 0 : milliseconds;
    SocketsSetTimeout(m_State->fd, SO_SNDTIMEO, m_State->sendTimeout);
}

void ScriptingSocket::Finalize()
{
    Close();
}

// ---------------------------------------------------------------------------
// Network stream
// ---------------------------------------------------------------------------

void ScriptingNetworkStream::Construct(ScriptingSocket* socket)
{
    ScriptingObject::Construct();
    if (socket == nullptr)
        ScriptingRaiseArgumentNullException("socket");
    m_Socket = socket;
}

bool ScriptingNetworkStream::get_DataAvailable()
{
    if (m_Socket == nullptr || m_Socket->m_State == nullptr)
        SocketsRaiseDisposed();
    return m_Socket->get_Available() > 0;
}

int32_t ScriptingNetworkStream::Read(ScriptingArrayOf<uint8_t>* buffer, int32_t offset, int32_t count)
{
    SocketsCheckRange(buffer, offset, count);
    if (m_Socket == nullptr || m_Socket->m_State == nullptr)
        SocketsRaiseDisposed();
    const int64_t got = m_Socket->ReceiveRaw(buffer->Begin() + offset, static_cast<size_t>(count), 0);
    if (got < 0)
        SocketsRaiseIO("Unable to read data from the transport connection", errno);
    return static_cast<int32_t>(got);
}

void ScriptingNetworkStream::Write(ScriptingArrayOf<uint8_t>* buffer, int32_t offset, int32_t count)
{
    SocketsCheckRange(buffer, offset, count);
    if (m_Socket == nullptr || m_Socket->m_State == nullptr)
        SocketsRaiseDisposed();
    if (m_Socket->SendAllRaw(buffer->Begin() + offset, static_cast<size_t>(count)) < 0)
        SocketsRaiseIO("Unable to write data to the transport connection", errno);
}

// ---------------------------------------------------------------------------
// TCP client
// ---------------------------------------------------------------------------

void ScriptingTcpClient::Construct(ScriptingAddressFamily family)
{
    ScriptingObject::Construct();
    auto* socket = static_cast<ScriptingSocket*>(ScriptingObjectNew(ScriptingClassOf<ScriptingSocket>()));
    socket->Construct(family);
    m_Client = socket;
}

ScriptingAsyncResult* ScriptingTcpClient::BeginConnect(ScriptingArrayOf<ScriptingIPAddress*>* addresses, int32_t port,
                                                       ScriptingAsyncCallback* callback, ScriptingObject* state)
{
    if (addresses == nullptr)
        ScriptingRaiseArgumentNullException("addresses");
    if (port < 0 || port > 65535)
        SocketsRaiseOutOfRange("port", "The port must be between 0 and 65535.");
    if (m_Client == nullptr || m_Client->m_State == nullptr)
        SocketsRaiseDisposed();
    ScriptingSocketState* native = m_Client->m_State;
    SocketsConnectJob job;
    for (int32_t i = 0; i < addresses->Length(); ++i)
    {
        ScriptingIPAddress* address = (*addresses)[i];
        if (address == nullptr || address->m_Family != m_Client->m_Family || address->m_Bytes == nullptr)
            continue;
        SocketsTarget target = {};
        if (native->domain == AF_INET && address->m_Bytes->Length() == 4)
        {
            auto* v4 = reinterpret_cast<sockaddr_in*>(&target.address);
            v4->sin_family = AF_INET;
            v4->sin_port = htons(static_cast<uint16_t>(port));
            std::memcpy(&v4->sin_addr, address->m_Bytes->Begin(), 4);
            target.length = sizeof(sockaddr_in);
        }
        else if (native->domain == AF_INET6 && address->m_Bytes->Length() == 16)
        {
            auto* v6 = reinterpret_cast<sockaddr_in6*>(&target.address);
            v6->sin6_family = AF_INET6;
            v6->sin6_port = htons(static_cast<uint16_t>(port));
            std::memcpy(&v6->sin6_addr, address->m_Bytes->Begin(), 16);
            v6->sin6_scope_id = address->m_ScopeId;
            target.length = sizeof(sockaddr_in6);
        }
        else
            continue;
        job.targets.push_back(target);
    }
    {
        std::lock_guard<std::mutex> guard(native->lock);
        if (native->connecting || native->connected)
            ScriptingRaiseCorlibException("System", "InvalidOperationException", "The socket is already connecting or connected.");
        native->connecting = true;
    }
    ScriptingAsyncResult* result = ScriptNew<ScriptingAsyncResult>();
    result->m_AsyncState = state;
    native->refs.fetch_add(1, std::memory_order_relaxed);
    job.state = native;
    job.result = ScriptingGCHandleNew(result, false);
    job.callback = callback != nullptr ? ScriptingGCHandleNew(callback, false) : kScriptingGCHandleNone;
    if (job.result == kScriptingGCHandleNone || (callback != nullptr && job.callback == kScriptingGCHandleNone))
    {
        ScriptingGCHandleFree(job.result);
        std::lock_guard<std::mutex> guard(native->lock);
        native->connecting = false;
        native->refs.fetch_sub(1, std::memory_order_relaxed);
        ScriptingRaiseCorlibException("System", "OutOfMemoryException", "No handle for the connect.");
    }
    try
    {
        std::thread(SocketsConnectWorker, std::move(job)).detach();
    }
    catch (const std::system_error& error)
    {
        std::lock_guard<std::mutex> guard(native->lock);
        native->connecting = false;
        native->refs.fetch_sub(1, std::memory_order_relaxed);
        SocketsRaise(error.code().value());
    }
    return result;
}

void ScriptingTcpClient::EndConnect(ScriptingAsyncResult* result)
{
    if (result == nullptr)
        ScriptingRaiseArgumentNullException("asyncResult");
    if (!result->get_IsCompleted())
        ScriptingRaiseCorlibException("System", "InvalidOperationException", "The connect has not completed.");
    if (m_Client == nullptr || m_Client->m_State == nullptr)
        SocketsRaiseDisposed();
    if (result->m_Error != 0)
        SocketsRaise(result->m_Error);
}

bool ScriptingTcpClient::get_Connected()
{
    return m_Client != nullptr && m_Client->get_Connected();
}

int32_t ScriptingTcpClient::get_Available()
{
    if (m_Client == nullptr)
        SocketsRaiseDisposed();
    return m_Client->get_Available();
}

ScriptingNetworkStream* ScriptingTcpClient::GetStream()
{
    if (m_Client == nullptr || m_Client->m_State == nullptr)
        SocketsRaiseDisposed();
    if (!m_Client->get_Connected())
        ScriptingRaiseCorlibException("System", "InvalidOperationException", "The operation is not allowed on non-connected sockets.");
    if (m_Stream == nullptr)
    {
        auto* stream = static_cast<ScriptingNetworkStream*>(ScriptingObjectNew(ScriptingClassOf<ScriptingNetworkStream>()));
        stream->Construct(m_Client);
        m_Stream = stream;
    }
    return m_Stream;
}

int32_t ScriptingTcpClient::get_ReceiveTimeout()
{
    return m_Client != nullptr ? m_Client->get_ReceiveTimeout() : 0;
}

void ScriptingTcpClient::set_ReceiveTimeout(int32_t milliseconds)
{
    if (m_Client == nullptr)
        SocketsRaiseDisposed();
    m_Client->set_ReceiveTimeout(milliseconds);
}

int32_t ScriptingTcpClient::get_SendTimeout()
{
    return m_Client != nullptr ? m_Client->get_SendTimeout() : 0;
}

void ScriptingTcpClient::set_SendTimeout(int32_t milliseconds)
{
    if (m_Client == nullptr)
        SocketsRaiseDisposed();
    m_Client->set_SendTimeout(milliseconds);
}

void ScriptingTcpClient::Close()
{
    if (m_Client != nullptr)
        m_Client->Close();
    m_Client = nullptr;
    m_Stream = nullptr;
}

void ScriptRuntime::RegisterCorlibSockets()
{
    using namespace ScriptingDetail;
    ScriptingRegisterClass(EnumRegistration<ScriptingAddressFamily>(kSocketsCorlib, "System.Net.Sockets", "AddressFamily", kScriptingClassPublic));
    ScriptingRegisterClass(EnumRegistration<ScriptingSelectMode>(kSocketsCorlib, "System.Net.Sockets", "SelectMode", kScriptingClassPublic));
    ScriptingRegisterClass(EnumRegistration<ScriptingSocketShutdown>(kSocketsCorlib, "System.Net.Sockets", "SocketShutdown", kScriptingClassPublic));
    ScriptingRegisterClass(ClassRegistration<ScriptingIPAddress, ScriptingObject>(kSocketsCorlib, "System.Net", "IPAddress", kScriptingClassPublic));
    ScriptingRegisterMethod(MethodRegistration<ScriptingIPAddress, &ScriptingIPAddress::ToString>("ToString", kScriptingMethodVirtual));
    ScriptingRegisterMethod(MethodRegistration<ScriptingIPAddress, &ScriptingIPAddress::Parse>("Parse", 0u));
    ScriptingRegisterClass(ClassRegistration<ScriptingDns, ScriptingObject>(kSocketsCorlib, "System.Net", "Dns", kScriptingClassPublic));
    ScriptingRegisterMethod(MethodRegistration<ScriptingDns, &ScriptingDns::GetHostAddresses>("GetHostAddresses", 0u));
    ScriptingRegisterClass(ClassRegistration<ScriptingAsyncResult, ScriptingObject>(kSocketsCorlib, "System.Net.Sockets", "ConnectAsyncResult", 0u));
    ScriptingRegisterClass(ClassRegistration<ScriptingAsyncCallback, ScriptingDelegate>(kSocketsCorlib, "System", "AsyncCallback", kScriptingClassPublic));
    ScriptingRegisterMethod(MethodRegistration<ScriptingAsyncCallback, &ScriptingAsyncCallback::Invoke>("Invoke", kScriptingMethodVirtual));
    ScriptingRegisterClass(ClassRegistration<ScriptingSocket, ScriptingObject>(kSocketsCorlib, "System.Net.Sockets", "Socket", kScriptingClassPublic));
    ScriptingRegisterMethod(MethodRegistration<ScriptingSocket, &ScriptingSocket::Finalize>("Finalize", kScriptingMethodVirtual));
    ScriptingRegisterClass(ClassRegistration<ScriptingNetworkStream, ScriptingStream>(kSocketsCorlib, "System.Net.Sockets", "NetworkStream", kScriptingClassPublic));
    ScriptingRegisterClass(ClassRegistration<ScriptingTcpClient, ScriptingObject>(kSocketsCorlib, "System.Net.Sockets", "TcpClient", kScriptingClassPublic));
}
