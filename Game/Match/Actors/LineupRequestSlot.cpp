#include "Game/Match/Actors/LineupRequestSlot.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Runtime/Scripting/ScriptBinaryIO.h"

namespace Game
{
void LineupRequestSlot::Construct(PlayerRecord* player, int32_t position)
{
    Construct(player, position, 0);
}

void LineupRequestSlot::Construct(PlayerRecord* player, int32_t position, int32_t order)
{
    ScriptingObject::Construct();
    m_Player = player;
    m_Position = position;
    m_Order = order;
    m_Extra = 0;
}

int32_t LineupRequestSlot::GetPlayerInstanceId()
{
    return m_Player != nullptr ? m_Player->get_InstanceId() : 0;
}

void LineupRequestSlot::WriteTo(ScriptingBinaryWriter* writer)
{
    ScriptNotNull(writer);
    writer->WriteInt32(GetPlayerInstanceId());
    writer->WriteByte(static_cast<uint8_t>(m_Order & 0xFF));
    writer->WriteByte(static_cast<uint8_t>(m_Position & 0xFF));
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::LineupRequestSlot, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "LineupRequestSlot");
NUVEX_SCRIPT_FIELD(Game::LineupRequestSlot, m_Player);
NUVEX_SCRIPT_FIELD(Game::LineupRequestSlot, m_Position);
NUVEX_SCRIPT_FIELD(Game::LineupRequestSlot, m_Order);
NUVEX_SCRIPT_FIELD(Game::LineupRequestSlot, m_Extra);
NUVEX_SCRIPT_METHOD_AS(Game::LineupRequestSlot, ".ctor",
                       static_cast<void (Game::LineupRequestSlot::*)(Game::PlayerRecord*, int32_t, int32_t)>(&Game::LineupRequestSlot::Construct));
NUVEX_SCRIPT_METHOD(Game::LineupRequestSlot, get_Player);
NUVEX_SCRIPT_METHOD(Game::LineupRequestSlot, set_Player);
NUVEX_SCRIPT_METHOD(Game::LineupRequestSlot, get_Position);
NUVEX_SCRIPT_METHOD(Game::LineupRequestSlot, set_Position);
NUVEX_SCRIPT_METHOD(Game::LineupRequestSlot, get_Order);
NUVEX_SCRIPT_METHOD(Game::LineupRequestSlot, set_Order);
NUVEX_SCRIPT_METHOD(Game::LineupRequestSlot, get_Extra);
NUVEX_SCRIPT_METHOD(Game::LineupRequestSlot, set_Extra);
NUVEX_SCRIPT_METHOD(Game::LineupRequestSlot, GetExtra);
NUVEX_SCRIPT_METHOD(Game::LineupRequestSlot, GetPlayerInstanceId);
NUVEX_SCRIPT_METHOD(Game::LineupRequestSlot, WriteTo);
