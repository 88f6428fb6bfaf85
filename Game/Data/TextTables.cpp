#include "Game/Data/TextTables.h"
#include <string>
#include <string_view>
#include "Game/Core/GameLog.h"
#include "Game/Data/TextTableReader.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace
{
// Every occurrence of the ASCII `marker` in `units` replaced by `with`.
std::u16string TextTablesReplace(std::u16string units, std::string_view marker, char16_t with)
{
    const std::u16string needle(marker.begin(), marker.end());
    size_t at = 0;
    while ((at = units.find(needle, at)) != std::u16string::npos)
    {
        units.replace(at, needle.size(), 1, with);
        at += 1;
    }
    return units;
}
}  // namespace

namespace Game
{
void TextEntry::Construct()
{
    ScriptingObject::Construct();
    m_Texts = ScriptNewArray<ScriptingStringPtr>(kSlotCount);
}

void TextEntryTable::Construct(ScriptingStringPtr name, bool logMisses)
{
    ScriptingObject::Construct();
    m_Name = name;
    m_LogMisses = logMisses;
    m_Map = DataTables::NewMap();
}

TextEntryTable* TextEntryTable::New(ScriptingStringPtr name, bool logMisses)
{
    TextEntryTable* table = ScriptNew<TextEntryTable>();
    table->Construct(name, logMisses);
    return table;
}

bool TextEntryTable::Load(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    TextTableReader* reader = ScriptNew<TextTableReader>();
    if (!reader->Open(label, assetName))
        return false;
    return Parse(reader);
}

bool TextEntryTable::LoadPath(ScriptingStringPtr path)
{
    TextTableReader* reader = ScriptNew<TextTableReader>();
    if (!reader->OpenPath(path))
        return false;
    return Parse(reader);
}

bool TextEntryTable::Parse(TextTableReader* reader)
{
    TableRowLease rowLease;
    TableRow* row = rowLease.get();
    while (reader->ReadRowInto(*row))
    {
        TextEntry* entry = ScriptNew<TextEntry>();
        entry->m_Id = DataColumns::Int32(row, 0);
        SetText(entry->m_Id, entry, 0, DataColumns::Text(row, 1));
        if (m_Map->ContainsKey(entry->m_Id))
        {
            ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(1);
            args->Begin()[0] = ScriptBox(entry->m_Id);
            GameLog::ErrorFormat(ScriptingStringNew("Text id {0} is repeated"), args);
        }
        // A repeated id raises the map's duplicate-key error here.
        m_Map->Add(entry->m_Id, entry);
    }
    reader->Close();
    return true;
}

void TextEntryTable::Clear()
{
    m_Map->Clear();
}

ScriptingStringPtr TextEntryTable::Describe()
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(2);
    args->Begin()[0] = m_Name;
    args->Begin()[1] = ScriptBox(m_Map->get_Count());
    return ScriptStringFormat("{0} ({1} texts)", args);
}

TextEntry* TextEntryTable::Get(int32_t id)
{
    ScriptingObject* entry = nullptr;
    return m_Map->TryGetValue(id, entry) ? static_cast<TextEntry*>(entry) : nullptr;
}

ScriptingStringPtr TextEntryTable::GetText(int32_t id, int32_t slot)
{
    if (TextEntry* entry = Get(id))
        return entry->GetText(slot);
    if (m_LogMisses)
    {
        ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(3);
        args->Begin()[0] = Describe();
        args->Begin()[1] = ScriptBox(id);
        args->Begin()[2] = ScriptBox(slot);
        GameLog::ErrorFormat(ScriptingStringNew("{0}: no text {1} in slot {2}"), args);
    }
    return ScriptingStringNew("");
}

void TextEntryTable::SetText(int32_t, TextEntry* entry, int32_t slot, ScriptingStringPtr text)
{
    if (entry == nullptr || text == nullptr || ScriptingStringLength(text) == 0)
        return;
    (*entry->m_Texts)[slot] = ReplaceMarkers(text);
}

ScriptingStringPtr TextEntryTable::ReplaceMarkers(ScriptingStringPtr text)
{
    if (text == nullptr || ScriptingStringLength(text) == 0)
        return text;
    std::u16string units(ScriptingStringChars(text), static_cast<size_t>(ScriptingStringLength(text)));
    units = TextTablesReplace(std::move(units), kLineBreakMarker, u'\n');
    units = TextTablesReplace(std::move(units), kTabMarker, u'\t');
    if (units.size() == static_cast<size_t>(ScriptingStringLength(text)))
        return text;  // no marker: the text as it is
    return ScriptingStringNewUTF16(units.data(), static_cast<int>(units.size()));
}

void GameTextTable::Construct()
{
    Singleton<GameTextTable>::Construct();
    m_Table = TextEntryTable::New(ScriptingStringNew(kFirstAssetName), false);
}

ScriptingStringPtr GameTextTable::Describe()
{
    return m_Table->Describe();
}

bool GameTextTable::Load()
{
    if (!m_Table->Load(DataTables::Label(), ScriptingStringNew(kFirstAssetName)))
        return false;
    return m_Table->Load(DataTables::Label(), ScriptingStringNew(kSecondAssetName));
}

void GameTextTable::Unload()
{
    m_Table->Clear();
}

