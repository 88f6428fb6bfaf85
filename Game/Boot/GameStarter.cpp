#include "Game/Boot/GameStarter.h"
#include <string>
#include "Game/Boot/GameTableSource.h"
#include "Game/Core/AppConfig.h"
#include "Game/Data/GameBootstrap.h"
#include "Game/UI/SceneLoader.h"
#include "Runtime/Scripting/ScriptDelegate.h"
#include "Runtime/Scripting/ScriptSystemTypes.h"
#include "ScriptApi/Core/Application.h"
#include "ScriptApi/Core/Debug.h"

namespace Game
{
namespace
{
std::string GameStarterMessage(const ScriptingManagedException& error)
{
    ScriptingExceptionPtr exception = error.GetException();
    auto* object = static_cast<ScriptingExceptionObject*>(exception);
    std::string text = ScriptingClassGetName(ScriptingObjectGetClass(exception));
    if (object != nullptr && object->m_Message != nullptr)
        text += ": " + ScriptingStringToUtf8(object->m_Message);
    return text;
}

// Loads the tables; the reason they could not all be loaded, or empty.
std::string GameStarterLoadTables()
{
    GameTableSource& source = GetGameTableSource();
    source.Clear();
    SetTextAssetSource(&source);
    try
    {
        GameBootstrap::LoadTables();
    }
    catch (const ScriptingManagedException& error)
    {
        return "the table '" + source.get_LastAsked() + "' could not be read: " + GameStarterMessage(error);
    }
    if (!source.get_FirstMissing().empty())
        return "the table '" + source.get_FirstMissing() + "' is missing from the game's resources";
    return std::string();
}
}  // namespace

void GameStarter::OnApplicationQuitting()
{
    if (GameBootstrap::get_IsInitialized())
        GameBootstrap::Reset();
}

int32_t GameStarter::FirstSceneFor(int32_t bundleMode)
{
    return static_cast<int32_t>(bundleMode == 1 ? SceneId::Download : SceneId::Title);
}

void GameStarter::Start()
{
    SceneLoader::RegisterSceneRoot(this);
    if (GameBootstrap::get_IsInitialized())
        return;
    const std::string failure = GameStarterLoadTables();
    if (!failure.empty())
    {
        NuvexEngine::Debug::LogError(ScriptingStringNew(("Game start-up failed: " + failure).c_str()));
        NuvexEngine::Application::Quit(kTableFailureExitCode);
        return;
    }
    try
    {
        GameBootstrap::Initialize();
        // The game's tear-down runs when the application quits.
        auto* quitting = static_cast<ScriptingSystemAction*>(ScriptingDelegateCreate(
            ScriptingClassOf<ScriptingSystemAction>(), nullptr, ScriptingFindMethod(ScriptingClassOf<GameStarter>(), "OnApplicationQuitting", 0)));
        NuvexEngine::Application::quitting =
            static_cast<ScriptingSystemAction*>(ScriptingDelegateCombine(NuvexEngine::Application::quitting, quitting));
        const AppConfig* config = GameBootstrap::get_AppConfig();
        SceneLoader::Load(static_cast<SceneId>(FirstSceneFor(config != nullptr ? config->BundleMode : 0)), true);
    }
    catch (const ScriptingManagedException& error)
    {
        GameBootstrap::ReportException(static_cast<ScriptingExceptionObject*>(error.GetException()));
    }
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::GameStarter, Game::SceneRoot, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "GameStarter");
NUVEX_SCRIPT_METHOD(Game::GameStarter, Start);
NUVEX_SCRIPT_METHOD(Game::GameStarter, FirstSceneFor);
NUVEX_SCRIPT_METHOD(Game::GameStarter, OnApplicationQuitting);
