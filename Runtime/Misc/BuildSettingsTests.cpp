#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include <vector>
#include "Runtime/BaseClasses/GlobalCallbacks.h"
#include "Runtime/BaseClasses/ManagerContext.h"
#include "Runtime/BaseClasses/NativeTypeRegistry.h"
#include "Runtime/BaseClasses/ObjectModelForTests.h"
#include "Runtime/Misc/BuildSettings.h"
#include "Runtime/Misc/BuildSettingsTransfer.h"
#include "Runtime/Serialize/GenerateTypeTree.h"
#include "Runtime/Serialize/ObjectVectorCopy.h"
#include "Runtime/Serialize/TransferTestHelpers.h"
#include "Runtime/Serialize/TypeTree.h"
#include "Runtime/Utilities/ProcessExit.h"

namespace
{
std::vector<int32_t> s_BuildSettingsExits;
void BuildSettingsRecordExit(int32_t status)
{
    s_BuildSettingsExits.push_back(status);
}

std::vector<std::string> BuildSettingsChildren(const TypeTreeCursor& node)
{
    std::vector<std::string> out;
    for (TypeTreeCursor c = node.Children(); c.IsValid(); c = c.Next())
        out.push_back(std::string(c.Name()) + ":" + c.Type() + ((c.GetNode().m_MetaFlag & kAlignBytesFlag) ? "|" : ""));
    return out;
}

int BuildSettingsLogged(const objecttests::LogCapture& log, const std::string& text)
{
    int n = 0;
    for (const objecttests::LoggedEntry& e : log.Entries())
        n += e.message.find(text) != std::string::npos ? 1 : 0;
    return n;
}

Hash128 BuildSettingsHash(uint64_t first, uint64_t second)
{
    Hash128 h;
    h.hash1 = first;
    h.hash2 = second;
    return h;
}

class BuildSettingsTest : public objecttests::ObjectModelTest
{
protected:
    void SetUp() override
    {
        ObjectModelTest::SetUp();
        m_Settings = Make<BuildSettings>();
        SetManagerBySlot(kBuildSettingsSlot, m_Settings);
        s_BuildSettingsExits.clear();
        m_PreviousExit = SetEngineExitFunction(&BuildSettingsRecordExit);
    }
    void TearDown() override
    {
        SetEngineExitFunction(m_PreviousExit);
        ObjectModelTest::TearDown();
    }
    void RegisterTypes() override { RegisterBuildSettingsClass(); }

    BuildSettingsData& Data() { return m_Settings->GetDataForEditing(); }
    void SetScenes(std::initializer_list<const char*> scenes)
    {
        Data().scenes.clear();
        for (const char* s : scenes)
            Data().scenes.push_back(core::string(s));
        m_Settings->PostLoadSetup(0);
    }
    // A copy read back from the bytes of `source`.
    BuildSettings* ReadBack(BuildSettings& source)
    {
        BuildSettings* copy = Make<BuildSettings>();
        const std::vector<uint8_t> bytes = transfertests::WriteObjectBytes(source, 0);
        dynamic_array<uint8_t> data(kMemTempAlloc);
        data.assign(bytes.data(), bytes.data() + bytes.size());
        ReadObjectFromVector(*copy, data, 0);
        return copy;
    }

    BuildSettings* m_Settings = nullptr;
    EngineExitFunction m_PreviousExit = nullptr;
};
} // namespace

TEST_F(BuildSettingsTest, IsTheCoreManagerOfSlotTen)
{
    const NativeTypeRecord* type = FindTypeByPersistentTypeID(141);
    ASSERT_EQ(type, TypeOf<BuildSettings>());
    EXPECT_STREQ(type->className, "BuildSettings");
    EXPECT_TRUE(type->IsDerivedFrom(TypeOf<GlobalGameManager>()));
    EXPECT_EQ(GetBuildSettingsPtr(), m_Settings);
    EXPECT_EQ(&GetBuildSettings(), m_Settings);
    SetManagerBySlot(kBuildSettingsSlot, nullptr);
    EXPECT_EQ(GetBuildSettingsPtr(), nullptr);
}

