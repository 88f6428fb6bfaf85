#include "Modules/GameCenter/GameCenterBindings.h"
#include <string>
#include <vector>
#include "Modules/GameCenter/Public/GameCenterScriptingGlue.h"
#include "Runtime/Scripting/ScriptingApi.h"

namespace
{
// Null stays null: the operations read a missing text as they document.
struct GameCenterBindingText
{
    explicit GameCenterBindingText(ScriptingStringPtr text) : isNull(text == nullptr), utf8(text != nullptr ? ScriptingStringToUtf8(text) : "") {}
    const char* Get() const { return isNull ? nullptr : utf8.c_str(); }
    bool isNull;
    std::string utf8;
};

std::vector<std::string> GameCenterBindingStrings(ScriptingArrayPtr array)
{
    std::vector<std::string> result;
    const int length = ScriptingArrayLength(array);
    for (int i = 0; i < length; ++i)
    {
        ScriptingStringPtr text = reinterpret_cast<ScriptingStringPtr>(ScriptingArrayGetObject(array, i));
        result.push_back(text != nullptr ? ScriptingStringToUtf8(text) : std::string());
    }
    return result;
}

ScriptingStringPtr GameCenterBindingString(const std::string& text)
{
    return ScriptingStringNewWithLength(text.c_str(), text.size());
}
}  // namespace

namespace GameCenterPlatform_Bindings
{
void Authenticate() { GameCenter::GcLocalUser::GetInstance().Authenticate(); }
bool GetAuthenticated() { return GameCenter::GcLocalUser::GetInstance().GetAuthenticated(); }
ScriptingStringPtr Internal_UserName() { return GameCenterBindingString(GameCenter::GcLocalUser::GetInstance().GetUserName()); }
ScriptingStringPtr Internal_UserID() { return GameCenterBindingString(GameCenter::GcLocalUser::GetInstance().GetUserID()); }
bool GetIsUnderage() { return GameCenter::GcLocalUser::GetInstance().GetIsUnderage(); }
ScriptingObjectPtr GetUserImage() { return GameCenter::GcLocalUser::GetInstance().GetUserImage(); }
void LoadFriends(ScriptingObjectPtr callback) { GameCenter::GcLocalUser::GetInstance().LoadFriends(callback); }

void Internal_LoadUsers(ScriptingArrayPtr userIds, ScriptingObjectPtr callback)
{
    GameCenter::GcLocalUser::LoadUsers(GameCenterBindingStrings(userIds), callback);
}

void InternalLoadAchievementDescriptions(ScriptingObjectPtr callback)
{
    GameCenter::GcAchievementDescription::LoadAchievementDescriptions(callback);
}

void InternalLoadAchievements(ScriptingObjectPtr callback) { GameCenter::GcAchievement::LoadAchievements(callback); }

void InternalReportProgress(ScriptingStringPtr id, double progress, ScriptingObjectPtr callback)
{
    GameCenter::GcAchievement::ReportProgress(GameCenterBindingText(id).utf8.c_str(), progress, callback);
}

void ResetAllAchievements() { GameCenter::GcAchievement::ResetAllAchievements(); }
void ShowDefaultAchievementBanner(bool value) { GameCenter::GcAchievement::ShowDefaultAchievementBanner(value); }

void InternalReportScore(int64_t score, ScriptingStringPtr category, ScriptingObjectPtr callback)
{
    GameCenterBindingText text(category);
    GameCenter::GcScore::ReportScore(score, text.Get(), callback);
}

void InternalLoadScores(ScriptingStringPtr category, ScriptingObjectPtr callback)
{
    GameCenterBindingText text(category);
    GameCenter::GcScore::LoadScores(text.Get(), callback);
}

void Internal_ShowAchievementsUI() { GameCenter::GcAchievementDescription::ShowAchievementsUI(); }
void Internal_ShowLeaderboardUI() { GameCenter::GcLeaderboard::ShowLeaderboardUI(nullptr, 2); }

void ShowSpecificLeaderboardUI(ScriptingStringPtr leaderboardId, int32_t timeScope)
{
    GameCenterBindingText text(leaderboardId);
    GameCenter::GcLeaderboard::ShowLeaderboardUI(text.Get(), timeScope);
}
}  // namespace GameCenterPlatform_Bindings

namespace GcLeaderboard_Bindings
{
void* GcLeaderboard_LoadScores(ScriptingObjectPtr scriptObject, ScriptingStringPtr category, int32_t from, int32_t count,
                               ScriptingArrayPtr userIds, int32_t playerScope, int32_t timeScope, ScriptingObjectPtr callback)
{
    GameCenterBindingText text(category);
    std::vector<std::string> ids = GameCenterBindingStrings(userIds);
    return GameCenter::GcLeaderboard::LoadScores(scriptObject, text.Get(), from, count, userIds != nullptr ? &ids : nullptr, playerScope,
                                                 timeScope, callback);
}

bool GcLeaderboard_Loading(void* record)
{
    return record != nullptr && static_cast<GameCenter::GcLeaderboard*>(record)->Loading();
}

void GcLeaderboard_Dispose(void* record)
{
    if (record != nullptr)
        static_cast<GameCenter::GcLeaderboard*>(record)->Dispose();
}
}  // namespace GcLeaderboard_Bindings

void RegisterGameCenterInternalCalls()
{
#define NUVEX_GAMECENTER_ICALL(name) \
    AddInternalCall("NuvexEngine.SocialPlatforms.GameCenter.GameCenterPlatform::" #name, \
                    reinterpret_cast<const void*>(&GameCenterPlatform_Bindings::name))
    NUVEX_GAMECENTER_ICALL(Authenticate);
    NUVEX_GAMECENTER_ICALL(GetAuthenticated);
    NUVEX_GAMECENTER_ICALL(Internal_UserName);
    NUVEX_GAMECENTER_ICALL(Internal_UserID);
    NUVEX_GAMECENTER_ICALL(GetIsUnderage);
    NUVEX_GAMECENTER_ICALL(GetUserImage);
    NUVEX_GAMECENTER_ICALL(LoadFriends);
    NUVEX_GAMECENTER_ICALL(Internal_LoadUsers);
    NUVEX_GAMECENTER_ICALL(InternalLoadAchievementDescriptions);
    NUVEX_GAMECENTER_ICALL(InternalLoadAchievements);
    NUVEX_GAMECENTER_ICALL(InternalReportProgress);
    NUVEX_GAMECENTER_ICALL(ResetAllAchievements);
    NUVEX_GAMECENTER_ICALL(ShowDefaultAchievementBanner);
    NUVEX_GAMECENTER_ICALL(InternalReportScore);
    NUVEX_GAMECENTER_ICALL(InternalLoadScores);
    NUVEX_GAMECENTER_ICALL(Internal_ShowAchievementsUI);
    NUVEX_GAMECENTER_ICALL(Internal_ShowLeaderboardUI);
    NUVEX_GAMECENTER_ICALL(ShowSpecificLeaderboardUI);
#undef NUVEX_GAMECENTER_ICALL
#define NUVEX_GCLEADERBOARD_ICALL(name) \
    AddInternalCall("NuvexEngine.SocialPlatforms.GameCenter.GcLeaderboard::" #name, \
                    reinterpret_cast<const void*>(&GcLeaderboard_Bindings::name))
    NUVEX_GCLEADERBOARD_ICALL(GcLeaderboard_LoadScores);
    NUVEX_GCLEADERBOARD_ICALL(GcLeaderboard_Loading);
    NUVEX_GCLEADERBOARD_ICALL(GcLeaderboard_Dispose);
#undef NUVEX_GCLEADERBOARD_ICALL
}
