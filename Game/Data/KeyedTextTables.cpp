#include "Game/Data/KeyedTextTables.h"
#include <string_view>
#include "Game/Data/LocalizedText.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace
{
ScriptingStringPtr KeyedTextDescribe(const char* format, int32_t count)
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(1);
    args->Begin()[0] = ScriptBox(count);
    return ScriptStringFormat(format, args);
}

std::u16string_view KeyedTextView(ScriptingStringPtr text)
{
    return std::u16string_view(text->Chars(), static_cast<size_t>(text->Length()));
}
}  // namespace

namespace Game
{
// KeyedPairTable

void KeyedPairTable::Construct()
{
    Singleton<KeyedPairTable>::Construct();
    m_Rows = DataTables::NewMap();
}

ScriptingStringPtr KeyedPairTable::Describe()
{
    return KeyedTextDescribe("KeyedPairTable ({0} rows)", m_Rows->get_Count());
}

bool KeyedPairTable::Load()
{
    return LoadFile(DataTables::Label(), ScriptingStringNew(kAssetName));
}

void KeyedPairTable::Unload()
{
    m_Rows->Clear();
}

bool KeyedPairTable::LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    return DataTables::LoadRows(label, assetName, [this](TableRow* columns) {
        using namespace DataColumns;
        KeyedPairRow* row = ScriptNew<KeyedPairRow>();
        row->m_First = Int32(columns, 0);
        row->m_Key = Int32(columns, 1);
        row->m_Seventh = Int32(columns, 6);
        // The first row of a key stays; later ones are dropped.
        if (!m_Rows->ContainsKey(row->m_Key))
            m_Rows->Add(row->m_Key, row);
    });
}

KeyedPairRow* KeyedPairTable::Get(int32_t key)
{
    KeyedPairTable* table = get_Instance();
    return static_cast<KeyedPairRow*>(DataTables::FindKeyedLogged(table->m_Rows, key, table));
}

int32_t KeyedPairTable::get_Count()
{
    return get_Instance()->m_Rows->get_Count();
}

// TextIdTable

void TextIdTable::Construct()
{
    Singleton<TextIdTable>::Construct();
    m_Rows = DataTables::NewMap();
}

ScriptingStringPtr TextIdTable::Describe()
{
    return KeyedTextDescribe("TextIdTable ({0} rows)", m_Rows->get_Count());
}

bool TextIdTable::Load()
{
    return LoadFile(DataTables::Label(), ScriptingStringNew(kAssetName));
}

void TextIdTable::Unload()
{
    m_Rows->Clear();
}

bool TextIdTable::LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    return DataTables::LoadRows(label, assetName, [this](TableRow* columns) {
        TextIdRow* row = ScriptNew<TextIdRow>();
        row->m_Key = DataColumns::Int32(columns, 0);
        row->m_TextId = DataColumns::Int32(columns, 1);
        m_Rows->Add(row->m_Key, row);
    });
}

TextIdRow* TextIdTable::GetRow(int32_t key)
{
    TextIdTable* table = get_Instance();
    return static_cast<TextIdRow*>(DataTables::FindKeyedLogged(table->m_Rows, key, table));
}

ScriptingStringPtr TextIdTable::GetText(int32_t key)
{
    TextIdRow* row = GetRow(key);
    return row != nullptr ? LocalizedText::Get(row->m_TextId) : nullptr;
}

// SixColumnTable

void SixColumnTable::Construct()
{
    Singleton<SixColumnTable>::Construct();
    m_Rows = DataTables::NewMap();
}

ScriptingStringPtr SixColumnTable::Describe()
{
    return KeyedTextDescribe("SixColumnTable ({0} rows)", m_Rows->get_Count());
}

bool SixColumnTable::Load()
{
    return LoadFile(DataTables::Label(), ScriptingStringNew(kAssetName));
}

void SixColumnTable::Unload()
{
    m_Rows->Clear();
}

bool SixColumnTable::LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    return DataTables::LoadRows(label, assetName, [this](TableRow* columns) {
        using namespace DataColumns;
        SixColumnRow* row = ScriptNew<SixColumnRow>();
        row->m_First = Int32(columns, 0);
        row->m_Key = Int32(columns, 1);
        row->m_TextId = Int32(columns, 2);
        row->m_Fourth = Int32(columns, 3);
        row->m_Text = Text(columns, 4);
        row->m_Sixth = Int32(columns, 5);
        m_Rows->Add(row->m_Key, row);
    });
}

SixColumnRow* SixColumnTable::Get(int32_t key)
{
    SixColumnTable* table = get_Instance();
    return static_cast<SixColumnRow*>(DataTables::FindKeyedLogged(table->m_Rows, key, table));
}

// WordListTable

void WordListTable::Construct()
{
    Singleton<WordListTable>::Construct();
    m_Rows = ScriptListNew<WordListRow*>(0);
}

ScriptingStringPtr WordListTable::Describe()
{
    return KeyedTextDescribe("WordListTable ({0} words)", m_Rows->m_Size);
}

bool WordListTable::Load()
{
    return LoadFile(DataTables::Label(), ScriptingStringNew(kAssetName));
}

void WordListTable::Unload()
{
    ScriptListClear(m_Rows);
}

bool WordListTable::LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    return DataTables::LoadRows(label, assetName, [this](TableRow* columns) {
        WordListRow* row = ScriptNew<WordListRow>();
        row->m_Number = DataColumns::Int32(columns, 0);
        row->m_Word = DataColumns::Text(columns, 1);
        ScriptListAdd(m_Rows, row);
    });
}

