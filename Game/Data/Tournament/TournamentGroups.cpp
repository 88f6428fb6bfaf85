#include "Game/Data/Tournament/TournamentGroups.h"
#include "Game/Data/Tournament/TournamentPairing.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
namespace
{
int32_t TournamentGroupsCompare(int32_t a, int32_t b)
{
    return a < b ? -1 : (a > b ? 1 : 0);
}
}  // namespace

void TournamentGroup::Construct(int32_t key)
{
    ScriptingObject::Construct();
    m_Key = key;
    m_Pairings = ScriptListNew<TournamentPairing*>(0);
}

TournamentGroup* TournamentGroup::Create(int32_t key)
{
    TournamentGroup* group = ScriptNew<TournamentGroup>();
    group->Construct(key);
    return group;
}

int32_t TournamentGroup::Count()
{
    return m_Pairings != nullptr ? m_Pairings->m_Size : 0;
}

void TournamentGroup::AppendPairing(TournamentPairing* pairing)
{
    if (pairing == nullptr)
        return;
    if (m_Pairings == nullptr)
        m_Pairings = ScriptListNew<TournamentPairing*>(0);
    ScriptListAdd(m_Pairings, pairing);
}

TournamentPairing* TournamentGroup::FindById(int32_t pairingId)
{
    for (int32_t i = 0; i < Count(); ++i)
        if (TournamentPairing* pairing = GetAt(i); pairing->m_PairingId == pairingId)
            return pairing;
    return nullptr;
}

TournamentPairing* TournamentGroup::FindBySlot(int32_t slot)
{
    for (int32_t i = 0; i < Count(); ++i)
        if (TournamentPairing* pairing = GetAt(i); pairing->m_SlotA == slot || pairing->m_SlotB == slot)
            return pairing;
    return nullptr;
}

TournamentPairing* TournamentGroup::GetAt(int32_t index)
{
    if (index < 0 || index >= Count())
        return nullptr;
    return m_Pairings->m_Items->Begin()[index];
}

void TournamentGroup::ClearPairings()
{
    if (m_Pairings != nullptr)
        ScriptListClear(m_Pairings);
}

void TournamentGroup::ApplyPhase(int32_t phase)
{
    for (int32_t i = 0; i < Count(); ++i)
        GetAt(i)->SetPhase(phase);
}

void TournamentGroup::SortById()
{
    if (m_Pairings == nullptr)
        return;
    ScriptListSort(m_Pairings, [](TournamentPairing* a, TournamentPairing* b) { return TournamentGroupsCompare(a->m_PairingId, b->m_PairingId); });
}

void TournamentGroup::SortOwnFirst()
{
    if (m_Pairings == nullptr)
        return;
    ScriptListSort(m_Pairings, [](TournamentPairing* a, TournamentPairing* b) {
        if (a->m_IsOwn != b->m_IsOwn)
            return a->m_IsOwn ? -1 : 1;
        return TournamentGroupsCompare(a->m_PairingId, b->m_PairingId);
    });
}

void TournamentGroupList::Construct()
{
    ScriptingObject::Construct();
    m_GroupItems = ScriptListNew<TournamentGroup*>(0);
}

int32_t TournamentGroupList::Count()
{
    return m_GroupItems != nullptr ? m_GroupItems->m_Size : 0;
}

void TournamentGroupList::AddGroup(TournamentGroup* group)
{
    ScriptListAdd(m_GroupItems, group);
}

TournamentGroup* TournamentGroupList::GetAt(int32_t index)
{
    if (index < 0 || index >= Count())
        return nullptr;
    return m_GroupItems->m_Items->Begin()[index];
}

TournamentGroup* TournamentGroupList::Find(int32_t key)
{
    for (int32_t i = 0; i < Count(); ++i)
        if (TournamentGroup* group = GetAt(i); group != nullptr && group->m_Key == key)
            return group;
    return nullptr;
}

void TournamentGroupList::ClearAll()
{
    if (m_GroupItems == nullptr)
        return;
    for (int32_t i = 0; i < Count(); ++i)
        if (TournamentGroup* group = GetAt(i))
            group->ClearPairings();
    ScriptListClear(m_GroupItems);
}

