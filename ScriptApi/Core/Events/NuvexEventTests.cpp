#include "ScriptApi/Core/Events/NuvexEvent.h"
#include <gtest/gtest.h>
#include "ScriptApi/Core/Events/EventsTestSupport.h"

#define EVENTS_TEST_ASSEMBLY "Nuvex.EventsTests.dll"
NUVEX_SCRIPT_CLASS(EventsTest::Target, NuvexEngine::Object, EVENTS_TEST_ASSEMBLY, "EventsTest", "Target");
NUVEX_SCRIPT_METHOD(EventsTest::Target, OnVoid);
NUVEX_SCRIPT_METHOD(EventsTest::Target, OnInt);
NUVEX_SCRIPT_METHOD(EventsTest::Target, OnFloat);
NUVEX_SCRIPT_METHOD(EventsTest::Target, OnBool);
NUVEX_SCRIPT_METHOD(EventsTest::Target, OnString);
NUVEX_SCRIPT_METHOD(EventsTest::Target, OnObject);
NUVEX_SCRIPT_METHOD(EventsTest::Target, OnTarget);
NUVEX_SCRIPT_METHOD(EventsTest::Target, OnTwoFloats);
NUVEX_SCRIPT_METHOD(EventsTest::Target, OnThreeFloats);
NUVEX_SCRIPT_METHOD(EventsTest::Target, OnRefInt);
NUVEX_SCRIPT_METHOD(EventsTest::Target, OnThrow);
NUVEX_SCRIPT_METHOD(EventsTest::Target, OnStatic);
NUVEX_SCRIPT_METHOD(EventsTest::Target, OnFloatByRef);
NUVEX_SCRIPT_CLASS(EventsTest::DerivedTarget, EventsTest::Target, EVENTS_TEST_ASSEMBLY, "EventsTest", "DerivedTarget");
NUVEX_SCRIPT_CLASS(EventsTest::OtherObject, NuvexEngine::Object, EVENTS_TEST_ASSEMBLY, "EventsTest", "OtherObject");
NUVEX_SCRIPT_CLASS(EventsTest::PlainTarget, ScriptingObject, EVENTS_TEST_ASSEMBLY, "EventsTest", "PlainTarget");
NUVEX_SCRIPT_METHOD(EventsTest::PlainTarget, OnVoid);
#undef EVENTS_TEST_ASSEMBLY

