#pragma once
// The class library's TCP client side as script code uses it (System.Net,
// System.Net.Sockets): host lookup to an address list, the TCP client with
// its asynchronous connect, its socket and its network stream. Implemented
// by the runtime stand-in over POSIX sockets
// (Platform/Host/ScriptRuntime/ScriptSockets.cpp).
//
// Failures are real: a lookup or socket call that fails raises
// System.Net.Sockets.SocketException with the system's text; a stream read
// or write that fails (a time-out included) raises System.IO.IOException.
#include <cstdint>
#include "Runtime/Scripting/ScriptDelegate.h"
#include "Runtime/Scripting/ScriptSystemTypes.h"

// System.Net.Sockets.AddressFamily (the values the library gives them).
enum class ScriptingAddressFamily : int32_t
{
    Unspecified = 0,
    InterNetwork = 2,
    InterNetworkV6 = 23
};

// System.Net.Sockets.SelectMode.
enum class ScriptingSelectMode : int32_t
{
    SelectRead = 0,
    SelectWrite = 1,
    SelectError = 2
};

// System.Net.Sockets.SocketShutdown.
enum class ScriptingSocketShutdown : int32_t
{
    Receive = 0,
    Send = 1,
    Both = 2
};

// System.Net.Sockets.SocketFlags: the one flag used here.
constexpr int32_t kScriptingSocketFlagPeek = 2;

// System.Net.IPAddress: an IPv4 (4 bytes) or IPv6 (16 bytes) address in
// network byte order.
class ScriptingIPAddress : public ScriptingObject
{
public:
    ScriptingAddressFamily m_Family;
    ScriptingArrayOf<uint8_t>* m_Bytes;
    uint32_t m_ScopeId;

    ScriptingAddressFamily get_AddressFamily() const { return m_Family; }
    // A copy of the address bytes.
    ScriptingArrayOf<uint8_t>* GetAddressBytes();
    // Dotted text for IPv4, the usual colon text for IPv6.
    ScriptingStringPtr ToString();
    // Parses either text form; FormatException for anything else.
    static ScriptingIPAddress* Parse(ScriptingStringPtr text);
};

// System.Net.Dns.
class ScriptingDns : public ScriptingObject
{
public:
    // Every address of the host (a name or an address text), in the order
    // the resolver gives them, each once. SocketException when the lookup
    // fails; ArgumentNullException for null.
    static ScriptingArrayOf<ScriptingIPAddress*>* GetHostAddresses(ScriptingStringPtr host);
};

// The System.IAsyncResult that the asynchronous connect hands out. The
// completion flag and error are written by the connecting worker before it
// calls the completion routine; read them on another thread only after
// that routine has handed the result over (or through get_IsCompleted).
class ScriptingAsyncResult : public ScriptingObject
{
public:
    ScriptingObject* m_AsyncState;
    bool m_Completed;
    int32_t m_Error;  // the system error of a failed connect; 0 when it connected

    ScriptingObject* get_AsyncState() const { return m_AsyncState; }
    bool get_IsCompleted() const;
};

// System.AsyncCallback.
class ScriptingAsyncCallback : public ScriptingDelegate
{
public:
    void Invoke(ScriptingAsyncResult* result) { InvokeEntries(result); }
};

struct ScriptingSocketState;

// System.Net.Sockets.Socket: a TCP stream socket of one address family.
// Main thread, apart from the connect worker the TCP client starts.
class ScriptingSocket : public ScriptingObject
{
public:
    ScriptingSocketState* m_State;
    ScriptingAddressFamily m_Family;

    using ScriptingObject::Construct;
    // A new TCP socket of the family; SocketException when the system
    // refuses one, ArgumentException for an unknown family.
    void Construct(ScriptingAddressFamily family);

