#include "Runtime/Scripting/ScriptThreading.h"
#include <gtest/gtest.h>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace ThreadingTest
{
inline std::vector<std::string>& Heard()
{
    static std::vector<std::string> s_Heard;
    return s_Heard;
}

class Catcher : public ScriptingObject
{
public:
    void OnUnhandled(ScriptingObject* sender, ScriptingUnhandledExceptionEventArgs* args)
    {
        Heard().push_back(std::string(sender == ScriptingAppDomain::get_CurrentDomain() ? "domain" : "other") + ":" +
                          (args->get_IsTerminating() ? "terminating" : "continuing"));
    }
    void Throws(ScriptingObject*, ScriptingUnhandledExceptionEventArgs*) { ScriptingRaiseException(ScriptingCreateInvalidOperationException("listener broke")); }
    void OnPost(ScriptingObject* state) { Heard().push_back(state != nullptr ? ScriptingStringToUtf8(reinterpret_cast<ScriptingStringPtr>(state)) : "null"); }
};
class Context : public ScriptingSynchronizationContext
{
};
}  // namespace ThreadingTest

NUVEX_SCRIPT_CLASS(ThreadingTest::Catcher, ScriptingObject, "ScriptRuntime.Tests.dll", "ThreadingTest", "Catcher");
NUVEX_SCRIPT_METHOD(ThreadingTest::Catcher, OnUnhandled);
NUVEX_SCRIPT_METHOD(ThreadingTest::Catcher, Throws);
NUVEX_SCRIPT_METHOD(ThreadingTest::Catcher, OnPost);
NUVEX_SCRIPT_CLASS(ThreadingTest::Context, ScriptingSynchronizationContext, "ScriptRuntime.Tests.dll", "ThreadingTest", "Context");

namespace
{
ScriptingUnhandledExceptionEventHandler* ThreadingTestHandler(const char* method)
{
    return static_cast<ScriptingUnhandledExceptionEventHandler*>(ScriptingDelegateCreate(
        ScriptingClassOf<ScriptingUnhandledExceptionEventHandler>(), ScriptNew<ThreadingTest::Catcher>(),
        ScriptingFindMethodByName(ScriptingClassOf<ThreadingTest::Catcher>(), method)));
}
}  // namespace

TEST(ScriptThreading, ManagedThreadIdsAreFixedPerThreadAndDistinct)
{
    const int32_t mine = ScriptThreadGetManagedThreadId();
    EXPECT_GT(mine, 0);
    EXPECT_EQ(ScriptThreadGetManagedThreadId(), mine);
    int32_t other = 0;
    std::thread([&] { other = ScriptThreadGetManagedThreadId(); }).join();
    EXPECT_NE(other, mine);
}

TEST(ScriptThreading, MonitorIsRecursiveExclusiveAndChecksItsOwner)
{
    ScriptingObjectPtr gate = ScriptNew<ThreadingTest::Catcher>();
    EXPECT_THROW(ScriptMonitorExit(gate), ScriptingManagedException) << "not held";
    ScriptMonitorEnter(gate);
    ScriptMonitorEnter(gate);
    EXPECT_TRUE(ScriptMonitorIsEntered(gate));
    ScriptMonitorExit(gate);
    EXPECT_TRUE(ScriptMonitorIsEntered(gate)) << "still held once";

    std::atomic<bool> entered{false};
    std::thread other([&] {
        ScriptThreadGetManagedThreadId();
        bool raised = false;
        try
        {
            ScriptMonitorExit(gate);
        }
        catch (const ScriptingManagedException&)
        {
            raised = true;
        }
        EXPECT_TRUE(raised) << "another thread cannot release it";
        ScriptMonitorLock lock(gate);
        entered = true;
    });
    // The other thread is blocked until the lock is released; nothing to
    // wait for here but the release itself.
    EXPECT_FALSE(entered.load());
    ScriptMonitorExit(gate);
    other.join();
    EXPECT_TRUE(entered.load());
    EXPECT_FALSE(ScriptMonitorIsEntered(gate));

    // Many threads counting under the lock lose nothing.
    int counter = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 1000; ++i)
            {
                ScriptMonitorLock lock(gate);
                ++counter;
            }
        });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(counter, 4000);
}

TEST(ScriptThreading, ManualResetEventReleasesWaiters)
{
    auto* event = ScriptNew<ScriptingManualResetEvent>();
    EXPECT_FALSE(event->get_IsSet());
    std::thread waiter([&] { event->WaitOne(); });
    event->Set();
    waiter.join();
    EXPECT_TRUE(event->get_IsSet());
    EXPECT_TRUE(event->WaitOne()) << "a set event does not block";
    event->Reset();
    EXPECT_FALSE(event->get_IsSet());
}

TEST(ScriptThreading, SynchronizationContextIsPerThread)
{
    EXPECT_EQ(ScriptingSynchronizationContext::get_Current(), nullptr);
    auto* context = ScriptNew<ThreadingTest::Context>();
    ScriptingSynchronizationContext::SetSynchronizationContext(context);
    EXPECT_EQ(ScriptingSynchronizationContext::get_Current(), context);
    ScriptingSynchronizationContext* seenElsewhere = context;
    std::thread([&] { seenElsewhere = ScriptingSynchronizationContext::get_Current(); }).join();
    EXPECT_EQ(seenElsewhere, nullptr);

    ThreadingTest::Heard().clear();
    auto* callback = static_cast<ScriptingSendOrPostCallback*>(ScriptingDelegateCreate(
        ScriptingClassOf<ScriptingSendOrPostCallback>(), ScriptNew<ThreadingTest::Catcher>(),
        ScriptingFindMethodByName(ScriptingClassOf<ThreadingTest::Catcher>(), "OnPost")));
    context->Post(callback, ScriptingStringNew("state"));
    EXPECT_EQ(ThreadingTest::Heard(), (std::vector<std::string>{"state"}));
    ScriptingSynchronizationContext::SetSynchronizationContext(nullptr);
    EXPECT_EQ(ScriptingSynchronizationContext::get_Current(), nullptr);
}

TEST(ScriptThreading, UnhandledExceptionEventReachesItsListeners)
{
    ThreadingTest::Heard().clear();
    ScriptingAppDomain* domain = ScriptingAppDomain::get_CurrentDomain();
    EXPECT_EQ(domain, ScriptingAppDomain::get_CurrentDomain());
    EXPECT_FALSE(ScriptingRaiseUnhandledException(ScriptingStringNew("x"), true)) << "nobody listens";

    ScriptingUnhandledExceptionEventHandler* first = ThreadingTestHandler("OnUnhandled");
    ScriptingUnhandledExceptionEventHandler* broken = ThreadingTestHandler("Throws");
    domain->add_UnhandledException(first);
    EXPECT_TRUE(ScriptingRaiseUnhandledException(ScriptingCreateInvalidOperationException("boom"), true));
    EXPECT_EQ(ThreadingTest::Heard(), (std::vector<std::string>{"domain:terminating"}));

    domain->add_UnhandledException(broken);
    EXPECT_NO_THROW(ScriptingRaiseUnhandledException(ScriptingStringNew("not an exception"), false)) << "a listener's exception stays inside";
    domain->remove_UnhandledException(broken);
    domain->remove_UnhandledException(first);
    EXPECT_EQ(ScriptingAppDomain::s_UnhandledException, nullptr);
}
