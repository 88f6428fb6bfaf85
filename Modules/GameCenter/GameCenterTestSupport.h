#pragma once
// Test support for the Game Center module (included by its tests only): the
// script side the module calls, recording every call as a line of text, and
// a fake GameKit whose completions the tests fire by hand.
#include <functional>
#include <map>
#include <string>
#include <vector>
#include "Modules/GameCenter/Public/GameCenterScriptingGlue.h"
#include "Platform/Host/iOS/HostGameKit.h"
#include "Runtime/Scripting/ScriptClass.h"

namespace gamecentertests
{
std::vector<std::string>& Calls();

// A script callback: an object with a number to tell callbacks apart.
class GcTestCallback : public ScriptingObject
{
public:
    int32_t id;
};
ScriptingObjectPtr NewCallback(int32_t id);
std::string Describe(ScriptingObjectPtr object);

class GameCenterPlatform : public ScriptingObject
{
public:
    static void AuthenticateCallbackWrapper(int32_t result, ScriptingStringPtr error);
    static void ClearFriends(int32_t count);
    static void ClearUsers(int32_t count);
    static void SetFriends(GcUserProfileData data, int32_t index);
    static void SetUser(GcUserProfileData data, int32_t index);
    static void SetFriendImage(ScriptingObject* texture, int32_t index);
    static void SetUserImage(ScriptingObject* texture, int32_t index);
    static void TriggerFriendsCallbackWrapper(ScriptingObject* callback, int32_t result);
    static void TriggerUsersCallbackWrapper(ScriptingObject* callback);
    static void ClearAchievementDescriptions(int32_t count);
    static void SetAchievementDescription(GcAchievementDescriptionData data, int32_t index);
    static void SetAchievementDescriptionImage(ScriptingObject* texture, int32_t index);
    static void TriggerAchievementDescriptionCallback(ScriptingObject* callback);
    static void AchievementCallbackWrapper(ScriptingObject* callback, ScriptingArrayOf<GcAchievementData>* achievements);
    static void ProgressCallbackWrapper(ScriptingObject* callback, int32_t success);
    static void ScoreCallbackWrapper(ScriptingObject* callback, int32_t success);
    static void ScoreLoaderCallbackWrapper(ScriptingObject* callback, ScriptingArrayOf<GcScoreData>* scores);
    static void LeaderboardCallbackWrapper(ScriptingObject* callback, int32_t success);
    static void TriggerResetAchievementCallback(int32_t success);
    static void PopulateLocalUser() {}
    // SafeSetUserImage is left out: its lookup is reported.
};

class GcLeaderboard : public ScriptingObject
{
public:
    void SetScores(ScriptingArrayOf<GcScoreData>* scores);
    void SetLocalScore(GcScoreData score);
    void SetMaxRange(ScriptingObject* boxed);
    void SetTitle(ScriptingStringPtr title);
};

std::string DescribeScore(const GcScoreData& score);

// ---------------------------------------------------------------------------
// Fake GameKit
// ---------------------------------------------------------------------------

class FakePlayer final : public GKPlayer
{
public:
    void loadPhotoForSize(GKPhotoSize, GKImageCompletion completion) override;
};

class FakeLocalPlayer final : public GKLocalPlayer
{
public:
    bool authenticated = false;
    bool underage = false;
    bool newFriendApi = true;
    GKAuthenticateHandler handler;
    std::vector<GKPlayer*> friendPlayers;
    std::vector<std::string> friendIds;
    bool isAuthenticated() const override { return authenticated; }
    bool isUnderage() const override { return underage; }
    void setAuthenticateHandler(GKAuthenticateHandler h) override { handler = std::move(h); }
    bool respondsToLoadFriendPlayers() const override { return newFriendApi; }
    void loadFriendPlayers(GKPlayersCompletion completion) override { completion(friendPlayers, nullptr); }
    void loadFriends(GKIdentifiersCompletion completion) override { completion(friendIds, nullptr); }
    void loadPhotoForSize(GKPhotoSize, GKImageCompletion completion) override;
};

class FakeDescription final : public GKAchievementDescription
{
public:
    void loadImage(GKImageCompletion completion) override;
};

class FakeLeaderboard final : public GKLeaderboard
{
public:
    bool loading = false;
    GKScoresCompletion pending;
    bool isLoading() const override { return loading; }
    void loadScores(GKScoresCompletion completion) override
    {
        loading = true;
        pending = std::move(completion);
    }
};

// A pending image completion and whose it is.
struct PendingImage
{
    std::string owner;
    GKImageCompletion completion;
};

class FakeGameKit final : public HostGameKit
{
public:
    FakeGameKit();
    ~FakeGameKit() override;

    GKLocalPlayer* localPlayer() override { return local; }
    void loadPlayersForIdentifiers(const std::vector<std::string>& ids, GKPlayersCompletion completion) override;
    void loadAchievementDescriptions(std::function<void(const std::vector<GKAchievementDescription*>&, NSError*)> completion) override;
    void loadAchievements(std::function<void(const std::vector<GKAchievement*>&, NSError*)> completion) override;
    void reportAchievements(const std::vector<GKAchievement*>& achievements, GKErrorCompletion completion) override;
    void resetAchievements(GKErrorCompletion completion) override { completion(resetError); }
    void reportScores(const std::vector<GKScore*>& scores, GKErrorCompletion completion) override;
    GKLeaderboard* newLeaderboard(const std::vector<GKPlayer*>* players) override;
    GKGameCenterViewController* newGameCenterViewController() override;

    FakePlayer* AddPlayer(const std::string& id, const std::string& alias, bool isFriend = false);
    FakeDescription* AddDescription(const std::string& id, const std::string& title);
    GKAchievement* AddAchievement(const std::string& id, double percent);
    // Fires the pending image completions of one owner (player id or
    // description id), with a PNG image of 10 x 12 points.
    void ArrivePhotos(const std::string& owner);

    FakeLocalPlayer* local;
    std::map<std::string, FakePlayer*> players;
    std::vector<GKAchievementDescription*> descriptions;
    std::vector<GKAchievement*> achievements;
    NSError* descriptionsError = nullptr;
    NSError* achievementsError = nullptr;
    NSError* playersError = nullptr;
    NSError* reportError = nullptr;
    NSError* resetError = nullptr;
    int achievementLoads = 0;
    std::vector<std::string> reported;  // "id percent banner" or "score board value"
    std::vector<FakeLeaderboard*> leaderboards;
    std::vector<int> leaderboardPlayerCounts;  // -1 without players
    std::vector<GKGameCenterViewController*> viewControllers;
    std::vector<PendingImage> pendingImages;
    // New view controllers know only the older leaderboard category.
    bool oldViewControllers = false;
    // loadPlayersForIdentifiers answers at once unless held.
    bool holdPlayerLoads = false;
    std::vector<std::function<void()>> heldPlayerLoads;
};
FakeGameKit* CurrentKit();

// Shell hooks that record into Calls().
GameCenter::GameCenterShellHooks RecordingShellHooks();
}  // namespace gamecentertests
