#pragma once
// ColorSetTable: the named colours of the UI grouped into colour sets. Set
// 0 holds the colours every set shares; one further set can be selected as
// the current set (the palette selects it when it loads a theme). A colour
// id resolves to the set-0 row when set 0 has it, else to the current
// set's row; with neither, the readers answer opaque white, white bytes or
// the default hex text.
//
// Columns: colour id, set id, name, red, green, blue (0 to 1; alpha 1). A
// short row raises ArgumentOutOfRangeException ("index"), a bad number
// FormatException or OverflowException, a colour id repeated within a set
// ArgumentException; the load ends there keeping the rows read before. A
// missing asset makes the load answer false.
#include <cstdint>
#include "Game/Core/Singleton.h"
#include "Game/Data/DataTable.h"
#include "ScriptApi/Core/Color.h"

namespace Game
{
class ColorSetRow : public ScriptingObject
{
public:
    int32_t m_Id;
    int32_t m_SetId;
    ScriptingStringPtr m_Name;
    NuvexEngine::Color m_Color;

    NuvexEngine::Color32 ToByteColor();
    ScriptingStringPtr ToHex();
};

class ColorSetTable : public Singleton<ColorSetTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "ColorSetTable";
    static constexpr const char* kDefaultHex = "FFFFFF";

    // Set id -> the set's map (colour id -> ColorSetRow).
    DataTableMap* m_Sets;
    // Set 0's map, recorded when set 0 is first made; null before.
    DataTableMap* m_SharedSet;
    // The selected set's map; null until one is selected.
    DataTableMap* m_CurrentSet;

    void Construct();
    // "ColorSetTable (<sets> sets)".
    ScriptingStringPtr Describe() override;
    ScriptingStringPtr GetName() { return Describe(); }
    bool Load() override;
    // Empties the sets and forgets the shared and current sets.
    void Unload() override;
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName);
    // Into the map of the row's set, made when missing.
    void Add(ColorSetRow* row);

    // The map of a set, or null.
    static DataTableMap* GetSet(int32_t setId);
    // Makes the set's map current (null when the set is missing).
    static void SelectSet(int32_t setId);
    static DataTableMap* GetCurrentSet();
    static bool TryGetShared(int32_t id, ColorSetRow*& row);
    // The set-0 row, else the current set's row, else null.
    static ColorSetRow* GetRow(int32_t id);
    static NuvexEngine::Color GetColor(int32_t id);
    static NuvexEngine::Color32 GetByteColor(int32_t id);
    static ScriptingStringPtr GetHex(int32_t id);
    // The text inside a colour tag of the id's byte colour.
    static ScriptingStringPtr Colorize(int32_t id, ScriptingStringPtr text);
};
}  // namespace Game
