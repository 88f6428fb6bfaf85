#include "Game/Data/TeamTable.h"
#include "Game/Data/ClubGroupTable.h"
#include "Game/Data/ClubTable.h"
#include "Game/Data/IconSetTable.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace
{
constexpr int32_t kTeamTableAssetSlots = 2;
}  // namespace

namespace Game
{
void TeamRow::Construct()
{
    ScriptingObject::Construct();
    m_AssetNames = ScriptNewArray<ScriptingStringPtr>(kTeamTableAssetSlots);
}

void TeamTable::Construct()
{
    Singleton<TeamTable>::Construct();
    m_Map = DataTables::NewMap();
    m_ClubMap = DataTables::NewMap();
}

ScriptingStringPtr TeamTable::Describe()
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(2);
    args->Begin()[0] = ScriptBox(m_Map->get_Count());
    args->Begin()[1] = ScriptBox(m_ClubMap->get_Count());
    return ScriptStringFormat("TeamTable ({0} teams, {1} clubs)", args);
}

bool TeamTable::Load()
{
    return LoadFile(DataTables::Label(), ScriptingStringNew(kAssetName));
}

void TeamTable::Unload()
{
    m_Map->Clear();
    m_ClubMap->Clear();
}

bool TeamTable::LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    return DataTables::LoadRows(label, assetName, [this](TableRow* columns) {
        using namespace DataColumns;
        TeamRow* row = ScriptNew<TeamRow>();
        row->m_TeamId = Int32(columns, 0);
        row->m_ClubId = Int32(columns, 1);
        row->m_InfoValue1 = Int32(columns, 2);
        row->m_InfoValue2 = Int32(columns, 3);
        row->m_AssetNames->Begin()[TeamRow::kAwayAsset] = Text(columns, 4);
        row->m_AssetNames->Begin()[TeamRow::kHomeAsset] = Text(columns, 5);
        row->m_LookId = Int32(columns, 6);
        row->m_StadiumId = Int32(columns, 7);
        row->m_Reserved1 = Int32(columns, 8);
        row->m_Reserved2 = Int32(columns, 9);
        row->m_Club = ClubTable::GetRow(row->m_ClubId);
        row->m_IconSet = IconSetTable::Get(row->m_TeamId);
        AddRow(row);
    });
}

void TeamTable::AddRow(TeamRow* row)
{
    m_Map->Add(ScriptNotNull(row)->m_TeamId, row);
    ScriptingObject* held = nullptr;
    if (m_ClubMap->TryGetValue(row->m_ClubId, held))
    {
        if (static_cast<TeamRow*>(held)->m_TeamId >= row->m_TeamId)
            return;
        m_ClubMap->Remove(row->m_ClubId);
    }
    m_ClubMap->Add(row->m_ClubId, row);
}

TeamRow* TeamTable::GetRow(int32_t teamId)
{
    TeamTable* table = get_Instance();
    return static_cast<TeamRow*>(DataTables::FindKeyedLogged(table->m_Map, teamId, table));
}

TeamRow* TeamTable::GetLatestByClub(int32_t clubId)
{
    TeamTable* table = get_Instance();
    return static_cast<TeamRow*>(DataTables::FindKeyedLogged(table->m_ClubMap, clubId, table));
}

TeamRow* TeamTable::FindByClubAndEdition(int32_t clubId, int32_t edition)
{
    TeamTable* table = get_Instance();
    // The id map never loses single entries, so its entry order is the file order.
    TeamRow* found = nullptr;
    table->m_Map->ForEach([&found, clubId, edition](int32_t, ScriptingObject* entry) {
        TeamRow* row = static_cast<TeamRow*>(entry);
        if (found == nullptr && row->m_ClubId == clubId && row->m_TeamId / kEditionDivisor == edition)
            found = row;
    });
    if (found == nullptr)
        DataTables::LogMissing(table, clubId, edition);
    return found;
}

int32_t TeamTable::GetGroupValue(int32_t teamId)
{
    TeamRow* team = GetRow(teamId);
    if (team == nullptr)
        return 0;
    ClubRow* club = ClubTable::GetRow(team->m_ClubId);
    if (club == nullptr)
        return 0;
    ClubGroupRow* group = ClubGroupTable::GetRow(club->m_GroupId);
    return group != nullptr ? group->m_Value : 0;
}

int32_t TeamTable::get_Count()
{
    return get_Instance()->m_Map->get_Count();
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::TeamRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "TeamRow");
NUVEX_SCRIPT_FIELD(Game::TeamRow, m_TeamId);
NUVEX_SCRIPT_FIELD(Game::TeamRow, m_ClubId);
NUVEX_SCRIPT_FIELD(Game::TeamRow, m_InfoValue1);
NUVEX_SCRIPT_FIELD(Game::TeamRow, m_InfoValue2);
NUVEX_SCRIPT_FIELD(Game::TeamRow, m_AssetNames);
NUVEX_SCRIPT_FIELD(Game::TeamRow, m_LookId);
NUVEX_SCRIPT_FIELD(Game::TeamRow, m_StadiumId);
NUVEX_SCRIPT_FIELD(Game::TeamRow, m_Reserved1);
NUVEX_SCRIPT_FIELD(Game::TeamRow, m_Reserved2);
NUVEX_SCRIPT_FIELD(Game::TeamRow, m_Club);
NUVEX_SCRIPT_FIELD(Game::TeamRow, m_IconSet);
NUVEX_GAME_SINGLETON(Game::TeamTable);
NUVEX_SCRIPT_CLASS(Game::TeamTable, Game::Singleton<Game::TeamTable>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "TeamTable");
NUVEX_SCRIPT_IMPLEMENTS(Game::TeamTable, Game::IDataTable);
NUVEX_SCRIPT_FIELD(Game::TeamTable, m_Map, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::TeamTable, m_ClubMap, kScriptingFieldPrivate);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::TeamTable, Describe);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::TeamTable, Load);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::TeamTable, Unload);
NUVEX_SCRIPT_METHOD(Game::TeamTable, LoadFile);
NUVEX_SCRIPT_METHOD(Game::TeamTable, AddRow);
NUVEX_SCRIPT_METHOD(Game::TeamTable, GetRow);
NUVEX_SCRIPT_METHOD(Game::TeamTable, GetLatestByClub);
NUVEX_SCRIPT_METHOD(Game::TeamTable, FindByClubAndEdition);
NUVEX_SCRIPT_METHOD(Game::TeamTable, GetGroupValue);
NUVEX_SCRIPT_METHOD(Game::TeamTable, get_Count);
