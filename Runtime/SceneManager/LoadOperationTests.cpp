#include "Runtime/SceneManager/LoadOperation.h"
#include <gtest/gtest.h>
#include <atomic>
#include <thread>
#include <vector>
#include "Runtime/BaseClasses/ObjectModelForTests.h"
#include "Runtime/BaseClasses/PersistentManagerInterface.h"

namespace
{
using namespace objecttests;

// Stand-ins for the asset classes integrated one by one, and one that is not.
class LoadOpTestTexture : public EditorExtension
{
public:
    LoadOpTestTexture(MemLabelId label, ObjectCreationMode mode) : EditorExtension(label, mode) {}
    const NativeTypeRecord* GetType() const override { return TypeOf<LoadOpTestTexture>(); }
};
class LoadOpTestTexture2D : public LoadOpTestTexture
{
public:
    LoadOpTestTexture2D(MemLabelId label, ObjectCreationMode mode) : LoadOpTestTexture(label, mode) {}
    const NativeTypeRecord* GetType() const override { return TypeOf<LoadOpTestTexture2D>(); }
};
class LoadOpTestMesh : public EditorExtension
{
public:
    LoadOpTestMesh(MemLabelId label, ObjectCreationMode mode) : EditorExtension(label, mode) {}
    const NativeTypeRecord* GetType() const override { return TypeOf<LoadOpTestMesh>(); }
};
class LoadOpTestPlain : public EditorExtension
{
public:
    LoadOpTestPlain(MemLabelId label, ObjectCreationMode mode) : EditorExtension(label, mode) {}
    const NativeTypeRecord* GetType() const override { return TypeOf<LoadOpTestPlain>(); }
};

// The integration side of a persistent manager: records what is integrated
// and can refuse its integration lock.
class LoadOpTestManager : public IPersistentManager
{
public:
    bool TryLockIntegration() override
    {
        if (!lockFree)
            return false;
        EXPECT_FALSE(locked) << "the lock is released by every integration";
        locked = true;
        return true;
    }
    void IntegrateLoadedObject(int32_t instanceID) override
    {
        EXPECT_TRUE(locked) << "integration runs under the lock";
        locked = false;
        integrated.push_back(instanceID);
    }
    bool lockFree = true;
    bool locked = false;
    std::vector<int32_t> integrated;
};

class LoadOpTestOperation : public LoadOperation
{
public:
    explicit LoadOpTestOperation(MemLabelId label) : LoadOperation(label) {}
    void RunOnPreloadThread() override {}
};

// A clock the test moves; each reading may advance it.
struct LoadOpTestClock
{
    static inline double s_Now = 0.0;
    static inline double s_StepPerRead = 0.0;
    static double Read()
    {
        const double now = s_Now;
        s_Now += s_StepPerRead;
        return now;
    }
};

// Uploads in flight by instance ID.
struct LoadOpTestUploads
{
    static inline std::vector<int32_t> s_Pending;
    static inline bool s_Complete = false;
    static bool Pending(Object& object, void*& fence, uint32_t& id)
    {
        for (int32_t pending : s_Pending)
        {
            if (pending == object.GetInstanceID())
            {
                fence = &s_Complete;
                id = 7;
                return true;
            }
        }
        return false;
    }
    static bool IsComplete(void* fence, uint32_t id) { return id == 7 && *static_cast<bool*>(fence); }
};

class LoadOperationTest : public ObjectModelTest
{
protected:
    void RegisterTypes() override
    {
        RegisterNativeClass<LoadOpTestTexture, EditorExtension>({"Texture", "", "Tests", 15301});
        RegisterNativeClass<LoadOpTestTexture2D, LoadOpTestTexture>({"Texture2D", "", "Tests", 15302});
        RegisterNativeClass<LoadOpTestMesh, EditorExtension>({"Mesh", "", "Tests", 15303});
        RegisterNativeClass<LoadOpTestPlain, EditorExtension>({"LoadOpTestPlain", "", "Tests", 15304});
    }
    void SetUp() override
    {
        ObjectModelTest::SetUp();
        SetPersistentManager(&m_Persistent);
        LoadOpTestClock::s_Now = 0.0;
        LoadOpTestClock::s_StepPerRead = 0.0;
        LoadOpTestUploads::s_Pending.clear();
        LoadOpTestUploads::s_Complete = false;
        GetLoadOperationHooks().nowMs = &LoadOpTestClock::Read;
    }
    void TearDown() override
    {
        GetLoadOperationHooks() = LoadOperationHooks();
        ObjectModelTest::TearDown();
    }
    // A new operation with the caller's reference.
    LoadOpTestOperation* NewOperation() { return NewAsyncOperation<LoadOpTestOperation>(kMemFile); }

