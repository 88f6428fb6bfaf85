#include <gtest/gtest.h>
#include <pugixml.hpp>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>
#include "Game/Core/QMSDKBridge.h"
#include "Platform/PublisherSdk/Bridge/QMAndroidConfigWriter.h"
#include "Platform/PublisherSdk/Bridge/QMSDKSettings.h"
#include "Runtime/Scripting/ScriptClassLibrary.h"
#include "ScriptApi/Core/Debug.h"

namespace
{
namespace fs = std::filesystem;

std::string g_AndroidConfigTestDataPath;
std::vector<std::string> g_AndroidConfigTestErrors;
std::vector<std::string> g_AndroidConfigTestBridgeLog;
QMAndroidSettingsValues g_AndroidConfigTestSettings;

ScriptingStringPtr AndroidConfigTestDataPath()
{
    return ScriptingStringNew(g_AndroidConfigTestDataPath.c_str());
}

void AndroidConfigTestLog(NuvexEngine::LogType type, ScriptingStringPtr text, NuvexEngine::Object*)
{
    if (type == NuvexEngine::LogType::Error)
        g_AndroidConfigTestErrors.push_back(ScriptingStringToUtf8(text));
}

void AndroidConfigTestBridge(Game::QMSDKBridgeCall call, ScriptingStringPtr text)
{
    if (call == Game::QMSDKBridgeCall::PushLog)
        g_AndroidConfigTestBridgeLog.push_back(ScriptingStringToUtf8(text));
}

QMAndroidSettingsValues AndroidConfigTestSettings()
{
    return g_AndroidConfigTestSettings;
}

std::string ReadFile(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

void WriteFile(const fs::path& path, const std::string& text)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// A data folder of its own per test, with the fixtures in their places.
class QMAndroidConfigWriterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_Data = fs::temp_directory_path() / ("qmsdk-android-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_Data);
        fs::create_directories(m_Data);
        g_AndroidConfigTestDataPath = m_Data.string();
        AddInternalCall("NuvexEngine.Application::get_dataPath", reinterpret_cast<const void*>(&AndroidConfigTestDataPath));
        AddInternalCall("NuvexEngine.DebugLogHandler::Internal_Log", reinterpret_cast<const void*>(&AndroidConfigTestLog));
        Game::SetQMSDKBridgeObserver(&AndroidConfigTestBridge);
        g_AndroidConfigTestErrors.clear();
        g_AndroidConfigTestBridgeLog.clear();
        g_AndroidConfigTestSettings = {"1234567", "98765", "service-key"};
        QMAndroidConfigWriter::SetSettingsSource(&AndroidConfigTestSettings);
        CopyFixture("AndroidManifest.xml", Manifest());
        CopyFixture("strings.xml", Resources());
        CopyFixture("info.json", Configuration());
    }
    void TearDown() override
    {
        QMAndroidConfigWriter::SetSettingsSource(nullptr);
        Game::SetQMSDKBridgeObserver(nullptr);
        fs::remove_all(m_Data);
    }
    static void CopyFixture(const char* name, const fs::path& to)
    {
        WriteFile(to, ReadFile(fs::path(NUVEX_BRIDGE_TESTDATA) / name));
    }
    fs::path Manifest() const { return m_Data / QMAndroidConfigWriter::kManifestPath; }
    fs::path Resources() const { return m_Data / QMAndroidConfigWriter::kResourcePath; }
    fs::path Configuration() const { return m_Data / QMAndroidConfigWriter::kConfigurationPath; }
    static ScriptingStringPtr Path(const fs::path& path) { return ScriptingStringNew(path.string().c_str()); }

    // The metadata entries of the manifest's application element in order:
    // "name=value".
    std::vector<std::string> MetaData() const
    {
        pugi::xml_document document;
        document.load_file(Manifest().c_str());
        std::vector<std::string> entries;
        for (pugi::xml_node child : document.child("manifest").child("application").children())
            entries.push_back(std::string(child.name()) + " " + child.attribute("android:name").value() + "=" +
                              child.attribute("android:value").value());
        return entries;
    }
    std::vector<std::string> Strings() const
    {
        pugi::xml_document document;
        document.load_file(Resources().c_str());
        std::vector<std::string> entries;
        for (pugi::xml_node child : document.child("resources").children("string"))
            entries.push_back(std::string(child.attribute("name").value()) + "=" + child.text().get() +
                              (child.attribute("translatable") ? std::string(" ") + child.attribute("translatable").value() : ""));
        return entries;
    }
    static std::string Raised(void (*run)(ScriptingStringPtr), ScriptingStringPtr path)
    {
        try
        {
            run(path);
        }
        catch (const ScriptingManagedException& raised)
        {
            return std::string(ScriptingClassGetName(ScriptingObjectGetClass(raised.GetException())));
        }
        return "";
    }

    fs::path m_Data;
};

TEST_F(QMAndroidConfigWriterTest, WriteAllFillsBothFilesAndASecondRunChangesNothing)
{
    QMAndroidConfigWriter::WriteAll();
    EXPECT_EQ(MetaData(), (std::vector<std::string>{"activity .MainActivity=", "meta-data com.qmsdk.ApplicationId=1234567",
                                                    "meta-data other.entry=kept", "meta-data com.qmsdk.sdk.ApplicationId=1234567",
                                                    "meta-data com.qmsdk.SenderId=\\ 98765", "meta-data com.qmsdk.ServiceKey=service-key",
                                                    "meta-data com.qmsdk.BridgeVersion=1"}))
        << "the existing entry replaced where it stood, the others appended";
    EXPECT_EQ(Strings(), (std::vector<std::string>{"app_name=Game", "project_id=sample-project false", "unrelated=stays",
                                                   "qmsdk_application_id=1234567 false", "default_web_client_id=1234-web.apps.example false",
                                                   "google_app_id=1:1234:android:abcd false"}));
    const std::string manifest = ReadFile(Manifest());
    const std::string resources = ReadFile(Resources());
    EXPECT_NE(manifest.find("<!-- The game's Android manifest (sample). -->"), std::string::npos) << "other content stays";
    EXPECT_NE(manifest.find("<uses-permission android:name=\"android.permission.INTERNET\" />"), std::string::npos);
    EXPECT_EQ(manifest.find('\r'), std::string::npos);

    QMAndroidConfigWriter::WriteAll();
    EXPECT_EQ(ReadFile(Manifest()), manifest) << "byte for byte";
    EXPECT_EQ(ReadFile(Resources()), resources) << "byte for byte";
    ASSERT_EQ(g_AndroidConfigTestBridgeLog.size(), 8u) << "one line per string entry and run";
    EXPECT_EQ(g_AndroidConfigTestBridgeLog[1], "[QMAndroidConfigWriter] project_id : sample-project");
    EXPECT_TRUE(g_AndroidConfigTestErrors.empty());
}

TEST_F(QMAndroidConfigWriterTest, EntriesFollowTheirConditions)
{
    g_AndroidConfigTestSettings = {"", "{{x}}", ""};
    QMAndroidConfigWriter::UpdateManifest(Path(Manifest()));
    EXPECT_EQ(MetaData(), (std::vector<std::string>{"activity .MainActivity=", "meta-data com.qmsdk.ApplicationId=old",
                                                    "meta-data other.entry=kept", "meta-data com.qmsdk.SenderId=\\ {x}",
                                                    "meta-data com.qmsdk.BridgeVersion=1"}))
        << "no A entries, no C entry, doubled braces single, the fixed entry always";
    // C itself, without the value rule.
    g_AndroidConfigTestSettings = {"", "", "{0}"};
    QMAndroidConfigWriter::UpdateManifest(Path(Manifest()));
    EXPECT_EQ(MetaData().at(5), "meta-data com.qmsdk.ServiceKey={0}") << "appended after the fixed entry of the first run";
}

TEST_F(QMAndroidConfigWriterTest, ALoneBraceIsAFormatErrorAndNothingIsSaved)
{
    const std::string before = ReadFile(Manifest());
    for (const char* value : {"a{b", "x}", "{0}"})
    {
        g_AndroidConfigTestSettings = {value, "", ""};
        EXPECT_EQ(Raised(&QMAndroidConfigWriter::UpdateManifest, Path(Manifest())), "FormatException") << value;
        EXPECT_EQ(ReadFile(Manifest()), before) << value;
    }
    g_AndroidConfigTestSettings = {"", "}", ""};
    EXPECT_EQ(Raised(&QMAndroidConfigWriter::UpdateManifest, Path(Manifest())), "FormatException");
    EXPECT_EQ(ReadFile(Manifest()), before);
}

TEST_F(QMAndroidConfigWriterTest, TheAndroidNamespaceComesFromTheApplicationElementsPrefix)
{
    // The prefix declared on the application element itself, under another
    // name for the same namespace at the root: entries match by namespace.
    WriteFile(Manifest(), "<manifest xmlns:a=\"urn:android\"><application xmlns:android=\"urn:android\">"
                          "<meta-data a:name=\"com.qmsdk.BridgeVersion\" a:value=\"0\"/><x/></application></manifest>");
    g_AndroidConfigTestSettings = {};
    QMAndroidConfigWriter::UpdateManifest(Path(Manifest()));
    pugi::xml_document document;
    document.load_file(Manifest().c_str());
    pugi::xml_node application = document.child("manifest").child("application");
    pugi::xml_node first = application.first_child();
    EXPECT_STREQ(first.name(), "meta-data");
    EXPECT_STREQ(first.attribute("android:name").value(), "com.qmsdk.BridgeVersion") << "replaced in place";
    EXPECT_STREQ(first.attribute("android:value").value(), "1");
    EXPECT_STREQ(first.next_sibling().name(), "x");

    // No Android prefix in scope: attributes without a namespace.
    WriteFile(Manifest(), "<manifest><application><meta-data name=\"com.qmsdk.BridgeVersion\" value=\"0\"/></application></manifest>");
    QMAndroidConfigWriter::UpdateManifest(Path(Manifest()));
    document.load_file(Manifest().c_str());
    application = document.child("manifest").child("application");
    EXPECT_EQ(std::distance(application.children().begin(), application.children().end()), 1);
    EXPECT_STREQ(application.first_child().attribute("value").value(), "1");
    // An entry whose name attribute is in another namespace is not the same entry.
    WriteFile(Manifest(), "<manifest xmlns:android=\"urn:android\" xmlns:o=\"urn:other\"><application>"
                          "<meta-data o:name=\"com.qmsdk.BridgeVersion\"/></application></manifest>");
    QMAndroidConfigWriter::UpdateManifest(Path(Manifest()));
    document.load_file(Manifest().c_str());
    application = document.child("manifest").child("application");
    EXPECT_EQ(std::distance(application.children().begin(), application.children().end()), 2);
}

TEST_F(QMAndroidConfigWriterTest, MissingElementsAreLoggedAndTheFileLeftAlone)
{
    const char* manifests[] = {"<other><application/></other>", "<manifest><activity/></manifest>"};
    for (const char* text : manifests)
    {
        WriteFile(Manifest(), text);
        g_AndroidConfigTestErrors.clear();
        QMAndroidConfigWriter::UpdateManifest(Path(Manifest()));
        EXPECT_EQ(ReadFile(Manifest()), text);
        ASSERT_EQ(g_AndroidConfigTestErrors.size(), 1u) << text;
        EXPECT_EQ(g_AndroidConfigTestErrors[0], "QMSDK Android manifest: no manifest or application element in " + Manifest().string());
    }
    const std::string resources = "<?xml version=\"1.0\"?>\n<values><string name=\"a\">b</string></values>\n";
    WriteFile(Resources(), resources);
    QMAndroidConfigWriter::UpdateStringResources(Path(Resources()));
    EXPECT_EQ(ReadFile(Resources()), resources);
    ASSERT_EQ(g_AndroidConfigTestBridgeLog.size(), 1u);
    EXPECT_EQ(g_AndroidConfigTestBridgeLog[0], "[QMAndroidConfigWriter] no resources element in : " + Resources().string());
}

TEST_F(QMAndroidConfigWriterTest, AConfigurationWithoutTheClientPartWritesTheFirstTwoEntries)
{
    CopyFixture("info-no-client.json", Configuration());
    QMAndroidConfigWriter::UpdateStringResources(Path(Resources()));
    EXPECT_EQ(Strings(), (std::vector<std::string>{"app_name=Game", "project_id=only-project false", "unrelated=stays",
                                                   "qmsdk_application_id=1234567 false"}));
    // Values that are not texts give the empty text, and their entries are left out.
    WriteFile(Configuration(), "{\"project_info\":{\"project_id\":7},\"client\":[{\"client_info\":{\"mobilesdk_app_id\":\"id\"}}]}");
    g_AndroidConfigTestSettings.androidValueA.clear();
    CopyFixture("strings.xml", Resources());
    QMAndroidConfigWriter::UpdateStringResources(Path(Resources()));
    EXPECT_EQ(Strings(), (std::vector<std::string>{"app_name=Game", "project_id=old-project false", "unrelated=stays",
                                                   "google_app_id=id false"}));
}

TEST_F(QMAndroidConfigWriterTest, AnEmptyConfigurationIsOnlyLogged)
{
    WriteFile(Configuration(), "");
    const std::string before = ReadFile(Resources());
    QMAndroidConfigWriter::UpdateStringResources(Path(Resources()));
    EXPECT_EQ(ReadFile(Resources()), before);
    ASSERT_EQ(g_AndroidConfigTestBridgeLog.size(), 1u);
    EXPECT_EQ(g_AndroidConfigTestBridgeLog[0], "[QMAndroidConfigWriter] configuration document is empty : ");
}

TEST_F(QMAndroidConfigWriterTest, UnreadableFilesStopTheRunWithNothingSaved)
{
    fs::remove(Configuration());
    const std::string resources = ReadFile(Resources());
    EXPECT_EQ(Raised(&QMAndroidConfigWriter::UpdateStringResources, Path(Resources())), "IOException");
    CopyFixture("info.json", Configuration());
    WriteFile(Resources(), "<resources><string name=\"a\">");
    EXPECT_EQ(Raised(&QMAndroidConfigWriter::UpdateStringResources, Path(Resources())), "IOException");
    EXPECT_EQ(ReadFile(Resources()), "<resources><string name=\"a\">");
    EXPECT_EQ(Raised(&QMAndroidConfigWriter::UpdateManifest, Path(m_Data / "none.xml")), "IOException");
    EXPECT_FALSE(fs::exists(m_Data / "none.xml"));
}

TEST_F(QMAndroidConfigWriterTest, TheSaveRuleIndentsAndNormalisesLineBreaks)
{
    WriteFile(Manifest(), "<manifest xmlns:android=\"urn:a\"><application/></manifest>");
    g_AndroidConfigTestSettings = {"", "", "line1\r\nline2\rline3"};
    QMAndroidConfigWriter::UpdateManifest(Path(Manifest()));
    EXPECT_EQ(ReadFile(Manifest()),
              "<?xml version=\"1.0\"?>\n<manifest xmlns:android=\"urn:a\">\n    <application>\n"
              "        <meta-data android:name=\"com.qmsdk.ServiceKey\" android:value=\"line1&#10;line2&#10;line3\" />\n"
              "        <meta-data android:name=\"com.qmsdk.BridgeVersion\" android:value=\"1\" />\n    </application>\n</manifest>\n");
}

TEST_F(QMAndroidConfigWriterTest, WriteAllMakesTheManifestsFolder)
{
    fs::remove_all(m_Data / "Plugins");
    EXPECT_EQ(Raised([](ScriptingStringPtr) { QMAndroidConfigWriter::WriteAll(); }, nullptr), "IOException")
        << "the folder is made, the manifest itself is still missing";
    EXPECT_TRUE(fs::is_directory(Manifest().parent_path()));
}

TEST(QMAndroidConfigWriterClass, IsAScriptClassOfTheBridge)
{
    ScriptingClassPtr klass = ScriptingClassFromName("Assembly-CSharp.dll", "", "QMAndroidConfigWriter");
    ASSERT_NE(klass, nullptr);
    EXPECT_NE(ScriptingFindMethod(klass, "WriteAll", 0), nullptr);
    EXPECT_NE(ScriptingFindMethod(klass, "UpdateManifest", 1), nullptr);
    EXPECT_NE(ScriptingFindMethod(klass, "UpdateStringResources", 1), nullptr);
}
}  // namespace

