#pragma once
// FilteredIdSet<TSource>: the ids a collection offers as filter choices:
// the ids of the data-table rows that pass a filter (Fill), plus extra ids
// counted in and out one by one; GetIds reads them out as one ascending
// list without repeats. TSource is a row class that implements IHasId.
// Register an instance once with NUVEX_GAME_FILTERED_ID_SET(TSource).
#include <algorithm>
#include <cstdint>
#include <vector>
#include "Game/Core/GameScriptClass.h"
#include "Game/Core/ItemPredicate.h"
#include "Game/Data/CountedIdSet.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
// A row that names its 32-bit id.
class IHasId
{
public:
    virtual int32_t GetId() = 0;

protected:
    ~IHasId() = default;
};

// The key of the generic definition "FilteredIdSet`1".
class FilteredIdSetDefinition : public ScriptingObject
{
};

template<class TSource>
class FilteredIdSet : public ScriptingObject
{
public:
    // The filter: true takes the row's id.
    using Filter = ItemPredicateOf<TSource*>;

    CountedIdSet* baseIds;
    CountedIdSet* extraIds;

    void Construct()
    {
        ScriptingObject::Construct();
        baseIds = ScriptNew<CountedIdSet>();
        extraIds = ScriptNew<CountedIdSet>();
    }

    // Empties both sets, then counts in the id of every row the filter
    // takes (every row without a filter; none without rows). The row count
    // is read again before each step.
    void Fill(ScriptingListOf<TSource*>* source, Filter* filter)
    {
        Clear();
        if (source == nullptr)
            return;
        for (int32_t i = 0; i < source->m_Size; ++i)
        {
            TSource* row = ScriptListGet(source, i);
            if (filter == nullptr || filter->Invoke(row))
                baseIds->Add(static_cast<IHasId*>(ScriptNotNull(row))->GetId());
        }
    }
    void AddExtra(int32_t id) { extraIds->Add(id); }
    void RemoveExtra(int32_t id) { extraIds->Remove(id); }
    void Clear()
    {
        baseIds->Clear();
        extraIds->Clear();
    }
    // A new ascending list of each distinct id whose count is above 0, in
    // either set. Ids are compared exactly: the sets' masks would take ids
    // equal modulo 32 for repeats, and would list extra ids counted out.
    ScriptingListOf<int32_t>* GetIds()
    {
        std::vector<int32_t> ids;
        for (CountedIdSet* set : {baseIds, extraIds})
            for (int32_t i = 0; i < set->get_Count(); ++i)
                if (CountedIdEntry* entry = set->GetAt(i); entry->m_Count > 0)
                    ids.push_back(entry->m_Id);
        std::sort(ids.begin(), ids.end());
        ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
        ScriptingListOf<int32_t>* result = ScriptListNew<int32_t>(static_cast<int32_t>(ids.size()));
        for (int32_t id : ids)
            ScriptListAdd(result, id);
        return result;
    }
};
}  // namespace Game

#define NUVEX_GAME_FILTERED_ID_SET(TSource) \
    NUVEX_SCRIPT_CLASS(Game::FilteredIdSet<TSource>, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "FilteredIdSet`1", \
        kScriptingClassGenericInstance); \
    NUVEX_SCRIPT_GENERIC_INSTANCE(Game::FilteredIdSet<TSource>, Game::FilteredIdSetDefinition, TSource*); \
    NUVEX_SCRIPT_FIELD(Game::FilteredIdSet<TSource>, baseIds, kScriptingFieldPrivate); \
    NUVEX_SCRIPT_FIELD(Game::FilteredIdSet<TSource>, extraIds, kScriptingFieldPrivate); \
    NUVEX_SCRIPT_METHOD(Game::FilteredIdSet<TSource>, Fill); \
    NUVEX_SCRIPT_METHOD(Game::FilteredIdSet<TSource>, AddExtra); \
    NUVEX_SCRIPT_METHOD(Game::FilteredIdSet<TSource>, RemoveExtra); \
    NUVEX_SCRIPT_METHOD(Game::FilteredIdSet<TSource>, Clear); \
    NUVEX_SCRIPT_METHOD(Game::FilteredIdSet<TSource>, GetIds)
