#pragma once
// PlayConstants: the game's fixed play numbers that the ball flight reads.
namespace Game
{
class PlayConstants
{
public:
    // An untuned ground bounce leaves flatter: its horizontal share grows,
    // its vertical share shrinks.
    static constexpr float BounceHorizontalScale = 1.25f;
    static constexpr float BounceVerticalScale = 0.8f;
};
}  // namespace Game
