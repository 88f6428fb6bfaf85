#pragma once
// Small records of the match model without logic of their own: the pair of
// values a match team keeps in sync with the online peer, and two holders
// that nothing creates.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "Game/Match/Model/MatchProperty.h"

namespace Game
{
// SyncValue is what the online relay sends with request 10067 and takes
// from the peer's message; SyncValue2 is 0 from the team's set-up.
class TeamSyncValues : public ScriptingObject
{
public:
    NUVEX_MATCH_PROPERTY(int32_t, SyncValue)
    NUVEX_MATCH_PROPERTY(int32_t, SyncValue2)

    // Both values 0 (the team's state is reset).
    void Clear();
};

class EmptyHolder : public ScriptingObject
{
public:
    void Run() {}
};

class ObjectHolder : public ScriptingObject
{
public:
    NUVEX_MATCH_PROPERTY(ScriptingObject*, Object)
};
}  // namespace Game
