#pragma once
// The headless form of GameKit, the platform's social-gaming framework. The
// framework is optional on the platform: engine code loads its bundle at run
// time and looks its classes up by name ("GKLocalPlayer", "GKPlayer", ...)
// through the class runtime (ClassRuntime.h). This host has no GameKit, so
// every lookup answers "no such class" until a GameKit service is installed
// (a test's fake, or a host plugin): InstallHostGameKit registers the seven
// class names and routes their class-level operations to the service.
//
// Objects are reference counted (NSObject). Completion handlers may be
// called on any thread, at once or later, exactly once each; arrays handed
// to them are borrowed for the call.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>
#include "Platform/Host/iOS/HostFoundation.h"
#include "Platform/Host/iOS/HostUIImage.h"

inline constexpr const char* kGameKitFrameworkPath = "/System/Library/Frameworks/GameKit.framework";

using GKImageCompletion = std::function<void(UIImage* image, NSError* error)>;
using GKErrorCompletion = std::function<void(NSError* error)>;

enum GKPhotoSize : int32_t
{
    GKPhotoSizeSmall = 0,
    GKPhotoSizeNormal = 1
};

class GKPlayer : public NSObject
{
public:
    std::string alias;
    std::string playerID;
    // The older per-player friend flag.
    bool isFriend = false;
    virtual void loadPhotoForSize(GKPhotoSize size, GKImageCompletion completion) = 0;
};

using GKPlayersCompletion = std::function<void(const std::vector<GKPlayer*>& players, NSError* error)>;
using GKIdentifiersCompletion = std::function<void(const std::vector<std::string>& identifiers, NSError* error)>;

// The authentication handler's arguments: a view controller to show, or none
// once the attempt is over (then the error, if it failed).
using GKAuthenticateHandler = std::function<void(NSObject* viewController, NSError* error)>;

class GKLocalPlayer : public GKPlayer
{
public:
    virtual bool isAuthenticated() const = 0;
    virtual bool isUnderage() const = 0;
    // Keeps the handler and calls it whenever the authentication state moves.
    virtual void setAuthenticateHandler(GKAuthenticateHandler handler) = 0;
    // Whether the local player answers the friend-players query (newer API).
    virtual bool respondsToLoadFriendPlayers() const = 0;
    virtual void loadFriendPlayers(GKPlayersCompletion completion) = 0;
    // The older query: friend identifiers only.
    virtual void loadFriends(GKIdentifiersCompletion completion) = 0;
};

class GKAchievementDescription : public NSObject
{
public:
    std::string identifier;
    std::string title;
    std::string achievedDescription;
    std::string unachievedDescription;
    bool hidden = false;
    int32_t maximumPoints = 0;
    virtual void loadImage(GKImageCompletion completion) = 0;
};

class GKAchievement : public NSObject
{
public:
    static GKAchievement* initWithIdentifier(const std::string& identifier);
    std::string identifier;
    double percentComplete = 0.0;
    bool completed = false;
    bool hidden = false;
    int64_t lastReportedDate = 0;  // seconds since 1970
    bool showsCompletionBanner = false;
};

class GKScore : public NSObject
{
public:
    static GKScore* initWithLeaderboardIdentifier(const std::string& identifier);
    ~GKScore() override;
    std::string leaderboardIdentifier;
    int64_t value = 0;
    std::string formattedValue;
    int64_t date = 0;  // seconds since 1970
    GKPlayer* player = nullptr;  // retained; null when the score names only an id
    std::string playerID;
    int32_t rank = 0;
};

using GKScoresCompletion = std::function<void(const std::vector<GKScore*>& scores, NSError* error)>;

enum GKLeaderboardTimeScope : int32_t
{
    GKLeaderboardTimeScopeToday = 0,
    GKLeaderboardTimeScopeWeek = 1,
    GKLeaderboardTimeScopeAllTime = 2
};

class GKLeaderboard : public NSObject
{
public:
    ~GKLeaderboard() override;
    std::string identifier;
    int32_t timeScope = GKLeaderboardTimeScopeAllTime;
    int32_t playerScope = 0;
    int32_t rangeLocation = 1;
    int32_t rangeLength = 10;
    // Filled by a load.
    GKScore* localPlayerScore = nullptr;  // retained
    int32_t maxRange = 0;
    std::string title;
    virtual bool isLoading() const = 0;
    virtual void loadScores(GKScoresCompletion completion) = 0;
};

// The Game Center screen. Finishing it calls the delegate's
// gameCenterViewControllerDidFinish.
class GKGameCenterViewController : public NSObject
{
public:
    int32_t viewState = 0;  // 0 leaderboards, 1 achievements
    std::string leaderboardIdentifier;
    std::string leaderboardCategory;  // the older name of the identifier
    int32_t leaderboardTimeScope = GKLeaderboardTimeScopeAllTime;
    // Whether the leaderboard identifier property exists (else the category).
    bool respondsToLeaderboardIdentifier = true;
    std::function<void(GKGameCenterViewController*)> gameCenterControllerDelegate;
    // What the user's "Done" does.
    void Finish()
    {
        if (gameCenterControllerDelegate)
            gameCenterControllerDelegate(this);
    }
};

// The framework's class-level operations and constructors of the classes
// that need the platform.
class HostGameKit
{
public:
    virtual ~HostGameKit() = default;
    // `[GKLocalPlayer localPlayer]`: not owned.
    virtual GKLocalPlayer* localPlayer() = 0;
    virtual void loadPlayersForIdentifiers(const std::vector<std::string>& identifiers, GKPlayersCompletion completion) = 0;
    virtual void loadAchievementDescriptions(std::function<void(const std::vector<GKAchievementDescription*>&, NSError*)> completion) = 0;
    virtual void loadAchievements(std::function<void(const std::vector<GKAchievement*>&, NSError*)> completion) = 0;
    virtual void reportAchievements(const std::vector<GKAchievement*>& achievements, GKErrorCompletion completion) = 0;
    virtual void resetAchievements(GKErrorCompletion completion) = 0;
    virtual void reportScores(const std::vector<GKScore*>& scores, GKErrorCompletion completion) = 0;
    // A new leaderboard (owned by the caller), for those players or none.
    virtual GKLeaderboard* newLeaderboard(const std::vector<GKPlayer*>* players) = 0;
    virtual GKGameCenterViewController* newGameCenterViewController() = 0;
};

// Loads the framework bundle (on this host: records the attempt and answers
// whether a GameKit service is installed).
bool LoadHostFrameworkBundle(const char* path);
int GetHostFrameworkBundleLoadCount();

// Installs a service (not owned) and registers the classes "GKScore",
// "GKAchievement", "GKAchievementDescription", "GKLeaderboard", "GKPlayer",
// "GKGameCenterViewController" and "GKLocalPlayer" with the class runtime;
// `withoutLocalPlayer` leaves "GKLocalPlayer" out (a framework too old for
// Game Center). Uninstall removes them again.
void InstallHostGameKit(HostGameKit* service, bool withoutLocalPlayer = false);
void UninstallHostGameKit();
// The installed service; null when none.
HostGameKit* GetHostGameKit();
