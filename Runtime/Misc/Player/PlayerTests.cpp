#include "Runtime/Misc/Player/Player.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <cstdlib>
#include <unistd.h>
#include <vector>
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/ManagerContext.h"
#include "Runtime/BaseClasses/NativeTypeRegistry.h"
#include "Runtime/File/FileSystem.h"
#include "Runtime/File/FileSystemForTests.h"
#include "Runtime/GfxDevice/RecordingGfxDevice.h"
#include "Runtime/Input/InputManager.h"
#include "Runtime/Input/TimeManager.h"
#include "Runtime/Interfaces/IVRDevice.h"
#include "Runtime/Interfaces/ModuleInterfaces.h"
#include "Runtime/Misc/AsyncOperation.h"
#include "Runtime/Misc/BuildSettings.h"
#include "Runtime/Misc/GraphicsSettings.h"
#include "Runtime/Misc/QualitySettings.h"
#include "Runtime/Misc/Player/PlayerTestFixture.h"
#include "Runtime/Misc/PlayerSettings.h"
#include "Runtime/PreloadManager/PreloadManager.h"
#include "Runtime/SceneManager/PreloadData.h"
#include "Runtime/SceneManager/RuntimeInitializeOnLoadManager.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Utilities/InitCleanupCallbacks.h"
#include "Tools/SerializedFileWriter/SerializedFileWriter.h"

namespace
{

// Start-up and clean-up of the runtime change process-wide state (the
// allocators go away), so each scenario runs in a child process that
// reports through its exit code.
int s_PlayerRuntimeTestInits = 0;
void PlayerRuntimeTestInit(void*)
{
    ++s_PlayerRuntimeTestInits;
}

[[noreturn]] void PlayerRuntimeStartTwiceThenCleanUpTwice()
{
    shelltest::FakePlatformShell shell;
    shell.contentsPath = "/app";
    shelltest::ScopedPlatformShell scope(shell);
    InitCleanupNode node;
    RegisterInitCleanupCallbacks(&node, &PlayerRuntimeTestInit, nullptr, 0, nullptr);
    RuntimeInitialize();
    RuntimeInitialize();
    bool ok = IsRuntimeInitialized() && s_PlayerRuntimeTestInits == 1 && GetFileSystem() != nullptr;
    ok = ok && GetDataFolder() == core::string("/app/Data");
    FileSystem::SetCurrentDirectory("/app/Data");
    RuntimeCleanup();
    ok = ok && !IsRuntimeInitialized() && GetFileSystem() == nullptr && FileSystem::GetCurrentDirectory().empty();
    RuntimeCleanup();
    // The data folder was freed with the runtime: it follows the shell again.
    shell.contentsPath = "/other";
    ok = ok && GetDataFolder() == core::string("/other/Data");
    UnregisterInitCleanupCallbacks(&node);
    _exit(ok ? 0 : 1);
}

TEST(PlayerRuntimeDeathTest, InitializesOnceAndCleansUpOnce)
{
    EXPECT_EXIT(PlayerRuntimeStartTwiceThenCleanUpTwice(), testing::ExitedWithCode(0), "");
}

// The managed-debugger wait of the graphics stage happens once per process
// however often the stage runs (here it fails later, without a data folder).
[[noreturn]] void PlayerGraphicsStageTwiceWithTheDebuggerVariable()
{
    shelltest::FakePlatformShell shell;
    shelltest::ScopedPlatformShell scope(shell);
    ScopedFileSystem files;
    setenv("NUVEX_GIVE_CHANCE_TO_ATTACH_DEBUGGER", "1", 1);
    ExecuteInitializations();
    const bool first = PlayerInitEngineGraphics();
    const bool second = PlayerInitEngineGraphics();
    const bool ok = !first && !second && shell.debugMessages.size() == 1 &&
                    shell.debugMessages[0] == "You can attach a managed debugger now if you want";
    _exit(ok ? 0 : 1);
}

TEST(PlayerRuntimeDeathTest, TheManagedDebuggerWaitHappensOncePerProcess)
{
    EXPECT_EXIT(PlayerGraphicsStageTwiceWithTheDebuggerVariable(), testing::ExitedWithCode(0), "");
}

// What the first scene's load was asked for.
struct PlayerTestSceneLoad
{
    std::string path;
    std::string levelFile;
    std::string sharedAssetsFile;
    int32_t buildIndex;
    int32_t kind;
    bool mustCompleteNextFrame;
    int32_t detachedRoots;
};
std::vector<PlayerTestSceneLoad> s_PlayerTestSceneLoads;

class PlayerTestLoadOperation : public PreloadManagerOperation
{
public:
    PlayerTestLoadOperation(MemLabelId label, NuvexScene& scene) : PreloadManagerOperation(label), m_Scene(scene)
    {
        m_Scene.AddRef();
    }
    ~PlayerTestLoadOperation() override { m_Scene.Release(); }
    void RunOnPreloadThread() override {}
    NuvexScene& m_Scene;
};

PreloadManagerOperation* PlayerTestLoadFactory(NuvexScene& scene, const char* levelFile, int32_t kind, bool mustComplete)
{
    playertests::Notes().push_back("load");
    s_PlayerTestSceneLoads.push_back({scene.GetPath().c_str(), levelFile, scene.GetSharedAssetsFile().c_str(),
                                      scene.GetBuildIndex(), kind, mustComplete,
                                      GetRuntimeSceneManager()->GetDontDestroyOnLoadScene()->GetRootCount()});
    PlayerTestLoadOperation* operation = NewAsyncOperation<PlayerTestLoadOperation>(kMemFile, scene);
    EnqueuePreloadOperation(*operation);
    return operation;
}

class PlayerTestSplashDevice : public IVRDevice
{
public:
    bool AllowPauseChange(int32_t, int32_t) override { return true; }
    void PauseChanged(bool) override {}
    bool ShouldShowSplashScreen() override { return true; }
    void StartSplashScreen() override { ++splashes; }
    bool PresentsFrames() override { return false; }
    int splashes = 0;
};

class PlayerStartupTest : public playertests::PlayerEngineTest
{
protected:
    void SetUp() override
    {
        PlayerEngineTest::SetUp();
        m_DataFolder = m_Application.Child("Data");
        std::filesystem::create_directories(m_DataFolder);
        s_PlayerTestSceneLoads.clear();
    }

