#pragma once
// The mission tracker's three other stores, in their least forms: each is
// created, initialised and cleared by MissionTracker; what fills them
// comes with the server records that own them.
// - TrackStore: the missions of the current stage as its server reply
//   lists them (an entry list and the stage's record).
// - RecordStore: the book of the mission board's table missions: the
//   group tree and every mission of every chain step (RecordStore.h).
// - ExtraStore: a store with nothing in it yet.
#include "Game/Core/GameScriptClass.h"
#include "Game/Missions/RecordStore.h"

namespace Game
{
// The current stage's record; its values come with the stage's reply.
class TrackStage : public ScriptingObject
{
};

class TrackStore : public ScriptingObject
{
public:
    // Null until Init, and again after Clear.
    ScriptingListOf<ScriptingObject*>* m_Entries;
    TrackStage* m_Stage;

    // A new empty entry list; a stage record when there is none.
    void Init();
    // Empties the entry list, then drops it.
    void Clear();
};

class ExtraStore : public ScriptingObject
{
public:
    bool m_Initialized;

    void Init() { m_Initialized = true; }
    void Clear() { m_Initialized = false; }
};
}  // namespace Game
