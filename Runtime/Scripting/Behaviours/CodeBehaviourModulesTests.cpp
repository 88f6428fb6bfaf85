#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <vector>
#include "Runtime/BaseClasses/MessageIdentifiers.h"
#include "Runtime/GenericBinding/AnimationBinding.h"
#include "Runtime/GenericBinding/CustomAnimationBindings.h"
#include "Runtime/Scripting/Behaviours/CodeBehaviourTestFixture.h"

// Script classes of the module hook tests.
namespace ScriptComponentTest
{
class RenderTexture : public Object
{
};
class ImageEffectOpaque : public ScriptingAttribute
{
};
class ImageEffectTransformsToLDR : public ScriptingAttribute
{
};
class Effect : public CodeBehaviour
{
public:
    void Start() { RecordScriptCall(m_CachedPtr, "Start"); }
    void OnRenderImage(RenderTexture* source, RenderTexture* destination)
    {
        (void)source;
        (void)destination;
        RecordScriptCall(m_CachedPtr, "OnRenderImage");
    }
    void OnRenderObject() { RecordScriptCall(m_CachedPtr, "OnRenderObject"); }
    void OnGUI() { RecordScriptCall(m_CachedPtr, "OnGUI"); }
    void OnAudioFilterRead(ScriptingArrayOf<float>* data, int32_t channels)
    {
        (void)data;
        (void)channels;
        RecordScriptCall(m_CachedPtr, "OnAudioFilterRead");
    }
};
class Bumper : public CodeBehaviour
{
public:
    void OnCollisionEnter(ScriptingObject* c) { RecordScriptCall(m_CachedPtr, c != nullptr ? "OnCollisionEnter(set)" : "OnCollisionEnter(null)"); }
    void OnCollisionEnter2D(ScriptingObject* c)
    {
        RecordScriptCall(m_CachedPtr, c != nullptr ? "OnCollisionEnter2D(set)" : "OnCollisionEnter2D(null)");
    }
};
class OpaqueEffect : public Effect
{
public:
    void OnRenderImage(RenderTexture* source, RenderTexture* destination) { Effect::OnRenderImage(source, destination); }
};
} // namespace ScriptComponentTest

#define MODULE_HOOK_TEST_CORE "NuvexEngine.CoreModule.dll"
#define MODULE_HOOK_TEST_GAME "ScriptComponent.Tests.dll"
NUVEX_SCRIPT_CLASS(ScriptComponentTest::RenderTexture, ScriptComponentTest::Object, MODULE_HOOK_TEST_CORE, "NuvexEngine", "RenderTexture");
NUVEX_SCRIPT_CLASS(ScriptComponentTest::ImageEffectOpaque, ScriptingAttribute, MODULE_HOOK_TEST_CORE, "NuvexEngine", "ImageEffectOpaque");
NUVEX_SCRIPT_CLASS(ScriptComponentTest::ImageEffectTransformsToLDR, ScriptingAttribute, MODULE_HOOK_TEST_CORE, "NuvexEngine",
                   "ImageEffectTransformsToLDR");
NUVEX_SCRIPT_CLASS(ScriptComponentTest::Effect, ScriptComponentTest::CodeBehaviour, MODULE_HOOK_TEST_GAME, "Scripts", "Effect");
NUVEX_SCRIPT_METHOD(ScriptComponentTest::Effect, Start);
NUVEX_SCRIPT_METHOD(ScriptComponentTest::Effect, OnRenderImage);
NUVEX_SCRIPT_METHOD(ScriptComponentTest::Effect, OnRenderObject);
NUVEX_SCRIPT_METHOD(ScriptComponentTest::Effect, OnGUI);
NUVEX_SCRIPT_METHOD(ScriptComponentTest::Effect, OnAudioFilterRead);
NUVEX_SCRIPT_CLASS(ScriptComponentTest::Bumper, ScriptComponentTest::CodeBehaviour, MODULE_HOOK_TEST_GAME, "Scripts", "Bumper");
NUVEX_SCRIPT_METHOD(ScriptComponentTest::Bumper, OnCollisionEnter);
NUVEX_SCRIPT_METHOD(ScriptComponentTest::Bumper, OnCollisionEnter2D);
NUVEX_SCRIPT_CLASS(ScriptComponentTest::OpaqueEffect, ScriptComponentTest::Effect, MODULE_HOOK_TEST_GAME, "Scripts", "OpaqueEffect");
NUVEX_SCRIPT_METHOD(ScriptComponentTest::OpaqueEffect, OnRenderImage);
NUVEX_SCRIPT_METHOD_ATTRIBUTE(ScriptComponentTest::OpaqueEffect, "OnRenderImage", ScriptComponentTest::ImageEffectOpaque);
NUVEX_SCRIPT_METHOD_ATTRIBUTE(ScriptComponentTest::OpaqueEffect, "OnRenderImage", ScriptComponentTest::ImageEffectTransformsToLDR);
#undef MODULE_HOOK_TEST_CORE
#undef MODULE_HOOK_TEST_GAME

