#include "Game/Data/CoachSkillTables.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace
{
constexpr int32_t kCoachSkillFirstConditionColumn = 2;
constexpr int32_t kCoachSkillBonusColumn = 7;
}  // namespace

namespace Game
{
// ---------------------------------------------------------------------------
// CoachSkillTable

void CoachSkillRow::Construct()
{
    ScriptingObject::Construct();
    m_ConditionIds = ScriptNewArray<int32_t>(kConditionCount);
}

void CoachSkillTable::Construct()
{
    Singleton<CoachSkillTable>::Construct();
    m_Rows = ScriptListNew<CoachSkillRow*>(0);
}

ScriptingStringPtr CoachSkillTable::Describe()
{
    return DataTables::TypeName(this);
}

bool CoachSkillTable::Load()
{
    return LoadFile(DataTables::Label(), ScriptingStringNew(kAssetName));
}

void CoachSkillTable::Unload()
{
    ScriptListClear(m_Rows);
}

bool CoachSkillTable::LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    return DataTables::LoadRows(label, assetName, [this](TableRow* columns) {
        CoachSkillRow* row = ScriptNew<CoachSkillRow>();
        row->m_CoachId = DataColumns::Int32(columns, 0);
        row->m_SkillKey = DataColumns::Int32(columns, 1);
        for (int32_t i = 0; i < CoachSkillRow::kConditionCount; ++i)
            (*row->m_ConditionIds)[i] = DataColumns::Int32(columns, kCoachSkillFirstConditionColumn + i);
        row->m_BonusId = DataColumns::Int32(columns, kCoachSkillBonusColumn);
        ScriptListAdd(m_Rows, row);
    });
}

CoachSkillRow* CoachSkillTable::Find(int32_t coachId, int32_t skillKey)
{
    ScriptingListOf<CoachSkillRow*>* rows = get_Instance()->m_Rows;
    for (int32_t i = 0; i < rows->m_Size; ++i)
    {
        CoachSkillRow* row = rows->m_Items->Begin()[i];
        if (row->m_CoachId == coachId && row->m_SkillKey == skillKey)
            return row;
    }
    return nullptr;
}

// ---------------------------------------------------------------------------
// CoachStyleTable

void CoachStyleTable::Construct()
{
    Singleton<CoachStyleTable>::Construct();
    m_Map = DataTables::NewMap();
}

ScriptingStringPtr CoachStyleTable::Describe()
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(1);
    args->Begin()[0] = ScriptBox(m_Map->get_Count());
    return ScriptStringFormat("CoachStyleTable ({0} styles)", args);
}

bool CoachStyleTable::Load()
{
    return LoadFile(DataTables::Label(), ScriptingStringNew(kAssetName));
}

void CoachStyleTable::Unload()
{
    m_Map->Clear();
}

bool CoachStyleTable::LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    return DataTables::LoadRows(label, assetName, [this](TableRow* columns) {
        CoachStyleRow* row = ScriptNew<CoachStyleRow>();
        row->m_Key = DataColumns::Int32(columns, 0);
        row->m_StyleSpriteA = DataColumns::Text(columns, 1);
        row->m_StyleSpriteB = DataColumns::Text(columns, 2);
        row->m_BadgeSprite = DataColumns::Text(columns, 3);
        m_Map->Add(row->m_Key, row);
    });
}

CoachStyleRow* CoachStyleTable::Get(int32_t key)
{
    CoachStyleTable* table = get_Instance();
    return static_cast<CoachStyleRow*>(DataTables::FindKeyedLogged(table->m_Map, key, table));
}

// ---------------------------------------------------------------------------
// CoachStyleNameTable

void CoachStyleNameTable::Construct()
{
    Singleton<CoachStyleNameTable>::Construct();
    m_Rows = ScriptListNew<CoachStyleNameRow*>(0);
}

ScriptingStringPtr CoachStyleNameTable::Describe()
{
    return DataTables::TypeName(this);
}

bool CoachStyleNameTable::Load()
{
    return LoadFile(DataTables::Label(), ScriptingStringNew(kAssetName));
}

void CoachStyleNameTable::Unload()
{
    ScriptListClear(m_Rows);
}

