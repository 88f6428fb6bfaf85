// Coroutines and calls by name of script components: the coroutine records,
// the wake-ups they leave with the delayed calls, stopping, and Invoke.
#include <cmath>
#include <cstring>
#include <limits>
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/DelayedCall/DelayedCallManager.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Misc/AsyncOperation.h"
#include "Runtime/ScriptBindings/MainThreadRelease.h"
#include "Runtime/Scripting/Behaviours/CodeBehaviour.h"
#include "Runtime/Scripting/Behaviours/CodeScriptCache.h"
#include "Runtime/Scripting/Behaviours/LazyScriptMethodCache.h"
#include "Runtime/Scripting/CodeManager.h"
#include "Runtime/Scripting/CoreScriptingClasses.h"
#include "Runtime/Scripting/ScriptMethodCall.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "Runtime/Scripting/ScriptingExceptions.h"
#include "Runtime/Utilities/StringFormatting.h"

namespace
{
// Null and plain values: after the Update scripts of the next frame.
constexpr int32_t kCoroutineNextFrameMode = kRunDynamicFrameRate + kWaitForNextFrame;
// Invoke: whichever of the fixed-rate and dynamic passes comes first.
constexpr int32_t kInvokeDelayedMode = kRunFixedFrameRate + kRunDynamicFrameRate;

void CoroutineLog(const core::string& text, int32_t mode, int32_t instanceID)
{
    DebugStringToFile(text.c_str(), mode, instanceID);
}

const char* CoroutineMethodName(const Coroutine& coroutine)
{
    return coroutine.m_Method != nullptr ? ScriptingMethodGetName(coroutine.m_Method) : nullptr;
}

const char* CoroutineGameObjectName(const CodeBehaviour& behaviour)
{
    const GameObject* gameObject = behaviour.GetGameObjectPtr();
    return gameObject != nullptr ? gameObject->GetName() : "<null>";
}

// The enumerator class's own MoveNext or get_Current; null when the class
// does not implement the interface method.
ScriptingMethodPtr CoroutineEnumeratorOverride(ScriptingObjectPtr enumerator, ScriptingMethodPtr interfaceMethod)
{
    if (enumerator == nullptr || interfaceMethod == nullptr)
        return nullptr;
    ScriptingMethodPtr method = ScriptingMethodGetVirtualOverride(enumerator, interfaceMethod);
    if (method == nullptr || method == interfaceMethod)
        return nullptr;
    return method;
}

bool CoroutineIsA(ScriptingClassPtr klass, ScriptingClassPtr expected)
{
    return expected != nullptr && klass != nullptr && ScriptingClassIsSubclassOf(klass, expected);
}

// Matches of the pending wake-ups a stop cancels.
bool CoroutineMatchesName(void* entryUserData, void* userData)
{
    const char* name = CoroutineMethodName(*static_cast<Coroutine*>(entryUserData));
    return name != nullptr && strcmp(name, static_cast<const char*>(userData)) == 0;
}

bool CoroutineMatchesEnumerator(void* entryUserData, void* userData)
{
    const Coroutine& coroutine = *static_cast<Coroutine*>(entryUserData);
    if (coroutine.GetEnumerator() == userData)
        return true;
    return coroutine.m_Nested && coroutine.m_ContinueWhenFinished != nullptr &&
           coroutine.m_ContinueWhenFinished->GetEnumerator() == userData;
}

bool CoroutineMatchesRecord(void* entryUserData, void* userData)
{
    const Coroutine* coroutine = static_cast<Coroutine*>(entryUserData);
    if (coroutine == userData)
        return true;
    return coroutine->m_Nested && coroutine->m_ContinueWhenFinished == userData;
}

void CoroutineCancelWakeUps(CodeBehaviour& owner, DelayedCallMatch match, void* data)
{
    if (DelayedCallManager* delayedCalls = GetDelayedCallManager())
        delayedCalls->CancelCallDelayed(owner.GetInstanceID(), &Coroutine::ContinueCoroutine, match, data);
}

// Invoke by name: the copied name is the entry's user data.
int32_t InvokeNamedMethodCallback(Object* object, void* userData)
{
    CodeBehaviour& behaviour = *static_cast<CodeBehaviour*>(object);
    if (userData != nullptr && behaviour.GetInstance() != nullptr)
        behaviour.CallMethodByName(static_cast<const char*>(userData));
    return 1;
}

void InvokeNamedMethodFreeName(void* userData)
{
    if (userData != nullptr)
        NUVEX_FREE(kMemScriptingNativeRuntime, userData);
}

bool InvokeNamedMethodMatches(void* entryUserData, void* userData)
{
    return entryUserData != nullptr && strcmp(static_cast<const char*>(entryUserData), static_cast<const char*>(userData)) == 0;
}
} // namespace

