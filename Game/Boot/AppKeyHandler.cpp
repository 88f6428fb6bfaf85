#include "Game/Boot/AppKeyHandler.h"
#include "Game/Data/GameBootstrap.h"
#include "Game/Match/Actors/MatchContext.h"
#include "Game/Match/Control/MatchController.h"
#include "Game/Match/Stage/MatchCameraDirector.h"
#include "Game/UI/DebugScreen.h"
#include "Game/UI/GameUi.h"
#include "Game/UI/InputBlocker.h"
#include "Runtime/Scripting/ScriptReflection.h"
#include "ScriptApi/Core/Application.h"
#include "ScriptApi/Core/GameObject.h"
#include "ScriptApi/Core/Object.h"
#include "ScriptApi/Core/Input.h"
#include "ScriptApi/Core/Time.h"

namespace Game
{
void AppKeyHandler::Update()
{
    const int32_t platform = static_cast<int32_t>(NuvexEngine::Application::get_platform());
    if (platform == kAndroidPlatform || platform == kEditorPlatform)
    {
        if (NuvexEngine::Input::GetKeyDown(static_cast<NuvexEngine::KeyCode>(kEscapeKey)) && !InputBlocker::IsActive())
        {
            const float now = NuvexEngine::Time::get_unscaledTime();
            if (now - m_LastBackTime > kBackInterval)
            {
                m_LastBackTime = now;
                GameBootstrap::HandleBackKey();
            }
        }
        if (NuvexEngine::Input::GetKeyDown(static_cast<NuvexEngine::KeyCode>(kReloadKey)))
        {
            GameBootstrap::UnloadTables();
            GameBootstrap::LoadTables();
            MatchController* controller = MatchContext::get_Controller();
            if (controller != nullptr && controller->get_CameraDirector() != nullptr)
                controller->get_CameraDirector()->ReloadShots();
        }
        if (NuvexEngine::Input::GetKeyDown(static_cast<NuvexEngine::KeyCode>(kDebugKey)))
            DebugScreen::Toggle();
    }
    GameBootstrap::Tick();
}

AppKeyHandler* AppKeyHandler::Install()
{
    if (!NuvexEngine::Object::op_Implicit(s_Instance))
    {
        // new GameObject(name): allocated, then its named constructor only.
        auto* object = static_cast<NuvexEngine::GameObject*>(ScriptingObjectNew(ScriptingClassOf<NuvexEngine::GameObject>()));
        object->Construct(ScriptingStringNew(kObjectName));
        s_Instance = object->AddComponent<AppKeyHandler>();
        NuvexEngine::Object::DontDestroyOnLoad(object);
    }
    return s_Instance;
}

void AppKeyHandler::ReturnToTitle()
{
    GameUi().CloseAllNonPersistent();
    GameBootstrap::Reset();
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::AppKeyHandler, NuvexEngine::CodeBehaviour, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "AppKeyHandler");
NUVEX_SCRIPT_FIELD(Game::AppKeyHandler, m_LastBackTime, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::AppKeyHandler, Update);
NUVEX_SCRIPT_METHOD(Game::AppKeyHandler, ReturnToTitle);
NUVEX_SCRIPT_STATIC_FIELD(Game::AppKeyHandler, s_Instance, kScriptingFieldPrivate);
