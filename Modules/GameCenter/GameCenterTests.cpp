#include <gtest/gtest.h>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>
#include "Modules/GameCenter/GameCenterBindings.h"
#include "Modules/GameCenter/GameCenterScriptingClasses.h"
#include "Modules/GameCenter/GameCenterTestSupport.h"
#include "Runtime/BaseClasses/PlayerLoopCallbacks.h"
#include "Runtime/Scripting/ScriptingProxies.h"
#include "Runtime/Testing/LogCapture.h"

using namespace gamecentertests;

// ---------------------------------------------------------------------------
// The script side
// ---------------------------------------------------------------------------

NUVEX_SCRIPT_CLASS(gamecentertests::GcTestCallback, ScriptingObject, "NuvexEngine.GameCenterModule.dll", "GameCenterTests", "Callback");
NUVEX_SCRIPT_FIELD(gamecentertests::GcTestCallback, id);

NUVEX_SCRIPT_STRUCT(GcUserProfileData, "NuvexEngine.GameCenterModule.dll", "NuvexEngine.SocialPlatforms.GameCenter", "GcUserProfileData");
NUVEX_SCRIPT_FIELD(GcUserProfileData, userName);
NUVEX_SCRIPT_FIELD(GcUserProfileData, userID);
NUVEX_SCRIPT_FIELD(GcUserProfileData, isFriend);
NUVEX_SCRIPT_FIELD(GcUserProfileData, image);
NUVEX_SCRIPT_STRUCT(GcAchievementDescriptionData, "NuvexEngine.GameCenterModule.dll", "NuvexEngine.SocialPlatforms.GameCenter", "GcAchievementDescriptionData");
NUVEX_SCRIPT_FIELD(GcAchievementDescriptionData, identifier);
NUVEX_SCRIPT_FIELD(GcAchievementDescriptionData, title);
NUVEX_SCRIPT_FIELD(GcAchievementDescriptionData, image);
NUVEX_SCRIPT_FIELD(GcAchievementDescriptionData, achievedDescription);
NUVEX_SCRIPT_FIELD(GcAchievementDescriptionData, unachievedDescription);
NUVEX_SCRIPT_FIELD(GcAchievementDescriptionData, hidden);
NUVEX_SCRIPT_FIELD(GcAchievementDescriptionData, points);
NUVEX_SCRIPT_STRUCT(GcAchievementData, "NuvexEngine.GameCenterModule.dll", "NuvexEngine.SocialPlatforms.GameCenter", "GcAchievementData");
NUVEX_SCRIPT_FIELD(GcAchievementData, identifier);
NUVEX_SCRIPT_FIELD(GcAchievementData, percentCompleted);
NUVEX_SCRIPT_FIELD(GcAchievementData, completed);
NUVEX_SCRIPT_FIELD(GcAchievementData, hidden);
NUVEX_SCRIPT_FIELD(GcAchievementData, lastReportedDate);
NUVEX_SCRIPT_STRUCT(GcScoreData, "NuvexEngine.GameCenterModule.dll", "NuvexEngine.SocialPlatforms.GameCenter", "GcScoreData");
NUVEX_SCRIPT_FIELD(GcScoreData, category);
NUVEX_SCRIPT_FIELD(GcScoreData, valueLow);
NUVEX_SCRIPT_FIELD(GcScoreData, valueHigh);
NUVEX_SCRIPT_FIELD(GcScoreData, date);
NUVEX_SCRIPT_FIELD(GcScoreData, formattedValue);
NUVEX_SCRIPT_FIELD(GcScoreData, playerID);
NUVEX_SCRIPT_FIELD(GcScoreData, rank);

NUVEX_SCRIPT_CLASS(gamecentertests::GameCenterPlatform, ScriptingObject, "NuvexEngine.GameCenterModule.dll", "NuvexEngine.SocialPlatforms.GameCenter", "GameCenterPlatform");
NUVEX_SCRIPT_METHOD(gamecentertests::GameCenterPlatform, AuthenticateCallbackWrapper);
NUVEX_SCRIPT_METHOD(gamecentertests::GameCenterPlatform, ClearFriends);
NUVEX_SCRIPT_METHOD(gamecentertests::GameCenterPlatform, ClearUsers);
NUVEX_SCRIPT_METHOD(gamecentertests::GameCenterPlatform, SetFriends);
NUVEX_SCRIPT_METHOD(gamecentertests::GameCenterPlatform, SetUser);
NUVEX_SCRIPT_METHOD(gamecentertests::GameCenterPlatform, SetFriendImage);
NUVEX_SCRIPT_METHOD(gamecentertests::GameCenterPlatform, SetUserImage);
NUVEX_SCRIPT_METHOD(gamecentertests::GameCenterPlatform, TriggerFriendsCallbackWrapper);
NUVEX_SCRIPT_METHOD(gamecentertests::GameCenterPlatform, TriggerUsersCallbackWrapper);
NUVEX_SCRIPT_METHOD(gamecentertests::GameCenterPlatform, ClearAchievementDescriptions);
NUVEX_SCRIPT_METHOD(gamecentertests::GameCenterPlatform, SetAchievementDescription);
NUVEX_SCRIPT_METHOD(gamecentertests::GameCenterPlatform, SetAchievementDescriptionImage);
NUVEX_SCRIPT_METHOD(gamecentertests::GameCenterPlatform, TriggerAchievementDescriptionCallback);
NUVEX_SCRIPT_METHOD(gamecentertests::GameCenterPlatform, AchievementCallbackWrapper);
NUVEX_SCRIPT_METHOD(gamecentertests::GameCenterPlatform, ProgressCallbackWrapper);
NUVEX_SCRIPT_METHOD(gamecentertests::GameCenterPlatform, ScoreCallbackWrapper);
NUVEX_SCRIPT_METHOD(gamecentertests::GameCenterPlatform, ScoreLoaderCallbackWrapper);
NUVEX_SCRIPT_METHOD(gamecentertests::GameCenterPlatform, LeaderboardCallbackWrapper);
NUVEX_SCRIPT_METHOD(gamecentertests::GameCenterPlatform, TriggerResetAchievementCallback);
NUVEX_SCRIPT_METHOD(gamecentertests::GameCenterPlatform, PopulateLocalUser);

NUVEX_SCRIPT_CLASS(gamecentertests::GcLeaderboard, ScriptingObject, "NuvexEngine.GameCenterModule.dll", "NuvexEngine.SocialPlatforms.GameCenter", "GcLeaderboard");
NUVEX_SCRIPT_METHOD(gamecentertests::GcLeaderboard, SetScores);
NUVEX_SCRIPT_METHOD(gamecentertests::GcLeaderboard, SetLocalScore);
NUVEX_SCRIPT_METHOD(gamecentertests::GcLeaderboard, SetMaxRange);
NUVEX_SCRIPT_METHOD(gamecentertests::GcLeaderboard, SetTitle);