// The list

void CoroutineList::Append(Coroutine& coroutine)
{
    coroutine.m_Previous = last;
    coroutine.m_Next = nullptr;
    if (last != nullptr)
        last->m_Next = &coroutine;
    else
        first = &coroutine;
    last = &coroutine;
}

void CoroutineList::Remove(Coroutine& coroutine)
{
    if (coroutine.m_Previous == nullptr && first != &coroutine)
        return;
    if (coroutine.m_Previous != nullptr)
        coroutine.m_Previous->m_Next = coroutine.m_Next;
    else
        first = coroutine.m_Next;
    if (coroutine.m_Next != nullptr)
        coroutine.m_Next->m_Previous = coroutine.m_Previous;
    else
        last = coroutine.m_Previous;
    coroutine.m_Previous = nullptr;
    coroutine.m_Next = nullptr;
}

bool CoroutineList::Contains(const Coroutine& coroutine) const
{
    for (const Coroutine* c = first; c != nullptr; c = c->m_Next)
        if (c == &coroutine)
            return true;
    return false;
}

// The record

void Coroutine::Free(Coroutine* coroutine)
{
    coroutine->m_Enumerator.Release();
    NUVEX_DELETE(coroutine, kMemScriptingNativeRuntime);
}

void Coroutine::Schedule(int32_t mode, float delay)
{
    DelayedCallManager* delayedCalls = GetDelayedCallManager();
    if (delayedCalls == nullptr || m_Owner == nullptr)
    {
        // Nowhere to wait: the reference taken for the wake-up goes at once
        // (the caller's step still holds one).
        Release(this);
        return;
    }
    delayedCalls->CallDelayed(&ContinueCoroutine, m_Owner->GetInstanceID(), this, &ReleaseCallback, mode, delay, 0.0f);
}

bool Coroutine::Run(Coroutine* coroutine, bool* threw)
{
    ++coroutine->m_RefCount;
    const int32_t ownerID = coroutine->m_Owner != nullptr ? coroutine->m_Owner->GetInstanceID() : 0;
    bool moved = false;
    ScriptingExceptionPtr exception = nullptr;
    ScriptingObjectPtr enumerator = coroutine->GetEnumerator();
    const CoreScriptingClasses* core = GetCoreScriptingClasses();
    ScriptMethodCall call;
    if (core != nullptr && core->setupCoroutine_InvokeMoveNext != nullptr)
    {
        call.InitWithMethod(core->setupCoroutine_InvokeMoveNext);
        call.AddObject(enumerator);
        call.AddIntPtr(&moved);
    }
    else
    {
        // Without the script side's helper the enumerator is stepped directly.
        call.InitWithObjectAndMethod(enumerator, coroutine->m_MoveNext);
    }
    call.instanceID = ownerID;
    call.logExceptions = false;
    ScriptingObjectPtr result = InvokeScriptMethod(call, &exception);
    if (exception != nullptr)
        LogScriptingException(exception, ownerID, nullptr);
    else if (call.method == coroutine->m_MoveNext && result != nullptr)
        moved = *static_cast<bool*>(ScriptingObjectUnbox(result));
    moved = moved && exception == nullptr;

    const int32_t noted = coroutine->m_RefCount;
    Release(coroutine);
    if (noted == 1)
        return false;
    if (threw != nullptr)
        *threw = exception != nullptr;
    if (exception != nullptr)
        return true;
    if (moved)
    {
        if (coroutine->m_Owner != nullptr)
            coroutine->ProcessCurrent();
        return true;
    }

    // Finished: the coroutine waiting for this one goes on in this call stack.
    ++coroutine->m_RefCount;
    if (Coroutine* waiter = coroutine->m_ContinueWhenFinished)
    {
        waiter->m_WaitingFor = nullptr;
        coroutine->m_ContinueWhenFinished = nullptr;
        if (waiter->m_Owner != nullptr)
        {
            coroutine->m_Done = true;
            Run(waiter, nullptr);
        }
        Release(waiter);
    }
    return Release(coroutine);
}

