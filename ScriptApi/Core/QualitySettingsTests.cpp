#include <gtest/gtest.h>
#include <string>
#include "ScriptApi/Core/CoreTestSupport.h"
#include "ScriptApi/Core/QualitySettings.h"
#include "ScriptApi/Core/ReflectionProbe.h"

using NuvexEngine::Color;
using NuvexEngine::ReflectionProbe;
using ScriptApiTestSupport::RaisedBy;

namespace
{
// Stand-in natives: each appends "<name>(<arguments>) " to the trace.
std::string s_SettingsTrace;
int s_SettingsNativeObject;

void SettingsTestSetQualityLevel(int32_t index, bool apply)
{
    s_SettingsTrace += "SetQualityLevel(" + std::to_string(index) + "," + (apply ? "true" : "false") + ") ";
}
NuvexEngine::ColorSpace SettingsTestColorSpace()
{
    return NuvexEngine::ColorSpace::Linear;
}
bool SettingsTestFog()
{
    return true;
}
float SettingsTestFogStart()
{
    return 2.0f;
}
float SettingsTestFogEnd()
{
    return 30.0f;
}
float SettingsTestFogDensity()
{
    return 0.125f;
}
void SettingsTestFogColor(Color* out)
{
    *out = Color(0.25f, 0.5f, 0.75f, 1.0f);
}
void SettingsTestAmbient(const Color* value)
{
    s_SettingsTrace += "ambient(" + std::to_string(value->r) + "," + std::to_string(value->a) + ") ";
}
ScriptingObjectPtr SettingsTestGetSkybox()
{
    return nullptr;
}
void SettingsTestSetSkybox(NuvexEngine::Object* material)
{
    s_SettingsTrace += material != nullptr ? "skybox(material) " : "skybox(null) ";
}
// The instance natives raise the null-reference error for a null or
// destroyed receiver, as the engine's do.
void SettingsTestCheck(NuvexEngine::Object* self)
{
    if (self == nullptr || self->m_CachedPtr == nullptr)
        ScriptingRaiseEmptyNullReferenceException();
}
void SettingsTestIntensity(ReflectionProbe* self, float value)
{
    SettingsTestCheck(self);
    s_SettingsTrace += "intensity(" + std::to_string(value) + ") ";
}
void SettingsTestBakedTexture(ReflectionProbe* self, NuvexEngine::Object* texture)
{
    SettingsTestCheck(self);
    s_SettingsTrace += texture != nullptr ? "baked(texture) " : "baked(null) ";
}
void SettingsTestOrthographicSize(NuvexEngine::Projector* self, float value)
{
    SettingsTestCheck(self);
    s_SettingsTrace += "orthographicSize(" + std::to_string(value) + ") ";
}

class SettingsWrapperTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const struct
        {
            const char* name;
            const void* function;
        } natives[] = {
            {"NuvexEngine.QualitySettings::SetQualityLevel", reinterpret_cast<const void*>(&SettingsTestSetQualityLevel)},
            {"NuvexEngine.QualitySettings::get_activeColorSpace", reinterpret_cast<const void*>(&SettingsTestColorSpace)},
            {"NuvexEngine.RenderSettings::get_fog", reinterpret_cast<const void*>(&SettingsTestFog)},
            {"NuvexEngine.RenderSettings::get_fogStartDistance", reinterpret_cast<const void*>(&SettingsTestFogStart)},
            {"NuvexEngine.RenderSettings::get_fogEndDistance", reinterpret_cast<const void*>(&SettingsTestFogEnd)},
            {"NuvexEngine.RenderSettings::get_fogDensity", reinterpret_cast<const void*>(&SettingsTestFogDensity)},
            {"NuvexEngine.RenderSettings::get_fogColor_Injected", reinterpret_cast<const void*>(&SettingsTestFogColor)},
            {"NuvexEngine.RenderSettings::set_ambientLight_Injected", reinterpret_cast<const void*>(&SettingsTestAmbient)},
            {"NuvexEngine.RenderSettings::get_skybox", reinterpret_cast<const void*>(&SettingsTestGetSkybox)},
            {"NuvexEngine.RenderSettings::set_skybox", reinterpret_cast<const void*>(&SettingsTestSetSkybox)},
            {"NuvexEngine.ReflectionProbe::set_intensity", reinterpret_cast<const void*>(&SettingsTestIntensity)},
            {"NuvexEngine.ReflectionProbe::set_customBakedTexture", reinterpret_cast<const void*>(&SettingsTestBakedTexture)},
            {"NuvexEngine.Projector::set_orthographicSize", reinterpret_cast<const void*>(&SettingsTestOrthographicSize)},
        };
        for (const auto& native : natives)
            AddInternalCall(native.name, native.function);
        s_SettingsTrace.clear();
    }
    template<class T>
    static T* Live()
    {
        T* object = static_cast<T*>(ScriptingObjectNew(ScriptingClassOf<T>()));
        object->m_CachedPtr = &s_SettingsNativeObject;
        return object;
    }
};
}  // namespace

