#pragma once
// The mission tracker's other stores beside its mission book
// (MissionBook.h), in their least forms: each is created, initialised and
// cleared by MissionTracker; what fills them comes with the server records
// that own them.
// - RecordStore: the book of the mission board's table missions: the
//   group tree and every mission of every chain step (RecordStore.h).
// - ExtraStore: a store with nothing in it yet.
#include "Game/Core/GameScriptClass.h"
#include "Game/Missions/RecordStore.h"

namespace Game
{
class ExtraStore : public ScriptingObject
{
public:
    bool m_Initialized;

    void Init() { m_Initialized = true; }
    void Clear() { m_Initialized = false; }
};
}  // namespace Game
