#include <gtest/gtest.h>
#include <cmath>
#include <limits>
#include <string>
#include <thread>
#include <algorithm>
#include <vector>
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/BaseClasses/MessageIdentifiers.h"
#include "Runtime/GameCode/ScriptObjectServices.h"
#include "Runtime/Misc/AsyncOperation.h"
#include "Runtime/ScriptBindings/CodeBehaviourBindings.h"
#include "Runtime/ScriptBindings/MainThreadRelease.h"
#include "Runtime/Scripting/Behaviours/CodeBehaviourTestFixture.h"
#include "Runtime/Scripting/ScriptClassLibrary.h"
#include "Runtime/Scripting/ScriptIterator.h"

// The core module's coroutine classes and a game script of coroutines, for
// the coroutine tests.
namespace ScriptComponentTest
{
class YieldInstruction : public ScriptingObject
{
};
class WaitForSeconds : public YieldInstruction
{
public:
    float m_Seconds;
};
class WaitForFixedUpdate : public YieldInstruction
{
};
class WaitForEndOfFrame : public YieldInstruction
{
};
class CoroutineHandle : public YieldInstruction
{
public:
    void* m_Ptr;
};
class AsyncOperationObject : public YieldInstruction
{
public:
    void* m_Ptr;
    // The script side's completion event: recorded against the operation.
    void InvokeCompletionEvent() { Calls().push_back("AsyncOperation.InvokeCompletionEvent"); }
};
// The script side's helpers: MoveNext through the interface, and the
// by-name call that converts what the engine could not.
class SetupCoroutine : public ScriptingObject
{
public:
    static void InvokeMoveNext(ScriptingObject* enumerator, void* result)
    {
        *static_cast<bool*>(result) = dynamic_cast<ScriptingIEnumerator*>(enumerator)->MoveNext();
    }
    static ScriptingObject* InvokeMember(ScriptingObject* target, ScriptingStringPtr name, ScriptingObject* argument)
    {
        (void)argument;
        RecordScriptCall(static_cast<Object*>(target)->m_CachedPtr, ("InvokeMember(" + ScriptingStringToUtf8(name) + ")").c_str());
        return nullptr;
    }
};

struct Point
{
    int32_t x, y;
};

// What the coroutines yield, set by the tests.
struct CoroutineTestState
{
    float seconds;
    ScriptingObjectPtr yielded;  // a handle or an operation (a static: scanned)
};
inline CoroutineTestState s_CoroutineTestState;

class Runner : public CodeBehaviour
{
public:
    void Record(const std::string& text) { RecordScriptCall(m_CachedPtr, text.c_str()); }

    ScriptingIEnumerator* Frames()
    {
        Record("Frames0");
        co_yield nullptr;
        Record("Frames1");
        co_yield ScriptBox(7);
        Record("Frames2");
    }
    ScriptingIEnumerator* Seconds()
    {
        Record("Seconds0");
        WaitForSeconds* wait = ScriptNew<WaitForSeconds>();
        wait->m_Seconds = s_CoroutineTestState.seconds;
        co_yield wait;
        Record("Seconds1");
    }
    ScriptingIEnumerator* Fixed()
    {
        Record("Fixed0");
        co_yield ScriptNew<WaitForFixedUpdate>();
        Record("Fixed1");
    }
    ScriptingIEnumerator* EndOfFrame()
    {
        Record("EndOfFrame0");
        co_yield ScriptNew<WaitForEndOfFrame>();
        Record("EndOfFrame1");
    }
    ScriptingIEnumerator* Inner()
    {
        Record("Inner0");
        co_yield nullptr;
        Record("Inner1");
    }
    ScriptingIEnumerator* Outer()
    {
        Record("Outer0");
        co_yield dynamic_cast<ScriptingObject*>(Inner());
        Record("Outer1");
    }
    ScriptingIEnumerator* WaitOn()
    {
        Record("WaitOn0");
        co_yield s_CoroutineTestState.yielded;
        Record("WaitOn1");
    }
    ScriptingIEnumerator* Immediate()
    {
        Record("Immediate");
        co_return;
    }
    ScriptingIEnumerator* Throws()
    {
        Record("Throws");
        ScriptingRaiseException(ScriptingCreateInvalidOperationException("thrown in a step"));
        co_return;
    }
    ScriptingIEnumerator* StopsItself()
    {
        Record("StopsItself0");
        Actions()["Runner.StopNow"]();
        co_yield nullptr;
        Record("StopsItself1");
    }