TEST_F(BuildSettingsTest, AConstructedObjectHasTheDefaults)
{
    const BuildSettingsData& d = m_Settings->GetData();
    EXPECT_TRUE(d.scenes.empty() && d.levelFileNames.empty() && d.preloadedPlugins.empty() && d.enabledVRDevices.empty() &&
                d.buildTags.empty() && d.runtimeClassHashes.empty() && d.scriptHashes.empty() && d.m_GraphicsAPIs.empty());
    EXPECT_FALSE(d.buildGUID.IsValid());
    EXPECT_TRUE(d.hasShadows && d.hasSoftShadows && d.hasLocalLightShadows && d.enableDynamicBatching && d.isDebugBuild &&
                d.usesOnMouseEvents);
    EXPECT_FALSE(d.hasClusterRendering);
    EXPECT_TRUE(d.m_AuthToken.empty());
    EXPECT_EQ(d.m_Version, core::string("1.6.0"));
}

TEST_F(BuildSettingsTest, TheStoredFieldsComeInOrder)
{
    TypeTree tree;
    GenerateTypeTree(*m_Settings, tree, 0);
    const TypeTreeCursor root = tree.Root();
    EXPECT_STREQ(root.Type(), "BuildSettings");
    EXPECT_EQ(root.GetNode().m_Version, 2);
    EXPECT_EQ(BuildSettingsChildren(root),
              (std::vector<std::string>{"scenes:vector|", "preloadedPlugins:vector|", "enabledVRDevices:vector|",
                                        "buildTags:vector|", "buildGUID:GUID", "hasShadows:bool", "hasSoftShadows:bool",
                                        "hasLocalLightShadows:bool", "enableDynamicBatching:bool", "isDebugBuild:bool",
                                        "usesOnMouseEvents:bool", "hasClusterRendering:bool|", "m_Version:string",
                                        "m_AuthToken:string", "runtimeClassHashes:map", "scriptHashes:map",
                                        "m_GraphicsAPIs:vector"}));
    EXPECT_EQ(BuildSettingsChildren(root.FindByPath("scenes.Array")), (std::vector<std::string>{"size:int", "data:string"}));
    EXPECT_EQ(BuildSettingsChildren(root.FindByPath("runtimeClassHashes.Array")),
              (std::vector<std::string>{"size:int", "data:pair"}));
    EXPECT_EQ(BuildSettingsChildren(root.FindByPath("runtimeClassHashes.Array.data")),
              (std::vector<std::string>{"first:Type*", "second:Hash128"}));
    EXPECT_EQ(root.FindByPath("runtimeClassHashes.Array.data.first").GetNode().m_ByteSize, 4);
    std::vector<std::string> bytes;
    for (int i = 0; i < 16; ++i)
        bytes.push_back("bytes[" + std::to_string(i) + "]:UInt8");
    EXPECT_EQ(BuildSettingsChildren(root.FindByPath("runtimeClassHashes.Array.data.second")), bytes);
    EXPECT_EQ(BuildSettingsChildren(root.FindByPath("scriptHashes.Array.data")),
              (std::vector<std::string>{"first:Hash128", "second:Hash128"}));
    EXPECT_EQ(BuildSettingsChildren(root.FindByPath("m_GraphicsAPIs.Array")), (std::vector<std::string>{"size:int", "data:int"}));
    EXPECT_EQ(BuildSettingsChildren(root.FindByPath("buildGUID")),
              (std::vector<std::string>{"data[0]:unsigned int", "data[1]:unsigned int", "data[2]:unsigned int",
                                        "data[3]:unsigned int"}));
}

TEST_F(BuildSettingsTest, TheBytesFollowTheStoredOrder)
{
    Data().scenes.push_back(core::string("Assets/A.nuvex"));
    Data().buildGUID.data[0] = 0xA1B2C3D4u;
    Data().hasClusterRendering = true;
    Data().m_Version = "5.6.7f1";
    Data().m_AuthToken = "tok";
    Data().runtimeClassHashes.push_back({TypeOf<BuildSettings>(), BuildSettingsHash(1, 2)});
    Data().m_GraphicsAPIs.push_back(16);
    const std::vector<uint8_t> bytes = transfertests::WriteObjectBytes(*m_Settings, 0);
    std::vector<uint8_t> expected;
    objecttests::PutInt32(expected, 1);
    objecttests::PutString(expected, "Assets/A.nuvex");
    for (int i = 0; i < 3; ++i)
        objecttests::PutInt32(expected, 0);
    for (uint32_t word : {0xA1B2C3D4u, 0u, 0u, 0u})
        objecttests::PutInt32(expected, static_cast<int32_t>(word));
    for (uint8_t flag : {1, 1, 1, 1, 1, 1, 1})
        expected.push_back(flag);
    objecttests::PadTo4(expected);
    objecttests::PutString(expected, "5.6.7f1");
    objecttests::PutString(expected, "tok");
    objecttests::PutInt32(expected, 1);
    objecttests::PutInt32(expected, 141);
    objecttests::PutInt64(expected, 1);
    objecttests::PutInt64(expected, 2);
    objecttests::PutInt32(expected, 0);
    objecttests::PutInt32(expected, 1);
    objecttests::PutInt32(expected, 16);
    EXPECT_EQ(bytes, expected);
}

