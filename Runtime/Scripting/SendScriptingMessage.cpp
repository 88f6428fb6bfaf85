#include "Runtime/Scripting/SendScriptingMessage.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Scripting/Behaviours/CodeBehaviour.h"
#include "Runtime/Scripting/Behaviours/LazyScriptMethodCache.h"
#include "Runtime/Scripting/ScriptingApi.h"

namespace Scripting
{
bool SendScriptingMessage(GameObject& gameObject, const char* methodName, ScriptingObjectPtr value)
{
    if (!gameObject.IsActiveInHierarchy())
        return false;
    if (GetExecutionRestrictions() & kForbidSendMessage)
        DebugStringToFile("SendMessage cannot be called during Awake, CheckConsistency, or OnValidate.", kLogModeScriptingWarning,
            gameObject.GetInstanceID());
    LazyScriptMethodCache* cache = GetLazyScriptMethodCache();
    const int32_t gameObjectID = gameObject.GetInstanceID();
    bool received = false;
    // The list may change under a call (a receiver adds or removes
    // components), so the count is read again at every step.
    for (int32_t i = 0; i < gameObject.GetComponentCount(); ++i)
    {
        Nuvex::Component& component = gameObject.GetComponentAtIndex(i);
        if (!component.Is<CodeBehaviour>())
            continue;
        CodeBehaviour& behaviour = static_cast<CodeBehaviour&>(component);
        ScriptingObjectPtr instance = behaviour.GetInstance();
        if (instance == nullptr)
            continue;
        ScriptingClassPtr klass = ScriptingObjectGetClass(instance);
        ScriptingMethodPtr method = cache != nullptr ? cache->Lookup(klass, methodName) : ScriptingFindMethodByName(klass, methodName);
        if (method == nullptr || !ScriptingMethodIsInstance(method))
            continue;
        behaviour.CallMethodMaybeCoroutine(method, value);
        received = true;
        if (GetLoadedObjectByInstanceID(gameObjectID) == nullptr)
            return true;  // the call destroyed the game object
    }
    return received;
}
}  // namespace Scripting
