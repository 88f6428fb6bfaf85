#include <gtest/gtest.h>
#include <thread>
#include "Runtime/ScriptBindings/AsyncOperation.h"
#include "Runtime/ScriptBindings/MainThreadRelease.h"

namespace
{
int s_Destroyed = 0;
class CountedOperation : public AsyncOperation
{
public:
    explicit CountedOperation(MemLabelId label) : AsyncOperation(label) {}
    ~CountedOperation() override { ++s_Destroyed; }
};
} // namespace

TEST(AsyncOperation, LastReleaseDestroysTheOperation)
{
    s_Destroyed = 0;
    CountedOperation* operation = NewAsyncOperation<CountedOperation>(kMemDefault);
    operation->Retain();
    AsyncOperation_InternalDestroy(operation);
    EXPECT_EQ(s_Destroyed, 0);
    EXPECT_EQ(operation->GetRefCount(), 1);
    operation->Release();
    EXPECT_EQ(s_Destroyed, 1);
    AsyncOperation_InternalDestroy(nullptr);
}

TEST(AsyncOperation, ReleaseOnTheFinalizerThreadIsCarriedOutByTheMainThread)
{
    s_Destroyed = 0;
    CountedOperation* operation = NewAsyncOperation<CountedOperation>(kMemDefault);
    std::thread finalizer([operation]() { AsyncOperation_InternalDestroy(operation); });
    finalizer.join();
    EXPECT_EQ(s_Destroyed, 0);
    ProcessPendingMainThreadReleases();
    EXPECT_EQ(s_Destroyed, 1);
}

TEST(AsyncOperation, ManagedObjectIsHeldUntilReleased)
{
    CountedOperation* operation = NewAsyncOperation<CountedOperation>(kMemDefault);
    EXPECT_EQ(BindAsyncOperationToManagedObject(*operation, nullptr), nullptr);
    EXPECT_EQ(operation->GetManagedObject(), nullptr);
    operation->Release();
}
