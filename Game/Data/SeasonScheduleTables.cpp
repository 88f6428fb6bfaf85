#include "Game/Data/SeasonScheduleTables.h"
#include <string>
#include "Game/Data/DataColumns.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
namespace
{
template<class Row>
using SeasonScheduleLists = ScriptingDictionaryOf<int32_t, ScriptingListOf<Row*>*>;

template<class Row>
SeasonScheduleLists<Row>* SeasonScheduleNewLists()
{
    SeasonScheduleLists<Row>* lists = ScriptNew<SeasonScheduleLists<Row>>();
    lists->Construct(0, nullptr);
    return lists;
}

// Appends the row to its key's list, making the list for a new key.
template<class Row>
void SeasonScheduleAdd(SeasonScheduleLists<Row>* lists, int32_t key, Row* row)
{
    ScriptingListOf<Row*>* list = nullptr;
    if (!lists->TryGetValue(key, list) || list == nullptr)
    {
        list = ScriptListNew<Row*>(0);
        lists->Set(key, list);
    }
    ScriptListAdd(list, row);
}

template<class Row>
ScriptingListOf<Row*>* SeasonScheduleFind(SeasonScheduleLists<Row>* lists, int32_t key)
{
    ScriptingListOf<Row*>* list = nullptr;
    return lists->TryGetValue(key, list) ? list : nullptr;
}

template<class Row>
ScriptingStringPtr SeasonScheduleDescribe(const char* name, SeasonScheduleLists<Row>* lists)
{
    int32_t count = 0;
    lists->ForEach([&count](int32_t, ScriptingListOf<Row*>* list) { count += list != nullptr ? list->m_Size : 0; });
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(1);
    args->Begin()[0] = ScriptBox(count);
    return ScriptStringFormat((std::string(name) + " ({0} rows)").c_str(), args);
}
}  // namespace

int32_t SettingsRow::Column(int32_t n)
{
    if (m_Columns == nullptr || n < 1 || n > m_Columns->Length())
        return 0;
    return (*m_Columns)[n - 1];
}

void RegularScheduleTable::Construct()
{
    Singleton<RegularScheduleTable>::Construct();
    m_Lists = SeasonScheduleNewLists<RegularScheduleRow>();
}

ScriptingStringPtr RegularScheduleTable::Describe() { return SeasonScheduleDescribe(kAssetName, m_Lists); }
bool RegularScheduleTable::Load() { return LoadFile(DataTables::Label(), ScriptingStringNew(kAssetName)); }
void RegularScheduleTable::Unload() { m_Lists->Clear(); }

bool RegularScheduleTable::LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    return DataTables::LoadRowsOrFail(label, assetName, [this](TableRow* columns) {
        using namespace DataColumns;
        RegularScheduleRow* row = ScriptNew<RegularScheduleRow>();
        row->m_SeasonTypeId = Int32(columns, 0);
        row->m_Group = Byte(columns, 1);
        row->m_SideA = Int32(columns, 2);
        row->m_SideB = Int32(columns, 3);
        row->m_FlagA = Byte(columns, 4);
        row->m_FlagB = Byte(columns, 5);
        row->m_ValueA = Int32(columns, 6);
        SeasonScheduleAdd(m_Lists, row->m_SeasonTypeId, row);
    });
}

ScriptingListOf<RegularScheduleRow*>* RegularScheduleTable::GetRows(int32_t seasonTypeId)
{
    return SeasonScheduleFind(get_Instance()->m_Lists, seasonTypeId);
}

void SettingsRowTable::Construct()
{
    Singleton<SettingsRowTable>::Construct();
    m_Lists = SeasonScheduleNewLists<SettingsRow>();
}

ScriptingStringPtr SettingsRowTable::Describe() { return SeasonScheduleDescribe(kAssetName, m_Lists); }
bool SettingsRowTable::Load() { return LoadFile(DataTables::Label(), ScriptingStringNew(kAssetName)); }
void SettingsRowTable::Unload() { m_Lists->Clear(); }

bool SettingsRowTable::LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    return DataTables::LoadRowsOrFail(label, assetName, [this](TableRow* columns) {
        SettingsRow* row = ScriptNew<SettingsRow>();
        row->m_Columns = ScriptNewArray<int32_t>(SettingsRow::kColumnCount);
        for (int32_t i = 0; i < SettingsRow::kColumnCount; ++i)
            (*row->m_Columns)[i] = DataColumns::Int32(columns, i);
        SeasonScheduleAdd(m_Lists, row->get_Key(), row);
    });
}

ScriptingListOf<SettingsRow*>* SettingsRowTable::GetRows(int32_t key)
{
    return SeasonScheduleFind(get_Instance()->m_Lists, key);
}

void SeriesPairingTable::Construct()
{
    Singleton<SeriesPairingTable>::Construct();
    m_Lists = SeasonScheduleNewLists<SeriesPairingRow>();
}

