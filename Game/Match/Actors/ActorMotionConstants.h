#pragma once
// ActorMotionConstants: the fixed numbers of the actors' motion that other
// parts of the match read by their entry number. Only the entries read so
// far are here.
namespace Game
{
class ActorMotionConstants
{
public:
    // Entry 30: the smallest angle (degrees) between a fielder's facing and
    // his focus point that starts a turn in place.
    static constexpr float TurnInPlaceMinAngle = 20.0f;
};
}  // namespace Game