namespace
{
int g_AndroidConfigTestNative;
void AndroidConfigTestCreateNative(NuvexEngine::ScriptableObject* self)
{
    self->m_CachedPtr = &g_AndroidConfigTestNative;  // a live engine object
}
}  // namespace

TEST_F(QMAndroidConfigWriterTest, WithoutAnotherSourceTheSettingsAssetIsRead)
{
    QMAndroidConfigWriter::SetSettingsSource(nullptr);
    AddInternalCall("NuvexEngine.ScriptableObject::CreateScriptableObject", reinterpret_cast<const void*>(&AndroidConfigTestCreateNative));
    auto* asset = ScriptNew<QMSDKSettings>();
    asset->androidValueA = ScriptingStringNew("7654321");
    asset->androidValueB = ScriptingStringNew("13579");
    asset->androidValueC = ScriptingStringNew("asset-key");
    QMSDKSettings::instance = asset;
    QMAndroidConfigWriter::UpdateManifest(ScriptingStringNew(Manifest().c_str()));
    QMSDKSettings::instance = nullptr;
    const std::vector<std::string> entries = MetaData();
    for (const char* expected : {"meta-data com.qmsdk.ApplicationId=7654321", "meta-data com.qmsdk.SenderId=\\ 13579",
                                 "meta-data com.qmsdk.ServiceKey=asset-key"})
        EXPECT_NE(std::find(entries.begin(), entries.end(), expected), entries.end()) << expected;
}
