#pragma once
// Tests' shortcuts for the club, team and look rows a match side is built
// from: each adds one row to the loaded table.
#include <cstdint>
#include "Game/Data/ClubTable.h"
#include "Game/Data/TeamLookTable.h"
#include "Game/Data/TeamTable.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptingApi.h"

namespace TeamRowsTesting
{
inline void AddClub(int32_t id, int32_t nameTextId)
{
    Game::ClubRow* club = ScriptNew<Game::ClubRow>();
    club->m_Id = id;
    club->m_NameTextId = nameTextId;
    Game::ClubTable::get_Instance()->AddRow(club);
}

inline void AddTeam(int32_t teamId, int32_t clubId, int32_t lookId)
{
    Game::TeamRow* row = ScriptNew<Game::TeamRow>();
    row->m_TeamId = teamId;
    row->m_ClubId = clubId;
    row->m_LookId = lookId;
    Game::TeamTable::get_Instance()->AddRow(row);
}

// A look row with its columns 3 (a side's look value B) and 4 (value A).
inline void AddLook(int32_t id, int32_t column3, int32_t column4)
{
    Game::TeamLookRow* row = ScriptNew<Game::TeamLookRow>();
    row->m_Id = id;
    row->m_Value3 = column3;
    row->m_Value4 = column4;
    Game::TeamLookTable::get_Instance()->m_Map->Add(id, row);
}
}  // namespace TeamRowsTesting
