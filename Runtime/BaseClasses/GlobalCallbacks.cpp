#include "Runtime/BaseClasses/GlobalCallbacks.h"
#include <atomic>

namespace
{
// Both are constant-initialised to empty / zero before any code runs, which
// is what registrants in other static initialisers rely on.
constinit GlobalCallbacks s_GlobalCallbacks;
constinit void* s_PlayerLoopSystemTable[kPlayerLoopSystemTableSize] = {};
constinit std::atomic<PlayerLoopSystemTypeProvider> s_TypeProvider{nullptr};
}

GlobalCallbacks& GetGlobalCallbacks()
{
    return s_GlobalCallbacks;
}

CallbackArrayBase* GlobalCallbacks::GetArray(int index)
{
    switch (index)
    {
#define NUVEX_GLOBAL_CALLBACK_CASE(i, member, type) \
    case i:                                         \
        return &member;
        NUVEX_GLOBAL_CALLBACK_ARRAYS(NUVEX_GLOBAL_CALLBACK_CASE)
#undef NUVEX_GLOBAL_CALLBACK_CASE
    default:
        return nullptr;
    }
}

void** GetPlayerLoopSystemTable()
{
    return s_PlayerLoopSystemTable;
}

void SetPlayerLoopSystemTypeProvider(PlayerLoopSystemTypeProvider provider)
{
    s_TypeProvider.store(provider, std::memory_order_release);
}

void FillPlayerLoopSystemTypes(void** table)
{
    if (table == nullptr)
        return;
    PlayerLoopSystemTypeProvider provider = s_TypeProvider.load(std::memory_order_acquire);
    for (int i = 0; i < kPlayerLoopSystemCount; ++i)
        table[i] = provider != nullptr ? provider(i) : nullptr;
}
