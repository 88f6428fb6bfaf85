#pragma once
// The records the set-up operations take a side's players from, as the game
// modes hand them over: a lineup the user saved, a challenge's featured
// player, and a side request (a whole AddSide call in one record). Plain
// records with public fields; their owners fill them.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "Game/Match/Model/MatchProperty.h"

namespace Game
{
class PlayerRecord;
class PlayerStore;

// One player of a saved lineup: an instance id of 1 or more names a stored
// player; 0 or below asks for a fresh record of the player id.
class SavedLineupEntry : public ScriptingObject
{
public:
    NUVEX_MATCH_PROPERTY(int32_t, InstanceId)
    NUVEX_MATCH_PROPERTY(int32_t, PlayerId)
    NUVEX_MATCH_PROPERTY(int32_t, Position)
    NUVEX_MATCH_PROPERTY(int32_t, Order)

    static SavedLineupEntry* New(int32_t instanceId, int32_t playerId, int32_t position, int32_t order);
};

class SavedLineup : public ScriptingObject
{
public:
    NUVEX_MATCH_PROPERTY(int32_t, TeamId)
    NUVEX_MATCH_PROPERTY(ScriptingListOf<SavedLineupEntry*>*, Entries)

    // Team 0 and an empty entry list.
    void Construct();
};

// The inner entry of a challenge record: the featured player, the team he
// plays for and whether it is the user's side.
class ChallengeEntry : public ScriptingObject
{
public:
    NUVEX_MATCH_PROPERTY(PlayerRecord*, Player)
    NUVEX_MATCH_PROPERTY(int32_t, TeamId)
    NUVEX_MATCH_PROPERTY(bool, IsUser)
};

class ChallengeRecord : public ScriptingObject
{
public:
    NUVEX_MATCH_PROPERTY(ChallengeEntry*, Entry)

    // The entry's values; a record without entry raises
    // NullReferenceException.
    PlayerRecord* get_Player();
    int32_t get_TeamId();
    bool get_IsUser();
};

// The arguments of MatchSideBuilder::AddSide in one record; its players are
// the main players of its store.
class SideRequest : public ScriptingObject
{
public:
    NUVEX_MATCH_PROPERTY(PlayerStore*, Store)
    NUVEX_MATCH_PROPERTY(int32_t, OwnerId)
    NUVEX_MATCH_PROPERTY(int32_t, Side)
    NUVEX_MATCH_PROPERTY(int32_t, TeamId)
    NUVEX_MATCH_PROPERTY(int32_t, IconId)
    NUVEX_MATCH_PROPERTY(int32_t, LookOverride)
    NUVEX_MATCH_PROPERTY(int32_t, StarterSlot)
    NUVEX_MATCH_PROPERTY(int32_t, StarterLoad)
    NUVEX_MATCH_PROPERTY(ScriptingStringPtr, Name)
    NUVEX_MATCH_PROPERTY(bool, IsUser)
};

// The form levels of the players of the event-roster mode and of the
// team-roster mode. The modes fill them when they start; until then, and
// for any player they do not name, a level is 0.
class EventRosterMode : public ScriptingObject
{
public:
    static int32_t GetFormLevel(int32_t playerId);
    static void SetFormLevel(int32_t playerId, int32_t level);
    static void ClearFormLevels();
};

class TeamRosterMode : public ScriptingObject
{
public:
    static int32_t GetFormLevel(int32_t playerId);
    static void SetFormLevel(int32_t playerId, int32_t level);
    static void ClearFormLevels();
};
}  // namespace Game