namespace gamecentertests
{
std::vector<std::string>& Calls()
{
    static std::vector<std::string> s_Calls;
    return s_Calls;
}

namespace
{
std::string GcText(ScriptingStringPtr text)
{
    return text != nullptr ? ScriptingStringToUtf8(text) : "null";
}
std::string GcNum(int64_t value)
{
    return std::to_string(value);
}
FakeGameKit* s_CurrentKit = nullptr;
}  // namespace

ScriptingObjectPtr NewCallback(int32_t id)
{
    auto* callback = static_cast<GcTestCallback*>(ScriptingObjectNew(ScriptingClassOf<GcTestCallback>()));
    callback->id = id;
    return callback;
}

std::string Describe(ScriptingObjectPtr object)
{
    if (object == nullptr)
        return "null";
    if (ScriptingObjectGetClass(object) == ScriptingClassOf<GcTestCallback>())
        return "cb" + GcNum(static_cast<GcTestCallback*>(object)->id);
    return "object";
}

std::string DescribeScore(const GcScoreData& s)
{
    return GcText(s.category) + "/" + GcNum(s.valueLow) + "/" + GcNum(s.valueHigh) + "/" + GcNum(s.date) + "/" + GcText(s.formattedValue) +
           "/" + GcText(s.playerID) + "/" + GcNum(s.rank);
}

void GameCenterPlatform::AuthenticateCallbackWrapper(int32_t result, ScriptingStringPtr error)
{
    Calls().push_back("Authenticate(" + GcNum(result) + ", " + GcText(error) + ")");
}
void GameCenterPlatform::ClearFriends(int32_t count) { Calls().push_back("ClearFriends(" + GcNum(count) + ")"); }
void GameCenterPlatform::ClearUsers(int32_t count) { Calls().push_back("ClearUsers(" + GcNum(count) + ")"); }
void GameCenterPlatform::SetFriends(GcUserProfileData d, int32_t index)
{
    Calls().push_back("SetFriends(" + GcText(d.userName) + "," + GcText(d.userID) + "," + GcNum(d.isFriend) + "," + Describe(d.image) + ", " + GcNum(index) + ")");
}
void GameCenterPlatform::SetUser(GcUserProfileData d, int32_t index)
{
    Calls().push_back("SetUser(" + GcText(d.userName) + "," + GcText(d.userID) + "," + GcNum(d.isFriend) + "," + Describe(d.image) + ", " + GcNum(index) + ")");
}
void GameCenterPlatform::SetFriendImage(ScriptingObject* texture, int32_t index)
{
    Calls().push_back("SetFriendImage(" + Describe(texture) + ", " + GcNum(index) + ")");
}
void GameCenterPlatform::SetUserImage(ScriptingObject* texture, int32_t index)
{
    Calls().push_back("SetUserImage(" + Describe(texture) + ", " + GcNum(index) + ")");
}
void GameCenterPlatform::TriggerFriendsCallbackWrapper(ScriptingObject* callback, int32_t result)
{
    Calls().push_back("TriggerFriends(" + Describe(callback) + ", " + GcNum(result) + ")");
}
void GameCenterPlatform::TriggerUsersCallbackWrapper(ScriptingObject* callback)
{
    Calls().push_back("TriggerUsers(" + Describe(callback) + ")");
}
void GameCenterPlatform::ClearAchievementDescriptions(int32_t count)
{
    Calls().push_back("ClearAchievementDescriptions(" + GcNum(count) + ")");
}
void GameCenterPlatform::SetAchievementDescription(GcAchievementDescriptionData d, int32_t index)
{
    Calls().push_back("SetAchievementDescription(" + GcText(d.identifier) + "," + GcText(d.title) + "," + Describe(d.image) + "," +
                      GcText(d.achievedDescription) + "," + GcText(d.unachievedDescription) + "," + GcNum(d.hidden) + "," + GcNum(d.points) +
                      ", " + GcNum(index) + ")");
}
void GameCenterPlatform::SetAchievementDescriptionImage(ScriptingObject* texture, int32_t index)
{
    Calls().push_back("SetAchievementDescriptionImage(" + Describe(texture) + ", " + GcNum(index) + ")");
}
void GameCenterPlatform::TriggerAchievementDescriptionCallback(ScriptingObject* callback)
{
    Calls().push_back("TriggerAchievementDescription(" + Describe(callback) + ")");
}
void GameCenterPlatform::AchievementCallbackWrapper(ScriptingObject* callback, ScriptingArrayOf<GcAchievementData>* achievements)
{
    std::string text = "Achievements(" + Describe(callback) + ", [";
    ScriptingArrayPtr array = reinterpret_cast<ScriptingArrayPtr>(achievements);
    for (int i = 0; i < ScriptingArrayLength(array); ++i)
    {
        const auto* a = static_cast<const GcAchievementData*>(ScriptingArrayElementAddress(array, i, sizeof(GcAchievementData)));
        text += (i ? " " : "") + GcText(a->identifier) + "/" + GcNum(static_cast<int64_t>(a->percentCompleted)) + "/" + GcNum(a->completed) +
                "/" + GcNum(a->hidden) + "/" + GcNum(a->lastReportedDate);
    }
    Calls().push_back(text + "])");
}
void GameCenterPlatform::ProgressCallbackWrapper(ScriptingObject* callback, int32_t success)
{
    Calls().push_back("Progress(" + Describe(callback) + ", " + GcNum(success) + ")");
}
void GameCenterPlatform::ScoreCallbackWrapper(ScriptingObject* callback, int32_t success)
{
    Calls().push_back("Score(" + Describe(callback) + ", " + GcNum(success) + ")");
}
void GameCenterPlatform::ScoreLoaderCallbackWrapper(ScriptingObject* callback, ScriptingArrayOf<GcScoreData>* scores)
{
    std::string text = "ScoreLoader(" + Describe(callback) + ", [";
    ScriptingArrayPtr array = reinterpret_cast<ScriptingArrayPtr>(scores);
    for (int i = 0; i < ScriptingArrayLength(array); ++i)
        text += (i ? " " : "") + DescribeScore(*static_cast<const GcScoreData*>(ScriptingArrayElementAddress(array, i, sizeof(GcScoreData))));
    Calls().push_back(text + "])");
}
void GameCenterPlatform::LeaderboardCallbackWrapper(ScriptingObject* callback, int32_t success)
{
    Calls().push_back("Leaderboard(" + Describe(callback) + ", " + GcNum(success) + ")");
}
void GameCenterPlatform::TriggerResetAchievementCallback(int32_t success)
{
    Calls().push_back("Reset(" + GcNum(success) + ")");
}

void GcLeaderboard::SetScores(ScriptingArrayOf<GcScoreData>* scores)
{
    std::string text = "SetScores([";
    ScriptingArrayPtr array = reinterpret_cast<ScriptingArrayPtr>(scores);
    for (int i = 0; i < ScriptingArrayLength(array); ++i)
        text += (i ? " " : "") + DescribeScore(*static_cast<const GcScoreData*>(ScriptingArrayElementAddress(array, i, sizeof(GcScoreData))));
    Calls().push_back(text + "])");
}
void GcLeaderboard::SetLocalScore(GcScoreData score) { Calls().push_back("SetLocalScore(" + DescribeScore(score) + ")"); }
void GcLeaderboard::SetMaxRange(ScriptingObject* boxed)
{
    Calls().push_back("SetMaxRange(" + GcNum(boxed != nullptr ? *static_cast<int32_t*>(ScriptingObjectUnbox(boxed)) : -1) + ")");
}
void GcLeaderboard::SetTitle(ScriptingStringPtr title) { Calls().push_back("SetTitle(" + GcText(title) + ")"); }

// ---------------------------------------------------------------------------
// Fake GameKit
// ---------------------------------------------------------------------------

void FakePlayer::loadPhotoForSize(GKPhotoSize, GKImageCompletion completion)
{
    s_CurrentKit->pendingImages.push_back({playerID, std::move(completion)});
}

void FakeLocalPlayer::loadPhotoForSize(GKPhotoSize, GKImageCompletion completion)
{
    s_CurrentKit->pendingImages.push_back({playerID, std::move(completion)});
}

void FakeDescription::loadImage(GKImageCompletion completion)
{
    s_CurrentKit->pendingImages.push_back({identifier, std::move(completion)});
}

FakeGameKit::FakeGameKit() : local(new FakeLocalPlayer())
{
    local->playerID = "G:local";
    local->alias = "Local";
    s_CurrentKit = this;
}

FakeGameKit::~FakeGameKit()
{
    local->Release();
    for (auto& entry : players)
        entry.second->Release();
    for (auto* d : descriptions)
        d->Release();
    for (auto* a : achievements)
        a->Release();
    for (auto* l : leaderboards)
        l->Release();
    for (auto* v : viewControllers)
        v->Release();
    for (NSError* e : {descriptionsError, achievementsError, playersError, reportError, resetError})
        if (e != nullptr)
            e->Release();
    s_CurrentKit = nullptr;
}

FakeGameKit* CurrentKit()
{
    return s_CurrentKit;
}

FakePlayer* FakeGameKit::AddPlayer(const std::string& id, const std::string& alias, bool isFriend)
{
    auto* player = new FakePlayer();
    player->playerID = id;
    player->alias = alias;
    player->isFriend = isFriend;
    players[id] = player;
    return player;
}

FakeDescription* FakeGameKit::AddDescription(const std::string& id, const std::string& title)
{
    auto* description = new FakeDescription();
    description->identifier = id;
    description->title = title;
    description->achievedDescription = "done " + id;
    description->unachievedDescription = "todo " + id;
    description->maximumPoints = 10;
    descriptions.push_back(description);
    return description;
}

GKAchievement* FakeGameKit::AddAchievement(const std::string& id, double percent)
{
    GKAchievement* achievement = GKAchievement::initWithIdentifier(id);
    achievement->percentComplete = percent;
    achievement->completed = percent >= 100.0;
    achievement->lastReportedDate = 1700000000;
    achievements.push_back(achievement);
    return achievement;
}

void FakeGameKit::ArrivePhotos(const std::string& owner)
{
    std::vector<GKImageCompletion> due;
    for (auto it = pendingImages.begin(); it != pendingImages.end();)
    {
        if (it->owner == owner)
        {
            due.push_back(std::move(it->completion));
            it = pendingImages.erase(it);
        }
        else
            ++it;
    }
    for (auto& completion : due)
    {
        UIImage* image = UIImage::imageWithPNG(10, 12, {0x89, 'P', 'N', 'G'});
        completion(image, nullptr);
        image->Release();
    }
}

void FakeGameKit::loadPlayersForIdentifiers(const std::vector<std::string>& ids, GKPlayersCompletion completion)
{
    auto run = [this, ids, completion] {
        std::vector<GKPlayer*> found;
        if (playersError == nullptr)
            for (const std::string& id : ids)
                if (players.count(id))
                    found.push_back(players[id]);
        completion(found, playersError);
    };
    if (holdPlayerLoads)
        heldPlayerLoads.push_back(run);
    else
        run();
}

void FakeGameKit::loadAchievementDescriptions(std::function<void(const std::vector<GKAchievementDescription*>&, NSError*)> completion)
{
    completion(descriptionsError != nullptr ? std::vector<GKAchievementDescription*>() : descriptions, descriptionsError);
}

void FakeGameKit::loadAchievements(std::function<void(const std::vector<GKAchievement*>&, NSError*)> completion)
{
    ++achievementLoads;
    completion(achievementsError != nullptr ? std::vector<GKAchievement*>() : achievements, achievementsError);
}

void FakeGameKit::reportAchievements(const std::vector<GKAchievement*>& list, GKErrorCompletion completion)
{
    for (GKAchievement* a : list)
        reported.push_back(a->identifier + " " + std::to_string(static_cast<int>(a->percentComplete)) + " " + (a->showsCompletionBanner ? "banner" : "quiet"));
    completion(reportError);
}

void FakeGameKit::reportScores(const std::vector<GKScore*>& scores, GKErrorCompletion completion)
{
    for (GKScore* s : scores)
        reported.push_back("score " + s->leaderboardIdentifier + " " + std::to_string(s->value));
    completion(reportError);
}

GKLeaderboard* FakeGameKit::newLeaderboard(const std::vector<GKPlayer*>* list)
{
    auto* leaderboard = new FakeLeaderboard();
    leaderboard->Retain();
    leaderboards.push_back(leaderboard);
    leaderboardPlayerCounts.push_back(list != nullptr ? static_cast<int>(list->size()) : -1);
    return leaderboard;
}

GKGameCenterViewController* FakeGameKit::newGameCenterViewController()
{
    auto* viewController = new GKGameCenterViewController();
    viewController->respondsToLeaderboardIdentifier = !oldViewControllers;
    viewController->Retain();
    viewControllers.push_back(viewController);
    return viewController;
}

GameCenter::GameCenterShellHooks RecordingShellHooks()
{
    GameCenter::GameCenterShellHooks hooks;
    hooks.presentViewController = [](NSObject*) { Calls().push_back("present"); };
    hooks.dismissViewController = [](NSObject*) { Calls().push_back("dismiss"); };
    hooks.setPlayerFocus = [](bool focused) { Calls().push_back(focused ? "focus" : "unfocus"); };
    return hooks;
}
}  // namespace gamecentertests

