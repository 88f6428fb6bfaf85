#pragma once
// The native functions behind the script classes GameCenterPlatform and
// GcLeaderboard: managed strings become zero-terminated UTF-8 (null for a
// null string), string arrays become lists, and the Game Center operations
// (GameCenterScriptingGlue.h) do the work.
#include <cstdint>
#include "Runtime/Scripting/ScriptingForward.h"

namespace GameCenterPlatform_Bindings
{
void Authenticate();
bool GetAuthenticated();
ScriptingStringPtr Internal_UserName();
ScriptingStringPtr Internal_UserID();
bool GetIsUnderage();
ScriptingObjectPtr GetUserImage();
void LoadFriends(ScriptingObjectPtr callback);
void Internal_LoadUsers(ScriptingArrayPtr userIds, ScriptingObjectPtr callback);
void InternalLoadAchievementDescriptions(ScriptingObjectPtr callback);
void InternalLoadAchievements(ScriptingObjectPtr callback);
void InternalReportProgress(ScriptingStringPtr id, double progress, ScriptingObjectPtr callback);
void ResetAllAchievements();
void ShowDefaultAchievementBanner(bool value);
void InternalReportScore(int64_t score, ScriptingStringPtr category, ScriptingObjectPtr callback);
void InternalLoadScores(ScriptingStringPtr category, ScriptingObjectPtr callback);
void Internal_ShowAchievementsUI();
void Internal_ShowLeaderboardUI();
void ShowSpecificLeaderboardUI(ScriptingStringPtr leaderboardId, int32_t timeScope);
}  // namespace GameCenterPlatform_Bindings

namespace GcLeaderboard_Bindings
{
void* GcLeaderboard_LoadScores(ScriptingObjectPtr scriptObject, ScriptingStringPtr category, int32_t from, int32_t count,
                               ScriptingArrayPtr userIds, int32_t playerScope, int32_t timeScope, ScriptingObjectPtr callback);
bool GcLeaderboard_Loading(void* record);
void GcLeaderboard_Dispose(void* record);
}  // namespace GcLeaderboard_Bindings

// Registers every binding under its script name
// ("NuvexEngine.SocialPlatforms.GameCenter.GameCenterPlatform::Authenticate", ...).
void RegisterGameCenterInternalCalls();
