#pragma once
// FieldPlayConstants: the fixed numbers of the fielding play engine that the
// ball flight reads.
namespace Game
{
class FieldPlayConstants
{
public:
    // The largest horizontal share a tuned ground bounce is scaled down to.
    static constexpr float BounceHorizontalCap = 1.0f;
};
}  // namespace Game