// ---------------------------------------------------------------------------
// Tests
// ---------------------------------------------------------------------------

namespace
{
using Lines = std::vector<std::string>;

// Records the plain console lines printed while it lives.
class GcConsoleCapture
{
public:
    GcConsoleCapture()
    {
        Lines().clear();
        SetLogConsoleCallback(&Record);
    }
    ~GcConsoleCapture() { SetLogConsoleCallback(nullptr); }
    GcConsoleCapture(const GcConsoleCapture&) = delete;
    GcConsoleCapture& operator=(const GcConsoleCapture&) = delete;
    int CountContaining(const std::string& text) const
    {
        int count = 0;
        for (const std::string& line : Lines())
            count += line.find(text) != std::string::npos ? 1 : 0;
        return count;
    }

private:
    static std::vector<std::string>& Lines()
    {
        static std::vector<std::string> s_Lines;
        return s_Lines;
    }
    static bool Record(int level, const char* format, va_list args)
    {
        if (level == kLogConsolePrintfLevel)
        {
            char line[1024];
            vsnprintf(line, sizeof(line), format, args);
            Lines().push_back(line);
        }
        return false;
    }
};

class GameCenterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        GameCenter::ResetGameCenterForTests();
        Calls().clear();
    }
    void TearDown() override
    {
        GameCenter::ResetGameCenterForTests();
        if (m_Kit != nullptr)
        {
            UninstallHostGameKit();
            delete m_Kit;
        }
    }
    FakeGameKit& InstallKit(bool withoutLocalPlayer = false)
    {
        m_Kit = new FakeGameKit();
        InstallHostGameKit(m_Kit, withoutLocalPlayer);
        GameCenter::SetGameCenterShellHooks(RecordingShellHooks());
        return *m_Kit;
    }
    static NSError* Error(const char* description) { return NSError::errorWithDomain("GKErrorDomain", 3, description); }
    // Runs frames until the queue is empty; answers the calls made meanwhile
    // and checks that each frame delivered exactly one.
    Lines Frames()
    {
        const size_t before = Calls().size();
        while (GameCenter::GetGameCenterQueuedCallbackCount() > 0)
        {
            const size_t count = Calls().size();
            GameCenter::ExecuteGameCenterCallbacks();
            EXPECT_EQ(Calls().size(), count + 1) << "one queued callback per frame";
        }
        Lines delivered(Calls().begin() + static_cast<std::ptrdiff_t>(before), Calls().end());
        Calls().resize(before);
        return delivered;
    }
    Lines TakeCalls()
    {
        Lines calls = Calls();
        Calls().clear();
        return calls;
    }
    FakeGameKit* m_Kit = nullptr;
};
}  // namespace

