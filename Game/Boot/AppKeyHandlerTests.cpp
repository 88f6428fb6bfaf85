#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include "Game/Boot/AppKeyHandler.h"
#include "Game/Core/AssetLoader.h"
#include "Game/Data/DailyCallbackScheduler.h"
#include "Game/Data/GameBootstrap.h"
#include "Game/Data/TableRegistry.h"
#include "Game/Match/Actors/MatchContext.h"
#include "Game/Match/Control/MatchController.h"
#include "Game/Match/Model/MatchNew.h"
#include "Game/Match/Stage/CameraClipSet.h"
#include "Game/Match/Stage/MatchCameraDirector.h"
#include "Game/UI/DebugScreen.h"
#include "Game/UI/GameUi.h"
#include "Game/UI/GameUiTestSupport.h"
#include "Game/UI/InputBlocker.h"
#include "Runtime/Scripting/ScriptGuid.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "ScriptApi/Core/GameObject.h"
#include "Tools/DataBuilder/TablePacker.h"

namespace
{
using Game::AppKeyHandler;
using Game::GameBootstrap;

// What the host's seams answer: the platform, the keys down this frame and
// the unscaled time.
int32_t g_KeyTestPlatform = 11;
std::set<int32_t> g_KeyTestDown;
float g_KeyTestTime = 0.0f;
int64_t g_KeyTestClock = 638000000000000000LL;

int32_t KeyTestPlatform()
{
    return g_KeyTestPlatform;
}
bool KeyTestKeyDown(int32_t key)
{
    return g_KeyTestDown.count(key) != 0;
}
float KeyTestUnscaledTime()
{
    return g_KeyTestTime;
}
bool g_KeyTestOverlayShown = true;
bool KeyTestActiveSelf(ScriptingObject*)
{
    return g_KeyTestOverlayShown;
}
int64_t KeyTestClock()
{
    return g_KeyTestClock;
}

// A key handler on its own scene object, the tables packed into a folder of
// their own and loaded.
class AppKeyHandlerTest : public GameUiTesting::GameUiFixture
{
protected:
    AppKeyHandler* m_Handler = nullptr;

    void SetUp() override
    {
        GameUiFixture::SetUp();
        AddInternalCall("NuvexEngine.Application::get_platform", reinterpret_cast<const void*>(&KeyTestPlatform));
        AddInternalCall("NuvexEngine.Input::GetKeyDownInt(System.Int32)", reinterpret_cast<const void*>(&KeyTestKeyDown));
        AddInternalCall("NuvexEngine.Time::get_unscaledTime", reinterpret_cast<const void*>(&KeyTestUnscaledTime));
        AddInternalCall("NuvexEngine.GameObject::get_activeSelf", reinterpret_cast<const void*>(&KeyTestActiveSelf));
        ScriptingSetLocalClock(&KeyTestClock);
        g_KeyTestOverlayShown = true;
        g_KeyTestPlatform = 11;
        g_KeyTestDown.clear();
        g_KeyTestTime = 0.0f;
        char pattern[] = "/tmp/nuvex-keys-XXXXXX";
        ASSERT_NE(nullptr, mkdtemp(pattern));
        m_Folder = pattern;
        const DataBuilder::PackResult packed = DataBuilder::PackTables(std::string(NUVEX_DATA_DIR) + "/Tables", m_Folder);
        ASSERT_TRUE(packed.ok) << packed.error;
        m_Source = std::make_unique<Game::FolderTextAssetSource>(m_Folder);
        Game::SetTextAssetSource(m_Source.get());
        GameBootstrap::UnloadTables();
        Game::DailyCallbackScheduler::get_Instance()->Reset();
        Game::DailyCallbackScheduler::get_Instance()->Init();
        Game::DebugScreen::s_Shown = false;
        Game::InputBlocker::s_Overlay = nullptr;
        auto* object = static_cast<NuvexEngine::GameObject*>(ScriptingObjectNew(ScriptingClassOf<NuvexEngine::GameObject>()));
        object->Construct(ScriptingStringNew("Keys"));
        m_Handler = object->AddComponent<AppKeyHandler>();
    }
    void TearDown() override
    {
        Game::MatchContext::s_Controller = nullptr;
        Game::InputBlocker::s_Overlay = nullptr;
        Game::DebugScreen::s_Shown = false;
        Game::DailyCallbackScheduler::get_Instance()->Reset();
        ScriptingSetLocalClock(nullptr);
        GameBootstrap::UnloadTables();
        Game::SetTextAssetSource(nullptr);
        std::filesystem::remove_all(m_Folder);
        GameUiFixture::TearDown();
    }
    // One frame with these keys down at this unscaled time.
    void Frame(std::set<int32_t> keys, float time = 0.0f)
    {
        g_KeyTestDown = std::move(keys);
        g_KeyTestTime = time;
        UiCalls().clear();
        m_Handler->Update();
    }
    static int Count(const std::string& call)
    {
        int n = 0;
        for (const std::string& seen : UiCalls())
            n += seen == call ? 1 : 0;
        return n;
    }

