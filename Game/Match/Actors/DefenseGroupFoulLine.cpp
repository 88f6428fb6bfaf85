// The defence group's foul-line judgement of the ball's built path.
#include <cmath>
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/MatchRandom.h"
#include "Game/Match/Ball/BallFlight.h"
#include "Game/Match/Ball/MatchBall.h"
#include "Game/Match/Ball/TrajectoryBuilder.h"
#include "Game/Match/Control/MatchController.h"
#include "Runtime/Scripting/ScriptingApi.h"

namespace Game
{
bool DefenseGroup::IsFoulAt(int32_t index)
{
    MatchController* controller = m_Controller != nullptr ? m_Controller : s_Controller;
    MatchBall* ball = controller != nullptr ? controller->m_Ball : nullptr;
    TrajectoryBuilder* path = ball != nullptr ? ball->m_Trajectory : nullptr;
    if (path == nullptr)
        return false;
    BallFlight* first = path->GetFlight(0);
    if (first->m_FirstMark)
        return false;
    NuvexEngine::Vector3 point;
    if (index < 0)
    {
        // Where the path crosses first base's distance; a ball that never
        // gets there is judged where it stops.
        if (!path->TryGetPointAtDistanceFrom(MatchRandom::GetBasePosition(1), point))
            point = path->PositionAt(path->m_TotalTime);
    }
    else
        point = path->GetLandingPoint(index);
    const bool outsideWedge = !(point.z > std::fabs(point.x));
    return outsideWedge || first->m_LandingPoint.z < 0.0f;
}
}  // namespace Game
