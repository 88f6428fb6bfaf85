#pragma once
// The effect-style tables the UI effect component reads: keyed rows that
// restyle an effect entry of type 1, 2 or 3. Type 3 rows carry two colour
// ids (each overwrites the entry's colour when above 0); type 1 and 2 rows
// a colour id (overwrites when above 0) and an (x, y) offset that always
// replaces the entry's offset.
//
// Files (Data/Tables/README.md): EffectStyleTable3 "key, colour A, colour
// B"; EffectStyleTable1 and EffectStyleTable2 "key, colour id, offset x,
// offset y". A repeated key ends the load (the rows before it stay); a
// short row or a bad number ends it too. GetRow of a missing key logs the
// miss and answers null.
#include <cstdint>
#include "Game/Core/Singleton.h"
#include "Game/Data/DataTable.h"

namespace Game
{
class EffectColorRow : public ScriptingObject
{
public:
    int32_t m_Key;
    int32_t m_ColorA;
    int32_t m_ColorB;
};

class EffectOffsetRow : public ScriptingObject
{
public:
    int32_t m_Key;
    int32_t m_ColorId;
    int32_t m_OffsetX;
    int32_t m_OffsetY;
};

namespace EffectStyleTableOps
{
bool LoadColorRows(DataTableMap* map, ScriptingStringPtr label, ScriptingStringPtr assetName);
bool LoadOffsetRows(DataTableMap* map, ScriptingStringPtr label, ScriptingStringPtr assetName);
ScriptingStringPtr Describe(const char* name, DataTableMap* map);
}  // namespace EffectStyleTableOps

// T names its asset (kAssetName) and its row class (Row).
template<class T>
class EffectStyleTable : public Singleton<T>, public IDataTable
{
public:
    DataTableMap* m_Map;  // key to row

    void Construct()
    {
        Singleton<T>::Construct();
        m_Map = DataTables::NewMap();
    }
    // "<name> (<rows> rows)".
    ScriptingStringPtr Describe() override { return EffectStyleTableOps::Describe(T::kAssetName, m_Map); }
    bool Load() override { return LoadFile(DataTables::Label(), ScriptingStringNew(T::kAssetName)); }
    void Unload() override { m_Map->Clear(); }
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName);
    static auto* GetRow(int32_t key)
    {
        T* table = Singleton<T>::get_Instance();
        return static_cast<typename T::Row*>(DataTables::FindKeyedLogged(table->m_Map, key, table));
    }
};

class EffectStyleTable1 : public EffectStyleTable<EffectStyleTable1>
{
public:
    using Row = EffectOffsetRow;
    static constexpr const char* kAssetName = "EffectStyleTable1";
};

class EffectStyleTable2 : public EffectStyleTable<EffectStyleTable2>
{
public:
    using Row = EffectOffsetRow;
    static constexpr const char* kAssetName = "EffectStyleTable2";
};

class EffectStyleTable3 : public EffectStyleTable<EffectStyleTable3>
{
public:
    using Row = EffectColorRow;
    static constexpr const char* kAssetName = "EffectStyleTable3";
};

template<class T>
bool EffectStyleTable<T>::LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    if constexpr (__is_same(typename T::Row, EffectColorRow))
        return EffectStyleTableOps::LoadColorRows(m_Map, label, assetName);
    else
        return EffectStyleTableOps::LoadOffsetRows(m_Map, label, assetName);
}
}  // namespace Game
