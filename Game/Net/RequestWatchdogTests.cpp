#include <gtest/gtest.h>
#include <vector>
#include "Game/Net/NetRunner.h"
#include "Game/Net/PendingRequestSet.h"
#include "Game/Net/RequestWatchdog.h"
#include "Game/Net/testing/SessionTestSupport.h"
#include "Runtime/Scripting/ScriptGuid.h"
#include "Runtime/Scripting/ScriptIterator.h"
#include "Runtime/Scripting/ScriptReflection.h"
#include "ScriptApi/Core/YieldInstruction.h"

namespace RequestWatchdogTesting
{
inline int g_TimedOut = 0;

class Listener : public ScriptingObject
{
public:
    void OnTimedOut() { ++g_TimedOut; }
};
}  // namespace RequestWatchdogTesting

NUVEX_SCRIPT_CLASS(RequestWatchdogTesting::Listener, ScriptingObject, NUVEX_GAME_ASSEMBLY, "RequestWatchdogTesting", "Listener");
NUVEX_SCRIPT_METHOD(RequestWatchdogTesting::Listener, OnTimedOut);

namespace
{
int64_t g_WatchdogTestNow = 0;
int64_t WatchdogTestClock() { return g_WatchdogTestNow; }

// The engine's coroutine part: a started routine runs to its first yield
// at once and resumes in the first frame whose scaled time since the yield
// reaches the wait's seconds.
struct WatchdogEngine
{
    ScriptingIEnumerator* routine = nullptr;
    ScriptingGCHandle held = kScriptingGCHandleNone;
    float waited = 0.0f;
    float timeScale = 1.0f;

    static WatchdogEngine& Get()
    {
        static WatchdogEngine engine;
        return engine;
    }
    static bool IsCodeBehaviour(ScriptingObjectPtr) { return true; }
    static ScriptingObjectPtr Start(ScriptingObjectPtr, ScriptingObjectPtr started)
    {
        WatchdogEngine& engine = Get();
        engine.routine = dynamic_cast<ScriptingIEnumerator*>(started);
        engine.held = ScriptingGCHandleNew(started, false);
        engine.waited = 0.0f;
        engine.routine->MoveNext();
        return ScriptNew<NuvexEngine::Coroutine>();
    }
    // One frame: deltaTime seconds of real time, the clock moved as much.
    void Frame(float deltaTime)
    {
        g_WatchdogTestNow += static_cast<int64_t>(deltaTime * 10000000.0);
        waited += deltaTime * timeScale;
        auto* wait = static_cast<NuvexEngine::WaitForSeconds*>(routine->get_Current());
        if (waited + 1e-4f < wait->m_Seconds)
            return;
        waited = 0.0f;
        routine->MoveNext();
    }
    void Clear()
    {
        if (held != kScriptingGCHandleNone)
            ScriptingGCHandleFree(held);
        held = kScriptingGCHandleNone;
        routine = nullptr;
        timeScale = 1.0f;
    }
};

class RequestWatchdogTest : public NetTesting::SessionFixture
{
protected:
    void SetUp() override
    {
        SessionFixture::SetUp();
        AddInternalCall("NuvexEngine.CodeBehaviour::IsObjectCodeBehaviour(NuvexEngine.Object)", reinterpret_cast<const void*>(&WatchdogEngine::IsCodeBehaviour));
        AddInternalCall("NuvexEngine.CodeBehaviour::StartCoroutineManaged2(System.Collections.IEnumerator)",
                        reinterpret_cast<const void*>(&WatchdogEngine::Start));
        g_WatchdogTestNow = 5000LL * 10000000;
        m_PreviousClock = ScriptingSetLocalClock(&WatchdogTestClock);
        RequestWatchdogTesting::g_TimedOut = 0;
        Game::PendingRequestSet::Reset();
        Game::PendingRequestSet::Clear4();
        Game::PendingRequestSet::Touch();
        m_Object = static_cast<NuvexEngine::GameObject*>(ScriptingObjectNew(ScriptingClassOf<NuvexEngine::GameObject>()));
        m_Object->Construct(ScriptingStringNew("Watched"));
        m_Listener = ScriptNew<RequestWatchdogTesting::Listener>();
        m_Held.push_back(ScriptingGCHandleNew(m_Object, false));
        m_Held.push_back(ScriptingGCHandleNew(m_Listener, false));
    }
    void TearDown() override
    {
        WatchdogEngine::Get().Clear();
        for (ScriptingGCHandle handle : m_Held)
            ScriptingGCHandleFree(handle);
        ScriptingSetLocalClock(m_PreviousClock);
        SessionFixture::TearDown();
    }
    Game::WatchdogCallback* Callback()
    {
        auto* callback = static_cast<Game::WatchdogCallback*>(ScriptingDelegateCreate(
            ScriptingClassOf<Game::WatchdogCallback>(), m_Listener, ScriptingFindMethodByName(ScriptingClassOf<RequestWatchdogTesting::Listener>(), "OnTimedOut")));
        m_Held.push_back(ScriptingGCHandleNew(callback, false));
        return callback;
    }
    Game::RequestWatchdog* Started()
    {
        Game::RequestWatchdog* watchdog = Game::RequestWatchdog::Attach(m_Object, Callback(), 30.0f);
        watchdog->Start();
        return watchdog;
    }
    static void Frames(int count, float deltaTime = 0.5f)
    {
        for (int i = 0; i < count; ++i)
            WatchdogEngine::Get().Frame(deltaTime);
    }

