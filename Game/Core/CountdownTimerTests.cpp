#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Game/Core/CountdownTimer.h"
#include "Runtime/Scripting/ScriptIterator.h"
#include "Runtime/Scripting/ScriptReflection.h"
#include "Runtime/Scripting/ScriptSystemTypes.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "ScriptApi/Core/YieldInstruction.h"

namespace CountdownTimerTesting
{
std::vector<std::string> g_Calls;

class Listener : public ScriptingObject
{
public:
    Game::CountdownTimer* m_Timer;
    void OnTick() { g_Calls.push_back("tick " + std::to_string(m_Timer->get_Remaining().get_TotalSeconds())); }
    void OnEnd() { g_Calls.push_back("end"); }
};
}  // namespace CountdownTimerTesting

NUVEX_SCRIPT_CLASS(CountdownTimerTesting::Listener, ScriptingObject, NUVEX_GAME_ASSEMBLY, "CountdownTimerTesting", "Listener");
NUVEX_SCRIPT_FIELD(CountdownTimerTesting::Listener, m_Timer);
NUVEX_SCRIPT_METHOD(CountdownTimerTesting::Listener, OnTick);
NUVEX_SCRIPT_METHOD(CountdownTimerTesting::Listener, OnEnd);

namespace
{
using CountdownTimerTesting::g_Calls;

// The engine's part, as the component sees it: a started routine runs to
// its first yield at once; a routine waiting on WaitForSeconds resumes in
// the first frame whose scaled time since the yield reaches the seconds;
// a stopped routine never resumes.
struct CountdownTimerEngine
{
    struct Running
    {
        ScriptingIEnumerator* routine;
        ScriptingObjectPtr handle;
        float waited;
        bool stopped;
    };
    std::vector<Running> running;
    float timeScale = 1.0f;
    std::vector<ScriptingGCHandle> held;  // routines, handles and the test's objects, kept alive

    void Hold(ScriptingObjectPtr object) { held.push_back(ScriptingGCHandleNew(object, false)); }
    void Clear()
    {
        running.clear();
        for (ScriptingGCHandle handle : held)
            ScriptingGCHandleFree(handle);
        held.clear();
    }

    static CountdownTimerEngine& Get()
    {
        static CountdownTimerEngine engine;
        return engine;
    }
    static bool IsCodeBehaviour(ScriptingObjectPtr) { return true; }
    static ScriptingObjectPtr Start(ScriptingObjectPtr, ScriptingObjectPtr routine)
    {
        auto* handle = ScriptNew<NuvexEngine::Coroutine>();
        auto* steps = dynamic_cast<ScriptingIEnumerator*>(routine);
        Get().Hold(routine);
        Get().Hold(handle);
        Get().running.push_back({steps, handle, 0.0f, false});
        const size_t index = Get().running.size() - 1;
        if (!steps->MoveNext())
            Get().running[index].stopped = true;
        return handle;
    }
    static void Stop(ScriptingObjectPtr, ScriptingObjectPtr handle)
    {
        for (Running& r : Get().running)
            if (r.handle == handle)
                r.stopped = true;
    }
    // One frame of deltaTime seconds, scaled.
    void Frame(float deltaTime)
    {
        for (size_t i = 0; i < running.size(); ++i)
        {
            if (running[i].stopped)
                continue;
            auto* wait = static_cast<NuvexEngine::WaitForSeconds*>(running[i].routine->get_Current());
            running[i].waited += deltaTime * timeScale;
            if (running[i].waited < wait->m_Seconds)
                continue;
            running[i].waited = 0.0f;
            if (!running[i].routine->MoveNext())
                running[i].stopped = true;
        }
    }
    int32_t Live() const
    {
        int32_t live = 0;
        for (const Running& r : running)
            live += r.stopped ? 0 : 1;
        return live;
    }
};

class CountdownTimerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AddInternalCall("NuvexEngine.CodeBehaviour::IsObjectCodeBehaviour(NuvexEngine.Object)", reinterpret_cast<const void*>(&CountdownTimerEngine::IsCodeBehaviour));
        AddInternalCall("NuvexEngine.CodeBehaviour::StartCoroutineManaged2(System.Collections.IEnumerator)",
                        reinterpret_cast<const void*>(&CountdownTimerEngine::Start));
        AddInternalCall("NuvexEngine.CodeBehaviour::StopCoroutineManaged(NuvexEngine.Coroutine)", reinterpret_cast<const void*>(&CountdownTimerEngine::Stop));
        Engine().Clear();
        Engine().timeScale = 1.0f;
        g_Calls.clear();
        m_Timer = static_cast<Game::CountdownTimer*>(ScriptingObjectNew(ScriptingClassOf<Game::CountdownTimer>()));
        m_Listener = ScriptNew<CountdownTimerTesting::Listener>();
        m_Listener->m_Timer = m_Timer;
        Engine().Hold(m_Timer);
        Engine().Hold(m_Listener);
        m_Tick = Callback("OnTick");
        m_End = Callback("OnEnd");
        Engine().Hold(m_Tick);
        Engine().Hold(m_End);
    }
    void TearDown() override { Engine().Clear(); }
    static CountdownTimerEngine& Engine() { return CountdownTimerEngine::Get(); }
    ScriptingSystemAction* Callback(const char* method)
    {
        return static_cast<ScriptingSystemAction*>(ScriptingDelegateCreate(
            ScriptingClassOf<ScriptingSystemAction>(), m_Listener, ScriptingFindMethod(ScriptingClassOf<CountdownTimerTesting::Listener>(), method, 0)));
    }
    static std::string Calls()
    {
        std::string text;
        for (const std::string& call : g_Calls)
            text += (text.empty() ? "" : ", ") + call;
        g_Calls.clear();
        return text;
    }

    Game::CountdownTimer* m_Timer = nullptr;
    CountdownTimerTesting::Listener* m_Listener = nullptr;
    ScriptingSystemAction* m_Tick = nullptr;
    ScriptingSystemAction* m_End = nullptr;
};