    void OnDisable() { Record("OnDisable"); }
    ScriptingIEnumerator* OnTransformParentChanged()
    {
        Record("Parent0");
        co_yield nullptr;
        Record("Parent1");
    }
    void Ping() { Record("Ping"); }
    void TakeInt(int32_t v) { Record("TakeInt(" + std::to_string(v) + ")"); }
    void TakeFloat(float v) { Record("TakeFloat(" + std::to_string(v) + ")"); }
    void TakeDouble(double v) { Record("TakeDouble(" + std::to_string(v) + ")"); }
    void TakeString(ScriptingStringPtr v) { Record("TakeString(" + ScriptingStringToUtf8(v) + ")"); }
    void TakeObject(ScriptingObject* v) { Record(v != nullptr ? "TakeObject(set)" : "TakeObject(null)"); }
    void TakePoint(const Point& p) { Record("TakePoint(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")"); }
    void TakeRunner(Runner* r) { Record(r != nullptr ? "TakeRunner(set)" : "TakeRunner(null)"); }
    void TakeTwo(int32_t a, int32_t b) { Record("TakeTwo(" + std::to_string(a + b) + ")"); }
};
} // namespace ScriptComponentTest

#define COROUTINE_TEST_CORE "NuvexEngine.CoreModule.dll"
#define COROUTINE_TEST_GAME "ScriptComponent.Tests.dll"
NUVEX_SCRIPT_CLASS(ScriptComponentTest::YieldInstruction, ScriptingObject, COROUTINE_TEST_CORE, "NuvexEngine", "YieldInstruction");
NUVEX_SCRIPT_CLASS(ScriptComponentTest::WaitForSeconds, ScriptComponentTest::YieldInstruction, COROUTINE_TEST_CORE, "NuvexEngine",
                   "WaitForSeconds");
NUVEX_SCRIPT_FIELD(ScriptComponentTest::WaitForSeconds, m_Seconds);
NUVEX_SCRIPT_CLASS(ScriptComponentTest::WaitForFixedUpdate, ScriptComponentTest::YieldInstruction, COROUTINE_TEST_CORE, "NuvexEngine",
                   "WaitForFixedUpdate");
NUVEX_SCRIPT_CLASS(ScriptComponentTest::WaitForEndOfFrame, ScriptComponentTest::YieldInstruction, COROUTINE_TEST_CORE, "NuvexEngine",
                   "WaitForEndOfFrame");
NUVEX_SCRIPT_CLASS(ScriptComponentTest::CoroutineHandle, ScriptComponentTest::YieldInstruction, COROUTINE_TEST_CORE, "NuvexEngine",
                   "Coroutine");
NUVEX_SCRIPT_FIELD(ScriptComponentTest::CoroutineHandle, m_Ptr);
NUVEX_SCRIPT_CLASS(ScriptComponentTest::AsyncOperationObject, ScriptComponentTest::YieldInstruction, COROUTINE_TEST_CORE, "NuvexEngine",
                   "AsyncOperation");
NUVEX_SCRIPT_FIELD(ScriptComponentTest::AsyncOperationObject, m_Ptr);
NUVEX_SCRIPT_METHOD(ScriptComponentTest::AsyncOperationObject, InvokeCompletionEvent);
NUVEX_SCRIPT_CLASS(ScriptComponentTest::SetupCoroutine, ScriptingObject, COROUTINE_TEST_CORE, "NuvexEngine", "SetupCoroutine");
NUVEX_SCRIPT_METHOD(ScriptComponentTest::SetupCoroutine, InvokeMoveNext);
NUVEX_SCRIPT_METHOD(ScriptComponentTest::SetupCoroutine, InvokeMember);
NUVEX_SCRIPT_STRUCT(ScriptComponentTest::Point, COROUTINE_TEST_GAME, "Scripts", "Point");
NUVEX_SCRIPT_FIELD(ScriptComponentTest::Point, x);
NUVEX_SCRIPT_FIELD(ScriptComponentTest::Point, y);
NUVEX_SCRIPT_CLASS(ScriptComponentTest::Runner, ScriptComponentTest::CodeBehaviour, COROUTINE_TEST_GAME, "Scripts", "Runner");
NUVEX_SCRIPT_METHOD(ScriptComponentTest::Runner, Frames);
NUVEX_SCRIPT_METHOD(ScriptComponentTest::Runner, Seconds);
NUVEX_SCRIPT_METHOD(ScriptComponentTest::Runner, Fixed);
NUVEX_SCRIPT_METHOD(ScriptComponentTest::Runner, EndOfFrame);
NUVEX_SCRIPT_METHOD(ScriptComponentTest::Runner, Inner);
NUVEX_SCRIPT_METHOD(ScriptComponentTest::Runner, Outer);
NUVEX_SCRIPT_METHOD(ScriptComponentTest::Runner, WaitOn);
NUVEX_SCRIPT_METHOD(ScriptComponentTest::Runner, Immediate);
NUVEX_SCRIPT_METHOD(ScriptComponentTest::Runner, Throws);
NUVEX_SCRIPT_METHOD(ScriptComponentTest::Runner, StopsItself);
NUVEX_SCRIPT_METHOD(ScriptComponentTest::Runner, OnDisable);
NUVEX_SCRIPT_METHOD(ScriptComponentTest::Runner, OnTransformParentChanged);
NUVEX_SCRIPT_METHOD(ScriptComponentTest::Runner, Ping);
NUVEX_SCRIPT_METHOD(ScriptComponentTest::Runner, TakeInt);
NUVEX_SCRIPT_METHOD(ScriptComponentTest::Runner, TakeFloat);
NUVEX_SCRIPT_METHOD(ScriptComponentTest::Runner, TakeDouble);
NUVEX_SCRIPT_METHOD(ScriptComponentTest::Runner, TakeString);
NUVEX_SCRIPT_METHOD(ScriptComponentTest::Runner, TakeObject);
NUVEX_SCRIPT_METHOD(ScriptComponentTest::Runner, TakePoint);
NUVEX_SCRIPT_METHOD(ScriptComponentTest::Runner, TakeRunner);
NUVEX_SCRIPT_METHOD(ScriptComponentTest::Runner, TakeTwo);
#undef COROUTINE_TEST_CORE
#undef COROUTINE_TEST_GAME

namespace
{
using namespace scriptcomponenttests;
using CoroutineCalls = std::vector<std::string>;

class CoroutineOperation : public PreloadManagerOperation
{
public:
    explicit CoroutineOperation(MemLabelId label) : PreloadManagerOperation(label) {}
    void RunOnPreloadThread() override {}
};

class CoroutineTest : public ScriptComponentFixture
{
protected:
    void SetUp() override
    {
        ScriptComponentFixture::SetUp();
        Scripts::s_CoroutineTestState = {};
        m_GameObject = MakeGameObject("R");
        m_Behaviour = Load<Scripts::Runner>(m_GameObject);
        m_Log.Clear();
    }
    void TearDown() override
    {
        Scripts::s_CoroutineTestState = {};
        ScriptComponentFixture::TearDown();
        // Every coroutine has ended with its behaviour; the records still
        // named by script handles go as those handles' finalisers would.
        for (Coroutine* record : m_Records)
            Coroutine::CleanupCoroutineGCOnMainThread(record);
        ProcessPendingMainThreadReleases();
    }

