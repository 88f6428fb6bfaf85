#pragma once
// MotionCues: the animator vocabulary of the fielders' motion: the cues
// (triggers) the units fire and react to, the parameters they set, the
// ready-pose states they play and the delayed-call key of the pin. The
// texts are shared with the fielders' animator controllers; each is
// distinct.
namespace Game
{
struct MotionCues
{
    // Cues the unit reacts to when it fires them.
    static constexpr const char* CatchStartCue = "CatchStart";
    static constexpr const char* PitcherLandCue = "PitcherLand";
    static constexpr const char* RecoverCue = "Recover";
    static constexpr const char* ActionCue = "Action";
    static constexpr const char* StopCue = "Stop";
    static constexpr const char* RunCue = "Run";
    static constexpr const char* AbortCue = "Abort";
    static constexpr const char* CatchTimeCue = "CatchTime";
    static constexpr const char* ReleaseCue = "Release";
    // The ready pose's trigger and parameters.
    static constexpr const char* CatchCue = "Catch";
    static constexpr const char* CatchCodeParam = "CatchCode";
    static constexpr const char* HandParam = "Hand";
    static constexpr const char* InfieldParam = "Infield";
    // The ready poses' states.
    static constexpr const char* PoseStatePitcherA = "ReadyPitcherA";
    static constexpr const char* PoseStatePitcherB = "ReadyPitcherB";
    static constexpr const char* PoseStateCatcher = "ReadyCatcher";
    static constexpr const char* PoseStateInfield = "ReadyInfield";
    static constexpr const char* PoseStateThirdBase = "ReadyThirdBase";
    static constexpr const char* PoseStateOutfield = "ReadyOutfield";
    // Turn in place.
    static constexpr const char* TurnInPlaceCue = "TurnInPlace";
    static constexpr const char* TurnAngleParam = "TurnAngle";
    // Steering.
    static constexpr const char* SteerAngleParam = "SteerAngle";
    static constexpr const char* SteerSpeedParam = "SteerSpeed";
    static constexpr const char* SteerArrivedParam = "SteerArrived";
    static constexpr const char* SteerStartCue = "SteerStart";
    // The receive motion a throw's receiver plays (its row id, 0 none).
    static constexpr const char* ReceiveMotionParam = "ReceiveMotion";
    // The delayed call that ends a catch's pin.
    static constexpr const char* PinReleaseKey = "PinRelease";
};
}  // namespace Game