namespace EventsTest
{
std::string& Trace()
{
    static std::string s_Trace;
    return s_Trace;
}

void Target::OnVoid() { Trace() += std::to_string(m_Id) + ".OnVoid() "; }
void Target::OnInt(int32_t value) { Trace() += std::to_string(m_Id) + ".OnInt(" + std::to_string(value) + ") "; }
void Target::OnFloat(float value) { Trace() += std::to_string(m_Id) + ".OnFloat(" + std::to_string(static_cast<int>(value * 10)) + ") "; }
void Target::OnBool(bool value) { Trace() += std::to_string(m_Id) + ".OnBool(" + (value ? "true" : "false") + ") "; }
void Target::OnString(ScriptingString* value) { Trace() += std::to_string(m_Id) + ".OnString(" + (value ? ScriptingStringToUtf8(value) : "null") + ") "; }
void Target::OnObject(NuvexEngine::Object* value)
{
    Trace() += std::to_string(m_Id) + ".OnObject(" + (value ? std::to_string(static_cast<Target*>(value)->m_Id) : "null") + ") ";
}
void Target::OnTarget(Target* value) { Trace() += std::to_string(m_Id) + ".OnTarget(" + (value ? std::to_string(value->m_Id) : "null") + ") "; }
void Target::OnTwoFloats(float a, float b) { Trace() += std::to_string(m_Id) + ".OnTwoFloats(" + std::to_string(static_cast<int>(a)) + "," + std::to_string(static_cast<int>(b)) + ") "; }
void Target::OnThreeFloats(float a, float b, float c)
{
    Trace() += std::to_string(m_Id) + ".OnThreeFloats(" + std::to_string(static_cast<int>(a + b + c)) + ") ";
}
void Target::OnRefInt(ScriptingObject* a, int32_t b) { Trace() += std::to_string(m_Id) + ".OnRefInt(" + (a ? "obj" : "null") + "," + std::to_string(b) + ") "; }
void Target::OnThrow()
{
    Trace() += std::to_string(m_Id) + ".OnThrow() ";
    ScriptingRaiseInvalidOperation("listener failed");
}
void Target::OnStatic() { Trace() += "OnStatic() "; }
void Target::OnFloatByRef(float&) {}
void PlainTarget::OnVoid() { Trace() += "plain.OnVoid() "; }

ScriptingMethodPtr TargetMethod(const char* name)
{
    ScriptingMethodPtr method = ScriptingFindMethodByName(ScriptingClassOf<Target>(), name);
    if (method == nullptr)
        method = ScriptingFindMethodByName(ScriptingClassOf<PlainTarget>(), name);
    return method;
}

ScriptingMethodInfo* TargetMethodInfo(const char* name)
{
    return ScriptingMethodGetInfoObject(TargetMethod(name));
}

NuvexEngine::Events::PersistentCall* MakePersistent(ScriptingObject* target, const char* method, NuvexEngine::Events::PersistentCallMode mode)
{
    auto* call = ScriptNew<NuvexEngine::Events::PersistentCall>();
    call->m_Target = static_cast<NuvexEngine::Object*>(target);
    call->m_MethodName = method ? ScriptingStringNew(method) : nullptr;
    call->m_Mode = mode;
    return call;
}

void SetPersistentCalls(NuvexEngine::Events::NuvexEventBase* event, std::initializer_list<NuvexEngine::Events::PersistentCall*> calls)
{
    auto* list = ScriptNewArray<NuvexEngine::Events::PersistentCall*>(static_cast<int>(calls.size()));
    int i = 0;
    for (auto* call : calls)
        (*list)[i++] = call;
    event->m_PersistentCalls->m_Calls = list;
    event->OnAfterDeserialize();
}

std::string RaisedClass(const std::function<void()>& body)
{
    try
    {
        body();
    }
    catch (const ScriptingManagedException& e)
    {
        return ScriptingClassGetName(ScriptingObjectGetClass(e.GetException()));
    }
    return "";
}

std::string RaisedMessage(const std::function<void()>& body)
{
    try
    {
        body();
    }
    catch (const ScriptingManagedException& e)
    {
        return ScriptingExceptionGetMessage(e.GetException());
    }
    return "";
}
}  // namespace EventsTest

namespace
{
using namespace EventsTest;
using NuvexEngine::Events::NuvexAction;
using NuvexEngine::Events::NuvexEvent;
using NuvexEngine::Events::PersistentCallMode;

class NuvexEventFixture : public ::testing::Test
{
protected:
    void SetUp() override { Trace().clear(); }
};

// A target whose listener adds or removes listeners of the event.
NuvexEvent<>* g_EventsTestEvent;
NuvexAction<>* g_EventsTestAction;
int g_EventsTestReentries;
void EventsTestAddDuringInvoke() { g_EventsTestEvent->AddListener(g_EventsTestAction); Trace() += "add "; }
void EventsTestRemoveDuringInvoke() { g_EventsTestEvent->RemoveListener(g_EventsTestAction); Trace() += "remove "; }
void EventsTestReenter()
{
    Trace() += "reenter ";
    if (g_EventsTestReentries++ == 0)
        g_EventsTestEvent->Invoke();
}
}  // namespace

class EventsTestHooks : public ScriptingObject
{
public:
    static void Add() { EventsTestAddDuringInvoke(); }
    static void Remove() { EventsTestRemoveDuringInvoke(); }
    static void Reenter() { EventsTestReenter(); }
};
NUVEX_SCRIPT_CLASS(EventsTestHooks, ScriptingObject, "Nuvex.EventsTests.dll", "EventsTest", "Hooks");
NUVEX_SCRIPT_METHOD(EventsTestHooks, Add);
NUVEX_SCRIPT_METHOD(EventsTestHooks, Remove);
NUVEX_SCRIPT_METHOD(EventsTestHooks, Reenter);

