#pragma once
// ButtonPanel: a screen element with one button and an extra element shown
// beside it. Setup plays the button's effect group 4, shows the localized
// text of an id on the button, adds the click listener and shows or hides
// the extra element.
#include <cstdint>
#include "Game/UI/UiWidgets.h"

namespace Game
{
class ButtonPanel : public ScreenBase
{
public:
    static constexpr int32_t kButtonEffectGroup = 4;

    Button* m_Button;
    ScreenBase* m_Extra;

    void Setup(int32_t textId, ScriptingSystemAction* listener, bool extraShown);
};
}  // namespace Game
