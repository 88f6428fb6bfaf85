#include "Platform/Host/iOS/HostGameKit.h"
#include <atomic>

namespace
{
std::atomic<HostGameKit*> s_HostGameKit{nullptr};
std::atomic<int> s_HostBundleLoads{0};
const char* const kHostGameKitClassNames[] = {"GKScore", "GKAchievement", "GKAchievementDescription", "GKLeaderboard",
                                              "GKPlayer", "GKGameCenterViewController", "GKLocalPlayer"};
}  // namespace

GKAchievement* GKAchievement::initWithIdentifier(const std::string& identifier)
{
    GKAchievement* achievement = new GKAchievement();
    achievement->identifier = identifier;
    return achievement;
}

GKScore* GKScore::initWithLeaderboardIdentifier(const std::string& identifier)
{
    GKScore* score = new GKScore();
    score->leaderboardIdentifier = identifier;
    return score;
}

GKScore::~GKScore()
{
    if (player != nullptr)
        player->Release();
}

GKLeaderboard::~GKLeaderboard()
{
    if (localPlayerScore != nullptr)
        localPlayerScore->Release();
}

bool LoadHostFrameworkBundle(const char*)
{
    s_HostBundleLoads.fetch_add(1, std::memory_order_relaxed);
    return s_HostGameKit.load(std::memory_order_acquire) != nullptr;
}

int GetHostFrameworkBundleLoadCount()
{
    return s_HostBundleLoads.load(std::memory_order_relaxed);
}

void InstallHostGameKit(HostGameKit* service, bool withoutLocalPlayer)
{
    s_HostGameKit.store(service, std::memory_order_release);
    for (const char* name : kHostGameKitClassNames)
        if (!(withoutLocalPlayer && std::string(name) == "GKLocalPlayer"))
            RegisterClass(name, {});
}

void UninstallHostGameKit()
{
    for (const char* name : kHostGameKitClassNames)
        UnregisterClass(name);
    s_HostGameKit.store(nullptr, std::memory_order_release);
}

HostGameKit* GetHostGameKit()
{
    return s_HostGameKit.load(std::memory_order_acquire);
}