namespace
{
NuvexAction<>* EventsTestHook(const char* name)
{
    return static_cast<NuvexAction<>*>(ScriptingDelegateCreate(ScriptingClassOf<NuvexAction<>>(), nullptr,
        ScriptingFindMethodByName(ScriptingClassOf<EventsTestHooks>(), name)));
}
}  // namespace

TEST_F(NuvexEventFixture, PersistentListenersRunFirstThenRuntimeListenersInOrderAdded)
{
    auto* event = ScriptNew<NuvexEvent<>>();
    Target* a = NewTarget(1);
    Target* b = NewTarget(2);
    event->AddListener(MakeAction<NuvexAction<>>(b, "OnVoid"));
    event->AddListener(MakeAction<NuvexAction<>>(nullptr, "OnStatic"));
    SetPersistentCalls(event, {MakePersistent(a, "OnVoid", PersistentCallMode::NoArgument), MakePersistent(b, "OnVoid", PersistentCallMode::EventDefined)});
    event->AddListener(MakeAction<NuvexAction<>>(a, "OnVoid"));
    event->Invoke();
    EXPECT_EQ(Trace(), "1.OnVoid() 2.OnVoid() 2.OnVoid() OnStatic() 1.OnVoid() ");
    EXPECT_EQ(event->PersistentCallCount(), 2);
    EXPECT_EQ(ScriptingStringToUtf8(event->PersistentMethodNameAt(1)), "OnVoid");
    EXPECT_EQ(RaisedClass([&] { event->PersistentMethodNameAt(2); }), "ArgumentOutOfRangeException");
}

TEST_F(NuvexEventFixture, ListenersAddedOrRemovedDuringAnInvocationFollowTheSnapshot)
{
    auto* event = ScriptNew<NuvexEvent<>>();
    Target* a = NewTarget(1);
    g_EventsTestEvent = event;
    g_EventsTestAction = MakeAction<NuvexAction<>>(a, "OnVoid");
    event->AddListener(EventsTestHook("Add"));
    event->Invoke();
    EXPECT_EQ(Trace(), "add ") << "added during an invocation: first called by the next";
    Trace().clear();
    event->Invoke();
    EXPECT_EQ(Trace(), "add 1.OnVoid() ");

    auto* second = ScriptNew<NuvexEvent<>>();
    g_EventsTestEvent = second;
    second->AddListener(EventsTestHook("Remove"));
    second->AddListener(g_EventsTestAction);
    Trace().clear();
    second->Invoke();
    EXPECT_EQ(Trace(), "remove 1.OnVoid() ") << "removed later in the list: still called this time";
    Trace().clear();
    second->Invoke();
    EXPECT_EQ(Trace(), "remove ");
}

TEST_F(NuvexEventFixture, ReentrantInvocationRefillsTheSameSnapshot)
{
    auto* event = ScriptNew<NuvexEvent<>>();
    Target* a = NewTarget(1);
    g_EventsTestEvent = event;
    g_EventsTestReentries = 0;
    event->AddListener(EventsTestHook("Reenter"));
    event->AddListener(MakeAction<NuvexAction<>>(a, "OnVoid"));
    event->Invoke();
    // The inner invocation runs both; the outer loop then goes on over the
    // same (refilled) list from its own index.
    EXPECT_EQ(Trace(), "reenter reenter 1.OnVoid() 1.OnVoid() ");
}

