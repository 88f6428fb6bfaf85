#include <gtest/gtest.h>
#include <thread>
#include <vector>
#include "Runtime/Misc/AsyncOperation.h"
#include "Runtime/Misc/LifecycleTestFixture.h"
#include "Runtime/ScriptBindings/MainThreadRelease.h"

namespace
{
int s_AsyncOperationsDestroyed = 0;

class AsyncOperationCounted : public AsyncOperation
{
public:
    explicit AsyncOperationCounted(MemLabelId label) : AsyncOperation(label) {}
    ~AsyncOperationCounted() override { ++s_AsyncOperationsDestroyed; }
    bool IsDone() const override { return false; }
    float GetProgress() const override { return 0.25f; }
};

class AsyncOperationPlainPreload : public PreloadManagerOperation
{
public:
    explicit AsyncOperationPlainPreload(MemLabelId label) : PreloadManagerOperation(label) {}
    void RunOnPreloadThread() override {}
};

// What the completion callbacks saw.
struct AsyncOperationCallbackLog
{
    std::vector<int32_t> resumed;  // instance IDs of the behaviours resumed
    std::vector<void*> released;   // user data of each release call
};
AsyncOperationCallbackLog s_AsyncOperationCallbacks;

int32_t AsyncOperationTestResume(Object* behaviour, void* userData)
{
    (void)userData;
    s_AsyncOperationCallbacks.resumed.push_back(behaviour->GetInstanceID());
    return 0;
}

void AsyncOperationTestRelease(void* userData)
{
    s_AsyncOperationCallbacks.released.push_back(userData);
}

class AsyncOperationTest : public lifecycletests::LifecycleTest
{
protected:
    void SetUp() override
    {
        LifecycleTest::SetUp();
        s_AsyncOperationsDestroyed = 0;
        s_AsyncOperationCallbacks = {};
    }
};
} // namespace

TEST(AsyncOperation, LastReleaseDestroysTheOperationUnderItsLabel)
{
    s_AsyncOperationsDestroyed = 0;
    AsyncOperationCounted* operation = NewAsyncOperation<AsyncOperationCounted>(kMemDefault);
    EXPECT_EQ(operation->GetRefCount(), 1) << "the creator's reference";
    EXPECT_EQ(operation->GetMemoryLabel(), kMemDefault);
    operation->AddRef();
    AsyncOperation_InternalDestroy(operation);
    EXPECT_EQ(s_AsyncOperationsDestroyed, 0);
    EXPECT_EQ(operation->GetRefCount(), 1);
    operation->Release();
    EXPECT_EQ(s_AsyncOperationsDestroyed, 1);
    AsyncOperation_InternalDestroy(nullptr);
}

// The landed fix for frees on the finaliser thread: the last release from
// another thread is carried out by the main thread.
TEST(AsyncOperation, LastReleaseOnAnotherThreadIsCarriedOutByTheMainThread)
{
    s_AsyncOperationsDestroyed = 0;
    AsyncOperationCounted* operation = NewAsyncOperation<AsyncOperationCounted>(kMemDefault);
    std::thread finalizer([operation]() { AsyncOperation_InternalDestroy(operation); });
    finalizer.join();
    EXPECT_EQ(s_AsyncOperationsDestroyed, 0);
    ProcessPendingMainThreadReleases();
    EXPECT_EQ(s_AsyncOperationsDestroyed, 1);
}

TEST(AsyncOperation, CountsChangeAtomicallyFromManyThreads)
{
    s_AsyncOperationsDestroyed = 0;
    AsyncOperationCounted* operation = NewAsyncOperation<AsyncOperationCounted>(kMemDefault);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([operation]() {
            for (int i = 0; i < 1000; ++i)
            {
                operation->AddRef();
                operation->Release();
            }
        });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(operation->GetRefCount(), 1);
    EXPECT_EQ(s_AsyncOperationsDestroyed, 0);
    operation->Release();
    EXPECT_EQ(s_AsyncOperationsDestroyed, 1);
}

TEST(AsyncOperation, WithoutAClassNoWrapperIsBound)
{
    AsyncOperationCounted* operation = NewAsyncOperation<AsyncOperationCounted>(kMemDefault);
    EXPECT_EQ(BindAsyncOperationToManagedObject(*operation, nullptr), nullptr);
    EXPECT_FALSE(operation->GetManagedWrapper().HasHandle());
    EXPECT_EQ(operation->GetManagedWrapper().handle, kScriptingGCHandleNone);
    operation->ReleaseManagedWrapper();  // nothing held: nothing happens
    operation->Release();
}

TEST(AsyncOperation, PreloadOperationStartsQueuedWithItsDefaults)
{
    AsyncOperationPlainPreload* operation = NewAsyncOperation<AsyncOperationPlainPreload>(kMemDefault);
    EXPECT_EQ(operation->GetState(), kPreloadOperationQueued);
    EXPECT_FALSE(operation->IsDone());
    EXPECT_EQ(operation->GetPriority(), 0);
    EXPECT_EQ(operation->GetProgress(), 0.0f);
    EXPECT_EQ(operation->m_StartTicks, 0u);
    EXPECT_EQ(operation->m_IntegrationTicks, 0u);
    EXPECT_EQ(operation->m_PerformTicks, 0u);
    EXPECT_FALSE(operation->HasCoroutineCallback());
    EXPECT_FALSE(operation->GetManagedWrapper().HasHandle());
    EXPECT_TRUE(operation->IntegrateInSlices(0));
    EXPECT_FALSE(operation->NeedsBlockingCompletion());
    EXPECT_TRUE(operation->CanContinueWithoutIntegration());
    EXPECT_STREQ(operation->GetDebugName(), "");
    EXPECT_TRUE(operation->GetActivationAllowed());
    operation->SetActivationAllowed(false);
    EXPECT_TRUE(operation->GetActivationAllowed()) << "ignored by the base";

    operation->SetPriority(3);
    EXPECT_EQ(operation->GetPriority(), 3);
    operation->SetState(kPreloadOperationPerformed);
    EXPECT_FALSE(operation->IsDone());
    operation->SetState(kPreloadOperationDone);
    EXPECT_TRUE(operation->IsDone());
    operation->Release();
}

