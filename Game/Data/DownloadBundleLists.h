#pragma once
// DownloadBundleLists: the entries of the bundle version list sorted before
// a download. Entries whose version the engine's bundle cache already holds
// go to the cached list; the others go to the list of their download kind
// (1, 2 or 3; the entry's priority). The bootstrap fills the lists after
// reading the version list, the asset cache folder adds entries and reads
// the cached list, and the downloader asks for counts and byte sizes of
// selected kinds. The lists hold the version list's own entries. Main
// thread.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

template<class K, class V>
class ScriptingDictionaryOf;

namespace Game
{
class BundleVersionEntry;

class DownloadBundleLists : public ScriptingObject
{
public:
    using EntryList = ScriptingListOf<BundleVersionEntry*>;
    using KindMap = ScriptingDictionaryOf<int32_t, EntryList*>;

    static EntryList* cachedEntries;
    static KindMap* entriesByKind;  // keys 1, 2 and 3 after Init

    // The class's start state: a new map with an empty list for kinds 1, 2
    // and 3, and an empty cached list. Runs by itself before first use.
    static void Init();

    static EntryList* get_CachedEntries();
    static void set_CachedEntries(EntryList* value);
    static KindMap* get_EntriesByKind();
    static void set_EntriesByKind(KindMap* value);

    // The kind's list, or null when the map has no such key.
    static EntryList* GetKindList(int32_t kind);
    // The kind's list exists and is not empty.
    static bool HasKind(int32_t kind);
    static bool HasKind1Or2() { return HasKind(1) || HasKind(2); }
    // Empties the cached list and the lists of kinds 1 to 3 (they stay in
    // the map).
    static void ClearAll();
    // Null is ignored; a cached version goes to the cached list whatever its
    // kind, otherwise the entry goes to its kind's list (kinds other than 1
    // to 3 are not listed).
    static void Add(BundleVersionEntry* entry);

    // OR of 1 << (kind mod 32) over the array (0 for null or empty).
    static int32_t KindMask(ScriptingArrayOf<int32_t>* kinds);
    // Entries (or their summed sizes) in the lists of the kinds named; a
    // kind named twice counts once, kinds outside 1 to 3 are ignored.
    static int32_t CountOfKinds(ScriptingArrayOf<int32_t>* kinds);
    static int64_t SizeOfKinds(ScriptingArrayOf<int32_t>* kinds);
};
}  // namespace Game