TEST_F(NuvexEventFixture, PersistentModesBuildTheirCalls)
{
    Target* target = NewTarget(1);
    Target* argument = NewTarget(9);
    auto* event = ScriptNew<NuvexEvent<>>();
    auto* off = MakePersistent(target, "OnVoid", PersistentCallMode::NoArgument);
    off->m_CallState = NuvexEngine::Events::PersistentCallState::Off;
    auto* onInt = MakePersistent(target, "OnInt", PersistentCallMode::Int32);
    onInt->m_Arguments->m_IntArgument = 5;
    auto* onFloat = MakePersistent(target, "OnFloat", PersistentCallMode::Single);
    onFloat->m_Arguments->m_FloatArgument = 2.5f;
    auto* onString = MakePersistent(target, "OnString", PersistentCallMode::String);
    onString->m_Arguments->m_StringArgument = ScriptingStringNew("stored");
    auto* onBool = MakePersistent(target, "OnBool", PersistentCallMode::Boolean);
    onBool->m_Arguments->m_BoolArgument = true;
    auto* onObject = MakePersistent(target, "OnObject", PersistentCallMode::EngineObject);
    onObject->m_Arguments->m_ObjectArgument = argument;
    auto* onTarget = MakePersistent(target, "OnTarget", PersistentCallMode::EngineObject);
    onTarget->m_Arguments->m_ObjectArgument = argument;
    onTarget->m_Arguments->m_ObjectArgumentTypeName = ScriptingStringNew("EventsTest.Target, Nuvex.EventsTests, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null");
    auto* wrongClass = MakePersistent(target, "OnTarget", PersistentCallMode::EngineObject);
    wrongClass->m_Arguments->m_ObjectArgument = NewTarget<OtherObject>(3);
    wrongClass->m_Arguments->m_ObjectArgumentTypeName = ScriptingStringNew("EventsTest.Target, Nuvex.EventsTests");
    auto* badMode = MakePersistent(target, "OnVoid", static_cast<PersistentCallMode>(7));
    auto* noMethod = MakePersistent(target, "Missing", PersistentCallMode::NoArgument);
    auto* noName = MakePersistent(target, "", PersistentCallMode::NoArgument);
    auto* noTarget = MakePersistent(nullptr, "OnVoid", PersistentCallMode::NoArgument);
    auto* wrongParameters = MakePersistent(target, "OnInt", PersistentCallMode::Single);
    auto* staticMethod = MakePersistent(target, "OnStatic", PersistentCallMode::NoArgument);
    SetPersistentCalls(event, {off, onInt, onFloat, badMode, onString, noMethod, onBool, noName, onObject, noTarget, onTarget, wrongParameters, wrongClass,
                                  staticMethod});
    event->Invoke();
    EXPECT_EQ(Trace(), "1.OnInt(5) 1.OnFloat(25) 1.OnString(stored) 1.OnBool(true) 1.OnObject(9) 1.OnTarget(9) 1.OnTarget(null) ")
        << "off, invalid, unresolvable and static listeners build nothing; a mode-2 argument of the wrong class is null";
}

TEST_F(NuvexEventFixture, BaseClassInstanceMethodsAreFound)
{
    auto* event = ScriptNew<NuvexEvent<>>();
    SetPersistentCalls(event, {MakePersistent(NewTarget<DerivedTarget>(4), "OnVoid", PersistentCallMode::NoArgument)});
    event->Invoke();
    EXPECT_EQ(Trace(), "4.OnVoid() ");
}

TEST_F(NuvexEventFixture, DestroyedTargetsAreSkippedAndOtherTargetsAlwaysCalled)
{
    auto* event = ScriptNew<NuvexEvent<>>();
    Target* dead = NewTarget(1);
    Target* persistentDead = NewTarget(2);
    event->AddListener(MakeAction<NuvexAction<>>(dead, "OnVoid"));
    event->AddListener(static_cast<NuvexAction<>*>(ScriptingDelegateCreate(ScriptingClassOf<NuvexAction<>>(), ScriptNew<PlainTarget>(),
        ScriptingFindMethodByName(ScriptingClassOf<PlainTarget>(), "OnVoid"))));
    event->AddListener(MakeAction<NuvexAction<>>(nullptr, "OnStatic"));
    SetPersistentCalls(event, {MakePersistent(persistentDead, "OnVoid", PersistentCallMode::NoArgument)});
    event->Invoke();
    EXPECT_EQ(Trace(), "2.OnVoid() 1.OnVoid() plain.OnVoid() OnStatic() ");
    Trace().clear();
    dead->m_CachedPtr = nullptr;
    persistentDead->m_CachedPtr = nullptr;
    event->Invoke();
    EXPECT_EQ(Trace(), "plain.OnVoid() OnStatic() ");
}

