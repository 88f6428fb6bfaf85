#pragma once
// DebugScreen: the development overlay. Toggle flips the global debug
// display flag and opens the debug screen (screen id 1001) with it. Main
// thread only.

namespace Game
{
class DebugScreen
{
public:
    static constexpr int kScreenId = 1001;
    static inline bool s_Shown = false;
    static void Toggle();
};
}  // namespace Game