    std::string m_Folder;
    std::unique_ptr<Game::FolderTextAssetSource> m_Source;
};

TEST_F(AppKeyHandlerTest, EscapeRunsTheBackKeyAtMostOncePerHalfSecondOfUnscaledTime)
{
    struct Press
    {
        float time;
        bool taken;
    };
    const Press presses[] = {{10.0f, true}, {10.4f, false}, {10.6f, true}, {11.2f, true}, {11.5f, false}};
    for (const Press& press : presses)
    {
        Frame({AppKeyHandler::kEscapeKey}, press.time);
        EXPECT_EQ(press.taken ? 1 : 0, Count("HolderBackKey")) << press.time;
    }
    Frame({}, 20.0f);
    EXPECT_EQ(0, Count("HolderBackKey")) << "no key, no back";
}

TEST_F(AppKeyHandlerTest, EscapeIsIgnoredWhileTheInputBlockerShows)
{
    auto* overlay = static_cast<NuvexEngine::GameObject*>(ScriptingObjectNew(ScriptingClassOf<NuvexEngine::GameObject>()));
    overlay->Construct(ScriptingStringNew("Blocker"));
    Game::InputBlocker::s_Overlay = overlay;
    ASSERT_TRUE(Game::InputBlocker::IsActive());
    Frame({AppKeyHandler::kEscapeKey}, 10.0f);
    EXPECT_EQ(0, Count("HolderBackKey"));
    g_KeyTestOverlayShown = false;
    EXPECT_FALSE(Game::InputBlocker::IsActive());
    Frame({AppKeyHandler::kEscapeKey}, 10.1f);
    EXPECT_EQ(1, Count("HolderBackKey")) << "a hidden blocker lets the key through, and a blocked press took no time";
}

TEST_F(AppKeyHandlerTest, TabTogglesTheDebugScreen)
{
    Frame({AppKeyHandler::kDebugKey});
    EXPECT_TRUE(Game::DebugScreen::s_Shown);
    EXPECT_EQ(1, Count("DebugScreen 1"));
    Frame({AppKeyHandler::kDebugKey});
    EXPECT_FALSE(Game::DebugScreen::s_Shown);
    EXPECT_EQ(1, Count("DebugScreen 0"));
}

TEST_F(AppKeyHandlerTest, F2ReloadsTheTablesAndTheRunningMatchsCameraShots)
{
    ASSERT_TRUE(GameBootstrap::LoadTables());
    const int32_t tables = Game::TableRegistry::get_Instance()->get_Count();
    Frame({AppKeyHandler::kReloadKey});
    EXPECT_EQ(tables, Game::TableRegistry::get_Instance()->get_Count()) << "unloaded and loaded again";
    EXPECT_TRUE(Game::TableRegistry::get_Instance()->get_PassComplete());

    auto* controller = static_cast<Game::MatchController*>(ScriptingObjectNew(ScriptingClassOf<Game::MatchController>()));
    auto* director = Game::MatchNew<Game::MatchCameraDirector>(controller);
    director->m_ClipSet = ScriptNew<Game::CameraClipSet>();
    director->m_ClipSet->m_Shots = nullptr;
    controller->set_CameraDirector(director);
    Game::MatchContext::s_Controller = controller;
    Frame({AppKeyHandler::kReloadKey});
    EXPECT_NE(nullptr, director->m_ClipSet->m_Shots) << "the camera shots are rebuilt";
}

TEST_F(AppKeyHandlerTest, KeysOnlyOnAndroidAndTheEditorAndTheFrameTickOnEveryPlatform)
{
    struct Case
    {
        int32_t platform;
        bool keys;
    };
    const Case cases[] = {{11, true}, {7, true}, {8, false}, {0, false}, {2, false}};
    float time = 10.0f;
    for (const Case& c : cases)
    {
        g_KeyTestPlatform = c.platform;
        Game::DailyCallbackScheduler* scheduler = Game::DailyCallbackScheduler::get_Instance();
        scheduler->Reset();
        scheduler->Init();
        scheduler->Start(10);
        g_KeyTestClock += 11LL * 10000000LL;
        ASSERT_TRUE(scheduler->get_IsDue());
        time += 1.0f;
        Frame({AppKeyHandler::kEscapeKey, AppKeyHandler::kDebugKey}, time);
        EXPECT_EQ(c.keys ? 1 : 0, Count("HolderBackKey")) << c.platform;
        EXPECT_EQ(c.keys ? 1 : 0, Count("DebugScreen 1")) << c.platform;
        EXPECT_FALSE(scheduler->get_IsDue()) << c.platform << ": the frame tick ran the due timer";
        Game::DebugScreen::s_Shown = false;
    }
}

TEST_F(AppKeyHandlerTest, ReturnToTitleClosesTheScreensThenResetsTheGame)
{
    GameBootstrap::set_IsInitialized(true);
    AppKeyHandler::ReturnToTitle();
    EXPECT_EQ(1, Count("CloseAllNonPersistent"));
    EXPECT_FALSE(GameBootstrap::get_IsInitialized());
}
}  // namespace
