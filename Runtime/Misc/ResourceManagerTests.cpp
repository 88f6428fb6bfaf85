#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Runtime/BaseClasses/ManagerContext.h"
#include "Runtime/BaseClasses/PersistentManagerInterface.h"
#include "Runtime/Misc/LifecycleTestFixture.h"
#include "Runtime/Misc/ResourceManager.h"
#include "Runtime/ScriptBindings/ResourcesBindings.h"
#include "Runtime/Serialize/ObjectVectorCopy.h"
#include "Runtime/Serialize/TransferTestHelpers.h"

using namespace lifecycletests;

namespace
{
// Records the loads the index asks for; loads nothing.
class ResourceLoadRecorder : public IPersistentManager
{
public:
    Object* LoadObject(int32_t instanceID) override
    {
        loads.push_back(instanceID);
        return nullptr;
    }
    std::vector<int32_t> loads;
};

// IDs 1000 and 1001 are stored scripts.
const NativeTypeRecord* ResourceTestStoredType(int32_t instanceID)
{
    return instanceID == 1000 || instanceID == 1001 ? TypeOf<CodeScript>() : nullptr;
}

class ResourceManagerTest : public LifecycleTest
{
protected:
    void SetUp() override
    {
        LifecycleTest::SetUp();
        m_Manager = Make<ResourceManager>();
        SetManagerBySlot(kResourceManagerSlot, m_Manager);
        SetPersistentManager(&m_Loads);
        SetResourceStoredTypeQuery(&ResourceTestStoredType);
    }
    void TearDown() override
    {
        SetResourceStoredTypeQuery(nullptr);
        SetPersistentManager(nullptr);
        LifecycleTest::TearDown();
    }
    void RegisterTypes() override { RegisterResourceManagerClass(); }

    static ResourceContainerEntry Entry(const char* path, int32_t id)
    {
        ResourceContainerEntry entry;
        entry.first = path;
        entry.second.instanceID = id;
        return entry;
    }
    static ResourceManager_Dependency Record(int32_t id, std::initializer_list<int32_t> dependencies)
    {
        ResourceManager_Dependency record;
        record.m_Object.instanceID = id;
        for (int32_t d : dependencies)
            record.m_Dependencies.push_back(SettingsObjectReference{d});
        return record;
    }
    void SetRecords(std::initializer_list<ResourceManager_Dependency> records)
    {
        dynamic_array<ResourceManager_Dependency> all;
        for (const ResourceManager_Dependency& r : records)
            all.push_back(r);
        m_Manager->SetDependentAssets(std::move(all));
    }
    static std::vector<int32_t> IDs(ResourceManager::Range range)
    {
        std::vector<int32_t> ids;
        for (const ResourceContainerEntry* e = range.first; e != range.second; ++e)
            ids.push_back(e->second.instanceID);
        return ids;
    }
    // Reads the index from its sequential bytes (instance IDs stored as the
    // file ID, as outside a serialized file).
    void ReadFrom(const std::vector<uint8_t>& bytes)
    {
        dynamic_array<uint8_t> data(kMemTempAlloc);
        data.assign(bytes.data(), bytes.data() + bytes.size());
        ReadObjectFromVector(*m_Manager, data, 0);
    }
    static void PutPPtr(std::vector<uint8_t>& out, int32_t id)
    {
        objecttests::PutInt32(out, id);
        objecttests::PutInt64(out, 0);
    }

    ResourceManager* m_Manager = nullptr;
    ResourceLoadRecorder m_Loads;
};
} // namespace

TEST_F(ResourceManagerTest, IsTheManagerOfSlotTwelveAndAnswersTheResourcesBindings)
{
    EXPECT_EQ(GetResourceManagerPtr(), m_Manager);
    EXPECT_EQ(FindTypeByPersistentTypeID(147), TypeOf<ResourceManager>());
    EXPECT_TRUE(m_Manager->HasNoObjectReferences()) << "the object model's yes/no flag, no for Object";
    dynamic_array<ResourceContainerEntry> entries;
    entries.push_back(Entry("b", 2));
    entries.push_back(Entry("a", 1));
    m_Manager->SetContainer(std::move(entries));
    IResourceTable& table = GetResourceTable();
    ASSERT_EQ(2, table.GetEntryCount());
    EXPECT_STREQ("a", table.GetEntryPath(0));
    EXPECT_EQ(2, table.GetEntryInstanceID(1));
    EXPECT_STREQ("", table.GetEntryPath(5));
}