TournamentPairing* TournamentGroupList::FindPairingById(int32_t key, int32_t pairingId)
{
    TournamentGroup* group = Find(key);
    return group != nullptr ? group->FindById(pairingId) : nullptr;
}

TournamentPairing* TournamentGroupList::FindPairingBySlot(int32_t slot, int32_t key)
{
    TournamentGroup* group = Find(key);
    return group != nullptr ? group->FindBySlot(slot) : nullptr;
}

void TournamentGroupList::ApplyPhase(int32_t phase)
{
    for (int32_t i = 0; i < Count(); ++i)
        if (TournamentGroup* group = GetAt(i))
            group->ApplyPhase(phase);
}

void TournamentGroupList::SortAll()
{
    if (m_GroupItems == nullptr)
        return;
    for (int32_t i = 0; i < Count(); ++i)
        if (TournamentGroup* group = GetAt(i))
            group->SortById();
    ScriptListSort(m_GroupItems, [](TournamentGroup* a, TournamentGroup* b) {
        // A null group (AddGroup takes what it is given) sorts first.
        if (a == nullptr || b == nullptr)
            return a == b ? 0 : (a == nullptr ? -1 : 1);
        return TournamentGroupsCompare(a->m_Key, b->m_Key);
    });
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::TournamentGroup, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "TournamentGroup");
NUVEX_SCRIPT_FIELD(Game::TournamentGroup, m_Key, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::TournamentGroup, m_Pairings, kScriptingFieldPrivate);
NUVEX_SCRIPT_CONSTRUCTOR(Game::TournamentGroup, static_cast<void (Game::TournamentGroup::*)(int32_t)>(&Game::TournamentGroup::Construct));
NUVEX_SCRIPT_METHOD(Game::TournamentGroup, get_Key);
NUVEX_SCRIPT_METHOD(Game::TournamentGroup, set_Key);
NUVEX_SCRIPT_METHOD(Game::TournamentGroup, get_Pairings);
NUVEX_SCRIPT_METHOD(Game::TournamentGroup, Count);
NUVEX_SCRIPT_METHOD(Game::TournamentGroup, Get);
NUVEX_SCRIPT_METHOD(Game::TournamentGroup, AppendPairing);
NUVEX_SCRIPT_METHOD(Game::TournamentGroup, FindById);
NUVEX_SCRIPT_METHOD(Game::TournamentGroup, FindBySlot);
NUVEX_SCRIPT_METHOD(Game::TournamentGroup, GetAt);
NUVEX_SCRIPT_METHOD(Game::TournamentGroup, ClearPairings);
NUVEX_SCRIPT_METHOD(Game::TournamentGroup, ApplyPhase);
NUVEX_SCRIPT_METHOD(Game::TournamentGroup, SortById);
NUVEX_SCRIPT_METHOD(Game::TournamentGroup, SortOwnFirst);
NUVEX_SCRIPT_LIST(Game::TournamentGroup*);

NUVEX_SCRIPT_CLASS(Game::TournamentGroupList, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "TournamentGroupList");
NUVEX_SCRIPT_FIELD(Game::TournamentGroupList, m_GroupItems, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::TournamentGroupList, get_GroupItems);
NUVEX_SCRIPT_METHOD(Game::TournamentGroupList, Count);
NUVEX_SCRIPT_METHOD(Game::TournamentGroupList, AddGroup);
NUVEX_SCRIPT_METHOD(Game::TournamentGroupList, GetAt);
NUVEX_SCRIPT_METHOD(Game::TournamentGroupList, Find);
NUVEX_SCRIPT_METHOD(Game::TournamentGroupList, ClearAll);
NUVEX_SCRIPT_METHOD(Game::TournamentGroupList, FindPairingById);
NUVEX_SCRIPT_METHOD(Game::TournamentGroupList, FindPairingBySlot);
NUVEX_SCRIPT_METHOD(Game::TournamentGroupList, ApplyPhase);
NUVEX_SCRIPT_METHOD(Game::TournamentGroupList, SortAll);
