#include <gtest/gtest.h>
#include <set>
#include <string>
#include "Classes/PlayerServices.h"

namespace
{
// The services the shell itself installs at launch.
const std::set<std::string> kPlayerServicesOfTheShell = {
    "Game Center shell hooks", "web view pause", "game controllers of the classic input", "on-screen keyboard", "orientation refresh"};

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
}  // namespace
