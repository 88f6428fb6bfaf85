#pragma once
// GameStarter: the component of the boot scene that starts the game. On
// Start, unless the game is initialised already: the tables come through
// the asset loader (GameTableSource over the engine's resources), then
// GameBootstrap.Initialize, then the scene loader opens the first game
// scene: the download scene when the game downloads its bundles (bundle
// mode 1), else the title scene.
//
// A table that is missing or cannot be read ends the start-up: the error
// names the table ("Game start-up failed: ...") and the player quits with
// exit code 1. Other exceptions of the start-up are reported like those of
// every scene root (GameBootstrap.ReportException). When the application
// quits, the game is reset (GameBootstrap.Reset).
#include "Game/UI/SceneRoots.h"

namespace Game
{
class GameStarter : public SceneRoot
{
public:
    static constexpr int32_t kTableFailureExitCode = 1;

    void Start();
    // Subscribed to Application.quitting by a start that initialised the
    // game: GameBootstrap.Reset.
    static void OnApplicationQuitting();
    // The first game scene for the configured bundle mode.
    static int32_t FirstSceneFor(int32_t bundleMode);
};
}  // namespace Game