TEST_F(ResourceManagerTest, ReadsTheSequentialLayoutKeyOrderedAndSortsTheRecords)
{
    std::vector<uint8_t> bytes;
    objecttests::PutInt32(bytes, 5);
    const std::pair<const char*, int32_t> container[] = {
        {"ui/icon", 10}, {"zz", 14}, {"\xC3\xA9t\xC3\xA9", 15}, {"ui/icon", 11}, {"ui/ic", 13}};
    for (const auto& [path, id] : container)
    {
        objecttests::PutString(bytes, path);
        PutPPtr(bytes, id);
    }
    objecttests::PutInt32(bytes, 3);
    for (int32_t id : {30, 10, 20})
    {
        PutPPtr(bytes, id);
        objecttests::PutInt32(bytes, 1);
        PutPPtr(bytes, id + 1);
    }
    ReadFrom(bytes);

    // Bytes compared unsigned, a prefix first, equal keys as read.
    EXPECT_EQ((std::vector<int32_t>{13, 10, 11, 14, 15}), IDs(m_Manager->GetAll()));
    EXPECT_EQ((std::vector<int32_t>{10, 11}), IDs(m_Manager->GetPathRange("UI/Icon")));
    EXPECT_TRUE(IDs(m_Manager->GetPathRange("ui/i")).empty());
    // Only A-Z are lowered: an upper-case non-ASCII letter does not match.
    EXPECT_EQ((std::vector<int32_t>{15}), IDs(m_Manager->GetPathRange("\xC3\xA9T\xC3\xA9")));
    EXPECT_TRUE(IDs(m_Manager->GetPathRange("\xC3\x89t\xC3\x89")).empty());

    const auto& records = m_Manager->GetDependentAssets();
    ASSERT_EQ(3u, records.size());
    EXPECT_EQ(10, records[0].m_Object.instanceID);
    EXPECT_EQ(30, records[2].m_Object.instanceID);
    // Each record is found by binary search.
    for (int32_t id : {30, 10, 20})
    {
        m_Loads.loads.clear();
        m_Manager->PreloadDependencies(id);
        EXPECT_EQ((std::vector<int32_t>{id + 1}), m_Loads.loads) << id;
    }

    // The written bytes are the layout read.
    const std::vector<uint8_t> written = transfertests::WriteObjectBytes(*m_Manager, 0);
    ResourceManager* copy = Make<ResourceManager>();
    dynamic_array<uint8_t> data(kMemTempAlloc);
    data.assign(written.data(), written.data() + written.size());
    ReadObjectFromVector(*copy, data, 0);
    EXPECT_EQ(IDs(m_Manager->GetAll()), IDs(copy->GetAll()));
    EXPECT_EQ(3u, copy->GetDependentAssets().size());
}

TEST_F(ResourceManagerTest, RoundTripsThroughTheTypeTree)
{
    dynamic_array<ResourceContainerEntry> entries;
    entries.push_back(Entry("a/b", 4));
    entries.push_back(Entry("a", 3));
    m_Manager->SetContainer(std::move(entries));
    SetRecords({Record(4, {3, 5}), Record(3, {})});
    ResourceManager* viaTree = Make<ResourceManager>();
    transfertests::ExpectTransferRoundTrip(*m_Manager, *Make<ResourceManager>(), *viaTree);
    EXPECT_EQ((std::vector<int32_t>{3, 4}), IDs(viaTree->GetAll()));
    ASSERT_EQ(2u, viaTree->GetDependentAssets().size());
    EXPECT_EQ(2u, viaTree->GetDependentAssets()[1].m_Dependencies.size());
}

TEST_F(ResourceManagerTest, PreloadLoadsScriptsOfTheClosureFirstThenTheRestDepthFirst)
{
    // Asset 1 needs texture 2 and script 1000; texture 2 needs 3 and script
    // 1001; 3 needs 4.
    SetRecords({Record(1, {2, 1000}), Record(2, {3, 1001}), Record(3, {4})});
    m_Manager->PreloadDependencies(1);
    EXPECT_EQ((std::vector<int32_t>{1001, 1000, 2, 3, 4, 1001, 1000}), m_Loads.loads);
}

TEST_F(ResourceManagerTest, PreloadEndsOnCyclesAndIgnoresAssetsWithoutRecords)
{
    SetRecords({Record(1, {2}), Record(2, {1, 2})});
    m_Manager->PreloadDependencies(1);
    // Pass 2 loads 2, then 1 (visited: not walked again), then 2 again from
    // its own list: a load per edge, a walk per record.
    EXPECT_EQ((std::vector<int32_t>{2, 1, 2}), m_Loads.loads);
    m_Loads.loads.clear();
    m_Manager->PreloadDependencies(77);
    EXPECT_TRUE(m_Loads.loads.empty());
}

TEST_F(ResourceManagerTest, PreloadWalksALongChainWithoutRecursion)
{
    constexpr int32_t kResourceChainLength = 300000;
    dynamic_array<ResourceManager_Dependency> chain;
    for (int32_t id = 1; id < kResourceChainLength; ++id)
        chain.push_back(Record(id, {id + 1}));
    m_Manager->SetDependentAssets(std::move(chain));
    m_Manager->PreloadDependencies(1);
    // The two stored scripts of the chain first, then every link in order.
    ASSERT_EQ(static_cast<size_t>(kResourceChainLength + 1), m_Loads.loads.size());
    EXPECT_EQ(1000, m_Loads.loads[0]);
    EXPECT_EQ(1001, m_Loads.loads[1]);
    EXPECT_EQ(2, m_Loads.loads[2]);
    EXPECT_EQ(kResourceChainLength, m_Loads.loads.back());
}
