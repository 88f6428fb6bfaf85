#include <gtest/gtest.h>
#include <mutex>
#include <string>
#include <vector>
#include "Runtime/Misc/BatchDeleteObjects.h"
#include "Runtime/Misc/DestroyObject.h"
#include "Runtime/Misc/LifecycleTestFixture.h"

using namespace lifecycletests;

namespace
{
// What the deletion thread did: the record sizes it took and the names of
// the objects whose destructors ran, in order.
struct BatchDeleteLog
{
    std::mutex mutex;
    std::vector<uint32_t> records;
    std::vector<std::string> destroyed;
};
BatchDeleteLog& BatchDeleteTestLog()
{
    static BatchDeleteLog s_Log;
    return s_Log;
}
void BatchDeleteNoteRecord(uint32_t count)
{
    std::lock_guard<std::mutex> lock(BatchDeleteTestLog().mutex);
    BatchDeleteTestLog().records.push_back(count);
}

// A component whose destructor reports its name (copied out before
// destruction: the name is not touched on the deletion thread otherwise).
class BatchDeleteProbe : public Nuvex::Component
{
public:
    BatchDeleteProbe(MemLabelId label, ObjectCreationMode mode) : Nuvex::Component(label, mode) {}
    const NativeTypeRecord* GetType() const override { return TypeOf<BatchDeleteProbe>(); }
    ~BatchDeleteProbe() override
    {
        std::lock_guard<std::mutex> lock(BatchDeleteTestLog().mutex);
        BatchDeleteTestLog().destroyed.push_back(tag);
    }
    std::string tag;
};

class BatchDeleteObjectsTest : public LifecycleTest
{
protected:
    void SetUp() override
    {
        LifecycleTest::SetUp();
        BatchDeleteTestLog().records.clear();
        BatchDeleteTestLog().destroyed.clear();
        SetBatchDeleteRecordObserver(&BatchDeleteNoteRecord);
        ASSERT_TRUE(CreateBatchDeleteThread());
    }
    void TearDown() override
    {
        DestroyBatchDeleteThread();
        SetBatchDeleteRecordObserver(nullptr);
        LifecycleTest::TearDown();
    }
    void RegisterTypes() override { RegisterNativeClass<BatchDeleteProbe, Nuvex::Component>({"BatchDeleteProbe", "", "Tests", 20029}); }

    // `count` probes tagged "p0", "p1", ...; their instance IDs.
    std::vector<int32_t> MakeProbes(int count)
    {
        std::vector<int32_t> ids;
        for (int i = 0; i < count; ++i)
        {
            BatchDeleteProbe* probe = Make<BatchDeleteProbe>();
            probe->tag = "p" + std::to_string(i);
            ids.push_back(probe->GetInstanceID());
        }
        return ids;
    }
    static std::vector<std::string> Tags(int count)
    {
        std::vector<std::string> tags;
        for (int i = 0; i < count; ++i)
            tags.push_back("p" + std::to_string(i));
        return tags;
    }
};
} // namespace

TEST_F(BatchDeleteObjectsTest, SixHundredIDsMakeRecordsOf256And256And88DestroyedOnceInOrder)
{
    std::vector<int32_t> ids = MakeProbes(600);
    DeleteObjectsByInstanceID(ids.data(), ids.size());
    // Unregistered at once on this thread...
    for (int32_t id : ids)
        EXPECT_EQ(nullptr, GetLoadedObjectByInstanceID(id));
    // ...destroyed by the thread, which drains before it ends.
    DestroyBatchDeleteThread();
    EXPECT_EQ((std::vector<uint32_t>{256, 256, 88}), BatchDeleteTestLog().records);
    EXPECT_EQ(Tags(600), BatchDeleteTestLog().destroyed);
}

TEST_F(BatchDeleteObjectsTest, MissingAndRepeatedIDsBecomeNullSlotsTheThreadSkips)
{
    std::vector<int32_t> ids = MakeProbes(3);
    const std::vector<int32_t> request = {ids[0], 999999, ids[1], ids[0], ids[2]};
    DeleteObjectsByInstanceID(request.data(), request.size());
    DestroyBatchDeleteThread();
    EXPECT_EQ((std::vector<uint32_t>{5}), BatchDeleteTestLog().records);
    EXPECT_EQ(Tags(3), BatchDeleteTestLog().destroyed);
}

TEST_F(BatchDeleteObjectsTest, HierarchyTearDownHandsComponentsAndGameObjectsToTheThread)
{
    GameObject* root = MakeGameObject("Root");
    MakeChild("Child", *root);
    const int32_t rootID = root->GetInstanceID();
    DestroyObjectHighLevelChecked(root, false);
    EXPECT_EQ(nullptr, GetLoadedObjectByInstanceID(rootID));
    DestroyBatchDeleteThread();
    ASSERT_EQ(1u, BatchDeleteTestLog().records.size());
    EXPECT_EQ(4u, BatchDeleteTestLog().records[0]); // two transforms, two game objects
}

TEST_F(BatchDeleteObjectsTest, ThreadStartsOnceAndStopsWithNothingQueued)
{
    EXPECT_TRUE(IsBatchDeleteThreadRunning());
    EXPECT_FALSE(CreateBatchDeleteThread());
    DestroyBatchDeleteThread();
    EXPECT_FALSE(IsBatchDeleteThreadRunning());
    EXPECT_TRUE(BatchDeleteTestLog().records.empty());
    DestroyBatchDeleteThread(); // a second stop does nothing
}

TEST_F(BatchDeleteObjectsTest, WithoutTheThreadBatchesDeleteInline)
{
    DestroyBatchDeleteThread();
    std::vector<int32_t> ids = MakeProbes(2);
    DeleteObjectsByInstanceID(ids.data(), ids.size());
    EXPECT_EQ(Tags(2), BatchDeleteTestLog().destroyed);
    EXPECT_TRUE(BatchDeleteTestLog().records.empty());
}
