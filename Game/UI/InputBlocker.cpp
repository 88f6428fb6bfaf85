#include "Game/UI/InputBlocker.h"
#include "ScriptApi/Core/GameObject.h"
#include "ScriptApi/Core/Object.h"

namespace Game
{
bool InputBlocker::IsActive()
{
    return NuvexEngine::Object::op_Implicit(s_Overlay) && s_Overlay->get_activeSelf();
}
}  // namespace Game
