#pragma once
// MatchState: the current moment of one match: a copy of the rules the play
// logic consults, the scoreboard, the count and the outs, the pitch, swing
// and batted-ball values, the situation code of the pitch, pickoff and steal
// data, the online values and the pitch chart of the at-bat. It keeps the
// count within its limits and applies the reset rules; what a result does
// to the count is decided by the controller and the play handlers.
//
// PlayHelpers: the helper objects of a guided (lesson) play and its flag.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "Game/Match/Model/MatchProperty.h"
#include "ScriptApi/Core/Vector3.h"

namespace Game
{
class MatchRules;
class Scoreboard;
class StealOrders;
class SwingAid;
class PitchAid;
class AidC;
class AidD;
class AidE;

// One pitch of the at-bat: its situation code and where it crossed the plate.
class PitchChartEntry : public ScriptingObject
{
public:
    NUVEX_MATCH_PROPERTY(int32_t, Code)
    NUVEX_MATCH_PROPERTY(float, X)
    NUVEX_MATCH_PROPERTY(float, Y)
};

class MatchState : public ScriptingObject
{
public:
    NUVEX_MATCH_PROPERTY(int32_t, CountRule)
    NUVEX_MATCH_PROPERTY(int32_t, RuleValue2)
    NUVEX_MATCH_PROPERTY(int32_t, RuleValue3)
    NUVEX_MATCH_PROPERTY(int32_t, RuleValue4)
    NUVEX_MATCH_PROPERTY(int32_t, RuleValue5)
    NUVEX_MATCH_PROPERTY(bool, RuleFlag1)
    NUVEX_MATCH_PROPERTY(bool, RuleFlag2)
    NUVEX_MATCH_PROPERTY(bool, ExtraFlag)
    NUVEX_MATCH_PROPERTY(bool, RuleFlag3)
    NUVEX_MATCH_PROPERTY(bool, Paused)
    NUVEX_MATCH_PROPERTY(Scoreboard*, Scoreboard)
    NUVEX_MATCH_PROPERTY(int32_t, SpareValue1)
    NUVEX_MATCH_PROPERTY(int32_t, SpareValue2)
    NUVEX_MATCH_PROPERTY(int32_t, Outs)
    NUVEX_MATCH_PROPERTY(int32_t, Balls)
    NUVEX_MATCH_PROPERTY(int32_t, Strikes)
    NUVEX_MATCH_PROPERTY(bool, AutoPlayAllowed)
    NUVEX_MATCH_PROPERTY(bool, BattedBallReady)
    NUVEX_MATCH_PROPERTY(int32_t, PitchKind)
    NuvexEngine::Vector2 PitchTarget;
    NUVEX_MATCH_PROPERTY(int32_t, PitchIntent)
    NUVEX_MATCH_PROPERTY(int32_t, PitchAim)
    NUVEX_MATCH_PROPERTY(float, PitchPower)
    NUVEX_MATCH_PROPERTY(float, PitchSpeed)
    NUVEX_MATCH_PROPERTY(float, PitchSpeedRoll)
    NUVEX_MATCH_PROPERTY(float, PitchQuality)
    NUVEX_MATCH_PROPERTY(float, PitchExtra)
    NUVEX_MATCH_PROPERTY(float, PitchAnchor)
    NUVEX_MATCH_PROPERTY(NuvexEngine::Vector2, TouchPoint)
    NUVEX_MATCH_PROPERTY(NuvexEngine::Vector2, SwingPoint)
    NUVEX_MATCH_PROPERTY(NuvexEngine::Vector2, PitchAimInput)
    NUVEX_MATCH_PROPERTY(NuvexEngine::Vector2, BallPlatePoint)
    NUVEX_MATCH_PROPERTY(int32_t, PitchSlot)
    // The last contact test met the ball in the bat's sweet spot.
    NUVEX_MATCH_PROPERTY(bool, SweetSpotHit)
    // The pitch plan's flight time (the planner's mode is PitchIntent, its
    // effect PitchAim, its control PitchQuality and the user's aim
    // PitchAimInput).
    NUVEX_MATCH_PROPERTY(float, PitchFlightTime)
    NUVEX_MATCH_PROPERTY(NuvexEngine::Vector2, SwingCursor)
    // The batter's touch covered the pitch at its release: the contact
    // test then hits every ball inside the contact box, and the ball
    // flight and contact resolution use their second rule set.
    NUVEX_MATCH_PROPERTY(bool, AltContactRule)
    NUVEX_MATCH_PROPERTY(int32_t, PickoffBase)
    NUVEX_MATCH_PROPERTY(bool, DecisionMade)
    NUVEX_MATCH_PROPERTY(StealOrders*, Steals)
    NUVEX_MATCH_PROPERTY(bool, FullSwing)
    NUVEX_MATCH_PROPERTY(bool, BuntSwing)
    NUVEX_MATCH_PROPERTY(float, SwingTiming)
    NUVEX_MATCH_PROPERTY(float, SwingDelay)
    NUVEX_MATCH_PROPERTY(bool, Foul)
    NUVEX_MATCH_PROPERTY(bool, HitByPitch)
    NUVEX_MATCH_PROPERTY(bool, PlayFlagCE)
    NUVEX_MATCH_PROPERTY(bool, Swung)
    NUVEX_MATCH_PROPERTY(bool, Contact)
    NUVEX_MATCH_PROPERTY(bool, BuntStance)
    NUVEX_MATCH_PROPERTY(int32_t, BuntKind)
    NUVEX_MATCH_PROPERTY(NuvexEngine::Vector3, BatContactPoint)
    NUVEX_MATCH_PROPERTY(float, LaunchA)
    NUVEX_MATCH_PROPERTY(float, LaunchB)
    NUVEX_MATCH_PROPERTY(float, LaunchC)
    NUVEX_MATCH_PROPERTY(float, ExitSpeed)
    NUVEX_MATCH_PROPERTY(bool, LaunchFlag)
    NUVEX_MATCH_PROPERTY(float, LaunchD)
    NUVEX_MATCH_PROPERTY(float, LaunchE)
    NUVEX_MATCH_PROPERTY(int32_t, HitKind)
    NUVEX_MATCH_PROPERTY(int32_t, HitDetail)
    NUVEX_MATCH_PROPERTY(int32_t, SituationCode)
    NUVEX_MATCH_PROPERTY(int32_t, CallCode)
    NUVEX_MATCH_PROPERTY(int32_t, DefenseValue)
    NUVEX_MATCH_PROPERTY(bool, DefenseFlag)
    // A batting tactic is ordered (a foul with two strikes then ends the
    // at-bat's play as code 7).
    NUVEX_MATCH_PROPERTY(bool, TacticFlag)
    NUVEX_MATCH_PROPERTY(float, SpareFloat1)
    NUVEX_MATCH_PROPERTY(float, DecisionTimeLeft)
    NUVEX_MATCH_PROPERTY(float, PauseTimeLeft)
    NUVEX_MATCH_PROPERTY(float, SpareFloat2)
    NUVEX_MATCH_PROPERTY(int32_t, PickoffsLeft)
    NUVEX_MATCH_PROPERTY(bool, OnlineFlagA)
    NUVEX_MATCH_PROPERTY(bool, OnlineFlagB)
    NUVEX_MATCH_PROPERTY(float, PlayRoll1)
    NUVEX_MATCH_PROPERTY(float, PlayRoll2)
    NUVEX_MATCH_PROPERTY(float, PlayRoll3)
    NUVEX_MATCH_PROPERTY(uint8_t, PlayRoll4)
    NUVEX_MATCH_PROPERTY(uint8_t, PlayRoll5)
    NUVEX_MATCH_PROPERTY(int32_t, OnlineCounter)
    NUVEX_MATCH_PROPERTY(ScriptingListOf<PitchChartEntry*>*, PitchChart)
    NUVEX_MATCH_PROPERTY(bool, ZoneJudged)
    NUVEX_MATCH_PROPERTY(bool, ThrowPending)
    NUVEX_MATCH_PROPERTY(NuvexEngine::Vector3, ThrowTarget)
    NUVEX_MATCH_PROPERTY(float, ThrowValueA)
    NUVEX_MATCH_PROPERTY(float, ThrowValueB)
    NUVEX_MATCH_PROPERTY(float, ThrowValueC)
    NUVEX_MATCH_PROPERTY(bool, SpareFlag2)
    // The values the play record copies as they are: the pitcher's three
    // states and value pair, the record and second flags, and the pitch's
    // flag, two values, points and three floats.
    NUVEX_MATCH_PROPERTY(int32_t, PitcherStateA)
    NUVEX_MATCH_PROPERTY(int32_t, PitcherStateB)
    NUVEX_MATCH_PROPERTY(int32_t, PitcherStateC)
    NUVEX_MATCH_PROPERTY(int32_t, PitcherPairA)
    NUVEX_MATCH_PROPERTY(int32_t, PitcherPairB)
    NUVEX_MATCH_PROPERTY(uint8_t, RecordFlag)
    NUVEX_MATCH_PROPERTY(uint8_t, SecondFlag)
    NUVEX_MATCH_PROPERTY(uint8_t, PitchFlag)
    NUVEX_MATCH_PROPERTY(int32_t, PitchValueA)
    NUVEX_MATCH_PROPERTY(int32_t, PitchValueB)
    NUVEX_MATCH_PROPERTY(NuvexEngine::Vector2, PitchPoint)
    NUVEX_MATCH_PROPERTY(NuvexEngine::Vector3, BallPoint)
    NUVEX_MATCH_PROPERTY(float, PitchFloat1)
    NUVEX_MATCH_PROPERTY(float, PitchFloat2)
    NUVEX_MATCH_PROPERTY(float, PitchFloat3)
    // The contact resolution's outcome beside the launch values (which keep
    // their last values until the next batted ball): a batted ball was
    // drawn, the aimed swing's timing class (0-4) and its miss, a fixed hit
    // used up, and the distance of the first landing from home plate.
    NUVEX_MATCH_PROPERTY(bool, BallHit)
    NUVEX_MATCH_PROPERTY(int32_t, SwingTimingClass)
    NUVEX_MATCH_PROPERTY(bool, SwingMissed)
    NUVEX_MATCH_PROPERTY(bool, OverrideHitUsed)
    NUVEX_MATCH_PROPERTY(float, HitDistance)
    // No random mis-hit inside the aimed swing's timing window.
    NUVEX_MATCH_PROPERTY(bool, NoMishit)
    // What the runner animation driver reads of the pitch: four flags (A
    // to D), two ints (A, B), the ball value, the timing value, the
    // reference x value and the pitch location.
    NUVEX_MATCH_PROPERTY(bool, PitchFlagA)
    NUVEX_MATCH_PROPERTY(bool, PitchFlagB)
    NUVEX_MATCH_PROPERTY(bool, PitchFlagC)
    NUVEX_MATCH_PROPERTY(bool, PitchFlagD)
    NUVEX_MATCH_PROPERTY(int32_t, PitchIntA)
    NUVEX_MATCH_PROPERTY(int32_t, PitchIntB)
    NUVEX_MATCH_PROPERTY(float, BallValue)
    NUVEX_MATCH_PROPERTY(float, TimingValue)
    NUVEX_MATCH_PROPERTY(float, ReferenceX)
    NUVEX_MATCH_PROPERTY(NuvexEngine::Vector2, PitchLocation)
    // The pitch has been delivered (set once the delivery state is left;
    // the play reset clears it).
    NUVEX_MATCH_PROPERTY(uint8_t, PitchDone)
    // Per base 1 to 3 (index base - 1): a runner forced there has claimed
    // it this play (FieldMover::NotifyArrival).
    bool m_BaseClaimed[3];
    // Out-of-range bases read false and are not written.
    bool GetBaseClaimed(int32_t base) { return base >= 1 && base <= 3 && m_BaseClaimed[base - 1]; }
    void SetBaseClaimed(int32_t base, bool value)
    {
        if (base >= 1 && base <= 3)
            m_BaseClaimed[base - 1] = value;
    }