bool Coroutine::Release(Coroutine* coroutine)
{
    if (--coroutine->m_RefCount > 0)
        return true;
    coroutine->m_Done = true;
    if (Coroutine* waiter = coroutine->m_ContinueWhenFinished)
    {
        coroutine->m_ContinueWhenFinished = nullptr;
        waiter->m_WaitingFor = nullptr;
        Release(waiter);
    }
    if (Coroutine* waitedFor = coroutine->m_WaitingFor)
    {
        waitedFor->m_ContinueWhenFinished = nullptr;
        coroutine->m_WaitingFor = nullptr;
    }
    if (coroutine->m_Owner != nullptr)
    {
        coroutine->m_Owner->GetCoroutines().Remove(*coroutine);
        coroutine->m_Owner = nullptr;
    }
    if (AsyncOperation* operation = coroutine->m_AsyncOperation)
    {
        coroutine->m_AsyncOperation = nullptr;
        if (operation->GetCallbackUserData() == coroutine)
            operation->SetCoroutineCallback(nullptr, nullptr, nullptr, nullptr);
        operation->Release();
    }
    coroutine->m_Enumerator.Release();
    if (coroutine->m_ReferencedByScript)
        return true;
    Free(coroutine);
    return false;
}

int32_t Coroutine::ContinueCoroutine(Object* behaviour, void* userData)
{
    Coroutine* coroutine = static_cast<Coroutine*>(userData);
    if (coroutine->m_Owner == behaviour && behaviour != nullptr)
        return Run(coroutine, nullptr) ? 1 : 0;
    DebugStringToFile("Coroutine continue failure", kLogModeError, behaviour != nullptr ? behaviour->GetInstanceID() : 0);
    return 1;
}

void Coroutine::ReleaseCallback(void* coroutine)
{
    Release(static_cast<Coroutine*>(coroutine));
}

void Coroutine::CleanupCoroutineGC(Coroutine* coroutine)
{
    // The finaliser thread must not touch the count the main thread
    // changes: the record is let go there.
    if (coroutine != nullptr)
        ReleaseOnMainThread(&CleanupCoroutineGCOnMainThread, coroutine);
}

void Coroutine::CleanupCoroutineGCOnMainThread(void* record)
{
    Coroutine* coroutine = static_cast<Coroutine*>(record);
    if (!coroutine->m_ReferencedByScript)
        return;
    if (coroutine->m_RefCount > 0)
    {
        // Still running: it frees itself when it finishes.
        coroutine->m_ReferencedByScript = false;
        return;
    }
    Free(coroutine);
}

void Coroutine::ProcessCurrent()
{
    ScriptingObjectPtr enumerator = GetEnumerator();
    const int32_t ownerID = m_Owner->GetInstanceID();
    ScriptMethodCall call;
    if (ScriptingClassIsValueType(ScriptingObjectGetClass(enumerator)))
    {
        call.InitWithMethod(m_Current);
        call.targetValue = ScriptingObjectUnbox(enumerator);
    }
    else
    {
        call.InitWithObjectAndMethod(enumerator, m_Current);
    }
    call.instanceID = ownerID;
    ScriptingExceptionPtr exception = nullptr;
    ScriptingObjectPtr value = InvokeScriptMethod(call, &exception);
    if (exception != nullptr || m_Owner == nullptr)
        return;
    if (value != nullptr)
    {
        HandleYieldValue(value);
        return;
    }
    ++m_RefCount;
    Schedule(kCoroutineNextFrameMode, 0.0f);
}

