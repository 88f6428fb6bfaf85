#pragma once
// Two small tables: RandomTextTable hands out one of its texts at random (a
// screen of the scene flow shows one in a label when it opens);
// NamedColorTable holds colours by id (loaded with the others; nothing in
// the game reads it yet).
//
// A short row raises ArgumentOutOfRangeException ("index"), a bad number
// FormatException or OverflowException, a repeated colour id
// ArgumentException; the load ends there keeping what was read. A missing
// asset makes the load answer false.
#include <cstdint>
#include "Game/Core/Singleton.h"
#include "Game/Data/DataTable.h"
#include "ScriptApi/Core/Color.h"

namespace Game
{
class RandomTextRow : public ScriptingObject
{
public:
    int32_t m_Key;  // 0: the row's number; no lookup uses it
    ScriptingStringPtr m_Text;
};

class RandomTextTable : public Singleton<RandomTextTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "RandomTextTable";
    ScriptingListOf<RandomTextRow*>* m_Rows;

    void Construct();
    // "RandomTextTable (<count> texts)".
    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override;
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName);
    // Draws an index with the engine's integer random range over
    // [0, count); true with the row there, false with null when the table
    // is empty.
    bool TryPickRandom(RandomTextRow*& row);
    // The text of a random row; the empty text and one GameLog.ErrorFormat
    // entry (Describe, a fixed text) when there is none.
    static ScriptingStringPtr PickRandomText();
};

class NamedColorRow : public ScriptingObject
{
public:
    int32_t m_Id;                 // 0: the key
    ScriptingStringPtr m_Name;    // 1
    NuvexEngine::Color m_Color;   // 2, 3, 4: red, green, blue; alpha 1
};

class NamedColorTable : public Singleton<NamedColorTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "NamedColorTable";
    DataTableMap* m_Map;

    void Construct();
    // "NamedColorTable (<count> colours)".
    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override;
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName);
    // Null at once for 0; the row; null with one log entry (Describe, id)
    // when missing.
    static NamedColorRow* Get(int32_t id);
};
}  // namespace Game
