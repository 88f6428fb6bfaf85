#pragma once
// The appearance tables the player appearance code reads.
//
// AppearanceItemTable: appearance items by id. 6 columns: id (unique), name,
// kind (the appearance code treats kinds 301 to 308 and 403 specially), two
// keys, asset name.
//
// AppearanceModelTable: appearance models in groups by id; several rows may
// share an id and stay in file order under it. 39 columns: id, name,
// number, prefab name (the model the appearance code instantiates), slot,
// two texts, 7 names, 7 integer values, 18 float parameters. The appearance
// code writes into a row's names while it works with it: rows are shared,
// not frozen.
//
// Both load their rows as they come: a short row raises
// ArgumentOutOfRangeException, a bad number FormatException, a repeated
// item id ArgumentException; the load stops there keeping the rows before.
// Lookups that miss write a log entry (the table's description, the id).
#include <cstdint>
#include "Game/Core/Singleton.h"
#include "Game/Data/DataTable.h"

namespace Game
{
class AppearanceItemRow : public ScriptingObject
{
public:
    int32_t m_Id;
    ScriptingStringPtr m_Name;
    int32_t m_Kind;
    int32_t m_KeyA;
    int32_t m_KeyB;
    ScriptingStringPtr m_AssetName;
};

class AppearanceItemTable : public Singleton<AppearanceItemTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "AppearanceItemTable";

    DataTableMap* m_Rows;

    void Construct();

    // "AppearanceItemTable (<rows> rows)".
    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override;
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName);
    void Clear() { Unload(); }

    // The row of the id; null (logged) when missing.
    static AppearanceItemRow* GetRow(int32_t id);
    static DataTableMap* get_Rows();
};

class AppearanceModelRow : public ScriptingObject
{
public:
    static constexpr int32_t kNameCount = 7;
    static constexpr int32_t kValueCount = 7;
    static constexpr int32_t kParameterCount = 18;
    static constexpr int32_t kColumnCount = 7 + kNameCount + kValueCount + kParameterCount;

    int32_t m_Id;
    ScriptingStringPtr m_Name;
    int32_t m_Number;
    ScriptingStringPtr m_PrefabName;
    int32_t m_Slot;
    ScriptingStringPtr m_TextA;
    ScriptingStringPtr m_TextB;
    ScriptingArrayOf<ScriptingStringPtr>* m_Names;
    ScriptingArrayOf<int32_t>* m_Values;
    ScriptingArrayOf<float>* m_Parameters;

    // The three arrays, empty texts and zeros.
    void Construct();
};

class AppearanceModelTable : public Singleton<AppearanceModelTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "AppearanceModelTable";

    // Id to the list of its rows (file order).
    DataTableMap* m_Rows;
    int32_t m_RowCount;

    void Construct();

    // "AppearanceModelTable (<ids> ids, <rows> rows)".
    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override;
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName);
    void Clear() { Unload(); }

    // True with the id's rows; false (logged) with null when the id has none.
    static bool TryGetRows(int32_t id, ScriptingListOf<AppearanceModelRow*>*& rows);
    static DataTableMap* get_Rows();
};
}  // namespace Game