TEST_F(NuvexEventFixture, RemoveListenerTakesEveryMatchingRuntimeCallAndNoPersistentOne)
{
    auto* event = ScriptNew<NuvexEvent<>>();
    Target* a = NewTarget(1);
    Target* b = NewTarget(2);
    auto* action = MakeAction<NuvexAction<>>(a, "OnVoid");
    event->AddListener(action);
    event->AddListener(MakeAction<NuvexAction<>>(b, "OnVoid"));
    event->AddListener(action);
    SetPersistentCalls(event, {MakePersistent(a, "OnVoid", PersistentCallMode::NoArgument)});
    event->Invoke();
    EXPECT_EQ(Trace(), "1.OnVoid() 1.OnVoid() 2.OnVoid() 1.OnVoid() ") << "a listener added twice runs twice";
    Trace().clear();
    event->RemoveListener(MakeAction<NuvexAction<>>(a, "OnVoid"));
    event->Invoke();
    EXPECT_EQ(Trace(), "1.OnVoid() 2.OnVoid() ");
    Trace().clear();
    event->RemoveAllListeners();
    event->Invoke();
    EXPECT_EQ(Trace(), "1.OnVoid() ") << "persistent listeners stay";
    EXPECT_EQ(RaisedClass([&] { event->RemoveListener(static_cast<NuvexAction<>*>(nullptr)); }), "NullReferenceException");
}

TEST_F(NuvexEventFixture, PersistentListenersAreResolvedAgainAfterDeserialization)
{
    auto* event = ScriptNew<NuvexEvent<>>();
    Target* a = NewTarget(1);
    auto* call = MakePersistent(a, "OnVoid", PersistentCallMode::NoArgument);
    SetPersistentCalls(event, {call});
    event->Invoke();
    call->m_MethodName = ScriptingStringNew("OnInt");
    call->m_Mode = PersistentCallMode::Int32;
    call->m_Arguments->m_IntArgument = 3;
    event->Invoke();
    EXPECT_EQ(Trace(), "1.OnVoid() 1.OnVoid() ") << "built once per load";
    Trace().clear();
    event->OnAfterDeserialize();
    event->Invoke();
    EXPECT_EQ(Trace(), "1.OnInt(3) ");
}

TEST_F(NuvexEventFixture, ThrowingListenerEndsTheInvocation)
{
    auto* event = ScriptNew<NuvexEvent<>>();
    Target* a = NewTarget(1);
    event->AddListener(MakeAction<NuvexAction<>>(a, "OnThrow"));
    event->AddListener(MakeAction<NuvexAction<>>(a, "OnVoid"));
    EXPECT_EQ(RaisedMessage([&] { event->Invoke(); }), "listener failed");
    EXPECT_EQ(Trace(), "1.OnThrow() ");
    event->RemoveAllListeners();
    event->AddListener(nullptr);
    EXPECT_EQ(RaisedClass([&] { event->Invoke(); }), "NullReferenceException")
        << "a listener added as null raises when its turn comes";
}