TEST(AsyncOperation, PlainOperationIgnoresPriorityAndActivation)
{
    AsyncOperationCounted* operation = NewAsyncOperation<AsyncOperationCounted>(kMemDefault);
    operation->SetPriority(4);
    operation->SetActivationAllowed(false);
    EXPECT_EQ(operation->GetPriority(), 0);
    EXPECT_TRUE(operation->GetActivationAllowed());
    operation->Release();
}

TEST_F(AsyncOperationTest, CompletionResumesTheWaitingBehaviourThenReleasesOnce)
{
    GameObject* behaviour = MakeGameObject("Waiter");
    AsyncOperationCounted* operation = NewAsyncOperation<AsyncOperationCounted>(kMemDefault);
    int data = 0;
    operation->SetCoroutineCallback(&AsyncOperationTestResume, behaviour, &data, &AsyncOperationTestRelease);
    EXPECT_TRUE(operation->HasCoroutineCallback());
    EXPECT_EQ(operation->GetCallbackTarget(), behaviour->GetInstanceID());
    EXPECT_EQ(operation->GetCallbackUserData(), &data);

    operation->InvokeCompletionEvent();
    EXPECT_EQ(s_AsyncOperationCallbacks.resumed, std::vector<int32_t>{behaviour->GetInstanceID()});
    EXPECT_EQ(s_AsyncOperationCallbacks.released, std::vector<void*>{&data});
    EXPECT_FALSE(operation->HasCoroutineCallback());

    operation->InvokeCompletionEvent();
    EXPECT_EQ(s_AsyncOperationCallbacks.resumed.size(), 1u) << "a second completion does nothing";
    EXPECT_EQ(s_AsyncOperationCallbacks.released.size(), 1u);
    operation->Release();
}

TEST_F(AsyncOperationTest, CompletionAfterTheBehaviourWasDestroyedOnlyReleases)
{
    GameObject* behaviour = MakeGameObject("Gone");
    AsyncOperationCounted* operation = NewAsyncOperation<AsyncOperationCounted>(kMemDefault);
    int data = 0;
    operation->SetCoroutineCallback(&AsyncOperationTestResume, behaviour, &data, &AsyncOperationTestRelease);
    DestroyObjectHighLevelChecked(behaviour, false);
    operation->InvokeCompletionEvent();
    EXPECT_TRUE(s_AsyncOperationCallbacks.resumed.empty());
    EXPECT_EQ(s_AsyncOperationCallbacks.released, std::vector<void*>{&data});
    operation->Release();
}

TEST_F(AsyncOperationTest, CompletionWithoutAWaiterOrWrapperDoesNothing)
{
    AsyncOperationCounted* operation = NewAsyncOperation<AsyncOperationCounted>(kMemDefault);
    operation->InvokeCompletionEvent();
    EXPECT_TRUE(s_AsyncOperationCallbacks.resumed.empty());
    EXPECT_TRUE(s_AsyncOperationCallbacks.released.empty());
    EXPECT_EQ(operation->GetRefCount(), 1);
    operation->Release();
}

TEST_F(AsyncOperationTest, ClearingTheRegistrationAndCancelling)
{
    GameObject* behaviour = MakeGameObject("Waiter");
    AsyncOperationCounted* operation = NewAsyncOperation<AsyncOperationCounted>(kMemDefault);
    int data = 0;

    // All nulls clear the registration: nothing runs at completion.
    operation->SetCoroutineCallback(&AsyncOperationTestResume, behaviour, &data, &AsyncOperationTestRelease);
    operation->SetCoroutineCallback(nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(operation->GetCallbackTarget(), 0);
    operation->InvokeCompletionEvent();
    EXPECT_TRUE(s_AsyncOperationCallbacks.released.empty());

    // Cancelling runs the release callback, never the coroutine, once.
    operation->SetCoroutineCallback(&AsyncOperationTestResume, behaviour, &data, &AsyncOperationTestRelease);
    operation->CancelCallback();
    operation->CancelCallback();
    EXPECT_TRUE(s_AsyncOperationCallbacks.resumed.empty());
    EXPECT_EQ(s_AsyncOperationCallbacks.released, std::vector<void*>{&data});
    EXPECT_FALSE(operation->HasCoroutineCallback());

    // A coroutine callback without a release callback is just cleared.
    operation->SetCoroutineCallback(&AsyncOperationTestResume, nullptr, &data, nullptr);
    operation->CancelCallback();
    EXPECT_FALSE(operation->HasCoroutineCallback());
    EXPECT_EQ(s_AsyncOperationCallbacks.released.size(), 1u);
    operation->Release();
}

// The release callback may drop the last reference: the operation outlives
// its own completion call.
TEST_F(AsyncOperationTest, ReleaseCallbackMayDropTheLastReference)
{
    s_AsyncOperationsDestroyed = 0;
    AsyncOperationCounted* operation = NewAsyncOperation<AsyncOperationCounted>(kMemDefault);
    operation->SetCoroutineCallback(
        &AsyncOperationTestResume, nullptr, operation,
        [](void* userData) { static_cast<AsyncOperation*>(userData)->Release(); });
    operation->InvokeCompletionEvent();
    EXPECT_EQ(s_AsyncOperationsDestroyed, 1);
}