namespace
{
using namespace scriptcomponenttests;

// What the fake modules were asked.
struct ModuleHookFilter
{
    Object* behaviour;
    bool toLDR;
    int32_t stage;
};
struct ModuleHookLog
{
    Object* camera = nullptr;
    std::vector<ModuleHookFilter> filters;
    int guiStatesMade = 0;
    int guiStatesReleased = 0;
    int filtersMade = 0;
    int filtersReleased = 0;
    std::vector<bool> bypasses;
};
ModuleHookLog s_ModuleHookLog;
int s_ModuleHookGUIState = 0;
int s_ModuleHookAudioFilter = 0;
int s_ModuleHookAudioOutput = 0;
const AnimationValueType kModuleHookBoolValue{"bool"};

ScriptComponentModuleHooks ModuleHookFakes()
{
    ScriptComponentModuleHooks hooks;
    hooks.findCamera = [](GameObject&) { return s_ModuleHookLog.camera; };
    hooks.addImageFilter = [](Object&, Object* behaviour, ScriptComponentModuleHooks::ImageFilterCallback callback, bool toLDR,
                              int32_t stage) {
        EXPECT_EQ(callback, &CodeBehaviour::RenderImageFilter);
        s_ModuleHookLog.filters.push_back({behaviour, toLDR, stage});
    };
    hooks.removeImageFilter = [](Object&, Object* behaviour, ScriptComponentModuleHooks::ImageFilterCallback) {
        auto& filters = s_ModuleHookLog.filters;
        filters.erase(std::remove_if(filters.begin(), filters.end(), [&](const ModuleHookFilter& f) { return f.behaviour == behaviour; }),
                      filters.end());
    };
    hooks.runOnGUI = [](void*& state, const void*, ScriptingObjectPtr instance, ScriptingMethodPtr onGUI, int32_t) -> int32_t {
        if (state == nullptr)
        {
            state = &s_ModuleHookGUIState;
            ++s_ModuleHookLog.guiStatesMade;
        }
        ScriptingExceptionPtr exception = nullptr;
        ScriptingInvokeMethod(onGUI, instance, nullptr, &exception);
        return 7;
    };
    hooks.releaseGUIState = [](void*) { ++s_ModuleHookLog.guiStatesReleased; };
    hooks.createAudioCustomFilter = [](CodeBehaviour&) -> void* {
        ++s_ModuleHookLog.filtersMade;
        return &s_ModuleHookAudioFilter;
    };
    hooks.getAudioFilterOutput = [](void*) -> void* { return &s_ModuleHookAudioOutput; };
    hooks.setAudioFilterBypass = [](void*, bool bypass) { s_ModuleHookLog.bypasses.push_back(bypass); };
    hooks.releaseAudioCustomFilter = [](void*) { ++s_ModuleHookLog.filtersReleased; };
    hooks.animationBoolValueType = []() { return &kModuleHookBoolValue; };
    return hooks;
}

class ModuleHookTest : public ScriptComponentFixture
{
protected:
    void SetUp() override
    {
        ScriptComponentFixture::SetUp();
        s_ModuleHookLog = ModuleHookLog();
        m_GameObject = MakeGameObject("Cam");
        s_ModuleHookLog.camera = &TransformOf(*m_GameObject);  // stands for the game object's Camera
    }
    void TearDown() override
    {
        ScriptComponentFixture::TearDown();
        s_ModuleHookLog = ModuleHookLog();
    }
    GameObject* m_GameObject = nullptr;
};

TEST_F(ModuleHookTest, AbsentModulesLeaveTheBehaviourWithNothingToDo)
{
    CodeBehaviour* effect = Load<Scripts::Effect>(m_GameObject);
    EXPECT_EQ(effect->DoGUI(nullptr), 0);
    EXPECT_EQ(effect->GetOrCreateAudioCustomFilter(), nullptr);
    EXPECT_EQ(effect->GetAudioCustomFilterOutput(), nullptr);
    effect->SetAudioFilterBypass(true);
    EXPECT_EQ(FindCustomAnimationBinding(TypeOf<CodeBehaviour>()), nullptr);
    TakeCalls();
    effect->CallOnRenderObject();
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"Cam.Start", "Cam.OnRenderObject"}));
    m_GameObject->Deactivate(0);
    effect->CallOnRenderObject();
    EXPECT_TRUE(TakeCalls().empty()) << "inactive: no OnRenderObject";
}

