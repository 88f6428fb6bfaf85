#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>
#include "Modules/AssetBundle/AssetBundle.h"
#include "Modules/AssetBundle/AssetBundleLoadFromStreamAsyncOperation.h"
#include "Runtime/Archive/ArchiveStorageReader.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/ManagerContext.h"
#include "Runtime/BaseClasses/Object.h"
#include "Runtime/File/FileSystem.h"
#include "Runtime/Misc/BuildSettings.h"
#include "Runtime/Misc/PlayerSettings.h"
#include "Runtime/Misc/QualitySettings.h"
#include "Runtime/SceneManager/PreloadData.h"
#include "Runtime/Scripting/TextAsset.h"
#include "Runtime/Serialize/PersistentManager.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Utilities/InitCleanupCallbacks.h"
#include "Runtime/Utilities/PlatformShellForTests.h"
#include "Runtime/Utilities/VersionText.h"
#include "Tools/DataBuilder/SampleDataBuilder.h"
#include "Tools/DataBuilder/SampleDataEngine.h"
#include "Platform/PublisherSdk/Bridge/QMSDKSettings.h"
#include "Runtime/Interfaces/RegistrationLists.h"
#include "Runtime/Scripting/Behaviours/CodeBehaviour.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "Tools/LoopbackPublisherService/PublisherServiceSample.h"