void Coroutine::HandleYieldValue(ScriptingObjectPtr value)
{
    const CoreScriptingClasses* core = GetCoreScriptingClasses();
    const ScriptingManagerClassTable& common = GetScriptingManagerClassTable();
    ScriptingClassPtr klass = ScriptingObjectGetClass(value);
    const int32_t ownerID = m_Owner->GetInstanceID();

    if (core != nullptr && CoroutineIsA(klass, core->waitForSeconds))
    {
        ++m_RefCount;
        float seconds = 0.0f;
        memcpy(&seconds, reinterpret_cast<const char*>(value) + kScriptingObjectHeaderSize, sizeof(seconds));
        if (std::isnan(seconds))
        {
            DebugStringToFile("float.NaN has been passed into WaitForSeconds which will result in an infinite wait time.",
                              kLogModeError, ownerID);
            // Never due: only stopping ends the wait, and the other calls
            // keep their order.
            seconds = std::numeric_limits<float>::infinity();
        }
        Schedule(kCoroutineNextFrameMode, seconds);
        return;
    }
    if (core != nullptr && CoroutineIsA(klass, core->waitForFixedUpdate))
    {
        ++m_RefCount;
        Schedule(kRunFixedFrameRate, 0.0f);
        return;
    }
    if (core != nullptr && CoroutineIsA(klass, core->waitForEndOfFrame))
    {
        ++m_RefCount;
        Schedule(kEndOfFrame, -1.0f);
        return;
    }
    if (CoroutineIsA(klass, common.iEnumerator))
    {
        ++m_RefCount;
        bool started = false;
        Coroutine* nested = m_Owner->StartCoroutine(value, nullptr, &started);
        if (!started)
        {
            // Refused or threw at once: this coroutine is not resumed, and
            // the reference taken for its wake-up goes with it.
            Release(this);
            return;
        }
        if (nested != nullptr)
        {
            nested->m_Nested = true;
            m_Nested = true;
            nested->m_ContinueWhenFinished = this;
            m_WaitingFor = nested;
            return;
        }
        if (m_Owner != nullptr)
            Schedule(kCoroutineNextFrameMode, 0.0f);
        else
            Release(this);
        return;
    }
    if (core != nullptr && CoroutineIsA(klass, core->coroutine))
    {
        Coroutine* other = static_cast<Coroutine*>(ScriptingObjectGetNativePtr(value));
        if (other != nullptr)
        {
            if (other->m_Done)
            {
                ContinueCoroutine(m_Owner, this);
                return;
            }
            if (other->m_ContinueWhenFinished == nullptr)
            {
                ++m_RefCount;
                other->m_ContinueWhenFinished = this;
                m_WaitingFor = other;
                return;
            }
            DebugStringToFile("Another coroutine is already waiting for this coroutine!\nCurrently only one coroutine can wait for another coroutine!",
                              kLogModeLog, ownerID);
            return;
        }
    }
    if (core != nullptr && CoroutineIsA(klass, core->asyncOperation))
    {
        AsyncOperation* operation = static_cast<AsyncOperation*>(ScriptingObjectGetNativePtr(value));
        if (operation != nullptr)
        {
            ++m_RefCount;
            if (operation->IsDone())
            {
                Schedule(kCoroutineNextFrameMode, 0.0f);
                return;
            }
            if (operation->HasCoroutineCallback())
            {
                DebugStringToFile("This asynchronous operation is already being yielded from another coroutine. An asynchronous operation can only be yielded once.",
                                  kLogModeError, ownerID);
                Schedule(kCoroutineNextFrameMode, 0.0f);
                return;
            }
            operation->SetCoroutineCallback(&ContinueCoroutine, m_Owner, this, &ReleaseCallback);
            if (m_AsyncOperation != nullptr)
                m_AsyncOperation->Release();
            operation->AddRef();
            m_AsyncOperation = operation;
            return;
        }
    }
    ++m_RefCount;
    Schedule(kCoroutineNextFrameMode, 0.0f);
}

