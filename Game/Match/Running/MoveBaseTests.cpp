#include <gtest/gtest.h>
#include <vector>
#include "Game/Match/Ball/testing/BallScene.h"
#include "Game/Match/Model/MatchNew.h"
#include "Game/Match/Running/StraightMove.h"
#include "Game/Match/Running/testing/MoveRecorder.h"
#include "Game/Match/Simulation/PlayTimer.h"

namespace
{
using NuvexEngine::Vector3;

TEST(MoveBase, ASinkReceivesEveryPositionAskingForTheGroundSnap)
{
    std::vector<Vector3> points;
    std::vector<bool> casts;
    Game::StraightMove* move = Game::MatchNew<Game::StraightMove>(static_cast<NuvexEngine::GameObject*>(nullptr), MoveTesting::NewSink(&points, &casts));
    move->Start(true, true, Vector3(0, 0, 0), Vector3(4, 0, 0), 2.0f);
    move->Step(1.0f);
    ASSERT_EQ(1u, points.size());
    EXPECT_EQ(Vector3(2, 0, 0), points[0]);
    EXPECT_TRUE(casts[0]) << "the actor's setter snaps the height to the ground";
}

TEST(MoveBase, WithoutASinkTheTargetsTransformMovesAsGivenAndSetElapsedSetsTheClock)
{
    BallSceneTesting::BallScene scene;
    scene.Install();
    BallSceneTesting::Node* node = scene.NewObject("Runner");
    node->localPosition = Vector3(0, 3, 0);
    Game::StraightMove* move = Game::MatchNew<Game::StraightMove>(node->object, static_cast<Game::PositionSink*>(nullptr));
    move->Start(true, false, Vector3(0, 2, 0), Vector3(0, 2, 10), 1.0f);
    move->Step(0.5f);
    EXPECT_EQ(Vector3(0, 2, 5), BallSceneTesting::BallScene::WorldPosition(node)) << "no ground snapping: the height stays as given";
    move->SetElapsed(0.75f);
    EXPECT_FLOAT_EQ(0.75f, move->get_Timer()->get_Elapsed());
}
}  // namespace

NUVEX_SCRIPT_CLASS(MoveTesting::Recorder, ScriptingObject, NUVEX_GAME_ASSEMBLY, "MoveTesting", "Recorder");
NUVEX_SCRIPT_METHOD(MoveTesting::Recorder, OnPosition);
