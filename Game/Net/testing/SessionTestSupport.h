#pragma once
// Test support of the session client (included by tests only): the app
// configuration with the protocol identifier, and a fixture with a fresh
// session and a loopback game server per test. The client side never sleeps: a test polls with
// its own clock and loops on an explicit condition (bounded, so a fault
// fails instead of hanging); the server side blocks with time-outs.
#include <gtest/gtest.h>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>
#include "Game/Core/AppConfig.h"
#include "Game/Net/NetConnection.h"
#include "Game/Net/NetRunner.h"
#include "Game/Net/NetSession.h"
#include "Game/Net/SendItem.h"
#include "Game/Net/testing/GameServer.h"
#include "Game/Net/testing/SessionEngineStandIns.h"
#include "Runtime/Scripting/ScriptingApi.h"

namespace NetTesting
{
constexpr const char* kTestGuidText = "0f8fad5b-d9cb-469f-a165-70867728950e";

// The app configuration with the protocol identifier (null: leave it unset).
inline void UseHelloGuid(const char* text)
{
    Game::AppConfig* config = ScriptNew<Game::AppConfig>();
    config->BundleServer = ScriptingStringNew("");
    config->HelloGuidText = text != nullptr ? ScriptingStringNew(text) : nullptr;
    Game::AppConfig::s_Cached = config;
}

// Loops while the condition does not hold; false after the bound.
inline bool SpinUntil(const std::function<bool()>& done, int seconds = 10)
{
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!done())
    {
        if (std::chrono::steady_clock::now() > limit)
            return false;
        std::this_thread::yield();
    }
    return true;
}

// An event as a test reads it (native copy: nothing managed is kept where
// the collector does not look).
struct SeenEvent
{
    Game::NetEventKind kind;
    int32_t slot;
    bool success;
    uint16_t opcode;
    std::vector<uint8_t> payload;
};

inline SeenEvent Seen(Game::NetEvent* event)
{
    SeenEvent seen{event->m_Kind, event->m_Slot, event->m_Success, event->m_Opcode, {}};
    if (event->m_Payload != nullptr)
        seen.payload.assign(event->m_Payload->Begin(), event->m_Payload->Begin() + event->m_Payload->Length());
    return seen;
}

class SessionFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SessionEngineStandIns::Install();
        SessionEngineStandIns::Get().Clear();
        UseHelloGuid(kTestGuidText);
        m_Session = ScriptNew<Game::NetSession>();
        m_SessionHandle = ScriptingGCHandleNew(m_Session, false);
        m_Session->Init();
    }
    void TearDown() override
    {
        m_Session->CloseAll();
        m_Server.reset();
        ScriptingGCHandleFree(m_SessionHandle);
        SessionEngineStandIns::Get().Clear();
        Game::AppConfig::ClearCached();
    }

    GameServer& StartServer(GameServerOptions options = {})
    {
        if (options.helloGuidText.empty())
            options.helloGuidText = kTestGuidText;
        m_Server = std::make_unique<GameServer>(options);
        EXPECT_TRUE(m_Server->IsRunning());
        return *m_Server;
    }

    // Polls (clock `now`) until an event comes out; null after the bound.
    Game::NetEvent* PollForEvent(float now = 1.0f)
    {
        Game::NetEvent* event = nullptr;
        SpinUntil([&] { return (event = m_Session->Poll(now)) != nullptr; });
        return event;
    }
    // Polls until the condition holds.
    bool PollUntil(const std::function<bool()>& done, float now = 1.0f)
    {
        return SpinUntil([&] {
            if (done())
                return true;
            if (Game::NetEvent* event = m_Session->Poll(now))
                m_Events.push_back(Seen(event));
            return done();
        });
    }
    // Connects the slot to the server and polls until its first event.
    Game::NetEvent* Connect(int32_t slot, float now = 1.0f)
    {
        m_Session->SetEndpointAndConnect(slot, ScriptingStringNew("127.0.0.1"), m_Server->Port(), nullptr);
        Game::NetEvent* event = PollForEvent(now);
        if (event == nullptr)
        {
            Game::NetConnection* connection = m_Session->GetConnection(slot);
            ADD_FAILURE() << "no event for slot " << slot << ": state "
                          << (connection != nullptr ? static_cast<int>(connection->get_State()) : -1) << ", hand-over waiting "
                          << __atomic_load_n(&m_Session->m_CompletionsWaiting, __ATOMIC_ACQUIRE) << ", server connections "
                          << m_Server->ConnectionCount() << ", frames " << m_Server->Frames().size();
        }
        return event;
    }
    // Connect, and whether it ended in ConnectResult true.
    bool Connected(int32_t slot, float now = 1.0f)
    {
        Game::NetEvent* event = Connect(slot, now);
        return event != nullptr && event->m_Kind == Game::NetEventKind::ConnectResult && event->m_Success;
    }

    Game::NetSession* m_Session = nullptr;
    ScriptingGCHandle m_SessionHandle = kScriptingGCHandleNone;
    std::unique_ptr<GameServer> m_Server;
    std::vector<SeenEvent> m_Events;  // the events PollUntil took, in order
};
}  // namespace NetTesting
