#include "Runtime/BaseClasses/TagManager.h"
#include "Runtime/BaseClasses/ObjectModelForTests.h"
#include "Runtime/BaseClasses/TagManagerTransfer.h"
#include "Runtime/Serialize/BlockMemoryCacheWriter.h"
#include "Runtime/Serialize/SequentialWriteTransfer.h"
#include "Runtime/Serialize/TransferTestHelpers.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"

using namespace objecttests;

namespace
{
class TagManagerTest : public ObjectModelTest
{
protected:
    void SetUp() override
    {
        ObjectModelTest::SetUp();
        m_Tags = Make<TagManager>();
        SetManagerBySlot(kTagManagerSlot, m_Tags);
    }

    // Stored data: project tags, layer names (all 32 unless fewer are
    // given), sorting layers {name, unique ID}.
    static std::vector<uint8_t> Stored(const std::vector<std::string>& tags, const std::vector<std::string>& layers,
                                       const std::vector<std::pair<std::string, uint32_t>>& sortingLayers)
    {
        std::vector<uint8_t> bytes;
        PutInt32(bytes, static_cast<int32_t>(tags.size()));
        for (const std::string& t : tags)
            PutString(bytes, t);
        PutInt32(bytes, static_cast<int32_t>(layers.size()));
        for (const std::string& l : layers)
            PutString(bytes, l);
        PutInt32(bytes, static_cast<int32_t>(sortingLayers.size()));
        for (const auto& s : sortingLayers)
        {
            PutString(bytes, s.first);
            PutInt32(bytes, static_cast<int32_t>(s.second));
        }
        return bytes;
    }
    static std::vector<std::string> BuiltinLayers()
    {
        std::vector<std::string> layers(32);
        layers[0] = "Default";
        layers[1] = "TransparentFX";
        layers[2] = "Ignore Raycast";
        layers[4] = "Water";
        layers[5] = "UI";
        return layers;
    }
    void Read(const std::vector<uint8_t>& bytes)
    {
        TestSequentialReader reader(bytes);
        m_Tags->Transfer(reader);
        EXPECT_FALSE(reader.ReadPastEnd());
        EXPECT_EQ(reader.Position(), bytes.size());
    }

    TagManager* m_Tags = nullptr;
};

TEST_F(TagManagerTest, DefaultsHoldFromConstruction)
{
    EXPECT_EQ(GetTagManager(), m_Tags);
    struct LayerCase
    {
        const char* name;
        int32_t layer;
    };
    const LayerCase layers[] = {{"Default", 0}, {"TransparentFX", 1}, {"Ignore Raycast", 2}, {"Water", 4}, {"UI", 5},
                                {"Nothing", -1}, {"", -1}};
    for (const LayerCase& c : layers)
        EXPECT_EQ(m_Tags->NameToLayer(core::string(c.name)), c.layer) << c.name;
    EXPECT_EQ(m_Tags->LayerToName(3), core::string());
    EXPECT_EQ(m_Tags->LayerToName(4), core::string("Water"));
    EXPECT_TRUE(m_Log.Entries().empty());
    EXPECT_EQ(m_Tags->LayerToName(32), core::string());
    EXPECT_EQ(m_Log.Count("Layer index out of bounds"), 1);

    EXPECT_EQ(m_Tags->TagNameToID(core::string("Untagged")), 0);
    EXPECT_EQ(m_Tags->TagNameToID(core::string("Player")), 6);
    EXPECT_EQ(m_Tags->TagNameToID(core::string("GameController")), 7);
    EXPECT_EQ(m_Tags->TagIDToName(5), core::string("MainCamera"));
    EXPECT_EQ(m_Tags->TagIDToName(4), core::string());
    EXPECT_EQ(m_Tags->TagNameToID(core::string("Enemy")), -1);

    ASSERT_EQ(m_Tags->GetSortingLayers().size(), 1u);
    EXPECT_EQ(m_Tags->GetSortingLayers()[0].name, core::string("Default"));
    EXPECT_EQ(m_Tags->GetSortingLayers()[0].uniqueID, 0u);
    EXPECT_TRUE(m_Tags->HasNoObjectReferences());
}

TEST_F(TagManagerTest, ProjectTagsGetIDsFrom20000AndCannotReplaceDefaults)
{
    Read(Stored({"Enemy", "Player", "Ball"}, BuiltinLayers(), {}));
    EXPECT_EQ(m_Tags->TagNameToID(core::string("Enemy")), 20000);
    EXPECT_EQ(m_Tags->TagNameToID(core::string("Ball")), 20002);
    EXPECT_EQ(m_Tags->TagNameToID(core::string("Player")), 6) << "the default keeps its name";
    EXPECT_EQ(m_Tags->TagIDToName(20001), core::string("Player")) << "the ID still maps back to the name";
    const LoggedEntry* entry = m_Log.Find("Default GameObject Tag: Player already registered");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->mode, kLogModeError);
    EXPECT_EQ(entry->instanceID, m_Tags->GetInstanceID());
    EXPECT_EQ(m_Log.Entries().size(), 1u);
}

