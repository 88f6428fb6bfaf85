#include "Game/Core/BundleVersionList.h"
#include <string>
#include "Game/Core/JsonReader.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace
{
bool BundleVersionTextEquals(ScriptingStringPtr a, ScriptingStringPtr b)
{
    if (a == nullptr || b == nullptr)
        return a == b;
    const int32_t length = ScriptingStringLength(a);
    if (length != ScriptingStringLength(b))
        return false;
    const char16_t* x = ScriptingStringChars(a);
    const char16_t* y = ScriptingStringChars(b);
    for (int32_t i = 0; i < length; ++i)
        if (x[i] != y[i])
            return false;
    return true;
}
}  // namespace

namespace Game
{
void BundleVersionEntry::Construct()
{
    ScriptingObject::Construct();
    dependencies = ScriptListNew<ScriptingStringPtr>(0);
}

void BundleVersionEntry::Construct(ScriptingStringPtr group_, ScriptingStringPtr name_, int32_t version_, int32_t id_,
                                   ScriptingStringPtr hash_, int64_t crc_, int32_t size_, int64_t timestamp_, int32_t priority_,
                                   ScriptingArrayOf<ScriptingStringPtr>* dependencies_, bool preload_)
{
    ScriptingObject::Construct();
    group = group_;
    name = name_;
    version = version_;
    id = id_;
    hash = hash_;
    crc = crc_;
    size = size_;
    timestamp = timestamp_;
    priority = priority_;
    const int32_t count = dependencies_ != nullptr ? dependencies_->Length() : 0;
    dependencies = ScriptListNew<ScriptingStringPtr>(count);
    for (int32_t i = 0; i < count; ++i)
        ScriptListAdd(dependencies, dependencies_->Begin()[i]);
    preload = preload_;
}

NuvexEngine::Hash128 BundleVersionEntry::get_Hash()
{
    return NuvexEngine::Hash128::Parse(hash);
}

ScriptingStringPtr BundleVersionEntry::get_FileName()
{
    return name != nullptr ? name : ScriptingStringNew("");
}

bool BundleVersionEntry::IsSafeFileName(ScriptingStringPtr fileName)
{
    if (fileName == nullptr)
        return false;
    const int32_t length = ScriptingStringLength(fileName);
    const char16_t* units = ScriptingStringChars(fileName);
    for (int32_t i = 0; i < length; ++i)
    {
        const char16_t c = units[i];
        if (c == u'/' || c == u'\\' || c == 0)
            return false;
        if (c == u'.' && i + 1 < length && units[i + 1] == u'.')
            return false;
    }
    return true;
}

void BundleVersionList::Construct()
{
    ScriptingObject::Construct();
    m_Text = ScriptingStringNew("");
    m_Entries = ScriptListNew<BundleVersionEntry*>(0);
}

BundleVersionEntry* BundleVersionList::GetAt(int32_t index)
{
    if (index < 0 || index >= m_Entries->m_Size)
        return nullptr;
    return m_Entries->m_Items->Begin()[index];
}

BundleVersionEntry* BundleVersionList::FindByName(ScriptingStringPtr wanted)
{
    for (int32_t i = 0; i < m_Entries->m_Size; ++i)
    {
        BundleVersionEntry* entry = m_Entries->m_Items->Begin()[i];
        if (BundleVersionTextEquals(entry->name, wanted))
            return entry;
    }
    return nullptr;
}

BundleVersionEntry* BundleVersionList::FindById(int32_t wanted)
{
    for (int32_t i = 0; i < m_Entries->m_Size; ++i)
    {
        BundleVersionEntry* entry = m_Entries->m_Items->Begin()[i];
        if (entry->id == wanted)
            return entry;
    }
    return nullptr;
}

BundleVersionEntry* BundleVersionList::FindByHash(const NuvexEngine::Hash128& wanted)
{
    for (int32_t i = 0; i < m_Entries->m_Size; ++i)
    {
        BundleVersionEntry* entry = m_Entries->m_Items->Begin()[i];
        if (entry->get_Hash() == wanted)
            return entry;
    }
    return nullptr;
}

bool BundleVersionList::ParseDocument(ScriptingStringPtr text)
{
    auto* document = static_cast<BundleVersionDocument*>(
        JsonReader::ParseArrayObject(text, ScriptingClassOf<BundleVersionDocument>(), "items"));
    if (document == nullptr)
        return false;
    // Built aside and swapped in whole: nothing of the previous list is lost
    // until the new one is complete.
    const int32_t count = document->items != nullptr ? document->items->Length() : 0;
    ScriptingListOf<BundleVersionEntry*>* entries = ScriptListNew<BundleVersionEntry*>(count);
    for (int32_t i = 0; i < count; ++i)
    {
        BundleVersionEntry* entry = document->items->Begin()[i];
        if (entry == nullptr)
            continue;
        if (entry->dependencies == nullptr)
            entry->dependencies = ScriptListNew<ScriptingStringPtr>(0);
        ScriptListAdd(entries, entry);
    }
    m_Entries = entries;
    return true;
}
}  // namespace Game