namespace
{
namespace fs = std::filesystem;
using DataBuilder::SampleDataReport;

class SampleDataBuilderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Folder.IsValid());
        ExecuteInitializations();
        m_Engine = std::make_unique<DataBuilder::SampleDataEngine>();
    }
    void TearDown() override
    {
        m_Engine.reset();
        ExecuteCleanups();
    }

    std::string Out() const { return m_Folder.Child("out"); }

    SampleDataReport Build(const std::string& sourceDir)
    {
        DataBuilder::SampleDataOptions options;
        options.sourceDir = sourceDir;
        options.outDir = Out();
        return DataBuilder::BuildSampleData(options);
    }

    // A copy of the small test sources, to edit.
    std::string CopySmallSources()
    {
        const std::string to = m_Folder.Child("src");
        fs::copy(std::string(NUVEX_SAMPLEDATA_TESTDATA) + "/small", to, fs::copy_options::recursive);
        return to;
    }
    static void WriteText(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
    static std::string ReadText(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static void Replace(const std::string& path, const std::string& from, const std::string& to)
    {
        std::string text = ReadText(path);
        const size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
        WriteText(path, text);
    }

    // Loads an output whole through the persistent manager (every loose
    // output found in the output folder) and answers its object.
    template<typename T>
    T* Loaded(const char* file, int64_t pathID)
    {
        PersistentManager* persistent = GetPersistentManagerIfCreated();
        for (const auto& entry : fs::directory_iterator(Out()))
            if (entry.is_regular_file())
                persistent->SetPathRemap(entry.path().filename().string().c_str(), entry.path().string().c_str());
        EXPECT_EQ(persistent->LoadFileCompletely(file), 0) << file;
        const int32_t id = persistent->GetInstanceIDFromPathAndFileID(file, pathID);
        return dynamic_cast<T*>(ResolvePPtr(&id));
    }

    static std::vector<uint8_t> Bytes(const std::string& path)
    {
        const std::string text = ReadText(path);
        return std::vector<uint8_t>(text.begin(), text.end());
    }

    shelltest::ScopedTemporaryFolder m_Folder;
    std::unique_ptr<DataBuilder::SampleDataEngine> m_Engine;
};

TEST_F(SampleDataBuilderTest, TheSampleDataBuildsAndEveryOutputLoadsWithTheEngineReaders)
{
    const SampleDataReport report = Build(std::string(NUVEX_DATA_DIR) + "/Player");
    ASSERT_TRUE(report.ok) << report.error;
    // level1 to level9: the game's empty scenes, one per scene id.
    const std::vector<std::string> expected = {"globalgamemanagers", "globalgamemanagers.assets", "level0", "level1", "level2", "level3",
                                               "level4", "level5", "level6", "level7", "level8", "level9", "sharedassets0.assets",
                                               "Bundles/characters", "Bundles/environment", "Bundles/scene-park", "boot.config"};
    std::vector<std::string> written = report.written;
    std::sort(written.begin(), written.end());
    std::vector<std::string> sorted = expected;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(written, sorted);
    EXPECT_EQ(report.bundles, 3);
    for (const std::string& output : expected)
        EXPECT_TRUE(fs::is_regular_file(fs::path(Out()) / output)) << output;
    EXPECT_FALSE(fs::exists(fs::path(Out()) / (".databuilder-staging-" + std::to_string(getpid())))) << "the staging folder is gone";

    // The managers sit at slot + 1, the build settings pass the engine's check.
    BuildSettings* build = Loaded<BuildSettings>("globalgamemanagers", kBuildSettingsSlot + 1);
    ASSERT_NE(build, nullptr);
    EXPECT_EQ(build->GetSceneCount(), 10);
    EXPECT_EQ(build->GetVersion(), "5.0.0f1");
    // The game's three quality levels, the last current.
    QualitySettings* quality = Loaded<QualitySettings>("globalgamemanagers", kQualitySettingsSlot + 1);
    ASSERT_NE(quality, nullptr);
    ASSERT_EQ(quality->GetLevelCount(), 3);
    EXPECT_EQ(quality->GetCurrentIndex(), 2);
    EXPECT_EQ(quality->GetCurrentLevel().name, "High");
    EXPECT_EQ(quality->GetCurrentLevel().antiAliasing, 2);
    EXPECT_EQ(quality->GetCurrentLevel().resolutionScalingFixedDPIFactor, 1.0f);
    for (int32_t slot = 0; slot < kGlobalManagerSlotCount; ++slot)
    {
        const NativeTypeRecord* type = GetManagerSlotTable().classes[slot];
        if (type == nullptr)
            continue;
        const int32_t id = GetPersistentManagerIfCreated()->GetInstanceIDFromPathAndFileID("globalgamemanagers", slot + 1);
        Object* manager = ResolvePPtr(&id);
        ASSERT_NE(manager, nullptr) << type->className;
        EXPECT_EQ(manager->GetType(), type) << "slot " << slot;
    }
    EXPECT_NE(Loaded<PreloadData>("sharedassets0.assets", 1), nullptr);
    EXPECT_NE(Loaded<PreloadData>("globalgamemanagers.assets", 1), nullptr);

    // The scene's hierarchy.
    GameObject* root = Loaded<GameObject>("level0", 1);
    ASSERT_NE(root, nullptr);
    EXPECT_STREQ(root->GetName(), "Ballpark");
    Transform* transform = Loaded<Transform>("level0", 2);
    ASSERT_NE(transform, nullptr);
    EXPECT_EQ(transform->GetChildrenCount(), 2);
    EXPECT_EQ(&root->GetComponentAtIndex(0), transform);

    // The bundles load from memory, dependency first.
    for (const char* name : {"environment", "characters", "scene-park"})
    {
        const std::vector<uint8_t> bytes = Bytes(Out() + "/Bundles/" + name);
        AssetBundle* bundle = LoadFromMemory(bytes.data(), bytes.size(), 0);
        ASSERT_NE(bundle, nullptr) << name;
        EXPECT_STREQ(bundle->m_AssetBundleName.c_str(), name);
        bundle->Unload(true, true);
    }
}

TEST_F(SampleDataBuilderTest, ArchivesBundlesAndCrossFileReferencesReadBack)
{
    const SampleDataReport report = Build(CopySmallSources());
    ASSERT_TRUE(report.ok) << report.error;
    EXPECT_EQ(report.objects, 11) << "the bundles' AssetBundle objects included";

    // The player data archive holds its member and nothing else is loose.
    EXPECT_FALSE(fs::exists(fs::path(Out()) / "sharedassets1.assets"));
    ArchiveStorageReader* reader = NUVEX_NEW(ArchiveStorageReader, kMemFile)(kMemFile);
    ASSERT_EQ(reader->ReadHeader(FileEntryData((Out() + "/data.nuvex3d").c_str()), 0, true), kArchiveReadOk);
    ASSERT_EQ(reader->GetNodes().size(), 1u);
    EXPECT_EQ(reader->GetNodes()[0].path, "sharedassets1.assets");
    EXPECT_EQ(reader->GetNodes()[0].flags, 4u);
    EXPECT_EQ(reader->GetHeader().signature, "NuvexFS");
    EXPECT_NE(reader->GetHeader().flags & 0x80u, 0u) << "blocks information at the end";
    EXPECT_EQ(reader->GetHeader().engineVersion, GetEngineVersionText());
    reader->CloseFile();
    reader->Release();

    // A reference into another file resolves to the object there.
    PreloadData* preload = Loaded<PreloadData>("level0", 3);
    ASSERT_NE(preload, nullptr);
    ASSERT_EQ(preload->m_Assets.size(), 1u);
    TextAsset* roster = dynamic_cast<TextAsset*>(ResolvePPtr(&preload->m_Assets[0]));
    ASSERT_NE(roster, nullptr);
    EXPECT_EQ(roster->GetScript(), "Ace\tCatcher");

    // The dependent bundle's reference reaches the other bundle's asset.
    const std::vector<uint8_t> base = Bytes(Out() + "/Bundles/base");
    const std::vector<uint8_t> gear = Bytes(Out() + "/Bundles/gear");
    AssetBundle* baseBundle = LoadFromMemory(base.data(), base.size(), 0);
    AssetBundle* gearBundle = LoadFromMemory(gear.data(), gear.size(), 0);
    ASSERT_NE(baseBundle, nullptr);
    ASSERT_NE(gearBundle, nullptr);
    ASSERT_EQ(gearBundle->m_Dependencies.size(), 1u);
    EXPECT_STREQ(gearBundle->m_Dependencies[0].c_str(), "base");
    const AssetBundle::Range glove = gearBundle->FindContainerRange("assets/gear/glove.txt");
    ASSERT_NE(glove.first, glove.second);
    dynamic_array<int32_t> preloads(kMemTempAlloc);
    gearBundle->AppendPreloadEntries(glove.first->second, preloads);
    ASSERT_EQ(preloads.size(), 2u) << "the asset and what it refers to";
    TextAsset* leather = dynamic_cast<TextAsset*>(ResolvePPtr(&preloads[1]));
    ASSERT_NE(leather, nullptr);
    EXPECT_EQ(leather->GetScript(), "brown");
    gearBundle->Unload(true, true);
    baseBundle->Unload(true, true);
}

TEST_F(SampleDataBuilderTest, AChangedSourceValueIsFoundInTheLoadedObject)
{
    const std::string sources = CopySmallSources();
    Replace(sources + "/level0.json", "\"m_LocalPosition\": [1.5, 0, -2]", "\"m_LocalPosition\": {\"x\": 7.25, \"z\": 3}");
    Replace(sources + "/sharedassets0.assets.json", "Ace\\tCatcher", "Rookie\\tShortstop");
    const SampleDataReport report = Build(sources);
    ASSERT_TRUE(report.ok) << report.error;
    Transform* transform = Loaded<Transform>("level0", 2);
    ASSERT_NE(transform, nullptr);
    EXPECT_EQ(transform->GetLocalPosition().x, 7.25f);
    EXPECT_EQ(transform->GetLocalPosition().y, 0.0f) << "a field left out keeps the class's default";
    EXPECT_EQ(transform->GetLocalPosition().z, 3.0f);
    TextAsset* roster = Loaded<TextAsset>("sharedassets0.assets", 2);
    ASSERT_NE(roster, nullptr);
    EXPECT_EQ(roster->GetScript(), "Rookie\tShortstop");
}

TEST_F(SampleDataBuilderTest, ASourceErrorNamesTheFileAndJsonPathAndWritesNothing)
{
    struct BrokenSource
    {
        const char* file;
        const char* from;
        const char* to;
        const char* error;
    };
    const BrokenSource cases[] = {
        {"level0.json", "\"m_IsActive\": true", "\"m_IsActive\": 1", "level0.json: $.objects[0].fields.m_IsActive: expected true or false"},
        {"level0.json", "\"m_IsActive\": true", "\"m_Colour\": 1", "level0.json: $.objects[0].fields.m_Colour: no such field in 'GameObject'"},
        {"level0.json", "\"class\": \"Transform\"", "\"class\": \"Trampoline\"",
         "level0.json: $.objects[1].class: 'Trampoline' is not a class this build registers"},
        {"level0.json", "\"file\": \"sharedassets0.assets\"", "\"file\": \"sharedassets9.assets\"",
         "level0.json: $.objects[2].fields.m_Assets[0].file: no source writes the file 'sharedassets9.assets'"},
        {"level0.json", "\"pathID\": 3", "\"pathID\": 2", "level0.json: $.objects[2].pathID: path ID 2 is used twice"},
        {"level0.json", "[1.5, 0, -2]", "[1.5, 0]", "level0.json: $.objects[1].fields.m_LocalPosition: expected 3 values in order"},
        {"sharedassets0.assets.json", "\"fields\": {\"m_Name\": \"roster\"", "\"fields\": {\"m_Name\": 12",
         "sharedassets0.assets.json: $.objects[1].fields.m_Name: expected a text"},
        {"gear.json", "\"dependencies\": [\"base\"]", "\"dependencies\": [\"bass\"]",
         "gear.json: $.dependencies[0]: no other bundle is named 'bass'"},
        {"gear.json", "\"compression\": \"lz4\"", "\"compression\": \"zip\"", "gear.json: $.compression: \"none\" or \"lz4\""},
        {"data.json", "\"members\"", "\"member\"", "data.json: $.member: unknown member"},
        {"CAB-gear.json", "\"objects\"", "\"objects\" ,,", "CAB-gear.json: $: not valid JSON at byte 36: Missing a colon after a name of object member."},
    };
    for (const BrokenSource& c : cases)
    {
        const std::string sources = CopySmallSources();
        Replace(sources + "/" + c.file, c.from, c.to);
        const SampleDataReport report = Build(sources);
        EXPECT_FALSE(report.ok) << c.error;
        EXPECT_EQ(report.error, c.error);
        EXPECT_TRUE(report.written.empty());
        EXPECT_FALSE(fs::exists(Out())) << c.error << ": nothing is written";
        fs::remove_all(sources);
    }
}

TEST_F(SampleDataBuilderTest, ObjectsTheEngineRefusesFailTheBuildAndLeaveTheOutputAsItWas)
{
    struct RefusedSource
    {
        const char* what;
        const char* file;
        const char* text;
        const char* error;
    };
    const RefusedSource cases[] = {
        {"build settings older than the engine accepts", "globalgamemanagers.json",
         R"({"file": "globalgamemanagers", "globalManagers": true,
             "objects": [{"pathID": 11, "class": "BuildSettings", "fields": {"m_Version": "4.7.2f1"}}]})",
         "globalgamemanagers.json: $.objects[0].fields: the engine refused the object: Incompatible build settings. (the engine "
         "asked to end the process)"},
        {"a component reference to a game object", "level0.json",
         R"({"file": "level0", "objects": [
             {"pathID": 1, "class": "GameObject", "fields": {"m_Component": [{"component": {"file": "", "pathID": 2}}]}},
             {"pathID": 2, "class": "GameObject"}]})",
         "level0.json: $.objects[0].fields: 'GameObject' did not keep every reference (does each point at an object of the class "
         "the field takes?)"},
        {"a manager at another slot's path ID", "globalgamemanagers.json",
         R"({"file": "globalgamemanagers", "globalManagers": true,
             "objects": [{"pathID": 1, "class": "TagManager"}]})",
         "globalgamemanagers.json: $.objects[0].fields: path ID 1 holds the PlayerSettings of manager slot 0"},
    };
    for (const RefusedSource& c : cases)
    {
        const std::string sources = m_Folder.Child("refused");
        fs::create_directories(sources);
        WriteText(sources + "/" + c.file, c.text);
        fs::create_directories(Out());
        WriteText(Out() + "/level0", "the previous build");
        const SampleDataReport report = Build(sources);
        EXPECT_FALSE(report.ok) << c.what;
        EXPECT_EQ(report.error, c.error) << c.what;
        EXPECT_EQ(ReadText(Out() + "/level0"), "the previous build") << c.what;
        EXPECT_EQ(std::distance(fs::directory_iterator(Out()), fs::directory_iterator()), 1) << c.what << ": no staging left";
        fs::remove_all(sources);
        fs::remove_all(Out());
    }
}
TEST_F(SampleDataBuilderTest, AFailedCheckLeavesTheOutputAsItWas)
{
    const std::string sources = CopySmallSources();
    // Bundles compare container names lower-cased: this entry is written
    // but never found.
    Replace(sources + "/gear.json", "assets/gear/glove.txt", "Assets/Gear/Glove.txt");
    fs::create_directories(Out());
    WriteText(Out() + "/level0", "the previous build");
    const SampleDataReport report = Build(sources);
    EXPECT_FALSE(report.ok);
    EXPECT_EQ(report.error, "check: Bundles/gear: the container entry 'Assets/Gear/Glove.txt' is not found by name");
    EXPECT_EQ(ReadText(Out() + "/level0"), "the previous build");
    EXPECT_EQ(std::distance(fs::directory_iterator(Out()), fs::directory_iterator()), 1) << "nothing else arrived";
}
} // namespace

