#pragma once
// The game server protocol's shared values: the payload modes a frame's
// mode byte names and the connection states of a slot.
#include <cstdint>

namespace Game
{
enum class PayloadMode : int32_t
{
    Aes = 13,
    Plain = 14,
    Xor = 25
};

// The opcodes the session client handles itself; every other opcode goes to
// the packet handler of its slot. A reply's opcode is its request's + 1.
enum class ProtocolOpcode : uint16_t
{
    Hello = 1,
    HelloReply = 2,
    Resume = 3,
    Ticket = 4,
    KeepAlive = 5,
    Pause = 8,
    PauseReply = 9,
    GatewayLogin = 1001,
    GatewayRedirect = 1002
};

enum class ConnectionState : int32_t
{
    Disconnected = 0,
    HelloSent = 2,
    Ready = 3
};
}  // namespace Game