TEST_F(BuildSettingsTest, RoundTripsThroughEveryBackendAndSortsTheTypeHashes)
{
    BuildSettingsData& d = Data();
    d.scenes.push_back(core::string("Assets/Scenes/Main.nuvex"));
    d.scenes.push_back(core::string("Assets/Title.nuvex"));
    d.preloadedPlugins.push_back(core::string("libnative"));
    d.enabledVRDevices.push_back(core::string("None"));
    d.buildTags.push_back(core::string("release"));
    d.buildGUID.data[2] = 99;
    d.isDebugBuild = false;
    d.m_Version = "5.6.1f3";
    d.m_AuthToken = "secret-ish";
    // Stored out of order: the read sorts them by type.
    d.runtimeClassHashes.push_back({TypeOf<BuildSettings>(), BuildSettingsHash(7, 8)});
    d.runtimeClassHashes.push_back({nullptr, BuildSettingsHash(5, 6)});
    d.runtimeClassHashes.push_back({TypeOf<GameObject>(), BuildSettingsHash(3, 4)});
    d.scriptHashes.push_back({BuildSettingsHash(1, 1), BuildSettingsHash(10, 11)});
    d.scriptHashes.push_back({BuildSettingsHash(1, 2), BuildSettingsHash(12, 13)});
    d.m_GraphicsAPIs.push_back(16);
    d.m_GraphicsAPIs.push_back(11);

    BuildSettings* sequential = ReadBack(*m_Settings);
    const BuildSettingsData& r = sequential->GetData();
    ASSERT_EQ(r.runtimeClassHashes.size(), 3u);
    EXPECT_EQ(r.runtimeClassHashes[0].type, nullptr) << "type ID -1 reads as no type, first";
    EXPECT_EQ(r.runtimeClassHashes[1].type, TypeOf<GameObject>());
    EXPECT_EQ(r.runtimeClassHashes[2].type, TypeOf<BuildSettings>());
    EXPECT_EQ(r.scenes.size(), 2u);
    EXPECT_FALSE(r.isDebugBuild);
    EXPECT_EQ(r.m_AuthToken, core::string("secret-ish"));
    EXPECT_EQ(r.buildGUID, d.buildGUID);
    EXPECT_TRUE(s_BuildSettingsExits.empty());

    // Sorted data goes through the other backends byte for byte.
    BuildSettings* viaTree = Make<BuildSettings>();
    transfertests::ExpectTransferRoundTrip(*sequential, *Make<BuildSettings>(), *viaTree);
    EXPECT_EQ(viaTree->GetData().runtimeClassHashes[1].type, TypeOf<GameObject>());
    EXPECT_EQ(viaTree->GetData().scriptHashes[1].value, BuildSettingsHash(12, 13));
    EXPECT_EQ(viaTree->GetData().m_GraphicsAPIs[1], 11);

}

TEST_F(BuildSettingsTest, AnEntryWithoutATypeWritesBackAsMinusOne)
{
    Data().m_Version = "5.0.0a1";
    Data().runtimeClassHashes.push_back({nullptr, BuildSettingsHash(5, 6)});
    const std::vector<uint8_t> bytes = transfertests::WriteObjectBytes(*m_Settings, 0);
    BuildSettings* copy = ReadBack(*m_Settings);
    ASSERT_EQ(copy->GetData().runtimeClassHashes.size(), 1u);
    EXPECT_EQ(copy->GetData().runtimeClassHashes[0].type, nullptr);
    EXPECT_EQ(copy->GetRuntimeClassHash(nullptr), BuildSettingsHash(5, 6));
    const std::vector<uint8_t> again = transfertests::WriteObjectBytes(*copy, 0);
    EXPECT_EQ(again, bytes);
    // The entry sits before the script-hash count and the API count.
    int32_t storedID = 0;
    std::memcpy(&storedID, again.data() + again.size() - 4 - 4 - 16 - 4, 4);
    EXPECT_EQ(storedID, -1);
}