// Starting

ScriptingMethodPtr CodeBehaviour::FindScriptMethod(const char* name) const
{
    ScriptingObjectPtr instance = GetInstance();
    if (name == nullptr || instance == nullptr)
        return nullptr;
    ScriptingClassPtr klass = ScriptingObjectGetClass(instance);
    if (LazyScriptMethodCache* cache = GetLazyScriptMethodCache())
    {
        ScriptingMethodPtr method = cache->Lookup(klass, name);
        return method != nullptr && ScriptingMethodIsInstance(method) ? method : nullptr;
    }
    return ScriptingFindMethod(klass, name, -1, kScriptingMethodInstanceOnly);
}

Coroutine* CodeBehaviour::StartCoroutine(ScriptingObjectPtr enumerator, ScriptingMethodPtr method, bool* success)
{
    *success = false;
    const ScriptingManagerClassTable& common = GetScriptingManagerClassTable();
    ScriptingMethodPtr moveNext = CoroutineEnumeratorOverride(enumerator, common.iEnumerator_MoveNext);
    ScriptingMethodPtr current = CoroutineEnumeratorOverride(enumerator, common.iEnumerator_get_Current);
    const char* methodName = method != nullptr ? ScriptingMethodGetName(method) : nullptr;
    if (moveNext == nullptr || current == nullptr)
    {
        if (methodName != nullptr)
            CoroutineLog(FormatString("Coroutine '%s' couldn't be started!", methodName), kLogModeLog, GetInstanceID());
        else
            DebugStringToFile("Coroutine couldn't be started!", kLogModeLog, GetInstanceID());
        return nullptr;
    }
    GameObject* gameObject = GetGameObjectPtr();
    if (gameObject == nullptr)
        return nullptr;
    if ((gameObject->GetActivationState() & (kGameObjectDeactivating | kGameObjectDeactivatingComponents)) != 0)
    {
        if (methodName != nullptr)
            CoroutineLog(FormatString("Coroutine '%s' couldn't be started because the game object '%s' is being deactivated!",
                                      methodName, gameObject->GetName()),
                         kLogModeError, GetInstanceID());
        else
            CoroutineLog(FormatString("Coroutine couldn't be started because the game object '%s' is being deactivated!",
                                      gameObject->GetName()),
                         kLogModeError, GetInstanceID());
        return nullptr;
    }

    Coroutine* coroutine = NUVEX_NEW(Coroutine, kMemScriptingNativeRuntime)();
    coroutine->m_RefCount = 1;
    coroutine->m_Enumerator.AcquireStrongCached(enumerator);
    coroutine->m_Method = method;
    coroutine->m_MoveNext = moveNext;
    coroutine->m_Current = current;
    coroutine->m_Owner = this;
    m_Coroutines.Append(*coroutine);

    bool threw = false;
    if (!Coroutine::Run(coroutine, &threw))
    {
        *success = !threw;
        return nullptr;
    }
    const int32_t before = coroutine->m_RefCount;
    Coroutine::Release(coroutine);
    *success = before > 1 || !threw;
    return before > 1 ? coroutine : nullptr;
}

ScriptingObjectPtr CodeBehaviour::CreateCoroutineHandle(Coroutine* coroutine)
{
    if (coroutine == nullptr)
        return nullptr;
    const CoreScriptingClasses* core = GetCoreScriptingClasses();
    ScriptingObjectPtr handle = core != nullptr && core->coroutine != nullptr ? ScriptingObjectNew(core->coroutine) : nullptr;
    if (handle == nullptr)
        return nullptr;
    coroutine->m_ReferencedByScript = true;
    ScriptingObjectSetNativePtr(handle, coroutine);
    return handle;
}