TEST_F(SettingsWrapperTest, QualityAndRenderSettingsForwardTheirArgumentsAndResults)
{
    NuvexEngine::QualitySettings::SetQualityLevel(-3, true);
    NuvexEngine::QualitySettings::SetQualityLevel(5, false);
    EXPECT_EQ(NuvexEngine::QualitySettings::get_activeColorSpace(), NuvexEngine::ColorSpace::Linear);
    EXPECT_TRUE(NuvexEngine::RenderSettings::get_fog());
    EXPECT_EQ(NuvexEngine::RenderSettings::get_fogStartDistance(), 2.0f);
    EXPECT_EQ(NuvexEngine::RenderSettings::get_fogEndDistance(), 30.0f);
    EXPECT_EQ(NuvexEngine::RenderSettings::get_fogDensity(), 0.125f);
    const Color fog = NuvexEngine::RenderSettings::get_fogColor();
    EXPECT_EQ(fog.g, 0.5f);
    EXPECT_EQ(fog.b, 0.75f);
    NuvexEngine::RenderSettings::set_ambientLight(Color(0.5f, 0.0f, 0.0f, 0.25f));
    EXPECT_EQ(NuvexEngine::RenderSettings::get_skybox(), nullptr);
    NuvexEngine::RenderSettings::set_skybox(Live<NuvexEngine::Object>());
    NuvexEngine::RenderSettings::set_skybox(nullptr);
    EXPECT_EQ(s_SettingsTrace, "SetQualityLevel(-3,true) SetQualityLevel(5,false) ambient(0.500000,0.250000) skybox(material) skybox(null) ");
}

TEST_F(SettingsWrapperTest, ProbeAndProjectorSettersReachTheirComponent)
{
    ReflectionProbe* probe = Live<ReflectionProbe>();
    probe->set_intensity(1.5f);
    probe->set_customBakedTexture(Live<NuvexEngine::Object>());
    probe->set_customBakedTexture(nullptr);
    Live<NuvexEngine::Projector>()->set_orthographicSize(4.0f);
    EXPECT_EQ(s_SettingsTrace, "intensity(1.500000) baked(texture) baked(null) orthographicSize(4.000000) ");

    ReflectionProbe* destroyed = Live<ReflectionProbe>();
    destroyed->m_CachedPtr = nullptr;
    EXPECT_EQ(RaisedBy([&] { destroyed->set_intensity(1.0f); }), "NullReferenceException: ");
}

namespace ReflectionProbeTest
{
std::string& ProbeTrace()
{
    static std::string trace;
    return trace;
}
class ProbeListener : public ScriptingObject
{
public:
    void OnChanged(ReflectionProbe* probe, ReflectionProbe::ReflectionProbeEvent event)
    {
        ProbeTrace() += std::string(probe != nullptr ? "changed(probe," : "changed(null,") + std::to_string(static_cast<int>(event)) + ") ";
    }
    void OnDefault(NuvexEngine::Object* cubemap) { ProbeTrace() += cubemap != nullptr ? "default(cubemap) " : "default(null) "; }
};
}  // namespace ReflectionProbeTest

NUVEX_SCRIPT_CLASS(ReflectionProbeTest::ProbeListener, ScriptingObject, "Assembly-CSharp.dll", "ReflectionProbeTest", "ProbeListener");
NUVEX_SCRIPT_METHOD(ReflectionProbeTest::ProbeListener, OnChanged);
NUVEX_SCRIPT_METHOD(ReflectionProbeTest::ProbeListener, OnDefault);

TEST_F(SettingsWrapperTest, ProbeCallbacksAreCalledOnlyWhenSet)
{
    using ReflectionProbeTest::ProbeListener;
    ReflectionProbeTest::ProbeTrace().clear();
    ReflectionProbe::reflectionProbeChanged = nullptr;
    ReflectionProbe::defaultReflectionSet = nullptr;
    ReflectionProbe* probe = Live<ReflectionProbe>();
    ReflectionProbe::CallReflectionProbeEvent(probe, ReflectionProbe::ReflectionProbeEvent::ReflectionProbeRemoved);
    ReflectionProbe::CallSetDefaultReflection(Live<NuvexEngine::Object>());
    EXPECT_EQ(ReflectionProbeTest::ProbeTrace(), "");

    auto* listener = ScriptNew<ProbeListener>();
    ReflectionProbe::reflectionProbeChanged = static_cast<ReflectionProbe::ProbeChangedCallback*>(ScriptingDelegateCreate(
        ScriptingClassOf<ReflectionProbe::ProbeChangedCallback>(), listener, ScriptingFindMethodByName(ScriptingClassOf<ProbeListener>(), "OnChanged")));
    ReflectionProbe::defaultReflectionSet = static_cast<ReflectionProbe::DefaultReflectionCallback*>(ScriptingDelegateCreate(
        ScriptingClassOf<ReflectionProbe::DefaultReflectionCallback>(), listener, ScriptingFindMethodByName(ScriptingClassOf<ProbeListener>(), "OnDefault")));
    ReflectionProbe::CallReflectionProbeEvent(probe, ReflectionProbe::ReflectionProbeEvent::ReflectionProbeRemoved);
    ReflectionProbe::CallSetDefaultReflection(nullptr);
    EXPECT_EQ(ReflectionProbeTest::ProbeTrace(), "changed(probe,1) default(null) ");
    ReflectionProbe::reflectionProbeChanged = nullptr;
    ReflectionProbe::defaultReflectionSet = nullptr;
}
