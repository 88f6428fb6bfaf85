#include "Game/Core/GameLog.h"

namespace
{
Game::GameLogObserver g_GameLogObserver = nullptr;
}

namespace Game
{
void SetGameLogObserver(GameLogObserver observer)
{
    g_GameLogObserver = observer;
}

void GameLog::Error(ScriptingStringPtr text)
{
    if (g_GameLogObserver != nullptr)
        g_GameLogObserver(GameLogKind::Error, text, nullptr);
}

void GameLog::ErrorFormat(ScriptingStringPtr format, ScriptingObjectArray* args)
{
    if (g_GameLogObserver != nullptr)
        g_GameLogObserver(GameLogKind::ErrorFormat, format, args);
}

void GameLog::WarningFormat(ScriptingStringPtr format, ScriptingObjectArray* args)
{
    if (g_GameLogObserver != nullptr)
        g_GameLogObserver(GameLogKind::WarningFormat, format, args);
}

void GameLog::Break()
{
    if (g_GameLogObserver != nullptr)
        g_GameLogObserver(GameLogKind::Break, nullptr, nullptr);
}

void GameLog::InfoFormat(ScriptingStringPtr format, ScriptingObjectArray* args)
{
    if (g_GameLogObserver != nullptr)
        g_GameLogObserver(GameLogKind::InfoFormat, format, args);
}

void GameLog::Info(ScriptingStringPtr text)
{
    if (g_GameLogObserver != nullptr)
        g_GameLogObserver(GameLogKind::Info, text, nullptr);
}

void GameLog::Warning(ScriptingStringPtr text)
{
    if (g_GameLogObserver != nullptr)
        g_GameLogObserver(GameLogKind::Warning, text, nullptr);
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::GameLog, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "GameLog", kScriptingClassAbstract | kScriptingClassSealed);
NUVEX_SCRIPT_METHOD(Game::GameLog, Error);
NUVEX_SCRIPT_METHOD(Game::GameLog, ErrorFormat);
NUVEX_SCRIPT_METHOD(Game::GameLog, WarningFormat);
NUVEX_SCRIPT_METHOD(Game::GameLog, Break);
NUVEX_SCRIPT_METHOD(Game::GameLog, InfoFormat);
NUVEX_SCRIPT_METHOD(Game::GameLog, Info);
NUVEX_SCRIPT_METHOD(Game::GameLog, Warning);
