#pragma once
// TableRow: one row of a table text as the loaders convert it, the line's
// units and where each column starts. The reader fills the same row again
// for every line of a table (TextTableReader::ReadRow(TableRow&)), in
// buffers the row keeps, so reading rows allocates nothing once the buffers
// have grown to the longest line; the loaders' conversions (DataColumns.h)
// read the columns in place, and a column wanted as text becomes a string of
// its own.
//
// TableRowLease lends a row kept for the next table: the loaders of all
// tables share a few rows, so after the first table no row is made.
#include <cstdint>
#include "Runtime/Utilities/DynamicArray.h"

namespace Game
{
class TableRow
{
public:
    TableRow();
    ~TableRow();
    TableRow(const TableRow&) = delete;
    TableRow& operator=(const TableRow&) = delete;

    // Takes a copy of `length` units and cuts it at every `separator`: one
    // column more than there are separators.
    void Assign(const char16_t* units, int32_t length, char16_t separator);
    // No columns (the row of an empty line or of no line).
    void Clear();

    int32_t Count() const { return static_cast<int32_t>(m_Starts.size()) - 1; }
    // The units of column `index` and their number. A missing column raises
    // ArgumentOutOfRangeException ("index"), as a list's indexer does.
    const char16_t* Column(int32_t index, int32_t& length) const;

private:
    dynamic_array<char16_t> m_Units;
    // Where each column starts, then one past the end of the line plus one:
    // column i ends one unit before column i + 1 starts.
    dynamic_array<int32_t> m_Starts;
};

class TableRowLease
{
public:
    TableRowLease();
    ~TableRowLease();
    TableRowLease(const TableRowLease&) = delete;
    TableRowLease& operator=(const TableRowLease&) = delete;

    TableRow& operator*() { return *m_Row; }
    TableRow* operator->() { return m_Row; }
    TableRow* get() { return m_Row; }

private:
    TableRow* m_Row;
};
}  // namespace Game