TEST_F(GameCenterTest, WithoutGameKitEveryQueryAnswersNotSupported)
{
    GameCenter::GcLocalUser& user = GameCenter::GcLocalUser::GetInstance();
    EXPECT_FALSE(user.IsSupported());
    EXPECT_FALSE(user.GetAuthenticated());
    EXPECT_EQ(user.GetUserName(), "");
    EXPECT_EQ(user.GetUserID(), "");
    EXPECT_FALSE(user.GetIsUnderage());
    EXPECT_EQ(user.GetUserImage(), nullptr) << "the default image needs textures, which are not installed";
    user.Authenticate();
    EXPECT_EQ(TakeCalls(), Lines{"Authenticate(0, GameCenter is not supported)"}) << "at once, not queued";
    EXPECT_EQ(GameCenter::GetGameCenterQueuedCallbackCount(), 0);
    EXPECT_GE(GetHostFrameworkBundleLoadCount(), 1) << "the framework bundle was asked for";
}

TEST_F(GameCenterTest, AFrameworkWithoutTheLocalPlayerClassIsNotSupported)
{
    InstallKit(true);
    EXPECT_FALSE(GameCenter::GcLocalUser::GetInstance().IsSupported());
}

TEST_F(GameCenterTest, LocalPlayerFactsComeFromThePlatform)
{
    FakeGameKit& kit = InstallKit();
    kit.local->authenticated = true;
    kit.local->underage = true;
    GameCenter::GcLocalUser& user = GameCenter::GcLocalUser::GetInstance();
    EXPECT_TRUE(user.IsSupported());
    EXPECT_TRUE(user.GetAuthenticated());
    EXPECT_EQ(user.GetUserName(), "Local");
    EXPECT_EQ(user.GetUserID(), "G:local");
    EXPECT_TRUE(user.GetIsUnderage());
}

TEST_F(GameCenterTest, AuthenticatingWhenAlreadyAuthenticatedAnswersAtOnce)
{
    FakeGameKit& kit = InstallKit();
    kit.local->authenticated = true;
    GameCenter::GcLocalUser::GetInstance().Authenticate();
    EXPECT_EQ(TakeCalls(), Lines{"Authenticate(1, null)"});
    EXPECT_EQ(GameCenter::GetGameCenterQueuedCallbackCount(), 0) << "without going through the queue";
    EXPECT_FALSE(kit.local->handler) << "no handler installed";
}

TEST_F(GameCenterTest, AuthenticationShowsTheSystemScreenThenQueuesTheResult)
{
    FakeGameKit& kit = InstallKit();
    GameCenter::GcLocalUser::GetInstance().Authenticate();
    ASSERT_TRUE(kit.local->handler);
    EXPECT_TRUE(Calls().empty());

    NSObject* screen = NSNumber::numberWithBool(true);  // any view controller object
    kit.local->handler(screen, nullptr);
    screen->Release();
    EXPECT_EQ(TakeCalls(), (Lines{"present", "unfocus"}));

    kit.local->authenticated = true;
    kit.local->handler(nullptr, nullptr);
    EXPECT_EQ(TakeCalls(), Lines{"focus"}) << "focus comes back when the screen goes";
    EXPECT_EQ(kit.pendingImages.size(), 1u) << "the photo is loaded";
    EXPECT_EQ(Frames(), Lines{"Authenticate(1, null)"});
    kit.ArrivePhotos("G:local");
    EXPECT_EQ(GameCenter::GetGameCenterImageLoadCount(), 1) << "counted; the stored photo stays null until textures exist";
}

TEST_F(GameCenterTest, FailedAuthenticationQueuesTheErrorDescription)
{
    FakeGameKit& kit = InstallKit();
    GameCenter::GcLocalUser::GetInstance().Authenticate();
    NSError* error = Error("The user canceled");
    kit.local->handler(nullptr, error);
    error->Release();
    EXPECT_TRUE(Calls().empty()) << "no screen was up, so focus is not touched";
    EXPECT_EQ(Frames(), Lines{"Authenticate(0, The user canceled)"});
}

TEST_F(GameCenterTest, QueuedCallbacksArriveOnePerFrameInCompletionOrder)
{
    FakeGameKit& kit = InstallKit();
    GameCenter::GcAchievement::ResetAllAchievements();
    GameCenter::GcScore::ReportScore(5, "board", NewCallback(7));
    kit.resetError = Error("offline");
    GameCenter::GcAchievement::ResetAllAchievements();
    EXPECT_TRUE(Calls().empty());
    ASSERT_EQ(GameCenter::GetGameCenterQueuedCallbackCount(), 3);
    GameCenter::ExecuteGameCenterCallbacks();
    EXPECT_EQ(TakeCalls(), Lines{"Reset(1)"});
    GameCenter::ExecuteGameCenterCallbacks();
    EXPECT_EQ(TakeCalls(), Lines{"Score(cb7, 1)"});
    GameCenter::ExecuteGameCenterCallbacks();
    EXPECT_EQ(TakeCalls(), Lines{"Reset(0)"});
    GameCenter::ExecuteGameCenterCallbacks();
    EXPECT_TRUE(Calls().empty()) << "an empty queue delivers nothing";
}

