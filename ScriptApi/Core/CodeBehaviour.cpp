#include <cstdint>
#include "Runtime/Scripting/ScriptingApi.h"
#include "Runtime/Scripting/ScriptingObject.h"
#include "ScriptApi/Core/Behaviour.h"
#include "ScriptApi/Core/Debug.h"
#include "ScriptApi/Core/YieldInstruction.h"
#include "ScriptApi/SharedInternals/BindingWrapper.h"

namespace
{
constexpr int32_t kCodeBehaviourNullReferenceResult = static_cast<int32_t>(0x80004003u);
constexpr int32_t kCodeBehaviourArgumentResult = static_cast<int32_t>(0x80070057u);
// 0.00001 in single precision (bits 0x3727C5AC).
constexpr float kCodeBehaviourMinimumRepeatRate = 0.00001f;

[[noreturn]] void CodeBehaviourRaise(ScriptingExceptionPtr exception, int32_t result)
{
    static_cast<ScriptingExceptionObject*>(exception)->m_HResult = result;
    ScriptingRaiseException(exception);
}

[[noreturn]] void CodeBehaviourRaiseNullReference(const char* message)
{
    CodeBehaviourRaise(ScriptingCreateNullReferenceException("%s", message), kCodeBehaviourNullReferenceResult);
}

ScriptingObjectPtr CodeBehaviourRoutineObject(ScriptingIEnumerator* routine)
{
    return dynamic_cast<ScriptingObject*>(routine);
}
} // namespace