TEST_F(ModuleHookTest, EachBehaviourWithOnRenderImageGetsItsOwnFilter)
{
    SetScriptComponentModuleHooks(ModuleHookFakes());
    CodeBehaviour* plain = Load<Scripts::Effect>(m_GameObject);
    CodeBehaviour* opaque = Load<Scripts::OpaqueEffect>(m_GameObject);
    CodeBehaviour* none = Load<Scripts::Recorder>(m_GameObject);
    (void)none;
    ASSERT_EQ(s_ModuleHookLog.filters.size(), 2u);
    EXPECT_EQ(s_ModuleHookLog.filters[0].behaviour, plain);
    EXPECT_EQ(s_ModuleHookLog.filters[0].stage, 1);
    EXPECT_FALSE(s_ModuleHookLog.filters[0].toLDR);
    EXPECT_EQ(s_ModuleHookLog.filters[1].behaviour, opaque);
    EXPECT_EQ(s_ModuleHookLog.filters[1].stage, 0);
    EXPECT_TRUE(s_ModuleHookLog.filters[1].toLDR);
    plain->SetEnabled(false);
    ASSERT_EQ(s_ModuleHookLog.filters.size(), 1u);
    EXPECT_EQ(s_ModuleHookLog.filters[0].behaviour, opaque);

    TakeCalls();
    CodeBehaviour::RenderImageFilter(opaque, nullptr, nullptr);
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"Cam.Start", "Cam.OnRenderImage"}));
}

TEST_F(ModuleHookTest, GUIStateIsMadeOnceAndReleasedWithTheBehaviour)
{
    SetScriptComponentModuleHooks(ModuleHookFakes());
    CodeBehaviour* effect = Load<Scripts::Effect>(m_GameObject);
    TakeCalls();
    EXPECT_EQ(effect->DoGUI(nullptr), 7);
    EXPECT_EQ(effect->DoGUI(nullptr), 7);
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"Cam.Start", "Cam.OnGUI", "Cam.OnGUI"}));
    EXPECT_EQ(s_ModuleHookLog.guiStatesMade, 1);
    CodeBehaviour* recorder = Load<Scripts::Recorder>(m_GameObject);
    EXPECT_EQ(recorder->DoGUI(nullptr), 0) << "no OnGUI";
    DestroyObjectImmediateInternal(effect);
    EXPECT_EQ(s_ModuleHookLog.guiStatesReleased, 1);
}

TEST_F(ModuleHookTest, AudioFilterIsMadeForOnAudioFilterReadOnAnActiveGameObject)
{
    SetScriptComponentModuleHooks(ModuleHookFakes());
    CodeBehaviour* effect = Load<Scripts::Effect>(m_GameObject);
    EXPECT_EQ(s_ModuleHookLog.filtersMade, 1);
    EXPECT_EQ(s_ModuleHookLog.bypasses, (std::vector<bool>{false})) << "added: not bypassed";
    EXPECT_EQ(effect->GetOrCreateAudioCustomFilter(), &s_ModuleHookAudioFilter);
    EXPECT_EQ(effect->GetAudioCustomFilterOutput(), &s_ModuleHookAudioOutput);
    effect->SetEnabled(false);
    EXPECT_EQ(s_ModuleHookLog.bypasses, (std::vector<bool>{false, true}));
    EXPECT_EQ(s_ModuleHookLog.filtersMade, 1);
    CodeBehaviour* recorder = Load<Scripts::Recorder>(m_GameObject);
    EXPECT_EQ(recorder->GetOrCreateAudioCustomFilter(), nullptr);
    EXPECT_EQ(recorder->GetAudioCustomFilterOutput(), nullptr);
    DestroyObjectImmediateInternal(effect);
    EXPECT_EQ(s_ModuleHookLog.filtersReleased, 1);
}