TEST_F(GameCenterTest, TheDispatchFillsThePlayerLoopSlot)
{
    GameCenter::InstallGameCenterPlayerLoopHook();
    EXPECT_EQ(GetPlayerLoopCallbackTable().systemCallbacks[110], &GameCenter::ExecuteGameCenterCallbacks);
    EXPECT_STREQ(GetPlayerLoopSystemName(110), "PostLateUpdate/ExecuteGameCenterCallbacks");
    GetPlayerLoopCallbackTable().systemCallbacks[110] = nullptr;
}

TEST_F(GameCenterTest, FriendsAreSentThenTheCallbackFollowsTheirPhotos)
{
    FakeGameKit& kit = InstallKit();
    kit.local->friendPlayers = {kit.AddPlayer("G:1", "Ann"), kit.AddPlayer("G:2", "Bob")};
    GameCenter::GcLocalUser::GetInstance().LoadFriends(NewCallback(1));
    EXPECT_EQ(TakeCalls(), (Lines{"ClearFriends(2)", "SetFriends(Ann,G:1,1,null, 0)", "SetFriends(Bob,G:2,1,null, 1)"}));
    kit.ArrivePhotos("G:2");
    EXPECT_EQ(TakeCalls(), Lines{"SetFriendImage(null, 1)"});
    EXPECT_EQ(GameCenter::GetGameCenterQueuedCallbackCount(), 0) << "not before the last photo";
    kit.ArrivePhotos("G:1");
    EXPECT_EQ(TakeCalls(), Lines{"SetFriendImage(null, 0)"});
    EXPECT_EQ(Frames(), Lines{"TriggerFriends(cb1, 1)"});
}

TEST_F(GameCenterTest, FriendsThroughTheOlderIdentifierQuery)
{
    FakeGameKit& kit = InstallKit();
    kit.local->newFriendApi = false;
    kit.AddPlayer("G:1", "Ann");
    kit.local->friendIds = {"G:1"};
    GameCenter::GcLocalUser::GetInstance().LoadFriends(NewCallback(2));
    EXPECT_EQ(TakeCalls(), (Lines{"ClearFriends(1)", "SetFriends(Ann,G:1,1,null, 0)"}));
    kit.ArrivePhotos("G:1");
    TakeCalls();
    EXPECT_EQ(Frames(), Lines{"TriggerFriends(cb2, 1)"});

    kit.local->friendIds.clear();
    GameCenter::GcLocalUser::GetInstance().LoadFriends(NewCallback(3));
    EXPECT_TRUE(Calls().empty()) << "no friends: no records";
    EXPECT_EQ(Frames(), Lines{"TriggerFriends(cb3, 1)"});
}

TEST_F(GameCenterTest, LoadingUsersWithAnEmptyListOnlyTriggersTheCallback)
{
    InstallKit();
    GameCenter::GcLocalUser::LoadUsers({}, NewCallback(4));
    EXPECT_TRUE(Calls().empty()) << "no ClearUsers";
    EXPECT_EQ(Frames(), Lines{"TriggerUsers(cb4)"});
}

TEST_F(GameCenterTest, UsersAreMarkedFriendsByTheFriendList)
{
    FakeGameKit& kit = InstallKit();
    kit.AddPlayer("G:1", "Ann");
    kit.AddPlayer("G:2", "Bob", true);
    kit.local->friendPlayers = {kit.players["G:2"]};
    GameCenter::GcLocalUser::LoadUsers({"G:1", "G:2", "G:missing"}, NewCallback(5));
    EXPECT_EQ(TakeCalls(), (Lines{"ClearUsers(2)", "SetUser(Ann,G:1,0,null, 0)", "SetUser(Bob,G:2,1,null, 1)"}));

    kit.ArrivePhotos("G:1");
    kit.ArrivePhotos("G:2");
    EXPECT_EQ(TakeCalls(), (Lines{"SetUserImage(null, 0)", "SetUserImage(null, 1)"}));
    EXPECT_EQ(Frames(), Lines{"TriggerUsers(cb5)"});

    // Without the friend-players query each player's own flag counts.
    kit.local->newFriendApi = false;
    GameCenter::GcLocalUser::LoadUsers({"G:1", "G:2"}, NewCallback(6));
    EXPECT_EQ(TakeCalls(), (Lines{"ClearUsers(2)", "SetUser(Ann,G:1,0,null, 0)", "SetUser(Bob,G:2,1,null, 1)"}));
}

TEST_F(GameCenterTest, UsersThatCannotBeLoadedEndWithTheCallbackAlone)
{
    FakeGameKit& kit = InstallKit();
    GameCenter::GcLocalUser::LoadUsers({"G:unknown"}, NewCallback(8));
    EXPECT_TRUE(Calls().empty());
    EXPECT_EQ(Frames(), Lines{"TriggerUsers(cb8)"});
    kit.AddPlayer("G:1", "Ann");
    kit.playersError = Error("network");
    GameCenter::GcLocalUser::LoadUsers({"G:1"}, NewCallback(9));
    EXPECT_TRUE(Calls().empty());
    EXPECT_EQ(Frames(), Lines{"TriggerUsers(cb9)"});
}

// Each load counts its own photos: two overlapping loads each answer once,
// after their own photos, whatever order the photos arrive in.
TEST_F(GameCenterTest, OverlappingUserLoadsEachAnswerAfterTheirOwnPhotos)
{
    FakeGameKit& kit = InstallKit();
    kit.AddPlayer("G:1", "Ann");
    kit.AddPlayer("G:2", "Bob");
    kit.AddPlayer("G:3", "Cid");
    GameCenter::GcLocalUser::LoadUsers({"G:1", "G:2"}, NewCallback(10));
    GameCenter::GcLocalUser::LoadUsers({"G:3"}, NewCallback(11));
    TakeCalls();
    kit.ArrivePhotos("G:1");
    kit.ArrivePhotos("G:3");
    TakeCalls();
    EXPECT_EQ(Frames(), Lines{"TriggerUsers(cb11)"}) << "the second load's only photo is in; the first still waits";
    kit.ArrivePhotos("G:2");
    TakeCalls();
    EXPECT_EQ(Frames(), Lines{"TriggerUsers(cb10)"});
    EXPECT_EQ(GameCenter::GetGameCenterQueuedCallbackCount(), 0) << "no extra callback";
}

TEST_F(GameCenterTest, AchievementDescriptionsAreSentThenTheirImagesThenTheTrigger)
{
    FakeGameKit& kit = InstallKit();
    kit.AddDescription("first", "First")->hidden = true;
    kit.AddDescription("second", "Second");
    GameCenter::GcAchievementDescription::LoadAchievementDescriptions(NewCallback(12));
    EXPECT_EQ(TakeCalls(), (Lines{"ClearAchievementDescriptions(2)",
                                  "SetAchievementDescription(first,First,null,done first,todo first,1,10, 0)",
                                  "SetAchievementDescription(second,Second,null,done second,todo second,0,10, 1)"}));
    kit.ArrivePhotos("second");
    EXPECT_EQ(TakeCalls(), Lines{"SetAchievementDescriptionImage(null, 1)"});
    EXPECT_EQ(GameCenter::GetGameCenterQueuedCallbackCount(), 0);
    // An image that fails still counts towards the trigger but sends nothing.
    NSError* error = Error("no image");
    kit.pendingImages[0].completion(nullptr, error);
    kit.pendingImages.clear();
    error->Release();
    EXPECT_TRUE(Calls().empty());
    EXPECT_EQ(Frames(), Lines{"TriggerAchievementDescription(cb12)"});
    EXPECT_EQ(GameCenter::GetGameCenterImageLoadCount(), 2);
}

