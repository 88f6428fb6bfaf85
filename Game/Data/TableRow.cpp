#include "Game/Data/TableRow.h"
#include <cstring>
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace
{
// Rows kept for the next table. Tables load on the main thread; a loader
// that loads another table while it reads takes a second row.
constexpr int kTableRowSpareCount = 4;
thread_local Game::TableRow* t_TableRowSpares[kTableRowSpareCount] = {};
thread_local int t_TableRowSpareCount = 0;
}  // namespace

namespace Game
{
TableRow::TableRow() : m_Units(kMemDynamicArray), m_Starts(kMemDynamicArray)
{
    m_Starts.push_back(0);
}

TableRow::~TableRow() = default;

void TableRow::Assign(const char16_t* units, int32_t length, char16_t separator)
{
    m_Units.resize_uninitialized(static_cast<size_t>(length));
    if (length > 0)
        std::memcpy(m_Units.data(), units, static_cast<size_t>(length) * sizeof(char16_t));
    m_Starts.clear();
    m_Starts.push_back(0);
    for (int32_t i = 0; i < length; ++i)
        if (units[i] == separator)
            m_Starts.push_back(i + 1);
    m_Starts.push_back(length + 1);
}

void TableRow::Clear()
{
    m_Units.clear();
    m_Starts.clear();
    m_Starts.push_back(0);
}

const char16_t* TableRow::Column(int32_t index, int32_t& length) const
{
    if (static_cast<uint32_t>(index) >= static_cast<uint32_t>(Count()))
        ScriptCollectionsRaiseOutOfRange("index");
    const int32_t start = m_Starts[static_cast<size_t>(index)];
    length = m_Starts[static_cast<size_t>(index) + 1] - 1 - start;
    return m_Units.data() + start;
}

TableRowLease::TableRowLease()
{
    if (t_TableRowSpareCount > 0)
        m_Row = t_TableRowSpares[--t_TableRowSpareCount];
    else
        m_Row = NUVEX_NEW(TableRow, kMemDynamicArray)();
}

TableRowLease::~TableRowLease()
{
    if (t_TableRowSpareCount < kTableRowSpareCount)
        t_TableRowSpares[t_TableRowSpareCount++] = m_Row;
    else
        NUVEX_DELETE(m_Row, kMemDynamicArray);
}
}  // namespace Game