    // A frame with a marker before each delayed-call pass, and the
    // end-of-frame pass.
    void RunMarkedFrame()
    {
        ++m_Clock.frameCount;
        m_Clock.time += 0.02;
        ScriptRunDelayedStartupFrame();
        ScriptRunBehaviourFixedUpdate();
        Scripts::Calls().push_back("|fixed");
        ScriptRunDelayedFixedFrameRate();
        ScriptRunBehaviourUpdate();
        Scripts::Calls().push_back("|dynamic");
        ScriptRunDelayedDynamicFrameRate();
        ScriptRunBehaviourLateUpdate();
        Scripts::Calls().push_back("|late");
        ScriptRunDelayedDynamicFrameRate();
        Scripts::Calls().push_back("|end");
        ScriptRunDelayedEndOfFrame();
    }
    // Only the script calls of a frame (markers dropped).
    CoroutineCalls FrameCalls()
    {
        RunMarkedFrame();
        CoroutineCalls calls;
        for (const std::string& call : TakeCalls())
            if (call[0] != '|')
                calls.push_back(call);
        return calls;
    }
    // Starts a coroutine by name; its record is let go at the end of the test.
    ScriptingObjectPtr Start(const char* name, ScriptingObjectPtr argument = nullptr)
    {
        return Keep(m_Behaviour->StartCoroutineManaged(name, argument));
    }
    ScriptingObjectPtr Keep(ScriptingObjectPtr handle)
    {
        if (handle != nullptr)
            m_Records.push_back(RecordOf(handle));
        return handle;
    }
    static Coroutine* RecordOf(ScriptingObjectPtr handle)
    {
        return handle != nullptr ? static_cast<Coroutine*>(ScriptingObjectGetNativePtr(handle)) : nullptr;
    }
    size_t CoroutineCount() const
    {
        size_t count = 0;
        for (const Coroutine* c = m_Behaviour->GetCoroutines().first; c != nullptr; c = c->m_Next)
            ++count;
        return count;
    }
    bool Logged(const std::string& text) const
    {
        for (const auto& entry : m_Log.Entries())
            if (entry.message.find(text) != std::string::npos)
                return true;
        return false;
    }

