// The default bodies of the play flow that belong to the pitch cycle
// (states 16 to 25) and to the play result and half-inning states (28 to
// 36). They come with those parts of the match code; until then each does
// nothing, so that a mode's flow can be stepped through them.
#include "Game/Match/Control/PlayFlowHandler.h"

namespace Game
{
void PlayFlowHandler::Enter16() {}
void PlayFlowHandler::Fixed16() {}
void PlayFlowHandler::Enter17() {}
void PlayFlowHandler::Fixed17() {}
void PlayFlowHandler::Exit17() {}
void PlayFlowHandler::Enter18() {}
void PlayFlowHandler::Enter20() {}
void PlayFlowHandler::Enter21() {}
void PlayFlowHandler::Fixed21() {}
void PlayFlowHandler::Enter22() {}
void PlayFlowHandler::Fixed22() {}
void PlayFlowHandler::Enter23() {}
void PlayFlowHandler::Enter24() {}
void PlayFlowHandler::Enter25() {}
void PlayFlowHandler::Fixed25() {}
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
