#include "Game/Net/SendItem.h"

namespace Game
{
void SendItem::Construct()
{
    ScriptingObject::Construct();
    m_Mode = 14;
    m_Slot = 5;
}

void NetEvent::Construct()
{
    ScriptingObject::Construct();
    m_Kind = NetEventKind::ConnectResult;
    m_Slot = 5;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::SendItem, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "SendItem");
NUVEX_SCRIPT_FIELD(Game::SendItem, m_Mode);
NUVEX_SCRIPT_FIELD(Game::SendItem, m_Opcode);
NUVEX_SCRIPT_FIELD(Game::SendItem, m_Payload);
NUVEX_SCRIPT_FIELD(Game::SendItem, m_Slot);
NUVEX_SCRIPT_FIELD(Game::SendItem, m_Stream);
NUVEX_SCRIPT_ENUM(Game::NetEventKind, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "NetEventKind");
NUVEX_SCRIPT_CLASS(Game::NetEvent, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "NetEvent");
NUVEX_SCRIPT_FIELD(Game::NetEvent, m_Kind);
NUVEX_SCRIPT_FIELD(Game::NetEvent, m_Success);
NUVEX_SCRIPT_FIELD(Game::NetEvent, m_Slot);
NUVEX_SCRIPT_FIELD(Game::NetEvent, m_Opcode);
NUVEX_SCRIPT_FIELD(Game::NetEvent, m_Payload);
