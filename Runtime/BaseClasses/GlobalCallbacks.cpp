#include "Runtime/BaseClasses/GlobalCallbacks.h"

namespace
{
// Constant-initialised to empty before any code runs, which is what
// registrants in other static initialisers rely on.
constinit GlobalCallbacks s_GlobalCallbacks;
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
