#include "Game/UI/Style/UiStyleTable.h"
#include "Game/Core/ByteColor.h"
#include "Game/Data/ColorSetTable.h"
#include "Game/UI/Style/ThemeTable.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace
{
void UiStyleAddSet(Game::DataTableMap* set)
{
    set->ForEach([](int32_t, ScriptingObject* value) {
        Game::ColorSetRow* row = static_cast<Game::ColorSetRow*>(value);
        Game::UiStyleTable::AddColor(row->m_Id, row->m_Color.r, row->m_Color.g, row->m_Color.b, row->m_Color.a);
    });
}
}  // namespace

namespace Game
{
NuvexEngine::Color32 UiColorRow::ToByteColor()
{
    return ByteColor::FromFloats(m_Red, m_Green, m_Blue, m_Alpha);
}

void UiStyleTable::Construct()
{
    Singleton<UiStyleTable>::Construct();
    m_Colors = nullptr;
    m_TextStyles = nullptr;
    m_Fonts = nullptr;
}

void UiStyleTable::Init(int32_t paletteKey)
{
    UiStyleTable* table = get_Instance();
    table->m_Colors = ScriptListNew<UiColorRow*>(0);
    table->m_TextStyles = ScriptListNew<UiTextStyleRow*>(0);
    table->m_Fonts = ScriptListNew<ScriptingObject*>(0);
    LoadTheme(paletteKey);
}

void UiStyleTable::LoadTheme(int32_t paletteKey)
{
    if (ThemeRow* theme = ThemeTable::Find(paletteKey))
        LoadColorSet(theme->m_ColorSetId);
}

void UiStyleTable::LoadColorSet(int32_t setId)
{
    if (setId <= 0)
        return;
    if (DataTableMap* shared = ColorSetTable::GetSet(0))
        UiStyleAddSet(shared);
    DataTableMap* chosen = ColorSetTable::GetSet(setId);
    if (chosen == nullptr)
        return;
    ColorSetTable::SelectSet(setId);
    UiStyleAddSet(chosen);
}

void UiStyleTable::Release()
{
    UiStyleTable* table = get_Instance();
    if (table->m_Fonts != nullptr)
        ScriptListClear(table->m_Fonts);
    table->m_Fonts = nullptr;
    if (table->m_Colors != nullptr)
        ScriptListClear(table->m_Colors);
    table->m_Colors = nullptr;
    if (table->m_TextStyles != nullptr)
        ScriptListClear(table->m_TextStyles);
    table->m_TextStyles = nullptr;
}

void UiStyleTable::AddColor(int32_t id, float r, float g, float b, float a)
{
    ScriptingListOf<UiColorRow*>* colors = get_Instance()->m_Colors;
    if (colors == nullptr)
        return;
    UiColorRow* row = ScriptNew<UiColorRow>();
    row->m_Id = id;
    row->m_Red = r;
    row->m_Green = g;
    row->m_Blue = b;
    row->m_Alpha = a;
    ScriptListAdd(colors, row);
}

UiColorRow* UiStyleTable::FindColor(int32_t id)
{
    ScriptingListOf<UiColorRow*>* colors = get_Instance()->m_Colors;
    if (colors == nullptr)
        return nullptr;
    return DataTables::FindFirst(colors, id, [](UiColorRow* row) { return row->m_Id; });
}

NuvexEngine::Color UiStyleTable::GetColor(int32_t id)
{
    UiColorRow* row = FindColor(id);
    return row != nullptr ? row->get_Color() : NuvexEngine::Color(1.0f, 1.0f, 1.0f, 1.0f);
}

UiColorRow* UiStyleTable::GetColorAt(int32_t index)
{
    if (index >= get_ColorCount())
        return nullptr;
    // A negative index raises; a null list has no count to reach.
    ScriptingListOf<UiColorRow*>* colors = get_Instance()->m_Colors;
    if (colors == nullptr)
        return nullptr;
    return ScriptListGet(colors, index);
}

int32_t UiStyleTable::get_ColorCount()
{
    ScriptingListOf<UiColorRow*>* colors = get_Instance()->m_Colors;
    return colors != nullptr ? colors->m_Size : 0;
}

void UiStyleTable::AddTextStyle(int32_t id, int32_t kind, bool useGraphicAlpha, float r, float g, float b, float a, float distanceX,
                                float distanceY)
{
    ScriptingListOf<UiTextStyleRow*>* styles = get_Instance()->m_TextStyles;
    if (styles == nullptr)
        return;
    UiTextStyleRow* row = ScriptNew<UiTextStyleRow>();
    row->m_Id = id;
    row->m_Color = NuvexEngine::Color(r, g, b, a);
    row->m_Kind = kind;
    row->m_Distance = NuvexEngine::Vector2(distanceX, distanceY);
    row->m_UseGraphicAlpha = useGraphicAlpha;
    ScriptListAdd(styles, row);
}

UiTextStyleRow* UiStyleTable::FindTextStyle(int32_t id)
{
    ScriptingListOf<UiTextStyleRow*>* styles = get_Instance()->m_TextStyles;
    if (styles == nullptr)
        return nullptr;
    return DataTables::FindFirst(styles, id, [](UiTextStyleRow* row) { return row->m_Id; });
}

int32_t UiStyleTable::get_TextStyleCount()
{
    ScriptingListOf<UiTextStyleRow*>* styles = get_Instance()->m_TextStyles;
    return styles != nullptr ? styles->m_Size : 0;
}

void UiStyleTable::ResetTextStyles(int32_t n)
{
    if (n > 0)
        get_Instance()->m_TextStyles = ScriptListNew<UiTextStyleRow*>(0);
}

ScriptingObject* UiStyleTable::GetFont(int32_t index)
{
    ScriptingListOf<ScriptingObject*>* fonts = get_Instance()->m_Fonts;
    if (fonts == nullptr || index < 0 || index >= kFontSlots || index >= fonts->m_Size)
        return nullptr;
    return ScriptListGet(fonts, index);
}

int32_t UiStyleTable::get_FontCount()
{
    ScriptingListOf<ScriptingObject*>* fonts = get_Instance()->m_Fonts;
    return fonts != nullptr ? fonts->m_Size : 0;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::UiColorRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "UiColorRow");
NUVEX_SCRIPT_FIELD(Game::UiColorRow, m_Id);
NUVEX_SCRIPT_FIELD(Game::UiColorRow, m_Red);
NUVEX_SCRIPT_FIELD(Game::UiColorRow, m_Green);
NUVEX_SCRIPT_FIELD(Game::UiColorRow, m_Blue);
NUVEX_SCRIPT_FIELD(Game::UiColorRow, m_Alpha);
NUVEX_SCRIPT_METHOD(Game::UiColorRow, get_Color);
NUVEX_SCRIPT_METHOD(Game::UiColorRow, ToByteColor);
NUVEX_SCRIPT_LIST(Game::UiColorRow*);
NUVEX_SCRIPT_CLASS(Game::UiTextStyleRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "UiTextStyleRow");
NUVEX_SCRIPT_FIELD(Game::UiTextStyleRow, m_Id);
NUVEX_SCRIPT_FIELD(Game::UiTextStyleRow, m_Color);
NUVEX_SCRIPT_FIELD(Game::UiTextStyleRow, m_Kind);
NUVEX_SCRIPT_FIELD(Game::UiTextStyleRow, m_Distance);
NUVEX_SCRIPT_FIELD(Game::UiTextStyleRow, m_UseGraphicAlpha);
NUVEX_SCRIPT_LIST(Game::UiTextStyleRow*);
NUVEX_GAME_SINGLETON(Game::UiStyleTable);
NUVEX_SCRIPT_CLASS(Game::UiStyleTable, Game::Singleton<Game::UiStyleTable>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "UiStyleTable",
                   kScriptingClassSealed);
NUVEX_SCRIPT_FIELD(Game::UiStyleTable, m_Colors, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::UiStyleTable, m_TextStyles, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::UiStyleTable, m_Fonts, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::UiStyleTable, Init);
NUVEX_SCRIPT_METHOD(Game::UiStyleTable, LoadTheme);
NUVEX_SCRIPT_METHOD(Game::UiStyleTable, LoadColorSet);
NUVEX_SCRIPT_METHOD(Game::UiStyleTable, Release);
NUVEX_SCRIPT_METHOD(Game::UiStyleTable, AddColor);
NUVEX_SCRIPT_METHOD(Game::UiStyleTable, FindColor);
NUVEX_SCRIPT_METHOD(Game::UiStyleTable, GetColor);
NUVEX_SCRIPT_METHOD(Game::UiStyleTable, GetColorAt);
NUVEX_SCRIPT_METHOD(Game::UiStyleTable, get_ColorCount);
NUVEX_SCRIPT_METHOD(Game::UiStyleTable, AddTextStyle);
NUVEX_SCRIPT_METHOD(Game::UiStyleTable, FindTextStyle);
NUVEX_SCRIPT_METHOD(Game::UiStyleTable, get_TextStyleCount);
NUVEX_SCRIPT_METHOD(Game::UiStyleTable, ResetTextStyles);
NUVEX_SCRIPT_METHOD(Game::UiStyleTable, GetFont);
NUVEX_SCRIPT_METHOD(Game::UiStyleTable, get_FontCount);
