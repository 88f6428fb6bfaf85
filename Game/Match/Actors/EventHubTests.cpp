#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Game/Match/Actors/EventHub.h"
#include "Runtime/Scripting/ScriptDelegate.h"
#include "Runtime/Scripting/ScriptReflection.h"
#include "Runtime/Scripting/ScriptSystemTypes.h"
#include "ScriptApi/SharedInternals/ScriptApiTestSupport.h"

namespace EventHubTest
{
// What the handlers did, in call order.
inline std::vector<std::string> g_Calls;
// The handler a test lets some handler add during a raise.
inline ScriptingSystemAction* g_Late = nullptr;

class Target : public ScriptingObject
{
public:
    void A() { g_Calls.push_back("A"); }
    void B() { g_Calls.push_back("B"); }
    void C() { g_Calls.push_back("C"); }
    void AddsLate()
    {
        g_Calls.push_back("adds");
        Game::EventHub::AddListener(g_Late, 1, 0);
    }
    // Removes the first listener of key 7 of event 1: itself in the tests.
    void RemovesItself()
    {
        g_Calls.push_back("removes");
        Game::EventHub::RemoveListener(1, 7);
    }
    void RemovesAll()
    {
        g_Calls.push_back("removes all");
        Game::EventHub::RemoveListeners(1);
    }
    void Releases()
    {
        g_Calls.push_back("releases");
        Game::EventHub::get_Instance()->Release();
    }
    void Fails()
    {
        g_Calls.push_back("fails");
        ScriptingRaiseCorlibException("System", "InvalidOperationException", "The handler failed.");
    }
};
}  // namespace EventHubTest

NUVEX_SCRIPT_CLASS(EventHubTest::Target, ScriptingObject, NUVEX_GAME_ASSEMBLY, "EventHubTest", "Target");
NUVEX_SCRIPT_METHOD(EventHubTest::Target, A);
NUVEX_SCRIPT_METHOD(EventHubTest::Target, B);
NUVEX_SCRIPT_METHOD(EventHubTest::Target, C);
NUVEX_SCRIPT_METHOD(EventHubTest::Target, AddsLate);
NUVEX_SCRIPT_METHOD(EventHubTest::Target, RemovesItself);
NUVEX_SCRIPT_METHOD(EventHubTest::Target, RemovesAll);
NUVEX_SCRIPT_METHOD(EventHubTest::Target, Releases);
NUVEX_SCRIPT_METHOD(EventHubTest::Target, Fails);

namespace
{
using EventHubTest::g_Calls;
using Game::EventHub;

class EventHubFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_Calls.clear();
        m_Target = ScriptNew<EventHubTest::Target>();
        m_Held.push_back(ScriptingGCHandleNew(m_Target, false));
        EventHub::get_Instance()->Release();
        EventHub::get_Instance()->Init();
    }
    void TearDown() override
    {
        EventHub::get_Instance()->Release();
        EventHubTest::g_Late = nullptr;
        for (ScriptingGCHandle handle : m_Held)
            ScriptingGCHandleFree(handle);
    }
    ScriptingSystemAction* Handler(const char* method)
    {
        auto* handler = static_cast<ScriptingSystemAction*>(ScriptingDelegateCreate(
            ScriptingClassOf<ScriptingSystemAction>(), m_Target, ScriptingFindMethodByName(ScriptingClassOf<EventHubTest::Target>(), method)));
        m_Held.push_back(ScriptingGCHandleNew(handler, false));
        return handler;
    }
    EventHubTest::Target* m_Target = nullptr;
    std::vector<ScriptingGCHandle> m_Held;
};

TEST_F(EventHubFixture, HandlersRunInRegistrationOrderAndTwiceWhenAddedTwice)
{
    EventHub::Raise(3);
    EXPECT_TRUE(g_Calls.empty()) << "an id never registered";
    ScriptingSystemAction* a = Handler("A");
    EventHub::AddListener(a, 1, 0);
    EventHub::AddListener(Handler("B"), 1, 0);
    EventHub::AddListener(a, 1, 0);
    EventHub::AddListener(nullptr, 1, 0);
    EventHub::AddListener(Handler("C"), 2, 0);
    EventHub::Raise(1);
    EXPECT_EQ((std::vector<std::string>{"A", "B", "A"}), g_Calls) << "a null handler is skipped";
}

TEST_F(EventHubFixture, AListenerAddedDuringARaiseRunsInItAfterTheOthers)
{
    EventHubTest::g_Late = Handler("C");
    EventHub::AddListener(Handler("AddsLate"), 1, 0);
    EventHub::AddListener(Handler("B"), 1, 0);
    EventHub::Raise(1);
    EXPECT_EQ((std::vector<std::string>{"adds", "B", "C"}), g_Calls);
}

