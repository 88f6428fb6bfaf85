#pragma once
// The Game Center module's managed classes: GameCenterPlatform with the 21
// static methods the native side calls (or only looks up), and the four
// record types it fills. Built on first use, rebuilt at every load of the
// script assemblies and freed when they are unloaded; missing entries are
// reported ("Unable to find type [%s]%s.%s", "Unable to find method %s in
// [%s]%s.%s") and stay null.
//
// The module's five script-class proxies register with the proxy registry
// through start-up nodes linked when the program loads.
#include "Runtime/Scripting/ScriptingClassTable.h"

struct ScriptingProxyModule;

inline constexpr const char* kGameCenterAssembly = "NuvexEngine.GameCenterModule.dll";
inline constexpr const char* kGameCenterNamespace = "NuvexEngine.SocialPlatforms.GameCenter";

#define NUVEX_GAMECENTER_SCRIPTING_CLASSES(CLASS, METHOD) \
    CLASS(gameCenterPlatform, Required, "NuvexEngine.SocialPlatforms.GameCenter", "GameCenterPlatform") \
    METHOD(authenticateCallbackWrapper, Required, "NuvexEngine.SocialPlatforms.GameCenter", "GameCenterPlatform", "AuthenticateCallbackWrapper") \
    METHOD(clearFriends, Required, "NuvexEngine.SocialPlatforms.GameCenter", "GameCenterPlatform", "ClearFriends") \
    METHOD(clearUsers, Required, "NuvexEngine.SocialPlatforms.GameCenter", "GameCenterPlatform", "ClearUsers") \
    METHOD(setFriends, Required, "NuvexEngine.SocialPlatforms.GameCenter", "GameCenterPlatform", "SetFriends") \
    METHOD(setUser, Required, "NuvexEngine.SocialPlatforms.GameCenter", "GameCenterPlatform", "SetUser") \
    METHOD(setFriendImage, Required, "NuvexEngine.SocialPlatforms.GameCenter", "GameCenterPlatform", "SetFriendImage") \
    METHOD(setUserImage, Required, "NuvexEngine.SocialPlatforms.GameCenter", "GameCenterPlatform", "SetUserImage") \
    METHOD(triggerFriendsCallbackWrapper, Required, "NuvexEngine.SocialPlatforms.GameCenter", "GameCenterPlatform", "TriggerFriendsCallbackWrapper") \
    METHOD(triggerUsersCallbackWrapper, Required, "NuvexEngine.SocialPlatforms.GameCenter", "GameCenterPlatform", "TriggerUsersCallbackWrapper") \
    METHOD(clearAchievementDescriptions, Required, "NuvexEngine.SocialPlatforms.GameCenter", "GameCenterPlatform", "ClearAchievementDescriptions") \
    METHOD(setAchievementDescription, Required, "NuvexEngine.SocialPlatforms.GameCenter", "GameCenterPlatform", "SetAchievementDescription") \
    METHOD(setAchievementDescriptionImage, Required, "NuvexEngine.SocialPlatforms.GameCenter", "GameCenterPlatform", "SetAchievementDescriptionImage") \
    METHOD(triggerAchievementDescriptionCallback, Required, "NuvexEngine.SocialPlatforms.GameCenter", "GameCenterPlatform", "TriggerAchievementDescriptionCallback") \
    METHOD(achievementCallbackWrapper, Required, "NuvexEngine.SocialPlatforms.GameCenter", "GameCenterPlatform", "AchievementCallbackWrapper") \
    METHOD(progressCallbackWrapper, Required, "NuvexEngine.SocialPlatforms.GameCenter", "GameCenterPlatform", "ProgressCallbackWrapper") \
    METHOD(scoreCallbackWrapper, Required, "NuvexEngine.SocialPlatforms.GameCenter", "GameCenterPlatform", "ScoreCallbackWrapper") \
    METHOD(scoreLoaderCallbackWrapper, Required, "NuvexEngine.SocialPlatforms.GameCenter", "GameCenterPlatform", "ScoreLoaderCallbackWrapper") \
    METHOD(leaderboardCallbackWrapper, Required, "NuvexEngine.SocialPlatforms.GameCenter", "GameCenterPlatform", "LeaderboardCallbackWrapper") \
    METHOD(triggerResetAchievementCallback, Required, "NuvexEngine.SocialPlatforms.GameCenter", "GameCenterPlatform", "TriggerResetAchievementCallback") \
    METHOD(populateLocalUser, Required, "NuvexEngine.SocialPlatforms.GameCenter", "GameCenterPlatform", "PopulateLocalUser") \
    METHOD(safeSetUserImage, Required, "NuvexEngine.SocialPlatforms.GameCenter", "GameCenterPlatform", "SafeSetUserImage") \
    CLASS(gcAchievementData, Required, "NuvexEngine.SocialPlatforms.GameCenter", "GcAchievementData") \
    CLASS(gcAchievementDescriptionData, Required, "NuvexEngine.SocialPlatforms.GameCenter", "GcAchievementDescriptionData") \
    CLASS(gcScoreData, Required, "NuvexEngine.SocialPlatforms.GameCenter", "GcScoreData") \
    CLASS(gcUserProfileData, Required, "NuvexEngine.SocialPlatforms.GameCenter", "GcUserProfileData")

struct GameCenterScriptingClasses
{
    NUVEX_GAMECENTER_SCRIPTING_CLASSES(NUVEX_SCRIPTING_TABLE_CLASS_FIELD, NUVEX_SCRIPTING_TABLE_METHOD_FIELD)
};

// The current table, built first when there is none.
GameCenterScriptingClasses* GetGameCenterScriptingClasses();
void BuildGameCenterScriptingClasses();
void ReleaseGameCenterScriptingClasses();

// The module's proxies in registration order.
const ScriptingProxyModule& GetGameCenterScriptingProxyModule();