    template<typename T>
    static T* Make()
    {
        T* object = static_cast<T*>(ProduceObject(TypeOf<T>(), TypeOf<T>(), 0, kMemBaseObject, kCreateObjectDefault));
        object->Reset();
        return object;
    }

    void WriteFile(const std::string& name, const std::vector<uint8_t>& bytes)
    {
        std::ofstream out(m_DataFolder + "/" + name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    // The global managers file (the player settings in `colorSpace`, the
    // build settings with one scene) and its asset file, written by the
    // engine's own writers; the engine is started for that and cleaned up.
    void WriteGlobalManagers(int32_t colorSpace, bool withAssetFile = true)
    {
        ASSERT_TRUE(InitializeEngineNoGraphics());
        PlayerSettings* playerSettings = Make<PlayerSettings>();
        playerSettings->GetDataForEditing().m_ActiveColorSpace = colorSpace;
        BuildSettings* buildSettings = Make<BuildSettings>();
        buildSettings->GetDataForEditing().scenes.push_back(core::string("Assets/Scenes/Stadium.nuvex"));
        buildSettings->GetDataForEditing().m_Version = BuildSettings::kOldestSupportedVersion;
        QualitySettings* qualitySettings = Make<QualitySettings>();
        qualitySettings->Reset();
        // In path ID order, as the file keeps its objects.
        const std::pair<Object*, int32_t> managers[] = {
            {playerSettings, kPlayerSettingsSlot},
            {Make<InputManager>(), kInputManagerSlot},
            {Make<GraphicsSettings>(), kGraphicsSettingsSlot},
            {Make<TimeManager>(), kTimeManagerSlot},
            {buildSettings, kBuildSettingsSlot},
            {qualitySettings, kQualitySettingsSlot},
            {Make<RuntimeInitializeOnLoadManager>(), kRuntimeInitializeOnLoadManagerSlot},
        };
        // As a player build writes them: no type trees, this engine's version.
        serializedfiletools::SerializedFileDescription file;
        file.typeTrees = false;
        file.engineVersion = GetEngineVersionString();
        for (const auto& [manager, slot] : managers)
        {
            serializedfiletools::WriterType type;
            type.classID = manager->GetType()->persistentTypeID;
            file.types.push_back(type);
            serializedfiletools::WriterObject object;
            object.pathID = slot + 1;
            object.typeIndex = static_cast<int32_t>(file.types.size()) - 1;
            object.bytes = serializedfiletools::StoreObjectBytes(*manager);
            file.objects.push_back(object);
        }
        WriteFile(kPlayerGlobalGameManagersFile, serializedfiletools::WriteSerializedFile(file));

        if (withAssetFile)
        {
            PreloadData* preload = Make<PreloadData>();
            serializedfiletools::SerializedFileDescription assets;
            assets.typeTrees = false;
            assets.engineVersion = GetEngineVersionString();
            serializedfiletools::WriterType type;
            type.classID = preload->GetType()->persistentTypeID;
            assets.types.push_back(type);
            serializedfiletools::WriterObject object;
            object.pathID = 1;
            object.bytes = serializedfiletools::StoreObjectBytes(*preload);
            assets.objects.push_back(object);
            WriteFile(kPlayerGlobalGameManagersAssetsFile, serializedfiletools::WriteSerializedFile(assets));
        }
        RestartRuntime();
    }

    // The engine cleaned up and the runtime's static state started afresh,
    // so that the player's start-up can initialise the engine again.
    void RestartRuntime()
    {
        CleanupEngine();
        CleanupPersistentManager();
        m_EngineRunning = false;
        ExecuteCleanups();
        ExecuteInitializations();
    }

    bool InitNoGraphics()
    {
        m_EngineRunning = true;
        return PlayerInitEngineNoGraphics(m_DataFolder.c_str(), m_Application.Path().c_str());
    }
    // The console lines, for failure messages.
    std::string Console() const
    {
        std::string text;
        for (const std::string& line : m_Console.Get())
            text += line;
        return text;
    }

    std::string m_DataFolder;
};

TEST_F(PlayerStartupTest, WithoutGlobalGameManagersTheNoGraphicsStageFailsAfterEngineInitialisation)
{
    EXPECT_FALSE(InitNoGraphics());
    EXPECT_EQ(ConsoleCount("No GlobalGameManagers file was found at " + m_DataFolder + ", quitting player!\n"), 1);
    EXPECT_NE(GetRuntimeSceneManager(), nullptr) << "the engine was initialised first";
    EXPECT_TRUE(playertests::Notes().empty());
}

TEST_F(PlayerStartupTest, ACorruptGlobalGameManagersFileFailsWithTheSettingsMessage)
{
    WriteFile(kPlayerGlobalGameManagersFile, std::vector<uint8_t>(64, 0xAB));
    EXPECT_FALSE(InitNoGraphics());
    EXPECT_EQ(ConsoleCount("PlayerInitEngineNoGraphics settings: Failed to load PlayerSettings (internal index #0).\r\n"
                           "Most likely data file is corrupted, or built with mismatching\r\neditor and platform "
                           "support versions.\n"),
              1);
    EXPECT_TRUE(playertests::Notes().empty());
}

TEST_F(PlayerStartupTest, TheNoGraphicsStageLoadsTheSettingsManagersAndMapsTheBuiltinFiles)
{
    WriteGlobalManagers(0);
    ASSERT_TRUE(InitNoGraphics()) << Console();
    ASSERT_FALSE(playertests::Notes().empty());
    EXPECT_EQ(playertests::Notes().back(), "globalGameManagersLoaded") << "raised once the managers are in their slots";
    EXPECT_EQ(FileSystem::GetCurrentDirectory(), core::string(m_DataFolder.c_str()));
    for (int32_t slot : {kPlayerSettingsSlot, kInputManagerSlot, kBuildSettingsSlot, kGraphicsSettingsSlot, kQualitySettingsSlot,
                         kRuntimeInitializeOnLoadManagerSlot})
        EXPECT_NE(GetManagerBySlot(slot), nullptr) << slot;
    EXPECT_EQ(GetManagerBySlot(kTimeManagerSlot), nullptr) << "the other managers wait for graphics";
    PersistentManager& files = *GetPersistentManagerIfCreated();
    EXPECT_EQ(files.RemapPath("library/nuvex default resources"),
              core::string((m_Application.Path() + "/Data/nuvex default resources").c_str()));
    EXPECT_EQ(files.RemapPath("Resources/nuvex_builtin_extra"), core::string("Resources/nuvex_builtin_extra"));
    for (const std::string& line : m_Console.Get())
        EXPECT_EQ(line.find("Loading player data"), std::string::npos) << "a missing archive is silent";
}

TEST_F(PlayerStartupTest, APresentPlayerDataArchiveIsAnnouncedOnce)
{
    WriteGlobalManagers(0);
    WriteFile(kPlayerDataArchiveFile, std::vector<uint8_t>(16, 0));
    InitNoGraphics();
    EXPECT_EQ(ConsoleCount("Loading player data from " + m_DataFolder + "/data.nuvex3d\n"), 1);
}

TEST_F(PlayerStartupTest, TheGraphicsStageLoadsEveryManagerAndWritesSRGBOnlyInLinearSpace)
{
    for (int32_t colorSpace : {0, 1})
    {
        SCOPED_TRACE(colorSpace);
        WriteGlobalManagers(colorSpace);
        ASSERT_TRUE(InitNoGraphics()) << Console();
        ASSERT_TRUE(MakeGraphicsDevice());
        ASSERT_TRUE(PlayerInitEngineGraphics()) << Console();
        EXPECT_NE(GetManagerBySlot(kTimeManagerSlot), nullptr);
        EXPECT_EQ(GetGfxDevice().GetSRGBWrite(), colorSpace == 1);
        EXPECT_EQ(std::count(playertests::Notes().begin(), playertests::Notes().end(), "globalGameManagersLoaded"), 1);
        EXPECT_EQ(playertests::Notes().back(), "playerGraphicsInitialized");
        RestartRuntime();
        playertests::Notes().clear();
    }
}

TEST_F(PlayerStartupTest, GraphicsStageFailuresAreReportedWithTheirMessages)
{
    WriteGlobalManagers(0, false);
    ASSERT_TRUE(InitNoGraphics()) << Console();
    GetPlayerStartupHooks().checkGraphicsRequirements = [] { return core::string("linear rendering unsupported"); };
    EXPECT_FALSE(PlayerInitEngineGraphics());
    EXPECT_EQ(ConsoleCount("PlayerInitEngineGraphics: GPU not supported; linear rendering unsupported\n"), 1);
    GetPlayerStartupHooks().checkGraphicsRequirements = nullptr;
    EXPECT_FALSE(PlayerInitEngineGraphics());
    EXPECT_EQ(ConsoleCount("PlayerInitEngineGraphics: PreloadData is missing. It should always be there.\n"), 1);
    EXPECT_EQ(std::count(playertests::Notes().begin(), playertests::Notes().end(), "playerGraphicsInitialized"), 0);
}

TEST_F(PlayerStartupTest, TheFirstSceneLoadsFromLevelZeroWithTheBuildSettingsPath)
{
    WriteGlobalManagers(0);
    ASSERT_TRUE(InitNoGraphics()) << Console();
    ASSERT_TRUE(PlayerInitEngineGraphics()) << Console();
    SetLoadSceneOperationFactory(&PlayerTestLoadFactory);
    RuntimeSceneManager& scenes = *GetRuntimeSceneManager();
    GameObject* survivor = Make<GameObject>();
    survivor->AddComponentAtEnd(Make<Transform>());
    survivor->Activate();
    ASSERT_TRUE(scenes.DontDestroyOnLoad(survivor));
    ASSERT_EQ(scenes.GetDontDestroyOnLoadScene()->GetRootCount(), 1);
    playertests::Notes().clear();

    EXPECT_EQ(PlayerLoadFirstScene(false), nullptr) << "a synchronous load answers no operation";
    EXPECT_EQ(playertests::Notes(), (std::vector<std::string>{"beforeFirstSceneLoad", "timeReset", "load"}));
    ASSERT_EQ(s_PlayerTestSceneLoads.size(), 1u);
    const PlayerTestSceneLoad& load = s_PlayerTestSceneLoads[0];
    EXPECT_EQ(load.path, "Assets/Scenes/Stadium.nuvex");
    EXPECT_EQ(load.levelFile, "level0");
    EXPECT_EQ(load.sharedAssetsFile, "sharedassets0.assets");
    EXPECT_EQ(load.buildIndex, 0);
    EXPECT_EQ(load.kind, 2);
    EXPECT_TRUE(load.mustCompleteNextFrame);
    EXPECT_EQ(load.detachedRoots, 0) << "the DontDestroyOnLoad roots were detached before";
    EXPECT_FALSE(GetPreloadManager().HasWork()) << "loaded completely";
    ASSERT_NE(scenes.GetActiveScene(), nullptr);
    EXPECT_EQ(scenes.GetActiveScene()->GetBuildIndex(), -1) << "the empty scene is active until the load activates";

    PreloadManagerOperation* operation = LoadFirstScene(true);
    ASSERT_NE(operation, nullptr);
    EXPECT_FALSE(s_PlayerTestSceneLoads.back().mustCompleteNextFrame);
    GetPreloadManager().WaitUntilIdle();
    operation->Release();
}

TEST_F(PlayerStartupTest, AnXRSplashScreenLoadsTheFirstSceneItselfLater)
{
    WriteGlobalManagers(0);
    ASSERT_TRUE(InitNoGraphics()) << Console();
    SetLoadSceneOperationFactory(&PlayerTestLoadFactory);
    PlayerTestSplashDevice device;
    SetVRDeviceInterface(&device);
    EXPECT_EQ(PlayerLoadFirstScene(true), nullptr);
    SetVRDeviceInterface(nullptr);
    EXPECT_EQ(device.splashes, 1);
    EXPECT_TRUE(s_PlayerTestSceneLoads.empty());
}

TEST_F(PlayerStartupTest, CleanupQuitsAndTakesThePlayerDown)
{
    WriteGlobalManagers(0);
    ASSERT_TRUE(InitNoGraphics()) << Console();
    playertests::Notes().clear();
    EXPECT_TRUE(PlayerCleanup(true));
    m_EngineRunning = false;
    EXPECT_EQ(playertests::Notes(), std::vector<std::string>{"playerQuit"});
    EXPECT_EQ(EngineGetPlayerPause(), kPlayerPaused);
    EXPECT_EQ(GetPersistentManagerIfCreated(), nullptr);
    EXPECT_EQ(GetRuntimeSceneManager(), nullptr);
    EXPECT_EQ(GetPlayerLoopCoreHooks().presentAfterDraw, nullptr) << "the frame driver left the loop";
}

TEST_F(PlayerStartupTest, ARefusedQuitKeepsThePlayerRunning)
{
    WriteGlobalManagers(0);
    ASSERT_TRUE(InitNoGraphics()) << Console();
    GetPlayerPauseHooks().sendScriptMessage = [](const ScriptMessageId&, MessageData&) {
        // Script code cancels the quit as it hears of it.
        GetInputManager()->CancelQuitApplication();
    };
    playertests::Notes().clear();
    EXPECT_FALSE(PlayerCleanup(false));
    EXPECT_EQ(EngineGetPlayerPause(), kPlayerRunning);
    EXPECT_TRUE(playertests::Notes().empty());
    EXPECT_NE(GetPersistentManagerIfCreated(), nullptr);
}
} // namespace