TEST(ArgumentCache, TypeNamesAreTidied)
{
    struct Case
    {
        const char* stored;
        const char* tidy;
    } const cases[] = {
        {"", ""},
        {"Game.Card", "Game.Card"},
        {"Game.Card, Assembly-CSharp", "Game.Card, Assembly-CSharp"},
        {"Game.Card, Assembly-CSharp, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null", "Game.Card, Assembly-CSharp"},
        {"Game.Card, Assembly-CSharp, Culture=neutral", "Game.Card, Assembly-CSharp"},
        {"Game.Card, Assembly-CSharp, PublicKeyToken=null, Version=2.0", "Game.Card, Assembly-CSharp"},
        {"NuvexEngine.Transform, NuvexEngine", "NuvexEngine.Transform, NuvexEngine.CoreModule"},
        {"NuvexEngine.Transform, NuvexEngine, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null", "NuvexEngine.Transform, NuvexEngine.CoreModule"},
        {"NuvexEngine.UI.Button, NuvexEngine.UI", "NuvexEngine.UI.Button, NuvexEngine.UI"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NuvexEngine::Events::ArgumentCache::TrimArgumentTypeName(c.stored), c.tidy) << c.stored;

    auto* cache = ScriptNew<NuvexEngine::Events::ArgumentCache>();
    cache->m_ObjectArgumentTypeName = ScriptingStringNew("Game.Card, Assembly-CSharp, Version=1.0.0.0");
    cache->OnAfterDeserialize();
    EXPECT_EQ(ScriptingStringToUtf8(cache->get_objectArgumentTypeName()), "Game.Card, Assembly-CSharp");
    cache->m_ObjectArgumentTypeName = nullptr;
    cache->OnBeforeSerialize();
    EXPECT_EQ(cache->get_objectArgumentTypeName(), nullptr);
}

TEST(ArgumentCache, StoredTypeNamesWithoutAssemblyAreCompletedWithTheCoreModule)
{
    using NuvexEngine::Events::EventsFindArgumentType;
    EXPECT_EQ(EventsFindArgumentType(ScriptingStringNew("NuvexEngine.Object")), ScriptingClassOf<NuvexEngine::Object>());
    EXPECT_EQ(EventsFindArgumentType(ScriptingStringNew("NuvexEngine.Events.PersistentCall")), ScriptingClassOf<NuvexEngine::Events::PersistentCall>())
        << "completed with \"NuvexEngine.CoreModule, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null\"";
    EXPECT_EQ(EventsFindArgumentType(ScriptingStringNew("System.String")), ScriptingClassOf<ScriptingString>()) << "then as stored";
    EXPECT_EQ(EventsFindArgumentType(ScriptingStringNew("EventsTest.Target, Nuvex.EventsTests")), ScriptingClassOf<Target>());
    EXPECT_EQ(EventsFindArgumentType(ScriptingStringNew("Nowhere.Missing")), ScriptingClassOf<NuvexEngine::Object>()) << "not found: the engine object type";
    EXPECT_EQ(EventsFindArgumentType(nullptr), ScriptingClassOf<NuvexEngine::Object>());
}

TEST(InvokableCall, ConstructorChecksTargetFirstThenMethod)
{
    using NuvexEngine::Events::InvokableCall;
    auto* call = NuvexEngine::Events::EventsNew<InvokableCall<>>();
    ScriptingExceptionPtr exception = nullptr;
    try
    {
        call->Construct(nullptr, nullptr);
    }
    catch (const ScriptingManagedException& e)
    {
        exception = e.GetException();
    }
    ASSERT_NE(exception, nullptr);
    EXPECT_EQ(std::string(ScriptingClassGetName(ScriptingObjectGetClass(exception))), "ArgumentNullException");
    EXPECT_EQ(ScriptingStringToUtf8(static_cast<ScriptingExceptionObject*>(exception)->m_ParamName), "target");
    try
    {
        call->Construct(NewTarget(1), nullptr);
        ADD_FAILURE() << "a null method raises";
    }
    catch (const ScriptingManagedException& e)
    {
        EXPECT_EQ(ScriptingStringToUtf8(static_cast<ScriptingExceptionObject*>(e.GetException())->m_ParamName), "function");
    }
    EXPECT_EQ(RaisedClass([&] { call->Construct(NewTarget(1), TargetMethodInfo("OnInt")); }), "ArgumentException") << "the method must fit";
}

TEST(InvokableCall, ListenerFieldRefusesCallbacksOfAnotherClassWithTheCastText)
{
    using NuvexEngine::Events::InvokableCall;
    auto* call = NuvexEngine::Events::EventsNew<InvokableCall<>>();
    call->Construct();
    auto* other = MakeAction<NuvexAction<int32_t>>(NewTarget(1), "OnInt");
    EXPECT_EQ(RaisedMessage([&] { call->AddToListener(reinterpret_cast<NuvexAction<>*>(other)); }),
        "Unable to cast object of type 'NuvexEngine.Events.NuvexAction`1' to type 'NuvexEngine.Events.NuvexAction'.");
    EXPECT_EQ(call->m_Listener, nullptr);
}

TEST(NuvexEvent, ToStringAndTypeName)
{
    auto* event = ScriptNew<NuvexEvent<>>();
    EXPECT_EQ(ScriptingStringToUtf8(event->ToString()), "NuvexEngine.Events.NuvexEvent NuvexEngine.Events.NuvexEvent");
    EXPECT_EQ(ScriptingStringToUtf8(event->m_TypeName),
        "NuvexEngine.Events.NuvexEvent, NuvexEngine.CoreModule, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
}