TEST_F(GameCenterTest, FailedDescriptionLoadIsLoggedAndQueuesAnEmptyResult)
{
    FakeGameKit& kit = InstallKit();
    kit.descriptionsError = Error("offline");
    GcConsoleCapture log;
    GameCenter::GcAchievementDescription::LoadAchievementDescriptions(NewCallback(13));
    EXPECT_TRUE(Calls().empty());
    EXPECT_EQ(Frames(), (Lines{"ClearAchievementDescriptions(0)", "TriggerAchievementDescription(cb13)"}));
    EXPECT_EQ(log.CountContaining("Failed to load achievement descriptions offline"), 1);
}

TEST_F(GameCenterTest, OverlappingDescriptionLoadsEachTriggerOnce)
{
    FakeGameKit& kit = InstallKit();
    kit.AddDescription("a", "A");
    GameCenter::GcAchievementDescription::LoadAchievementDescriptions(NewCallback(14));
    GameCenter::GcAchievementDescription::LoadAchievementDescriptions(NewCallback(15));
    TakeCalls();
    ASSERT_EQ(kit.pendingImages.size(), 2u);
    UIImage* image = UIImage::imageWithPNG(1, 1, {});
    kit.pendingImages[1].completion(image, nullptr);
    EXPECT_EQ(TakeCalls(), Lines{"SetAchievementDescriptionImage(null, 0)"});
    EXPECT_EQ(Frames(), Lines{"TriggerAchievementDescription(cb15)"});
    kit.pendingImages[0].completion(image, nullptr);
    image->Release();
    kit.pendingImages.clear();
    EXPECT_EQ(TakeCalls(), Lines{"SetAchievementDescriptionImage(null, 0)"});
    EXPECT_EQ(Frames(), Lines{"TriggerAchievementDescription(cb14)"});
}

TEST_F(GameCenterTest, AchievementsAreLoggedCachedAndDeliveredAtOnce)
{
    FakeGameKit& kit = InstallKit();
    kit.AddAchievement("win", 100.0)->hidden = true;
    kit.AddAchievement("play", 40.0);
    GcConsoleCapture log;
    GameCenter::GcAchievement::LoadAchievements(NewCallback(16));
    EXPECT_EQ(TakeCalls(), Lines{"Achievements(cb16, [win/100/1/1/1700000000 play/40/0/0/1700000000])"});
    EXPECT_EQ(log.CountContaining("Nr 0: win - 1 - 1700000000"), 1);
    EXPECT_EQ(log.CountContaining("Nr 1: play - 0 - 1700000000"), 1);

    // The cache now answers progress reports without another load.
    GameCenter::GcAchievement::ReportProgress("play", 50.0, NewCallback(17));
    EXPECT_EQ(kit.achievementLoads, 1);
    EXPECT_EQ(kit.reported, Lines{"play 50 quiet"});

    kit.achievementsError = Error("offline");
    GameCenter::GcAchievement::LoadAchievements(NewCallback(18));
    EXPECT_EQ(TakeCalls(), Lines{"Achievements(cb18, [])"});
    EXPECT_EQ(log.CountContaining("Failed to load achievements offline"), 1);
}

TEST_F(GameCenterTest, ProgressIsReportedOnlyWhenItRaisesAnUnfinishedAchievement)
{
    FakeGameKit& kit = InstallKit();
    kit.AddAchievement("sixty", 60.0);
    kit.AddAchievement("done", 100.0);
    GameCenter::GcAchievement::ReportProgress("sixty", 50.0, NewCallback(20));
    EXPECT_EQ(kit.achievementLoads, 1) << "the cache is built by a load first";
    EXPECT_TRUE(kit.reported.empty());
    EXPECT_EQ(Frames(), Lines{"Progress(cb20, 0)"});

    GameCenter::GcAchievement::ShowDefaultAchievementBanner(true);
    GameCenter::GcAchievement::ReportProgress("sixty", 100.0, NewCallback(21));
    GameCenter::GcAchievement::ReportProgress("done", 100.0, NewCallback(22));
    GameCenter::GcAchievement::ReportProgress("new", 5.0, NewCallback(23));
    GameCenter::GcAchievement::ReportProgress("new", 6.0, NewCallback(24));
    EXPECT_EQ(kit.reported, (Lines{"sixty 100 banner", "new 5 banner", "new 6 banner"}))
        << "an unknown achievement is created and cached";
    EXPECT_EQ(Frames(), (Lines{"Progress(cb21, 1)", "Progress(cb22, 0)", "Progress(cb23, 1)", "Progress(cb24, 1)"}));
    EXPECT_EQ(kit.achievementLoads, 1);

    kit.reportError = Error("offline");
    GameCenter::GcAchievement::ReportProgress("new", 50.0, NewCallback(25));
    EXPECT_EQ(Frames(), Lines{"Progress(cb25, 0)"});
}

TEST_F(GameCenterTest, ProgressFailsWhenTheFirstLoadFails)
{
    FakeGameKit& kit = InstallKit();
    kit.achievementsError = Error("offline");
    GameCenter::GcAchievement::ReportProgress(nullptr, 10.0, NewCallback(26));
    EXPECT_TRUE(kit.reported.empty());
    EXPECT_EQ(Frames(), Lines{"Progress(cb26, 0)"});
}

TEST_F(GameCenterTest, ResetDoesNotClearTheCache)
{
    FakeGameKit& kit = InstallKit();
    kit.AddAchievement("a", 60.0);
    GameCenter::GcAchievement::LoadAchievements(NewCallback(27));
    GameCenter::GcAchievement::ResetAllAchievements();
    GameCenter::GcAchievement::ReportProgress("a", 30.0, NewCallback(28));
    EXPECT_TRUE(kit.reported.empty()) << "still cached at 60";
    TakeCalls();
    EXPECT_EQ(Frames(), (Lines{"Reset(1)", "Progress(cb28, 0)"}));
}