TEST_F(EventHubFixture, AHandlerThatRemovesItselfMakesTheNextOneWaitForTheNextRaise)
{
    EventHub::AddListener(Handler("A"), 1, 0);
    EventHub::AddListener(Handler("RemovesItself"), 1, 7);
    EventHub::AddListener(Handler("B"), 1, 0);
    EventHub::AddListener(Handler("C"), 1, 0);
    EventHub::Raise(1);
    EXPECT_EQ((std::vector<std::string>{"A", "removes", "C"}), g_Calls) << "B moved into the removed place and is skipped";
    g_Calls.clear();
    EventHub::Raise(1);
    EXPECT_EQ((std::vector<std::string>{"A", "B", "C"}), g_Calls);
}

TEST_F(EventHubFixture, RemovingTheListOrReleasingTheHubEndsTheRaise)
{
    for (const char* method : {"RemovesAll", "Releases"})
    {
        EventHub::get_Instance()->Release();
        EventHub::get_Instance()->Init();
        g_Calls.clear();
        EventHub::AddListener(Handler("A"), 1, 0);
        EventHub::AddListener(Handler(method), 1, 0);
        EventHub::AddListener(Handler("B"), 1, 0);
        EventHub::Raise(1);
        ASSERT_EQ(2u, g_Calls.size()) << method;
        EXPECT_EQ("A", g_Calls[0]) << method;
        g_Calls.clear();
        EventHub::Raise(1);
        EXPECT_TRUE(g_Calls.empty()) << "nothing left: " << method;
    }
    EXPECT_EQ(nullptr, EventHub::get_Instance()->m_Listeners) << "released";
    EventHub::RemoveListener(1, 0);
    EventHub::RemoveListeners(1);
    EventHub::RaiseTo(1, 0);
}

TEST_F(EventHubFixture, RaiseToCallsTheFirstListenerWithTheKey)
{
    EventHub::AddListener(Handler("A"), 1, 0);
    EventHub::AddListener(Handler("B"), 1, 5);
    EventHub::AddListener(Handler("C"), 1, 5);
    EventHub::RaiseTo(1, 5);
    EXPECT_EQ((std::vector<std::string>{"B"}), g_Calls);
    g_Calls.clear();
    EventHub::RaiseTo(1, 6);
    EventHub::RaiseTo(2, 0);
    EXPECT_TRUE(g_Calls.empty()) << "no listener with the key; no list";
}

TEST_F(EventHubFixture, RemovingTheOnlyListenerKeepsAnEmptyListThatALaterAddAppendsTo)
{
    EventHub::AddListener(Handler("A"), 1, 4);
    EventHub::RemoveListener(1, 9);
    EventHub::RemoveListener(1, 4);
    EventHub::ListenerList* list = nullptr;
    ASSERT_TRUE(EventHub::get_Instance()->m_Listeners->TryGetValue(1, list)) << "the id keeps its list";
    EXPECT_EQ(0, list->m_Size);
    EventHub::AddListener(Handler("B"), 1, 0);
    EXPECT_EQ(1, list->m_Size) << "appended to the same list";
    EventHub::Raise(1);
    EXPECT_EQ((std::vector<std::string>{"B"}), g_Calls);
    EventHub::RemoveListeners(1);
    EXPECT_FALSE(EventHub::get_Instance()->m_Listeners->ContainsKey(1));
}

TEST_F(EventHubFixture, AHandlersFaultEndsTheRaiseAndReachesTheRaiser)
{
    EventHub::AddListener(Handler("A"), 1, 0);
    EventHub::AddListener(Handler("Fails"), 1, 0);
    EventHub::AddListener(Handler("B"), 1, 0);
    EXPECT_EQ("InvalidOperationException: The handler failed.", ScriptApiTestSupport::RaisedBy([] { EventHub::Raise(1); }));
    EXPECT_EQ((std::vector<std::string>{"A", "fails"}), g_Calls);
}

TEST_F(EventHubFixture, ReleaseThenInitStartsEmpty)
{
    EventHub::AddListener(Handler("A"), 1, 0);
    EventHub::AddListener(Handler("B"), 2, 0);
    EventHub::get_Instance()->Release();
    EventHub::Raise(1);
    EXPECT_TRUE(g_Calls.empty()) << "released: raising does nothing";
    EventHub::get_Instance()->Init();
    EXPECT_EQ(0, EventHub::get_Instance()->m_Listeners->get_Count());
    EventHub::Raise(1);
    EventHub::Raise(2);
    EXPECT_TRUE(g_Calls.empty());
    EventHub::get_Instance()->Clear();
    EXPECT_EQ(0, EventHub::get_Instance()->m_Listeners->get_Count());
}
}  // namespace
