#include <gtest/gtest.h>
#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include "Runtime/Scripting/ScriptClassLibrary.h"
#include "Runtime/Scripting/ScriptReflection.h"
#include "Runtime/Scripting/ScriptSockets.h"
#include "Runtime/Scripting/ScriptingApi.h"

namespace
{
// A listening socket on a loopback port the kernel picks.
struct SocketsListener
{
    int fd = -1;
    uint16_t port = 0;
    SocketsListener()
    {
        fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address = {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        ::listen(fd, 8);
        socklen_t length = sizeof(address);
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
    }
    ~SocketsListener() { ::close(fd); }
    int Accept() { return ::accept4(fd, nullptr, nullptr, SOCK_CLOEXEC); }
};

// A port nothing listens on: bound, never listened to.
struct SocketsDeadPort
{
    int fd = -1;
    uint16_t port = 0;
    SocketsDeadPort()
    {
        fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address = {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        socklen_t length = sizeof(address);
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
    }
    ~SocketsDeadPort() { ::close(fd); }
};

std::string SocketsRaised(const std::function<void()>& body)
{
    try
    {
        body();
    }
    catch (const ScriptingManagedException& e)
    {
        return ScriptingClassGetName(ScriptingObjectGetClass(e.GetException()));
    }
    return "nothing raised";
}

// Loops on the explicit condition (the worker's completion), never on time,
// with a generous bound so a fault fails instead of hanging.
bool SocketsSpinUntil(const std::function<bool()>& done)
{
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done())
    {
        if (std::chrono::steady_clock::now() > limit)
            return false;
        std::this_thread::yield();
    }
    return true;
}

ScriptingTcpClient* SocketsNewClient()
{
    auto* client = static_cast<ScriptingTcpClient*>(ScriptingObjectNew(ScriptingClassOf<ScriptingTcpClient>()));
    client->Construct(ScriptingAddressFamily::InterNetwork);
    return client;
}

std::atomic<int> s_SocketsCallbacks{0};
}  // namespace

namespace SocketsTest
{
class Completions : public ScriptingObject
{
public:
    static void OnConnect(ScriptingAsyncResult*) { s_SocketsCallbacks.fetch_add(1); }
};
}  // namespace SocketsTest

NUVEX_SCRIPT_CLASS(SocketsTest::Completions, ScriptingObject, "Nuvex.SocketTests.dll", "SocketsTest", "Completions");
NUVEX_SCRIPT_METHOD(SocketsTest::Completions, OnConnect);

TEST(ScriptSockets, LookupAnswersAddressesInTheirTextFormsAndFailuresRaise)
{
    ScriptingArrayOf<ScriptingIPAddress*>* dotted = ScriptingDns::GetHostAddresses(ScriptingStringNew("127.0.0.1"));
    ASSERT_EQ(dotted->Length(), 1);
    EXPECT_EQ((*dotted)[0]->get_AddressFamily(), ScriptingAddressFamily::InterNetwork);
    EXPECT_EQ(ScriptingStringToUtf8((*dotted)[0]->ToString()), "127.0.0.1");

    ScriptingArrayOf<ScriptingIPAddress*>* six = ScriptingDns::GetHostAddresses(ScriptingStringNew("::1"));
    ASSERT_EQ(six->Length(), 1);
    EXPECT_EQ((*six)[0]->get_AddressFamily(), ScriptingAddressFamily::InterNetworkV6);
    EXPECT_EQ(ScriptingStringToUtf8((*six)[0]->ToString()), "::1");

    EXPECT_EQ(SocketsRaised([] { ScriptingDns::GetHostAddresses(ScriptingStringNew("no-such-host.invalid")); }), "SocketException");
    EXPECT_EQ(SocketsRaised([] { ScriptingDns::GetHostAddresses(nullptr); }), "ArgumentNullException");
    EXPECT_EQ(SocketsRaised([] { ScriptingIPAddress::Parse(ScriptingStringNew("300.1.2.3")); }), "FormatException");
}

TEST(ScriptSockets, AsynchronousConnectCompletesOnAWorkerAndTheStreamCarriesBytesBothWays)
{
    SocketsListener listener;
    ScriptingTcpClient* client = SocketsNewClient();
    EXPECT_FALSE(client->get_Connected());
    EXPECT_EQ(SocketsRaised([&] { client->GetStream(); }), "InvalidOperationException") << "no stream before the connect";

    auto* callback = static_cast<ScriptingAsyncCallback*>(ScriptingDelegateCreate(
        ScriptingClassOf<ScriptingAsyncCallback>(), nullptr, ScriptingFindMethodByName(ScriptingClassOf<SocketsTest::Completions>(), "OnConnect")));
    s_SocketsCallbacks = 0;
    ScriptingObject* state = ScriptingStringNew("state");
    ScriptingAsyncResult* result =
        client->BeginConnect(ScriptingDns::GetHostAddresses(ScriptingStringNew("127.0.0.1")), listener.port, callback, state);
    EXPECT_EQ(result->get_AsyncState(), state);
    ASSERT_TRUE(SocketsSpinUntil([&] { return s_SocketsCallbacks.load() == 1; }));
    EXPECT_TRUE(result->get_IsCompleted());
    client->EndConnect(result);
    EXPECT_TRUE(client->get_Connected());
    const int peer = listener.Accept();
    ASSERT_GE(peer, 0);

    client->set_ReceiveTimeout(1000);
    client->set_SendTimeout(1000);
    EXPECT_EQ(client->get_ReceiveTimeout(), 1000);
    ScriptingNetworkStream* stream = client->GetStream();
    EXPECT_EQ(stream, client->GetStream()) << "one stream per client";
    EXPECT_FALSE(stream->get_DataAvailable());
    EXPECT_FALSE(client->get_Client()->Poll(0, ScriptingSelectMode::SelectRead)) << "nothing arrived: a zero wait says not readable";

    ScriptingArrayOf<uint8_t>* out = ScriptNewArray<uint8_t>(3);
    (*out)[0] = 1;
    (*out)[1] = 2;
    (*out)[2] = 3;
    stream->Write(out, 0, 3);
    uint8_t got[3] = {};
    ASSERT_EQ(::recv(peer, got, 3, MSG_WAITALL), 3);
    EXPECT_EQ(got[2], 3);

    const uint8_t reply[4] = {9, 8, 7, 6};
    ASSERT_EQ(::send(peer, reply, 4, 0), 4);
    ASSERT_TRUE(SocketsSpinUntil([&] { return client->get_Available() == 4; }));
    EXPECT_TRUE(client->get_Client()->Poll(0, ScriptingSelectMode::SelectRead));
    ScriptingArrayOf<uint8_t>* in = ScriptNewArray<uint8_t>(8);
    EXPECT_EQ(client->get_Client()->Receive(in, 0, 1, kScriptingSocketFlagPeek), 1);
    EXPECT_EQ(client->get_Available(), 4) << "a peek leaves the byte queued";
    EXPECT_EQ(stream->Read(in, 2, 6), 4);
    EXPECT_EQ((*in)[2], 9);
    EXPECT_EQ((*in)[5], 6);

    // The peer's close: readable, and a peek finds no byte.
    ::close(peer);
    ASSERT_TRUE(SocketsSpinUntil([&] { return client->get_Client()->Poll(0, ScriptingSelectMode::SelectRead); }));
    EXPECT_EQ(client->get_Client()->Receive(in, 0, 1, kScriptingSocketFlagPeek), 0);

    client->get_Client()->Shutdown(ScriptingSocketShutdown::Receive);
    client->Close();
    EXPECT_FALSE(client->get_Connected());
    EXPECT_EQ(SocketsRaised([&] { client->GetStream(); }), "ObjectDisposedException");
    EXPECT_EQ(SocketsRaised([&] { stream->Read(in, 0, 1); }), "ObjectDisposedException");
}

TEST(ScriptSockets, RefusedConnectReportsItsErrorAtTheEnd)
{
    SocketsDeadPort dead;
    ScriptingTcpClient* client = SocketsNewClient();
    ScriptingAsyncResult* result = client->BeginConnect(ScriptingDns::GetHostAddresses(ScriptingStringNew("127.0.0.1")), dead.port, nullptr, nullptr);
    ASSERT_TRUE(SocketsSpinUntil([&] { return result->get_IsCompleted(); }));
    EXPECT_NE(result->m_Error, 0);
    EXPECT_EQ(SocketsRaised([&] { client->EndConnect(result); }), "SocketException");
    EXPECT_FALSE(client->get_Connected());
    client->Close();
}

TEST(ScriptSockets, TheConnectTriesEveryAddressInOrder)
{
    SocketsListener listener;
    ScriptingTcpClient* client = SocketsNewClient();
    // 127.0.0.2 has nothing on the port (the listener is bound to
    // 127.0.0.1 only); the second address answers.
    auto* addresses = ScriptNewArray<ScriptingIPAddress*>(3);
    (*addresses)[0] = ScriptingIPAddress::Parse(ScriptingStringNew("127.0.0.2"));
    (*addresses)[1] = ScriptingIPAddress::Parse(ScriptingStringNew("::1"));  // another family: skipped
    (*addresses)[2] = ScriptingIPAddress::Parse(ScriptingStringNew("127.0.0.1"));
    ScriptingAsyncResult* result = client->BeginConnect(addresses, listener.port, nullptr, nullptr);
    ASSERT_TRUE(SocketsSpinUntil([&] { return result->get_IsCompleted(); }));
    client->EndConnect(result);
    EXPECT_TRUE(client->get_Connected());
    client->Close();
}

TEST(ScriptSockets, ArgumentsAndStatesAreChecked)
{
    ScriptingTcpClient* client = SocketsNewClient();
    auto* addresses = ScriptingDns::GetHostAddresses(ScriptingStringNew("127.0.0.1"));
    EXPECT_EQ(SocketsRaised([&] { client->BeginConnect(nullptr, 1, nullptr, nullptr); }), "ArgumentNullException");
    EXPECT_EQ(SocketsRaised([&] { client->BeginConnect(addresses, 70000, nullptr, nullptr); }), "ArgumentOutOfRangeException");
    EXPECT_EQ(SocketsRaised([&] { client->set_ReceiveTimeout(-5); }), "ArgumentOutOfRangeException");
    client->Close();
    EXPECT_EQ(SocketsRaised([&] { client->BeginConnect(addresses, 1, nullptr, nullptr); }), "ObjectDisposedException");
    EXPECT_EQ(SocketsRaised([&] { client->get_Available(); }), "ObjectDisposedException");
    client->Close();  // twice is harmless
}

TEST(ScriptSockets, AReadPastItsTimeOutRaises)
{
    SocketsListener listener;
    ScriptingTcpClient* client = SocketsNewClient();
    ScriptingAsyncResult* result = client->BeginConnect(ScriptingDns::GetHostAddresses(ScriptingStringNew("127.0.0.1")), listener.port, nullptr, nullptr);
    ASSERT_TRUE(SocketsSpinUntil([&] { return result->get_IsCompleted(); }));
    client->EndConnect(result);
    const int peer = listener.Accept();
    client->set_ReceiveTimeout(10);
    ScriptingArrayOf<uint8_t>* in = ScriptNewArray<uint8_t>(4);
    EXPECT_EQ(SocketsRaised([&] { client->GetStream()->Read(in, 0, 4); }), "IOException");
    ::close(peer);
    client->Close();
}