bool CoachStyleNameTable::LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    return DataTables::LoadRows(label, assetName, [this](TableRow* columns) {
        CoachStyleNameRow* row = ScriptNew<CoachStyleNameRow>();
        row->m_Key = DataColumns::Int32(columns, 0);
        row->m_Column1 = DataColumns::Text(columns, 1);
        row->m_TextId = DataColumns::Int32(columns, 2);
        row->m_Column3 = DataColumns::Int32(columns, 3);
        ScriptListAdd(m_Rows, row);
    });
}

int32_t CoachStyleNameTable::GetTextId(int32_t key)
{
    CoachStyleNameRow* row = DataTables::FindFirst(get_Instance()->m_Rows, key, [](CoachStyleNameRow* r) { return r->m_Key; });
    return row != nullptr ? row->m_TextId : 0;
}

// ---------------------------------------------------------------------------
// CoachOfferTable

void CoachOfferTable::Construct()
{
    Singleton<CoachOfferTable>::Construct();
    m_Rows = ScriptListNew<CoachOfferRow*>(0);
}

ScriptingStringPtr CoachOfferTable::Describe()
{
    return DataTables::TypeName(this);
}

bool CoachOfferTable::Load()
{
    return LoadFile(DataTables::Label(), ScriptingStringNew(kAssetName));
}

void CoachOfferTable::Unload()
{
    ScriptListClear(m_Rows);
}

bool CoachOfferTable::LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    return DataTables::LoadRows(label, assetName, [this](TableRow* columns) {
        CoachOfferRow* row = ScriptNew<CoachOfferRow>();
        row->m_Id = DataColumns::Int32(columns, 0);
        row->m_Kind = DataColumns::Int32(columns, 1);
        row->m_MinCount = DataColumns::Int32(columns, 2);
        row->m_MaxCount = DataColumns::Int32(columns, 3);
        row->m_Currency = DataColumns::Int32(columns, 4);
        row->m_Price = DataColumns::Int32(columns, 5);
        row->m_Column6 = DataColumns::Int32(columns, 6);
        ScriptListAdd(m_Rows, row);
    });
}

CoachOfferRow* CoachOfferTable::FindByKind(int32_t kind)
{
    return DataTables::FindFirst(get_Instance()->m_Rows, kind, [](CoachOfferRow* row) { return row->m_Kind; });
}

CoachOfferRow* CoachOfferTable::FindInRange(int32_t kind, int32_t count)
{
    ScriptingListOf<CoachOfferRow*>* rows = get_Instance()->m_Rows;
    for (int32_t i = 0; i < rows->m_Size; ++i)
    {
        CoachOfferRow* row = rows->m_Items->Begin()[i];
        if (row->m_Kind == kind && row->HoldsCount(count))
            return row;
    }
    return nullptr;
}
}  // namespace Game

NUVEX_SCRIPT_LIST(Game::CoachSkillRow*);
NUVEX_SCRIPT_CLASS(Game::CoachSkillRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "CoachSkillRow");
NUVEX_SCRIPT_FIELD(Game::CoachSkillRow, m_CoachId);
NUVEX_SCRIPT_FIELD(Game::CoachSkillRow, m_SkillKey);
NUVEX_SCRIPT_FIELD(Game::CoachSkillRow, m_ConditionIds);
NUVEX_SCRIPT_FIELD(Game::CoachSkillRow, m_BonusId);
NUVEX_GAME_SINGLETON(Game::CoachSkillTable);
NUVEX_SCRIPT_CLASS(Game::CoachSkillTable, Game::Singleton<Game::CoachSkillTable>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "CoachSkillTable");
NUVEX_SCRIPT_IMPLEMENTS(Game::CoachSkillTable, Game::IDataTable);
NUVEX_SCRIPT_FIELD(Game::CoachSkillTable, m_Rows, kScriptingFieldPrivate);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::CoachSkillTable, Describe);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::CoachSkillTable, Load);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::CoachSkillTable, Unload);
NUVEX_SCRIPT_METHOD(Game::CoachSkillTable, LoadFile);
NUVEX_SCRIPT_METHOD(Game::CoachSkillTable, Find);