ScriptingStringPtr GameTextTable::GetText(int32_t id, int32_t slot)
{
    return get_Instance()->m_Table->GetText(id, slot);
}

void ExtraTextTable::Construct()
{
    Singleton<ExtraTextTable>::Construct();
    m_Table = TextEntryTable::New(ScriptingStringNew(kAssetName), false);
}

ScriptingStringPtr ExtraTextTable::Describe()
{
    return m_Table->Describe();
}

bool ExtraTextTable::Load()
{
    return m_Table->Load(DataTables::Label(), ScriptingStringNew(kAssetName));
}

void ExtraTextTable::Unload()
{
    m_Table->Clear();
}

TextEntry* ExtraTextTable::Get(int32_t id)
{
    return get_Instance()->m_Table->Get(id);
}

ScriptingStringPtr ExtraTextTable::GetText(int32_t id, int32_t slot)
{
    return get_Instance()->m_Table->GetText(id, slot);
}

void BaseTextTable::Construct()
{
    Singleton<BaseTextTable>::Construct();
    m_Table = TextEntryTable::New(ScriptingStringNew(kResourcePath), false);
}

bool BaseTextTable::Load()
{
    m_Table->Clear();
    return m_Table->LoadPath(m_Table->m_Name);
}

void BaseTextTable::Clear()
{
    m_Table->Clear();
}

ScriptingStringPtr BaseTextTable::GetText(int32_t id, int32_t slot)
{
    return get_Instance()->m_Table->GetText(id, slot);
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::TextEntry, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "TextEntry");
NUVEX_SCRIPT_FIELD(Game::TextEntry, m_Id, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::TextEntry, m_Texts, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::TextEntry, get_Id);
NUVEX_SCRIPT_METHOD(Game::TextEntry, set_Id);
NUVEX_SCRIPT_METHOD(Game::TextEntry, GetText);

NUVEX_SCRIPT_CLASS(Game::TextEntryTable, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "TextEntryTable");
NUVEX_SCRIPT_FIELD(Game::TextEntryTable, m_Name, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::TextEntryTable, m_LogMisses, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::TextEntryTable, m_Map, kScriptingFieldPrivate);
NUVEX_SCRIPT_CONSTRUCTOR(Game::TextEntryTable, static_cast<void (Game::TextEntryTable::*)(ScriptingStringPtr, bool)>(&Game::TextEntryTable::Construct));
NUVEX_SCRIPT_METHOD(Game::TextEntryTable, get_Name);
NUVEX_SCRIPT_METHOD(Game::TextEntryTable, set_Name);
NUVEX_SCRIPT_METHOD(Game::TextEntryTable, get_LogMisses);
NUVEX_SCRIPT_METHOD(Game::TextEntryTable, set_LogMisses);
NUVEX_SCRIPT_METHOD(Game::TextEntryTable, get_Map);
NUVEX_SCRIPT_METHOD(Game::TextEntryTable, set_Map);
NUVEX_SCRIPT_METHOD(Game::TextEntryTable, Load);
NUVEX_SCRIPT_METHOD(Game::TextEntryTable, LoadPath);
NUVEX_SCRIPT_METHOD(Game::TextEntryTable, Parse);
NUVEX_SCRIPT_METHOD(Game::TextEntryTable, Clear);
NUVEX_SCRIPT_METHOD(Game::TextEntryTable, Describe);
NUVEX_SCRIPT_METHOD(Game::TextEntryTable, Get);
NUVEX_SCRIPT_METHOD(Game::TextEntryTable, GetText);
NUVEX_SCRIPT_METHOD(Game::TextEntryTable, SetText);

// The singleton, the class and its text table.
#define NUVEX_GAME_TEXT_TABLE(T, name) \
    NUVEX_GAME_SINGLETON(T); \
    NUVEX_SCRIPT_CLASS(T, Game::Singleton<T>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, name, kScriptingClassSealed); \
    NUVEX_SCRIPT_FIELD(T, m_Table, kScriptingFieldPrivate)

NUVEX_GAME_TEXT_TABLE(Game::GameTextTable, "GameTextTable");
NUVEX_SCRIPT_IMPLEMENTS(Game::GameTextTable, Game::IDataTable);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::GameTextTable, Describe);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::GameTextTable, Load);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::GameTextTable, Unload);
NUVEX_SCRIPT_METHOD(Game::GameTextTable, GetText);

NUVEX_GAME_TEXT_TABLE(Game::ExtraTextTable, "ExtraTextTable");
NUVEX_SCRIPT_IMPLEMENTS(Game::ExtraTextTable, Game::IDataTable);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::ExtraTextTable, Describe);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::ExtraTextTable, Load);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::ExtraTextTable, Unload);
NUVEX_SCRIPT_METHOD(Game::ExtraTextTable, Get);
NUVEX_SCRIPT_METHOD(Game::ExtraTextTable, GetText);

NUVEX_GAME_TEXT_TABLE(Game::BaseTextTable, "BaseTextTable");
NUVEX_SCRIPT_METHOD(Game::BaseTextTable, Load);
NUVEX_SCRIPT_METHOD(Game::BaseTextTable, Clear);
NUVEX_SCRIPT_METHOD(Game::BaseTextTable, GetText);

#undef NUVEX_GAME_TEXT_TABLE
