#include "Game/Data/RandomTextColorTables.h"
#include "Game/Core/GameLog.h"
#include "Runtime/Scripting/ScriptReflection.h"
#include "ScriptApi/Core/Random.h"

namespace
{
ScriptingStringPtr RandomTextColorDescribe(const char* format, int32_t count)
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(1);
    args->Begin()[0] = ScriptBox(count);
    return ScriptStringFormat(format, args);
}
}  // namespace

namespace Game
{
// RandomTextTable

void RandomTextTable::Construct()
{
    Singleton<RandomTextTable>::Construct();
    m_Rows = ScriptListNew<RandomTextRow*>(0);
}

ScriptingStringPtr RandomTextTable::Describe()
{
    return RandomTextColorDescribe("RandomTextTable ({0} texts)", m_Rows->m_Size);
}

bool RandomTextTable::Load()
{
    return LoadFile(DataTables::Label(), ScriptingStringNew(kAssetName));
}

void RandomTextTable::Unload()
{
    ScriptListClear(m_Rows);
}

bool RandomTextTable::LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    return DataTables::LoadRows(label, assetName, [this](TableRow* row) {
        RandomTextRow* text = ScriptNew<RandomTextRow>();
        text->m_Key = DataColumns::Int32(row, 0);
        text->m_Text = DataColumns::Text(row, 1);
        ScriptListAdd(m_Rows, text);
    });
}

bool RandomTextTable::TryPickRandom(RandomTextRow*& row)
{
    // The draw happens even for an empty table: the engine answers 0 for
    // an empty range, which is then not below the count.
    const int32_t index = NuvexEngine::Random::Range(0, m_Rows->m_Size);
    if (index < 0 || index >= m_Rows->m_Size)
    {
        row = nullptr;
        return false;
    }
    row = m_Rows->m_Items->Begin()[index];
    return true;
}

ScriptingStringPtr RandomTextTable::PickRandomText()
{
    RandomTextTable* table = get_Instance();
    RandomTextRow* row = nullptr;
    if (table->TryPickRandom(row))
        return row->m_Text;
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(2);
    args->Begin()[0] = table->Describe();
    args->Begin()[1] = ScriptingStringNew("no text to pick");
    GameLog::ErrorFormat(ScriptingStringNew("{0}: {1}"), args);
    return ScriptingStringNew("");
}

// NamedColorTable

void NamedColorTable::Construct()
{
    Singleton<NamedColorTable>::Construct();
    m_Map = DataTables::NewMap();
}

ScriptingStringPtr NamedColorTable::Describe()
{
    return RandomTextColorDescribe("NamedColorTable ({0} colours)", m_Map->get_Count());
}

bool NamedColorTable::Load()
{
    return LoadFile(DataTables::Label(), ScriptingStringNew(kAssetName));
}

void NamedColorTable::Unload()
{
    m_Map->Clear();
}

bool NamedColorTable::LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    return DataTables::LoadRows(label, assetName, [this](TableRow* row) {
        NamedColorRow* color = ScriptNew<NamedColorRow>();
        color->m_Id = DataColumns::Int32(row, 0);
        color->m_Name = DataColumns::Text(row, 1);
        const float red = DataColumns::Single(row, 2);
        const float green = DataColumns::Single(row, 3);
        const float blue = DataColumns::Single(row, 4);
        color->m_Color = NuvexEngine::Color(red, green, blue, 1.0f);
        m_Map->Add(color->m_Id, color);
    });
}

NamedColorRow* NamedColorTable::Get(int32_t id)
{
    NamedColorTable* table = get_Instance();
    return DataTables::FindKeyedAs<NamedColorRow>(table->m_Map, id, table);
}
}  // namespace Game

#define NUVEX_GAME_RANDOM_TEXT_COLOR_TABLE(T, name) \
    NUVEX_GAME_SINGLETON(T); \
    NUVEX_SCRIPT_CLASS(T, Game::Singleton<T>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, name, kScriptingClassSealed); \
    NUVEX_SCRIPT_IMPLEMENTS(T, Game::IDataTable); \
    NUVEX_SCRIPT_VIRTUAL_METHOD(T, Describe); \
    NUVEX_SCRIPT_VIRTUAL_METHOD(T, Load); \
    NUVEX_SCRIPT_VIRTUAL_METHOD(T, Unload); \
    NUVEX_SCRIPT_METHOD(T, LoadFile)

NUVEX_SCRIPT_CLASS(Game::RandomTextRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "RandomTextRow");
NUVEX_SCRIPT_FIELD(Game::RandomTextRow, m_Key);
NUVEX_SCRIPT_FIELD(Game::RandomTextRow, m_Text);
NUVEX_SCRIPT_LIST(Game::RandomTextRow*);
NUVEX_GAME_RANDOM_TEXT_COLOR_TABLE(Game::RandomTextTable, "RandomTextTable");
NUVEX_SCRIPT_FIELD(Game::RandomTextTable, m_Rows, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::RandomTextTable, TryPickRandom);
NUVEX_SCRIPT_METHOD(Game::RandomTextTable, PickRandomText);

NUVEX_SCRIPT_CLASS(Game::NamedColorRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "NamedColorRow");
NUVEX_SCRIPT_FIELD(Game::NamedColorRow, m_Id);
NUVEX_SCRIPT_FIELD(Game::NamedColorRow, m_Name);
NUVEX_SCRIPT_FIELD(Game::NamedColorRow, m_Color);
NUVEX_GAME_RANDOM_TEXT_COLOR_TABLE(Game::NamedColorTable, "NamedColorTable");
NUVEX_SCRIPT_FIELD(Game::NamedColorTable, m_Map, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::NamedColorTable, Get);

#undef NUVEX_GAME_RANDOM_TEXT_COLOR_TABLE
