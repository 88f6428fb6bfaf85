#include "Game/UI/DebugScreen.h"
#include "Game/UI/GameUi.h"

namespace Game
{
void DebugScreen::Toggle()
{
    s_Shown = !s_Shown;
    GameUi().OpenDebugScreen(s_Shown);
}
}  // namespace Game
