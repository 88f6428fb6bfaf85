#include "Modules/GameCenter/Public/GameCenterScriptingGlue.h"
#include <atomic>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <utility>
#include "Modules/GameCenter/GameCenterScriptingClasses.h"
#include "Platform/Host/iOS/HostGameKit.h"
#include "Runtime/BaseClasses/PlayerLoopCallbacks.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Scripting/ScriptMethodCall.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "Runtime/Threads/Mutex.h"

namespace GameCenter
{
namespace
{
// ---------------------------------------------------------------------------
// Calls into script code
// ---------------------------------------------------------------------------

using GcMethodField = ScriptingMethodPtr GameCenterScriptingClasses::*;

// Completion handlers run on platform threads: each call into script code
// attaches its thread for the call.
class GcThreadAttachScope
{
public:
    GcThreadAttachScope()
    {
        if (!ScriptingThreadIsAttached())
            ScriptingThreadAttachIfNeeded();
    }
    ~GcThreadAttachScope() { ScriptingThreadDetachIfNeeded(); }
    GcThreadAttachScope(const GcThreadAttachScope&) = delete;
    GcThreadAttachScope& operator=(const GcThreadAttachScope&) = delete;
};

// A script object kept alive by a strong handle while a platform request
// that will answer it is under way; freed with the last holder.
class GcScriptObjectRef
{
public:
    explicit GcScriptObjectRef(ScriptingObjectPtr object)
        : m_Handle(object != nullptr ? ScriptingGCHandleNew(object, false) : kScriptingGCHandleNone) {}
    ~GcScriptObjectRef()
    {
        if (m_Handle != kScriptingGCHandleNone)
            ScriptingGCHandleFree(m_Handle);
    }
    GcScriptObjectRef(const GcScriptObjectRef&) = delete;
    GcScriptObjectRef& operator=(const GcScriptObjectRef&) = delete;
    ScriptingObjectPtr Get() const { return m_Handle != kScriptingGCHandleNone ? ScriptingGCHandleGetTarget(m_Handle) : nullptr; }

private:
    ScriptingGCHandle m_Handle;
};
using GcCallback = std::shared_ptr<GcScriptObjectRef>;

GcCallback GcKeepCallback(ScriptingObjectPtr callback)
{
    return std::make_shared<GcScriptObjectRef>(callback);
}

template<typename AddArguments>
void GcCallNow(GcMethodField field, AddArguments&& addArguments)
{
    GcThreadAttachScope attach;
    GameCenterScriptingClasses* table = GetGameCenterScriptingClasses();
    if (table == nullptr || table->*field == nullptr)
        return;
    ScriptMethodCall call;
    call.InitWithMethod(table->*field);
    addArguments(call);
    InvokeScriptMethod(call, nullptr);
}

// A queued call keeps no managed reference outside the collector's sight:
// its callback is held by a strong handle and its other arguments are native
// values turned into script values when the call is delivered.
struct GcQueuedArgument
{
    bool isString;
    int32_t value;
    bool nullString;
    std::string text;
};

struct GcQueuedCall
{
    GcMethodField method;
    const char* name;
    ScriptingGCHandle callback;  // strong; none when the method takes no callback
    bool passesCallback;
    std::vector<GcQueuedArgument> arguments;
};

struct GcQueue
{
    Mutex mutex;
    std::deque<GcQueuedCall> entries;
};

GcQueue& GetGcQueue()
{
    static GcQueue s_Queue;
    return s_Queue;
}

GcQueuedArgument GcIntArgument(int32_t value)
{
    return {false, value, false, std::string()};
}

GcQueuedArgument GcStringArgument(const char* text)
{
    return {true, 0, text == nullptr, text != nullptr ? std::string(text) : std::string()};
}

void GcEnqueue(GcMethodField method, const char* name, const GcCallback* callback, std::vector<GcQueuedArgument> arguments)
{
    GcQueuedCall entry{method, name, kScriptingGCHandleNone, callback != nullptr, std::move(arguments)};
    if (callback != nullptr && *callback && (*callback)->Get() != nullptr)
    {
        GcThreadAttachScope attach;
        entry.callback = ScriptingGCHandleNew((*callback)->Get(), false);
    }
    GcQueue& queue = GetGcQueue();
    Mutex::AutoLock lock(queue.mutex);
    queue.entries.push_back(std::move(entry));
}

// ---------------------------------------------------------------------------
// The framework, the shell and textures
// ---------------------------------------------------------------------------

struct GcFramework
{
    bool loaded = false;
    Class localPlayerClass = nullptr;
    Class playerClass = nullptr;
    Class scoreClass = nullptr;
    Class achievementClass = nullptr;
    Class achievementDescriptionClass = nullptr;
    Class leaderboardClass = nullptr;
    Class viewControllerClass = nullptr;
    HostGameKit* kit = nullptr;
};

std::mutex s_GcFrameworkMutex;
GcFramework s_GcFramework;

// Loads the bundle once and looks the classes up by name; a missing class
// stays absent.
const GcFramework& GcLoadFramework()
{
    std::lock_guard<std::mutex> lock(s_GcFrameworkMutex);
    if (!s_GcFramework.loaded)
    {
        s_GcFramework.loaded = true;
        LoadHostFrameworkBundle(kGameKitFrameworkPath);
        s_GcFramework.scoreClass = NSClassFromString("GKScore");
        s_GcFramework.achievementClass = NSClassFromString("GKAchievement");
        s_GcFramework.achievementDescriptionClass = NSClassFromString("GKAchievementDescription");
        s_GcFramework.leaderboardClass = NSClassFromString("GKLeaderboard");
        s_GcFramework.playerClass = NSClassFromString("GKPlayer");
        s_GcFramework.viewControllerClass = NSClassFromString("GKGameCenterViewController");
        s_GcFramework.localPlayerClass = NSClassFromString("GKLocalPlayer");
        s_GcFramework.kit = GetHostGameKit();
    }
    return s_GcFramework;
}

// The service, when the local-player class exists.
HostGameKit* GcKit()
{
    const GcFramework& framework = GcLoadFramework();
    return framework.localPlayerClass != nullptr ? framework.kit : nullptr;
}

GameCenterShellHooks s_GcShellHooks;
GameCenterTextureServices s_GcTextureServices;
std::atomic<int32_t> s_GcImageLoads{0};

void GcSetFocus(bool focused)
{
    if (s_GcShellHooks.setPlayerFocus != nullptr)
        s_GcShellHooks.setPlayerFocus(focused);
}

void GcPresent(NSObject* viewController)
{
    if (s_GcShellHooks.presentViewController != nullptr)
        s_GcShellHooks.presentViewController(viewController);
    GcSetFocus(false);
}

void GcDismiss(NSObject* viewController)
{
    if (s_GcShellHooks.dismissViewController != nullptr)
        s_GcShellHooks.dismissViewController(viewController);
    GcSetFocus(true);
}

ScriptingObjectPtr GcDefaultUserImage()
{
    return s_GcTextureServices.createDefaultUserImage != nullptr ? s_GcTextureServices.createDefaultUserImage() : nullptr;
}

// A photo or description image that arrived: a texture of its size in points
// with its PNG loaded; the default user image when the platform sent an
// error and no image.
ScriptingObjectPtr GcTextureFromImage(UIImage* image, NSError* error, bool defaultWhenMissing)
{
    s_GcImageLoads.fetch_add(1, std::memory_order_relaxed);
    if (image == nullptr)
        return error != nullptr && defaultWhenMissing ? GcDefaultUserImage() : nullptr;
    if (s_GcTextureServices.createTextureFromPNG == nullptr)
        return nullptr;
    const std::vector<uint8_t>& png = image->PNGRepresentation();
    return s_GcTextureServices.createTextureFromPNG(static_cast<int32_t>(image->width()), static_cast<int32_t>(image->height()),
                                                    png.data(), png.size());
}

const char* GcErrorText(NSError* error)
{
    return error != nullptr ? error->localizedDescription().c_str() : "";
}

// ---------------------------------------------------------------------------
// Local user state
// ---------------------------------------------------------------------------

std::mutex s_GcUserMutex;
GcLocalUser* s_GcLocalUser = nullptr;
ScriptingGCHandle s_GcStoredImage = kScriptingGCHandleNone;
std::atomic<bool> s_GcAuthenticationScreenUp{false};

// ---------------------------------------------------------------------------
// Users
// ---------------------------------------------------------------------------

// One load of users: its own count of photos still to come, so that
// overlapping loads each answer after their own photos.
struct GcUserLoad
{
    bool friends;
    std::function<void()> userCallback;
    size_t count;
    std::atomic<size_t> photosArrived{0};
};

void GcProcessUsers(const std::vector<GKPlayer*>& players, bool friends, std::function<void()> userCallback,
                    const std::function<bool(GKPlayer*)>& isFriend)
{
    const size_t n = players.size();
    GcCallNow(friends ? &GameCenterScriptingClasses::clearFriends : &GameCenterScriptingClasses::clearUsers,
              [&](ScriptMethodCall& call) { call.AddInt(static_cast<int32_t>(n)); });
    if (n == 0)
    {
        userCallback();
        return;
    }
    auto load = std::make_shared<GcUserLoad>();
    load->friends = friends;
    load->userCallback = std::move(userCallback);
    load->count = n;
    for (size_t i = 0; i < n; ++i)
    {
        GKPlayer* player = players[i];
        const int32_t index = static_cast<int32_t>(i);
        const bool playerIsFriend = isFriend(player);
        {
            // The call passes the record by address: it must outlive the invocation.
            GcThreadAttachScope attach;
            GcUserProfileData data{ScriptingStringNew(player->alias.c_str()), ScriptingStringNew(player->playerID.c_str()),
                                   playerIsFriend ? 1 : 0, GcDefaultUserImage()};
            GcCallNow(friends ? &GameCenterScriptingClasses::setFriends : &GameCenterScriptingClasses::setUser, [&](ScriptMethodCall& call) {
                call.AddStruct(&data);
                call.AddInt(index);
            });
        }
        player->loadPhotoForSize(GKPhotoSizeSmall, [load, index](UIImage* image, NSError* error) {
            GcCallNow(load->friends ? &GameCenterScriptingClasses::setFriendImage : &GameCenterScriptingClasses::setUserImage,
                      [&](ScriptMethodCall& call) {
                          call.AddObject(GcTextureFromImage(image, error, true));
                          call.AddInt(index);
                      });
            if (load->photosArrived.fetch_add(1, std::memory_order_acq_rel) + 1 == load->count)
                load->userCallback();
        });
    }
}

// Users by id; with `friends` every one counts as a friend.
void GcLoadUserIds(const std::vector<std::string>& ids, bool friends, std::function<void()> userCallback)
{
    HostGameKit* kit = GcKit();
    if (ids.empty() || kit == nullptr)
    {
        userCallback();
        return;
    }
    kit->loadPlayersForIdentifiers(ids, [friends, userCallback](const std::vector<GKPlayer*>& players, NSError* error) {
        if (error != nullptr || players.empty())
        {
            userCallback();
            return;
        }
        if (friends)
        {
            GcProcessUsers(players, true, userCallback, [](GKPlayer*) { return true; });
            return;
        }
        HostGameKit* kit = GcKit();
        GKLocalPlayer* local = kit != nullptr ? kit->localPlayer() : nullptr;
        if (local != nullptr && local->respondsToLoadFriendPlayers())
        {
            // The players stay ours until the friends have arrived.
            std::vector<GKPlayer*> kept(players);
            for (GKPlayer* player : kept)
                player->Retain();
            local->loadFriendPlayers([kept, userCallback](const std::vector<GKPlayer*>& friendPlayers, NSError*) {
                std::set<std::string> friendIds;
                for (GKPlayer* friendPlayer : friendPlayers)
                    friendIds.insert(friendPlayer->playerID);
                GcProcessUsers(kept, false, userCallback, [&](GKPlayer* player) { return friendIds.count(player->playerID) != 0; });
                for (GKPlayer* player : kept)
                    player->Release();
            });
            return;
        }
        GcProcessUsers(players, false, userCallback, [](GKPlayer* player) { return player->isFriend; });
    });
}

// ---------------------------------------------------------------------------
// Achievements
// ---------------------------------------------------------------------------

struct GcDescriptionLoad
{
    GcCallback callback;
    size_t count;
    std::atomic<size_t> imagesArrived{0};
};

std::mutex s_GcAchievementMutex;
std::map<std::string, GKAchievement*>* s_GcAchievementCache = nullptr;
std::atomic<bool> s_GcShowBanner{false};

void GcReplaceAchievementCache(const std::vector<GKAchievement*>& achievements, bool onlyIfAbsent)
{
    std::lock_guard<std::mutex> lock(s_GcAchievementMutex);
    if (onlyIfAbsent && s_GcAchievementCache != nullptr)
        return;
    auto* cache = new std::map<std::string, GKAchievement*>();
    for (GKAchievement* achievement : achievements)
    {
        achievement->Retain();
        auto inserted = cache->emplace(achievement->identifier, achievement);
        if (!inserted.second)
        {
            inserted.first->second->Release();
            inserted.first->second = achievement;
        }
    }
    if (s_GcAchievementCache != nullptr)
    {
        for (auto& entry : *s_GcAchievementCache)
            entry.second->Release();
        delete s_GcAchievementCache;
    }
    s_GcAchievementCache = cache;
}

void GcQueueProgress(const GcCallback& callback, bool success)
{
    GcEnqueue(&GameCenterScriptingClasses::progressCallbackWrapper, "ProgressCallbackWrapper", &callback, {GcIntArgument(success ? 1 : 0)});
}

void GcReportProgressWithCache(const std::string& identifier, double progress, const GcCallback& callback)
{
    HostGameKit* kit = GcKit();
    GKAchievement* toReport = nullptr;
    {
        std::lock_guard<std::mutex> lock(s_GcAchievementMutex);
        if (s_GcAchievementCache == nullptr)
            s_GcAchievementCache = new std::map<std::string, GKAchievement*>();
        auto found = s_GcAchievementCache->find(identifier);
        if (found != s_GcAchievementCache->end())
        {
            GKAchievement* achievement = found->second;
            if (achievement->percentComplete < 100.0 && progress > achievement->percentComplete)
            {
                achievement->showsCompletionBanner = s_GcShowBanner.load();
                achievement->percentComplete = progress;
                toReport = achievement;
                toReport->Retain();
            }
        }
        else
        {
            GKAchievement* achievement = GKAchievement::initWithIdentifier(identifier);
            achievement->percentComplete = progress;
            achievement->showsCompletionBanner = s_GcShowBanner.load();
            s_GcAchievementCache->emplace(identifier, achievement);
            toReport = achievement;
            toReport->Retain();
        }
    }
    if (toReport == nullptr || kit == nullptr)
    {
        if (toReport != nullptr)
            toReport->Release();
        GcQueueProgress(callback, false);
        return;
    }
    kit->reportAchievements({toReport}, [callback](NSError* error) { GcQueueProgress(callback, error == nullptr); });
    toReport->Release();
}

// ---------------------------------------------------------------------------
// Scores
// ---------------------------------------------------------------------------

ScriptingArrayPtr GcScoreArray(const std::vector<GKScore*>& scores, size_t count)
{
    GameCenterScriptingClasses* table = GetGameCenterScriptingClasses();
    if (table == nullptr || table->gcScoreData == nullptr)
        return nullptr;
    ScriptingArrayPtr array = ScriptingArrayNew(table->gcScoreData, sizeof(GcScoreData), count);
    for (size_t i = 0; i < count; ++i)
    {
        const GKScore* score = scores[i];
        auto* data = static_cast<GcScoreData*>(ScriptingArrayElementAddress(array, static_cast<int>(i), sizeof(GcScoreData)));
        const uint64_t value = static_cast<uint64_t>(score->value);
        data->category = ScriptingStringNew(score->leaderboardIdentifier.c_str());
        data->valueLow = static_cast<int32_t>(static_cast<uint32_t>(value));
        data->valueHigh = static_cast<int32_t>(static_cast<uint32_t>(value >> 32));
        data->date = static_cast<int32_t>(score->date);
        data->formattedValue = ScriptingStringNew(score->formattedValue.c_str());
        data->playerID = ScriptingStringNew(score->player != nullptr ? score->player->playerID.c_str() : score->playerID.c_str());
        data->rank = score->rank;
    }
    return array;
}

void GcLogScores(const std::vector<GKScore*>& scores)
{
    for (size_t i = 0; i < scores.size(); ++i)
    {
        const GKScore* score = scores[i];
        LogConsolePrintf("Nr %d: %s - %s - %lld\n", static_cast<int>(i),
                         score->player != nullptr ? score->player->playerID.c_str() : score->playerID.c_str(),
                         score->formattedValue.c_str(), static_cast<long long>(score->date));
    }
}

// ---------------------------------------------------------------------------
// Game Center screens
// ---------------------------------------------------------------------------

// The shared screen wrappers: one of each kind, from show to finish.
struct GcScreenWrapper
{
    GKGameCenterViewController* viewController = nullptr;
};
std::mutex s_GcScreenMutex;
GcScreenWrapper* s_GcAchievementWrapper = nullptr;
GcScreenWrapper* s_GcLeaderboardWrapper = nullptr;

void GcFinishScreen(GcScreenWrapper*& shared, GKGameCenterViewController* viewController)
{
    {
        std::lock_guard<std::mutex> lock(s_GcScreenMutex);
        if (shared != nullptr && shared->viewController == viewController)
        {
            delete shared;
            shared = nullptr;
        }
    }
    GcDismiss(viewController);
    viewController->Release();
}

void GcShowScreen(GcScreenWrapper*& shared, int32_t viewState, const char* leaderboardId, int32_t timeScope)
{
    HostGameKit* kit = GcKit();
    if (kit == nullptr)
        return;
    GKGameCenterViewController* viewController = kit->newGameCenterViewController();
    if (viewController == nullptr)
        return;
    {
        std::lock_guard<std::mutex> lock(s_GcScreenMutex);
        if (shared == nullptr)
            shared = new GcScreenWrapper();
        shared->viewController = viewController;
    }
    viewController->viewState = viewState;
    if (leaderboardId != nullptr && leaderboardId[0] != '\0')
    {
        if (viewController->respondsToLeaderboardIdentifier)
            viewController->leaderboardIdentifier = leaderboardId;
        else
            viewController->leaderboardCategory = leaderboardId;
        viewController->leaderboardTimeScope = timeScope;
    }
    GcScreenWrapper** sharedSlot = &shared;
    viewController->gameCenterControllerDelegate = [sharedSlot](GKGameCenterViewController* finished) {
        GcFinishScreen(*sharedSlot, finished);
    };
    GcPresent(viewController);
}
}  // namespace

// ---------------------------------------------------------------------------
// GcLocalUser
// ---------------------------------------------------------------------------

GcLocalUser::GcLocalUser()
{
    // Creating it also readies the script runtime for platform threads.
    m_Supported = GcKit() != nullptr;
}

GcLocalUser& GcLocalUser::GetInstance()
{
    std::lock_guard<std::mutex> lock(s_GcUserMutex);
    if (s_GcLocalUser == nullptr)
        s_GcLocalUser = new GcLocalUser();
    return *s_GcLocalUser;
}

void GcLocalUser::Authenticate()
{
    HostGameKit* kit = m_Supported ? GcKit() : nullptr;
    GKLocalPlayer* player = kit != nullptr ? kit->localPlayer() : nullptr;
    if (player == nullptr)
    {
        GcCallNow(&GameCenterScriptingClasses::authenticateCallbackWrapper, [](ScriptMethodCall& call) {
            call.AddInt(0);
            call.AddString("GameCenter is not supported");
        });
        return;
    }
    if (player->isAuthenticated())
    {
        GcCallNow(&GameCenterScriptingClasses::authenticateCallbackWrapper, [](ScriptMethodCall& call) {
            call.AddInt(1);
            call.AddString(nullptr);
        });
        return;
    }
    // The handler finds the local player again each time rather than keeping it.
    player->setAuthenticateHandler([](NSObject* viewController, NSError* error) {
        if (viewController != nullptr)
        {
            s_GcAuthenticationScreenUp.store(true);
            GcPresent(viewController);
            return;
        }
        if (s_GcAuthenticationScreenUp.exchange(false))
            GcSetFocus(true);
        HostGameKit* kit = GcKit();
        GKLocalPlayer* localPlayer = kit != nullptr ? kit->localPlayer() : nullptr;
        if (localPlayer != nullptr && localPlayer->isAuthenticated())
        {
            localPlayer->loadPhotoForSize(GKPhotoSizeSmall, [](UIImage* image, NSError* photoError) {
                GcThreadAttachScope attach;
                GcLocalUser::GetInstance().SetStoredImage(GcTextureFromImage(image, photoError, true));
            });
            GcEnqueue(&GameCenterScriptingClasses::authenticateCallbackWrapper, "AuthenticateCallbackWrapper", nullptr,
                      {GcIntArgument(1), GcStringArgument(nullptr)});
        }
        else
        {
            GcEnqueue(&GameCenterScriptingClasses::authenticateCallbackWrapper, "AuthenticateCallbackWrapper", nullptr,
                      {GcIntArgument(0), GcStringArgument(error != nullptr ? error->localizedDescription().c_str() : nullptr)});
        }
    });
}

bool GcLocalUser::GetAuthenticated() const
{
    HostGameKit* kit = m_Supported ? GcKit() : nullptr;
    GKLocalPlayer* player = kit != nullptr ? kit->localPlayer() : nullptr;
    return player != nullptr && player->isAuthenticated();
}

std::string GcLocalUser::GetUserName() const
{
    HostGameKit* kit = m_Supported ? GcKit() : nullptr;
    GKLocalPlayer* player = kit != nullptr ? kit->localPlayer() : nullptr;
    return player != nullptr ? player->alias : std::string();
}

std::string GcLocalUser::GetUserID() const
{
    HostGameKit* kit = m_Supported ? GcKit() : nullptr;
    GKLocalPlayer* player = kit != nullptr ? kit->localPlayer() : nullptr;
    return player != nullptr ? player->playerID : std::string();
}

bool GcLocalUser::GetIsUnderage() const
{
    HostGameKit* kit = m_Supported ? GcKit() : nullptr;
    GKLocalPlayer* player = kit != nullptr ? kit->localPlayer() : nullptr;
    return player != nullptr && player->isUnderage();
}

ScriptingObjectPtr GcLocalUser::GetStoredImage() const
{
    std::lock_guard<std::mutex> lock(s_GcUserMutex);
    return s_GcStoredImage != kScriptingGCHandleNone ? ScriptingGCHandleGetTarget(s_GcStoredImage) : nullptr;
}

void GcLocalUser::SetStoredImage(ScriptingObjectPtr image)
{
    std::lock_guard<std::mutex> lock(s_GcUserMutex);
    if (s_GcStoredImage != kScriptingGCHandleNone)
        ScriptingGCHandleFree(s_GcStoredImage);
    s_GcStoredImage = image != nullptr ? ScriptingGCHandleNew(image, false) : kScriptingGCHandleNone;
}

ScriptingObjectPtr GcLocalUser::GetUserImage()
{
    if (GetAuthenticated())
        if (ScriptingObjectPtr stored = GetStoredImage())
            return stored;
    ScriptingObjectPtr image = GcDefaultUserImage();
    SetStoredImage(image);
    return image;
}

void GcLocalUser::LoadFriends(ScriptingObjectPtr callback)
{
    GcCallback kept = GcKeepCallback(callback);
    std::function<void()> userCallback = [kept] {
        GcEnqueue(&GameCenterScriptingClasses::triggerFriendsCallbackWrapper, "TriggerFriendsCallbackWrapper", &kept, {GcIntArgument(1)});
    };
    HostGameKit* kit = m_Supported ? GcKit() : nullptr;
    GKLocalPlayer* player = kit != nullptr ? kit->localPlayer() : nullptr;
    if (player == nullptr)
    {
        userCallback();
        return;
    }
    if (player->respondsToLoadFriendPlayers())
    {
        player->loadFriendPlayers([userCallback](const std::vector<GKPlayer*>& players, NSError*) {
            GcProcessUsers(players, true, userCallback, [](GKPlayer*) { return true; });
        });
        return;
    }
    player->loadFriends([userCallback](const std::vector<std::string>& ids, NSError*) { GcLoadUserIds(ids, true, userCallback); });
}

void GcLocalUser::LoadUsers(const std::vector<std::string>& userIds, ScriptingObjectPtr callback)
{
    GcCallback kept = GcKeepCallback(callback);
    GcLoadUserIds(userIds, false, [kept] {
        GcEnqueue(&GameCenterScriptingClasses::triggerUsersCallbackWrapper, "TriggerUsersCallbackWrapper", &kept, {});
    });
}

// ---------------------------------------------------------------------------
// Achievement descriptions and achievements
// ---------------------------------------------------------------------------

void GcAchievementDescription::LoadAchievementDescriptions(ScriptingObjectPtr callback)
{
    GcCallback kept = GcKeepCallback(callback);
    auto trigger = [kept] {
        GcEnqueue(&GameCenterScriptingClasses::triggerAchievementDescriptionCallback, "TriggerAchievementDescriptionCallback", &kept, {});
    };
    HostGameKit* kit = GcKit();
    if (kit == nullptr)
    {
        GcEnqueue(&GameCenterScriptingClasses::clearAchievementDescriptions, "ClearAchievementDescriptions", nullptr, {GcIntArgument(0)});
        trigger();
        return;
    }
    kit->loadAchievementDescriptions([kept, trigger](const std::vector<GKAchievementDescription*>& descriptions, NSError* error) {
        if (error != nullptr)
        {
            LogConsolePrintf("Failed to load achievement descriptions %s\n", GcErrorText(error));
            GcEnqueue(&GameCenterScriptingClasses::clearAchievementDescriptions, "ClearAchievementDescriptions", nullptr, {GcIntArgument(0)});
            trigger();
            return;
        }
        const size_t n = descriptions.size();
        GcCallNow(&GameCenterScriptingClasses::clearAchievementDescriptions,
                  [&](ScriptMethodCall& call) { call.AddInt(static_cast<int32_t>(n)); });
        if (n == 0)
        {
            trigger();
            return;
        }
        auto load = std::make_shared<GcDescriptionLoad>();
        load->callback = kept;
        load->count = n;
        for (size_t i = 0; i < n; ++i)
        {
            GKAchievementDescription* description = descriptions[i];
            const int32_t index = static_cast<int32_t>(i);
            {
                GcThreadAttachScope attach;
                GcAchievementDescriptionData data{ScriptingStringNew(description->identifier.c_str()),
                                                  ScriptingStringNew(description->title.c_str()),
                                                  nullptr,
                                                  ScriptingStringNew(description->achievedDescription.c_str()),
                                                  ScriptingStringNew(description->unachievedDescription.c_str()),
                                                  description->hidden ? 1 : 0,
                                                  description->maximumPoints};
                GcCallNow(&GameCenterScriptingClasses::setAchievementDescription, [&](ScriptMethodCall& call) {
                    call.AddStruct(&data);
                    call.AddInt(index);
                });
            }
            description->loadImage([load, index, trigger](UIImage* image, NSError* imageError) {
                ScriptingObjectPtr texture = nullptr;
                {
                    GcThreadAttachScope attach;
                    texture = GcTextureFromImage(image, imageError, false);
                    if (imageError == nullptr)
                        GcCallNow(&GameCenterScriptingClasses::setAchievementDescriptionImage, [&](ScriptMethodCall& call) {
                            call.AddObject(texture);
                            call.AddInt(index);
                        });
                }
                if (load->imagesArrived.fetch_add(1, std::memory_order_acq_rel) + 1 == load->count)
                    trigger();
            });
        }
    });
}

void GcAchievement::LoadAchievements(ScriptingObjectPtr callback)
{
    GcCallback kept = GcKeepCallback(callback);
    auto deliver = [kept](const std::vector<GKAchievement*>* achievements) {
        GcCallNow(&GameCenterScriptingClasses::achievementCallbackWrapper, [&](ScriptMethodCall& call) {
            GameCenterScriptingClasses* table = GetGameCenterScriptingClasses();
            const size_t n = achievements != nullptr ? achievements->size() : 0;
            ScriptingArrayPtr array = table->gcAchievementData != nullptr
                ? ScriptingArrayNew(table->gcAchievementData, sizeof(GcAchievementData), n) : nullptr;
            for (size_t i = 0; array != nullptr && i < n; ++i)
            {
                const GKAchievement* achievement = (*achievements)[i];
                auto* data = static_cast<GcAchievementData*>(ScriptingArrayElementAddress(array, static_cast<int>(i), sizeof(GcAchievementData)));
                data->identifier = ScriptingStringNew(achievement->identifier.c_str());
                data->percentCompleted = achievement->percentComplete;
                data->completed = achievement->completed ? 1 : 0;
                data->hidden = achievement->hidden ? 1 : 0;
                data->lastReportedDate = static_cast<int32_t>(achievement->lastReportedDate);
            }
            call.AddObject(kept->Get());
            call.AddArray(array);
        });
    };
    HostGameKit* kit = GcKit();
    if (kit == nullptr)
    {
        deliver(nullptr);
        return;
    }
    kit->loadAchievements([deliver](const std::vector<GKAchievement*>& achievements, NSError* error) {
        if (error != nullptr)
        {
            LogConsolePrintf("Failed to load achievements %s\n", GcErrorText(error));
            deliver(nullptr);
            return;
        }
        GcReplaceAchievementCache(achievements, false);
        for (size_t i = 0; i < achievements.size(); ++i)
            LogConsolePrintf("Nr %d: %s - %d - %lld\n", static_cast<int>(i), achievements[i]->identifier.c_str(),
                             achievements[i]->completed ? 1 : 0, static_cast<long long>(achievements[i]->lastReportedDate));
        deliver(&achievements);
    });
}

void GcAchievement::ReportProgress(const char* identifier, double progress, ScriptingObjectPtr callback)
{
    GcCallback kept = GcKeepCallback(callback);
    const std::string id = identifier != nullptr ? identifier : "";
    HostGameKit* kit = GcKit();
    if (kit == nullptr)
    {
        GcQueueProgress(kept, false);
        return;
    }
    bool haveCache;
    {
        std::lock_guard<std::mutex> lock(s_GcAchievementMutex);
        haveCache = s_GcAchievementCache != nullptr;
    }
    if (haveCache)
    {
        GcReportProgressWithCache(id, progress, kept);
        return;
    }
    kit->loadAchievements([id, progress, kept](const std::vector<GKAchievement*>& achievements, NSError* error) {
        if (error != nullptr)
        {
            GcQueueProgress(kept, false);
            return;
        }
        GcReplaceAchievementCache(achievements, true);
        GcReportProgressWithCache(id, progress, kept);
    });
}

void GcAchievement::ResetAllAchievements()
{
    HostGameKit* kit = GcKit();
    if (kit == nullptr)
    {
        GcEnqueue(&GameCenterScriptingClasses::triggerResetAchievementCallback, "TriggerResetAchievementCallback", nullptr, {GcIntArgument(0)});
        return;
    }
    kit->resetAchievements([](NSError* error) {
        GcEnqueue(&GameCenterScriptingClasses::triggerResetAchievementCallback, "TriggerResetAchievementCallback", nullptr,
                  {GcIntArgument(error == nullptr ? 1 : 0)});
    });
}

void GcAchievement::ShowDefaultAchievementBanner(bool show)
{
    s_GcShowBanner.store(show);
}

void GcAchievementDescription::ShowAchievementsUI()
{
    GcShowScreen(s_GcAchievementWrapper, 1, nullptr, GKLeaderboardTimeScopeAllTime);
}

// ---------------------------------------------------------------------------
// Scores and leaderboards
// ---------------------------------------------------------------------------

void GcScore::ReportScore(int64_t score, const char* leaderboardId, ScriptingObjectPtr callback)
{
    GcCallback kept = GcKeepCallback(callback);
    HostGameKit* kit = GcKit();
    if (kit == nullptr)
    {
        GcEnqueue(&GameCenterScriptingClasses::scoreCallbackWrapper, "ScoreCallbackWrapper", &kept, {GcIntArgument(0)});
        return;
    }
    GKScore* platformScore = GKScore::initWithLeaderboardIdentifier(leaderboardId != nullptr ? leaderboardId : "");
    platformScore->value = score;
    kit->reportScores({platformScore}, [kept](NSError* error) {
        GcEnqueue(&GameCenterScriptingClasses::scoreCallbackWrapper, "ScoreCallbackWrapper", &kept, {GcIntArgument(error == nullptr ? 1 : 0)});
    });
    platformScore->Release();
}

void GcScore::LoadScores(const char* leaderboardId, ScriptingObjectPtr callback)
{
    GcCallback kept = GcKeepCallback(callback);
    auto deliver = [kept](const std::vector<GKScore*>* scores) {
        GcCallNow(&GameCenterScriptingClasses::scoreLoaderCallbackWrapper, [&](ScriptMethodCall& call) {
            static const std::vector<GKScore*> kNone;
            call.AddObject(kept->Get());
            call.AddArray(GcScoreArray(scores != nullptr ? *scores : kNone, scores != nullptr ? scores->size() : 0));
        });
    };
    HostGameKit* kit = GcKit();
    GKLeaderboard* leaderboard = kit != nullptr ? kit->newLeaderboard(nullptr) : nullptr;
    if (leaderboard == nullptr)
    {
        deliver(nullptr);
        return;
    }
    leaderboard->identifier = leaderboardId != nullptr ? leaderboardId : "";
    leaderboard->timeScope = GKLeaderboardTimeScopeAllTime;
    leaderboard->rangeLocation = 1;
    leaderboard->rangeLength = 1;
    leaderboard->Retain();  // until its scores arrive
    leaderboard->loadScores([deliver, leaderboard](const std::vector<GKScore*>& scores, NSError* error) {
        if (error != nullptr)
        {
            LogConsolePrintf("Failed to load scores %s\n", GcErrorText(error));
            deliver(nullptr);
        }
        else
        {
            GcLogScores(scores);
            deliver(&scores);
        }
        leaderboard->Release();
    });
    leaderboard->Release();
}

// The record's state is shared with the platform's completions, so that a
// record disposed while its scores are loading is not touched afterwards.
struct GcLeaderboard::State
{
    std::mutex mutex;
    GKLeaderboard* leaderboard = nullptr;  // strong
    ScriptingGCHandle scriptObject = kScriptingGCHandleNone;  // weak: the script object owns the record
    bool disposed = false;
};

namespace
{
void GcLeaderboardCallInstance(ScriptingObjectPtr target, const char* method, const std::function<void(ScriptMethodCall&)>& addArguments)
{
    if (target == nullptr)
        return;
    ScriptMethodCall call;
    call.InitWithObjectAndMethodName(target, method);
    addArguments(call);
    InvokeScriptMethod(call, nullptr);
}

void GcLeaderboardStart(const std::shared_ptr<GcLeaderboard::State>& state, const std::vector<GKPlayer*>* players,
                        std::string category, int32_t from, int32_t count, int32_t playerScope, int32_t timeScope, GcCallback callback)
{
    HostGameKit* kit = GcKit();
    GKLeaderboard* leaderboard = kit != nullptr ? kit->newLeaderboard(players) : nullptr;
    if (leaderboard == nullptr)
    {
        GcEnqueue(&GameCenterScriptingClasses::leaderboardCallbackWrapper, "LeaderboardCallbackWrapper", &callback, {GcIntArgument(0)});
        return;
    }
    {
        std::lock_guard<std::mutex> lock(state->mutex);
        if (state->disposed)
        {
            leaderboard->Release();
            return;
        }
        state->leaderboard = leaderboard;
        leaderboard->Retain();  // the load's own reference, dropped when it completes
    }
    leaderboard->identifier = category;
    leaderboard->timeScope = timeScope;
    leaderboard->playerScope = playerScope;
    leaderboard->rangeLocation = from;
    leaderboard->rangeLength = count;
    leaderboard->loadScores([state, leaderboard, callback](const std::vector<GKScore*>& scores, NSError* error) {
        if (error != nullptr)
        {
            LogConsolePrintf("Failed to load scores %s\n", GcErrorText(error));
            GcEnqueue(&GameCenterScriptingClasses::leaderboardCallbackWrapper, "LeaderboardCallbackWrapper", &callback, {GcIntArgument(0)});
            leaderboard->Release();
            return;
        }
        GcLogScores(scores);
        {
            GcThreadAttachScope attach;
            ScriptingObjectPtr target = nullptr;
            {
                std::lock_guard<std::mutex> lock(state->mutex);
                if (!state->disposed && state->scriptObject != kScriptingGCHandleNone)
                    target = ScriptingGCHandleGetTarget(state->scriptObject);
            }
            ScriptingArrayPtr array = GcScoreArray(scores, scores.size());
            GcLeaderboardCallInstance(target, "SetScores", [&](ScriptMethodCall& call) { call.AddArray(array); });
            if (leaderboard->localPlayerScore != nullptr)
            {
                ScriptingArrayPtr local = GcScoreArray({leaderboard->localPlayerScore}, 1);
                if (local != nullptr)
                    GcLeaderboardCallInstance(target, "SetLocalScore", [&](ScriptMethodCall& call) {
                        call.AddStruct(ScriptingArrayElementAddress(local, 0, sizeof(GcScoreData)));
                    });
            }
            GcLeaderboardCallInstance(target, "SetMaxRange", [&](ScriptMethodCall& call) {
                const int32_t maxRange = leaderboard->maxRange;
                call.AddObject(ScriptingObjectBox(ScriptingCorlibClassChecked("System", "Int32"), &maxRange));
            });
            GcLeaderboardCallInstance(target, "SetTitle", [&](ScriptMethodCall& call) { call.AddString(leaderboard->title.c_str()); });
        }
        GcEnqueue(&GameCenterScriptingClasses::leaderboardCallbackWrapper, "LeaderboardCallbackWrapper", &callback, {GcIntArgument(1)});
        leaderboard->Release();
    });
}
}  // namespace

GcLeaderboard* GcLeaderboard::LoadScores(ScriptingObjectPtr scriptObject, const char* category, int32_t from, int32_t count,
                                         const std::vector<std::string>* userIds, int32_t playerScope, int32_t timeScope,
                                         ScriptingObjectPtr callback)
{
    GcLeaderboard* record = new GcLeaderboard();
    auto state = std::make_shared<State>();
    state->scriptObject = scriptObject != nullptr ? ScriptingGCHandleNewWeak(scriptObject, false) : kScriptingGCHandleNone;
    record->m_State = state;
    GcCallback kept = GcKeepCallback(callback);
    const std::string name = category != nullptr ? category : "";
    HostGameKit* kit = GcKit();
    if (userIds != nullptr && !userIds->empty() && kit != nullptr)
    {
        kit->loadPlayersForIdentifiers(*userIds, [state, name, from, count, playerScope, timeScope, kept](const std::vector<GKPlayer*>& players,
                                                                                                          NSError* error) {
            if (error != nullptr)
            {
                LogConsolePrintf("Failed to init leaderboard with player ids %s\n", GcErrorText(error));
                GcLeaderboardStart(state, nullptr, name, from, count, playerScope, timeScope, kept);
                return;
            }
            GcLeaderboardStart(state, &players, name, from, count, playerScope, timeScope, kept);
        });
    }
    else
    {
        GcLeaderboardStart(state, nullptr, name, from, count, playerScope, timeScope, kept);
    }
    return record;
}

GcLeaderboard::~GcLeaderboard() = default;

bool GcLeaderboard::Loading() const
{
    std::lock_guard<std::mutex> lock(m_State->mutex);
    return m_State->leaderboard != nullptr && m_State->leaderboard->isLoading();
}

NSObject* GcLeaderboard::GetPlatformLeaderboard() const
{
    std::lock_guard<std::mutex> lock(m_State->mutex);
    return m_State->leaderboard;
}

void GcLeaderboard::Dispose()
{
    {
        std::lock_guard<std::mutex> lock(m_State->mutex);
        m_State->disposed = true;
        if (m_State->leaderboard != nullptr)
            std::exchange(m_State->leaderboard, nullptr)->Release();
        if (m_State->scriptObject != kScriptingGCHandleNone)
            ScriptingGCHandleFree(std::exchange(m_State->scriptObject, kScriptingGCHandleNone));
    }
    delete this;
}

void GcLeaderboard::ShowLeaderboardUI(const char* leaderboardId, int32_t timeScope)
{
    GcShowScreen(s_GcLeaderboardWrapper, 0, leaderboardId, timeScope);
}

// ---------------------------------------------------------------------------
// The queue
// ---------------------------------------------------------------------------

void ExecuteGameCenterCallbacks()
{
    GcQueue& queue = GetGcQueue();
    Mutex::AutoLock lock(queue.mutex);
    if (queue.entries.empty())
        return;
    // Taken off first: a script callback may start a request that queues again.
    GcQueuedCall entry = std::move(queue.entries.front());
    queue.entries.pop_front();
    GameCenterScriptingClasses* table = GetGameCenterScriptingClasses();
    if (table != nullptr && table->*entry.method != nullptr)
    {
        ScriptMethodCall call;
        call.InitWithMethod(table->*entry.method);
        if (entry.passesCallback)
            call.AddObject(entry.callback != kScriptingGCHandleNone ? ScriptingGCHandleGetTarget(entry.callback) : nullptr);
        for (const GcQueuedArgument& argument : entry.arguments)
        {
            if (argument.isString)
                call.AddString(argument.nullString ? nullptr : argument.text.c_str());
            else
                call.AddInt(argument.value);
        }
        InvokeScriptMethod(call, nullptr);
    }
    if (entry.callback != kScriptingGCHandleNone)
        ScriptingGCHandleFree(entry.callback);
}

int GetGameCenterQueuedCallbackCount()
{
    GcQueue& queue = GetGcQueue();
    Mutex::AutoLock lock(queue.mutex);
    return static_cast<int>(queue.entries.size());
}

void InstallGameCenterPlayerLoopHook()
{
    GetPlayerLoopCallbackTable().systemCallbacks[kPlayerLoopPostLateUpdateExecuteGameCenterCallbacks] = &ExecuteGameCenterCallbacks;
}

void SetGameCenterShellHooks(const GameCenterShellHooks& hooks)
{
    s_GcShellHooks = hooks;
}

const GameCenterShellHooks& GetGameCenterShellHooks()
{
    return s_GcShellHooks;
}

void SetGameCenterTextureServices(const GameCenterTextureServices& services)
{
    s_GcTextureServices = services;
}

int32_t GetGameCenterImageLoadCount()
{
    return s_GcImageLoads.load(std::memory_order_relaxed);
}

void ResetGameCenterForTests()
{
    {
        GcQueue& queue = GetGcQueue();
        Mutex::AutoLock lock(queue.mutex);
        for (GcQueuedCall& entry : queue.entries)
            if (entry.callback != kScriptingGCHandleNone)
                ScriptingGCHandleFree(entry.callback);
        queue.entries.clear();
    }
    {
        std::lock_guard<std::mutex> lock(s_GcFrameworkMutex);
        s_GcFramework = GcFramework();
    }
    GcLocalUser* user;
    {
        std::lock_guard<std::mutex> lock(s_GcUserMutex);
        user = std::exchange(s_GcLocalUser, nullptr);
        if (s_GcStoredImage != kScriptingGCHandleNone)
            ScriptingGCHandleFree(std::exchange(s_GcStoredImage, kScriptingGCHandleNone));
    }
    delete user;
    {
        std::lock_guard<std::mutex> lock(s_GcAchievementMutex);
        if (s_GcAchievementCache != nullptr)
        {
            for (auto& entry : *s_GcAchievementCache)
                entry.second->Release();
            delete s_GcAchievementCache;
            s_GcAchievementCache = nullptr;
        }
    }
    {
        std::lock_guard<std::mutex> lock(s_GcScreenMutex);
        delete std::exchange(s_GcAchievementWrapper, nullptr);
        delete std::exchange(s_GcLeaderboardWrapper, nullptr);
    }
    s_GcShowBanner.store(false);
    s_GcAuthenticationScreenUp.store(false);
    s_GcImageLoads.store(0);
    s_GcShellHooks = GameCenterShellHooks();
    s_GcTextureServices = GameCenterTextureServices();
}
}  // namespace GameCenter
