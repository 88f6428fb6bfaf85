#include "ScriptApi/Core/Events/NuvexEvent.h"
#include <gtest/gtest.h>
#include <thread>
#include <vector>
#include "ScriptApi/Core/Events/EventsTestSupport.h"
#include "ScriptApi/Core/Vector2.h"

namespace
{
using namespace EventsTest;
using NuvexEngine::Events::CachedInvokableCall;
using NuvexEngine::Events::EventsNew;
using NuvexEngine::Events::InvokableCall;
using NuvexEngine::Events::NuvexAction;
using NuvexEngine::Events::NuvexEvent;
using NuvexEngine::Events::PersistentCallMode;

class NuvexEventGenericFixture : public ::testing::Test
{
protected:
    void SetUp() override { Trace().clear(); }
};

std::string GenericTestClassText(ScriptingClassPtr klass)
{
    if (klass == nullptr)
        return "missing";
    std::string text = std::string(ScriptingClassGetName(klass)) + "[";
    for (int i = 0; i < ScriptingClassGetGenericArgumentCount(klass); ++i)
    {
        char* name = ScriptingTypeGetName(ScriptingClassGetGenericArgument(klass, i));
        text += (i ? "," : "") + std::string(name);
        ScriptingFree(name);
    }
    return text + "]";
}

template<class... T>
InvokableCall<T...>* GenericTestCall(ScriptingObject* target, const char* method)
{
    auto* call = EventsNew<InvokableCall<T...>>();
    call->Construct(target, TargetMethodInfo(method));
    return call;
}

ScriptingObjectArray* GenericTestArray(std::initializer_list<ScriptingObject*> elements)
{
    auto* array = ScriptNewArray<ScriptingObject*>(static_cast<int>(elements.size()));
    int i = 0;
    for (ScriptingObject* e : elements)
        (*array)[i++] = e;
    return array;
}
}  // namespace