    // Does nothing: Setup gives every value.
    void Construct() { ScriptingObject::Construct(); }
    void Setup(MatchRules* rules);
    void ResetForPitch();

    int32_t get_Inning();
    int32_t get_HalfFlag();
    int32_t get_MaxInnings();
    void SetInning(int32_t inning);
    void SetHalf(int32_t half);
    int32_t get_AwayScore();
    int32_t get_HomeScore();
    int32_t GetRunsThisHalf();
    // Side 0 away, 1 home, 2 the side now batting.
    void AddRuns(int32_t runs, int32_t side);

    void AddOut();
    void RemoveOut();
    void AddBall();
    void RemoveBall();
    void SetBalls(int32_t balls);
    void AddStrike();
    void RemoveStrike();
    void SetStrikes(int32_t strikes);

    bool IsGameOver();
    bool IsAtBatOver();
    void ResetCountIfAtBatOver();
    void NextHalfInning();
    static bool IsContactKind(int32_t kind, bool foul);
    void SetPitchPower(float value);
    void ResetPickoffs();
    void UsePickoff();
    bool HasPickoffs() { return m_PickoffsLeft > 0; }
    void AddPitchChartEntry(float x, float y);
    void ClearPitchChart();
    bool AnyStealOrdered();

    // The pickoff budget of an at-bat: the match tuning value, truncated.
    static int32_t PickoffBudget();

    // What the match counter icon shows: the decision time left, and hidden
    // while the match is paused.
    float get_CounterValue() { return m_DecisionTimeLeft; }
    bool get_HideFlag() { return m_Paused; }

private:
    void ResetCount();
    void ClearPitchValues();
};

class PlayHelpers : public ScriptingObject
{
public:
    NUVEX_MATCH_PROPERTY(SwingAid*, SwingAid)
    NUVEX_MATCH_PROPERTY(PitchAid*, PitchAid)
    NUVEX_MATCH_PROPERTY(AidC*, AidC)
    NUVEX_MATCH_PROPERTY(AidD*, AidD)
    NUVEX_MATCH_PROPERTY(AidE*, AidE)
    NUVEX_MATCH_PROPERTY(bool, Active)

    void Construct();
    void Activate() { m_Active = true; }
    void Deactivate() { m_Active = false; }
    void Reset();
};
}  // namespace Game
