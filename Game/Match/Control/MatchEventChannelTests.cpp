#include <gtest/gtest.h>
#include <string>
#include "Game/Match/Control/MatchEventChannel.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "Runtime/Scripting/ScriptReflection.h"

// Listener objects that write "<id>.<method>(<argument count>)" into one trace.
namespace MatchEventChannelTest
{
inline std::string& Trace()
{
    static std::string trace;
    return trace;
}
inline ScriptingArrayOf<ScriptingObject*>* LastArguments = nullptr;

class Listener : public ScriptingObject
{
public:
    int32_t m_Id;
    void OnEvent(ScriptingArrayOf<ScriptingObject*>* arguments)
    {
        LastArguments = arguments;
        Trace() += std::to_string(m_Id) + "(" + std::to_string(arguments != nullptr ? arguments->Length() : -1) + ") ";
    }
    void OnEventThrows(ScriptingArrayOf<ScriptingObject*>*)
    {
        Trace() += std::to_string(m_Id) + ".throws ";
        ScriptingRaiseInvalidOperation("listener failed");
    }
};
}  // namespace MatchEventChannelTest

NUVEX_SCRIPT_CLASS(MatchEventChannelTest::Listener, ScriptingObject, NUVEX_GAME_ASSEMBLY, "MatchEventChannelTest", "Listener");
NUVEX_SCRIPT_METHOD(MatchEventChannelTest::Listener, OnEvent);
NUVEX_SCRIPT_METHOD(MatchEventChannelTest::Listener, OnEventThrows);

namespace
{
using Game::MatchEventChannel;
using Game::MatchEventHandler;
using MatchEventChannelTest::Listener;
using MatchEventChannelTest::Trace;

class MatchEventChannelFixture : public ::testing::Test
{
protected:
    MatchEventChannel* m_Channel = nullptr;
    void SetUp() override
    {
        Trace().clear();
        MatchEventChannelTest::LastArguments = nullptr;
        m_Channel = ScriptNew<MatchEventChannel>();
        m_Channel->Construct();
    }
    static MatchEventHandler* Handler(int32_t id, const char* method = "OnEvent")
    {
        Listener* listener = ScriptNew<Listener>();
        listener->m_Id = id;
        return HandlerOf(listener, method);
    }
    static MatchEventHandler* HandlerOf(Listener* listener, const char* method = "OnEvent")
    {
        ScriptingMethodPtr found = ScriptingFindMethodByName(ScriptingClassOf<Listener>(), method);
        return static_cast<MatchEventHandler*>(ScriptingDelegateCreate(ScriptingClassOf<MatchEventHandler>(), listener, found));
    }
    static ScriptingStringPtr Name(const char* text) { return ScriptingStringNew(text); }
    void Send(const char* name, int32_t count = 0) { m_Channel->Send(Name(name), ScriptNewArray<ScriptingObject*>(count)); }
};

TEST_F(MatchEventChannelFixture, ANewChannelIsReadyAndEmpty)
{
    EXPECT_TRUE(m_Channel->IsReady());
    EXPECT_FALSE(m_Channel->HasAny());
    EXPECT_FALSE(m_Channel->Contains(Name("Out")));
    Send("Out");
    EXPECT_EQ(Trace(), "");
}

TEST_F(MatchEventChannelFixture, HandlersRunInRegistrationOrderWithTheSameArgumentArray)
{
    m_Channel->Add(Name("Call"), Handler(1));
    m_Channel->Add(Name("Call"), Handler(2));
    m_Channel->Add(Name("Out"), Handler(3));
    auto* arguments = ScriptNewArray<ScriptingObject*>(2);
    m_Channel->Send(Name("Call"), arguments);
    EXPECT_EQ(Trace(), "1(2) 2(2) ");
    EXPECT_EQ(MatchEventChannelTest::LastArguments, arguments);
    EXPECT_TRUE(m_Channel->Contains(Name("Out")));
}

TEST_F(MatchEventChannelFixture, AHandlerAddedTwiceRunsOncePerSend)
{
    MatchEventHandler* handler = Handler(1);
    m_Channel->Add(Name("Call"), handler);
    m_Channel->Add(Name("Call"), handler);
    Send("Call");
    EXPECT_EQ(Trace(), "1(0) ");
}

TEST_F(MatchEventChannelFixture, ReAddingAHandlerMovesItLast)
{
    MatchEventHandler* a = Handler(1);
    m_Channel->Add(Name("Call"), a);
    m_Channel->Add(Name("Call"), Handler(2));
    m_Channel->Add(Name("Call"), a);
    Send("Call");
    EXPECT_EQ(Trace(), "2(0) 1(0) ");
}

TEST_F(MatchEventChannelFixture, RemoveDropsEveryHandlerOfTheNameOnly)
{
    m_Channel->Add(Name("Call"), Handler(1));
    m_Channel->Add(Name("Call"), Handler(2));
    m_Channel->Add(Name("Out"), Handler(3));
    m_Channel->Remove(Name("Call"));
    m_Channel->Remove(Name("NeverAdded"));
    Send("Call");
    Send("Out");
    EXPECT_EQ(Trace(), "3(0) ");
    EXPECT_FALSE(m_Channel->Contains(Name("Call")));
}

TEST_F(MatchEventChannelFixture, AfterClearNoNameIsHeard)
{
    m_Channel->Add(Name("Call"), Handler(1));
    m_Channel->Add(Name("Out"), Handler(2));
    m_Channel->Clear();
    Send("Call");
    Send("Out");
    EXPECT_EQ(Trace(), "");
    EXPECT_FALSE(m_Channel->HasAny());
}

TEST_F(MatchEventChannelFixture, AnUnknownNameDoesNothing)
{
    m_Channel->Add(Name("Call"), Handler(1));
    Send("Other");
    EXPECT_EQ(Trace(), "");
}

TEST_F(MatchEventChannelFixture, AHandlersExceptionReachesTheSenderAndStopsTheChain)
{
    m_Channel->Add(Name("Call"), Handler(1, "OnEventThrows"));
    m_Channel->Add(Name("Call"), Handler(2));
    EXPECT_THROW(Send("Call"), ScriptingManagedException);
    EXPECT_EQ(Trace(), "1.throws ");
}

TEST_F(MatchEventChannelFixture, AChannelWithoutItsDictionaryIgnoresEverything)
{
    auto* bare = ScriptNew<MatchEventChannel>();
    bare->m_Handlers = nullptr;
    EXPECT_FALSE(bare->IsReady());
    bare->Add(Name("Call"), Handler(1));
    bare->Send(Name("Call"), ScriptNewArray<ScriptingObject*>(0));
    bare->Remove(Name("Call"));
    bare->Clear();
    EXPECT_EQ(Trace(), "");
}
}  // namespace
