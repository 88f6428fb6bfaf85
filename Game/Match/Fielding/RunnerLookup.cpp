#include "Game/Match/Fielding/RunnerLookup.h"
#include <cfloat>
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/MatchPlayer.h"
#include "Game/Match/Actors/MatchRandom.h"
#include "Game/Match/Actors/PlayerActor.h"
#include "Game/Match/Control/MatchController.h"
#include "Game/Match/Running/RunnerJudge.h"

namespace Game
{
namespace
{
// Kinds of the batter-runner that count as heading for first: running to
// it, or still at the plate.
constexpr int32_t kRunnerLookupToFirstKind = 1;
constexpr int32_t kRunnerLookupAtPlateKind = 8;
// The run code of a runner who no longer reacts to throws.
constexpr int32_t kRunnerLookupDeafRunCode = 10;

BaseRunningLogic* RunnerLookupRunning(MatchController* controller)
{
    return controller != nullptr ? controller->get_BaseRunning() : nullptr;
}
}  // namespace

FieldMover* RunnerLookup::GetRunner(MatchController* controller, int32_t base, bool includeScoring)
{
    BaseRunningLogic* running = RunnerLookupRunning(controller);
    if (running == nullptr)
        return nullptr;
    switch (base)
    {
        case 1:
        {
            if (FieldMover* runner = running->GetRunner(running->GetPositionHeadingTo(1)))
                return runner;
            FielderGroup* group = controller->get_Fielders();
            if (group != nullptr && group->get_PlayFromHold())
                return nullptr;
            FieldMover* batter = running->GetRunnerSlot(0);
            if (batter != nullptr && !batter->get_Flag() && (batter->get_Kind() == kRunnerLookupToFirstKind || batter->get_Kind() == kRunnerLookupAtPlateKind))
                return batter;
            return nullptr;
        }
        case 2:
        case 3:
            return running->GetRunner(running->GetPositionHeadingTo(base));
        case 4:
            return running->FindRunnerHeadingHome(includeScoring);
        default:
            return nullptr;
    }
}

float RunnerLookup::GetRunnerTimeRatio(MatchController* controller, int32_t base)
{
    FieldMover* runner = GetRunner(controller, base, false);
    MatchPlayer* player = runner != nullptr ? runner->get_Player() : nullptr;
    PlayerActor* actor = player != nullptr ? player->get_Actor() : nullptr;
    if (actor == nullptr)
        return -1.0f;
    const NuvexEngine::Vector3 bag = MatchRandom::GetBasePosition(base);
    const NuvexEngine::Vector3 at = actor->GetGroundPosition();
    const float distance = NuvexEngine::Vector3::Distance(NuvexEngine::Vector3(bag.x, 0.0f, bag.z), at);
    const float speed = RunnerJudge::GetRunSpeed(runner);
    // A runner who cannot run never gets there.
    return speed > 0.0f ? distance / speed : FLT_MAX;
}

void RunnerLookup::AdvanceRunnerMover(MatchController* controller, int32_t base)
{
    FieldMover* runner = GetRunner(controller, base, false);
    if (runner == nullptr || runner->get_Player() == nullptr || runner->get_RunCode() == kRunnerLookupDeafRunCode)
        return;
    RunnerLookupRunning(controller)->OnThrowTo(runner->get_Player()->get_Position(), base);
    runner->ReactToThrow();
}
}  // namespace Game