TEST_F(BuildSettingsTest, UnknownTypeIDsAreKeptUnderThePlaceholderType)
{
    Data().m_Version = "5.0.0a1";
    Data().runtimeClassHashes.push_back({GetDeserializationStub(31337), BuildSettingsHash(9, 9)});
    const std::vector<uint8_t> bytes = transfertests::WriteObjectBytes(*m_Settings, 0);
    BuildSettings* copy = ReadBack(*m_Settings);
    ASSERT_EQ(copy->GetData().runtimeClassHashes.size(), 1u);
    const NativeTypeRecord* stub = copy->GetData().runtimeClassHashes[0].type;
    ASSERT_NE(stub, nullptr);
    EXPECT_EQ(stub->persistentTypeID, 31337);
    EXPECT_STREQ(stub->className, "[UNREGISTERED]");
    EXPECT_EQ(transfertests::WriteObjectBytes(*copy, 0), bytes) << "written back under its own ID";
    EXPECT_EQ(copy->GetRuntimeClassHash(stub), BuildSettingsHash(9, 9));
}

TEST_F(BuildSettingsTest, HashLookupsAnswerZeroForWhatIsNotRecorded)
{
    Data().m_Version = "5.0.0a1";
    Data().runtimeClassHashes.push_back({TypeOf<BuildSettings>(), BuildSettingsHash(7, 8)});
    Data().runtimeClassHashes.push_back({TypeOf<GameObject>(), BuildSettingsHash(3, 4)});
    for (uint64_t k = 0; k < 5; ++k)
        Data().scriptHashes.push_back({BuildSettingsHash(k, 100 - k), BuildSettingsHash(k + 20, 0)});
    BuildSettings* copy = ReadBack(*m_Settings);
    EXPECT_EQ(copy->GetRuntimeClassHash(TypeOf<GameObject>()), BuildSettingsHash(3, 4));
    EXPECT_EQ(copy->GetRuntimeClassHash(TypeOf<BuildSettings>()), BuildSettingsHash(7, 8));
    EXPECT_EQ(copy->GetRuntimeClassHash(TypeOf<Object>()), Hash128());
    EXPECT_EQ(copy->GetRuntimeClassHash(nullptr), Hash128());
    EXPECT_EQ(copy->GetScriptHash(BuildSettingsHash(3, 97)), BuildSettingsHash(23, 0));
    EXPECT_EQ(copy->GetScriptHash(BuildSettingsHash(0, 100)), BuildSettingsHash(20, 0));
    EXPECT_EQ(copy->GetScriptHash(BuildSettingsHash(3, 98)), Hash128());
    EXPECT_EQ(copy->GetScriptHash(BuildSettingsHash(9, 0)), Hash128());
}

TEST_F(BuildSettingsTest, PostLoadSetupNamesOneLevelFilePerScene)
{
    SetScenes({"Assets/A.nuvex", "Assets/B.nuvex", "Assets/C.nuvex"});
    const BuildSettingsData& d = m_Settings->GetData();
    ASSERT_EQ(d.levelFileNames.size(), 3u);
    EXPECT_EQ(m_Settings->GetLevelFileName(0), core::string("level0"));
    EXPECT_EQ(m_Settings->GetLevelFileName(1), core::string("level1"));
    EXPECT_EQ(m_Settings->GetLevelFileName(2), core::string("level2"));
    SetScenes({"Assets/Only.nuvex"});
    EXPECT_EQ(d.levelFileNames.size(), 1u);
}

TEST_F(BuildSettingsTest, TheGlobalManagersLoadedEventNamesTheLevelFiles)
{
    Data().scenes.push_back(core::string("Assets/A.nuvex"));
    Data().scenes.push_back(core::string("Assets/B.nuvex"));
    EXPECT_TRUE(m_Settings->GetData().levelFileNames.empty());
    GetGlobalCallbacks().globalGameManagersLoaded.Invoke();
    EXPECT_EQ(m_Settings->GetData().levelFileNames.size(), 2u);
    SetManagerBySlot(kBuildSettingsSlot, nullptr);
    GetGlobalCallbacks().globalGameManagersLoaded.Invoke(); // no settings: nothing to do
}

