#include "Game/Match/Ball/GameLayer.h"
#include <cstdio>

namespace Game
{
const char* GameLayerName(GameLayer layer, char (&numberText)[12])
{
    switch (layer)
    {
        case GameLayer::Default: return "Default";
        case GameLayer::TransparentFX: return "TransparentFX";
        case GameLayer::Water: return "Water";
        case GameLayer::UI: return "UI";
        case GameLayer::Players: return "Players";
        case GameLayer::Ground: return "Ground";
        case GameLayer::Marker: return "Marker";
        case GameLayer::Field: return "Field";
    }
    std::snprintf(numberText, sizeof(numberText), "%d", static_cast<int>(layer));
    return numberText;
}
}  // namespace Game
