#include <gtest/gtest.h>
#include <set>
#include <string>
#include "Classes/PlayerServices.h"
#include "PlatformDependent/iPhonePlayer/EntryPoints/EngineSurfaceSettings.h"
#include "Platform/Host/iOS/HostAnalytics.h"
#include "Platform/Host/iOS/HostBundle.h"
#include "Platform/Host/iOS/HostUserDefaults.h"
#include "Platform/Host/iOS/URLLoading/SecurityTrust.h"
#include <filesystem>

namespace
{
// The services the shell itself installs at launch.
const std::set<std::string> kPlayerServicesOfTheShell = {
    "Game Center shell hooks", "web view pause", "game controllers of the classic input", "on-screen keyboard", "orientation refresh",
    "web view pages over URL loading", "usage-analytics kit (recording stand-in)"};

std::set<std::string> PlayerServicesInstalled()
{
    std::set<std::string> installed;
    for (const PlayerServiceState& state : GetPlayerServiceStates())
        if (state.installed)
            installed.insert(state.name);
    return installed;
}

TEST(PlayerServices, TheShellInstallsItsServicesAtLaunchAndRemovesThemAtTermination)
{
    RemovePlayerShellServices();
    for (const std::string& name : kPlayerServicesOfTheShell)
        EXPECT_EQ(0u, PlayerServicesInstalled().count(name)) << name << " before launch";

    InstallPlayerShellServices();
    const std::set<std::string> installed = PlayerServicesInstalled();
    for (const std::string& name : kPlayerServicesOfTheShell)
        EXPECT_EQ(1u, installed.count(name)) << name << " after launch";

    RemovePlayerShellServices();
    const std::set<std::string> after = PlayerServicesInstalled();
    for (const std::string& name : kPlayerServicesOfTheShell)
        EXPECT_EQ(0u, after.count(name)) << name << " after termination";
}

// What the engine's start-up installs for the quality and graphics settings
// before the global managers load, and its shut-down removes.
const std::set<std::string> kPlayerServicesOfTheSettings = {
    "quality level of the surfaces (QualitySettings)",
    "graphics settings query of graphics initialisation (GraphicsSettings)",
    "quality level re-applied after a scene load (QualitySettings::ApplySettings)"};

TEST(PlayerServices, TheSettingsHooksAreListedWhileStartUpHasThemInstalled)
{
    RemoveEngineQualitySettingsHooks();
    for (const std::string& name : kPlayerServicesOfTheSettings)
        EXPECT_EQ(0u, PlayerServicesInstalled().count(name)) << name << " before start-up";
    InstallEngineQualitySettingsHooks();
    const std::set<std::string> installed = PlayerServicesInstalled();
    for (const std::string& name : kPlayerServicesOfTheSettings)
        EXPECT_EQ(1u, installed.count(name)) << name << " after start-up";
    RemoveEngineQualitySettingsHooks();
    const std::set<std::string> after = PlayerServicesInstalled();
    for (const std::string& name : kPlayerServicesOfTheSettings)
        EXPECT_EQ(0u, after.count(name)) << name << " after shut-down";
}

TEST(PlayerServices, EveryServiceHasOneEntryAndOnlyTheScriptNativesStayForTheProcess)
{
    std::set<std::string> names;
    for (const PlayerServiceState& state : GetPlayerServiceStates())
    {
        EXPECT_TRUE(names.insert(state.name).second) << state.name;
        EXPECT_EQ(std::string(state.name) != "Game Center script natives", state.removedAtShutdown) << state.name;
    }
    for (const std::string& name : kPlayerServicesOfTheShell)
        EXPECT_EQ(1u, names.count(name)) << name;
}
// The bundle's settings name the authority a loopback service signs with;
// the player trusts it beside the system's store while it runs.
TEST(PlayerServices, TheAuthorityTheBundleNamesIsTrustedWhileThePlayerRuns)
{
    const std::filesystem::path bundle = std::filesystem::path(testing::TempDir()) / "player-services-bundle";
    std::filesystem::create_directories(bundle);
    struct Case
    {
        const char* setting;  // null: no setting
        std::string trusted;
    };
    const Case cases[] = {
        {nullptr, ""},
        {"", ""},
        {"authority.pem", (bundle / "authority.pem").string()},
        {"/var/run/service/authority.pem", "/var/run/service/authority.pem"},
    };
    for (const Case& c : cases)
    {
        std::filesystem::remove(bundle / kHostBundleInfoFileName);
        {
            HostUserDefaults keys((bundle / kHostBundleInfoFileName).string());
            keys.SetString("Other", "x");
            if (c.setting != nullptr)
                keys.SetString(kPlayerTrustedAuthorityKey, c.setting);
            ASSERT_TRUE(keys.Synchronize());
        }
        SetNSBundleMainBundlePath(bundle.string());
        InstallPlayerShellServices();
        EXPECT_EQ(GetAddedTrustAnchorsFile(), c.trusted) << (c.setting != nullptr ? c.setting : "(none)");
        EXPECT_TRUE(HostAnalyticsRecorderInstalled());
        RemovePlayerShellServices();
        EXPECT_EQ(GetAddedTrustAnchorsFile(), "") << "nothing is trusted after termination";
        EXPECT_FALSE(HostAnalyticsRecorderInstalled());
    }
    SetNSBundleMainBundlePath("");
    std::filesystem::remove_all(bundle);
}
}  // namespace
