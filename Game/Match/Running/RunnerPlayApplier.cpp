#include "Game/Match/Running/RunnerPlayApplier.h"

namespace Game
{
void RunnerPlayApplier::Construct(MatchController* controller)
{
    ScriptingObject::Construct();
    m_Controller = controller;
}

bool RunnerPlayApplier::Apply(bool /*holdFlag*/, int32_t /*code*/)
{
    return true;
}

void BattedBallRunStart::Construct(MatchController* controller)
{
    ScriptingObject::Construct();
    m_Controller = controller;
}

void BattedBallRunStart::Start(bool /*fielded*/, int32_t /*code*/) {}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::RunnerPlayApplier, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "RunnerPlayApplier");
NUVEX_SCRIPT_FIELD(Game::RunnerPlayApplier, m_Controller);
NUVEX_SCRIPT_CLASS(Game::BattedBallRunStart, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "BattedBallRunStart");
NUVEX_SCRIPT_FIELD(Game::BattedBallRunStart, m_Controller);
