#include "Runtime/Misc/Player/PlayerPause.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "PlatformDependent/iPhonePlayer/ScreenManagerIPhone.h"
#include "Runtime/BaseClasses/ManagerContext.h"
#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/BaseClasses/NativeTypeRegistry.h"
#include "Runtime/Input/InputManager.h"
#include "Runtime/Interfaces/IVRDevice.h"
#include "Runtime/Interfaces/ModuleInterfaces.h"
#include "Runtime/Misc/BuildSettings.h"
#include "Runtime/Misc/Player/PlayerTestFixture.h"
#include "Runtime/Misc/PlayerSettings.h"
#include "Runtime/Scripting/CoreScriptingClasses.h"
#include "Runtime/Scripting/ScriptClass.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "Runtime/Scripting/ScriptingRuntimeStartup.h"

// The parts of the script class Application the quit sequence and the memory
// warning call.
namespace playertests::script
{
struct PlayerScriptState
{
    bool allowQuit = true;
    std::vector<std::string> calls;
};
inline PlayerScriptState& State()
{
    static PlayerScriptState s_State;
    return s_State;
}

class Application : public ScriptingObject
{
public:
    static void CallLowMemory() { playertests::script::State().calls.push_back("CallLowMemory"); }
    static bool Internal_ApplicationWantsToQuit()
    {
        playertests::script::State().calls.push_back("Internal_ApplicationWantsToQuit");
        return playertests::script::State().allowQuit;
    }
    static void Internal_ApplicationQuit() { playertests::script::State().calls.push_back("Internal_ApplicationQuit"); }
};
} // namespace playertests::script

NUVEX_SCRIPT_CLASS(playertests::script::Application, ScriptingObject, "NuvexEngine.CoreModule.dll", "NuvexEngine",
                   "Application");
NUVEX_SCRIPT_METHOD(playertests::script::Application, CallLowMemory);
NUVEX_SCRIPT_METHOD(playertests::script::Application, Internal_ApplicationWantsToQuit);
NUVEX_SCRIPT_METHOD(playertests::script::Application, Internal_ApplicationQuit);

namespace
{

std::vector<std::string>& PauseTestMessages()
{
    static std::vector<std::string> s_Messages;
    return s_Messages;
}

void PauseTestSendMessage(const ScriptMessageId& message, MessageData& data)
{
    std::string text = message.GetName();
    if (message.GetParameterType() != nullptr)
        text += data.GetData<bool>() ? "(true)" : "(false)";
    PauseTestMessages().push_back(text);
}

class PauseTestVRDevice : public IVRDevice
{
public:
    bool AllowPauseChange(int32_t oldState, int32_t newState) override
    {
        calls.push_back("allow " + std::to_string(oldState) + "->" + std::to_string(newState));
        return allow;
    }
    void PauseChanged(bool paused) override { calls.push_back(paused ? "paused" : "resumed"); }
    bool ShouldShowSplashScreen() override { return false; }
    void StartSplashScreen() override {}
    bool PresentsFrames() override { return false; }

    bool allow = true;
    std::vector<std::string> calls;
};

class PlayerPauseTest : public playertests::PlayerEngineTest
{
protected:
    void SetUp() override
    {
        PlayerEngineTest::SetUp();
        GetEngineInitializationHooks().createScreenManager = [] { CreateScreenManager(); };
        GetEngineInitializationHooks().destroyScreenManager = &DestroyScreenManager;
        StartEngine();
        PauseTestMessages().clear();
        playertests::script::State() = playertests::script::PlayerScriptState();
        PlayerPauseHooks& hooks = GetPlayerPauseHooks();
        hooks.sendScriptMessage = &PauseTestSendMessage;
        hooks.pauseAudio = [](bool paused) { playertests::Notes().push_back(paused ? "audio paused" : "audio resumed"); };
        hooks.pauseDirector = [](bool paused) { playertests::Notes().push_back(paused ? "director paused" : "director resumed"); };
        hooks.shutdownAudio = [] { playertests::Notes().push_back("audio shut down"); };
    }
    void TearDown() override
    {
        SetVRDeviceInterface(nullptr);
        if (ScriptingRuntimeIsInitialized())
        {
            ReleaseCoreScriptingClasses();
            ShutdownScriptingRuntime();
        }
        PlayerEngineTest::TearDown();
    }

