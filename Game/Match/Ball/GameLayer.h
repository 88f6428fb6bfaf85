#pragma once
// GameLayer: the game's names for the engine's layers. A member's name is
// the layer's name in the project's layer list (the tag manager's layers):
// the value is only the game's key, the engine's layer number comes from
// looking the name up (BallPhysics::LayerMaskOf). Field colliders lie on
// Field (walls, fences, stands and the field's bounds), ground surfaces on
// Ground and marked surfaces on Marker.
#include <cstdint>

namespace Game
{
enum class GameLayer : int32_t
{
    Default = 0,
    TransparentFX = 1,
    Water = 4,
    UI = 5,
    Players = 9,
    Ground = 10,
    Marker = 12,
    Field = 13
};

// The member's name ("Field"); a value that names no member gives its
// number as text ("7"), which names no layer.
const char* GameLayerName(GameLayer layer, char (&numberText)[12]);
}  // namespace Game
