#pragma once
// InputBlocker: the overlay that blocks input while it shows. The overlay
// registers its scene object here; IsActive holds while that object exists
// (an engine-destroyed one counts as gone) and is active. Main thread only.

namespace NuvexEngine
{
class GameObject;
}

namespace Game
{
class InputBlocker
{
public:
    static inline NuvexEngine::GameObject* s_Overlay = nullptr;
    static bool IsActive();
};
}  // namespace Game
