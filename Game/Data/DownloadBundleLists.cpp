#include "Game/Data/DownloadBundleLists.h"
#include "Game/Core/BundleVersionList.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptReflection.h"
#include "ScriptApi/Core/Caching.h"

namespace
{
constexpr int32_t kDownloadBundleFirstKind = 1;
constexpr int32_t kDownloadBundleLastKind = 3;

// The static initializer runs before the class's first use.
void DownloadBundleListsEnsureInit()
{
    if (Game::DownloadBundleLists::entriesByKind == nullptr || Game::DownloadBundleLists::cachedEntries == nullptr)
        Game::DownloadBundleLists::Init();
}

// The engine's bundle cache holds this version of the bundle. A nameless
// entry names no bundle, so it is never cached (the cache would reject the
// empty name).
bool DownloadBundleListsIsCached(Game::BundleVersionEntry* entry)
{
    if (entry->name == nullptr || ScriptingStringToUtf8(entry->name).empty())
        return false;
    return NuvexEngine::Caching::IsVersionCached(entry->name, entry->get_Hash());
}

template<class Sum>
Sum DownloadBundleListsSumOfKinds(ScriptingArrayOf<int32_t>* kinds, Sum (*measure)(Game::DownloadBundleLists::EntryList*))
{
    const int32_t mask = Game::DownloadBundleLists::KindMask(kinds);
    if (mask == 0)
        return 0;
    Sum sum = 0;
    for (int32_t kind = kDownloadBundleFirstKind; kind <= kDownloadBundleLastKind; ++kind)
        if ((mask & (1 << kind)) != 0)
            if (Game::DownloadBundleLists::EntryList* list = Game::DownloadBundleLists::GetKindList(kind))
                sum += measure(list);
    return sum;
}

int32_t DownloadBundleListsCount(Game::DownloadBundleLists::EntryList* list)
{
    return list->m_Size;
}

int64_t DownloadBundleListsSize(Game::DownloadBundleLists::EntryList* list)
{
    int64_t size = 0;
    for (int32_t i = 0; i < list->m_Size; ++i)
        size += ScriptListGet(list, i)->size;
    return size;
}
}  // namespace

namespace Game
{
DownloadBundleLists::EntryList* DownloadBundleLists::cachedEntries = nullptr;
DownloadBundleLists::KindMap* DownloadBundleLists::entriesByKind = nullptr;

void DownloadBundleLists::Init()
{
    entriesByKind = ScriptNew<KindMap>();
    cachedEntries = ScriptListNew<BundleVersionEntry*>(0);
    for (int32_t kind = kDownloadBundleFirstKind; kind <= kDownloadBundleLastKind; ++kind)
        entriesByKind->Add(kind, ScriptListNew<BundleVersionEntry*>(0));
}

DownloadBundleLists::EntryList* DownloadBundleLists::get_CachedEntries()
{
    DownloadBundleListsEnsureInit();
    return cachedEntries;
}

void DownloadBundleLists::set_CachedEntries(EntryList* value)
{
    DownloadBundleListsEnsureInit();
    cachedEntries = value;
}

DownloadBundleLists::KindMap* DownloadBundleLists::get_EntriesByKind()
{
    DownloadBundleListsEnsureInit();
    return entriesByKind;
}

void DownloadBundleLists::set_EntriesByKind(KindMap* value)
{
    DownloadBundleListsEnsureInit();
    entriesByKind = value;
}

DownloadBundleLists::EntryList* DownloadBundleLists::GetKindList(int32_t kind)
{
    DownloadBundleListsEnsureInit();
    EntryList* list = nullptr;
    return ScriptNotNull(entriesByKind)->TryGetValue(kind, list) ? list : nullptr;
}

bool DownloadBundleLists::HasKind(int32_t kind)
{
    EntryList* list = GetKindList(kind);
    return list != nullptr && list->m_Size > 0;
}

void DownloadBundleLists::ClearAll()
{
    DownloadBundleListsEnsureInit();
    ScriptListClear(ScriptNotNull(cachedEntries));
    for (int32_t kind = kDownloadBundleFirstKind; kind <= kDownloadBundleLastKind; ++kind)
        if (EntryList* list = GetKindList(kind))
            ScriptListClear(list);
}

void DownloadBundleLists::Add(BundleVersionEntry* entry)
{
    DownloadBundleListsEnsureInit();
    if (entry == nullptr)
        return;
    if (DownloadBundleListsIsCached(entry))
    {
        ScriptListAdd(ScriptNotNull(cachedEntries), entry);
        return;
    }
    const int32_t kind = entry->get_Priority();
    if (kind < kDownloadBundleFirstKind || kind > kDownloadBundleLastKind)
        return;
    if (EntryList* list = GetKindList(kind))
        ScriptListAdd(list, entry);
}

int32_t DownloadBundleLists::KindMask(ScriptingArrayOf<int32_t>* kinds)
{
    int32_t mask = 0;
    if (kinds == nullptr)
        return mask;
    for (int32_t i = 0; i < kinds->Length(); ++i)
        mask |= static_cast<int32_t>(1u << (static_cast<uint32_t>(kinds->Begin()[i]) & 31u));
    return mask;
}

int32_t DownloadBundleLists::CountOfKinds(ScriptingArrayOf<int32_t>* kinds)
{
    return DownloadBundleListsSumOfKinds<int32_t>(kinds, &DownloadBundleListsCount);
}

int64_t DownloadBundleLists::SizeOfKinds(ScriptingArrayOf<int32_t>* kinds)
{
    return DownloadBundleListsSumOfKinds<int64_t>(kinds, &DownloadBundleListsSize);
}
}  // namespace Game

NUVEX_SCRIPT_DICTIONARY(int32_t, Game::DownloadBundleLists::EntryList*);
NUVEX_SCRIPT_CLASS(Game::DownloadBundleLists, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "DownloadBundleLists", kScriptingClassAbstract | kScriptingClassSealed);
NUVEX_SCRIPT_STATIC_FIELD(Game::DownloadBundleLists, cachedEntries, kScriptingFieldPrivate);
NUVEX_SCRIPT_STATIC_FIELD(Game::DownloadBundleLists, entriesByKind, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::DownloadBundleLists, Init);
NUVEX_SCRIPT_METHOD(Game::DownloadBundleLists, get_CachedEntries);
NUVEX_SCRIPT_METHOD(Game::DownloadBundleLists, set_CachedEntries);
NUVEX_SCRIPT_METHOD(Game::DownloadBundleLists, get_EntriesByKind);
NUVEX_SCRIPT_METHOD(Game::DownloadBundleLists, set_EntriesByKind);
NUVEX_SCRIPT_METHOD(Game::DownloadBundleLists, GetKindList);
NUVEX_SCRIPT_METHOD(Game::DownloadBundleLists, HasKind);
NUVEX_SCRIPT_METHOD(Game::DownloadBundleLists, HasKind1Or2);
NUVEX_SCRIPT_METHOD(Game::DownloadBundleLists, ClearAll);
NUVEX_SCRIPT_METHOD(Game::DownloadBundleLists, Add);
NUVEX_SCRIPT_METHOD(Game::DownloadBundleLists, KindMask);
NUVEX_SCRIPT_METHOD(Game::DownloadBundleLists, CountOfKinds);
NUVEX_SCRIPT_METHOD(Game::DownloadBundleLists, SizeOfKinds);