    ScriptingLocalClock m_PreviousClock = nullptr;
    NuvexEngine::GameObject* m_Object = nullptr;
    RequestWatchdogTesting::Listener* m_Listener = nullptr;
    std::vector<ScriptingGCHandle> m_Held;
};
}  // namespace

TEST_F(RequestWatchdogTest, TheRunnerResetsAndAttachesAThirtySecondWatchdogOnceAndAttachReusesIt)
{
    Game::NetRunner* runner = m_Session->get_Runner();
    ASSERT_NE(nullptr, runner);
    ASSERT_NE(nullptr, runner->get_Watchdog());
    EXPECT_EQ(30.0f, runner->get_Watchdog()->get_Timeout());
    Game::RequestWatchdog::SetTimeout(45.0f);  // the scene's one watchdog
    EXPECT_EQ(45.0f, runner->get_Watchdog()->get_Timeout());

    Game::RequestWatchdog* first = Game::RequestWatchdog::Attach(m_Object, Callback(), 30.0f);
    Game::RequestWatchdog* second = Game::RequestWatchdog::Attach(m_Object, nullptr, 12.0f);
    EXPECT_EQ(first, second);
    EXPECT_EQ(12.0f, second->get_Timeout());
    EXPECT_EQ(nullptr, second->m_Callback);
}

TEST_F(RequestWatchdogTest, AThirtySecondOldMarkResetsOnceAndCallsBackAndANewMarkWaitsAfresh)
{
    Started();
    ASSERT_TRUE(Game::PendingRequestSet::Begin1(7010));
    Game::PendingRequestSet::Begin4(12001);
    Frames(59);  // 29.5 s
    EXPECT_EQ(0, RequestWatchdogTesting::g_TimedOut);
    Frames(1);   // 30 s: this second's check
    EXPECT_EQ(1, RequestWatchdogTesting::g_TimedOut);
    EXPECT_FALSE(Game::PendingRequestSet::IsPending1(7010));
    EXPECT_EQ(1, Game::PendingRequestSet::GetCount(4));  // slot 4 keeps its marks
    Frames(20);
    EXPECT_EQ(1, RequestWatchdogTesting::g_TimedOut);

    ASSERT_TRUE(Game::PendingRequestSet::Begin1(7010));
    Frames(58);  // 29 s
    EXPECT_EQ(1, RequestWatchdogTesting::g_TimedOut);
    Frames(2);
    EXPECT_EQ(2, RequestWatchdogTesting::g_TimedOut);
}

TEST_F(RequestWatchdogTest, ATimeScaleOfZeroHaltsTheChecksAndAPausedMinuteDoesNotCount)
{
    Game::RequestWatchdog* watchdog = Started();
    ASSERT_TRUE(Game::PendingRequestSet::Begin2(10001));
    WatchdogEngine::Get().timeScale = 0.0f;
    Frames(100);  // 50 s of real time, no game time
    EXPECT_EQ(0, RequestWatchdogTesting::g_TimedOut);
    WatchdogEngine::Get().timeScale = 1.0f;
    Frames(2);
    EXPECT_EQ(1, RequestWatchdogTesting::g_TimedOut);

    ASSERT_TRUE(Game::PendingRequestSet::Begin2(10001));
    Frames(20);  // 10 s
    watchdog->SetPaused(true);
    Frames(120);  // a paused minute
    EXPECT_EQ(1, RequestWatchdogTesting::g_TimedOut);
    watchdog->SetPaused(false);
    Frames(40);  // 20 s after resuming
    EXPECT_EQ(1, RequestWatchdogTesting::g_TimedOut);
    Frames(20);
    EXPECT_EQ(2, RequestWatchdogTesting::g_TimedOut);
}
