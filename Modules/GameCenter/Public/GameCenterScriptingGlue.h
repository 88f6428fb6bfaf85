#pragma once
// The native side of the Game Center social platform, as the script API's
// bindings (GameCenterPlatform, GcLeaderboard) reach it. Results go back to
// script code by calling static methods of GameCenterPlatform (its method
// table, GameCenterScriptingClasses.h): some at once, from the platform's
// completion thread attached to the script runtime for the call; the rest
// through a queue that "PostLateUpdate/ExecuteGameCenterCallbacks" drains one
// entry per frame on the main thread.
//
// GameKit is optional: it is loaded on first need and its classes looked up
// by name; without it every query answers the not-supported defaults.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>
#include "Runtime/Scripting/ScriptingForward.h"

// The records handed to script code, laid out as the module's value types.
struct GcUserProfileData
{
    ScriptingStringPtr userName;
    ScriptingStringPtr userID;
    int32_t isFriend;
    ScriptingObjectPtr image;  // texture
};

struct GcAchievementDescriptionData
{
    ScriptingStringPtr identifier;
    ScriptingStringPtr title;
    ScriptingObjectPtr image;  // null when sent
    ScriptingStringPtr achievedDescription;
    ScriptingStringPtr unachievedDescription;
    int32_t hidden;
    int32_t points;
};

struct GcAchievementData
{
    ScriptingStringPtr identifier;
    double percentCompleted;
    int32_t completed;
    int32_t hidden;
    int32_t lastReportedDate;  // seconds since 1970
};

struct GcScoreData
{
    ScriptingStringPtr category;
    int32_t valueLow;
    int32_t valueHigh;
    int32_t date;  // seconds since 1970
    ScriptingStringPtr formattedValue;
    ScriptingStringPtr playerID;
    int32_t rank;
};

class NSObject;

namespace GameCenter
{
class GcLocalUser
{
public:
    // Created on first use (loading GameKit when needed); lives for the process.
    static GcLocalUser& GetInstance();

    bool IsSupported() const { return m_Supported; }
    // "AuthenticateCallbackWrapper"(0, "GameCenter is not supported") or
    // (1, null) at once; otherwise the platform's authentication runs and its
    // result is queued.
    void Authenticate();
    bool GetAuthenticated() const;
    // Empty when not supported or absent.
    std::string GetUserName() const;
    std::string GetUserID() const;
    bool GetIsUnderage() const;
    // The stored photo when authenticated and present; otherwise a new
    // default image, which is stored.
    ScriptingObjectPtr GetUserImage();
    // Friends, then "TriggerFriendsCallbackWrapper"(callback, 1) queued.
    void LoadFriends(ScriptingObjectPtr callback);
    // Other users by id, then "TriggerUsersCallbackWrapper"(callback) queued.
    static void LoadUsers(const std::vector<std::string>& userIds, ScriptingObjectPtr callback);

    // The photo stored by authentication (null until then or without textures).
    ScriptingObjectPtr GetStoredImage() const;
    void SetStoredImage(ScriptingObjectPtr image);

private:
    GcLocalUser();
    bool m_Supported = false;
};

class GcAchievementDescription
{
public:
    static void LoadAchievementDescriptions(ScriptingObjectPtr callback);
    static void ShowAchievementsUI();
};

class GcAchievement
{
public:
    static void LoadAchievements(ScriptingObjectPtr callback);
    // `identifier` null reads as empty.
    static void ReportProgress(const char* identifier, double progress, ScriptingObjectPtr callback);
    static void ResetAllAchievements();
    static void ShowDefaultAchievementBanner(bool show);
};

class GcScore
{
public:
    static void ReportScore(int64_t score, const char* leaderboardId, ScriptingObjectPtr callback);
    // The top score (range 1 to 1) over all time.
    static void LoadScores(const char* leaderboardId, ScriptingObjectPtr callback);
};

// The native record behind a script GcLeaderboard.
class GcLeaderboard
{
public:
    // GcLeaderboard_LoadScores: a new record (the caller owns it until
    // Dispose) for the script object, loading at once.
    static GcLeaderboard* LoadScores(ScriptingObjectPtr scriptObject, const char* category, int32_t from, int32_t count,
                                     const std::vector<std::string>* userIds, int32_t playerScope, int32_t timeScope,
                                     ScriptingObjectPtr callback);
    // Whether the platform leaderboard is loading; false before it exists.
    bool Loading() const;
    // Releases the platform leaderboard and frees the record.
    void Dispose();
    // The leaderboards screen; a null or empty id shows them all.
    static void ShowLeaderboardUI(const char* leaderboardId, int32_t timeScope);

    NSObject* GetPlatformLeaderboard() const;

private:
    GcLeaderboard() = default;
    ~GcLeaderboard();

public:
    struct State;

private:
    std::shared_ptr<State> m_State;
};

// The queue dispatch: delivers at most one queued script call.
void ExecuteGameCenterCallbacks();
// Queued calls not delivered yet.
int GetGameCenterQueuedCallbackCount();
// Stores ExecuteGameCenterCallbacks in "PostLateUpdate/ExecuteGameCenterCallbacks".
void InstallGameCenterPlayerLoopHook();

// What the module needs of the shell: presenting a view controller from the
// root view controller (animated), dismissing it, and the player's focus.
struct GameCenterShellHooks
{
    void (*presentViewController)(NSObject* viewController) = nullptr;
    void (*dismissViewController)(NSObject* viewController) = nullptr;
    void (*setPlayerFocus)(bool focused) = nullptr;
};
void SetGameCenterShellHooks(const GameCenterShellHooks& hooks);
const GameCenterShellHooks& GetGameCenterShellHooks();

// What the module needs of textures and image decoding: a new 32-bit colour
// texture of an image's size in points with its PNG loaded, and the blank
// 76 x 76 default user image. Until they are installed, photos and images are
// null and each image load is only counted.
struct GameCenterTextureServices
{
    ScriptingObjectPtr (*createTextureFromPNG)(int32_t width, int32_t height, const uint8_t* png, size_t length) = nullptr;
    ScriptingObjectPtr (*createDefaultUserImage)() = nullptr;
};
void SetGameCenterTextureServices(const GameCenterTextureServices& services);
// Images that arrived from the platform (photos and description images).
int32_t GetGameCenterImageLoadCount();

// Tests: forgets the local user, the achievement cache, the banner switch,
// the screen wrappers and the queue, so that the next use loads GameKit again.
void ResetGameCenterForTests();
}  // namespace GameCenter
