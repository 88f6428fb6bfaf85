#pragma once
// ThemeTable: the UI themes by id, each naming the colour set the palette
// loads (UiStyleTable.LoadTheme). The theme rows belong to the UI
// framework's tables; until they land, SetThemeRowLookup installs where
// rows come from, and with none installed Find answers null (an empty
// palette).
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class ThemeRow : public ScriptingObject
{
public:
    int32_t m_Id;
    int32_t m_ColorSetId;
};

using ThemeRowLookup = ThemeRow* (*)(int32_t id);
// Null uninstalls.
void SetThemeRowLookup(ThemeRowLookup lookup);

class ThemeTable : public ScriptingObject
{
public:
    // The first theme row with the id, or null.
    static ThemeRow* Find(int32_t id);
};
}  // namespace Game
