#include "Game/Data/ColorSetTable.h"
#include "Game/Core/ByteColor.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace
{
Game::ColorSetRow* ColorSetFind(Game::DataTableMap* set, int32_t id)
{
    ScriptingObject* found = nullptr;
    if (set == nullptr || !set->TryGetValue(id, found))
        return nullptr;
    return static_cast<Game::ColorSetRow*>(found);
}
}  // namespace

namespace Game
{
NuvexEngine::Color32 ColorSetRow::ToByteColor()
{
    return ByteColor::FromColor(m_Color);
}

ScriptingStringPtr ColorSetRow::ToHex()
{
    return ByteColor::ToHex(ToByteColor());
}

void ColorSetTable::Construct()
{
    Singleton<ColorSetTable>::Construct();
    m_Sets = DataTables::NewMap();
    m_SharedSet = nullptr;
    m_CurrentSet = nullptr;
}

ScriptingStringPtr ColorSetTable::Describe()
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(1);
    args->Begin()[0] = ScriptBox(m_Sets->get_Count());
    return ScriptStringFormat("ColorSetTable ({0} sets)", args);
}

bool ColorSetTable::Load()
{
    return LoadFile(DataTables::Label(), ScriptingStringNew(kAssetName));
}

void ColorSetTable::Unload()
{
    // The shared and current sets go with the sets, so no colour of an
    // unloaded table still resolves.
    m_Sets->Clear();
    m_SharedSet = nullptr;
    m_CurrentSet = nullptr;
}

bool ColorSetTable::LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    return DataTables::LoadRows(label, assetName, [this](TableRow* columns) {
        using namespace DataColumns;
        ColorSetRow* row = ScriptNew<ColorSetRow>();
        row->m_Id = Int32(columns, 0);
        row->m_SetId = Int32(columns, 1);
        row->m_Name = Text(columns, 2);
        const float red = Single(columns, 3);
        const float green = Single(columns, 4);
        const float blue = Single(columns, 5);
        row->m_Color = NuvexEngine::Color(red, green, blue, 1.0f);
        Add(row);
    });
}

void ColorSetTable::Add(ColorSetRow* row)
{
    ScriptingObject* found = nullptr;
    DataTableMap* set = nullptr;
    if (m_Sets->TryGetValue(row->m_SetId, found))
    {
        set = static_cast<DataTableMap*>(found);
    }
    else
    {
        set = DataTables::NewMap();
        m_Sets->Add(row->m_SetId, set);
        if (row->m_SetId == 0)
            m_SharedSet = set;
    }
    set->Add(row->m_Id, row);
}

DataTableMap* ColorSetTable::GetSet(int32_t setId)
{
    ScriptingObject* found = nullptr;
    return get_Instance()->m_Sets->TryGetValue(setId, found) ? static_cast<DataTableMap*>(found) : nullptr;
}

void ColorSetTable::SelectSet(int32_t setId)
{
    get_Instance()->m_CurrentSet = GetSet(setId);
}

DataTableMap* ColorSetTable::GetCurrentSet()
{
    return get_Instance()->m_CurrentSet;
}

bool ColorSetTable::TryGetShared(int32_t id, ColorSetRow*& row)
{
    row = ColorSetFind(get_Instance()->m_SharedSet, id);
    return row != nullptr;
}

ColorSetRow* ColorSetTable::GetRow(int32_t id)
{
    ColorSetRow* row = nullptr;
    if (TryGetShared(id, row))
        return row;
    return ColorSetFind(get_Instance()->m_CurrentSet, id);
}

NuvexEngine::Color ColorSetTable::GetColor(int32_t id)
{
    ColorSetRow* row = GetRow(id);
    return row != nullptr ? row->m_Color : NuvexEngine::Color(1.0f, 1.0f, 1.0f, 1.0f);
}

NuvexEngine::Color32 ColorSetTable::GetByteColor(int32_t id)
{
    ColorSetRow* row = GetRow(id);
    return row != nullptr ? row->ToByteColor() : NuvexEngine::Color32(255, 255, 255, 255);
}

ScriptingStringPtr ColorSetTable::GetHex(int32_t id)
{
    ColorSetRow* row = GetRow(id);
    return row != nullptr ? row->ToHex() : ScriptingStringNew(kDefaultHex);
}

ScriptingStringPtr ColorSetTable::Colorize(int32_t id, ScriptingStringPtr text)
{
    return ByteColor::TagText(GetByteColor(id), text);
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::ColorSetRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ColorSetRow");
NUVEX_SCRIPT_FIELD(Game::ColorSetRow, m_Id);
NUVEX_SCRIPT_FIELD(Game::ColorSetRow, m_SetId);
NUVEX_SCRIPT_FIELD(Game::ColorSetRow, m_Name);
NUVEX_SCRIPT_FIELD(Game::ColorSetRow, m_Color);
NUVEX_SCRIPT_METHOD(Game::ColorSetRow, ToByteColor);
NUVEX_SCRIPT_METHOD(Game::ColorSetRow, ToHex);
NUVEX_GAME_SINGLETON(Game::ColorSetTable);
NUVEX_SCRIPT_CLASS(Game::ColorSetTable, Game::Singleton<Game::ColorSetTable>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ColorSetTable",
                   kScriptingClassSealed);
NUVEX_SCRIPT_IMPLEMENTS(Game::ColorSetTable, Game::IDataTable);
NUVEX_SCRIPT_FIELD(Game::ColorSetTable, m_Sets, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::ColorSetTable, m_SharedSet, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::ColorSetTable, m_CurrentSet, kScriptingFieldPrivate);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::ColorSetTable, Describe);
NUVEX_SCRIPT_METHOD(Game::ColorSetTable, GetName);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::ColorSetTable, Load);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::ColorSetTable, Unload);
NUVEX_SCRIPT_METHOD(Game::ColorSetTable, LoadFile);
NUVEX_SCRIPT_METHOD(Game::ColorSetTable, Add);
NUVEX_SCRIPT_METHOD(Game::ColorSetTable, GetSet);
NUVEX_SCRIPT_METHOD(Game::ColorSetTable, SelectSet);
NUVEX_SCRIPT_METHOD(Game::ColorSetTable, GetCurrentSet);
NUVEX_SCRIPT_METHOD(Game::ColorSetTable, TryGetShared);
NUVEX_SCRIPT_METHOD(Game::ColorSetTable, GetRow);
NUVEX_SCRIPT_METHOD(Game::ColorSetTable, GetColor);
NUVEX_SCRIPT_METHOD(Game::ColorSetTable, GetByteColor);
NUVEX_SCRIPT_METHOD(Game::ColorSetTable, GetHex);
NUVEX_SCRIPT_METHOD(Game::ColorSetTable, Colorize);