NUVEX_SCRIPT_CLASS(Game::CoachStyleRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "CoachStyleRow");
NUVEX_SCRIPT_FIELD(Game::CoachStyleRow, m_Key);
NUVEX_SCRIPT_FIELD(Game::CoachStyleRow, m_StyleSpriteA);
NUVEX_SCRIPT_FIELD(Game::CoachStyleRow, m_StyleSpriteB);
NUVEX_SCRIPT_FIELD(Game::CoachStyleRow, m_BadgeSprite);
NUVEX_GAME_SINGLETON(Game::CoachStyleTable);
NUVEX_SCRIPT_CLASS(Game::CoachStyleTable, Game::Singleton<Game::CoachStyleTable>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "CoachStyleTable");
NUVEX_SCRIPT_IMPLEMENTS(Game::CoachStyleTable, Game::IDataTable);
NUVEX_SCRIPT_FIELD(Game::CoachStyleTable, m_Map, kScriptingFieldPrivate);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::CoachStyleTable, Describe);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::CoachStyleTable, Load);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::CoachStyleTable, Unload);
NUVEX_SCRIPT_METHOD(Game::CoachStyleTable, LoadFile);
NUVEX_SCRIPT_METHOD(Game::CoachStyleTable, Get);

NUVEX_SCRIPT_LIST(Game::CoachStyleNameRow*);
NUVEX_SCRIPT_CLASS(Game::CoachStyleNameRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "CoachStyleNameRow");
NUVEX_SCRIPT_FIELD(Game::CoachStyleNameRow, m_Key);
NUVEX_SCRIPT_FIELD(Game::CoachStyleNameRow, m_Column1);
NUVEX_SCRIPT_FIELD(Game::CoachStyleNameRow, m_TextId);
NUVEX_SCRIPT_FIELD(Game::CoachStyleNameRow, m_Column3);
NUVEX_GAME_SINGLETON(Game::CoachStyleNameTable);
NUVEX_SCRIPT_CLASS(Game::CoachStyleNameTable, Game::Singleton<Game::CoachStyleNameTable>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "CoachStyleNameTable");
NUVEX_SCRIPT_IMPLEMENTS(Game::CoachStyleNameTable, Game::IDataTable);
NUVEX_SCRIPT_FIELD(Game::CoachStyleNameTable, m_Rows, kScriptingFieldPrivate);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::CoachStyleNameTable, Describe);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::CoachStyleNameTable, Load);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::CoachStyleNameTable, Unload);
NUVEX_SCRIPT_METHOD(Game::CoachStyleNameTable, LoadFile);
NUVEX_SCRIPT_METHOD(Game::CoachStyleNameTable, GetTextId);

NUVEX_SCRIPT_LIST(Game::CoachOfferRow*);
NUVEX_SCRIPT_CLASS(Game::CoachOfferRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "CoachOfferRow");
NUVEX_SCRIPT_FIELD(Game::CoachOfferRow, m_Id);
NUVEX_SCRIPT_FIELD(Game::CoachOfferRow, m_Kind);
NUVEX_SCRIPT_FIELD(Game::CoachOfferRow, m_MinCount);
NUVEX_SCRIPT_FIELD(Game::CoachOfferRow, m_MaxCount);
NUVEX_SCRIPT_FIELD(Game::CoachOfferRow, m_Currency);
NUVEX_SCRIPT_FIELD(Game::CoachOfferRow, m_Price);
NUVEX_SCRIPT_FIELD(Game::CoachOfferRow, m_Column6);
NUVEX_SCRIPT_METHOD(Game::CoachOfferRow, HasCurrencyIcon);
NUVEX_SCRIPT_METHOD(Game::CoachOfferRow, HoldsCount);
NUVEX_GAME_SINGLETON(Game::CoachOfferTable);
NUVEX_SCRIPT_CLASS(Game::CoachOfferTable, Game::Singleton<Game::CoachOfferTable>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "CoachOfferTable");
NUVEX_SCRIPT_IMPLEMENTS(Game::CoachOfferTable, Game::IDataTable);
NUVEX_SCRIPT_FIELD(Game::CoachOfferTable, m_Rows, kScriptingFieldPrivate);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::CoachOfferTable, Describe);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::CoachOfferTable, Load);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::CoachOfferTable, Unload);
NUVEX_SCRIPT_METHOD(Game::CoachOfferTable, LoadFile);
NUVEX_SCRIPT_METHOD(Game::CoachOfferTable, FindByKind);
NUVEX_SCRIPT_METHOD(Game::CoachOfferTable, FindInRange);