namespace NuvexEngine
{
bool CodeBehaviour::IsInvoking()
{
    static constinit BindingWrapper<bool(ScriptingObjectPtr)> s_Native{
        "NuvexEngine.CodeBehaviour::Internal_IsInvokingAll(NuvexEngine.CodeBehaviour)"};
    return s_Native(this);
}

void CodeBehaviour::CancelInvoke()
{
    static constinit BindingWrapper<void(ScriptingObjectPtr)> s_Native{
        "NuvexEngine.CodeBehaviour::Internal_CancelInvokeAll(NuvexEngine.CodeBehaviour)"};
    s_Native(this);
}

namespace
{
void CodeBehaviourInvokeDelayed(CodeBehaviour* self, ScriptingStringPtr methodName, float time, float repeatRate)
{
    static constinit BindingWrapper<void(ScriptingObjectPtr, ScriptingStringPtr, float, float)> s_Native{
        "NuvexEngine.CodeBehaviour::InvokeDelayed(NuvexEngine.CodeBehaviour,System.String,System.Single,System.Single)"};
    s_Native(self, methodName, time, repeatRate);
}
} // namespace

void CodeBehaviour::Invoke(ScriptingStringPtr methodName, float time)
{
    CodeBehaviourInvokeDelayed(this, methodName, time, 0.0f);
}

void CodeBehaviour::InvokeRepeating(ScriptingStringPtr methodName, float time, float repeatRate)
{
    // Written so that NaN passes: every comparison with it is false.
    if (repeatRate <= kCodeBehaviourMinimumRepeatRate && repeatRate != 0.0f)
        ScriptingRaiseException(ScriptingCreateNuvexException("%s", kRepeatRateMessage));
    CodeBehaviourInvokeDelayed(this, methodName, time, repeatRate);
}

void CodeBehaviour::CancelInvoke(ScriptingStringPtr methodName)
{
    static constinit BindingWrapper<void(ScriptingObjectPtr, ScriptingStringPtr)> s_Native{
        "NuvexEngine.CodeBehaviour::CancelInvoke(NuvexEngine.CodeBehaviour,System.String)"};
    s_Native(this, methodName);
}

bool CodeBehaviour::IsInvoking(ScriptingStringPtr methodName)
{
    static constinit BindingWrapper<bool(ScriptingObjectPtr, ScriptingStringPtr)> s_Native{
        "NuvexEngine.CodeBehaviour::IsInvoking(NuvexEngine.CodeBehaviour,System.String)"};
    return s_Native(this, methodName);
}

void CodeBehaviour::RequireScriptComponent()
{
    static constinit BindingWrapper<bool(ScriptingObjectPtr)> s_Native{
        "NuvexEngine.CodeBehaviour::IsObjectCodeBehaviour(NuvexEngine.Object)"};
    if (!s_Native(this))
        CodeBehaviourRaise(ScriptingCreateArgumentException("%s", kNotScriptComponentMessage), kCodeBehaviourArgumentResult);
}

Coroutine* CodeBehaviour::StartCoroutine(ScriptingStringPtr methodName)
{
    return StartCoroutine(methodName, nullptr);
}

Coroutine* CodeBehaviour::StartCoroutine(ScriptingStringPtr methodName, ScriptingObjectPtr value)
{
    if (methodName == nullptr || ScriptingStringLength(methodName) == 0)
        CodeBehaviourRaiseNullReference(kMissingMethodNameMessage);
    RequireScriptComponent();
    static constinit BindingWrapper<ScriptingObjectPtr(ScriptingObjectPtr, ScriptingStringPtr, ScriptingObjectPtr)> s_Native{
        "NuvexEngine.CodeBehaviour::StartCoroutineManaged(System.String,System.Object)"};
    return static_cast<Coroutine*>(s_Native(this, methodName, value));
}

Coroutine* CodeBehaviour::StartCoroutine(ScriptingIEnumerator* routine)
{
    if (routine == nullptr)
        CodeBehaviourRaiseNullReference(kNullRoutineMessage);
    RequireScriptComponent();
    static constinit BindingWrapper<ScriptingObjectPtr(ScriptingObjectPtr, ScriptingObjectPtr)> s_Native{
        "NuvexEngine.CodeBehaviour::StartCoroutineManaged2(System.Collections.IEnumerator)"};
    return static_cast<Coroutine*>(s_Native(this, CodeBehaviourRoutineObject(routine)));
}

Coroutine* CodeBehaviour::StartCoroutine_Auto(ScriptingIEnumerator* routine)
{
    return StartCoroutine(routine);
}

void CodeBehaviour::StopCoroutine(ScriptingIEnumerator* routine)
{
    if (routine == nullptr)
        CodeBehaviourRaiseNullReference(kNullRoutineMessage);
    RequireScriptComponent();
    static constinit BindingWrapper<void(ScriptingObjectPtr, ScriptingObjectPtr)> s_Native{
        "NuvexEngine.CodeBehaviour::StopCoroutineFromEnumeratorManaged(System.Collections.IEnumerator)"};
    s_Native(this, CodeBehaviourRoutineObject(routine));
}

void CodeBehaviour::StopCoroutine(Coroutine* routine)
{
    if (routine == nullptr)
        CodeBehaviourRaiseNullReference(kNullRoutineMessage);
    RequireScriptComponent();
    static constinit BindingWrapper<void(ScriptingObjectPtr, ScriptingObjectPtr)> s_Native{
        "NuvexEngine.CodeBehaviour::StopCoroutineManaged(NuvexEngine.Coroutine)"};
    s_Native(this, routine);
}

void CodeBehaviour::StopCoroutine(ScriptingStringPtr methodName)
{
    static constinit BindingWrapper<void(ScriptingObjectPtr, ScriptingStringPtr)> s_Native{
        "NuvexEngine.CodeBehaviour::StopCoroutine(System.String)"};
    s_Native(this, methodName);
}

void CodeBehaviour::StopAllCoroutines()
{
    static constinit BindingWrapper<void(ScriptingObjectPtr)> s_Native{"NuvexEngine.CodeBehaviour::StopAllCoroutines()"};
    s_Native(this);
}

bool CodeBehaviour::get_useGUILayout()
{
    static constinit BindingWrapper<bool(ScriptingObjectPtr)> s_Native{"NuvexEngine.CodeBehaviour::get_useGUILayout()"};
    return s_Native(this);
}

void CodeBehaviour::set_useGUILayout(bool value)
{
    static constinit BindingWrapper<void(ScriptingObjectPtr, int32_t)> s_Native{
        "NuvexEngine.CodeBehaviour::set_useGUILayout(System.Boolean)"};
    s_Native(this, value ? 1 : 0);
}

ScriptingStringPtr CodeBehaviour::GetScriptClassName()
{
    static constinit BindingWrapper<ScriptingStringPtr(ScriptingObjectPtr)> s_Native{
        "NuvexEngine.CodeBehaviour::GetScriptClassName()"};
    return s_Native(this);
}

void CodeBehaviour::print(ScriptingObjectPtr message)
{
    Debug::Log(message);
}
} // namespace NuvexEngine