TEST_F(BuildSettingsTest, GetScenePathAtAnswersEmptyOutsideTheList)
{
    SetScenes({"Assets/A.nuvex", "Assets/B.nuvex"});
    EXPECT_EQ(m_Settings->GetScenePathAt(0), core::string("Assets/A.nuvex"));
    EXPECT_EQ(m_Settings->GetScenePathAt(1), core::string("Assets/B.nuvex"));
    EXPECT_TRUE(m_Settings->GetScenePathAt(2).empty());
    EXPECT_TRUE(m_Settings->GetScenePathAt(-1).empty());
}

TEST_F(BuildSettingsTest, GetSceneIndexFindsBareNamesPathsAndNameForms)
{
    SetScenes({"Assets/Other/Intro.nuvex", "Assets/Scenes/Main.nuvex", "Assets/Main.nuvex", "Levels/Stadium.nuvex"});
    const struct
    {
        const char* text;
        int32_t index;
    } cases[] = {
        {"main", 1},                      // bare name, any case, the first in build order
        {"MAIN", 1},
        {"Scenes/Main", 1},               // name form
        {"scenes/main", 1},
        {"Assets/Scenes/Main.nuvex", 1},  // stored path
        {"assets/scenes/MAIN.NUVEX", 1},
        {"Assets/Main.nuvex", 2},
        {"Main.nuvex", -1},               // a bare name is compared without extension
        {"Intro", 0},
        {"Levels/Stadium", 3},            // no "Assets" component to drop
        {"Stadium", 3},
        {"Other", -1},
        {"Mai", -1},                      // equal length only
        {"Scenes/Mainx", -1},
        {"", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(m_Settings->GetSceneIndex(c.text), c.index) << c.text;
}

TEST_F(BuildSettingsTest, SceneNamesAndPathsConvert)
{
    EXPECT_EQ(GetSceneNameFromPath("Assets/Scenes/Main.nuvex"), core::string("Scenes/Main"));
    EXPECT_EQ(GetSceneNameFromPath("assets/Main.nuvex"), core::string("Main"));
    EXPECT_EQ(GetSceneNameFromPath("AssetsX/Main.nuvex"), core::string("AssetsX/Main"));
    EXPECT_EQ(GetSceneNameFromPath("Levels/Main.nuvex"), core::string("Levels/Main"));
    EXPECT_EQ(GetScenePathFromName("Scenes/Main"), core::string("Assets/Scenes/Main.nuvex"));
    EXPECT_EQ(GetScenePathFromName("A"), core::string("Assets/A.nuvex"));
    EXPECT_EQ(GetScenePathFromName("Assets/A.nuvex"), core::string("Assets/A.nuvex"));
    EXPECT_EQ(GetScenePathFromName("Assets/A"), core::string("Assets/A.nuvex"));
    EXPECT_EQ(GetScenePathFromName("A.nuvex"), core::string("Assets/A.nuvex"));
}

TEST_F(BuildSettingsTest, ThePathPrefixTestMatchesWholeFolders)
{
    const struct
    {
        const char* path;
        const char* prefix;
        bool expected;
    } cases[] = {
        {"Assets/A", "Assets", true},      {"Assets/A", "Assets/", true},    {"Assets/", "Assets", true},
        {"Assets", "Assets", true},        {"assets/A", "ASSETS", true},     {"AssetsX/A", "Assets", false},
        {"Asset", "Assets", false},        {"Other/A", "Assets", false},     {"anything", "", true},
        {"", "", true},                    {"a/b/c", "a/b", true},           {"a/b/c", "A\\B", true},
        {"a/bc", "a/b", false},            {"a\\b", "a/b", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PathBeginsWithFolder(c.path, c.prefix), c.expected) << c.path << " / " << c.prefix;
}

TEST_F(BuildSettingsTest, DataOfAnEngineOlderThanTheOldestSupportedStopsThePlayer)
{
    struct Case
    {
        const char* version;
        bool accepted;
    };
    const Case cases[] = {{"4.7.2", false}, {"5.0.0a1", true}, {"4.99.99x", false}, {"5.0.0b1", true}, {"2018.2.0f1", true}};
    for (const Case& c : cases)
    {
        s_BuildSettingsExits.clear();
        m_Log.Clear();
        Data().m_Version = c.version;
        Data().scenes.clear();
        Data().scenes.push_back(core::string("Assets/New.nuvex"));
        BuildSettings* target = Make<BuildSettings>();
        target->GetDataForEditing().m_Version = "9.9.9";
        BuildSettings* copy = target;
        {
            const std::vector<uint8_t> bytes = transfertests::WriteObjectBytes(*m_Settings, 0);
            dynamic_array<uint8_t> data(kMemTempAlloc);
            data.assign(bytes.data(), bytes.data() + bytes.size());
            ReadObjectFromVector(*copy, data, 0);
        }
        if (c.accepted)
        {
            EXPECT_TRUE(s_BuildSettingsExits.empty()) << c.version;
            EXPECT_EQ(m_Log.Count("Incompatible build settings."), 0) << c.version;
            EXPECT_EQ(copy->GetData().m_Version, core::string(c.version));
        }
        else
        {
            EXPECT_EQ(s_BuildSettingsExits, std::vector<int32_t>{1}) << c.version;
            EXPECT_EQ(m_Log.Count("Incompatible build settings."), 1) << c.version;
            EXPECT_TRUE(copy->GetData().scenes.empty()) << "nothing else is read";
        }

        // The type-tree read checks the same way.
        s_BuildSettingsExits.clear();
        TypeTree tree;
        GenerateTypeTree(*m_Settings, tree, 0);
        transfertests::ReadObjectBytesThroughTree(*Make<BuildSettings>(), tree,
                                                  transfertests::WriteObjectBytes(*m_Settings, 0), 0);
        EXPECT_EQ(s_BuildSettingsExits.size(), c.accepted ? 0u : 1u) << c.version;
    }
}

TEST_F(BuildSettingsTest, ACountRunningPastTheDataLeavesTheSettingsAsTheyWere)
{
    Data().m_Version = "5.0.0a1";
    Data().scenes.push_back(core::string("Assets/Kept.nuvex"));
    Data().m_GraphicsAPIs.push_back(16);
    BuildSettings* source = Make<BuildSettings>();
    source->GetDataForEditing().m_Version = "5.0.0a1";
    source->GetDataForEditing().scenes.push_back(core::string("Assets/New.nuvex"));
    source->GetDataForEditing().runtimeClassHashes.push_back({TypeOf<GameObject>(), BuildSettingsHash(1, 1)});
    const std::vector<uint8_t> bytes = transfertests::WriteObjectBytes(*source, 0);
    TypeTree tree;
    GenerateTypeTree(*source, tree, 0);

    // The scene count (offset 0), and the type-hash count after the strings.
    const size_t hashCountAt = bytes.size() - 4 /* APIs */ - 4 /* scripts */ - 20 /* one entry */ - 4;
    int32_t storedHashCount = 0;
    std::memcpy(&storedHashCount, bytes.data() + hashCountAt, 4);
    ASSERT_EQ(storedHashCount, 1);
    for (size_t at : {size_t{0}, hashCountAt})
        for (int32_t stored : {0x40000000, -1, static_cast<int32_t>(bytes.size())})
        {
            std::vector<uint8_t> corrupt = bytes;
            std::memcpy(corrupt.data() + at, &stored, 4);
            dynamic_array<uint8_t> data(kMemTempAlloc);
            data.assign(corrupt.data(), corrupt.data() + corrupt.size());
            m_Log.Clear();
            ReadObjectFromVector(*m_Settings, data, 0);
            ASSERT_EQ(m_Settings->GetData().scenes.size(), 1u) << at << " " << stored;
            EXPECT_EQ(m_Settings->GetData().scenes[0], core::string("Assets/Kept.nuvex"));
            EXPECT_TRUE(m_Settings->GetData().runtimeClassHashes.empty());
            EXPECT_EQ(m_Settings->GetData().m_GraphicsAPIs.size(), 1u);
            EXPECT_EQ(BuildSettingsLogged(m_Log, "BuildSettings: its serialized data is corrupt"), 1) << at << " " << stored;

            if (stored > 0)
            {
                EXPECT_FALSE(transfertests::ReadObjectBytesThroughTree(*m_Settings, tree, corrupt, 0));
                EXPECT_EQ(m_Settings->GetData().scenes[0], core::string("Assets/Kept.nuvex")) << "the type-tree read too";
            }
        }
    EXPECT_TRUE(s_BuildSettingsExits.empty());
}
