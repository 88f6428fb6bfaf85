#include "Game/Data/ExpBoostTable.h"
#include <cmath>
#include "Runtime/Scripting/ScriptReflection.h"

namespace
{
constexpr double kExpBoostPercentScale = 0.01;

// Halves go to the even neighbour whatever the floating-point rounding mode.
double ExpBoostRoundHalfEven(double value)
{
    const double below = std::floor(value);
    const double fraction = value - below;
    if (fraction > 0.5)
        return below + 1.0;
    if (fraction < 0.5)
        return below;
    return std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
}
}  // namespace

namespace Game
{
void ExpBoostTable::Construct()
{
    Singleton<ExpBoostTable>::Construct();
    m_Rows = ScriptListNew<ExpBoostRow*>(0);
}

ScriptingStringPtr ExpBoostTable::Describe()
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(1);
    args->Begin()[0] = ScriptBox(m_Rows->m_Size);
    return ScriptStringFormat("ExpBoostTable ({0} rows)", args);
}

bool ExpBoostTable::Load()
{
    return LoadFile(DataTables::Label(), ScriptingStringNew(kAssetName));
}

void ExpBoostTable::Unload()
{
    ScriptListClear(m_Rows);
}

bool ExpBoostTable::LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    return DataTables::LoadRows(label, assetName, [this](TableRow* columns) {
        ExpBoostRow* row = ScriptNew<ExpBoostRow>();
        row->m_Id = DataColumns::Int32(columns, 0);
        row->m_Kind = DataColumns::Int32(columns, 1);
        row->m_Percent = DataColumns::Int32(columns, 2);
        ScriptListAdd(m_Rows, row);
    });
}

ScriptingListOf<ExpBoostRow*>* ExpBoostTable::GetAll()
{
    return get_Instance()->m_Rows;
}

int32_t ExpBoostTable::GetBoostAmount(int32_t need, int32_t percent)
{
    if (need <= 0)
        return 0;
    const double rate = static_cast<double>(percent) * kExpBoostPercentScale;
    if (!(rate > 0.0))
        return 0;
    const double amount = ExpBoostRoundHalfEven(static_cast<double>(need) * rate);
    // A rate of many thousand per cent can leave the 32-bit range, where a
    // plain conversion is undefined.
    if (amount >= 2147483647.0)
        return INT32_MAX;
    return static_cast<int32_t>(amount);
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::ExpBoostRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ExpBoostRow");
NUVEX_SCRIPT_FIELD(Game::ExpBoostRow, m_Id);
NUVEX_SCRIPT_FIELD(Game::ExpBoostRow, m_Kind);
NUVEX_SCRIPT_FIELD(Game::ExpBoostRow, m_Percent);
NUVEX_SCRIPT_LIST(Game::ExpBoostRow*);
NUVEX_GAME_SINGLETON(Game::ExpBoostTable);
NUVEX_SCRIPT_CLASS(Game::ExpBoostTable, Game::Singleton<Game::ExpBoostTable>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ExpBoostTable");
NUVEX_SCRIPT_IMPLEMENTS(Game::ExpBoostTable, Game::IDataTable);
NUVEX_SCRIPT_FIELD(Game::ExpBoostTable, m_Rows, kScriptingFieldPrivate);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::ExpBoostTable, Describe);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::ExpBoostTable, Load);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::ExpBoostTable, Unload);
NUVEX_SCRIPT_METHOD(Game::ExpBoostTable, LoadFile);
NUVEX_SCRIPT_METHOD(Game::ExpBoostTable, GetAll);
NUVEX_SCRIPT_METHOD(Game::ExpBoostTable, GetBoostAmount);
