#include "Game/Core/AppConfig.h"
#include <fstream>
#include <sstream>
#include "Game/Core/AssetLoaderTestSupport.h"

namespace
{
using AssetLoaderTesting::AssetLoaderFixture;

class AppConfigTest : public AssetLoaderFixture
{
protected:
    static std::string RaisedByLoad()
    {
        return Raised([] { Game::AppConfig::get_Current(); });
    }
};

TEST_F(AppConfigTest, FirstReadLoadsTheTextAssetOnceAndKeepsTheRecord)
{
    Resources().AddText("Config/AppConfig",
                        "{\"ShowExceptionDetails\": true, \"BundleMode\": 1, \"BundleServer\": \"https://files.example/nuvex/\", "
                        "\"AssetLog\": true}");
    Game::AppConfig* config = Game::AppConfig::get_Current();
    ASSERT_NE(nullptr, config);
    EXPECT_TRUE(config->ShowExceptionDetails);
    EXPECT_EQ(1, config->BundleMode);
    EXPECT_EQ("https://files.example/nuvex/", Utf8(config->BundleServer));
    EXPECT_TRUE(config->AssetLog);
    EXPECT_EQ(config, Game::AppConfig::get_Current()) << "the record is cached";
    ASSERT_EQ(1u, Resources().loads.size()) << "the asset is read once";
    EXPECT_EQ(Game::AppConfig::kResourceName, Resources().loads[0]);
}

TEST_F(AppConfigTest, AFailedLoadRaisesOneExceptionNamingTheResourceAndCachesNothing)
{
    const struct
    {
        const char* text;  // null: no asset
        const char* caught;
    } cases[] = {
        {nullptr, "NullReferenceException: Object reference not set to an instance of an object"},
        {"", "Exception: The JSON text holds no object to read."},
        {"{\"BundleMode\": ", "ArgumentException: "},
        {"[1, 2]", "ArgumentException: "},
    };
    for (const auto& c : cases)
    {
        Resources().Clear();
        Game::AppConfig::ClearCached();
        if (c.text != nullptr)
            Resources().AddText("Config/AppConfig", c.text);
        const std::string raised = RaisedByLoad();
        const std::string expected = std::string("Exception: Cannot read the app configuration \"Config/AppConfig\": ") + c.caught;
        EXPECT_EQ(0u, raised.rfind(expected, 0)) << (c.text ? c.text : "(missing)") << " raised " << raised;
        EXPECT_EQ(nullptr, Game::AppConfig::s_Cached) << "nothing is cached";
    }
    Resources().Clear();
    Resources().AddText("Config/AppConfig", "{\"BundleMode\": 0}");
    EXPECT_EQ("", Raised([] { Game::AppConfig::get_Current(); })) << "a later read tries again";
    ASSERT_NE(nullptr, Game::AppConfig::s_Cached);
    EXPECT_EQ(0, Game::AppConfig::get_Current()->BundleMode);
}

TEST_F(AppConfigTest, AnInstalledTextSourceServesTheConfiguration)
{
    struct Source : Game::ITextAssetSource
    {
        ScriptingArrayOf<uint8_t>* LoadAsset(int32_t, ScriptingStringPtr, ScriptingStringPtr) override { return nullptr; }
        ScriptingArrayOf<uint8_t>* LoadResource(ScriptingStringPtr path) override
        {
            asked = ScriptingStringToUtf8(path);
            const std::string text = "{\"BundleMode\": 2, \"AssetLog\": true}";
            auto* bytes = ScriptNewArray<uint8_t>(static_cast<int>(text.size()));
            std::memcpy(bytes->Begin(), text.data(), text.size());
            return bytes;
        }
        std::string asked;
    } source;
    Game::SetTextAssetSource(&source);
    Game::AppConfig* config = Game::AppConfig::get_Current();
    Game::SetTextAssetSource(nullptr);
    EXPECT_EQ("Config/AppConfig", source.asked);
    EXPECT_EQ(2, config->BundleMode);
    EXPECT_TRUE(config->AssetLog);
    EXPECT_TRUE(Resources().loads.empty()) << "the engine's resources are not asked";
}

TEST_F(AppConfigTest, TheSampleConfigurationReadsAsBundleModeZero)
{
    std::ifstream file(std::string(NUVEX_DATA_DIR) + "/Resources/Config/AppConfig.txt", std::ios::binary);
    ASSERT_TRUE(file.good());
    std::stringstream text;
    text << file.rdbuf();
    Resources().AddText("Config/AppConfig", text.str());
    Game::AppConfig* config = Game::AppConfig::get_Current();
    EXPECT_EQ(0, config->BundleMode);
    EXPECT_FALSE(config->AssetLog);
    EXPECT_NE("", Utf8(config->BundleServer));
}
}  // namespace