TEST_F(GameCenterTest, ScoresAreReportedAndTheTopScoreLoaded)
{
    FakeGameKit& kit = InstallKit();
    GameCenter::GcScore::ReportScore(0x100000002LL, "board", NewCallback(30));
    EXPECT_EQ(kit.reported, Lines{"score board 4294967298"});
    EXPECT_EQ(Frames(), Lines{"Score(cb30, 1)"});

    GcConsoleCapture log;
    GameCenter::GcScore::LoadScores("board", NewCallback(31));
    ASSERT_EQ(kit.leaderboards.size(), 1u);
    FakeLeaderboard* leaderboard = kit.leaderboards[0];
    EXPECT_EQ(leaderboard->identifier, "board");
    EXPECT_EQ(leaderboard->timeScope, 2);
    EXPECT_EQ(leaderboard->rangeLocation, 1);
    EXPECT_EQ(leaderboard->rangeLength, 1);
    GKScore* score = GKScore::initWithLeaderboardIdentifier("board");
    score->value = 0x100000002LL;
    score->formattedValue = "4G";
    score->date = 1700000001;
    score->playerID = "G:own";
    score->rank = 1;
    GKScore* withPlayer = GKScore::initWithLeaderboardIdentifier("board");
    withPlayer->playerID = "G:stale";
    withPlayer->player = kit.AddPlayer("G:9", "Nine");
    withPlayer->player->Retain();
    leaderboard->pending({score, withPlayer}, nullptr);
    EXPECT_EQ(TakeCalls(), Lines{"ScoreLoader(cb31, [board/2/1/1700000001/4G/G:own/1 board/0/0/0//G:9/0])"})
        << "the player object's id wins over the score's own";
    EXPECT_EQ(log.CountContaining("Nr 0: G:own - 4G - 1700000001"), 1);
    score->Release();
    withPlayer->Release();

    GameCenter::GcScore::LoadScores("board", NewCallback(32));
    NSError* error = Error("offline");
    kit.leaderboards[1]->pending({}, error);
    error->Release();
    EXPECT_EQ(TakeCalls(), Lines{"ScoreLoader(cb32, [])"}) << "delivered at once even when the load failed";
    EXPECT_EQ(log.CountContaining("Failed to load scores offline"), 1);
}

TEST_F(GameCenterTest, ALeaderboardObjectReceivesItsScoresTitleAndRange)
{
    FakeGameKit& kit = InstallKit();
    kit.AddPlayer("G:1", "Ann");
    kit.holdPlayerLoads = true;
    ScriptingObjectPtr script = ScriptingObjectNew(ScriptingClassOf<gamecentertests::GcLeaderboard>());
    const std::vector<std::string> ids = {"G:1"};
    GameCenter::GcLeaderboard* record = GameCenter::GcLeaderboard::LoadScores(script, "board", 3, 25, &ids, 1, 0, NewCallback(40));
    EXPECT_FALSE(record->Loading()) << "false before the platform leaderboard exists";
    EXPECT_EQ(record->GetPlatformLeaderboard(), nullptr);
    kit.heldPlayerLoads[0]();
    ASSERT_EQ(kit.leaderboards.size(), 1u);
    FakeLeaderboard* leaderboard = kit.leaderboards[0];
    EXPECT_EQ(kit.leaderboardPlayerCounts[0], 1);
    EXPECT_TRUE(record->Loading());
    EXPECT_EQ(leaderboard->identifier, "board");
    EXPECT_EQ(leaderboard->rangeLocation, 3);
    EXPECT_EQ(leaderboard->rangeLength, 25);
    EXPECT_EQ(leaderboard->playerScope, 1);
    EXPECT_EQ(leaderboard->timeScope, 0);

    GKScore* score = GKScore::initWithLeaderboardIdentifier("board");
    score->value = 12;
    score->formattedValue = "12";
    score->playerID = "G:1";
    score->rank = 3;
    leaderboard->localPlayerScore = score;
    score->Retain();
    leaderboard->maxRange = 250;
    leaderboard->title = "Home runs";
    leaderboard->pending({score}, nullptr);
    score->Release();
    EXPECT_EQ(TakeCalls(), (Lines{"SetScores([board/12/0/0/12/G:1/3])", "SetLocalScore(board/12/0/0/12/G:1/3)", "SetMaxRange(250)",
                                  "SetTitle(Home runs)"}));
    EXPECT_EQ(Frames(), Lines{"Leaderboard(cb40, 1)"});
    record->Dispose();
}

TEST_F(GameCenterTest, ALeaderboardThatFailsQueuesFailureAndDisposeStopsLateResults)
{
    FakeGameKit& kit = InstallKit();
    kit.playersError = Error("bad ids");
    GcConsoleCapture log;
    ScriptingObjectPtr script = ScriptingObjectNew(ScriptingClassOf<gamecentertests::GcLeaderboard>());
    const std::vector<std::string> ids = {"G:x"};
    GameCenter::GcLeaderboard* record = GameCenter::GcLeaderboard::LoadScores(script, "board", 1, 10, &ids, 0, 2, NewCallback(41));
    EXPECT_EQ(log.CountContaining("Failed to init leaderboard with player ids bad ids"), 1);
    ASSERT_EQ(kit.leaderboards.size(), 1u);
    EXPECT_EQ(kit.leaderboardPlayerCounts[0], -1) << "made without players";
    NSError* error = Error("offline");
    kit.leaderboards[0]->pending({}, error);
    error->Release();
    EXPECT_EQ(Frames(), Lines{"Leaderboard(cb41, 0)"});
    record->Dispose();

    GameCenter::GcLeaderboard* disposed = GameCenter::GcLeaderboard::LoadScores(script, "board", 1, 10, nullptr, 0, 2, NewCallback(42));
    disposed->Dispose();
    kit.leaderboards[1]->pending({}, nullptr);
    EXPECT_TRUE(Calls().empty()) << "the script object is not called after disposal";
    EXPECT_EQ(Frames(), Lines{"Leaderboard(cb42, 1)"});
}

TEST_F(GameCenterTest, GameCenterScreensPresentAndDismissWithFocusChanges)
{
    FakeGameKit& kit = InstallKit();
    GameCenter::GcAchievementDescription::ShowAchievementsUI();
    ASSERT_EQ(kit.viewControllers.size(), 1u);
    EXPECT_EQ(kit.viewControllers[0]->viewState, 1);
    EXPECT_EQ(TakeCalls(), (Lines{"present", "unfocus"}));
    kit.viewControllers[0]->Finish();
    EXPECT_EQ(TakeCalls(), (Lines{"dismiss", "focus"}));

    GameCenter::GcLeaderboard::ShowLeaderboardUI(nullptr, 2);
    EXPECT_EQ(kit.viewControllers[1]->viewState, 0);
    EXPECT_EQ(kit.viewControllers[1]->leaderboardIdentifier, "");
    kit.viewControllers[1]->Finish();
    TakeCalls();

    GameCenter::GcLeaderboard::ShowLeaderboardUI("board", 1);
    EXPECT_EQ(kit.viewControllers[2]->leaderboardIdentifier, "board");
    EXPECT_EQ(kit.viewControllers[2]->leaderboardTimeScope, 1);
    kit.viewControllers[2]->Finish();
}

TEST_F(GameCenterTest, OlderScreensTakeTheLeaderboardAsACategory)
{
    FakeGameKit& kit = InstallKit();
    kit.oldViewControllers = true;
    GameCenter::GcLeaderboard::ShowLeaderboardUI("board", 0);
    ASSERT_EQ(kit.viewControllers.size(), 1u);
    EXPECT_EQ(kit.viewControllers[0]->leaderboardIdentifier, "");
    EXPECT_EQ(kit.viewControllers[0]->leaderboardCategory, "board");
    EXPECT_EQ(kit.viewControllers[0]->leaderboardTimeScope, 0);
    kit.viewControllers[0]->Finish();
}

