#include "Game/Core/AssetLoader.h"
#include <fstream>
#include <sstream>
#include <unistd.h>
#include "Game/Core/AssetLoaderTestSupport.h"
#include "Game/Core/BundleVersionList.h"
#include "Game/Core/GameLogRecorder.h"
#include "Runtime/File/FileSystemForTests.h"
#include "Runtime/Scripting/ScriptDelegate.h"
#include "Runtime/Scripting/ScriptSystemTypes.h"
#include "Runtime/Utilities/FileUtilities.h"

namespace AssetLoaderTest
{
// Counts the callbacks it is given.
class Listener : public ScriptingObject
{
public:
    int32_t m_Calls;
    ScriptingObject* m_Last;
    void Done() { ++m_Calls; }
    void Take(ScriptingObject* value)
    {
        ++m_Calls;
        m_Last = value;
    }
};
}  // namespace AssetLoaderTest

NUVEX_SCRIPT_CLASS(AssetLoaderTest::Listener, ScriptingObject, NUVEX_GAME_ASSEMBLY, "AssetLoaderTest", "Listener");
NUVEX_SCRIPT_METHOD(AssetLoaderTest::Listener, Done);
NUVEX_SCRIPT_METHOD(AssetLoaderTest::Listener, Take);

namespace
{
using AssetLoaderTest::Listener;
using AssetLoaderTesting::AssetLoaderFixture;
using AssetLoaderTesting::StandInResources;
using Game::AssetLoader;

class AssetLoaderTests : public AssetLoaderFixture
{
protected:
    template<class D>
    static D* Callback(Listener* listener, const char* method)
    {
        return static_cast<D*>(ScriptingDelegateCreate(ScriptingClassOf<D>(), listener,
                                                       ScriptingFindMethod(ScriptingClassOf<Listener>(), method, -1)));
    }
    static ScriptingStreamReader* ReaderOf(const std::string& text)
    {
        auto* bytes = ScriptNewArray<uint8_t>(static_cast<int>(text.size()));
        if (!text.empty())
            std::memcpy(bytes->Begin(), text.data(), text.size());
        auto* stream = ScriptNew<ScriptingMemoryStream>();
        stream->Construct(bytes);
        auto* reader = ScriptNew<ScriptingStreamReader>();
        reader->Construct(stream, true);
        return reader;
    }
};

TEST_F(AssetLoaderTests, TheConstructorBuildsAnEmptyCacheIndexAndVersionList)
{
    AssetLoader* loader = Loader();
    EXPECT_EQ(loader, AssetLoader::get_Instance()) << "one instance";
    ASSERT_NE(nullptr, loader->m_Cache);
    EXPECT_EQ(loader, loader->m_Cache->m_Owner);
    ASSERT_NE(nullptr, loader->m_Cache->m_Bundles);
    EXPECT_EQ(0, loader->m_Cache->m_Bundles->get_Count());
    ASSERT_NE(nullptr, loader->get_VersionList());
    EXPECT_EQ(0, loader->get_VersionList()->get_Count());
    ScriptingObject* bundle = ScriptNew<Listener>();
    EXPECT_FALSE(loader->TryGetCached(Text("prefabs_ui"), bundle));
    EXPECT_EQ(nullptr, bundle);
    EXPECT_FALSE(loader->IsCached(Text("prefabs_ui")));
    EXPECT_FALSE(loader->IsCached(nullptr));
}

TEST_F(AssetLoaderTests, StartBundleFetchByBundleMode)
{
    GameLogTesting::Recorder log;
    Listener* listener = ScriptNew<Listener>();
    auto* done = Callback<ScriptingSystemAction>(listener, "Done");

    UseConfig(0);
    Loader()->StartBundleFetch(1, done, 0);
    EXPECT_EQ(1, listener->m_Calls) << "mode 0 calls back at once";
    EXPECT_EQ(done, Loader()->m_FetchCallback);
    EXPECT_TRUE(Resources().loads.empty()) << "and touches nothing";
    EXPECT_TRUE(log.Entries().empty());

    UseConfig(1);
    Loader()->StartBundleFetch(1, done, 2);
    EXPECT_EQ(1, listener->m_Calls) << "mode 1 has no download stage yet";
    ASSERT_EQ(1, log.Count(Game::GameLogKind::WarningFormat));
    EXPECT_EQ(AssetLoader::kDownloadStageMissing, log.Entries()[0].text);

    log.Clear();
    UseConfig(3);
    Loader()->StartBundleFetch(1, done, 0);
    EXPECT_EQ(1, listener->m_Calls);
    EXPECT_TRUE(log.Entries().empty()) << "other modes do nothing";
}

TEST_F(AssetLoaderTests, BundleFilesLieUnderThePersistentDataPathAndNamesCannotLeaveIt)
{
    ScopedFileSystem files;
    char pattern[] = "/tmp/nuvex-bundles-XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(pattern));
    const std::string outer = pattern;
    const std::string root = outer + "/Documents";
    ASSERT_TRUE(CreateDirectoryRecursive(root.c_str()));
    std::ofstream(root + "/prefabs_ui") << "bundle";
    std::ofstream(outer + "/escape") << "outside";
    Resources().persistentDataPath = root;

    EXPECT_EQ(root + "/prefabs_ui", Utf8(AssetLoader::BundleFilePath(Text("prefabs_ui"))));
    EXPECT_TRUE(AssetLoader::BundleFileExists(Text("prefabs_ui")));
    EXPECT_FALSE(AssetLoader::BundleFileExists(Text("missing")));
    EXPECT_EQ(root + "/", Utf8(AssetLoader::BundleFilePath(Text("")))) << "an empty name: the path and the separator";
    EXPECT_FALSE(AssetLoader::BundleFileExists(Text("")));
    for (const char* name : {"../escape", "..", "/etc/hostname", "sub/prefabs_ui", "..\\escape"})
    {
        EXPECT_EQ(nullptr, AssetLoader::BundleFilePath(Text(name))) << name;
        EXPECT_FALSE(AssetLoader::BundleFileExists(Text(name))) << name;
    }
    Resources().persistentDataPath = "/nowhere";
    DeleteFileOrDirectory(outer.c_str());
}

TEST_F(AssetLoaderTests, ParseVersionListReadsTheWholeReaderAndKeepsTheListOnFailure)
{
    std::ifstream file(std::string(NUVEX_DATA_DIR) + "/Bundles/BundleVersions.json", std::ios::binary);
    std::stringstream sample;
    sample << file.rdbuf();
    AssetLoader* loader = Loader();
    ASSERT_TRUE(loader->ParseVersionList(ReaderOf(sample.str())));
    EXPECT_EQ(3, loader->get_VersionList()->get_Count());
    EXPECT_EQ(102, loader->get_VersionList()->FindByName(Text("sprites_common"))->id);

    EXPECT_NE("", Raised([&] { loader->ParseVersionList(ReaderOf("[{\"name\": \"half\"")); }));
    EXPECT_EQ(3, loader->get_VersionList()->get_Count()) << "the previous list is kept";
    ASSERT_TRUE(loader->ParseVersionList(ReaderOf("\xef\xbb\xbf[\r\n{\"name\": \"one\"}\r\n]")));
    EXPECT_EQ(1, loader->get_VersionList()->get_Count());
}

TEST_F(AssetLoaderTests, AtlasRequestsLoadFromTheAtlasFolderAndAnswerOnlyAFoundAtlas)
{
    UseConfig(0);
    NuvexEngine::Object* atlas = Resources().Add("Prefabs/Atlases/Icons", StandInResources::Make<NuvexEngine::GameObject>());
    Listener* listener = ScriptNew<Listener>();
    auto* take = Callback<ScriptingSystemAction1<ScriptingObject*>>(listener, "Take");
    Loader()->OnAtlasRequested(Text("Icons"), take);
    EXPECT_EQ(1, listener->m_Calls);
    EXPECT_EQ(atlas, listener->m_Last);
    Loader()->OnAtlasRequested(Text("Missing"), take);
    EXPECT_EQ(1, listener->m_Calls) << "a missing atlas calls nothing";
    EXPECT_EQ("Prefabs/Atlases/Missing", Resources().loads.back());
}

TEST_F(AssetLoaderTests, TableTextsComeFromTheInstalledSource)
{
    UseConfig(0);
    Resources().AddText("Tables/Teams", "1\tLions");
    Resources().AddText("Text/Fallback", "7\tSeven");
    EXPECT_EQ(nullptr, AssetLoader::LoadTextAssetBytes(AssetLoader::kTableTextKind, Text(""), Text("Teams")));
    EXPECT_EQ(nullptr, AssetLoader::LoadResourceTextBytes(Text("Text/Fallback")));
    EXPECT_TRUE(Resources().loads.empty()) << "without a source every table asset is missing";
    EXPECT_EQ("7\tSeven", Utf8(AssetLoader::LoadResourceText(Text("Text/Fallback")))) << "the configuration's path asks the resources";

    Game::ResourcesTextAssetSource engine;
    Game::SetTextAssetSource(&engine);
    ScriptingArrayOf<uint8_t>* bytes = AssetLoader::LoadTextAssetBytes(AssetLoader::kTableTextKind, Text(""), Text("Teams"));
    ASSERT_NE(nullptr, bytes) << "the engine's source loads through the typed loads";
    EXPECT_EQ(std::string("1\tLions"), std::string(reinterpret_cast<const char*>(bytes->Begin()), bytes->Length()));
    EXPECT_EQ("Tables/Teams", Resources().loads.back());
    EXPECT_EQ(nullptr, AssetLoader::LoadTextAssetBytes(AssetLoader::kTableTextKind, Text(""), Text("Missing")));
    bytes = AssetLoader::LoadResourceTextBytes(Text("Text/Fallback"));
    ASSERT_NE(nullptr, bytes);
    EXPECT_EQ(7, bytes->Length());
    EXPECT_EQ("Text/Fallback", Resources().loads.back());
    EXPECT_EQ(nullptr, AssetLoader::LoadResourceTextBytes(Text("Text/Missing")));
    EXPECT_EQ("7\tSeven", Utf8(AssetLoader::LoadResourceText(Text("Text/Fallback"))));
    EXPECT_EQ(nullptr, AssetLoader::LoadResourceText(Text("Text/Missing")));
    Game::SetTextAssetSource(nullptr);
}
}  // namespace