TEST_F(TagManagerTest, DuplicateDefaultRegistrationsAreReported)
{
    m_Tags->RegisterDefaultTag(3, core::string("Other"));
    EXPECT_EQ(m_Log.Count("Default GameObject Tag for name: Other already registered"), 1);
    EXPECT_EQ(m_Tags->TagIDToName(3), core::string("EditorOnly"));
    m_Tags->RegisterDefaultTag(30, core::string(""));
    m_Tags->RegisterDefaultTag(31, core::string(""));
    EXPECT_EQ(m_Log.Entries().size(), 1u) << "an empty name repeated is no conflict";

    m_Tags->RegisterDefaultLayer(4, core::string("Lava"));
    EXPECT_EQ(m_Log.Count("Default GameObject BitMask for name: Lava already registered"), 1);
    EXPECT_EQ(m_Tags->LayerToName(4), core::string("Water"));
    m_Tags->RegisterDefaultLayer(9, core::string("Water"));
    EXPECT_EQ(m_Log.Count("Default GameObject BitMask: Water already registered"), 1);
    EXPECT_EQ(m_Tags->NameToLayer(core::string("Water")), 4);
}

TEST_F(TagManagerTest, StoredLayersFillTheProjectRange)
{
    std::vector<std::string> layers = BuiltinLayers();
    layers[3] = "Ignored"; // built-in range: not read
    layers[8] = "Fielders";
    Read(Stored({}, layers, {}));
    EXPECT_EQ(m_Tags->NameToLayer(core::string("Fielders")), 8);
    EXPECT_EQ(m_Tags->NameToLayer(core::string("Ignored")), -1);
    // Layer 9 is the first empty project layer: the empty name maps to it.
    EXPECT_EQ(m_Tags->NameToLayer(core::string("")), 9);
    EXPECT_TRUE(m_Log.Entries().empty());
}

TEST_F(TagManagerTest, FewerStoredLayersRegisterOnlyThoseRead)
{
    Read(Stored({}, {"Default", "", "", "", "", "", "", "", "Fielders"}, {}));
    EXPECT_EQ(m_Tags->NameToLayer(core::string("Fielders")), 8);
    EXPECT_EQ(m_Tags->NameToLayer(core::string("")), -1);
}

TEST_F(TagManagerTest, SortingLayersWithoutDefaultGetOneInFront)
{
    Read(Stored({}, BuiltinLayers(), {{"Back", 7}, {"Front", 9}}));
    ASSERT_EQ(m_Tags->GetSortingLayers().size(), 3u);
    EXPECT_EQ(m_Tags->GetSortingLayers()[0].name, core::string("Default"));
    EXPECT_EQ(m_Tags->GetDefaultSortingLayerIndex(), 0);
    EXPECT_EQ(m_Tags->GetSortingLayerValueFromUniqueID(9), 2);
    EXPECT_EQ(m_Tags->GetSortingLayerUniqueIDFromValue(-1), 0u) << "out of range";
    EXPECT_EQ(m_Tags->GetSortingLayerIDFromName(core::string("Front")), 9u);
    EXPECT_EQ(m_Tags->GetSortingLayerIDFromName(core::string("")), 0u);
    EXPECT_EQ(m_Tags->GetSortingLayerIDFromName(core::string("Nowhere")), 0u);
}

