// The bodies of the play flow that belong to the pitch cycle (states 16 to
// 25, in PitchCycleStates) and to the play result and half-inning states
// (28 to 36, in PlayResultStates), with the recording of a play's result.
#include "Game/Match/Control/PitchCycleStates.h"
#include "Game/Match/Control/PlayFlowHandler.h"
#include "Game/Match/Control/PlayResultStates.h"

namespace Game
{
void PlayFlowHandler::Enter16() { PitchCycleStates::Enter16(m_Timer); }
void PlayFlowHandler::Fixed16() {}
void PlayFlowHandler::Enter17() { PitchCycleStates::Enter17(); }
void PlayFlowHandler::Fixed17() { PitchCycleStates::Fixed17(); }
void PlayFlowHandler::Exit17() {}
void PlayFlowHandler::Enter18() { PitchCycleStates::Enter18(); }
void PlayFlowHandler::Enter20() { PitchCycleStates::Enter20(); }
void PlayFlowHandler::Enter21() { PitchCycleStates::Enter21(); }
void PlayFlowHandler::Fixed21() { PitchCycleStates::Fixed21(m_Timer); }
void PlayFlowHandler::Enter22() { PitchCycleStates::Enter22(); }
void PlayFlowHandler::Fixed22() { PitchCycleStates::Fixed22(m_Timer, GetStateDuration(22)); }
void PlayFlowHandler::Enter23() { PitchCycleStates::Enter23(m_RunnerPlayPending); }
void PlayFlowHandler::Enter24() { PitchCycleStates::Enter24(m_RunnerPlayPending); }
void PlayFlowHandler::Enter25() { PitchCycleStates::Enter25(m_RunnerPlayPending); }
void PlayFlowHandler::Fixed25() { PitchCycleStates::Fixed25(m_Timer, GetStateDuration(25)); }
void PlayFlowHandler::Enter28() { PlayResultStates::Enter28(); }
void PlayFlowHandler::Exit28() { PlayResultStates::Exit28(); }
void PlayFlowHandler::Enter29() { PlayResultStates::Enter29(); }
void PlayFlowHandler::Enter30() { PlayResultStates::Enter30(); }
void PlayFlowHandler::Enter31() { PlayResultStates::Enter31(); }
void PlayFlowHandler::Exit31() { PlayResultStates::Exit31(); }
void PlayFlowHandler::Enter33() { PlayResultStates::Enter33(); }
void PlayFlowHandler::Exit33() { PlayResultStates::Exit33(); }
void PlayFlowHandler::Enter34() { PlayResultStates::Enter34(); }
void PlayFlowHandler::Enter35() { PlayResultStates::Enter35(); }
void PlayFlowHandler::Enter36() { PlayResultStates::Enter36(GetKind()); }

void PlayFlowHandler::ApplyPlayResult() { PlayResultStates::ApplyPlayResult(); }
bool PlayFlowHandler::IsFieldPlayOver() { return PlayResultStates::IsFieldPlayOver(m_RunnerPlayPending); }
void PlayFlowHandler::ReadPlayResult(bool& forcedOut, bool& advanced, int32_t& outs, int32_t& runs)
{
    PlayResultStates::ReadPlayResult(forcedOut, advanced, outs, runs);
}
void PlayFlowHandler::ApplyResultCode(bool forcedOut, bool advanced, int32_t outs, int32_t runs)
{
    PlayResultStates::ApplyResultCode(forcedOut, advanced, outs, runs);
}
}  // namespace Game
