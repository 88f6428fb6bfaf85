#pragma once
// MatchCounterIcon: the match HUD's counter icon. It shows in play state
// 17, or 18 when game option 56 is 1, while the match runs an online play
// handler (kind 4 or 5) of a kind it shows for (1, 4, 9 or 11); its sprite
// is the atlas sprite numbered by the match state's counter value (taken
// toward zero, at least 0, plus 1), and it hides while the state's hide
// flag is set. Main thread only.
#include <cstdint>
#include "Game/UI/UiWidgets.h"

namespace Game
{
class MatchCounterIcon : public ScreenBase
{
public:
    static constexpr int32_t kShownState = 17;
    static constexpr int32_t kOptionState = 18;
    static constexpr int32_t kStateOption = 56;
    // The sprite name of count n: the format with "{0}" replaced by n.
    static constexpr const char* kSpriteNameFormat = "counter_{0}";

    SpriteAtlas* m_Atlas;
    Image* m_Image;

    // Refresh, then the count when shown.
    void Show(int32_t playState);
    void Refresh(int32_t playState);
    void UpdateCount();
    // The count alone.
    void RefreshCount() { UpdateCount(); }
    static ScriptingStringPtr SpriteName(int32_t count);

private:
    static bool IsCountedState(int32_t playState);
};
}  // namespace Game