ScriptingObjectPtr CodeBehaviour::StartCoroutineManaged(const char* name, ScriptingObjectPtr argument)
{
    if (name == nullptr)
        return nullptr;
    if (!IsGameObjectActive())
    {
        CoroutineLog(FormatString("Coroutine '%s' couldn't be started because the the game object '%s' is inactive!", name,
                                  CoroutineGameObjectName(*this)),
                     kLogModeError, GetInstanceID());
        return nullptr;
    }
    ScriptingMethodPtr method = FindScriptMethod(name);
    if (method == nullptr)
    {
        CoroutineLog(FormatString("Coroutine '%s' couldn't be started!", name), kLogModeError, GetInstanceID());
        return nullptr;
    }
    return CreateCoroutineHandle(CallMethodMaybeCoroutine(method, argument));
}

ScriptingObjectPtr CodeBehaviour::StartCoroutineManaged2(ScriptingObjectPtr enumerator)
{
    if (!IsGameObjectActive())
    {
        CoroutineLog(FormatString("Coroutine couldn't be started because the the game object '%s' is inactive!",
                                  CoroutineGameObjectName(*this)),
                     kLogModeError, GetInstanceID());
        return nullptr;
    }
    bool started = false;
    return CreateCoroutineHandle(StartCoroutine(enumerator, nullptr, &started));
}

Coroutine* CodeBehaviour::CallMethodMaybeCoroutine(ScriptingMethodPtr method, ScriptingObjectPtr argument)
{
    ScriptingObjectPtr instance = GetInstance();
    if (instance == nullptr || method == nullptr)
        return nullptr;
    ScriptingExceptionPtr exception = nullptr;
    ScriptingObjectPtr result = nullptr;
    if (argument == nullptr && ScriptingMethodGetParamCount(method) == 1 &&
        !ScriptingClassIsValueType(ScriptingClassFromType(ScriptingMethodGetParamType(method, 0))))
    {
        // A message sent without a value reaches a method of one reference
        // parameter with null, as SendMessage promises.
        ScriptMethodCall call;
        call.InitWithObjectAndMethod(instance, method);
        call.instanceID = GetInstanceID();
        call.AddObject(nullptr);
        result = InvokeScriptMethod(call, &exception);
    }
    else
    {
        result = InvokeMethodWithArgument(method, argument, &exception);
    }
    // The method was script code: the behaviour may be gone.
    if (result == nullptr || exception != nullptr || ScriptingObjectGetNativePtr(instance) != this)
        return nullptr;
    return TryStartCoroutineFromResult(method, result);
}

Coroutine* CodeBehaviour::TryStartCoroutineFromResult(ScriptingMethodPtr method, ScriptingObjectPtr result)
{
    if (result == nullptr || !MethodReturnsEnumerator(method))
        return nullptr;
    bool started = false;
    return StartCoroutine(result, method, &started);
}

