#pragma once
// StadiumTable: every stadium a match can be played in, keyed by the
// stadium id that the match rules carry. One row per line, 22 columns:
//
//   0 id, 1 label 1, 2 label 2, 3 name text id, 4 model name, 5 image name,
//   6 info count, 7-10 four decimals, 11 mirrored, 12 decoration code,
//   13 selectable, 14 hide marked, 15-18 text group, 19-20 text pair texts,
//   21 text pair number
//
// Flag columns (13, 14) are integers true only for 1. Further columns are
// ignored. The map and the list always hold the same rows: a row goes into
// the map first, so a repeated id stops the load before the list takes it.
#include <cstdint>
#include "Game/Core/Singleton.h"
#include "Game/Data/DataTable.h"

namespace Game
{
// What the stadium information view and the match presentation read.
class StadiumInfo : public ScriptingObject
{
public:
    ScriptingStringPtr m_Label1;
    ScriptingStringPtr m_Label2;
    int32_t m_InfoCount;
    float m_InfoValue1;
    float m_InfoValue2;
    float m_Value3;  // kept; nothing reads it
    float m_Value4;  // kept; nothing reads it
    // 0: normal layout; anything else swaps the two side positions.
    int32_t m_Mirrored;
    // Upper-cased into the names of the stadium's decoration assets.
    ScriptingStringPtr m_DecorationCode;
    // Hide the scene objects whose names carry the hide marker.
    bool m_HideMarked;
};

// Columns 15 to 18; kept, nothing reads them.
class StadiumTextGroup : public ScriptingObject
{
public:
    ScriptingStringPtr m_Text1;
    ScriptingStringPtr m_Text2;
    ScriptingStringPtr m_Text3;
    ScriptingStringPtr m_Text4;
};

// Columns 19 to 21; kept, nothing reads them.
class StadiumTextPair : public ScriptingObject
{
public:
    ScriptingStringPtr m_Text1;
    ScriptingStringPtr m_Text2;
    int32_t m_Value;
};

// Created with every row and never filled.
class StadiumReserved : public ScriptingObject
{
};

class StadiumRow : public ScriptingObject
{
public:
    int32_t m_Id;
    int32_t m_NameTextId;
    ScriptingStringPtr m_ModelName;
    ScriptingStringPtr m_ImageName;
    bool m_Selectable;
    // Created with the row: never null.
    StadiumInfo* m_Info;
    StadiumTextGroup* m_Texts;
    StadiumTextPair* m_Pair;
    StadiumReserved* m_Reserved;

    void Construct();
};

class StadiumTable : public Singleton<StadiumTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "StadiumTable";

    DataTableMap* m_Map;                   // id to row
    ScriptingListOf<StadiumRow*>* m_Rows;  // the same rows in file order

    void Construct();

    // "StadiumTable (<rows in the map> rows)".
    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override;
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName);

    // The row of the id; a miss (0 included) logs once and gives null.
    static StadiumRow* GetRow(int32_t id);
    // The ids of the selectable rows in the map's order (the order they were
    // added); a new list.
    static ScriptingListOf<int32_t>* GetSelectableIds();
    // The first selectable row in file order; null when there is none.
    static StadiumRow* GetFirstSelectable();
    // The containers themselves, for reading.
    static DataTableMap* GetMap();
    static ScriptingListOf<StadiumRow*>* GetList();
};
}  // namespace Game