// With textures installed, photos become textures of the image's size and
// the default user image is made when there is no photo.
TEST_F(GameCenterTest, PhotosBecomeTexturesThroughTheTextureServices)
{
    FakeGameKit& kit = InstallKit();
    GameCenter::GameCenterTextureServices services;
    services.createTextureFromPNG = [](int32_t width, int32_t height, const uint8_t* png, size_t length) -> ScriptingObjectPtr {
        EXPECT_EQ(png[0], 0x89);
        Calls().push_back("texture " + std::to_string(width) + "x" + std::to_string(height) + " png " + std::to_string(length));
        return NewCallback(width * 100 + height);
    };
    services.createDefaultUserImage = []() -> ScriptingObjectPtr { return NewCallback(76); };
    GameCenter::SetGameCenterTextureServices(services);

    GameCenter::GcLocalUser& user = GameCenter::GcLocalUser::GetInstance();
    EXPECT_EQ(Describe(user.GetUserImage()), "cb76") << "not authenticated: a new default image";
    kit.local->friendPlayers = {kit.AddPlayer("G:1", "Ann")};
    user.LoadFriends(NewCallback(1));
    EXPECT_EQ(TakeCalls(), (Lines{"ClearFriends(1)", "SetFriends(Ann,G:1,1,cb76, 0)"}));
    kit.ArrivePhotos("G:1");
    EXPECT_EQ(TakeCalls(), (Lines{"texture 10x12 png 4", "SetFriendImage(cb1012, 0)"}));

    kit.local->authenticated = true;
    user.Authenticate();
    EXPECT_EQ(TakeCalls(), Lines{"Authenticate(1, null)"});
    kit.local->authenticated = false;
    user.Authenticate();
    kit.local->authenticated = true;
    kit.local->handler(nullptr, nullptr);
    kit.ArrivePhotos("G:local");
    TakeCalls();
    EXPECT_EQ(Describe(user.GetUserImage()), "cb1012") << "the authenticated player's photo is stored";
}

TEST_F(GameCenterTest, MethodTableReportsWhatTheScriptSideLacks)
{
    ReleaseGameCenterScriptingClasses();
    LogCapture log;
    GameCenterScriptingClasses* table = GetGameCenterScriptingClasses();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->gameCenterPlatform, ScriptingClassOf<gamecentertests::GameCenterPlatform>());
    EXPECT_NE(table->populateLocalUser, nullptr);
    EXPECT_EQ(table->safeSetUserImage, nullptr);
    EXPECT_EQ(table->gcScoreData, ScriptingClassOf<GcScoreData>());
    EXPECT_EQ(log.Count("Unable to find method SafeSetUserImage in [NuvexEngine.GameCenterModule.dll]NuvexEngine.SocialPlatforms.GameCenter.GameCenterPlatform"), 1);
    EXPECT_EQ(log.Size(), 1u);
}

TEST_F(GameCenterTest, FiveProxiesInOrder)
{
    const char* const expected[] = {
        "::Scripting::NuvexEngine::SocialPlatforms::GameCenter::GameCenterPlatformProxy",
        "::Scripting::NuvexEngine::SocialPlatforms::GameCenter::GcAchievementDataProxy",
        "::Scripting::NuvexEngine::SocialPlatforms::GameCenter::GcAchievementDescriptionDataProxy",
        "::Scripting::NuvexEngine::SocialPlatforms::GameCenter::GcScoreDataProxy",
        "::Scripting::NuvexEngine::SocialPlatforms::GameCenter::GcUserProfileDataProxy",
    };
    const ScriptingProxyModule& module = GetGameCenterScriptingProxyModule();
    ASSERT_EQ(module.count, 5);
    for (int i = 0; i < 5; ++i)
    {
        EXPECT_STREQ(module.proxies[i]->GetName(), expected[i]);
        EXPECT_TRUE(IsInitCleanupNodeRegistered(&module.proxies[i]->node));
    }
    ScriptingProxy& score = *module.proxies[3];
    score.Initialize();
    EXPECT_EQ(score.klass, ScriptingClassOf<GcScoreData>());
    EXPECT_TRUE(score.emptyArray.HasHandle());
    score.Cleanup();
    EXPECT_EQ(score.klass, nullptr);
}

TEST_F(GameCenterTest, BindingsAreRegisteredAndConvertTheirArguments)
{
    RegisterGameCenterInternalCalls();
    for (const char* name : {"Authenticate", "GetAuthenticated", "Internal_UserName", "Internal_UserID", "GetIsUnderage", "GetUserImage",
                             "LoadFriends", "Internal_LoadUsers", "InternalLoadAchievementDescriptions", "InternalLoadAchievements",
                             "InternalReportProgress", "ResetAllAchievements", "ShowDefaultAchievementBanner", "InternalReportScore",
                             "InternalLoadScores", "Internal_ShowAchievementsUI", "Internal_ShowLeaderboardUI", "ShowSpecificLeaderboardUI"})
        EXPECT_NE(RuntimeResolveInternalCall((std::string("NuvexEngine.SocialPlatforms.GameCenter.GameCenterPlatform::") + name).c_str()),
                  nullptr)
            << name;
    for (const char* name : {"GcLeaderboard_LoadScores", "GcLeaderboard_Loading", "GcLeaderboard_Dispose"})
        EXPECT_NE(RuntimeResolveInternalCall((std::string("NuvexEngine.SocialPlatforms.GameCenter.GcLeaderboard::") + name).c_str()), nullptr)
            << name;

    FakeGameKit& kit = InstallKit();
    kit.local->authenticated = true;
    EXPECT_TRUE(GameCenterPlatform_Bindings::GetAuthenticated());
    EXPECT_EQ(ScriptingStringToUtf8(GameCenterPlatform_Bindings::Internal_UserName()), "Local");
    kit.AddPlayer("G:1", "Ann");
    ScriptingArrayPtr ids = ScriptingArrayNew(ScriptingCorlibClassChecked("System", "String"), sizeof(void*), 1);
    ScriptingArraySetObject(ids, 0, reinterpret_cast<ScriptingObjectPtr>(ScriptingStringNew("G:1")));
    GameCenterPlatform_Bindings::Internal_LoadUsers(ids, NewCallback(50));
    EXPECT_EQ(TakeCalls(), (Lines{"ClearUsers(1)", "SetUser(Ann,G:1,0,null, 0)"}));
    GameCenterPlatform_Bindings::InternalReportProgress(nullptr, 10.0, NewCallback(51));
    EXPECT_EQ(kit.reported, Lines{" 10 quiet"}) << "a null id reads as empty";
    EXPECT_FALSE(GcLeaderboard_Bindings::GcLeaderboard_Loading(nullptr));
    void* record = GcLeaderboard_Bindings::GcLeaderboard_LoadScores(nullptr, ScriptingStringNew("board"), 1, 5, nullptr, 0, 2, NewCallback(52));
    EXPECT_TRUE(GcLeaderboard_Bindings::GcLeaderboard_Loading(record));
    GcLeaderboard_Bindings::GcLeaderboard_Dispose(record);
    kit.leaderboards[0]->pending({}, nullptr);  // the platform always completes a load
    Frames();
}