TEST_F(CountdownTimerTest, CountsEachSecondDownAndEndsAfterTheLastTick)
{
    m_Timer->Start(2, m_End, m_Tick);
    EXPECT_EQ("tick 2.000000", Calls()) << "the first tick at once";
    EXPECT_EQ(2.0, m_Timer->get_Remaining().get_TotalSeconds());
    Engine().Frame(0.6f);
    EXPECT_EQ("", Calls());
    Engine().Frame(0.4f);
    EXPECT_EQ("tick 1.000000", Calls());
    Engine().Frame(1.0f);
    EXPECT_EQ("tick 0.000000, end", Calls());
    EXPECT_EQ(0, Engine().Live()) << "the routine has ended";
    EXPECT_EQ(nullptr, m_Timer->m_Routine);
    Engine().Frame(5.0f);
    EXPECT_EQ("", Calls());
}

TEST_F(CountdownTimerTest, ZeroTicksOnceAndEndsInTheSameFrameAndCallbacksMayBeAbsent)
{
    m_Timer->Start(0, m_End, m_Tick);
    EXPECT_EQ("tick 0.000000, end", Calls());
    EXPECT_EQ(nullptr, m_Timer->m_Routine);
    m_Timer->Start(1, nullptr, nullptr);
    Engine().Frame(1.0f);
    EXPECT_EQ(0, Engine().Live());
    EXPECT_EQ(0, m_Timer->get_Remaining().ticks);
}

TEST_F(CountdownTimerTest, StopEndsTheCountWithoutFurtherCallbacks)
{
    for (bool twin : {false, true})
    {
        m_Timer->Start(5, m_End, m_Tick);
        Engine().Frame(1.0f);
        EXPECT_EQ("tick 5.000000, tick 4.000000", Calls()) << twin;
        if (twin)
            m_Timer->StopCountdown();
        else
            m_Timer->Stop();
        EXPECT_EQ(0, m_Timer->get_Remaining().ticks) << twin;
        EXPECT_EQ(nullptr, m_Timer->m_Routine) << twin;
        Engine().Frame(10.0f);
        EXPECT_EQ("", Calls()) << twin;
        EXPECT_EQ(0, Engine().Live()) << twin;
    }
}

TEST_F(CountdownTimerTest, StartRestartsFromTheGivenCount)
{
    m_Timer->Start(5, m_End, m_Tick);
    Engine().Frame(1.0f);
    Calls();
    m_Timer->Start(1, m_End, m_Tick);
    EXPECT_EQ("tick 1.000000", Calls());
    EXPECT_EQ(1, Engine().Live()) << "the first count was stopped";
    Engine().Frame(1.0f);
    EXPECT_EQ("tick 0.000000, end", Calls());
}

TEST_F(CountdownTimerTest, ATimeScaleOfZeroPausesTheCount)
{
    m_Timer->Start(1, m_End, m_Tick);
    Calls();
    Engine().timeScale = 0.0f;
    for (int32_t frame = 0; frame < 100; ++frame)
        Engine().Frame(1.0f);
    EXPECT_EQ("", Calls());
    EXPECT_EQ(1.0, m_Timer->get_Remaining().get_TotalSeconds());
    Engine().timeScale = 0.5f;
    Engine().Frame(1.0f);
    EXPECT_EQ("", Calls());
    Engine().Frame(1.0f);
    EXPECT_EQ("tick 0.000000, end", Calls());
}

TEST_F(CountdownTimerTest, CountsOfAnHourOrMoreRunToZero)
{
    for (int32_t seconds : {3600, 3660})
    {
        m_Timer->Start(seconds, m_End, nullptr);
        int32_t frames = 0;
        while (Engine().Live() > 0 && frames <= seconds)
        {
            Engine().Frame(1.0f);
            ++frames;
        }
        EXPECT_EQ(seconds, frames) << "ends only when nothing is left";
        EXPECT_EQ("end", Calls()) << seconds;
    }
}

TEST_F(CountdownTimerTest, TheRoutineCannotBeReset)
{
    ScriptingIEnumerator* routine = m_Timer->CountdownRoutine(3, nullptr, nullptr);
    ASSERT_TRUE(routine->MoveNext());
    try
    {
        routine->Reset();
        ADD_FAILURE() << "Reset returned";
    }
    catch (const ScriptingManagedException& e)
    {
        EXPECT_STREQ("NotSupportedException", ScriptingClassGetName(ScriptingObjectGetClass(e.GetException())));
    }
}
}  // namespace
