#pragma once
// RecordGroup<T>: a small group of records of one type (the season
// schedule groups its records with it), each entry keeping the record, a
// count, the group's second value at the time it was added and whether the
// record's key was the one given when adding.
//
// The record type R (the group is RecordGroup<R>, items are R*) offers
//   int32_t get_Key();                                              // its key
//   static int32_t CompareGroupEntries(RecordGroupEntry<R>*, RecordGroupEntry<R>*);  // Sort's order
// and its owner registers the group once with NUVEX_GAME_RECORD_GROUP(R).
// Main thread only.
#include "Game/Core/GameScriptClass.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
// The keys of the generic definitions.
class RecordGroupDefinition : public ScriptingObject
{
};
class RecordGroupEntryDefinition : public ScriptingObject
{
};
class RecordGroupComparisonDefinition : public ScriptingObject
{
};

template<class R>
class RecordGroupEntry : public ScriptingObject
{
public:
    int32_t groupValue;  // the group's second value when the entry was added
    R* item;
    int32_t count;
    bool isGivenKey;     // the item's key equalled the key given when adding

    int32_t get_GroupValue() { return groupValue; }
    void set_GroupValue(int32_t value) { groupValue = value; }
    R* get_Item() { return item; }
    void set_Item(R* value) { item = value; }
    int32_t get_Count() { return count; }
    void set_Count(int32_t value) { count = value; }
    bool get_IsGivenKey() { return isGivenKey; }
    void set_IsGivenKey(bool value) { isGivenKey = value; }
};

// The comparison RecordGroup<R>::Sort uses: R's static order of entries.
template<class R>
class RecordGroupComparison : public ScriptingObject
{
public:
    int32_t Invoke(RecordGroupEntry<R>* a, RecordGroupEntry<R>* b) { return R::CompareGroupEntries(a, b); }
};

template<class R>
class RecordGroup : public ScriptingObject
{
public:
    using Entry = RecordGroupEntry<R>;

    // Made on the first Sort of any group of R, then kept.
    static inline RecordGroupComparison<R>* s_Comparison = nullptr;

    int32_t firstValue;
    ScriptingListOf<Entry*>* entries;
    int32_t secondValue;
    ScriptingObject* owner;

    // Stores the three values; the entry list starts with a capacity of 10.
    void Construct(int32_t first, int32_t second, ScriptingObject* groupOwner)
    {
        ScriptingObject::Construct();
        firstValue = first;
        entries = ScriptListNew<Entry*>(10);
        secondValue = second;
        owner = groupOwner;
    }
    void Construct() { Construct(0, 0, nullptr); }

    int32_t get_FirstValue() { return firstValue; }
    void set_FirstValue(int32_t value) { firstValue = value; }
    ScriptingListOf<Entry*>* get_Entries() { return entries; }
    void set_Entries(ScriptingListOf<Entry*>* value) { entries = value; }
    int32_t get_SecondValue() { return secondValue; }
    void set_SecondValue(int32_t value) { secondValue = value; }
    ScriptingObject* get_Owner() { return owner; }
    void set_Owner(ScriptingObject* value) { owner = value; }

    // Appends an entry for the item; a null item adds nothing.
    void Add(R* item, int32_t itemCount, int32_t key)
    {
        if (item == nullptr)
            return;
        Entry* entry = ScriptNew<Entry>();
        entry->groupValue = secondValue;
        entry->item = item;
        entry->count = itemCount;
        entry->isGivenKey = item->get_Key() == key;
        ScriptListAdd(entries, entry);
    }

    void Clear() { ScriptListClear(entries); }

    void Sort()
    {
        if (s_Comparison == nullptr)
            s_Comparison = ScriptNew<RecordGroupComparison<R>>();
        RecordGroupComparison<R>* comparison = s_Comparison;
        ScriptListSort(entries, [comparison](Entry* a, Entry* b) { return comparison->Invoke(a, b); });
    }

    // The entry at index; null when the index is not below the count.
    Entry* GetAt(int32_t index)
    {
        if (index >= ScriptListCount(entries))
            return nullptr;
        return ScriptListGet(entries, index);
    }

    Entry* First() { return ScriptListCount(entries) == 0 ? nullptr : ScriptListGet(entries, 0); }