TEST(NuvexEventGeneric, TheProgramsInstancesAreRegistered)
{
    using Ref = ScriptingObject*;
    struct Row
    {
        ScriptingClassPtr klass;
        const char* text;
    } const rows[] = {
        {ScriptingClassOf<NuvexAction<bool>>(), "NuvexAction`1[System.Boolean]"},
        {ScriptingClassOf<InvokableCall<int32_t>>(), "InvokableCall`1[System.Int32]"},
        {ScriptingClassOf<CachedInvokableCall<float>>(), "CachedInvokableCall`1[System.Single]"},
        {ScriptingClassOf<CachedInvokableCall<Ref>>(), "CachedInvokableCall`1[System.__Canon]"},
        {ScriptingClassOf<NuvexEvent<NuvexEngine::Vector2>>(), "NuvexEvent`1[NuvexEngine.Vector2]"},
        {ScriptingClassOf<NuvexEvent<Ref, bool>>(), "NuvexEvent`2[System.__Canon,System.Boolean]"},
        {ScriptingClassOf<InvokableCall<float, float>>(), "InvokableCall`2[System.Single,System.Single]"},
        {ScriptingClassOf<NuvexEvent<float, float, float>>(), "NuvexEvent`3[System.Single,System.Single,System.Single]"},
        {ScriptingClassOf<NuvexAction<Ref, Ref, Ref, Ref>>(), "NuvexAction`4[System.__Canon,System.__Canon,System.__Canon,System.__Canon]"},
        {ScriptingClassOf<NuvexEvent<Ref, Ref, Ref, Ref>>(), "NuvexEvent`4[System.__Canon,System.__Canon,System.__Canon,System.__Canon]"},
        {ScriptingClassOf<NuvexEvent<>>(), "NuvexEvent[]"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(GenericTestClassText(row.klass), row.text);
    EXPECT_NE(ScriptingFindMethodByName(ScriptingClassOf<NuvexEvent<Ref, Ref, Ref>>(), "Invoke"), nullptr);
    EXPECT_EQ(ScriptingFindMethodByName(ScriptingClassOf<NuvexEvent<Ref, Ref, Ref, Ref>>(), "Invoke"), nullptr) << "the four-argument event has no Invoke";
}

TEST_F(NuvexEventGenericFixture, PersistentCachedArgumentRunsBeforeTheRuntimeListenersArgument)
{
    auto* event = ScriptNew<NuvexEvent<int32_t>>();
    Target* target = NewTarget(1);
    auto* persistent = MakePersistent(target, "OnInt", PersistentCallMode::Int32);
    persistent->m_Arguments->m_IntArgument = 5;
    SetPersistentCalls(event, {persistent});
    event->AddListener(MakeAction<NuvexAction<int32_t>>(NewTarget(2), "OnInt"));
    event->Invoke(7);
    EXPECT_EQ(Trace(), "1.OnInt(5) 2.OnInt(7) ");
    EXPECT_EQ(event->m_InvokeArray, nullptr) << "calls of the event's own kind need no argument array";
}

TEST_F(NuvexEventGenericFixture, CallsOfAnotherKindGoThroughTheReusableArgumentArray)
{
    auto* event = ScriptNew<NuvexEvent<bool>>();
    Target* target = NewTarget(1);
    auto* persistent = MakePersistent(target, "OnInt", PersistentCallMode::Int32);
    persistent->m_Arguments->m_IntArgument = 4;
    auto* eventDefined = MakePersistent(target, "OnBool", PersistentCallMode::EventDefined);
    auto* noArgument = MakePersistent(target, "OnVoid", PersistentCallMode::NoArgument);
    SetPersistentCalls(event, {persistent, eventDefined, noArgument});
    event->Invoke(true);
    EXPECT_EQ(Trace(), "1.OnInt(4) 1.OnBool(true) 1.OnVoid() ");
    ASSERT_NE(event->m_InvokeArray, nullptr);
    ScriptingObjectArray* array = event->m_InvokeArray;
    event->Invoke(false);
    EXPECT_EQ(event->m_InvokeArray, array) << "made once and kept";
    EXPECT_EQ(*ScriptUnboxExact<bool>((*array)[0]), false) << "holds the latest arguments";
}

TEST_F(NuvexEventGenericFixture, ArrayInvokeChecksArityTypesAndNulls)
{
    Target* target = NewTarget(1);
    auto* floatCall = GenericTestCall<float>(target, "OnFloat");
    EXPECT_EQ(RaisedClass([&] { floatCall->Invoke(GenericTestArray({})); }), "ArgumentException");
    EXPECT_EQ(RaisedClass([&] { floatCall->Invoke(GenericTestArray({nullptr})); }), "NullReferenceException");
    EXPECT_EQ(RaisedClass([&] { floatCall->Invoke(GenericTestArray({ScriptBox<int32_t>(3)})); }), "ArgumentException");
    EXPECT_EQ(RaisedClass([&] { floatCall->Invoke(static_cast<ScriptingObjectArray*>(nullptr)); }), "NullReferenceException");
    floatCall->Invoke(GenericTestArray({ScriptBox(1.5f)}));
    EXPECT_EQ(Trace(), "1.OnFloat(15) ");

    Trace().clear();
    auto* objectCall = GenericTestCall<ScriptingObject*>(target, "OnString");
    objectCall->Invoke(GenericTestArray({nullptr}));
    EXPECT_EQ(Trace(), "1.OnString(null) ") << "a null reference passes";

    Trace().clear();
    auto* twoCall = GenericTestCall<ScriptingObject*, int32_t>(target, "OnRefInt");
    EXPECT_EQ(RaisedClass([&] { twoCall->Invoke(GenericTestArray({target, ScriptBox(1.0f)})); }), "ArgumentException") << "each element is checked";
    twoCall->Invoke(GenericTestArray({target, ScriptBox<int32_t>(8)}));
    EXPECT_EQ(Trace(), "1.OnRefInt(obj,8) ");
}

TEST_F(NuvexEventGenericFixture, ObjectArgumentCallsAreClosedOverTheStoredType)
{
    auto* event = ScriptNew<NuvexEvent<float, float>>();
    Target* target = NewTarget(1);
    auto* onTarget = MakePersistent(target, "OnTarget", PersistentCallMode::EngineObject);
    onTarget->m_Arguments->m_ObjectArgument = NewTarget(6);
    onTarget->m_Arguments->m_ObjectArgumentTypeName = ScriptingStringNew("EventsTest.Target, Nuvex.EventsTests");
    SetPersistentCalls(event, {onTarget, MakePersistent(target, "OnTwoFloats", PersistentCallMode::EventDefined)});
    event->Invoke(2.0f, 3.0f);
    EXPECT_EQ(Trace(), "1.OnTarget(6) 1.OnTwoFloats(2,3) ");

    ScriptingClassPtr closed = ScriptingObjectGetClass(event->m_Calls->m_PersistentCalls->Get(0));
    ASSERT_EQ(ScriptingClassGetGenericArgumentCount(closed), 1);
    EXPECT_EQ(ScriptingClassGetGenericArgument(closed, 0), ScriptingClassGetType(ScriptingClassOf<Target>()));
    auto* cached = static_cast<CachedInvokableCall<ScriptingObject*>*>(event->m_Calls->m_PersistentCalls->Get(0));
    EXPECT_EQ(RaisedClass([&] { cached->InvokableCall<ScriptingObject*>::Invoke(GenericTestArray({NewTarget<OtherObject>(2)})); }), "ArgumentException")
        << "the closed call checks against its recorded argument";
}

TEST_F(NuvexEventGenericFixture, ThreeArgumentEventsAndEventDefinedTypes)
{
    auto* event = ScriptNew<NuvexEvent<float, float, float>>();
    Target* target = NewTarget(1);
    SetPersistentCalls(event, {MakePersistent(target, "OnThreeFloats", PersistentCallMode::EventDefined),
                                  MakePersistent(target, "OnTwoFloats", PersistentCallMode::EventDefined)});
    event->AddListener(MakeAction<NuvexAction<float, float, float>>(NewTarget(2), "OnThreeFloats"));
    event->Invoke(1.0f, 2.0f, 3.0f);
    EXPECT_EQ(Trace(), "1.OnThreeFloats(6) 2.OnThreeFloats(6) ") << "a method of other parameters is not found";
}

TEST_F(NuvexEventGenericFixture, RemoveListenerMatchesTargetAndMethod)
{
    auto* event = ScriptNew<NuvexEvent<int32_t>>();
    Target* a = NewTarget(1);
    event->AddListener(MakeAction<NuvexAction<int32_t>>(a, "OnInt"));
    event->AddListener(MakeAction<NuvexAction<int32_t>>(a, "OnInt"));
    event->RemoveListener(MakeAction<NuvexAction<int32_t>>(NewTarget(2), "OnInt"));
    event->Invoke(1);
    EXPECT_EQ(Trace(), "1.OnInt(1) 1.OnInt(1) ") << "another target of the same method removes nothing";
    Trace().clear();
    event->RemoveListener(MakeAction<NuvexAction<int32_t>>(a, "OnInt"));
    event->Invoke(1);
    EXPECT_EQ(Trace(), "");
    auto* empty = EventsNew<InvokableCall<int32_t>>();
    empty->Construct(static_cast<NuvexAction<int32_t>*>(nullptr));
    EXPECT_EQ(empty->m_Listener, nullptr);
    EXPECT_EQ(RaisedClass([&] { empty->Matches(a, TargetMethodInfo("OnInt")); }), "NullReferenceException");
}

TEST_F(NuvexEventGenericFixture, ThrowingListenerEndsTheInvocation)
{
    auto* event = ScriptNew<NuvexEvent<int32_t>>();
    Target* a = NewTarget(1);
    SetPersistentCalls(event, {MakePersistent(a, "OnThrow", PersistentCallMode::NoArgument)});
    event->AddListener(MakeAction<NuvexAction<int32_t>>(a, "OnInt"));
    EXPECT_EQ(RaisedClass([&] { event->Invoke(2); }), "InvalidOperationException");
    EXPECT_EQ(Trace(), "1.OnThrow() ");
}

TEST_F(NuvexEventGenericFixture, ConcurrentAddsToOneCallLoseNone)
{
    Target* a = NewTarget(1);
    auto* call = EventsNew<InvokableCall<int32_t>>();
    call->Construct();
    auto* action = MakeAction<NuvexAction<int32_t>>(a, "OnInt");
    constexpr int kThreads = 4;
    constexpr int kAddsPerThread = 200;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&] {
            ScriptingThreadAttachIfNeeded();
            for (int i = 0; i < kAddsPerThread; ++i)
                call->AddToListener(action);
            ScriptingThreadDetachIfNeeded();
        });
    for (std::thread& t : threads)
        t.join();
    ASSERT_NE(call->m_Listener, nullptr);
    EXPECT_EQ(call->m_Listener->GetEntryCount(), kThreads * kAddsPerThread);
}