    template<typename T>
    static T* Make()
    {
        return static_cast<T*>(ProduceObject(TypeOf<T>(), TypeOf<T>(), 0, kMemBaseObject, kCreateObjectDefault));
    }
    static void LoadSettings()
    {
        SetManagerBySlot(kPlayerSettingsSlot, Make<PlayerSettings>());
        SetManagerBySlot(kInputManagerSlot, Make<InputManager>());
        SetManagerBySlot(kBuildSettingsSlot, Make<BuildSettings>());
    }
    static void StartScripts()
    {
        const char* argv[] = {"player"};
        ASSERT_TRUE(StartScriptingRuntime("/app/Data/Managed", "/app/Data/Managed", 1, argv));
        ReleaseCoreScriptingClasses();
        GetCoreScriptingClasses();
    }
    static ScreenManager& Screen() { return *GetScreenManagerPtr(); }
};

TEST_F(PlayerPauseTest, ChangesBeforeTheSettingsLoadAreIgnoredButTheFocusStillBlocksTheCursor)
{
    EngineSetPlayerPause(kPlayerPaused, true);
    EngineSetPlayerFocus(true);
    EngineSetPlayerFocus(false);
    EXPECT_EQ(EngineGetPlayerPause(), kPlayerRunning);
    EXPECT_FALSE(GetPlayerFocus());
    EXPECT_TRUE(playertests::Notes().empty());
    EXPECT_TRUE(PauseTestMessages().empty());
    EXPECT_EQ(Screen().GetCursorLockBlockedReasons(), 1u << 4) << "focus blocks the cursor lock at once";
}

// One step of a pause sequence: the change asked for, the state after it
// and what was heard.
struct PauseTestStep
{
    int32_t newState;
    bool notify;
    int32_t state;
    std::vector<std::string> notes;
};

TEST_F(PlayerPauseTest, PauseStatesChangeWithTheirRefusalsAndNotifications)
{
    LoadSettings();
    const PauseTestStep steps[] = {
        {2, true, 2, {"audio paused", "director paused", "playerPauseChanged(true)"}},
        {2, true, 2, {}},  // unchanged: notified once
        {1, true, 2, {}},  // partly paused while paused: refused
        {0, true, 0, {"audio resumed", "director resumed", "playerPauseChanged(false)"}},
        {1, true, 1, {"audio paused", "director paused"}},  // 1 raises no listeners
        {0, true, 0, {"audio resumed", "director resumed", "playerPauseChanged(false)"}},
        {2, false, 2, {"audio paused", "director paused"}},
    };
    for (const PauseTestStep& step : steps)
    {
        SCOPED_TRACE(testing::Message() << "to " << step.newState << " notify " << step.notify);
        playertests::Notes().clear();
        EngineSetPlayerPause(step.newState, step.notify);
        EXPECT_EQ(EngineGetPlayerPause(), step.state);
        EXPECT_EQ(playertests::Notes(), step.notes);
    }
}

TEST_F(PlayerPauseTest, PausingReleasesTheCursorAndRunningLetsItLockAgain)
{
    LoadSettings();
    EngineSetPlayerPause(kPlayerPaused, true);
    EXPECT_FALSE(Screen().GetCursorInsideWindow());
    EXPECT_EQ(Screen().GetCursorLockBlockedReasons(), 1u << 1);
    EngineSetPlayerPause(kPlayerRunning, true);
    EXPECT_EQ(Screen().GetCursorLockBlockedReasons(), 0u);
    EngineSetPlayerPause(kPlayerPartlyPaused, true);
    EXPECT_EQ(Screen().GetCursorLockBlockedReasons(), 0u) << "partly paused leaves the cursor alone";
}

TEST_F(PlayerPauseTest, AnXRDeviceCanVetoAChangeAndHearsOfPauseAndResume)
{
    LoadSettings();
    PauseTestVRDevice device;
    SetVRDeviceInterface(&device);
    device.allow = false;
    EngineSetPlayerPause(kPlayerPaused, true);
    EXPECT_EQ(EngineGetPlayerPause(), kPlayerRunning);
    device.allow = true;
    EngineSetPlayerPause(kPlayerPaused, false);
    EngineSetPlayerPause(kPlayerRunning, false);
    const std::vector<std::string> expected = {"allow 0->2", "allow 0->2", "paused", "allow 2->0", "resumed"};
    EXPECT_EQ(device.calls, expected);
}

TEST_F(PlayerPauseTest, EachFocusChangeSendsOneMessage)
{
    LoadSettings();
    EngineSetPlayerFocus(true);
    EngineSetPlayerFocus(false);
    EngineSetPlayerFocus(false);
    EngineSetPlayerFocus(true);
    const std::vector<std::string> expected = {"OnApplicationFocus(true)", "OnApplicationFocus(false)",
                                               "OnApplicationFocus(true)"};
    EXPECT_EQ(PauseTestMessages(), expected);
    EXPECT_TRUE(GetPlayerFocus());
    EXPECT_EQ(Screen().GetCursorLockBlockedReasons(), 0u);
}

TEST_F(PlayerPauseTest, LowMemoryRaisesItsCallbacksThenCallsScriptCodeWhileItRuns)
{
    LowMemory();
    EXPECT_EQ(playertests::Notes(), std::vector<std::string>{"lowMemory"});
    EXPECT_TRUE(playertests::script::State().calls.empty()) << "no script runtime";
    StartScripts();
    LowMemory();
    EXPECT_EQ(playertests::script::State().calls, std::vector<std::string>{"CallLowMemory"});
}

TEST_F(PlayerPauseTest, QuitBeforeTheSettingsLoadQuitsWithoutAskingScripts)
{
    StartScripts();
    EXPECT_TRUE(PlayerQuit(false));
    EXPECT_TRUE(PauseTestMessages().empty());
    EXPECT_TRUE(playertests::script::State().calls.empty());
}

// Whether script code allows the quit, whether it is forced, and what
// follows.
struct QuitTestCase
{
    bool allow;
    bool force;
    bool quits;
};

TEST_F(PlayerPauseTest, ScriptsAreAskedAndTheirRefusalHoldsUnlessTheQuitIsForced)
{
    LoadSettings();
    StartScripts();
    const QuitTestCase cases[] = {{true, false, true}, {false, false, false}, {false, true, true}};
    for (const QuitTestCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "allow " << c.allow << " force " << c.force);
        PauseTestMessages().clear();
        playertests::Notes().clear();
        playertests::script::State().calls.clear();
        playertests::script::State().allowQuit = c.allow;
        EXPECT_EQ(PlayerQuit(c.force), c.quits);
        EXPECT_EQ(PauseTestMessages(), std::vector<std::string>{"OnApplicationQuit"});
        std::vector<std::string> calls = {"Internal_ApplicationWantsToQuit"};
        if (c.quits)
            calls.push_back("Internal_ApplicationQuit");
        EXPECT_EQ(playertests::script::State().calls, calls);
        EXPECT_EQ(GetInputManager()->IsQuitRequested(), c.quits);
        EXPECT_EQ(playertests::Notes(), c.quits ? std::vector<std::string>{"audio shut down"} : std::vector<std::string>{});
        if (c.quits)
        {
            EXPECT_TRUE(Screen().GetShowCursor());
            EXPECT_EQ(Screen().GetCursorLockMode(), 0);
            EXPECT_EQ(Screen().GetCursorLockBlockedReasons() & (1u << 1), 1u << 1);
        }
        GetInputManager()->CancelQuitApplication();
    }
}

TEST_F(PlayerPauseTest, WithoutScriptCodeNothingRefusesTheQuit)
{
    LoadSettings();
    EXPECT_TRUE(PlayerQuit(false));
}
} // namespace
