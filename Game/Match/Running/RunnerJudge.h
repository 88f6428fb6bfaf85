#pragma once
// RunnerJudge: the rules by which a runner decides whether to try for a
// base, whether a run counts when it touches home, which runners are
// forced, where a runner takes its lead, and whether it steals. Every
// decision is a race of seconds: the runner's time from its speed and path
// against the defence's throw time (FielderGroup::GetThrowTime), or for a
// steal the pitcher's delivery and the catcher's throw. One of the four
// companions of BaseRunningLogic; it keeps no state beyond its controller.
//
// Ability indices (PlayerAbilities::GetDerived): 1 run speed (m/s), 6 its
// bonus and the credit of the next-base and extra-base races, 8 the
// ground-ball credit, 9 the tag-up credit, 10 and 11 extra lead-off, 15 the
// steal-start chance bonus, 17 the steal-start credit. RunningTuning: 8 the
// lead-off point, 9 the placed lead, 10 and 11 the near-base distances, 12
// the steal margin band, 15 the steal time offset, 17 the steal-start
// chance, 18 the steal-start offset.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "ScriptApi/Core/Vector3.h"

namespace Game
{
class FieldMover;
class MatchController;
class BaseRunningLogic;

class RunnerJudge : public ScriptingObject
{
public:
    MatchController* m_Controller;

    using ScriptingObject::Construct;
    void Construct(MatchController* controller);
    MatchController* get_Controller() { return m_Controller; }
    void set_Controller(MatchController* controller) { m_Controller = controller; }

    // Pitch flight seconds of a pitch type at a speed factor (the computer
    // pitcher's estimate). Installed by the pitching AI; tests set it.
    using PitchFlightTimeFunction = float (*)(int32_t pitchType, float speedFactor);
    static inline PitchFlightTimeFunction s_PitchFlightTime = nullptr;
    // The pitcher's delivery clip length in the steal race; installed by
    // the presentation (MatchRandom::GetClipLength of the delivery clip).
    using DeliveryTimeFunction = float (*)();
    static inline DeliveryTimeFunction s_DeliveryTime = nullptr;
    // Whether a batting team leaves the base running to the game (the
    // game option for automatic running); false while none is installed.
    using AutoRunOptionFunction = bool (*)(class MatchTeam* team);
    static inline AutoRunOptionFunction s_AutoRunOption = nullptr;

    static float GetRunSpeed(FieldMover* runner);
    // Seconds from `from` to `to`; -1 without a runner (see RunnerJudge.cpp).
    float GetRunTime(FieldMover* runner, bool usePath, NuvexEngine::Vector3 from, NuvexEngine::Vector3 to);
    float ThrowTimeToNextBase(int32_t index);
    // The time race of kinds 0 (next base), 1 (extra base), 2 (ground ball),
    // 3 (after the catch).
    bool CanAdvance(int32_t kind, FieldMover* runner, bool flagB, bool flagC);
    bool CanTakeBase(int32_t slotIndex, int32_t base, bool checkAhead, bool allowJudge);
    bool CanTakeBaseAt(int32_t position, int32_t base, bool checkAhead, bool allowJudge);
    static int32_t SlotIndexOf(int32_t position);
    bool CodeAllowsAdvance();
    bool IsAutoDecision(bool flagA, bool flagB);
    static bool IsNearNextBase(FieldMover* runner, bool near);
    static bool ClassifyMove(FieldMover* runner, int32_t base, bool& reverses, bool& forward);
    void CommandRunner(int32_t base, bool forward);
    bool OnRunnerArrived(FieldMover* runner);
    bool CheckSituation(FieldMover* runner, bool arriving);
    bool MayScore(FieldMover* runner);
    void ReleasePendingArrivals();
    void ClearScoresOnForceOut(int32_t position, bool forced);
    void UpdateForcedFlags();
    void UpdateForcedAfterOut(int32_t position, bool isOut);
    void PlaceLeadOff(int32_t slotIndex);
    NuvexEngine::Vector3 GetLeadOffPoint(FieldMover* runner);
    float GetSafetyMargin(FieldMover* runner);
    static float TimeForDistance(FieldMover* runner, float distance);
    static float DistanceForTime(FieldMover* runner, float time);
    void ValidateStealOrders();
    bool ShouldStartSteal(FieldMover* runner, bool allowed);
    bool DecideSteal(int32_t position);
    // The steal category of a margin against the band: 1 clearly early
    // (margin <= -band), 2 clearly late (margin >= band), else 0.
    static int32_t StealCategory(float margin, float band);

private:
    BaseRunningLogic* Running();
};
}  // namespace Game
