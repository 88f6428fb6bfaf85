#pragma once
// The bracket's pairings kept in groups, one TournamentGroup per group key
// (the round number); TournamentGroupList holds every group of the current
// tournament. Both sorts are comparison sorts with no stability: pairings
// or groups with equal ids or keys keep no defined order.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class TournamentPairing;

class TournamentGroup : public ScriptingObject
{
public:
    int32_t m_Key;
    ScriptingListOf<TournamentPairing*>* m_Pairings;

    using ScriptingObject::Construct;
    void Construct(int32_t key);
    static TournamentGroup* Create(int32_t key);

    int32_t get_Key() { return m_Key; }
    void set_Key(int32_t key) { m_Key = key; }
    ScriptingListOf<TournamentPairing*>* get_Pairings() { return m_Pairings; }
    int32_t Count();
    TournamentPairing* Get(int32_t index) { return GetAt(index); }
    // Null is ignored; a missing list is made first.
    void AppendPairing(TournamentPairing* pairing);
    TournamentPairing* FindById(int32_t pairingId);
    // The first pairing with the slot on either side.
    TournamentPairing* FindBySlot(int32_t slot);
    // Null outside 0 to Count - 1.
    TournamentPairing* GetAt(int32_t index);
    void ClearPairings();
    void ApplyPhase(int32_t phase);
    void SortById();
    // The own pairing first, the rest by id.
    void SortOwnFirst();
};

class TournamentGroupList : public ScriptingObject
{
public:
    ScriptingListOf<TournamentGroup*>* m_GroupItems;

    void Construct();

    ScriptingListOf<TournamentGroup*>* get_GroupItems() { return m_GroupItems; }
    int32_t Count();
    void AddGroup(TournamentGroup* group);
    // Null outside 0 to Count - 1.
    TournamentGroup* GetAt(int32_t index);
    // The first group of the key in list order, or null.
    TournamentGroup* Find(int32_t key);
    // Every group's pairings emptied, then the groups.
    void ClearAll();
    TournamentPairing* FindPairingById(int32_t key, int32_t pairingId);
    TournamentPairing* FindPairingBySlot(int32_t slot, int32_t key);
    void ApplyPhase(int32_t phase);
    // Every group's pairings by id, then the groups by key.
    void SortAll();
};
}  // namespace Game
