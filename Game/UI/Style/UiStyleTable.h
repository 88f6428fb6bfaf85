#pragma once
// UiStyleTable: the game's run-time palette, three lists the UI reads by
// id or index: colours, text-effect styles and fonts. Init (at start-up,
// with the options' palette key) makes the lists and loads the theme's
// colour set: set 0's shared colours first, then the chosen set's, which
// becomes the colour-set table's current set. Lookups take the first row
// of an id, so a set-0 colour wins over the chosen set's; a second load
// appends copies whose first keeps winning.
//
// The lists are null before Init and after Release: every count then
// answers 0 and every lookup null (or white); adding does nothing.
// Nothing fills the text styles or fonts yet, so they stay empty.
// Main thread only.
#include <cstdint>
#include "Game/Core/Singleton.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "ScriptApi/Core/Color.h"
#include "ScriptApi/Core/Vector2.h"

namespace Game
{
class UiColorRow : public ScriptingObject
{
public:
    int32_t m_Id;
    float m_Red;
    float m_Green;
    float m_Blue;
    float m_Alpha;

    NuvexEngine::Color get_Color() { return NuvexEngine::Color(m_Red, m_Green, m_Blue, m_Alpha); }
    NuvexEngine::Color32 ToByteColor();
};

class UiTextStyleRow : public ScriptingObject
{
public:
    static constexpr int32_t kNone = 0;
    static constexpr int32_t kShadow = 1;
    static constexpr int32_t kOutline = 2;

    int32_t m_Id;
    NuvexEngine::Color m_Color;
    int32_t m_Kind;
    NuvexEngine::Vector2 m_Distance;
    bool m_UseGraphicAlpha;
};

class UiStyleTable : public Singleton<UiStyleTable>
{
public:
    // Font slots 0 and 1.
    static constexpr int32_t kFontSlots = 2;

    ScriptingListOf<UiColorRow*>* m_Colors;
    ScriptingListOf<UiTextStyleRow*>* m_TextStyles;
    ScriptingListOf<ScriptingObject*>* m_Fonts;

    void Construct();

    // New empty lists, then LoadTheme (key).
    static void Init(int32_t paletteKey);
    // The theme's colour set; nothing for a key without a theme.
    static void LoadTheme(int32_t paletteKey);
    // Nothing for a set id of 0 or below; else set 0's colours, then, when
    // the set exists, it is made current and its colours follow.
    static void LoadColorSet(int32_t setId);
    // Empties and drops the three lists.
    static void Release();

    static void AddColor(int32_t id, float r, float g, float b, float a);
    static UiColorRow* FindColor(int32_t id);
    // The colour of the id, or opaque white.
    static NuvexEngine::Color GetColor(int32_t id);
    // The row at the index, or null at or past the count (a negative index
    // raises ArgumentOutOfRangeException).
    static UiColorRow* GetColorAt(int32_t index);
    static int32_t get_ColorCount();

    static void AddTextStyle(int32_t id, int32_t kind, bool useGraphicAlpha, float r, float g, float b, float a, float distanceX,
                             float distanceY);
    static UiTextStyleRow* FindTextStyle(int32_t id);
    static int32_t get_TextStyleCount();
    // For n above 0 a new empty style list replaces the old; else nothing.
    static void ResetTextStyles(int32_t n);

    // The font of slot 0 or 1 when the list holds it; null otherwise.
    static ScriptingObject* GetFont(int32_t index);
    static int32_t get_FontCount();
};
}  // namespace Game
