// Script components and the modules that call into scripts: the camera's
// image filters (OnRenderImage), the render loop (OnRenderObject), the
// immediate-mode GUI (OnGUI), the audio mixer's custom filter
// (OnAudioFilterRead) and the animation binding of the enabled flag. Each
// module is reached through ScriptComponentModuleHooks; an absent module
// leaves its hooks null and the behaviour answers as having nothing to do.
#include <cstring>
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/GenericBinding/AnimationBinding.h"
#include "Runtime/GenericBinding/CustomAnimationBindings.h"
#include "Runtime/Scripting/Behaviours/CodeBehaviour.h"
#include "Runtime/Scripting/Behaviours/CodeScriptCache.h"
#include "Runtime/Scripting/CoreScriptingClasses.h"
#include "Runtime/Scripting/ScriptMethodCall.h"
#include "Runtime/Scripting/ScriptingApi.h"

namespace
{
// The custom binding kind of script components.
constexpr int32_t kCodeBehaviourBindingKind = 24;
// Curve values within this of 0 switch the behaviour off.
constexpr float kCodeBehaviourEnabledThreshold = 0.001f;
const char kCodeBehaviourEnabledAttribute[] = "m_Enabled";

// Image filter stages of the camera.
constexpr int32_t kImageFilterOpaque = 0;
constexpr int32_t kImageFilterDefault = 1;
constexpr int32_t kImageFilterAfterScale = 2;

bool CodeBehaviourMethodHasAttribute(ScriptingMethodPtr method, ScriptingClassPtr attribute)
{
    return attribute != nullptr && ScriptingMethodHasAttribute(method, attribute);
}

// Binds exactly one attribute, "m_Enabled", as a bool; stateless.
class CodeBehaviourPropertyBinding final : public IAnimationBinding
{
public:
    float GetFloatValue(const BoundCurve& curve) const override
    {
        return static_cast<CodeBehaviour*>(curve.targetObject)->GetEnabled() ? 1.0f : 0.0f;
    }
    void SetFloatValue(const BoundCurve& curve, float value) const override
    {
        const bool enabled = value < -kCodeBehaviourEnabledThreshold || value > kCodeBehaviourEnabledThreshold;
        static_cast<CodeBehaviour*>(curve.targetObject)->SetEnabled(enabled);
    }
    void SetObjectReferenceValue(const BoundCurve&, int32_t) const override {}
    int32_t GetObjectReferenceValue(const BoundCurve&) const override { return 0; }
    bool GenerateBinding(const char* attributePath, bool isObjectReference, GenericBinding& out) const override
    {
        if (isObjectReference || attributePath == nullptr || strcmp(attributePath, kCodeBehaviourEnabledAttribute) != 0)
            return false;
        out.attribute = 0;
        out.isObjectReference = 0;
        return true;
    }
    const AnimationValueType* BindValue(Object& target, const GenericBinding& binding, uint32_t& outPropertyIndex) const override
    {
        (void)target;
        const ScriptComponentModuleHooks& hooks = GetScriptComponentModuleHooks();
        if (binding.isObjectReference != 0 || hooks.animationBoolValueType == nullptr)
            return nullptr;
        outPropertyIndex = 0;
        return hooks.animationBoolValueType();
    }
};

CodeBehaviourPropertyBinding s_CodeBehaviourPropertyBinding;
bool s_CodeBehaviourBindingRegistered = false;
} // namespace

void UpdateCodeBehaviourAnimationBinding()
{
    const bool wanted = GetScriptComponentModuleHooks().animationBoolValueType != nullptr;
    if (wanted == s_CodeBehaviourBindingRegistered)
        return;
    s_CodeBehaviourBindingRegistered = wanted;
    RegisterCustomAnimationBinding(TypeOf<CodeBehaviour>(), kCodeBehaviourBindingKind,
                                   wanted ? &s_CodeBehaviourPropertyBinding : nullptr);
}

void ReleaseCodeBehaviourAnimationBinding()
{
    if (!s_CodeBehaviourBindingRegistered)
        return;
    s_CodeBehaviourBindingRegistered = false;
    RegisterCustomAnimationBinding(TypeOf<CodeBehaviour>(), kCodeBehaviourBindingKind, nullptr);
}

// Image effects

void CodeBehaviour::RegisterImageEffect()
{
    const ScriptComponentModuleHooks& hooks = GetScriptComponentModuleHooks();
    GameObject* gameObject = GetGameObjectPtr();
    ScriptingMethodPtr onRenderImage = m_Methods != nullptr ? m_Methods[kSlotOnRenderImage] : nullptr;
    if (onRenderImage == nullptr || gameObject == nullptr || hooks.findCamera == nullptr || hooks.addImageFilter == nullptr)
        return;
    Object* camera = hooks.findCamera(*gameObject);
    if (camera == nullptr)
        return;
    const CoreScriptingClasses* core = GetCoreScriptingClasses();
    const bool toLDR = core != nullptr && CodeBehaviourMethodHasAttribute(onRenderImage, core->imageEffectTransformsToLDR);
    int32_t stage = kImageFilterDefault;
    if (core != nullptr && CodeBehaviourMethodHasAttribute(onRenderImage, core->imageEffectOpaque))
        stage = kImageFilterOpaque;
    else if (core != nullptr && CodeBehaviourMethodHasAttribute(onRenderImage, core->imageEffectAfterScale))
        stage = kImageFilterAfterScale;
    hooks.addImageFilter(*camera, this, &RenderImageFilter, toLDR, stage);
}

