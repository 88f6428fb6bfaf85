#include <gtest/gtest.h>
#include <utility>
#include <vector>
#include "Game/UI/GameUiTestSupport.h"
#include "Game/UI/TitleStart.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace SceneLoaderTest
{
// Records each change the loader reports.
class ChangeRecorder : public ScriptingObject
{
public:
    static std::vector<std::pair<int32_t, int32_t>>& Seen()
    {
        static std::vector<std::pair<int32_t, int32_t>> s_Seen;
        return s_Seen;
    }
    void OnChange(Game::SceneId scene, int32_t parameter) { Seen().emplace_back(static_cast<int32_t>(scene), parameter); }
};
// A root that is an engine object but no script component.
class PlainRoot : public NuvexEngine::Object
{
};
}  // namespace SceneLoaderTest

NUVEX_SCRIPT_CLASS(SceneLoaderTest::ChangeRecorder, ScriptingObject, NUVEX_GAME_ASSEMBLY, "SceneLoaderTest", "ChangeRecorder");
NUVEX_SCRIPT_METHOD(SceneLoaderTest::ChangeRecorder, OnChange);
NUVEX_SCRIPT_CLASS(SceneLoaderTest::PlainRoot, NuvexEngine::Object, NUVEX_GAME_ASSEMBLY, "SceneLoaderTest", "PlainRoot");