    ScriptingAddressFamily get_AddressFamily() const { return m_Family; }
    // Whether the last connect succeeded and no later read, write or close
    // found the connection gone.
    bool get_Connected();
    // Bytes that can be read now without blocking; SocketException on a
    // closed socket.
    int32_t get_Available();
    // Waits at most the given microseconds (0: not at all, negative:
    // without limit) for the socket to become readable (data, or the
    // peer's close), writable or in error.
    bool Poll(int32_t microSeconds, ScriptingSelectMode mode);
    // Reads up to size bytes into buffer[offset...]; with the peek flag the
    // bytes stay queued. 0 when the peer closed. SocketException on error
    // or time-out.
    int32_t Receive(ScriptingArrayOf<uint8_t>* buffer, int32_t offset, int32_t size, int32_t flags);
    void Shutdown(ScriptingSocketShutdown how);
    // Closes the socket. A connect still in progress is aborted and fails;
    // its worker lets the socket go when it finishes.
    void Close();
    // Receive and send time-outs in milliseconds (0: none).
    int32_t get_ReceiveTimeout();
    void set_ReceiveTimeout(int32_t milliseconds);
    int32_t get_SendTimeout();
    void set_SendTimeout(int32_t milliseconds);

    // Native forms of the stream's read and write: the count, or -1 with
    // errno set (0 from a read means the peer closed).
    int64_t ReceiveRaw(uint8_t* bytes, size_t count, int flags);
    int64_t SendAllRaw(const uint8_t* bytes, size_t count);

    void Finalize();
};

// System.Net.Sockets.NetworkStream over a connected socket.
class ScriptingNetworkStream : public ScriptingStream
{
public:
    ScriptingSocket* m_Socket;

    using ScriptingStream::Construct;
    void Construct(ScriptingSocket* socket);
    bool get_CanRead() override { return true; }
    // Whether bytes are waiting to be read.
    bool get_DataAvailable();
    // Reads up to count bytes (blocking up to the receive time-out); 0 when
    // the peer closed. IOException on error or time-out; the argument errors
    // of MemoryStream.Read.
    int32_t Read(ScriptingArrayOf<uint8_t>* buffer, int32_t offset, int32_t count) override;
    // Writes all count bytes (each send bounded by the send time-out);
    // IOException when that fails.
    void Write(ScriptingArrayOf<uint8_t>* buffer, int32_t offset, int32_t count);
    void Flush() {}
};

// System.Net.Sockets.TcpClient.
class ScriptingTcpClient : public ScriptingObject
{
public:
    ScriptingSocket* m_Client;
    ScriptingNetworkStream* m_Stream;

    using ScriptingObject::Construct;
    // A client with a new socket of the family (the Socket constructor's
    // errors).
    void Construct(ScriptingAddressFamily family);

    // Starts connecting to the addresses in order (those of another family
    // are skipped) on a worker thread, which records the outcome in the
    // result and then calls the callback (if any) on that thread. A
    // callback's own exception is reported to the domain's
    // unhandled-exception event. ArgumentNullException without addresses,
    // ArgumentOutOfRangeException for a port outside 0-65535,
    // InvalidOperationException on a closed or connected client.
    ScriptingAsyncResult* BeginConnect(ScriptingArrayOf<ScriptingIPAddress*>* addresses, int32_t port, ScriptingAsyncCallback* callback,
                                       ScriptingObject* state);
    // Ends the connect: SocketException with the system's text when it
    // failed (ObjectDisposedException when the client was closed), and
    // InvalidOperationException while it has not completed.
    void EndConnect(ScriptingAsyncResult* result);

    bool get_Connected();
    int32_t get_Available();
    ScriptingSocket* get_Client() const { return m_Client; }
    // The stream of the connected socket (made once); InvalidOperationException
    // when not connected, ObjectDisposedException after Close.
    ScriptingNetworkStream* GetStream();
    int32_t get_ReceiveTimeout();
    void set_ReceiveTimeout(int32_t milliseconds);
    int32_t get_SendTimeout();
    void set_SendTimeout(int32_t milliseconds);
    // Closes the socket and drops it and the stream.
    void Close();
};