TEST_F(ModuleHookTest, EnabledFlagAnimatesThroughItsBindingWithThresholds)
{
    SetScriptComponentModuleHooks(ModuleHookFakes());
    int32_t kind = 0;
    const IAnimationBinding* binding = FindCustomAnimationBinding(TypeOf<CodeBehaviour>(), &kind);
    ASSERT_NE(binding, nullptr);
    EXPECT_EQ(kind, 24);
    CodeBehaviour* effect = Load<Scripts::Effect>(m_GameObject);
    BoundCurve curve;
    EXPECT_EQ(BindCustomAnimationProperty(*effect, "m_Enabled", false, curve), &kModuleHookBoolValue);
    EXPECT_EQ(BindCustomAnimationProperty(*effect, "m_Enabled", true, curve), nullptr) << "never for object references";
    EXPECT_EQ(BindCustomAnimationProperty(*effect, "m_Other", false, curve), nullptr);
    ASSERT_EQ(BindCustomAnimationProperty(*effect, "m_Enabled", false, curve), &kModuleHookBoolValue);
    struct Case
    {
        float value;
        bool enabled;
    };
    const Case cases[] = {{0.0005f, false}, {0.002f, true}, {-0.0005f, false}, {-0.002f, true}, {0.0f, false}, {1.0f, true}};
    for (const Case& c : cases)
    {
        binding->SetFloatValue(curve, c.value);
        EXPECT_EQ(effect->GetEnabled(), c.enabled) << c.value;
        EXPECT_EQ(binding->GetFloatValue(curve), c.enabled ? 1.0f : 0.0f);
    }
    SetScriptComponentModuleHooks(ScriptComponentModuleHooks());
    EXPECT_EQ(FindCustomAnimationBinding(TypeOf<CodeBehaviour>()), nullptr) << "module gone: binding removed";
}
TEST_F(ModuleHookTest, CollisionMessagesCarryThePhysicsModulesScriptObjects)
{
    CodeBehaviour* bumper = Load<Scripts::Bumper>(m_GameObject);
    (void)bumper;
    int contact = 0;
    MessageData collision(static_cast<void*>(&contact), nullptr);
    TakeCalls();
    SendMessage(*m_GameObject, kOnCollisionEnter, collision);
    SendMessage(*m_GameObject, kOnCollisionEnter2D, collision);
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"Cam.OnCollisionEnter(null)", "Cam.OnCollisionEnter2D(null)"})) << "no physics modules";

    static ScriptingObjectPtr s_Made = nullptr;
    static void* s_Seen = nullptr;
    s_Made = ScriptNew<Scripts::Object>();
    ScriptComponentModuleHooks hooks;
    hooks.makeScriptCollision = [](void* native) {
        s_Seen = native;
        return s_Made;
    };
    SetScriptComponentModuleHooks(hooks);
    SendMessage(*m_GameObject, kOnCollisionEnter, collision);
    SendMessage(*m_GameObject, kOnCollisionEnter2D, collision);
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"Cam.OnCollisionEnter(set)", "Cam.OnCollisionEnter2D(null)"}));
    EXPECT_EQ(s_Seen, &contact);
    s_Made = nullptr;
}
TEST_F(ModuleHookTest, AfterAddComponentResetSetsUpOnlyWhenAsked)
{
    CodeBehaviour* recorder = Make<CodeBehaviour>();
    m_GameObject->AppendComponentPair(recorder);
    recorder->SetScriptClass(ScriptingClassOf<Scripts::Recorder>(), nullptr);
    TakeCalls();
    recorder->AfterAddComponentReset(false);
    EXPECT_TRUE(TakeCalls().empty()) << "no script Reset in play mode, no set-up";
    recorder->AfterAddComponentReset(true);
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"Cam.__internalAwake", "Cam.Awake", "Cam.OnEnable"}));
}
} // namespace
