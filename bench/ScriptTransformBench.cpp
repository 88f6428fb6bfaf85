// The script API's transform members against the native Transform calls
// they end in, on the same 10,000 transforms (each under a parent, so world
// values compose) in one run: position, rotation and localScale, each read
// and written. Target: each script member within 1.5x of its native peer.
// Prints script / native for each pair after the runs.
#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/ManagerContext.h"
#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/BaseClasses/NativeTypeRegistry.h"
#include "Runtime/Interfaces/RegistrationLists.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Math/Quaternion.h"
#include "Runtime/Math/Vector3.h"
#include "Runtime/ScriptBindings/BindingConventions.h"
#include "Runtime/Scripting/CodeManager.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Utilities/InitCleanupCallbacks.h"
#include "ScriptApi/Core/Transform.h"

namespace ScriptTransformBenchClasses
{
// "NuvexEngine.dll", the facade: one class of its own so that it opens.
class FacadeMarker : public ScriptingObject
{
};
}  // namespace ScriptTransformBenchClasses
NUVEX_SCRIPT_CLASS(ScriptTransformBenchClasses::FacadeMarker, ScriptingObject, "NuvexEngine.dll", "NuvexEngine", "ScriptTransformBenchFacade");

namespace
{
constexpr int kScriptTransformBenchCount = 10000;

bool ScriptTransformBenchQuiet(int, const char*, va_list)
{
    return false;
}

template<typename T>
T* ScriptTransformBenchMake()
{
    return static_cast<T*>(ProduceObject(TypeOf<T>(), TypeOf<T>(), 0, kMemBaseObject, kCreateObjectDefault));
}

struct ScriptTransformBenchScene
{
    std::vector<::Transform*> natives;
    // Kept alive by their engine objects' strong handles.
    std::vector<NuvexEngine::Transform*> scripts;
};

ScriptTransformBenchScene& StartScriptTransformBench()
{
    static ScriptTransformBenchScene s_Scene;
    if (!s_Scene.natives.empty())
        return s_Scene;
    SetLogConsoleCallback(&ScriptTransformBenchQuiet);  // the core table reports every class the bench lacks
    ExecuteInitializations();
    RegisterAllNativeClasses();
    InitializeDerivedFromInfo();
    GetMessageHandler().Initialize(TypeOf<::Object>());
    InitializeManagerSlotClasses();
    CallInitializeClass();
    CallPostInitializeClass();
    GetMessageHandler().ResolveCallbacks();
    CodeManager* manager = ScriptTransformBenchMake<CodeManager>();
    const char* names[] = {"NuvexEngine.dll", "NuvexEngine.CoreModule.dll"};
    const int32_t types[] = {0, 2};
    manager->SetAssemblies(names, types, 2);
    manager->PostLoadSetup(kDefaultPostLoadSetup);
    RegisterAllInternalCalls();
    SetLogConsoleCallback(nullptr);

    auto makeTransform = [] {
        ::GameObject* go = ScriptTransformBenchMake<::GameObject>();
        ::Transform* transform = ScriptTransformBenchMake<::Transform>();
        go->AddComponentAtEnd(static_cast<Nuvex::Component*>(transform));
        go->Activate();
        return transform;
    };
    ::Transform* parent = makeTransform();
    parent->SetPosition(Vector3f(1.0f, 2.0f, 3.0f));
    for (int i = 0; i < kScriptTransformBenchCount; ++i)
    {
        ::Transform* transform = makeTransform();
        transform->SetParent(parent);
        s_Scene.natives.push_back(transform);
        s_Scene.scripts.push_back(static_cast<NuvexEngine::Transform*>(BindingWrapperOf(transform)));
    }
    return s_Scene;
}

void ScriptTransformBenchItems(benchmark::State& state)
{
    state.SetItemsProcessed(state.iterations() * kScriptTransformBenchCount);
}

void PositionGetNative(benchmark::State& state)
{
    ScriptTransformBenchScene& scene = StartScriptTransformBench();
    for (auto _ : state)
        for (::Transform* t : scene.natives)
        {
            Vector3f v = t->GetPosition();
            benchmark::DoNotOptimize(v);
        }
    ScriptTransformBenchItems(state);
}
BENCHMARK(PositionGetNative);

void PositionGetScript(benchmark::State& state)
{
    ScriptTransformBenchScene& scene = StartScriptTransformBench();
    for (auto _ : state)
        for (NuvexEngine::Transform* t : scene.scripts)
        {
            NuvexEngine::Vector3 v = t->get_position();
            benchmark::DoNotOptimize(v);
        }
    ScriptTransformBenchItems(state);
}
BENCHMARK(PositionGetScript);

void PositionSetNative(benchmark::State& state)
{
    ScriptTransformBenchScene& scene = StartScriptTransformBench();
    float x = 0.0f;
    for (auto _ : state)
    {
        x += 1.0f;
        for (::Transform* t : scene.natives)
            t->SetPosition(Vector3f(x, 1.0f, 2.0f));
    }
    ScriptTransformBenchItems(state);
}
BENCHMARK(PositionSetNative);

void PositionSetScript(benchmark::State& state)
{
    ScriptTransformBenchScene& scene = StartScriptTransformBench();
    float x = 0.0f;
    for (auto _ : state)
    {
        x += 1.0f;
        for (NuvexEngine::Transform* t : scene.scripts)
            t->set_position(NuvexEngine::Vector3(x, 1.0f, 2.0f));
    }
    ScriptTransformBenchItems(state);
}
BENCHMARK(PositionSetScript);

void RotationGetNative(benchmark::State& state)
{
    ScriptTransformBenchScene& scene = StartScriptTransformBench();
    for (auto _ : state)
        for (::Transform* t : scene.natives)
        {
            Quaternionf q = t->GetRotation();
            benchmark::DoNotOptimize(q);
        }
    ScriptTransformBenchItems(state);
}
BENCHMARK(RotationGetNative);

void RotationGetScript(benchmark::State& state)
{
    ScriptTransformBenchScene& scene = StartScriptTransformBench();
    for (auto _ : state)
        for (NuvexEngine::Transform* t : scene.scripts)
        {
            NuvexEngine::Quaternion q = t->get_rotation();
            benchmark::DoNotOptimize(q);
        }
    ScriptTransformBenchItems(state);
}
BENCHMARK(RotationGetScript);

void RotationSetNative(benchmark::State& state)
{
    ScriptTransformBenchScene& scene = StartScriptTransformBench();
    const Quaternionf turned(0.0f, 0.70710677f, 0.0f, 0.70710677f);
    for (auto _ : state)
        for (::Transform* t : scene.natives)
            t->SetRotation(turned);
    ScriptTransformBenchItems(state);
}
BENCHMARK(RotationSetNative);

void RotationSetScript(benchmark::State& state)
{
    ScriptTransformBenchScene& scene = StartScriptTransformBench();
    const NuvexEngine::Quaternion turned(0.0f, 0.70710677f, 0.0f, 0.70710677f);
    for (auto _ : state)
        for (NuvexEngine::Transform* t : scene.scripts)
            t->set_rotation(turned);
    ScriptTransformBenchItems(state);
}
BENCHMARK(RotationSetScript);

void LocalScaleGetNative(benchmark::State& state)
{
    ScriptTransformBenchScene& scene = StartScriptTransformBench();
    for (auto _ : state)
        for (::Transform* t : scene.natives)
        {
            Vector3f v = t->GetLocalScale();
            benchmark::DoNotOptimize(v);
        }
    ScriptTransformBenchItems(state);
}
BENCHMARK(LocalScaleGetNative);

void LocalScaleGetScript(benchmark::State& state)
{
    ScriptTransformBenchScene& scene = StartScriptTransformBench();
    for (auto _ : state)
        for (NuvexEngine::Transform* t : scene.scripts)
        {
            NuvexEngine::Vector3 v = t->get_localScale();
            benchmark::DoNotOptimize(v);
        }
    ScriptTransformBenchItems(state);
}
BENCHMARK(LocalScaleGetScript);

void LocalScaleSetNative(benchmark::State& state)
{
    ScriptTransformBenchScene& scene = StartScriptTransformBench();
    float s = 1.0f;
    for (auto _ : state)
    {
        s = s > 2.0f ? 1.0f : s + 0.01f;
        for (::Transform* t : scene.natives)
            t->SetLocalScale(Vector3f(s, s, s));
    }
    ScriptTransformBenchItems(state);
}
BENCHMARK(LocalScaleSetNative);

void LocalScaleSetScript(benchmark::State& state)
{
    ScriptTransformBenchScene& scene = StartScriptTransformBench();
    float s = 1.0f;
    for (auto _ : state)
    {
        s = s > 2.0f ? 1.0f : s + 0.01f;
        for (NuvexEngine::Transform* t : scene.scripts)
            t->set_localScale(NuvexEngine::Vector3(s, s, s));
    }
    ScriptTransformBenchItems(state);
}
BENCHMARK(LocalScaleSetScript);

// Prints script / native for each pair after the runs.
class ScriptTransformBenchRatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            m_Times[run.benchmark_name()] = run.GetAdjustedCPUTime();
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        for (const char* member : {"PositionGet", "PositionSet", "RotationGet", "RotationSet", "LocalScaleGet", "LocalScaleSet"})
        {
            const std::string script = std::string(member) + "Script";
            const std::string native = std::string(member) + "Native";
            if (m_Times.count(script) != 0 && m_Times.count(native) != 0 && m_Times[native] > 0.0)
                printf("%s / %s: %.2fx (target 1.5x or less)\n", script.c_str(), native.c_str(), m_Times[script] / m_Times[native]);
        }
    }

private:
    std::map<std::string, double> m_Times;
};
}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    ScriptTransformBenchRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
