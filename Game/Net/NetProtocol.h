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

enum class ConnectionState : int32_t
{
    Disconnected = 0,
    HelloSent = 2,
    Ready = 3
};
}  // namespace Game
