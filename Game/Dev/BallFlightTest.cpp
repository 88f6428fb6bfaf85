#include "Game/Dev/BallFlightTest.h"
#include "Game/Core/GameLog.h"
#include "Game/Match/Ball/BallFlight.h"
#include "Game/Match/Ball/BallFlightTuning.h"
#include "Game/Match/Ball/BallPhysics.h"
#include "Game/Match/Ball/TrajectoryBuilder.h"
#include "Runtime/Scripting/ScriptReflection.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "ScriptApi/Core/Input.h"
#include "ScriptApi/Core/Time.h"
#include "ScriptApi/Core/Transform.h"

namespace
{
constexpr NuvexEngine::Vector3 kBallFlightTestStart = NuvexEngine::Vector3(0.0f, 0.5f, 0.0f);
}  // namespace

namespace Game
{
void BallFlightTest::Start()
{
    BallFlightTuning::get_Instance()->Load();
}

void BallFlightTest::Update()
{
    if (NuvexEngine::Input::GetKeyUp(static_cast<NuvexEngine::KeyCode>(kSpaceKey)))
        Launch();
    TrajectoryBuilder* trajectory = ScriptNotNull(m_Trajectory);
    if (NuvexEngine::Input::GetKeyUp(static_cast<NuvexEngine::KeyCode>(kReturnKey)))
    {
        trajectory->Reset();
        trajectory->get_transform()->set_position(kBallFlightTestStart);
    }
    trajectory->FixedStep(NuvexEngine::Time::get_deltaTime());
}

void BallFlightTest::Launch()
{
    TrajectoryBuilder* trajectory = ScriptNotNull(m_Trajectory);
    trajectory->Reset();
    trajectory->set_Yaw(m_TestYaw);
    trajectory->set_Rotation(BallFlight::YawRotation(m_TestYaw));
    trajectory->set_Mass(BallPhysics::BallMass);
    trajectory->set_PitchAngle(m_TestPitch);
    trajectory->set_StartPosition(kBallFlightTestStart);
    trajectory->SetCurve(false, 0.0f, 0.0f);
    // A launch that cannot fly is tried again one degree higher, a bounded
    // number of times.
    for (int32_t tries = 1; !trajectory->Build(nullptr, false, false, m_TestSpeed); ++tries)
    {
        if (tries >= kMaxLaunchTries)
        {
            ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(2);
            args->Begin()[0] = ScriptBox(kMaxLaunchTries);
            args->Begin()[1] = ScriptBox(m_TestPitch);
            GameLog::ErrorFormat(ScriptingStringNew("BallFlightTest: no path after {0} launches, up to pitch {1}"), args);
            return;
        }
        m_TestPitch += 1.0f;
        trajectory->set_PitchAngle(m_TestPitch);
    }
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::BallFlightTest, NuvexEngine::CodeBehaviour, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "BallFlightTest");
NUVEX_SCRIPT_FIELD(Game::BallFlightTest, m_Trajectory);
NUVEX_SCRIPT_FIELD(Game::BallFlightTest, m_TestYaw);
NUVEX_SCRIPT_FIELD(Game::BallFlightTest, m_TestPitch);
NUVEX_SCRIPT_FIELD(Game::BallFlightTest, m_TestSpeed);
NUVEX_SCRIPT_METHOD(Game::BallFlightTest, Start);
NUVEX_SCRIPT_METHOD(Game::BallFlightTest, Update);
NUVEX_SCRIPT_METHOD(Game::BallFlightTest, Launch);