ScriptingObjectPtr CodeBehaviour::InvokeMethodWithArgument(ScriptingMethodPtr method, ScriptingObjectPtr argument,
                                                           ScriptingExceptionPtr* exception)
{
    *exception = nullptr;
    ScriptingObjectPtr instance = GetInstance();
    if (instance == nullptr || method == nullptr)
        return nullptr;
    ScriptMethodCall call;
    call.InitWithObjectAndMethod(instance, method);
    call.instanceID = GetInstanceID();
    const int32_t parameters = ScriptingMethodGetParamCount(method);
    if (parameters == 0)
        return InvokeScriptMethod(call, exception);
    if (argument == nullptr || parameters > 1)
    {
        const char* name = ScriptingMethodGetName(method);
        const core::string first = FormatString("Failed to call function %s of class %s\n", name, GetScriptClassName().c_str());
        const core::string second =
            argument == nullptr ? FormatString("Calling function %s with no parameters but the function requires %d.", name, parameters)
                                : FormatString("Calling function %s with 1 parameter but the function requires %d.", name, parameters);
        CoroutineLog(first + second, kLogModeError, GetInstanceID());
        return nullptr;
    }

    ScriptingTypePtr parameterType = ScriptingMethodGetParamType(method, 0);
    const int parameterCode = ScriptingTypeGetTypeCode(parameterType);
    ScriptingClassPtr parameterClass = ScriptingClassFromType(parameterType);
    ScriptingClassPtr argumentClass = ScriptingObjectGetClass(argument);
    const int argumentCode = ScriptingTypeGetTypeCode(ScriptingClassGetType(argumentClass));
    const bool argumentIsNumber =
        argumentCode == kScriptingTypeI4 || argumentCode == kScriptingTypeR4 || argumentCode == kScriptingTypeR8;
    const bool parameterIsNumber =
        parameterCode == kScriptingTypeI4 || parameterCode == kScriptingTypeR4 || parameterCode == kScriptingTypeR8;
    bool fits = true;
    if (parameterIsNumber && argumentIsNumber)
    {
        const void* boxed = ScriptingObjectUnbox(argument);
        double number = 0.0;
        if (argumentCode == kScriptingTypeI4)
            number = *static_cast<const int32_t*>(boxed);
        else if (argumentCode == kScriptingTypeR4)
            number = *static_cast<const float*>(boxed);
        else
            number = *static_cast<const double*>(boxed);
        if (parameterCode == kScriptingTypeI4)
            call.AddInt(argumentCode == kScriptingTypeI4 ? *static_cast<const int32_t*>(boxed) : static_cast<int32_t>(number));
        else if (parameterCode == kScriptingTypeR4)
            call.AddFloat(argumentCode == kScriptingTypeR4 ? *static_cast<const float*>(boxed) : static_cast<float>(number));
        else
            call.AddDouble(number);
    }
    else if (parameterCode == kScriptingTypeObject)
        call.AddObject(argument);
    else if (parameterCode == kScriptingTypeString)
    {
        fits = argumentCode == kScriptingTypeString;
        if (fits)
            call.AddObject(argument);
    }
    else if (parameterClass != nullptr && ScriptingClassIsValueType(parameterClass))
    {
        fits = argumentClass == parameterClass;
        if (fits)
            call.AddStruct(ScriptingObjectUnbox(argument));
    }
    else
    {
        fits = parameterClass != nullptr && !parameterIsNumber && ScriptingClassIsSubclassOf(argumentClass, parameterClass);
        if (fits)
            call.AddObject(argument);
    }
    if (fits)
        return InvokeScriptMethod(call, exception);

    // The script side converts what the engine cannot.
    const CoreScriptingClasses* core = GetCoreScriptingClasses();
    if (core == nullptr || core->setupCoroutine_InvokeMember == nullptr)
        return nullptr;
    ScriptMethodCall member;
    member.InitWithMethod(core->setupCoroutine_InvokeMember);
    member.AddObject(instance);
    member.AddString(ScriptingMethodGetName(method));
    member.AddObject(argument);
    member.instanceID = GetInstanceID();
    return InvokeScriptMethod(member, exception);
}

// Stopping

void CodeBehaviour::StopCoroutineInternal(Coroutine* coroutine)
{
    if (coroutine->m_Owner != nullptr)
        coroutine->m_Owner->m_Coroutines.Remove(*coroutine);
    coroutine->m_Owner = nullptr;
    if (Coroutine* waitedFor = coroutine->m_WaitingFor)
    {
        waitedFor->m_ContinueWhenFinished = nullptr;
        coroutine->m_WaitingFor = nullptr;
        if (coroutine->m_Nested && waitedFor->m_Nested && waitedFor->m_Owner != nullptr)
            CoroutineCancelWakeUps(*waitedFor->m_Owner, &CoroutineMatchesRecord, waitedFor);
        Coroutine::Release(coroutine);
        return;
    }
    if (AsyncOperation* operation = coroutine->m_AsyncOperation)
    {
        // The operation must not call back into a record it no longer owns.
        if (operation->GetCallbackUserData() == coroutine)
        {
            operation->SetCoroutineCallback(nullptr, nullptr, nullptr, nullptr);
            Coroutine::Release(coroutine);
        }
    }
}

