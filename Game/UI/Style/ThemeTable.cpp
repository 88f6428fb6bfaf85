#include "Game/UI/Style/ThemeTable.h"

namespace
{
Game::ThemeRowLookup g_ThemeRowLookup = nullptr;
}  // namespace

namespace Game
{
void SetThemeRowLookup(ThemeRowLookup lookup)
{
    g_ThemeRowLookup = lookup;
}

ThemeRow* ThemeTable::Find(int32_t id)
{
    return g_ThemeRowLookup != nullptr ? g_ThemeRowLookup(id) : nullptr;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::ThemeRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ThemeRow");
NUVEX_SCRIPT_FIELD(Game::ThemeRow, m_Id);
NUVEX_SCRIPT_FIELD(Game::ThemeRow, m_ColorSetId);
NUVEX_SCRIPT_CLASS(Game::ThemeTable, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ThemeTable", kScriptingClassAbstract | kScriptingClassSealed);
NUVEX_SCRIPT_METHOD(Game::ThemeTable, Find);
