#pragma once
// TournamentClubRef: one club of the team table with one of its team ids,
// and an object that travels with them (not interpreted here). The
// tournament model keeps one; the screen that opens the tournament lobby
// reads the club back.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class TournamentClubRef : public ScriptingObject
{
public:
    int32_t m_ClubId;
    int32_t m_TeamId;
    ScriptingObject* m_Attached;

    int32_t get_ClubId() { return m_ClubId; }
    void set_ClubId(int32_t id) { m_ClubId = id; }
    int32_t get_TeamId() { return m_TeamId; }
    void set_TeamId(int32_t id) { m_TeamId = id; }
    ScriptingObject* get_Attached() { return m_Attached; }
    void set_Attached(ScriptingObject* attached) { m_Attached = attached; }

    // ClubId = clubId; TeamId = the team filed under that club in the team
    // table (its largest team id), 0 when the club has no row.
    void SetId(int32_t clubId);
    // TeamId = teamId; ClubId = the club of that team's row, 0 when no row
    // has the id.
    void SetTeam(int32_t teamId);
    // Both ids 0, no attached object.
    void Clear();
};
}  // namespace Game
