#include "Game/Match/Control/MatchParts.h"
#include "Game/Match/Actors/AppearanceCatalog.h"
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Control/PlayStateMachine.h"
#include "Game/Match/Model/MatchLogs.h"
#include "Game/Match/Model/MatchNew.h"
#include "Game/Match/Model/MatchState.h"
#include "Game/Match/Stage/MatchStage.h"
#include "Runtime/Scripting/ScriptSystemTypes.h"

namespace Game
{
MatchObjectFactory* MatchObjectFactory::get_Current()
{
    if (s_Current == nullptr)
        s_Current = ScriptNew<MatchObjectFactory>();
    return s_Current;
}

MatchState* MatchObjectFactory::NewMatchState() { return ScriptNew<MatchState>(); }
PlayStateMachine* MatchObjectFactory::NewPlayStateMachine(MatchController* controller) { return MatchNew<PlayStateMachine>(controller); }
PlayDecider* MatchObjectFactory::NewCpuPlayDecider(MatchController* controller) { return MatchNew<PlayDecider>(controller); }
SubstitutionPlanner* MatchObjectFactory::NewSubstitutionPlanner(MatchController* controller) { return MatchNew<SubstitutionPlanner>(controller); }
SubstitutionBook* MatchObjectFactory::NewSubstitutionBook() { return ScriptNew<SubstitutionBook>(); }
MatchTeam* MatchObjectFactory::NewMatchTeam(MatchController* controller) { return MatchNew<MatchTeam>(controller); }
PlayModeSlot* MatchObjectFactory::NewPlayModeSlot(MatchController* controller) { return MatchNew<PlayModeSlot>(controller); }
PlayViewSlot* MatchObjectFactory::NewPlayViewSlot() { return ScriptNew<PlayViewSlot>(); }
PlayHelpers* MatchObjectFactory::NewPlayHelpers() { return ScriptNew<PlayHelpers>(); }
MatchAudio* MatchObjectFactory::NewMatchAudio() { return ScriptNew<MatchAudio>(); }
MatchCameraDirector* MatchObjectFactory::NewMatchCameraDirector(MatchController* controller) { return MatchNew<MatchCameraDirector>(controller); }
// The match's actor loader is its appearance catalog.
MatchActorLoader* MatchObjectFactory::NewMatchActorLoader() { return ScriptNew<AppearanceCatalog>(); }
MatchEventDirector* MatchObjectFactory::NewMatchEventDirector(MatchController* controller) { return MatchNew<MatchEventDirector>(controller); }
SprayChart* MatchObjectFactory::NewSprayChart() { return ScriptNew<SprayChart>(); }
MatchBall* MatchObjectFactory::NewMatchBall(MatchController* controller) { return MatchNew<MatchBall>(controller); }
FielderGroup* MatchObjectFactory::NewFielderGroup() { return ScriptNew<FielderGroup>(); }
MatchAnnouncer* MatchObjectFactory::NewMatchAnnouncer() { return ScriptNew<MatchAnnouncer>(); }
BaseRunningLogic* MatchObjectFactory::NewBaseRunningLogic() { return ScriptNew<BaseRunningLogic>(); }
DefenseGroup* MatchObjectFactory::NewDefenseGroup(MatchController* controller) { return MatchNew<DefenseGroup>(controller); }
PitchingDecisions* MatchObjectFactory::NewPitchingDecisions(MatchController* controller) { return MatchNew<PitchingDecisions>(controller); }
MatchActions* MatchObjectFactory::NewMatchActions(MatchController* controller) { return MatchNew<MatchActions>(controller); }
PlayLog* MatchObjectFactory::NewPlayLog() { return ScriptNew<PlayLog>(); }
IdleHintTimer* MatchObjectFactory::NewIdleHintTimer() { return ScriptNew<IdleHintTimer>(); }
StageEffects* MatchObjectFactory::NewStageEffects(MatchController* controller) { return MatchNew<StageEffects>(controller); }
ScriptingObject* MatchObjectFactory::NewAuxiliary() { return ScriptNew<ScriptingObject>(); }
StadiumPresenter* MatchObjectFactory::NewStadiumPresenter(MatchActorLoader* actors) { return MatchNew<StadiumPresenter>(actors); }
void MatchObjectFactory::RecomputeZone() { MatchGeometry::RecomputeZone(); }
ModeSideRecords* MatchObjectFactory::NewModeSideRecords(MatchController* controller) { return MatchNew<ModeSideRecords>(controller); }
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::IdleHintTimer, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "IdleHintTimer");
NUVEX_SCRIPT_CLASS(Game::MatchObjectFactory, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchObjectFactory");
NUVEX_SCRIPT_STATIC_FIELD(Game::MatchObjectFactory, s_Current, kScriptingFieldPrivate);
