// The bodies of the play flow that belong to the pitch cycle (states 16 to
// 25, in PitchCycleStates) and to the play result and half-inning states
// (28 to 36). The latter come with those parts of the match code; until
// then each does nothing, so that a mode's flow can be stepped through them.
#include "Game/Match/Control/PitchCycleStates.h"
#include "Game/Match/Control/PlayFlowHandler.h"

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
void PlayFlowHandler::Enter28() {}
void PlayFlowHandler::Exit28() {}
void PlayFlowHandler::Enter29() {}
void PlayFlowHandler::Enter30() {}
void PlayFlowHandler::Enter31() {}
void PlayFlowHandler::Exit31() {}
void PlayFlowHandler::Enter33() {}
void PlayFlowHandler::Exit33() {}
void PlayFlowHandler::Enter34() {}
void PlayFlowHandler::Enter35() {}
void PlayFlowHandler::Enter36() {}
}  // namespace Game