    LoadOpTestManager m_Persistent;
};

TEST_F(LoadOperationTest, AssetsThatNeedTheirOwnIntegrationAreQueuedAsTheyAreRead)
{
    LoadOpTestOperation* operation = NewOperation();
    Object* texture = Make<LoadOpTestTexture>();
    Object* derived = Make<LoadOpTestTexture2D>();
    Object* plain = Make<LoadOpTestPlain>();
    Object* mesh = Make<LoadOpTestMesh>();
    for (Object* object : {texture, derived, plain, mesh})
        LoadOperation::ObjectLoadedForIntegration(*object, operation);
    EXPECT_TRUE(operation->IntegrateInSlices(4));
    const std::vector<int32_t> expected = {texture->GetInstanceID(), derived->GetInstanceID(), mesh->GetInstanceID()};
    EXPECT_EQ(expected, m_Persistent.integrated) << "other objects wait for the manager's integration set";
    operation->Release();
}

TEST_F(LoadOperationTest, ATextureStillUploadingHoldsBackBothQueuesUntilItsUploadCompletes)
{
    GetLoadOperationHooks().getPendingTextureUpload = &LoadOpTestUploads::Pending;
    GetLoadOperationHooks().isTextureUploadComplete = &LoadOpTestUploads::IsComplete;
    LoadOpTestOperation* operation = NewOperation();
    Object* uploading = Make<LoadOpTestTexture>();
    Object* ready = Make<LoadOpTestTexture>();
    LoadOpTestUploads::s_Pending = {uploading->GetInstanceID()};
    LoadOperation::ObjectLoadedForIntegration(*uploading, operation);
    LoadOperation::ObjectLoadedForIntegration(*ready, operation);

    EXPECT_FALSE(operation->IntegrateInSlices(4));
    EXPECT_TRUE(m_Persistent.integrated.empty());
    LoadOpTestUploads::s_Complete = true;
    EXPECT_TRUE(operation->IntegrateInSlices(4));
    const std::vector<int32_t> expected = {uploading->GetInstanceID(), ready->GetInstanceID()};
    EXPECT_EQ(expected, m_Persistent.integrated) << "the upload-wait queue goes first";
    operation->Release();
}

TEST_F(LoadOperationTest, ASliceEndsWhenItsBudgetIsSpentOrTheIntegrationLockIsTaken)
{
    LoadOpTestOperation* operation = NewOperation();
    for (int32_t id = 2; id <= 20; id += 2)
        operation->PushForIntegration(id);

    // One millisecond per clock reading: 0 at the start, 1 before looking
    // at the (empty) upload-wait queue, 2 before the first ID (within a
    // 3 ms budget), 3 before the second (spent).
    LoadOpTestClock::s_StepPerRead = 1.0;
    EXPECT_FALSE(operation->IntegrateInSlices(3));
    EXPECT_EQ((std::vector<int32_t>{2}), m_Persistent.integrated);

    LoadOpTestClock::s_StepPerRead = 0.0;
    m_Persistent.lockFree = false;
    EXPECT_FALSE(operation->IntegrateInSlices(3)) << "the read holds the lock: never wait for it";
    EXPECT_EQ(1u, m_Persistent.integrated.size());

    m_Persistent.lockFree = true;
    EXPECT_TRUE(operation->IntegrateInSlices(3));
    EXPECT_EQ(10u, m_Persistent.integrated.size());
    EXPECT_EQ(20, m_Persistent.integrated.back());
    operation->Release();
}

TEST_F(LoadOperationTest, FinishingFreesTheQueuesAndLeavesNothingToIntegrate)
{
    LoadOpTestOperation* operation = NewOperation();
    operation->PushForIntegration(2);
    operation->FinishOnMainThread();
    EXPECT_TRUE(operation->IntegrateInSlices(4));
    operation->PushForIntegration(4);
    EXPECT_TRUE(m_Persistent.integrated.empty());
    operation->Release();
}

// The preload thread hands IDs over while the main thread integrates them:
// every ID arrives once, in order (run under ThreadSanitizer too).
TEST_F(LoadOperationTest, IntegrationOverlapsTheReadOnAnotherThread)
{
    GetLoadOperationHooks().nowMs = nullptr;
    LoadOpTestOperation* operation = NewOperation();
    constexpr int32_t kCount = 50000;
    std::atomic<bool> finished{false};
    std::thread reader([&] {
        for (int32_t i = 1; i <= kCount; ++i)
            operation->PushForIntegration(i);
        finished.store(true, std::memory_order_release);
    });
    for (;;)
    {
        const bool readDone = finished.load(std::memory_order_acquire);
        if (operation->IntegrateInSlices(1000) && readDone)
            break;
    }
    reader.join();
    ASSERT_EQ(static_cast<size_t>(kCount), m_Persistent.integrated.size());
    for (int32_t i = 0; i < kCount; ++i)
        ASSERT_EQ(i + 1, m_Persistent.integrated[i]);
    operation->Release();
}
} // namespace
