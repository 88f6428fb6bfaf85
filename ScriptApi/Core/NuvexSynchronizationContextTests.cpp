#include "ScriptApi/Core/NuvexSynchronizationContext.h"
#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <thread>
#include <vector>
#include "ScriptApi/SharedInternals/ScriptApiTestSupport.h"

namespace
{
std::vector<std::string> s_SyncContextTestsRan;
std::function<void(const std::string&)> s_SyncContextTestsAction;

class SyncContextTestsWork : public ScriptingObject
{
public:
    void Run(ScriptingObject* state)
    {
        const std::string name = ScriptingStringToUtf8(reinterpret_cast<ScriptingStringPtr>(state));
        s_SyncContextTestsRan.push_back(name);
        if (s_SyncContextTestsAction)
            s_SyncContextTestsAction(name);
    }
};

class NuvexSynchronizationContextTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ScriptingSynchronizationContext::SetSynchronizationContext(nullptr);
        s_SyncContextTestsRan.clear();
        s_SyncContextTestsAction = nullptr;
    }
    void TearDown() override { SetUp(); }

    static NuvexEngine::NuvexSynchronizationContext* Installed()
    {
        NuvexEngine::NuvexSynchronizationContext::InitializeSynchronizationContext();
        return static_cast<NuvexEngine::NuvexSynchronizationContext*>(ScriptingSynchronizationContext::get_Current());
    }
    static NuvexEngine::WorkRequest Request(const char* name, ScriptingManualResetEvent* waitHandle = nullptr)
    {
        NuvexEngine::WorkRequest request;
        request.m_DelegateCallback = static_cast<ScriptingSendOrPostCallback*>(
            ScriptingDelegateCreate(ScriptingClassOf<ScriptingSendOrPostCallback>(), ScriptNew<SyncContextTestsWork>(),
                                    ScriptingFindMethodByName(ScriptingClassOf<SyncContextTestsWork>(), "Run")));
        request.m_DelegateState = ScriptingStringNew(name);
        request.m_WaitHandle = waitHandle;
        return request;
    }
};
}  // namespace

NUVEX_SCRIPT_CLASS(SyncContextTestsWork, ScriptingObject, "ScriptApiCore.Tests.dll", "Tests", "SyncContextTestsWork");
NUVEX_SCRIPT_METHOD(SyncContextTestsWork, Run);

TEST_F(NuvexSynchronizationContextTest, InitializeInstallsOneContextOnlyWhereNoneIs)
{
    NuvexEngine::NuvexSynchronizationContext* context = Installed();
    ASSERT_NE(context, nullptr);
    EXPECT_EQ(context->m_MainThreadID, ScriptThreadGetManagedThreadId());
    EXPECT_EQ(context->m_AsyncWorkQueue->m_Items->Length(), NuvexEngine::NuvexSynchronizationContext::kInitialQueueCapacity);
    EXPECT_EQ(Installed(), context) << "a second call keeps the context";

    ScriptingSynchronizationContext* other = ScriptNew<ScriptingSynchronizationContext>();
    ScriptingSynchronizationContext::SetSynchronizationContext(other);
    NuvexEngine::NuvexSynchronizationContext::InitializeSynchronizationContext();
    EXPECT_EQ(ScriptingSynchronizationContext::get_Current(), other) << "someone else's context stays";
}

TEST_F(NuvexSynchronizationContextTest, ExecuteTasksRunsWhatWasQueuedBeforeItBeganInOrder)
{
    NuvexEngine::NuvexSynchronizationContext* context = Installed();
    NuvexEngine::WorkRequestQueue* queue = context->m_AsyncWorkQueue;
    auto* done = ScriptNew<ScriptingManualResetEvent>();
    for (int i = 0; i < 25; ++i)
        queue->Enqueue(Request(("r" + std::to_string(i)).c_str(), i == 0 ? done : nullptr));
    s_SyncContextTestsAction = [queue](const std::string& name) {
        if (name == "r1")
            queue->Enqueue(Request("late"));
    };
    NuvexEngine::NuvexSynchronizationContext::ExecuteTasks();
    ASSERT_EQ(s_SyncContextTestsRan.size(), 25u);
    EXPECT_EQ(s_SyncContextTestsRan.front(), "r0");
    EXPECT_EQ(s_SyncContextTestsRan.back(), "r24");
    EXPECT_TRUE(done->get_IsSet()) << "the wait handle is signalled after the call";
    EXPECT_EQ(queue->get_Count(), 1) << "a request queued during the frame waits";
    s_SyncContextTestsRan.clear();
    NuvexEngine::NuvexSynchronizationContext::ExecuteTasks();
    EXPECT_EQ(s_SyncContextTestsRan, (std::vector<std::string>{"late"}));
}

TEST_F(NuvexSynchronizationContextTest, AThrowingCallbackReleasesTheLockAndLeavesTheRestQueued)
{
    NuvexEngine::NuvexSynchronizationContext* context = Installed();
    NuvexEngine::WorkRequestQueue* queue = context->m_AsyncWorkQueue;
    for (const char* name : {"a", "bad", "c"})
        queue->Enqueue(Request(name));
    s_SyncContextTestsAction = [](const std::string& name) {
        if (name == "bad")
            ScriptingRaiseException(ScriptingCreateInvalidOperationException("bad work"));
    };
    EXPECT_EQ(ScriptApiTestSupport::RaisedBy([] { NuvexEngine::NuvexSynchronizationContext::ExecuteTasks(); }),
              "InvalidOperationException: bad work");
    EXPECT_FALSE(ScriptMonitorIsEntered(queue));
    bool lockedElsewhere = false;
    std::thread([&] {
        ScriptMonitorLock lock(queue);
        lockedElsewhere = true;
    }).join();
    EXPECT_TRUE(lockedElsewhere);
    EXPECT_EQ(queue->get_Count(), 1);
    s_SyncContextTestsRan.clear();
    NuvexEngine::NuvexSynchronizationContext::ExecuteTasks();
    EXPECT_EQ(s_SyncContextTestsRan, (std::vector<std::string>{"c"}));
}

TEST_F(NuvexSynchronizationContextTest, OnlyExactlyThisContextIsDrained)
{
    NuvexEngine::NuvexSynchronizationContext* ours = Installed();
    ours->m_AsyncWorkQueue->Enqueue(Request("ours"));
    ScriptingSynchronizationContext::SetSynchronizationContext(ScriptNew<ScriptingSynchronizationContext>());
    NuvexEngine::NuvexSynchronizationContext::ExecuteTasks();
    ScriptingSynchronizationContext::SetSynchronizationContext(nullptr);
    NuvexEngine::NuvexSynchronizationContext::ExecuteTasks();
    EXPECT_TRUE(s_SyncContextTestsRan.empty());
    EXPECT_EQ(ours->m_AsyncWorkQueue->get_Count(), 1);
}
