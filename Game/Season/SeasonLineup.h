#pragma once
// The season's automatic line-up of one club: LineupEntry is one player in
// it (a batting order 0 to 8 or a pitcher slot 0 to 10), SeasonLineup the
// club's entries, batters before pitchers once sorted. The match set-up
// reads them through SeasonMatchSides::LoadLineup.
//
// This entry is the season builder's; the match description's line-up
// record is LineupPlayerEntry (Game/Match/Model/LineupEntry.h).
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "Game/Match/Model/MatchProperty.h"

namespace Game
{
class LineupEntry : public ScriptingObject
{
public:
    // Pitcher entries count this much more in Compare.
    static constexpr int32_t kPitcherOrderOffset = 100;

    // The player's instance id when he is the user's, else 0.
    NUVEX_MATCH_PROPERTY(int32_t, InstanceId)
    NUVEX_MATCH_PROPERTY(int32_t, PlayerId)
    NUVEX_MATCH_PROPERTY(int32_t, PersonId)
    NUVEX_MATCH_PROPERTY(int32_t, TeamId)
    // A position key; 13 (none) at first.
    NUVEX_MATCH_PROPERTY(int32_t, Position)
    // Batting order 0-8, bench 9-13 or pitcher slot 0-10; -1 at first.
    NUVEX_MATCH_PROPERTY(int32_t, Order)

    void Construct();
    void Construct(int32_t instanceId, int32_t playerId, int32_t personId, int32_t teamId, int32_t position, int32_t order);

    // An order, a position and a player.
    bool IsValid() { return m_Order >= 0 && m_Position != 13 && m_PlayerId > 0; }
    bool IsPitcher();
    // Order, position, ids and the player's primary position, for the log.
    ScriptingStringPtr ToString();
    // By order, every pitcher after every batter.
    static int32_t Compare(LineupEntry* a, LineupEntry* b);
    // A short name of a position key ("DH", "P", "C", ..., "CL"; "-" for
    // none or anything else).
    static const char* PositionName(int32_t position);
};

class SeasonLineup : public ScriptingObject
{
public:
    static constexpr int32_t kCapacity = 25;

    NUVEX_MATCH_PROPERTY(int32_t, TeamId)
    NUVEX_MATCH_PROPERTY(ScriptingListOf<LineupEntry*>*, Entries)

    using ScriptingObject::Construct;
    void Construct(int32_t teamId);
    // More than 24 entries.
    bool IsFull();
    bool Contains(int32_t personId);
    // Appends a valid entry; an invalid one is refused with an error log.
    // No size check.
    bool Add(LineupEntry* entry);
    void Sort();
};
}  // namespace Game
