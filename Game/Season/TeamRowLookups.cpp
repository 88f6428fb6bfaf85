#include "Game/Season/TeamRowLookups.h"
#include "Game/Data/TeamTable.h"

namespace Game
{
int32_t TeamStadium::Get(int32_t teamId)
{
    TeamRow* row = TeamTable::GetRow(teamId);
    return row != nullptr ? row->m_StadiumId : 0;
}

int32_t TeamRowValue::Get(int32_t teamId)
{
    TeamRow* row = TeamTable::GetRow(teamId);
    return row != nullptr ? row->m_ClubId : 0;
}
}  // namespace Game