namespace
{
using Game::SceneId;
using Game::SceneLoader;
using Game::SceneState;
using GameUiTesting::EngineStandIns;
using Changes = std::vector<std::pair<int32_t, int32_t>>;

class SceneLoaderTests : public GameUiTesting::GameUiFixture
{
protected:
    void SetUp() override
    {
        GameUiFixture::SetUp();
        SceneLoaderTest::ChangeRecorder::Seen().clear();
    }
    static void Listen()
    {
        auto* recorder = ScriptNew<SceneLoaderTest::ChangeRecorder>();
        auto* listener = static_cast<SceneLoader::SceneChangeListener*>(
            ScriptingDelegateCreate(ScriptingClassOf<SceneLoader::SceneChangeListener>(), recorder,
                                    ScriptingFindMethod(ScriptingClassOf<SceneLoaderTest::ChangeRecorder>(), "OnChange", 2)));
        ASSERT_NE(nullptr, listener);
        SceneLoader::SetChangeListener(listener);
    }
    static Changes& Seen() { return SceneLoaderTest::ChangeRecorder::Seen(); }
    static SceneState* StateOf(SceneId scene) { return ScriptAs<SceneState>(Loader()->machine->machine->GetStateObject(scene)); }
    static int32_t Current() { return static_cast<int32_t>(SceneLoader::get_CurrentScene()); }
};

TEST_F(SceneLoaderTests, RegistersEveryGameSceneAndKeepsAllButTheMatchInHistory)
{
    SceneLoader* loader = Loader();
    ASSERT_NE(nullptr, loader->machine);
    EXPECT_EQ(8, loader->machine->history->m_Items->Length()) << "history capacity";
    EXPECT_EQ(SceneId::None, loader->currentScene);
    EXPECT_EQ(0, loader->parameter);
    EXPECT_EQ(nullptr, loader->loadOperation);
    const int32_t scenes[] = {2, 5, 11, 7, 6, 8, 9, 10, 1};
    for (int32_t id : scenes)
    {
        SceneState* state = StateOf(static_cast<SceneId>(id));
        ASSERT_NE(nullptr, state) << id;
        EXPECT_EQ(id, state->sceneId);
        EXPECT_FALSE(state->get_ClearsHistory()) << id;
        EXPECT_EQ(id != 11, state->get_IsKeptInHistory()) << id;
        EXPECT_EQ(0, state->savedParam);
        EXPECT_EQ(0, state->extra1 + state->extra2 + state->extra3);
    }
    EXPECT_EQ(9, loader->machine->machine->states->get_Count());
    EXPECT_STREQ("Match", Game::SceneIdName(SceneId::Match));
    EXPECT_EQ(nullptr, Game::SceneIdName(static_cast<SceneId>(3)));
}

TEST_F(SceneLoaderTests, ImmediateLoadsAreSynchronousAndWriteTheExtras)
{
    SceneLoader::Load(SceneId::Club, true);
    EXPECT_EQ((std::vector<std::string>{"LoadScene Club"}), Engine().events);
    EXPECT_EQ(nullptr, Loader()->loadOperation);
    int32_t e2 = 0, e3 = 0;
    EXPECT_EQ(-1, Loader()->GetExtras(e2, e3));
    EXPECT_EQ(-1, e2);
    EXPECT_EQ(-1, e3);

    SceneLoader::LoadWithParam(SceneId::Lobby, 4, true);
    EXPECT_EQ(-1, Loader()->GetExtras(e2, e3));
    EXPECT_EQ(4, SceneLoader::get_SceneParam());

    SceneLoader::LoadWithExtras(SceneId::Lobby, 2, 7, 8, 9, true);
    EXPECT_EQ(7, Loader()->GetExtras(e2, e3)) << "a forced change reloads the current scene";
    EXPECT_EQ(8, e2);
    EXPECT_EQ(9, e3);
    EXPECT_EQ((std::vector<std::string>{"LoadScene Club", "LoadScene Lobby", "LoadScene Lobby"}), Engine().events);
}

TEST_F(SceneLoaderTests, AsynchronousLoadsRunOnTheRootAndDropRequestsUntilDone)
{
    RegisterRoot();
    Listen();
    SceneLoader::Load(SceneId::Lobby, false);
    EXPECT_EQ((std::vector<std::string>{"StartCoroutine on SceneRoot", "LoadSceneAsync Lobby"}), Engine().events);
    NuvexEngine::AsyncOperation* operation = Engine().LastOperation();
    ASSERT_NE(nullptr, operation);
    EXPECT_EQ(operation, Loader()->loadOperation);
    EXPECT_EQ((Changes{{5, 0}}), Seen());

    // While the load runs: changes and backs are dropped, no listener call.
    SceneLoader::LoadWithParam(SceneId::Club, 3, true);
    SceneLoader::Back(true);
    EXPECT_EQ(5, Current());
    EXPECT_EQ(1u, Seen().size());
    EXPECT_EQ(2u, Engine().events.size());
    EXPECT_EQ("ResumeMusicIfSilent", UiCalls().back()) << "a back resumes the music before it is dropped";

    EngineStandIns::SetDone(operation, true);
    SceneLoader::LoadWithParam(SceneId::Club, 3, true);
    EXPECT_EQ(6, Current());
    EXPECT_EQ("LoadScene Club", Engine().events.back());
    EXPECT_EQ((Changes{{5, 0}, {6, 3}}), Seen());
}

TEST_F(SceneLoaderTests, TheMatchSceneFreesAssetsAndStopsMusicEvenWhenDropped)
{
    RegisterRoot();
    SceneLoader::Load(SceneId::Lobby, false);
    Engine().events.clear();
    UiCalls().clear();
    SceneLoader::Load(SceneId::Match, true);
    EXPECT_EQ((std::vector<std::string>{"UnloadUnusedAssets"}), Engine().events);
    EXPECT_EQ((std::vector<std::string>{"StopMusic"}), UiCalls());
    EXPECT_EQ(5, Current()) << "dropped: a load is running";

    EngineStandIns::SetDone(Engine().LastOperation(), true);
    SceneLoader::Load(SceneId::Match, true);
    EXPECT_EQ((std::vector<std::string>{"UnloadUnusedAssets", "UnloadUnusedAssets", "LoadScene Match"}), Engine().events);
    EXPECT_EQ(11, Current());
}

TEST_F(SceneLoaderTests, ANonForcedChangeToTheCurrentSceneDoesNothing)
{
    Listen();
    SceneLoader::Load(SceneId::Lobby, true);
    SceneLoader::LoadWithParam(SceneId::Lobby, 9, false);
    EXPECT_EQ(0, SceneLoader::get_SceneParam());
    EXPECT_EQ(1u, Engine().events.size());
    EXPECT_EQ((Changes{{5, 0}}), Seen());
}

TEST_F(SceneLoaderTests, BackReturnsToEachSceneWithItsParameterThenRefuses)
{
    Listen();
    SceneLoader::Load(SceneId::Title, true);
    SceneLoader::LoadWithParam(SceneId::Lobby, 3, true);
    SceneLoader::Load(SceneId::Club, true);
    EXPECT_EQ(2, Loader()->HistoryCount());

    SceneLoader::Back(true);
    EXPECT_EQ(5, Current());
    EXPECT_EQ(3, SceneLoader::get_SceneParam());
    SceneLoader::Back(true);
    EXPECT_EQ(2, Current());
    EXPECT_EQ(0, SceneLoader::get_SceneParam());
    SceneLoader::Back(true);
    EXPECT_EQ(2, Current()) << "an empty history refuses";
    EXPECT_EQ((Changes{{2, 0}, {5, 3}, {6, 0}, {5, 3}, {2, 0}}), Seen()) << "no call for the refused back";
    EXPECT_EQ((std::vector<std::string>{"LoadScene Title", "LoadScene Lobby", "LoadScene Club", "LoadScene Lobby", "LoadScene Title"}),
              Engine().events);
}

TEST_F(SceneLoaderTests, TheMatchSceneIsNeverRecorded)
{
    SceneLoader::Load(SceneId::Lobby, true);
    SceneLoader::Load(SceneId::Match, true);
    SceneLoader::Load(SceneId::Club, true);
    EXPECT_EQ(1, Loader()->HistoryCount());
    SceneLoader::Back(true);
    EXPECT_EQ(5, Current()) << "back from the scene after the match returns to the scene before it";
}

TEST_F(SceneLoaderTests, ABackWithoutImmediateLoadsAsynchronously)
{
    RegisterRoot();
    SceneLoader::Load(SceneId::Lobby, true);
    SceneLoader::Load(SceneId::Club, true);
    SceneLoader::Back(false);
    EXPECT_EQ("LoadSceneAsync Lobby", Engine().events.back());
}

TEST_F(SceneLoaderTests, SetParamReplacesTheParameterAndNotifiesOnce)
{
    SceneLoader::Load(SceneId::Store, true);
    Listen();
    SceneLoader::SetParam(12);
    EXPECT_EQ(12, SceneLoader::get_SceneParam());
    EXPECT_EQ((Changes{{8, 12}}), Seen());
}

TEST_F(SceneLoaderTests, RegisteringARootHidesTheWaitIndicatorAndRestartsTime)
{
    Game::SceneRoot* root = RegisterRoot();
    EXPECT_EQ(root, SceneLoader::get_SceneRoot());
    EXPECT_EQ((std::vector<std::string>{"ForceHideWaitIndicator"}), UiCalls());
    EXPECT_EQ((std::vector<float>{1.0f}), Engine().timeScales);
}

TEST_F(SceneLoaderTests, WithoutAScriptComponentRootAnAsynchronousChangeLoadsAtOnce)
{
    // No root, a root that is no script component, a destroyed root: the
    // change still loads the scene it records.
    SceneLoader::Load(SceneId::Lobby, false);
    EXPECT_EQ("LoadScene Lobby", Engine().events.back());

    SceneLoader::RegisterSceneRoot(EngineStandIns::MakeLive<SceneLoaderTest::PlainRoot>());
    SceneLoader::Load(SceneId::Club, false);
    EXPECT_EQ("LoadScene Club", Engine().events.back());

    Game::SceneRoot* root = RegisterRoot();
    EngineStandIns::Destroy(root);
    SceneLoader::Load(SceneId::Store, false);
    EXPECT_EQ("LoadScene Store", Engine().events.back());
    EXPECT_EQ(8, Current());
    EXPECT_EQ(nullptr, Loader()->loadOperation);
}

TEST_F(SceneLoaderTests, TheDownloadSceneHasAStateAndLoads)
{
    SceneLoader::Load(SceneId::Lobby, true);
    SceneLoader::Load(SceneId::Download, true);
    EXPECT_EQ(1, Current());
    EXPECT_EQ("LoadScene Download", Engine().events.back());
}

TEST_F(SceneLoaderTests, ASceneWithoutAStateIsRefusedAndTheCurrentSceneStays)
{
    Listen();
    SceneLoader::LoadWithParam(SceneId::Lobby, 2, true);
    SceneLoader::LoadWithParam(static_cast<SceneId>(3), 9, true);
    EXPECT_EQ(5, Current());
    EXPECT_EQ(2, SceneLoader::get_SceneParam());
    EXPECT_EQ(SceneId::Lobby, Loader()->currentScene);
    EXPECT_EQ(1u, Engine().events.size());
    EXPECT_EQ(1u, Seen().size());
}

TEST_F(SceneLoaderTests, GetExtrasWithoutACurrentStateRaisesNullReference)
{
    int32_t e2 = 0, e3 = 0;
    EXPECT_THROW(Loader()->GetExtras(e2, e3), ScriptingManagedException);
}

TEST_F(SceneLoaderTests, ReleaseClearsTheMachineAndForgetsTheScene)
{
    SceneLoader::Load(SceneId::Lobby, true);
    SceneLoader* loader = Loader();
    auto* inner = loader->machine->machine;
    loader->Release();
    EXPECT_EQ(SceneId::None, loader->currentScene);
    EXPECT_EQ(nullptr, loader->loadOperation);
    EXPECT_EQ(nullptr, loader->machine);
    EXPECT_EQ(0, inner->states->get_Count());
}
int g_SceneLoaderTitleStarts = 0;
void SceneLoaderCountTitleStart()
{
    ++g_SceneLoaderTitleStarts;
}

TEST_F(SceneLoaderTests, EnteringTheTitleSceneRunsTheTitleStartEachTime)
{
    g_SceneLoaderTitleStarts = 0;
    Game::TitleStart::s_MakeMatchRecords = &SceneLoaderCountTitleStart;
    SceneLoader::Load(SceneId::Club, true);
    EXPECT_EQ(0, g_SceneLoaderTitleStarts);
    SceneLoader::Load(SceneId::Title, true);
    EXPECT_EQ(1, g_SceneLoaderTitleStarts);
    SceneLoader::Load(SceneId::Lobby, true);
    SceneLoader::Back(true);
    EXPECT_EQ(2, g_SceneLoaderTitleStarts) << "back to the title starts it again";
    Game::TitleStart::s_MakeMatchRecords = nullptr;
}
}  // namespace
