#include "Game/Season/PlayerPosition.h"
#include "Game/Data/PlayerTables.h"
#include "Game/Data/Players/PlayerRecord.h"

namespace Game
{
int32_t PlayerPosition::GetPrimary(int32_t playerId)
{
    PlayerRow* row = PlayerTable::GetRow(playerId);
    return row != nullptr ? row->m_Position : kNone;
}

bool PlayerPosition::IsPitcher(int32_t position)
{
    return PlayerRecord::IsPitcherPosition(position);
}
}  // namespace Game