    GameObject* m_GameObject = nullptr;
    CodeBehaviour* m_Behaviour = nullptr;
    std::vector<Coroutine*> m_Records;
};

TEST_F(CoroutineTest, NullAndPlainValuesResumeAfterTheUpdateScriptsOfTheNextFrame)
{
    ScriptingObjectPtr handle = Start("Frames");
    EXPECT_EQ(TakeCalls(), (CoroutineCalls{"R.Frames0"}));
    ASSERT_NE(handle, nullptr);
    RunMarkedFrame();
    EXPECT_EQ(TakeCalls(), (CoroutineCalls{"|fixed", "|dynamic", "R.Frames1", "|late", "|end"}));
    EXPECT_EQ(FrameCalls(), (CoroutineCalls{"R.Frames2"}));
    EXPECT_EQ(CoroutineCount(), 0u);
    // The finished record is kept for its script handle.
    EXPECT_TRUE(RecordOf(handle)->m_Done);
    EXPECT_EQ(m_DelayedCalls->GetEntryCount(), 0u);
}

TEST_F(CoroutineTest, FixedUpdateAndEndOfFrameResumeInTheirOwnPasses)
{
    Start("Fixed");
    Start("EndOfFrame");
    EXPECT_EQ(TakeCalls(), (CoroutineCalls{"R.Fixed0", "R.EndOfFrame0"}));
    RunMarkedFrame();
    EXPECT_EQ(TakeCalls(), (CoroutineCalls{"|fixed", "R.Fixed1", "|dynamic", "|late", "|end", "R.EndOfFrame1"}));
}

TEST_F(CoroutineTest, WaitForSecondsCountsFromTheFrameClock)
{
    Scripts::s_CoroutineTestState.seconds = 0.05f;
    Start("Seconds");
    TakeCalls();
    EXPECT_TRUE(FrameCalls().empty());   // 0.02
    EXPECT_TRUE(FrameCalls().empty());   // 0.04
    EXPECT_EQ(FrameCalls(), (CoroutineCalls{"R.Seconds1"}));  // 0.06 >= 0.05
}

TEST_F(CoroutineTest, NaNSecondsWaitForeverAndLeaveOtherCallsAlone)
{
    Scripts::s_CoroutineTestState.seconds = std::numeric_limits<float>::quiet_NaN();
    Start("Seconds");
    EXPECT_TRUE(Logged("float.NaN has been passed into WaitForSeconds which will result in an infinite wait time."));
    Start("Frames");
    ScriptingInvokeDelayed(*m_Behaviour, "Ping", 0.0f, 0.0f);
    TakeCalls();
    EXPECT_EQ(FrameCalls(), (CoroutineCalls{"R.Ping", "R.Frames1"}));
    EXPECT_EQ(FrameCalls(), (CoroutineCalls{"R.Frames2"}));
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(FrameCalls().empty());
    EXPECT_EQ(CoroutineCount(), 1u);
    m_Behaviour->StopCoroutineByName("Seconds");
    EXPECT_EQ(CoroutineCount(), 0u);
    EXPECT_EQ(m_DelayedCalls->GetEntryCount(), 0u);
}

TEST_F(CoroutineTest, NestedEnumeratorRunsItsFirstStepInsideTheOuterStep)
{
    Start("Outer");
    EXPECT_EQ(TakeCalls(), (CoroutineCalls{"R.Outer0", "R.Inner0"}));
    EXPECT_EQ(CoroutineCount(), 2u);
    // The outer goes on in the same call stack as the inner's last step.
    EXPECT_EQ(FrameCalls(), (CoroutineCalls{"R.Inner1", "R.Outer1"}));
    EXPECT_EQ(CoroutineCount(), 0u);
    EXPECT_EQ(m_DelayedCalls->GetEntryCount(), 0u);
}

TEST_F(CoroutineTest, CoroutineThatFinishesAtOnceGivesNoHandleAndYieldingNullWaitsAFrame)
{
    EXPECT_EQ(Start("Immediate"), nullptr);
    Scripts::s_CoroutineTestState.yielded = Start("Immediate");
    Start("WaitOn");
    TakeCalls();
    EXPECT_EQ(FrameCalls(), (CoroutineCalls{"R.WaitOn1"}));
}

TEST_F(CoroutineTest, WaitingOnACoroutineResumesWhenItFinishesAndASecondWaiterEnds)
{
    Scripts::s_CoroutineTestState.yielded = Start("Frames");
    Start("WaitOn");
    Start("WaitOn");
    EXPECT_TRUE(Logged("Another coroutine is already waiting for this coroutine!\nCurrently only one coroutine can wait for another coroutine!"));
    TakeCalls();
    EXPECT_EQ(FrameCalls(), (CoroutineCalls{"R.Frames1"}));
    EXPECT_EQ(FrameCalls(), (CoroutineCalls{"R.Frames2", "R.WaitOn1"}));
    EXPECT_TRUE(FrameCalls().empty());
    EXPECT_EQ(CoroutineCount(), 0u);
}

TEST_F(CoroutineTest, AsyncOperationCompletionResumesThenCallsTheWrapperOnce)
{
    CoroutineOperation* operation = NewAsyncOperation<CoroutineOperation>(kMemTempAlloc);
    ScriptingObjectPtr wrapper = BindAsyncOperationToManagedObject(*operation, ScriptingClassOf<Scripts::AsyncOperationObject>());
    ASSERT_NE(wrapper, nullptr);
    EXPECT_EQ(operation->GetManagedWrapper().kind, kManagedObjectHandleStrongCached);
    EXPECT_EQ(operation->GetManagedWrapper().GetTarget(), wrapper);
    Scripts::s_CoroutineTestState.yielded = wrapper;
    Start("WaitOn");
    TakeCalls();
    operation->SetState(kPreloadOperationDone);
    operation->InvokeCompletionEvent();
    EXPECT_EQ(TakeCalls(), (CoroutineCalls{"R.WaitOn1", "AsyncOperation.InvokeCompletionEvent"}))
        << "the coroutine first, then the wrapper's event";
    EXPECT_FALSE(operation->GetManagedWrapper().HasHandle()) << "completion lets the wrapper go";
    operation->InvokeCompletionEvent();
    EXPECT_TRUE(TakeCalls().empty()) << "a second completion does nothing";
    EXPECT_EQ(operation->GetRefCount(), 1);
    AsyncOperation_InternalDestroy(operation);
}

TEST_F(CoroutineTest, AsyncOperationResumesItsCoroutineAndRefusesASecond)
{
    CoroutineOperation* operation = NewAsyncOperation<CoroutineOperation>(kMemTempAlloc);
    ScriptingObjectPtr object = ScriptingObjectNew(ScriptingClassOf<Scripts::AsyncOperationObject>());
    ScriptingObjectSetNativePtr(object, operation);
    Scripts::s_CoroutineTestState.yielded = object;
    Start("WaitOn");
    EXPECT_EQ(operation->GetRefCount(), 2);
    Start("WaitOn");
    EXPECT_TRUE(Logged("This asynchronous operation is already being yielded from another coroutine. An asynchronous operation can only be yielded once."));
    TakeCalls();
    EXPECT_EQ(FrameCalls(), (CoroutineCalls{"R.WaitOn1"}));  // the refused one: next frame
    EXPECT_TRUE(FrameCalls().empty());
    operation->SetState(kPreloadOperationDone);
    operation->InvokeCompletionEvent();
    EXPECT_EQ(TakeCalls(), (CoroutineCalls{"R.WaitOn1"}));
    EXPECT_FALSE(operation->HasCoroutineCallback());
    EXPECT_EQ(operation->GetRefCount(), 1);
    EXPECT_EQ(CoroutineCount(), 0u);
    // Done: a later yield resumes the next frame.
    Start("WaitOn");
    TakeCalls();
    EXPECT_EQ(FrameCalls(), (CoroutineCalls{"R.WaitOn1"}));
    operation->Release();
    ProcessPendingMainThreadReleases();
}

TEST_F(CoroutineTest, StopByNameEndsTimedWaitsAndTheOldestOtherwise)
{
    Start("Frames");
    Start("Frames");
    Scripts::s_CoroutineTestState.yielded = Start("Seconds");
    Start("WaitOn");
    Scripts::s_CoroutineTestState.yielded = Start("Seconds");
    Start("WaitOn");
    Start("WaitOn");  // refused: ends at once
    TakeCalls();
    EXPECT_EQ(CoroutineCount(), 6u);
    m_Behaviour->StopCoroutineByName("Frames");
    EXPECT_EQ(CoroutineCount(), 4u);
    m_Behaviour->StopCoroutineByName("WaitOn");
    EXPECT_EQ(CoroutineCount(), 3u);
    m_Behaviour->StopCoroutineByName(nullptr);
    EXPECT_EQ(CoroutineCount(), 3u);
}

TEST_F(CoroutineTest, StopByEnumeratorAndByHandle)
{
    ScriptingObjectPtr enumerator = dynamic_cast<ScriptingObject*>(static_cast<Scripts::Runner*>(m_Behaviour->GetInstance())->Frames());
    Keep(m_Behaviour->StartCoroutineManaged2(enumerator));
    ScriptingObjectPtr handle = Start("Frames");
    TakeCalls();
    m_Behaviour->StopCoroutineByEnumerator(nullptr);
    EXPECT_EQ(CoroutineCount(), 2u);
    m_Behaviour->StopCoroutineByEnumerator(enumerator);
    EXPECT_EQ(CoroutineCount(), 1u);
    m_Behaviour->StopCoroutineByHandle(RecordOf(handle));
    EXPECT_EQ(CoroutineCount(), 0u);
    EXPECT_TRUE(FrameCalls().empty());
    EXPECT_EQ(m_DelayedCalls->GetEntryCount(), 0u);
}

TEST_F(CoroutineTest, StoppingAnotherBehavioursHandleDetachesItAndItsWakeUpFails)
{
    CodeBehaviour* other = Load<Scripts::Runner>(MakeGameObject("O"));
    ScriptingObjectPtr handle = Start("Frames");
    TakeCalls();
    other->StopCoroutineByHandle(RecordOf(handle));
    EXPECT_EQ(CoroutineCount(), 0u);
    m_Log.Clear();
    EXPECT_TRUE(FrameCalls().empty());
    EXPECT_TRUE(Logged("Coroutine continue failure"));
    EXPECT_EQ(m_DelayedCalls->GetEntryCount(), 0u);
}

TEST_F(CoroutineTest, DeactivatingStopsAllAndDisablingStopsNone)
{
    Start("Frames");
    Start("Fixed");
    TakeCalls();
    m_Behaviour->SetEnabled(false);
    EXPECT_EQ(CoroutineCount(), 2u);
    EXPECT_EQ(FrameCalls(), (CoroutineCalls{"R.OnDisable", "R.Fixed1", "R.Frames1"}));
    m_Behaviour->SetEnabled(true);
    TakeCalls();
    Start("Frames");
    m_GameObject->Deactivate(0);
    EXPECT_EQ(TakeCalls(), (CoroutineCalls{"R.Frames0", "R.OnDisable"}));
    EXPECT_EQ(CoroutineCount(), 0u);
    EXPECT_EQ(m_DelayedCalls->GetEntryCount(), 0u);
    EXPECT_TRUE(FrameCalls().empty());
}

TEST_F(CoroutineTest, StopCoroutineInsideItsOwnStepFinishesTheStepAndSchedulesNothing)
{
    Scripts::Actions()["Runner.StopNow"] = [this] { m_Behaviour->StopCoroutineByName("StopsItself"); };
    ScriptingObjectPtr handle = Start("StopsItself");
    EXPECT_EQ(TakeCalls(), (CoroutineCalls{"R.StopsItself0"}));
    EXPECT_EQ(CoroutineCount(), 0u);
    EXPECT_EQ(handle, nullptr);
    EXPECT_EQ(m_DelayedCalls->GetEntryCount(), 0u);
}

TEST_F(CoroutineTest, StartFailuresLogTheirTexts)
{
    struct Case
    {
        const char* name;
        bool active;
        const char* text;
    };
    const Case cases[] = {
        {"Missing", true, "Coroutine 'Missing' couldn't be started!"},
        {"Frames", false, "Coroutine 'Frames' couldn't be started because the the game object 'R' is inactive!"},
    };
    for (const Case& c : cases)
    {
        m_Log.Clear();
        if (!c.active)
            m_GameObject->Deactivate(0);
        EXPECT_EQ(Start(c.name), nullptr);
        EXPECT_TRUE(Logged(c.text)) << c.text;
    }
    m_Log.Clear();
    EXPECT_EQ(m_Behaviour->StartCoroutineManaged2(ScriptBox(3)), nullptr);
    EXPECT_TRUE(Logged("Coroutine couldn't be started because the the game object 'R' is inactive!"));
    m_GameObject->Activate();
    m_Log.Clear();
    bool started = true;
    EXPECT_EQ(m_Behaviour->StartCoroutine(ScriptBox(3), nullptr, &started), nullptr);
    EXPECT_FALSE(started);
    EXPECT_TRUE(Logged("Coroutine couldn't be started!"));
    // A first step that throws: logged, not started.
    m_Log.Clear();
    EXPECT_EQ(Start("Throws"), nullptr);
    EXPECT_TRUE(Logged("thrown in a step"));
    EXPECT_EQ(CoroutineCount(), 0u);
}

TEST_F(CoroutineTest, StartWhileTheGameObjectIsBeingDeactivated)
{
    bool started = true;
    Coroutine* coroutine = nullptr;
    Scripts::Actions()["R.OnDisable"] = [&] {
        ScriptingObjectPtr enumerator =
            dynamic_cast<ScriptingObject*>(static_cast<Scripts::Runner*>(m_Behaviour->GetInstance())->Frames());
        coroutine = m_Behaviour->StartCoroutine(enumerator, nullptr, &started);
    };
    m_GameObject->Deactivate(0);
    EXPECT_EQ(coroutine, nullptr);
    EXPECT_FALSE(started);
    EXPECT_TRUE(Logged("Coroutine couldn't be started because the game object 'R' is being deactivated!"));
    EXPECT_EQ(CoroutineCount(), 0u);
}

TEST_F(CoroutineTest, ScriptHandleKeepsTheRecordUntilItsFinaliserLetsGoOnTheMainThread)
{
    ScriptingObjectPtr handle = Start("Frames");
    Coroutine* record = RecordOf(handle);
    // Still running: the finaliser only drops the script's claim.
    m_Records.clear();
    Coroutine::CleanupCoroutineGC(record);
    ProcessPendingMainThreadReleases();
    EXPECT_FALSE(record->m_ReferencedByScript);
    FrameCalls();
    FrameCalls();
    EXPECT_EQ(CoroutineCount(), 0u);

    // Finished first: the finaliser frees it. From another thread the free
    // waits for the main thread.
    ScriptingObjectPtr second = Start("Immediate");
    EXPECT_EQ(second, nullptr);
    handle = Start("Frames");
    FrameCalls();
    FrameCalls();
    record = RecordOf(handle);
    m_Records.clear();
    EXPECT_TRUE(record->m_Done);
    std::thread finaliser([record] { Coroutine::CleanupCoroutineGC(record); });
    finaliser.join();
    EXPECT_EQ(GetPendingMainThreadReleaseCount(), 1u);
    ProcessPendingMainThreadReleases();
    EXPECT_EQ(GetPendingMainThreadReleaseCount(), 0u);
}

TEST_F(CoroutineTest, AMessageMethodThatIsACoroutineRunsAsOne)
{
    MessageData none;
    SendMessage(*m_GameObject, kOnTransformParentChanged, none);
    EXPECT_EQ(TakeCalls(), (CoroutineCalls{"R.Parent0"}));
    EXPECT_EQ(CoroutineCount(), 1u);
    EXPECT_EQ(FrameCalls(), (CoroutineCalls{"R.Parent1"}));
}

TEST_F(CoroutineTest, TheCollectorSeesTheEnumeratorOfEveryRunningCoroutine)
{
    Start("Frames");
    Start("Outer");
    std::vector<ScriptingObjectPtr> seen;
    GetScriptObjectServices().forEachCoroutineEnumerator(
        *m_Behaviour, [](ScriptingObjectPtr enumerator, void* out) { static_cast<std::vector<ScriptingObjectPtr>*>(out)->push_back(enumerator); },
        &seen);
    ASSERT_EQ(seen.size(), 3u);
    for (const Coroutine* c = m_Behaviour->GetCoroutines().first; c != nullptr; c = c->m_Next)
        EXPECT_NE(std::find(seen.begin(), seen.end(), c->GetEnumerator()), seen.end());
}

// Invoke

TEST_F(CoroutineTest, InvokeWithDelayZeroRunsInTheNextPassNotAtOnce)
{
    ScriptingInvokeDelayed(*m_Behaviour, "Ping", 0.0f, 0.0f);
    EXPECT_TRUE(TakeCalls().empty());
    EXPECT_TRUE(ScriptingIsInvoking(*m_Behaviour, "Ping"));
    EXPECT_TRUE(ScriptingIsInvoking(*m_Behaviour));
    RunMarkedFrame();
    EXPECT_EQ(TakeCalls(), (CoroutineCalls{"|fixed", "R.Ping", "|dynamic", "|late", "|end"}));
    EXPECT_FALSE(ScriptingIsInvoking(*m_Behaviour, "Ping"));
}

TEST_F(CoroutineTest, InvokeRepeatingFasterThanTheFrameRunsSeveralTimesInOnePass)
{
    ScriptingInvokeDelayed(*m_Behaviour, "Ping", 0.0f, 0.005f);
    RunMarkedFrame();
    RunMarkedFrame();
    CoroutineCalls calls = TakeCalls();
    // Frame 2 catches up 0.02 s of 0.005 s repeats in its first pass.
    const auto firstDynamic = std::find(calls.begin(), calls.end(), "|fixed");
    const auto secondFixed = std::find(firstDynamic + 1, calls.end(), "|fixed");
    const auto secondDynamic = std::find(secondFixed, calls.end(), "|dynamic");
    EXPECT_GE(std::count(secondFixed, secondDynamic, std::string("R.Ping")), 4);
    ScriptingCancelInvoke(*m_Behaviour, "Pong");
    EXPECT_TRUE(ScriptingIsInvoking(*m_Behaviour, "Ping"));
    ScriptingCancelInvoke(*m_Behaviour, "Ping");
    EXPECT_FALSE(ScriptingIsInvoking(*m_Behaviour));
}

TEST_F(CoroutineTest, InvokeRepeatingWithARateThatCannotAdvanceRunsOncePerPass)
{
    const float rates[] = {-1.0f, std::numeric_limits<float>::quiet_NaN()};
    for (float rate : rates)
    {
        ScriptingInvokeDelayed(*m_Behaviour, "Ping", 0.0f, rate);
        RunMarkedFrame();
        CoroutineCalls calls = TakeCalls();
        EXPECT_EQ(std::count(calls.begin(), calls.end(), std::string("R.Ping")), 3) << rate;  // fixed, dynamic, late
        ScriptingCancelInvoke(*m_Behaviour);
        EXPECT_FALSE(ScriptingIsInvoking(*m_Behaviour));
    }
}

TEST_F(CoroutineTest, CancelAndQueryByName)
{
    ScriptingInvokeDelayed(*m_Behaviour, "Ping", 1.0f, 0.0f);
    ScriptingInvokeDelayed(*m_Behaviour, "TakeTwo", 1.0f, 0.0f);
    ScriptingInvokeDelayed(*m_Behaviour, nullptr, 1.0f, 0.0f);
    EXPECT_FALSE(ScriptingIsInvoking(*m_Behaviour, nullptr));
    EXPECT_FALSE(ScriptingIsInvoking(*m_Behaviour, "Pin"));
    ScriptingCancelInvoke(*m_Behaviour, nullptr);
    EXPECT_EQ(m_DelayedCalls->GetEntryCount(), 3u);
    ScriptingCancelInvoke(*m_Behaviour, "Ping");
    EXPECT_FALSE(ScriptingIsInvoking(*m_Behaviour, "Ping"));
    EXPECT_TRUE(ScriptingIsInvoking(*m_Behaviour, "TakeTwo"));
    ScriptingCancelInvoke(*m_Behaviour);
    EXPECT_EQ(m_DelayedCalls->GetEntryCount(), 0u);
}

TEST_F(CoroutineTest, InvokeMethodWithArgumentFitsTheArgumentToTheParameter)
{
    Scripts::Point point{2, 3};
    struct Case
    {
        const char* method;
        ScriptingObjectPtr argument;
        const char* expected;  // null: nothing called
    };
    const Case cases[] = {
        {"Ping", ScriptBox(1), "R.Ping"},
        {"TakeInt", ScriptBox(5), "R.TakeInt(5)"},
        {"TakeInt", ScriptBox(2.9f), "R.TakeInt(2)"},
        {"TakeInt", ScriptBox(-2.9), "R.TakeInt(-2)"},
        {"TakeFloat", ScriptBox(4), "R.TakeFloat(4.000000)"},
        {"TakeDouble", ScriptBox(1.5f), "R.TakeDouble(1.500000)"},
        {"TakeString", ScriptingStringNew("hi"), "R.TakeString(hi)"},
        {"TakeObject", ScriptBox(1), "R.TakeObject(set)"},
        {"TakePoint", ScriptBox(point), "R.TakePoint(2,3)"},
        {"TakeRunner", m_Behaviour->GetInstance(), "R.TakeRunner(set)"},
        {"TakeString", ScriptBox(1), "R.InvokeMember(TakeString)"},
        {"TakePoint", ScriptBox(1), "R.InvokeMember(TakePoint)"},
        {"TakeRunner", ScriptingStringNew("x"), "R.InvokeMember(TakeRunner)"},
        {"TakeInt", nullptr, nullptr},
        {"TakeTwo", ScriptBox(1), nullptr},
    };
    for (const Case& c : cases)
    {
        TakeCalls();
        ScriptingExceptionPtr exception = nullptr;
        m_Behaviour->InvokeMethodWithArgument(m_Behaviour->FindScriptMethod(c.method), c.argument, &exception);
        const CoroutineCalls calls = TakeCalls();
        if (c.expected != nullptr)
            EXPECT_EQ(calls, (CoroutineCalls{c.expected})) << c.method;
        else
            EXPECT_TRUE(calls.empty()) << c.method;
    }
    EXPECT_TRUE(Logged("Failed to call function TakeInt of class Runner\nCalling function TakeInt with no parameters but the function requires 1."));
    EXPECT_TRUE(Logged("Failed to call function TakeTwo of class Runner\nCalling function TakeTwo with 1 parameter but the function requires 2."));
}
} // namespace

// The bindings of CodeBehaviour and Coroutine

namespace
{
std::string CoroutineBindingRaised(const std::function<void()>& call)
{
    try
    {
        call();
    }
    catch (const ScriptingManagedException& e)
    {
        return ScriptingClassGetName(ScriptingObjectGetClass(e.GetException())) + std::string(":") +
               ScriptingExceptionGetMessage(e.GetException());
    }
    return "";
}

TEST_F(CoroutineTest, BindingsActOnTheReceiversBehaviour)
{
    namespace B = CodeBehaviour_Bindings;
    ScriptingObjectPtr self = m_Behaviour->GetInstance();
    ScriptingObjectPtr handle = Keep(B::StartCoroutineManaged(self, ScriptingStringNew("Frames"), nullptr));
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(CoroutineCount(), 1u);
    B::StopCoroutine(self, nullptr);
    EXPECT_EQ(CoroutineCount(), 1u);
    B::StopCoroutine(self, ScriptingStringNew("Frames"));
    EXPECT_EQ(CoroutineCount(), 0u);

    handle = Keep(B::StartCoroutineManaged(self, ScriptingStringNew("Frames"), nullptr));
    B::StopCoroutineManaged(self, nullptr);
    EXPECT_EQ(CoroutineCount(), 1u);
    B::StopCoroutineManaged(self, handle);
    EXPECT_EQ(CoroutineCount(), 0u);

    ScriptingObjectPtr enumerator = dynamic_cast<ScriptingObject*>(static_cast<Scripts::Runner*>(self)->Frames());
    Keep(B::StartCoroutineManaged2(self, enumerator));
    B::StopCoroutineFromEnumeratorManaged(self, enumerator);
    EXPECT_EQ(CoroutineCount(), 0u);
    Keep(B::StartCoroutineManaged(self, ScriptingStringNew("Frames"), nullptr));
    B::StopAllCoroutines(self);
    EXPECT_EQ(CoroutineCount(), 0u);

    B::InvokeDelayed(self, ScriptingStringNew("Ping"), 1.0f, 0.0f);
    EXPECT_TRUE(B::IsInvoking(self, ScriptingStringNew("Ping")));
    EXPECT_TRUE(B::Internal_IsInvokingAll(self));
    B::CancelInvoke(self, ScriptingStringNew("Ping"));
    EXPECT_FALSE(B::Internal_IsInvokingAll(self));
    B::InvokeDelayed(self, ScriptingStringNew("Ping"), 1.0f, 0.0f);
    B::Internal_CancelInvokeAll(self);
    EXPECT_FALSE(B::Internal_IsInvokingAll(self));

    B::set_useGUILayout(self, 0);
    EXPECT_FALSE(B::get_useGUILayout(self));
    B::set_useGUILayout(self, 2);
    EXPECT_TRUE(B::get_useGUILayout(self));
    EXPECT_EQ(ScriptingStringToUtf8(B::GetScriptClassName(self)), "Runner");
    EXPECT_TRUE(B::IsObjectCodeBehaviour(self));
    Scripts::Object* transform = ScriptNew<Scripts::Object>();
    transform->m_CachedPtr = &TransformOf(*m_GameObject);
    EXPECT_FALSE(B::IsObjectCodeBehaviour(transform));
}

TEST_F(CoroutineTest, BindingsRaiseAnEmptyNullReferenceForANullOrDestroyedReceiver)
{
    namespace B = CodeBehaviour_Bindings;
    ScriptingObjectPtr self = m_Behaviour->GetInstance();
    ScriptingObjectPtr handle = Keep(B::StartCoroutineManaged(self, ScriptingStringNew("Frames"), nullptr));
    ScriptingStringPtr name = ScriptingStringNew("Frames");
    const std::function<void(ScriptingObjectPtr)> calls[] = {
        [&](ScriptingObjectPtr s) { B::StopCoroutine(s, name); },
        [&](ScriptingObjectPtr s) { B::StopAllCoroutines(s); },
        [&](ScriptingObjectPtr s) { B::get_useGUILayout(s); },
        [&](ScriptingObjectPtr s) { B::set_useGUILayout(s, 1); },
        [&](ScriptingObjectPtr s) { B::Internal_CancelInvokeAll(s); },
        [&](ScriptingObjectPtr s) { B::Internal_IsInvokingAll(s); },
        [&](ScriptingObjectPtr s) { B::InvokeDelayed(s, name, 0.0f, 0.0f); },
        [&](ScriptingObjectPtr s) { B::CancelInvoke(s, name); },
        [&](ScriptingObjectPtr s) { B::IsInvoking(s, name); },
        [&](ScriptingObjectPtr s) { B::IsObjectCodeBehaviour(s); },
        [&](ScriptingObjectPtr s) { B::StartCoroutineManaged(s, name, nullptr); },
        [&](ScriptingObjectPtr s) { B::StartCoroutineManaged2(s, nullptr); },
        [&](ScriptingObjectPtr s) { B::StopCoroutineManaged(s, handle); },
        [&](ScriptingObjectPtr s) { B::StopCoroutineFromEnumeratorManaged(s, nullptr); },
        [&](ScriptingObjectPtr s) { B::GetScriptClassName(s); },
    };
    for (const auto& call : calls)
        EXPECT_EQ(CoroutineBindingRaised([&] { call(nullptr); }), "NullReferenceException:");
    DestroyObjectImmediateInternal(m_Behaviour);
    for (const auto& call : calls)
        EXPECT_EQ(CoroutineBindingRaised([&] { call(self); }), "NullReferenceException:");
}

TEST_F(CoroutineTest, ReleaseCoroutineBindingFreesOnTheMainThread)
{
    ScriptingObjectPtr handle = Start("Immediate");
    EXPECT_EQ(handle, nullptr);
    handle = Start("Frames");
    m_Records.clear();
    Coroutine* record = RecordOf(handle);
    std::thread finaliser([record] { Coroutine_Bindings::ReleaseCoroutine(record); });
    finaliser.join();
    // The count the main thread changes was not touched on the other thread.
    EXPECT_TRUE(record->m_ReferencedByScript);
    ProcessPendingMainThreadReleases();
    EXPECT_FALSE(record->m_ReferencedByScript);
    EXPECT_EQ(CoroutineCount(), 1u);
}
} // namespace
