#include "Game/Season/WinLossRecord.h"

namespace Game
{
void WinLossRecord::Construct()
{
    ScriptingObject::Construct();
    Set(0, 0, 0);
}

void WinLossRecord::Set(int32_t wins, int32_t losses, int32_t draws)
{
    m_Wins = wins;
    m_Losses = losses;
    m_Draws = draws;
}

void WinLossRecord::AddResult(int32_t runDifference)
{
    if (runDifference >= 1)
        ++m_Wins;
    else if (runDifference == 0)
        ++m_Draws;
    else
        ++m_Losses;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::WinLossRecord, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "WinLossRecord");
NUVEX_SCRIPT_FIELD(Game::WinLossRecord, m_Wins);
NUVEX_SCRIPT_FIELD(Game::WinLossRecord, m_Losses);
NUVEX_SCRIPT_FIELD(Game::WinLossRecord, m_Draws);
NUVEX_SCRIPT_METHOD(Game::WinLossRecord, Set);
NUVEX_SCRIPT_METHOD(Game::WinLossRecord, get_Games);
NUVEX_SCRIPT_METHOD(Game::WinLossRecord, get_Decided);
NUVEX_SCRIPT_METHOD(Game::WinLossRecord, AddResult);