TEST_F(TagManagerTest, SortingLayerValuesAreRelativeToTheDefault)
{
    Read(Stored({}, BuiltinLayers(), {{"Back", 7}, {"Default", 0}, {"Front", 9}}));
    EXPECT_EQ(m_Tags->GetDefaultSortingLayerIndex(), 1);
    struct Case
    {
        uint32_t id;
        int32_t value;
    };
    const Case cases[] = {{7, -1}, {0, 0}, {9, 1}, {12345, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(m_Tags->GetSortingLayerValueFromUniqueID(c.id), c.value) << c.id;
    EXPECT_EQ(m_Tags->GetSortingLayerUniqueIDFromValue(-1), 7u);
    EXPECT_EQ(m_Tags->GetSortingLayerUniqueIDFromValue(1), 9u);
    EXPECT_EQ(m_Tags->GetSortingLayerUniqueIDFromValue(2), 0u);
    EXPECT_TRUE(m_Tags->IsSortingLayerUniqueIDValid(0));
    EXPECT_TRUE(m_Tags->IsSortingLayerUniqueIDValid(9));
    EXPECT_FALSE(m_Tags->IsSortingLayerUniqueIDValid(8));
}

TEST_F(TagManagerTest, WritingLeavesOutEmptyTagsOnlyForFileData)
{
    Read(Stored({"Enemy", "", "Ball"}, BuiltinLayers(), {}));
    struct Case
    {
        uint32_t flags;
        int32_t tagCount;
    };
    const Case cases[] = {{kTransferFromSerializedFile, 2}, {0, 3}};
    for (const Case& c : cases)
    {
        TestSequentialWriter writer(c.flags);
        m_Tags->Transfer(writer);
        int32_t count = 0;
        std::memcpy(&count, writer.Bytes().data(), 4);
        EXPECT_EQ(count, c.tagCount) << c.flags;
        EXPECT_EQ(writer.FieldNames(), (std::vector<std::string>{"tags", "layers", "m_SortingLayers"}));
        EXPECT_EQ(writer.Version(), 2);
    }
}

TEST_F(TagManagerTest, WrittenDataReadsBackTheSame)
{
    Read(Stored({"Enemy", "Ball"}, BuiltinLayers(), {{"Back", 7}, {"Default", 0}}));
    TestSequentialWriter writer;
    m_Tags->Transfer(writer);
    std::vector<std::string> layers = BuiltinLayers();
    EXPECT_EQ(writer.Bytes(), Stored({"Enemy", "Ball"}, layers, {{"Back", 7}, {"Default", 0}}));

    TagManager* copy = Make<TagManager>();
    TestSequentialReader reader(writer.Bytes());
    copy->Transfer(reader);
    EXPECT_EQ(copy->TagNameToID(core::string("Ball")), 20001);
    EXPECT_EQ(copy->GetDefaultSortingLayerIndex(), 1);
}

TEST_F(TagManagerTest, Version1DataNamesEachLayerField)
{
    // The type-tree reader sees separate layer fields; here only 8 and 10
    // are present ("User Layer 8", "User Layer 10").
    std::vector<uint8_t> bytes;
    PutInt32(bytes, 0); // tags
    std::set<std::string> absent;
    for (int i = 0; i < 32; ++i)
    {
        char name[64];
        std::snprintf(name, sizeof(name), i < 8 ? "Builtin Layer %d" : "User Layer %d", i);
        if (i == 8)
            PutString(bytes, "Fielders");
        else if (i == 10)
            PutString(bytes, "Runners");
        else
            absent.insert(name);
    }
    PutInt32(bytes, 0); // sorting layers
    TestSequentialReader reader(bytes, 0, 1, absent);
    m_Tags->Transfer(reader);
    EXPECT_EQ(m_Tags->NameToLayer(core::string("Fielders")), 8);
    EXPECT_EQ(m_Tags->NameToLayer(core::string("Runners")), 10);
    EXPECT_EQ(m_Tags->NameToLayer(core::string("")), -1) << "absent fields register nothing";
    EXPECT_EQ(m_Tags->NameToLayer(core::string("Water")), 4);
}

TEST_F(TagManagerTest, ResetRestoresTheDefaults)
{
    Read(Stored({"Enemy"}, BuiltinLayers(), {{"Back", 7}}));
    m_Tags->Reset();
    EXPECT_EQ(m_Tags->TagNameToID(core::string("Enemy")), -1);
    EXPECT_EQ(m_Tags->GetSortingLayers().size(), 1u);
    EXPECT_EQ(m_Tags->NameToLayer(core::string("UI")), 5);
}
TEST_F(TagManagerTest, RoundTripsThroughEveryBackend)
{
    Read(Stored({"Enemy", "Ball"}, BuiltinLayers(), {{"Back", 7}, {"Default", 0}}));
    for (const uint32_t flags : {0u, static_cast<uint32_t>(kTransferFromSerializedFile)})
    {
        TagManager* sequential = Make<TagManager>();
        TagManager* viaTree = Make<TagManager>();
        transfertests::ExpectTransferRoundTrip(*m_Tags, *sequential, *viaTree, flags);
        EXPECT_EQ(viaTree->TagNameToID(core::string("Ball")), 20001);
        EXPECT_EQ(viaTree->GetDefaultSortingLayerIndex(), 1);
    }
}

// Version 1 data as a writer of that version left it: the tags, then 32
// separate layer fields, then the sorting layers.
struct TagManagerVersion1Data
{
    dynamic_array<core::string> tags{kMemTempAlloc};
    core::string layers[32];
    dynamic_array<TagManager::SortingLayerEntry> sortingLayers{kMemTempAlloc};

    template<typename TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.SetVersion(1);
        transfer.Transfer(tags, "tags");
        transfer.Align();
        for (int i = 0; i < 32; ++i)
        {
            char field[64];
            std::snprintf(field, sizeof(field), i < 8 ? "Builtin Layer %d" : "User Layer %d", i);
            transfer.Transfer(layers[i], field);
        }
        transfer.Transfer(sortingLayers, "m_SortingLayers");
        transfer.Align();
    }
};

TEST_F(TagManagerTest, Version1DataReadsThroughItsStoredTree)
{
    TagManagerVersion1Data old;
    old.tags.push_back(core::string("Umpire"));
    old.layers[9] = "Fielders";
    old.layers[12] = "Runners";

    TypeTree tree;
    TypeTreeBuildTransfer build(tree, 0, nullptr, 0);
    build.BeginTransfer("Base", "TagManager", nullptr, 0);
    old.Transfer(build);
    build.EndTransfer();
    EXPECT_EQ(tree.Root().GetNode().m_Version, 1);

    BlockMemoryCacheWriter blocks(kMemTempAlloc);
    SequentialWriteTransfer write(0);
    write.GetCachedWriter().InitWrite(blocks);
    old.Transfer(write);
    write.GetCachedWriter().CompleteWriting();
    std::vector<uint8_t> bytes(blocks.GetFileLength());
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = blocks.GetBlocks()[i / BlockMemoryCacheWriter::kBlockSize][i % BlockMemoryCacheWriter::kBlockSize];

    EXPECT_TRUE(transfertests::ReadObjectBytesThroughTree(*m_Tags, tree, bytes, 0));
    EXPECT_EQ(m_Tags->NameToLayer(core::string("Fielders")), 9);
    EXPECT_EQ(m_Tags->NameToLayer(core::string("Runners")), 12);
    EXPECT_EQ(m_Tags->NameToLayer(core::string("Water")), 4) << "the defaults stay";
    EXPECT_EQ(m_Tags->TagNameToID(core::string("Umpire")), 20000);
}
} // namespace
