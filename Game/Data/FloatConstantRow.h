#pragma once
// The shared reading of a float-constant table held as one asset row: cell i
// is value i, further lines are never read.
#include <cstdint>
#include "Game/Data/DataTable.h"

namespace Game
{
namespace FloatConstantRow
{
// Logs "<the table's description>: no value <index>".
void LogMissing(IDataTable* table, int32_t index);
// Reads the asset's first row into values; false when the asset cannot be
// opened (nothing changes). A shorter row keeps the values it does not
// reach; a cell past the end of values is logged and the others are kept.
bool Read(IDataTable* table, ScriptingStringPtr folder, ScriptingStringPtr assetName, ScriptingArrayOf<float>* values);
}  // namespace FloatConstantRow
}  // namespace Game