void CodeBehaviour::RemoveImageEffect()
{
    const ScriptComponentModuleHooks& hooks = GetScriptComponentModuleHooks();
    GameObject* gameObject = GetGameObjectPtr();
    if (gameObject == nullptr || hooks.findCamera == nullptr || hooks.removeImageFilter == nullptr)
        return;
    if (Object* camera = hooks.findCamera(*gameObject))
        hooks.removeImageFilter(*camera, this, &RenderImageFilter);
}

void CodeBehaviour::RenderImageFilter(Object* behaviour, Object* source, Object* destination)
{
    CodeBehaviour& self = *static_cast<CodeBehaviour*>(behaviour);
    ScriptingObjectPtr instance = self.GetInstance();
    if (instance == nullptr)
        return;
    self.CallStartIfNeeded();
    if (ScriptingObjectGetNativePtr(instance) != &self)
        return;
    ScriptingMethodPtr method = self.GetMethod(kSlotOnRenderImage);
    if (method == nullptr)
        return;
    ScriptMethodCall call;
    call.InitWithObjectAndMethod(instance, method);
    call.instanceID = self.GetInstanceID();
    call.AddObject(source != nullptr ? source->GetOrCreateManagedWrapper() : nullptr);
    call.AddObject(destination != nullptr ? destination->GetOrCreateManagedWrapper() : nullptr);
    ScriptingExceptionPtr exception = nullptr;
    InvokeScriptMethod(call, &exception);
}

void CodeBehaviour::CallOnRenderObject()
{
    ScriptingObjectPtr instance = GetInstance();
    if (instance == nullptr)
        return;
    CallStartIfNeeded();
    if (ScriptingObjectGetNativePtr(instance) != this)
        return;
    if (HasMethod(kSlotOnRenderObject) && IsGameObjectActive())
        InvokeMethod(instance, m_Methods[kSlotOnRenderObject]);
}

// GUI

int32_t CodeBehaviour::DoGUI(const void* layoutArguments)
{
    ScriptingObjectPtr instance = GetInstance();
    if (instance == nullptr || !HasMethod(kSlotOnGUI))
        return 0;
    const ScriptComponentModuleHooks& hooks = GetScriptComponentModuleHooks();
    if (hooks.runOnGUI == nullptr)
        return 0;
    CallStartIfNeeded();
    if (ScriptingObjectGetNativePtr(instance) != this)
        return 0;
    return hooks.runOnGUI(m_GUIState, layoutArguments, instance, m_Methods[kSlotOnGUI], GetInstanceID());
}

// Audio

void* CodeBehaviour::GetOrCreateAudioCustomFilter()
{
    const ScriptComponentModuleHooks& hooks = GetScriptComponentModuleHooks();
    if (hooks.createAudioCustomFilter == nullptr)
        return nullptr;
    if (m_AudioFilter == nullptr && HasMethod(kSlotOnAudioFilterRead) && IsGameObjectActive())
        m_AudioFilter = hooks.createAudioCustomFilter(*this);
    return m_AudioFilter;
}

void* CodeBehaviour::GetAudioCustomFilterOutput() const
{
    const ScriptComponentModuleHooks& hooks = GetScriptComponentModuleHooks();
    if (m_AudioFilter == nullptr || hooks.getAudioFilterOutput == nullptr)
        return nullptr;
    return hooks.getAudioFilterOutput(m_AudioFilter);
}

void CodeBehaviour::SetAudioFilterBypass(bool bypass)
{
    const ScriptComponentModuleHooks& hooks = GetScriptComponentModuleHooks();
    if (hooks.setAudioFilterBypass == nullptr)
        return;
    if (void* filter = GetOrCreateAudioCustomFilter())
        hooks.setAudioFilterBypass(filter, bypass);
}

void CodeBehaviour::ReleaseModuleRecords()
{
    const ScriptComponentModuleHooks& hooks = GetScriptComponentModuleHooks();
    if (m_GUIState != nullptr && hooks.releaseGUIState != nullptr)
        hooks.releaseGUIState(m_GUIState);
    m_GUIState = nullptr;
    if (m_AudioFilter != nullptr && hooks.releaseAudioCustomFilter != nullptr)
        hooks.releaseAudioCustomFilter(m_AudioFilter);
    m_AudioFilter = nullptr;
}
