#include "Game/Data/EffectStyleTables.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game::EffectStyleTableOps
{
bool LoadColorRows(DataTableMap* map, ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    return DataTables::LoadRows(label, assetName, [map](TableRow* columns) {
        EffectColorRow* row = ScriptNew<EffectColorRow>();
        row->m_Key = DataColumns::Int32(columns, 0);
        row->m_ColorA = DataColumns::Int32(columns, 1);
        row->m_ColorB = DataColumns::Int32(columns, 2);
        map->Add(row->m_Key, row);
    });
}

bool LoadOffsetRows(DataTableMap* map, ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    return DataTables::LoadRows(label, assetName, [map](TableRow* columns) {
        EffectOffsetRow* row = ScriptNew<EffectOffsetRow>();
        row->m_Key = DataColumns::Int32(columns, 0);
        row->m_ColorId = DataColumns::Int32(columns, 1);
        row->m_OffsetX = DataColumns::Int32(columns, 2);
        row->m_OffsetY = DataColumns::Int32(columns, 3);
        map->Add(row->m_Key, row);
    });
}

ScriptingStringPtr Describe(const char* name, DataTableMap* map)
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(2);
    args->Begin()[0] = ScriptingStringNew(name);
    args->Begin()[1] = ScriptBox(map->get_Count());
    return ScriptStringFormat("{0} ({1} rows)", args);
}
}  // namespace Game::EffectStyleTableOps

NUVEX_SCRIPT_CLASS(Game::EffectColorRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "EffectColorRow");
NUVEX_SCRIPT_FIELD(Game::EffectColorRow, m_Key);
NUVEX_SCRIPT_FIELD(Game::EffectColorRow, m_ColorA);
NUVEX_SCRIPT_FIELD(Game::EffectColorRow, m_ColorB);
NUVEX_SCRIPT_CLASS(Game::EffectOffsetRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "EffectOffsetRow");
NUVEX_SCRIPT_FIELD(Game::EffectOffsetRow, m_Key);
NUVEX_SCRIPT_FIELD(Game::EffectOffsetRow, m_ColorId);
NUVEX_SCRIPT_FIELD(Game::EffectOffsetRow, m_OffsetX);
NUVEX_SCRIPT_FIELD(Game::EffectOffsetRow, m_OffsetY);

// Singleton<T> with its table interface and lookup, then T.
#define NUVEX_GAME_EFFECT_STYLE_TABLE(T, name) \
    NUVEX_GAME_SINGLETON(T); \
    NUVEX_SCRIPT_CLASS(Game::EffectStyleTable<T>, Game::Singleton<T>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, name "Base", \
        kScriptingClassAbstract); \
    NUVEX_SCRIPT_IMPLEMENTS(Game::EffectStyleTable<T>, Game::IDataTable); \
    NUVEX_SCRIPT_FIELD(Game::EffectStyleTable<T>, m_Map, kScriptingFieldPrivate); \
    NUVEX_SCRIPT_VIRTUAL_METHOD(Game::EffectStyleTable<T>, Describe); \
    NUVEX_SCRIPT_VIRTUAL_METHOD(Game::EffectStyleTable<T>, Load); \
    NUVEX_SCRIPT_VIRTUAL_METHOD(Game::EffectStyleTable<T>, Unload); \
    NUVEX_SCRIPT_CLASS(T, Game::EffectStyleTable<T>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, name, kScriptingClassSealed)

NUVEX_GAME_EFFECT_STYLE_TABLE(Game::EffectStyleTable1, "EffectStyleTable1");
NUVEX_GAME_EFFECT_STYLE_TABLE(Game::EffectStyleTable2, "EffectStyleTable2");
NUVEX_GAME_EFFECT_STYLE_TABLE(Game::EffectStyleTable3, "EffectStyleTable3");

#undef NUVEX_GAME_EFFECT_STYLE_TABLE
