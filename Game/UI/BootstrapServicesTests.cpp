#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include "Game/Core/AppConfig.h"
#include "Game/Data/DataTableTestSupport.h"
#include "Game/Data/TextTables.h"
#include "Game/UI/GameUiTestSupport.h"
#include "Game/UI/Shortcuts.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace BootstrapServicesTest
{
// A scene root that takes the back key.
class BackTakingRoot : public Game::SceneRoot
{
public:
    int32_t m_Taken;
    bool OnBackKey() override
    {
        ++m_Taken;
        return true;
    }
};
}  // namespace BootstrapServicesTest

NUVEX_SCRIPT_CLASS(BootstrapServicesTest::BackTakingRoot, Game::SceneRoot, NUVEX_GAME_ASSEMBLY, "BootstrapServicesTest", "BackTakingRoot");
NUVEX_SCRIPT_VIRTUAL_METHOD(BootstrapServicesTest::BackTakingRoot, OnBackKey);

namespace
{
using Game::GameBootstrap;
using Game::SceneId;
using Game::SceneLoader;
using GameUiTesting::EngineStandIns;
using Strings = std::vector<std::string>;

// A holder whose screen takes the back key.
class BootstrapHolderUi : public Game::RecordingGameUi
{
public:
    bool HolderBackKey() override
    {
        RecordingGameUi::HolderBackKey();
        return true;
    }
};

class BootstrapServicesTests : public GameUiTesting::GameUiFixture
{
protected:
    void SetUp() override
    {
        GameUiFixture::SetUp();
        m_Folder = std::filesystem::temp_directory_path() / ("bootstrap-services-" + std::to_string(getpid()));
        std::filesystem::remove_all(m_Folder);
        std::filesystem::create_directories(m_Folder);
        Engine().persistentDataPath = m_Folder.string();
        m_Assets.Set("Texts/BaseText", "999999\tSomething went wrong ({0}).\n");
        ASSERT_TRUE(Game::BaseTextTable::get_Instance()->Load());
        UseDetails(false);
    }
    void TearDown() override
    {
        Game::BaseTextTable::get_Instance()->Clear();
        Game::AppConfig::ClearCached();
        std::filesystem::remove_all(m_Folder);
        GameUiFixture::TearDown();
    }
    static void UseDetails(bool details)
    {
        Game::AppConfig* config = ScriptNew<Game::AppConfig>();
        config->ShowExceptionDetails = details;
        config->BundleServer = ScriptingStringNew("");
        Game::AppConfig::s_Cached = config;
    }
    static ScriptingExceptionObject* MakeException(const char* message, const char* trace)
    {
        auto* exception = static_cast<ScriptingExceptionObject*>(ScriptingCreateInvalidOperationException("%s", message));
        exception->m_StackTrace = trace != nullptr ? ScriptingStringNew(trace) : nullptr;
        return exception;
    }
    std::string ErrorLog() const
    {
        std::ifstream in(m_Folder / "error_log.txt", std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static std::string Utf8(ScriptingStringPtr text) { return text != nullptr ? ScriptingStringToUtf8(text) : std::string("(null)"); }

    std::filesystem::path m_Folder;
    DataTableTesting::ScopedTableAssets m_Assets;
};

struct BootstrapSceneEntry
{
    int32_t id, scene, parameter;
};
struct BootstrapLinkEntry
{
    int32_t id, kind, first;
};

TEST_F(BootstrapServicesTests, RegisterIdsFillsTheRegistryWithTheGamesShortcuts)
{
    GameBootstrap::RegisterIds();
    ASSERT_NE(nullptr, GameBootstrap::s_Shortcuts);
    EXPECT_EQ(46, GameBootstrap::s_Shortcuts->get_Count());
    const BootstrapSceneEntry scenes[] = {
        {1000, 6, 4}, {1101, 6, 5}, {1102, 6, 6}, {1103, 6, 7}, {1104, 6, 7}, {1105, 6, 8}, {1106, 6, 8}, {1107, 6, 8},
        {1151, 6, 16}, {1152, 6, 17}, {1153, 6, 18}, {1154, 6, 19}, {1201, 6, 10}, {1202, 6, 12}, {1203, 6, 14}, {1204, 6, 11},
        {1205, 6, 13}, {1251, 6, 9}, {1252, 6, 15}, {1300, 6, 3}, {1301, 6, 25}, {1311, 6, 21}, {1321, 6, 20}, {2000, 7, 0},
        {2101, 7, 2}, {2201, 7, 3}, {2301, 7, 4}, {3101, 9, 6}, {3201, 9, 1}, {4000, 10, 0},
    };
    for (const BootstrapSceneEntry& e : scenes)
    {
        ScriptingObject* found = nullptr;
        ASSERT_TRUE(GameBootstrap::s_Shortcuts->TryGetValue(e.id, found)) << e.id;
        auto* shortcut = ScriptAs<Game::SceneShortcut>(found);
        ASSERT_NE(nullptr, shortcut) << e.id;
        EXPECT_EQ(e.scene, shortcut->sceneId) << e.id;
        EXPECT_EQ(e.parameter, shortcut->parameter) << e.id;
        EXPECT_FALSE(shortcut->hasExtras) << e.id;
    }
    const BootstrapLinkEntry links[] = {
        {9401, 10, 0}, {9402, 10, 1}, {9403, 10, 2}, {9404, 10, 3}, {9001, 91, 1}, {9002, 91, 2}, {9003, 91, 3}, {9101, 12, 0},
        {9102, 12, 1}, {9201, 25, 0}, {9202, 25, 1}, {9203, 25, 2}, {9301, 17, 0}, {9302, 17, 1}, {9303, 17, 2}, {9304, 17, 3},
    };
    for (const BootstrapLinkEntry& e : links)
    {
        ScriptingObject* found = nullptr;
        ASSERT_TRUE(GameBootstrap::s_Shortcuts->TryGetValue(e.id, found)) << e.id;
        auto* link = ScriptAs<Game::ShortcutLink>(found);
        ASSERT_NE(nullptr, link) << e.id;
        EXPECT_EQ(e.kind, link->Kind) << e.id;
        EXPECT_EQ(e.first, link->First) << e.id;
        EXPECT_EQ(0, link->Second) << e.id;
    }
}

TEST_F(BootstrapServicesTests, ARepeatedIdRaisesTheDuplicateKeyErrorUntilCleared)
{
    GameBootstrap::RegisterIds();
    EXPECT_THROW(GameBootstrap::RegisterIds(), ScriptingManagedException);
    GameBootstrap::ClearShortcuts();
    EXPECT_EQ(0, GameBootstrap::s_Shortcuts->get_Count());
    GameBootstrap::RegisterIds();
    EXPECT_EQ(46, GameBootstrap::s_Shortcuts->get_Count());
}

TEST_F(BootstrapServicesTests, AnUnknownIdOpensNothing)
{
    GameBootstrap::OpenShortcut(1000) /* no registry yet */;
    GameBootstrap::RegisterIds();
    GameBootstrap::OpenShortcut(1234);
    GameBootstrap::RegisterShortcut(77, nullptr);
    GameBootstrap::OpenShortcut(77);
    EXPECT_TRUE(UiCalls().empty());
    EXPECT_TRUE(Engine().events.empty());
}

TEST_F(BootstrapServicesTests, Shortcuts1103And1104OpenTheSameSceneAndParameter)
{
    GameBootstrap::RegisterIds();
    GameBootstrap::OpenShortcut(1103);
    EXPECT_EQ(SceneId::Club, SceneLoader::get_CurrentScene());
    EXPECT_EQ(7, SceneLoader::get_SceneParam());
    SceneLoader::Load(SceneId::Lobby, true);
    GameBootstrap::OpenShortcut(1104);
    EXPECT_EQ(SceneId::Club, SceneLoader::get_CurrentScene());
    EXPECT_EQ(7, SceneLoader::get_SceneParam());
    EXPECT_EQ((Strings{"LoadScene Club", "LoadScene Lobby", "LoadScene Club"}), Engine().events);
    EXPECT_EQ((Strings{"CloseHolderScreens", "CloseHolderScreens"}), UiCalls());
}

TEST_F(BootstrapServicesTests, TheRegistryOpensScreenLinks)
{
    GameBootstrap::RegisterIds();
    GameBootstrap::OpenShortcut(9002);
    EXPECT_EQ((Strings{"BackAll", "OpenScreen 91 2 0"}), UiCalls());
}

TEST_F(BootstrapServicesTests, ThePersistentRootIsKeptUntilItsObjectIsDestroyed)
{
    Game::PersistentRoot* root = GameBootstrap::GetPersistentRoot();
    ASSERT_NE(nullptr, root);
    EXPECT_EQ(root, GameBootstrap::GetPersistentRoot());
    EXPECT_EQ((Strings{"CreateGameObject GameRoot", "AddComponent PersistentRoot", "DontDestroyOnLoad GameObject"}), Engine().events);

    EngineStandIns::Destroy(root);
    Game::PersistentRoot* second = GameBootstrap::GetPersistentRoot();
    EXPECT_NE(root, second);
    EXPECT_TRUE(NuvexEngine::Object::op_Implicit(second));
    EXPECT_EQ(6u, Engine().events.size());
}

TEST_F(BootstrapServicesTests, TheBackKeyGoesToTheHolderThenTheSceneRootThenBack)
{
    SceneLoader::Load(SceneId::Lobby, true);
    SceneLoader::Load(SceneId::Club, true);
    UiCalls().clear();

    // Nobody takes it: the loader goes back (asynchronously when a root can run it).
    Game::SceneRoot* plain = RegisterRoot();
    UiCalls().clear();
    EXPECT_TRUE(GameBootstrap::HandleBackKey());
    EXPECT_EQ(SceneId::Lobby, SceneLoader::get_CurrentScene());
    EXPECT_EQ("LoadSceneAsync Lobby", Engine().events.back());
    EXPECT_EQ((Strings{"HolderBackKey", "ResumeMusicIfSilent"}), UiCalls());
    (void)plain;

    // The scene root takes it.
    auto* taking = RegisterRoot<BootstrapServicesTest::BackTakingRoot>();
    UiCalls().clear();
    const size_t events = Engine().events.size();
    EXPECT_TRUE(GameBootstrap::HandleBackKey());
    EXPECT_EQ(1, taking->m_Taken);
    EXPECT_EQ((Strings{"HolderBackKey", "PlayEffect 104 1 0 0"}), UiCalls());
    EXPECT_EQ(events, Engine().events.size());

    // A holder screen takes it before the root is asked.
    BootstrapHolderUi holder;
    Game::SetGameUi(&holder);
    EXPECT_TRUE(GameBootstrap::HandleBackKey());
    Game::SetGameUi(nullptr);
    EXPECT_EQ(1, taking->m_Taken);
    EXPECT_EQ((Strings{"HolderBackKey", "PlayEffect 104 1 0 0"}), holder.Calls());
}

TEST_F(BootstrapServicesTests, AnExceptionIsReportedOncePerSignature)
{
    GameBootstrap::ReportException(nullptr);
    EXPECT_TRUE(UiCalls().empty());

    ScriptingExceptionObject* exception = MakeException("boom", "  at Game.Lobby.Update () [0x00010] in C:\\src\\Lobby.cs:12\n");
    GameBootstrap::ReportException(exception);
    GameBootstrap::ReportException(MakeException("boom", "  at Game.Lobby.Update () [0x00010] in C:\\src\\Lobby.cs:12\n"));
    EXPECT_EQ((Strings{"ShowMessage 0 Something went wrong (5)."}), UiCalls()) << "one popup, generic text formatted with 5";
    EXPECT_EQ((std::vector<float>{0.0f}), Engine().timeScales);
    const std::string log = ErrorLog();
    EXPECT_NE(std::string::npos, log.find(" | Exception: boom\nat Game.Lobby.Update () (Lobby.cs:12)\n")) << log;

    // Another place is another signature.
    GameBootstrap::ReportException(MakeException("boom", "  at Game.Club.Start () [0x00001] in C:\\src\\Club.cs:3\n"));
    EXPECT_EQ(2u, UiCalls().size());
}

TEST_F(BootstrapServicesTests, DetailsShowTheReportInThePopup)
{
    UseDetails(true);
    GameBootstrap::ReportException(MakeException("bad state", "  at A.B () [0x0] in C:\\x\\B.cs:1"));
    EXPECT_EQ((Strings{"ShowMessage 0 Exception: bad state\nat A.B () (B.cs:1)\n"}), UiCalls());
}

TEST_F(BootstrapServicesTests, AnUnreadableConfigurationShowsTheGenericText)
{
    Game::AppConfig::ClearCached();  // the configuration load fails: no resources here
    GameBootstrap::ReportException(MakeException("x", nullptr));
    EXPECT_EQ((Strings{"ShowMessage 0 Something went wrong (5)."}), UiCalls());
}

TEST_F(BootstrapServicesTests, AMalformedErrorTextIsShownAsItStands)
{
    m_Assets.Set("Texts/BaseText", "999999\tBroken {x text.\n");
    ASSERT_TRUE(Game::BaseTextTable::get_Instance()->Load());
    EXPECT_NO_THROW(GameBootstrap::ReportException(MakeException("x", nullptr)));
    EXPECT_EQ((Strings{"ShowMessage 0 Broken {x text."}), UiCalls());
}

TEST_F(BootstrapServicesTests, AnErrorLogThatCannotBeWrittenStillStopsTheGame)
{
    Engine().persistentDataPath = (m_Folder / "missing" / "deeper").string();
    EXPECT_NO_THROW(GameBootstrap::ReportException(MakeException("disk", nullptr)));
    EXPECT_EQ(1u, UiCalls().size());
    EXPECT_EQ((std::vector<float>{0.0f}), Engine().timeScales);
}

TEST_F(BootstrapServicesTests, ClosingTheErrorPopupForgetsTheSignatureAndReturnsToTitle)
{
    ScriptingExceptionObject* exception = MakeException("again", "  at X.Y () [0x0] in C:\\X.cs:1");
    SceneLoader::Load(SceneId::Lobby, true);
    GameBootstrap::ReportException(exception);

    GameBootstrap::OnErrorPopupClosed(1, 5);
    GameBootstrap::ReportException(exception);
    EXPECT_EQ(1u, UiCalls().size()) << "another result keeps the signature";
    EXPECT_EQ(SceneId::Lobby, SceneLoader::get_CurrentScene());

    GameBootstrap::OnErrorPopupClosed(0, 5);
    EXPECT_EQ(SceneId::Title, SceneLoader::get_CurrentScene());
    EXPECT_EQ("LoadScene Title", Engine().events.back());
    GameBootstrap::ReportException(exception);
    EXPECT_EQ(2u, UiCalls().size()) << "reported again after the popup closed";

    const size_t events = Engine().events.size();
    GameBootstrap::OnErrorPopupClosed(0, 2);
    EXPECT_EQ(events, Engine().events.size()) << "already in the title scene";
    EXPECT_EQ("", Utf8(GameBootstrap::s_LastSignature));
}

TEST_F(BootstrapServicesTests, TheReportSplitsTracesAtEitherLineEndAndStopsAfterSixLines)
{
    struct Case
    {
        const char* trace;
        const char* report;
    };
    const Case cases[] = {
        {"  at A.One () [0x1] in C:\\s\\One.cs:1\r\n  at A.Two () [0x2] in C:\\s\\Two.cs:2\r\n",
         "Exception: m\nat A.One () (One.cs:1)\nat A.Two () (Two.cs:2)\n"},
        {"  at A.One () [0x1] in C:\\s\\One.cs:1\r  at A.Two () [0x2] in C:\\s\\Two.cs:2",
         "Exception: m\nat A.One () (One.cs:1)\nat A.Two () (Two.cs:2)\n"},
        {"  at A.One () [0x1] in C:\\s\\One.cs:1\n\n  at A.Two () [0x2] in C:\\s\\Two.cs:2\n",
         "Exception: m\nat A.One () (One.cs:1)\nat A.Two () (Two.cs:2)\n"},
        {"no marker here", "Exception: m\nno marker here (no marker here)\n"},
        {"a\nb\nc\nd\ne\nf\ng\nh", "Exception: m\na (a)\nb (b)\nc (c)\nd (d)\ne (e)\nf (f)\n"},
        {"", "Exception: m\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.report, Utf8(GameBootstrap::BuildExceptionReport(MakeException("m", c.trace)))) << c.trace;
}

TEST_F(BootstrapServicesTests, GoToScene1LoadsTheDownloadScene)
{
    GameBootstrap::GoToScene1();
    EXPECT_EQ(SceneId::Download, SceneLoader::get_CurrentScene());
    EXPECT_EQ((Strings{"LoadScene Download"}), Engine().events);
}
}  // namespace
