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
    // Catch planning: the play-ending flag and the catch motion's id set
    // before the plan, the fence catch, the run variant, the action code,
    // the ready variant.
    static constexpr const char* CatchFlagParam = "CatchEndsPlay";
    static constexpr const char* CatchMotionParam = "CatchMotion";
    static constexpr const char* FenceCatchCue = "FenceCatch";
    static constexpr const char* RunVariantParam = "RunVariant";
    static constexpr const char* ActionCodeParam = "ActionCode";
    static constexpr const char* ReadyCue = "Ready";
    static constexpr const char* ReadyVariantParam = "ReadyVariant";
    // From the pitch to the catch: the catcher's sign, the ready pose's
    // reset, the ball in hand, the catcher chasing a loose pitch.
    static constexpr const char* CatcherSignCue = "CatcherSign";
    static constexpr const char* ReadyResetTrigger = "ReadyReset";
    static constexpr const char* HoldBallParam = "HoldBall";
    static constexpr const char* CatcherChaseParam = "CatcherChase";
    // Fielder orders: watching the batted ball, the start and the end of a
    // short move, and the pitcher's walk-off variant (0 or 1).
    static constexpr const char* WatchBallCue = "WatchBall";
    static constexpr const char* MoveStartCue = "MoveStart";
    static constexpr const char* ArriveCue = "Arrive";
    static constexpr const char* PitcherLandParam = "PitcherLandVariant";
    // The held ball: the throw motion's id, the set position before it,
    // the prefix of the throw states' names, the base step and its out,
    // the carrier's arrival, and whether a caught throw ends the play.
    static constexpr const char* ThrowMotionParam = "ThrowMotion";
    static constexpr const char* ThrowSetCue = "ThrowSet";
    static constexpr const char* ThrowStatePrefix = "Throw";
    static constexpr const char* BaseStepCue = "BaseStep";
    static constexpr const char* BaseOutCue = "BaseStepOut";
    static constexpr const char* CarryArriveCue = "CarryArrive";
    static constexpr const char* ThrowCatchEndParam = "ThrowCatchEnd";
};
}  // namespace Game