// The SDK settings asset of the sample data: a script object written with
// its fields, at the resources' fixed path, holding what the loopback
// publisher service's sample configuration expects; the settings class
// finds it through the engine's resources.
TEST_F(SampleDataBuilderTest, TheSampleSdkSettingsAssetReadsBackThroughTheSettingsClass)
{
    RegisterAllInternalCalls();  // Resources.Load and the scriptable object's natives
    const SampleDataReport report = Build(std::string(NUVEX_DATA_DIR) + "/Player");
    ASSERT_TRUE(report.ok) << report.error;
    // The global managers: the resources' container, and the script manager
    // opening the assemblies the scripts name.
    ASSERT_NE(Loaded<BuildSettings>("globalgamemanagers", kBuildSettingsSlot + 1), nullptr);
    CodeBehaviour* stored = Loaded<CodeBehaviour>("sharedassets0.assets", 8);
    ASSERT_NE(stored, nullptr);
    ASSERT_NE(stored->GetInstance(), nullptr) << "bound to its class when loaded";

    QMSDKSettings::instance = nullptr;
    QMSDKSettings* settings = QMSDKSettings::Instance();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(static_cast<ScriptingObjectPtr>(settings), stored->GetInstance()) << "the stored asset, not the in-memory defaults";
    EXPECT_EQ(ScriptingStringToUtf8(QMSDKSettings::GetGameKey()), LoopbackPublisher::kSampleGameKey);
    EXPECT_EQ(ScriptingStringToUtf8(QMSDKSettings::GetServiceModeText()), LoopbackPublisher::kSampleServiceModeText);
    for (ScriptingStringPtr (*get)() : {&QMSDKSettings::GetAndroidValueA, &QMSDKSettings::GetSpareTextA, &QMSDKSettings::GetSpareTextB,
                                        &QMSDKSettings::GetAndroidValueB, &QMSDKSettings::GetSpareTextC, &QMSDKSettings::GetAndroidValueC})
    {
        ASSERT_NE(get(), nullptr);
        EXPECT_EQ(ScriptingStringToUtf8(get()), "");
    }
    EXPECT_TRUE(QMSDKSettings::IsLandscapeOrientation());
    EXPECT_TRUE(QMSDKSettings::GetBridgeFlag());
    EXPECT_EQ(QMSDKSettings::Instance(), settings);
    QMSDKSettings::instance = nullptr;
}
