#pragma once
// The text tables behind every text the game shows by numeric id.
//
// TextEntryTable is a named map from text id to TextEntry (five text slots,
// one per language). Rows are (id, text, ...): column 1 goes to slot 0
// after two replacements, "\n" (backslash, n) to a line feed and then "\t"
// (backslash, t) to a tab, the column separator that a text cannot hold
// otherwise; an empty column leaves slot 0 unset (null), so only slot 0 is
// ever filled from a file. A repeated id logs one entry and then stops the
// load with the map's duplicate-key error; the rows before it stay.
//
// Three tables use it: GameTextTable (the main texts, two assets read into
// one map) and ExtraTextTable (a second text set) are registered data
// tables; BaseTextTable, the fallback of the main texts, is read from a
// resource path by start-up outside the registry. LocalizedText chains them.
#include <cstdint>
#include "Game/Core/Singleton.h"
#include "Game/Data/DataTable.h"

namespace Game
{
class TextTableReader;

class TextEntry : public ScriptingObject
{
public:
    static constexpr int32_t kSlotCount = 5;

    int32_t m_Id;
    ScriptingArrayOf<ScriptingStringPtr>* m_Texts;

    // Id 0, five unset slots.
    void Construct();

    int32_t get_Id() { return m_Id; }
    void set_Id(int32_t id) { m_Id = id; }
    // The slot's text (null when unset); a slot outside 0..4 raises
    // IndexOutOfRangeException.
    ScriptingStringPtr GetText(int32_t slot) { return (*m_Texts)[slot]; }
};

class TextEntryTable : public ScriptingObject
{
public:
    // Replacements applied to every text read, in this order.
    static constexpr const char* kLineBreakMarker = "\\n";
    static constexpr const char* kTabMarker = "\\t";

    ScriptingStringPtr m_Name;
    bool m_LogMisses;
    DataTableMap* m_Map;

    using ScriptingObject::Construct;
    // new TextEntryTable(name, logMisses): an empty map.
    void Construct(ScriptingStringPtr name, bool logMisses);
    static TextEntryTable* New(ScriptingStringPtr name, bool logMisses);

    ScriptingStringPtr get_Name() { return m_Name; }
    void set_Name(ScriptingStringPtr name) { m_Name = name; }
    bool get_LogMisses() { return m_LogMisses; }
    void set_LogMisses(bool logMisses) { m_LogMisses = logMisses; }
    DataTableMap* get_Map() { return m_Map; }
    void set_Map(DataTableMap* map) { m_Map = map; }

    // Reads a table text asset into the map; false (map untouched) when it
    // is missing.
    bool Load(ScriptingStringPtr label, ScriptingStringPtr assetName);
    // The same by resource path.
    bool LoadPath(ScriptingStringPtr path);
    // Every row of the reader into the map, then closes it; true.
    bool Parse(TextTableReader* reader);
    void Clear();
    ScriptingStringPtr Describe();
    // The entry, or null.
    TextEntry* Get(int32_t id);
    // A known id: the entry's slot (null when unset). An unknown id: the
    // empty text, after one GameLog.ErrorFormat entry (description, id,
    // slot) when misses are logged.
    ScriptingStringPtr GetText(int32_t id, int32_t slot);
    // Stores `text`, replaced, in the entry's slot; nothing for a null entry
    // or a null or empty text.
    static void SetText(int32_t id, TextEntry* entry, int32_t slot, ScriptingStringPtr text);
    // The two replacements.
    static ScriptingStringPtr ReplaceMarkers(ScriptingStringPtr text);
};

// The main texts: "GameText" then "GameText2", one map.
class GameTextTable : public Singleton<GameTextTable>, public IDataTable
{
public:
    static constexpr const char* kFirstAssetName = "GameText";
    static constexpr const char* kSecondAssetName = "GameText2";

    TextEntryTable* m_Table;

    void Construct();
    ScriptingStringPtr Describe() override;
    // The first asset; only when it loaded, the second into the same map.
    // The second load's result (false when the first failed).
    bool Load() override;
    void Unload() override;
    static ScriptingStringPtr GetText(int32_t id, int32_t slot);
};

// The second text set: "ExtraText".
class ExtraTextTable : public Singleton<ExtraTextTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "ExtraText";

    TextEntryTable* m_Table;

    void Construct();
    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override;
    static TextEntry* Get(int32_t id);
    static ScriptingStringPtr GetText(int32_t id, int32_t slot);
};

// The fallback of the main texts, read from the resource path that is also
// its name. Not a registered table: start-up clears and loads it.
class BaseTextTable : public Singleton<BaseTextTable>
{
public:
    static constexpr const char* kResourcePath = "Texts/BaseText";

    TextEntryTable* m_Table;

    void Construct();
    // Empties the table, then reads the resource; false when it is missing.
    bool Load();
    void Clear();
    static ScriptingStringPtr GetText(int32_t id, int32_t slot);
};
}  // namespace Game
