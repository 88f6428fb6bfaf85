#include <gtest/gtest.h>
#include "Platform/Host/iOS/HostGameKit.h"

namespace
{
class HostGameKitNone final : public HostGameKit
{
public:
    GKLocalPlayer* localPlayer() override { return nullptr; }
    void loadPlayersForIdentifiers(const std::vector<std::string>&, GKPlayersCompletion) override {}
    void loadAchievementDescriptions(std::function<void(const std::vector<GKAchievementDescription*>&, NSError*)>) override {}
    void loadAchievements(std::function<void(const std::vector<GKAchievement*>&, NSError*)>) override {}
    void reportAchievements(const std::vector<GKAchievement*>&, GKErrorCompletion) override {}
    void resetAchievements(GKErrorCompletion) override {}
    void reportScores(const std::vector<GKScore*>&, GKErrorCompletion) override {}
    GKLeaderboard* newLeaderboard(const std::vector<GKPlayer*>*) override { return nullptr; }
    GKGameCenterViewController* newGameCenterViewController() override { return nullptr; }
};
}  // namespace

TEST(HostGameKit, ClassesExistOnlyWhileAServiceIsInstalled)
{
    EXPECT_EQ(NSClassFromString("GKLocalPlayer"), nullptr);
    EXPECT_FALSE(LoadHostFrameworkBundle(kGameKitFrameworkPath));
    HostGameKitNone service;
    InstallHostGameKit(&service);
    EXPECT_TRUE(LoadHostFrameworkBundle(kGameKitFrameworkPath));
    for (const char* name : {"GKScore", "GKAchievement", "GKAchievementDescription", "GKLeaderboard", "GKPlayer",
                             "GKGameCenterViewController", "GKLocalPlayer"})
        EXPECT_NE(NSClassFromString(name), nullptr) << name;
    EXPECT_EQ(GetHostGameKit(), &service);
    UninstallHostGameKit();
    EXPECT_EQ(NSClassFromString("GKPlayer"), nullptr);
    EXPECT_EQ(GetHostGameKit(), nullptr);

    InstallHostGameKit(&service, true);
    EXPECT_EQ(NSClassFromString("GKLocalPlayer"), nullptr) << "a framework without the local player";
    EXPECT_NE(NSClassFromString("GKScore"), nullptr);
    UninstallHostGameKit();
}

TEST(HostGameKit, ScoresAndLeaderboardsReleaseWhatTheyHold)
{
    const int32_t live = GetLiveObjectCount();
    GKScore* score = GKScore::initWithLeaderboardIdentifier("board");
    EXPECT_EQ(score->leaderboardIdentifier, "board");
    GKAchievement* achievement = GKAchievement::initWithIdentifier("a");
    EXPECT_EQ(achievement->identifier, "a");
    achievement->Release();
    score->Release();
    EXPECT_EQ(GetLiveObjectCount(), live);
}
