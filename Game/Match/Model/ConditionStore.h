#pragma once
// ConditionStore: the feature singleton that keeps records by kind and by
// numbered slot. Each kind has a store object of its own; kind 1 is a
// key/value store (KeyValueSlotStore), a map from slot to the records saved
// there, which the match's conditions use. Slots are kept in memory for the
// run; the owner of the store adds their persistence.
#include <cstdint>
#include "Game/Core/Singleton.h"

template<class K, class V>
class ScriptingDictionaryOf;

namespace Game
{
class KeyValueRecord;

// The store of one kind.
class ConditionSlotStore : public ScriptingObject
{
public:
    // Replaces the slot's records with the list's (copied; null empties).
    virtual void Store(int32_t slot, ScriptingListOf<KeyValueRecord*>* records) = 0;
    // Replaces the slot's record of the same first key, or appends it.
    virtual void StoreOne(int32_t slot, KeyValueRecord* record) = 0;
    // The number of records the slot holds (0 for a slot never saved).
    virtual int32_t CountRecords(int32_t slot) = 0;
};

class KeyValueSlotStore : public ConditionSlotStore
{
public:
    ScriptingDictionaryOf<int32_t, ScriptingListOf<KeyValueRecord*>*>* m_Slots;

    void Construct();
    void Store(int32_t slot, ScriptingListOf<KeyValueRecord*>* records) override;
    void StoreOne(int32_t slot, KeyValueRecord* record) override;
    int32_t CountRecords(int32_t slot) override;
    // The slot's records, or null for a slot never saved.
    ScriptingListOf<KeyValueRecord*>* GetRecords(int32_t slot);
};

class ConditionStore : public Singleton<ConditionStore>
{
public:
    // The kind whose store is the key/value store.
    static constexpr int32_t kKeyValueKind = 1;

    ScriptingDictionaryOf<int32_t, ConditionSlotStore*>* m_Stores;

    // The key/value store under kind 1.
    void Construct();

    // The store of a kind, or null.
    ConditionSlotStore* GetStore(int32_t kind);
    // Installs the store of a kind (null removes it).
    void SetStore(int32_t kind, ConditionSlotStore* store);

    // Nothing for a kind without a store.
    void Store(int32_t kind, int32_t slot, ScriptingListOf<KeyValueRecord*>* records);
    void StoreOne(int32_t kind, int32_t slot, KeyValueRecord* record);
    // The report after saving: the number of records the slot holds (0 for
    // a kind without a store).
    int32_t Report(int32_t kind, int32_t slot);
    // Whether the slot holds records.
    bool HasRecords(int32_t kind, int32_t slot);
};
}  // namespace Game