void CodeBehaviour::StopCoroutineByName(const char* name)
{
    if (name == nullptr)
        return;
    CoroutineCancelWakeUps(*this, &CoroutineMatchesName, const_cast<char*>(name));
    for (Coroutine* coroutine = m_Coroutines.first; coroutine != nullptr; coroutine = coroutine->m_Next)
    {
        const char* methodName = CoroutineMethodName(*coroutine);
        if (methodName != nullptr && strcmp(methodName, name) == 0)
        {
            StopCoroutineInternal(coroutine);
            return;
        }
    }
}

void CodeBehaviour::StopCoroutineByEnumerator(ScriptingObjectPtr enumerator)
{
    if (enumerator == nullptr)
        return;
    CoroutineCancelWakeUps(*this, &CoroutineMatchesEnumerator, enumerator);
    for (Coroutine* coroutine = m_Coroutines.first; coroutine != nullptr; coroutine = coroutine->m_Next)
    {
        if (coroutine->GetEnumerator() == enumerator)
        {
            StopCoroutineInternal(coroutine);
            return;
        }
    }
}

void CodeBehaviour::StopCoroutineByHandle(Coroutine* coroutine)
{
    if (coroutine == nullptr)
        return;
    CoroutineCancelWakeUps(*this, &CoroutineMatchesRecord, coroutine);
    // A record whose last wake-up that was finished it is kept only for its
    // script handle: nothing is left to detach.
    StopCoroutineInternal(coroutine);
}

void CodeBehaviour::StopAllCoroutines()
{
    if (m_Coroutines.IsEmpty())
        return;
    if (DelayedCallManager* delayedCalls = GetDelayedCallManager())
        delayedCalls->CancelCallDelayed(GetInstanceID(), &Coroutine::ContinueCoroutine);
    while (!m_Coroutines.IsEmpty())
        StopCoroutineInternal(m_Coroutines.first);
}

void CodeBehaviour::DetachCoroutines()
{
    while (!m_Coroutines.IsEmpty())
        StopCoroutineInternal(m_Coroutines.first);
}

// Invoke

void ScriptingInvokeDelayed(CodeBehaviour& behaviour, const char* name, float time, float repeatRate)
{
    DelayedCallManager* delayedCalls = GetDelayedCallManager();
    if (delayedCalls == nullptr)
        return;
    char* copy = nullptr;
    if (name != nullptr)
    {
        const size_t length = strlen(name) + 1;
        copy = static_cast<char*>(NUVEX_MALLOC(kMemScriptingNativeRuntime, length));
        memcpy(copy, name, length);
    }
    delayedCalls->CallDelayed(&InvokeNamedMethodCallback, behaviour.GetInstanceID(), copy, &InvokeNamedMethodFreeName,
                              kInvokeDelayedMode, time, repeatRate);
}

void ScriptingCancelInvoke(CodeBehaviour& behaviour, const char* name)
{
    if (name == nullptr)
        return;
    if (DelayedCallManager* delayedCalls = GetDelayedCallManager())
        delayedCalls->CancelCallDelayed(behaviour.GetInstanceID(), &InvokeNamedMethodCallback, &InvokeNamedMethodMatches,
                                        const_cast<char*>(name));
}

void ScriptingCancelInvoke(CodeBehaviour& behaviour)
{
    if (DelayedCallManager* delayedCalls = GetDelayedCallManager())
        delayedCalls->CancelCallDelayed(behaviour.GetInstanceID(), &InvokeNamedMethodCallback);
}

bool ScriptingIsInvoking(CodeBehaviour& behaviour, const char* name)
{
    DelayedCallManager* delayedCalls = GetDelayedCallManager();
    if (name == nullptr || delayedCalls == nullptr)
        return false;
    return delayedCalls->HasDelayedCall(behaviour.GetInstanceID(), &InvokeNamedMethodCallback, &InvokeNamedMethodMatches,
                                        const_cast<char*>(name));
}

bool ScriptingIsInvoking(CodeBehaviour& behaviour)
{
    DelayedCallManager* delayedCalls = GetDelayedCallManager();
    return delayedCalls != nullptr && delayedCalls->HasDelayedCall(behaviour.GetInstanceID(), &InvokeNamedMethodCallback);
}
