#include "Game/Match/Setup/LauncherPathTable.h"
#include "Game/Data/DataColumns.h"
#include "Game/Data/TableRow.h"
#include "Game/Data/TextTableReader.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptReflection.h"
#include "Runtime/Scripting/ScriptingApi.h"

namespace Game
{
void LauncherPathTable::Construct()
{
    m_Rows = ScriptListNew<LauncherPathRow*>(0);
}

bool LauncherPathTable::Load()
{
    ScriptListClear(m_Rows);
    TextTableReader* reader = ScriptNew<TextTableReader>();
    if (!reader->Open(ScriptingStringNew("LauncherPathTable"), ScriptingStringNew(kAssetName)))
        return false;
    TableRowLease rowLease;
    TableRow* row = rowLease.get();
    while (reader->ReadRowInto(*row))
    {
        LauncherPathRow* entry = ScriptNew<LauncherPathRow>();
        int32_t length = 0;
        const char16_t* label = DataColumns::Units(row, 0, length);
        entry->m_Label = ScriptingStringNewUTF16(label, length);
        float* values[] = {&entry->m_StartX, &entry->m_StartY, &entry->m_StartZ, &entry->m_EndX,   &entry->m_EndY,
                           &entry->m_EndZ,   &entry->m_BreakX, &entry->m_BreakY, &entry->m_AngleDegrees};
        for (int32_t i = 0; i < kColumns - 1; ++i)
            *values[i] = DataColumns::Single(row, i + 1);
        ScriptListAdd(m_Rows, entry);
    }
    reader->Close();
    return true;
}

LauncherPathRow* LauncherPathTable::TryGetRow(int32_t index)
{
    if (index < 0 || index >= ScriptListCount(m_Rows))
        return nullptr;
    return ScriptListGet(m_Rows, index);
}

int32_t LauncherPathTable::Count()
{
    return ScriptListCount(m_Rows);
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::LauncherPathRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "LauncherPathRow");
NUVEX_SCRIPT_FIELD(Game::LauncherPathRow, m_Label);
NUVEX_SCRIPT_LIST(Game::LauncherPathRow*);
NUVEX_SCRIPT_CLASS(Game::LauncherPathTable, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "LauncherPathTable");
NUVEX_SCRIPT_FIELD(Game::LauncherPathTable, m_Rows, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::LauncherPathTable, Load);
NUVEX_SCRIPT_METHOD(Game::LauncherPathTable, TryGetRow);
NUVEX_SCRIPT_METHOD(Game::LauncherPathTable, Count);