// Lists of names are the game's common list of text (the table reader's
// columns too); registered once for every library above this one.
NUVEX_SCRIPT_LIST(ScriptingStringPtr);
NUVEX_SCRIPT_LIST(Game::BundleVersionEntry*);

NUVEX_SCRIPT_CLASS(Game::BundleVersionEntry, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "BundleVersionEntry",
                   kScriptingClassSerializable);
NUVEX_SCRIPT_FIELD(Game::BundleVersionEntry, group);
NUVEX_SCRIPT_FIELD(Game::BundleVersionEntry, name);
NUVEX_SCRIPT_FIELD(Game::BundleVersionEntry, version);
NUVEX_SCRIPT_FIELD(Game::BundleVersionEntry, id);
NUVEX_SCRIPT_FIELD(Game::BundleVersionEntry, hash);
NUVEX_SCRIPT_FIELD(Game::BundleVersionEntry, crc);
NUVEX_SCRIPT_FIELD(Game::BundleVersionEntry, size);
NUVEX_SCRIPT_FIELD(Game::BundleVersionEntry, timestamp);
NUVEX_SCRIPT_FIELD(Game::BundleVersionEntry, priority);
NUVEX_SCRIPT_FIELD(Game::BundleVersionEntry, dependencies);
NUVEX_SCRIPT_FIELD(Game::BundleVersionEntry, preload);
NUVEX_SCRIPT_CONSTRUCTOR(Game::BundleVersionEntry,
                         static_cast<void (Game::BundleVersionEntry::*)(ScriptingStringPtr, ScriptingStringPtr, int32_t, int32_t,
                                                                         ScriptingStringPtr, int64_t, int32_t, int64_t, int32_t,
                                                                         ScriptingArrayOf<ScriptingStringPtr>*, bool)>(
                             &Game::BundleVersionEntry::Construct));
NUVEX_SCRIPT_METHOD(Game::BundleVersionEntry, get_Hash);
NUVEX_SCRIPT_METHOD(Game::BundleVersionEntry, get_FileName);
NUVEX_SCRIPT_METHOD(Game::BundleVersionEntry, get_Priority);
NUVEX_SCRIPT_METHOD(Game::BundleVersionEntry, HasSize);
NUVEX_SCRIPT_METHOD(Game::BundleVersionEntry, HasDependencies);
NUVEX_SCRIPT_METHOD(Game::BundleVersionEntry, IsSafeFileName);

NUVEX_SCRIPT_CLASS(Game::BundleVersionList, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "BundleVersionList");
NUVEX_SCRIPT_FIELD(Game::BundleVersionList, m_Text, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::BundleVersionList, m_Entries, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::BundleVersionList, get_Count);
NUVEX_SCRIPT_METHOD(Game::BundleVersionList, GetAt);
NUVEX_SCRIPT_METHOD(Game::BundleVersionList, FindByName);
NUVEX_SCRIPT_METHOD(Game::BundleVersionList, FindById);
NUVEX_SCRIPT_METHOD(Game::BundleVersionList, FindByHash);
NUVEX_SCRIPT_METHOD(Game::BundleVersionList, ParseDocument);

NUVEX_SCRIPT_CLASS(Game::BundleVersionDocument, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "BundleVersionDocument",
                   kScriptingClassSerializable);
NUVEX_SCRIPT_FIELD(Game::BundleVersionDocument, items);
