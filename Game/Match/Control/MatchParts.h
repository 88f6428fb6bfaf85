#pragma once
// The match's own objects that the controller creates before their parts of
// the match code fill them: the action entry points, the per-side records of
// modes 2 and 3 with their class-wide hook slots, and the idle-hint timer of
// the match screen. And MatchObjectFactory: where the controller's set-up
// gets every object it builds, so that tests can put recording objects there.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "Game/Match/Control/MatchActions.h"
#include "Game/Match/Control/ModeSideRecords.h"

namespace Game
{
class MatchController;
class MatchState;
class PlayStateMachine;
class PlayModeSlot;
class PlayViewSlot;
class PlayHelpers;
class PlayDecider;
class SubstitutionPlanner;
class SubstitutionBook;
class MatchTeam;
class MatchAudio;
class MatchCameraDirector;
class MatchActorLoader;
class MatchEventDirector;
class SprayChart;
class MatchBall;
class FielderGroup;
class MatchAnnouncer;
class BaseRunningLogic;
class DefenseGroup;
class PitchingDecisions;
class PlayLog;
class StageEffects;
class StadiumPresenter;

// The idle hint of the match screen: started at set-up, stepped every frame,
// its current hint cleared on every play-state request.
class IdleHintTimer : public ScriptingObject
{
public:
    bool m_Started;
    int32_t m_Hint;

    virtual void Start() { m_Started = true; }
    virtual void Update() {}
    virtual void ClearHint() { m_Hint = 0; }
};

class MatchObjectFactory : public ScriptingObject
{
public:
    virtual MatchState* NewMatchState();
    virtual PlayStateMachine* NewPlayStateMachine(MatchController* controller);
    virtual PlayDecider* NewCpuPlayDecider(MatchController* controller);
    virtual SubstitutionPlanner* NewSubstitutionPlanner(MatchController* controller);
    virtual SubstitutionBook* NewSubstitutionBook();
    virtual MatchTeam* NewMatchTeam(MatchController* controller);
    virtual PlayModeSlot* NewPlayModeSlot(MatchController* controller);
    virtual PlayViewSlot* NewPlayViewSlot();
    virtual PlayHelpers* NewPlayHelpers();
    virtual MatchAudio* NewMatchAudio();
    virtual MatchCameraDirector* NewMatchCameraDirector(MatchController* controller);
    virtual MatchActorLoader* NewMatchActorLoader();
    virtual MatchEventDirector* NewMatchEventDirector(MatchController* controller);
    virtual SprayChart* NewSprayChart();
    virtual MatchBall* NewMatchBall(MatchController* controller);
    virtual FielderGroup* NewFielderGroup();
    virtual MatchAnnouncer* NewMatchAnnouncer();
    virtual BaseRunningLogic* NewBaseRunningLogic();
    virtual DefenseGroup* NewDefenseGroup(MatchController* controller);
    virtual PitchingDecisions* NewPitchingDecisions(MatchController* controller);
    virtual MatchActions* NewMatchActions(MatchController* controller);
    virtual PlayLog* NewPlayLog();
    virtual IdleHintTimer* NewIdleHintTimer();
    virtual StageEffects* NewStageEffects(MatchController* controller);
    virtual ScriptingObject* NewAuxiliary();
    virtual StadiumPresenter* NewStadiumPresenter(MatchActorLoader* actors);
    virtual void RecomputeZone();
    virtual ModeSideRecords* NewModeSideRecords(MatchController* controller);

    // The factory the controller's set-up uses; the default one unless a
    // test installed another (null puts the default back).
    static inline MatchObjectFactory* s_Current = nullptr;
    static MatchObjectFactory* get_Current();
    static void set_Current(MatchObjectFactory* factory) { s_Current = factory; }
};
}  // namespace Game
