#pragma once
// The data table pattern. Every table is a Singleton<T> class implementing
// IDataTable: its constructor makes its empty container(s); Load fills them
// from the table's text asset through LoadFile; Unload empties them; static
// lookups answer the rest of the game.
//
// Containers in use: a row list (file order, scanned), a keyed table (a map
// from a 32-bit key column to the row), a keyed table with list (both), a
// number list (by position), a fixed array (filled from one row) and
// composites (several of these from one asset). The helpers below are the
// shared steps: the loader loop, keyed lookups with their log entry, scans,
// range expansion and random rows.
//
// Loading does not empty first; a repeated key raises ArgumentException
// from the map and stops the load; a short row raises
// ArgumentOutOfRangeException, a bad column FormatException or
// OverflowException. None of these is caught: the rows added before stay.
#include <cstdint>
#include <type_traits>
#include "Game/Core/GameScriptClass.h"
#include "Game/Data/DataColumns.h"
#include "Game/Data/TextTableReader.h"
#include "Runtime/Scripting/ScriptClassLibrary.h"
#include "Runtime/Scripting/ScriptCollections.h"

class ScriptingManagedException;

namespace Game
{
class IDataTable
{
public:
    // Names the table in log entries.
    virtual ScriptingStringPtr Describe() = 0;
    // Fills the table from its asset; false when the asset is missing.
    virtual bool Load() = 0;
    // Empties the table.
    virtual void Unload() = 0;

protected:
    ~IDataTable() = default;
};

// A keyed table's map. Rows are reference objects; the map holds them as
// objects (the class library shares Dictionary<int, TRow> over references).
using DataTableMap = ScriptingDictionaryOf<int32_t, ScriptingObject*>;

namespace DataTables
{
// The label every table passes to TextTableReader.Open.
ScriptingStringPtr Label();
// The name of the table's script class (the default Describe text).
ScriptingStringPtr TypeName(ScriptingObject* table);
// A new empty map.
DataTableMap* NewMap();
// The map entry of `key`: null at once for 0 (no log); the row when
// present; otherwise one GameLog.ErrorFormat entry (the table's Describe
// text, the key) and null.
ScriptingObject* FindKeyed(DataTableMap* map, int32_t key, IDataTable* table);
template<class R>
R* FindKeyedAs(DataTableMap* map, int32_t key, IDataTable* table)
{
    return static_cast<R*>(FindKeyed(map, key, table));
}
// The map entry of `key` without a shortcut for any key: the row when
// present; otherwise one GameLog.ErrorFormat entry (the table's Describe
// text, the key) and null.
ScriptingObject* FindKeyedLogged(DataTableMap* map, int32_t key, IDataTable* table);
// As FindKeyedLogged, but null at once, without a log, for every key of 0
// or below.
ScriptingObject* FindPositiveKeyed(DataTableMap* map, int32_t key, IDataTable* table);
// The log entry of a lookup that found nothing: the table's Describe text,
// then the keys.
void LogMissing(IDataTable* table, int32_t key);
void LogMissing(IDataTable* table, int32_t key, int32_t secondKey);
void LogMissing(IDataTable* table, int32_t key, int32_t secondKey, int32_t thirdKey);

// The loader: opens the asset, hands every row to addRow (which converts
// the columns and adds the row), closes. False, touching nothing, when the
// asset is missing.
template<class AddRow>
bool LoadRows(ScriptingStringPtr label, ScriptingStringPtr assetName, AddRow&& addRow)
{
    TextTableReader* reader = ScriptNew<TextTableReader>();
    if (!reader->Open(label, assetName))
        return false;
    TableRowLease row;
    while (reader->ReadRowInto(*row))
        addRow(row.get());
    reader->Close();
    return true;
}

// The loader of the tables whose bad rows fail the load instead of raising:
// as LoadRows, but an error raised while a row is converted or added (a
// short row, a bad number, a repeated key) writes one GameLog.ErrorFormat
// entry (label, asset name, the error's message), closes the reader and
// answers false. The rows added before the bad one stay. A missing asset
// answers false touching nothing.
//
// ReadRowsOrFail: the same over a reader the caller has opened (for loaders
// with a step between the open and the first row); it closes the reader.
bool ReadRowsOrFail(TextTableReader* reader, ScriptingStringPtr label, ScriptingStringPtr assetName,
                    void (*addRow)(void* context, TableRow* row), void* context);
template<class AddRow>
bool ReadRowsOrFail(TextTableReader* reader, ScriptingStringPtr label, ScriptingStringPtr assetName, AddRow&& addRow)
{
    using Body = std::remove_reference_t<AddRow>;
    return ReadRowsOrFail(
        reader, label, assetName, [](void* context, TableRow* row) { (*static_cast<Body*>(context))(row); }, static_cast<void*>(&addRow));
}
template<class AddRow>
bool LoadRowsOrFail(ScriptingStringPtr label, ScriptingStringPtr assetName, AddRow&& addRow)
{
    TextTableReader* reader = ScriptNew<TextTableReader>();
    if (!reader->Open(label, assetName))
        return false;
    return ReadRowsOrFail(reader, label, assetName, addRow);
}
// The error of a load that stopped at bad input, logged as LoadRowsOrFail
// logs it; for loaders that read lines rather than rows.
void LogLoadError(ScriptingStringPtr label, ScriptingStringPtr assetName, const ScriptingManagedException& error);

// Row lists. The first row whose key equals `key`, in file order; null
// silently when none does.
template<class R, class KeyOf>
R* FindFirst(ScriptingListOf<R*>* rows, int32_t key, KeyOf keyOf)
{
    for (int32_t i = 0; i < rows->m_Size; ++i)
        if (R* row = rows->m_Items->Begin()[i]; keyOf(row) == key)
            return row;
    return nullptr;
}
// Every row with the key, in file order, as a new list (empty when none).
template<class R, class KeyOf>
ScriptingListOf<R*>* FindAll(ScriptingListOf<R*>* rows, int32_t key, KeyOf keyOf)
{
    ScriptingListOf<R*>* found = ScriptListNew<R*>(0);
    for (int32_t i = 0; i < rows->m_Size; ++i)
        if (R* row = rows->m_Items->Begin()[i]; keyOf(row) == key)
            ScriptListAdd(found, row);
    return found;
}
// The integers first..last inclusive as a new list; empty when first > last.
ScriptingListOf<int32_t>* ExpandRange(int32_t first, int32_t last);
// 0 to count - 1, drawn with the engine's integer random range.
int32_t RandomIndex(int32_t count);
// A row drawn uniformly with the engine's integer random range; null for an
// empty list.
template<class R>
R* RandomRow(ScriptingListOf<R*>* rows)
{
    if (rows->m_Size == 0)
        return nullptr;
    return rows->m_Items->Begin()[RandomIndex(rows->m_Size)];
}
}  // namespace DataTables
}  // namespace Game
