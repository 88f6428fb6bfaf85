#include "Game/UI/Shortcuts.h"
#include "Game/UI/GameUi.h"
#include "Game/UI/SceneLoader.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
void SceneShortcut::Construct(int32_t scene, int32_t param, int32_t /*subIndex*/)
{
    ScriptingObject::Construct();
    sceneId = scene;
    parameter = param;
    hasExtras = false;
    extra1 = 0;
    extra2 = 0;
    extra3 = 0;
}

void SceneShortcut::Construct(int32_t scene, int32_t param)
{
    ScriptingObject::Construct();
    sceneId = scene;
    parameter = param;
    hasExtras = false;
    extra1 = 0;
    extra2 = 0;
    extra3 = 0;
}

void SceneShortcut::Construct(int32_t scene, int32_t param, int32_t e1, int32_t e2, int32_t e3)
{
    ScriptingObject::Construct();
    sceneId = scene;
    parameter = param;
    hasExtras = true;
    extra1 = e1;
    extra2 = e2;
    extra3 = e3;
}

void SceneShortcut::Open()
{
    GameUi().CloseHolderScreens();
    const SceneId scene = static_cast<SceneId>(sceneId);
    if (hasExtras)
        SceneLoader::LoadWithExtras(scene, parameter, extra1, extra2, extra3, true);
    else
        SceneLoader::LoadWithParam(scene, parameter, true);
}

void ShortcutLink::Construct(int32_t kind, int32_t first, int32_t second)
{
    ScriptingObject::Construct();
    Kind = kind;
    First = first;
    Second = second;
}

void ShortcutLink::Execute()
{
    GameUi().BackAll();
    switch (Kind)
    {
        case 10:
        case 12:
        case 17:
        case 25:
        case 26:
        case 27:
        case 91:
            GameUi().OpenScreen(Kind, First, Second);
            break;
        default:
            break;
    }
}
}  // namespace Game

NUVEX_SCRIPT_INTERFACE(Game::ShortcutTarget, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ShortcutTarget");
NUVEX_SCRIPT_METHOD_AS(Game::ShortcutTarget, "Open", &Game::ShortcutTarget::Open, kScriptingMethodVirtual | kScriptingMethodAbstract);

NUVEX_SCRIPT_CLASS(Game::SceneShortcut, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "SceneShortcut");
NUVEX_SCRIPT_IMPLEMENTS(Game::SceneShortcut, Game::ShortcutTarget);
NUVEX_SCRIPT_FIELD(Game::SceneShortcut, sceneId, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::SceneShortcut, parameter, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::SceneShortcut, hasExtras, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::SceneShortcut, extra1, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::SceneShortcut, extra2, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::SceneShortcut, extra3, kScriptingFieldPrivate);
NUVEX_SCRIPT_CONSTRUCTOR(Game::SceneShortcut, static_cast<void (Game::SceneShortcut::*)(int32_t, int32_t, int32_t)>(&Game::SceneShortcut::Construct));
NUVEX_SCRIPT_CONSTRUCTOR(Game::SceneShortcut, static_cast<void (Game::SceneShortcut::*)(int32_t, int32_t)>(&Game::SceneShortcut::Construct));
NUVEX_SCRIPT_CONSTRUCTOR(Game::SceneShortcut,
                         static_cast<void (Game::SceneShortcut::*)(int32_t, int32_t, int32_t, int32_t, int32_t)>(&Game::SceneShortcut::Construct));
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::SceneShortcut, Open);
NUVEX_SCRIPT_METHOD(Game::SceneShortcut, Execute);

NUVEX_SCRIPT_CLASS(Game::ShortcutLink, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ShortcutLink");
NUVEX_SCRIPT_IMPLEMENTS(Game::ShortcutLink, Game::ShortcutTarget);
NUVEX_SCRIPT_FIELD(Game::ShortcutLink, Kind);
NUVEX_SCRIPT_FIELD(Game::ShortcutLink, First);
NUVEX_SCRIPT_FIELD(Game::ShortcutLink, Second);
NUVEX_SCRIPT_CONSTRUCTOR(Game::ShortcutLink, static_cast<void (Game::ShortcutLink::*)(int32_t, int32_t, int32_t)>(&Game::ShortcutLink::Construct));
NUVEX_SCRIPT_METHOD(Game::ShortcutLink, Execute);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::ShortcutLink, Open);