    // Null for an empty group. The first entry for a key below 1 or when
    // the first entry's item has the key; otherwise the later entries in
    // order: one with a count above 1 ends the search with the first entry,
    // one whose item has the key is the answer; no match gives the first.
    Entry* FindByKey(int32_t key)
    {
        const int32_t size = ScriptListCount(entries);
        if (size == 0)
            return nullptr;
        Entry* first = ScriptListGet(entries, 0);
        if (key < 1 || ScriptNotNull(first->item)->get_Key() == key)
            return first;
        for (int32_t i = 1; i < size; ++i)
        {
            Entry* entry = ScriptListGet(entries, i);
            if (entry->count > 1)
                return first;
            if (ScriptNotNull(entry->item)->get_Key() == key)
                return entry;
        }
        return first;
    }
};
}  // namespace Game

// Registers RecordGroup<R>, its entry class, the entries' List and the
// comparison for one record type; once per executable, in R's .cpp. Needs
// Runtime/Scripting/ScriptReflection.h.
#define NUVEX_GAME_RECORD_GROUP(R) \
    NUVEX_SCRIPT_CLASS(Game::RecordGroupEntry<R>, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "RecordGroupEntry`1", \
        kScriptingClassGenericInstance); \
    NUVEX_SCRIPT_GENERIC_INSTANCE(Game::RecordGroupEntry<R>, Game::RecordGroupEntryDefinition, R*); \
    NUVEX_SCRIPT_FIELD(Game::RecordGroupEntry<R>, groupValue, kScriptingFieldPrivate); \
    NUVEX_SCRIPT_FIELD(Game::RecordGroupEntry<R>, item, kScriptingFieldPrivate); \
    NUVEX_SCRIPT_FIELD(Game::RecordGroupEntry<R>, count, kScriptingFieldPrivate); \
    NUVEX_SCRIPT_FIELD(Game::RecordGroupEntry<R>, isGivenKey, kScriptingFieldPrivate); \
    NUVEX_SCRIPT_LIST(Game::RecordGroupEntry<R>*); \
    NUVEX_SCRIPT_CLASS(Game::RecordGroupComparison<R>, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "RecordGroupComparison`1", \
        kScriptingClassSealed | kScriptingClassGenericInstance); \
    NUVEX_SCRIPT_GENERIC_INSTANCE(Game::RecordGroupComparison<R>, Game::RecordGroupComparisonDefinition, R*); \
    NUVEX_SCRIPT_METHOD(Game::RecordGroupComparison<R>, Invoke); \
    NUVEX_SCRIPT_CLASS(Game::RecordGroup<R>, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "RecordGroup`1", \
        kScriptingClassGenericInstance); \
    NUVEX_SCRIPT_GENERIC_INSTANCE(Game::RecordGroup<R>, Game::RecordGroupDefinition, R*); \
    NUVEX_SCRIPT_STATIC_FIELD(Game::RecordGroup<R>, s_Comparison, kScriptingFieldPrivate); \
    NUVEX_SCRIPT_FIELD(Game::RecordGroup<R>, firstValue, kScriptingFieldPrivate); \
    NUVEX_SCRIPT_FIELD(Game::RecordGroup<R>, entries, kScriptingFieldPrivate); \
    NUVEX_SCRIPT_FIELD(Game::RecordGroup<R>, secondValue, kScriptingFieldPrivate); \
    NUVEX_SCRIPT_FIELD(Game::RecordGroup<R>, owner, kScriptingFieldPrivate); \
    NUVEX_SCRIPT_METHOD_AS(Game::RecordGroup<R>, ".ctor", \
        static_cast<void (Game::RecordGroup<R>::*)(int32_t, int32_t, ScriptingObject*)>(&Game::RecordGroup<R>::Construct)); \
    NUVEX_SCRIPT_METHOD(Game::RecordGroup<R>, Add); \
    NUVEX_SCRIPT_METHOD(Game::RecordGroup<R>, Clear); \
    NUVEX_SCRIPT_METHOD(Game::RecordGroup<R>, Sort); \
    NUVEX_SCRIPT_METHOD(Game::RecordGroup<R>, GetAt); \
    NUVEX_SCRIPT_METHOD(Game::RecordGroup<R>, First); \
    NUVEX_SCRIPT_METHOD(Game::RecordGroup<R>, FindByKey)