bool WordListTable::ContainsAnyWord(ScriptingStringPtr text)
{
    if (text == nullptr)
        return false;
    ScriptingListOf<WordListRow*>* rows = get_Instance()->m_Rows;
    const std::u16string_view haystack = KeyedTextView(text);
    for (int32_t i = 0; i < rows->m_Size; ++i)
    {
        ScriptingStringPtr word = rows->m_Items->Begin()[i]->m_Word;
        if (word != nullptr && haystack.find(KeyedTextView(word)) != std::u16string_view::npos)
            return true;
    }
    return false;
}

int32_t WordListTable::get_Count()
{
    return get_Instance()->m_Rows->m_Size;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::KeyedPairRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "KeyedPairRow");
NUVEX_SCRIPT_FIELD(Game::KeyedPairRow, m_First);
NUVEX_SCRIPT_FIELD(Game::KeyedPairRow, m_Key);
NUVEX_SCRIPT_FIELD(Game::KeyedPairRow, m_Seventh);
NUVEX_GAME_SINGLETON(Game::KeyedPairTable);
NUVEX_SCRIPT_CLASS(Game::KeyedPairTable, Game::Singleton<Game::KeyedPairTable>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "KeyedPairTable",
                   kScriptingClassSealed);
NUVEX_SCRIPT_IMPLEMENTS(Game::KeyedPairTable, Game::IDataTable);
NUVEX_SCRIPT_FIELD(Game::KeyedPairTable, m_Rows, kScriptingFieldPrivate);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::KeyedPairTable, Describe);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::KeyedPairTable, Load);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::KeyedPairTable, Unload);
NUVEX_SCRIPT_METHOD(Game::KeyedPairTable, LoadFile);
NUVEX_SCRIPT_METHOD(Game::KeyedPairTable, Get);
NUVEX_SCRIPT_METHOD(Game::KeyedPairTable, get_Count);

NUVEX_SCRIPT_CLASS(Game::TextIdRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "TextIdRow");
NUVEX_SCRIPT_FIELD(Game::TextIdRow, m_Key);
NUVEX_SCRIPT_FIELD(Game::TextIdRow, m_TextId);
NUVEX_GAME_SINGLETON(Game::TextIdTable);
NUVEX_SCRIPT_CLASS(Game::TextIdTable, Game::Singleton<Game::TextIdTable>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "TextIdTable",
                   kScriptingClassSealed);
NUVEX_SCRIPT_IMPLEMENTS(Game::TextIdTable, Game::IDataTable);
NUVEX_SCRIPT_FIELD(Game::TextIdTable, m_Rows, kScriptingFieldPrivate);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::TextIdTable, Describe);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::TextIdTable, Load);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::TextIdTable, Unload);
NUVEX_SCRIPT_METHOD(Game::TextIdTable, LoadFile);
NUVEX_SCRIPT_METHOD(Game::TextIdTable, GetRow);
NUVEX_SCRIPT_METHOD(Game::TextIdTable, GetText);

NUVEX_SCRIPT_CLASS(Game::SixColumnRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "SixColumnRow");
NUVEX_SCRIPT_FIELD(Game::SixColumnRow, m_First);
NUVEX_SCRIPT_FIELD(Game::SixColumnRow, m_Key);
NUVEX_SCRIPT_FIELD(Game::SixColumnRow, m_TextId);
NUVEX_SCRIPT_FIELD(Game::SixColumnRow, m_Fourth);
NUVEX_SCRIPT_FIELD(Game::SixColumnRow, m_Text);
NUVEX_SCRIPT_FIELD(Game::SixColumnRow, m_Sixth);
NUVEX_GAME_SINGLETON(Game::SixColumnTable);
NUVEX_SCRIPT_CLASS(Game::SixColumnTable, Game::Singleton<Game::SixColumnTable>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "SixColumnTable",
                   kScriptingClassSealed);
NUVEX_SCRIPT_IMPLEMENTS(Game::SixColumnTable, Game::IDataTable);
NUVEX_SCRIPT_FIELD(Game::SixColumnTable, m_Rows, kScriptingFieldPrivate);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::SixColumnTable, Describe);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::SixColumnTable, Load);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::SixColumnTable, Unload);
NUVEX_SCRIPT_METHOD(Game::SixColumnTable, LoadFile);
NUVEX_SCRIPT_METHOD(Game::SixColumnTable, Get);

NUVEX_SCRIPT_CLASS(Game::WordListRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "WordListRow");
NUVEX_SCRIPT_FIELD(Game::WordListRow, m_Number);
NUVEX_SCRIPT_FIELD(Game::WordListRow, m_Word);
NUVEX_SCRIPT_LIST(Game::WordListRow*);
NUVEX_GAME_SINGLETON(Game::WordListTable);
NUVEX_SCRIPT_CLASS(Game::WordListTable, Game::Singleton<Game::WordListTable>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "WordListTable",
                   kScriptingClassSealed);
NUVEX_SCRIPT_IMPLEMENTS(Game::WordListTable, Game::IDataTable);
NUVEX_SCRIPT_FIELD(Game::WordListTable, m_Rows, kScriptingFieldPrivate);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::WordListTable, Describe);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::WordListTable, Load);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::WordListTable, Unload);
NUVEX_SCRIPT_METHOD(Game::WordListTable, LoadFile);
NUVEX_SCRIPT_METHOD(Game::WordListTable, ContainsAnyWord);
NUVEX_SCRIPT_METHOD(Game::WordListTable, get_Count);