ScriptingStringPtr SeriesPairingTable::Describe() { return SeasonScheduleDescribe(kAssetName, m_Lists); }
bool SeriesPairingTable::Load() { return LoadFile(DataTables::Label(), ScriptingStringNew(kAssetName)); }
void SeriesPairingTable::Unload() { m_Lists->Clear(); }

bool SeriesPairingTable::LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    return DataTables::LoadRowsOrFail(label, assetName, [this](TableRow* columns) {
        using namespace DataColumns;
        SeriesPairingRow* row = ScriptNew<SeriesPairingRow>();
        row->m_SeriesKey = Int32(columns, 0);
        row->m_Home = Int32(columns, 1);
        row->m_Away = Int32(columns, 2);
        SeasonScheduleAdd(m_Lists, row->m_SeriesKey, row);
    });
}

ScriptingListOf<SeriesPairingRow*>* SeriesPairingTable::GetRows(int32_t seriesKey)
{
    return SeasonScheduleFind(get_Instance()->m_Lists, seriesKey);
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::RegularScheduleRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "RegularScheduleRow");
NUVEX_SCRIPT_FIELD(Game::RegularScheduleRow, m_SeasonTypeId);
NUVEX_SCRIPT_FIELD(Game::RegularScheduleRow, m_Group);
NUVEX_SCRIPT_FIELD(Game::RegularScheduleRow, m_SideA);
NUVEX_SCRIPT_FIELD(Game::RegularScheduleRow, m_SideB);
NUVEX_SCRIPT_FIELD(Game::RegularScheduleRow, m_FlagA);
NUVEX_SCRIPT_FIELD(Game::RegularScheduleRow, m_FlagB);
NUVEX_SCRIPT_FIELD(Game::RegularScheduleRow, m_ValueA);
NUVEX_SCRIPT_LIST(Game::RegularScheduleRow*);
NUVEX_SCRIPT_CLASS(Game::SettingsRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "SettingsRow");
NUVEX_SCRIPT_FIELD(Game::SettingsRow, m_Columns);
NUVEX_SCRIPT_METHOD(Game::SettingsRow, get_Key);
NUVEX_SCRIPT_METHOD(Game::SettingsRow, Column);
NUVEX_SCRIPT_LIST(Game::SettingsRow*);
NUVEX_SCRIPT_CLASS(Game::SeriesPairingRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "SeriesPairingRow");
NUVEX_SCRIPT_FIELD(Game::SeriesPairingRow, m_SeriesKey);
NUVEX_SCRIPT_FIELD(Game::SeriesPairingRow, m_Home);
NUVEX_SCRIPT_FIELD(Game::SeriesPairingRow, m_Away);
NUVEX_SCRIPT_LIST(Game::SeriesPairingRow*);
NUVEX_SCRIPT_DICTIONARY(int32_t, ScriptingListOf<Game::RegularScheduleRow*>*);
NUVEX_SCRIPT_DICTIONARY(int32_t, ScriptingListOf<Game::SettingsRow*>*);
NUVEX_SCRIPT_DICTIONARY(int32_t, ScriptingListOf<Game::SeriesPairingRow*>*);

NUVEX_GAME_SINGLETON(Game::RegularScheduleTable);
NUVEX_SCRIPT_CLASS(Game::RegularScheduleTable, Game::Singleton<Game::RegularScheduleTable>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "RegularScheduleTable");
NUVEX_SCRIPT_IMPLEMENTS(Game::RegularScheduleTable, Game::IDataTable);
NUVEX_SCRIPT_FIELD(Game::RegularScheduleTable, m_Lists, kScriptingFieldPrivate);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::RegularScheduleTable, Describe);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::RegularScheduleTable, Load);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::RegularScheduleTable, Unload);
NUVEX_SCRIPT_METHOD(Game::RegularScheduleTable, GetRows);

NUVEX_GAME_SINGLETON(Game::SettingsRowTable);
NUVEX_SCRIPT_CLASS(Game::SettingsRowTable, Game::Singleton<Game::SettingsRowTable>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "SettingsRowTable");
NUVEX_SCRIPT_IMPLEMENTS(Game::SettingsRowTable, Game::IDataTable);
NUVEX_SCRIPT_FIELD(Game::SettingsRowTable, m_Lists, kScriptingFieldPrivate);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::SettingsRowTable, Describe);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::SettingsRowTable, Load);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::SettingsRowTable, Unload);
NUVEX_SCRIPT_METHOD(Game::SettingsRowTable, GetRows);

NUVEX_GAME_SINGLETON(Game::SeriesPairingTable);
NUVEX_SCRIPT_CLASS(Game::SeriesPairingTable, Game::Singleton<Game::SeriesPairingTable>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "SeriesPairingTable");
NUVEX_SCRIPT_IMPLEMENTS(Game::SeriesPairingTable, Game::IDataTable);
NUVEX_SCRIPT_FIELD(Game::SeriesPairingTable, m_Lists, kScriptingFieldPrivate);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::SeriesPairingTable, Describe);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::SeriesPairingTable, Load);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::SeriesPairingTable, Unload);
NUVEX_SCRIPT_METHOD(Game::SeriesPairingTable, GetRows);
