#include "Game/Core/ArrayUtil.h"

NUVEX_SCRIPT_INTERFACE(Game::IValueMatch, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "IValueMatch");
NUVEX_SCRIPT_METHOD_AS(Game::IValueMatch, "MatchesValue", &Game::IValueMatch::MatchesValue, kScriptingMethodVirtual | kScriptingMethodAbstract);
NUVEX_SCRIPT_INTERFACE(Game::IMatchArrayOwner, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "IMatchArrayOwner");
NUVEX_SCRIPT_METHOD_AS(Game::IMatchArrayOwner, "GetMatchArray", &Game::IMatchArrayOwner::GetMatchArray,
                       kScriptingMethodVirtual | kScriptingMethodAbstract);
NUVEX_SCRIPT_CLASS(Game::ArrayUtil, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ArrayUtil",
                   kScriptingClassAbstract | kScriptingClassSealed);

namespace Game
{
ScriptingObject* ArrayUtil::FindFirstObject(IMatchArrayOwner* owner, int32_t value)
{
    if (owner == nullptr)
        return nullptr;
    ScriptingArrayOf<ScriptingObject*>* array = owner->GetMatchArray();
    if (array == nullptr)
        return nullptr;
    const int32_t length = array->Length();
    for (int32_t i = 0; i < length; ++i)
    {
        ScriptingObject* element = array->Begin()[i];
        IValueMatch* match = element != nullptr ? dynamic_cast<IValueMatch*>(element) : nullptr;
        if (match != nullptr && match->MatchesValue(value))
            return element;
    }
    return nullptr;
}
}  // namespace Game
