// GetComponent<T> of the script API (the typed fast path: the result slot on
// the caller's stack, one native call) against the native component search
// it ends in, on the same 10,000 game objects in one run. Target: the script
// form within 1.5x of the native one. Prints script / native after the runs.
#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstdio>
#include <vector>
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/ManagerContext.h"
#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/BaseClasses/NativeTypeRegistry.h"
#include "Runtime/Interfaces/RegistrationLists.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/ScriptBindings/BindingConventions.h"
#include "Runtime/Scripting/CodeManager.h"
#include "Runtime/Scripting/ScriptingComponentQuery.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Utilities/InitCleanupCallbacks.h"
#include "ScriptApi/Core/GameObject.h"
#include "ScriptApi/Core/Transform.h"

namespace ScriptGetComponentBenchClasses
{
// "NuvexEngine.dll", the facade: one class of its own so that it opens.
class FacadeMarker : public ScriptingObject
{
};
}  // namespace ScriptGetComponentBenchClasses
NUVEX_SCRIPT_CLASS(ScriptGetComponentBenchClasses::FacadeMarker, ScriptingObject, "NuvexEngine.dll", "NuvexEngine", "ScriptGetComponentBenchFacade");

namespace
{
constexpr int kGetComponentBenchCount = 10000;

bool GetComponentBenchQuiet(int, const char*, va_list)
{
    return false;
}

template<typename T>
T* GetComponentBenchMake()
{
    return static_cast<T*>(ProduceObject(TypeOf<T>(), TypeOf<T>(), 0, kMemBaseObject, kCreateObjectDefault));
}

struct GetComponentBenchScene
{
    std::vector<::GameObject*> natives;
    // Kept alive by their engine objects' strong handles.
    std::vector<NuvexEngine::GameObject*> scripts;
    ScriptingSystemTypeObjectPtr transformType = nullptr;
};

GetComponentBenchScene& StartGetComponentBench()
{
    static GetComponentBenchScene s_Scene;
    if (!s_Scene.natives.empty())
        return s_Scene;
    SetLogConsoleCallback(&GetComponentBenchQuiet);  // the core table reports every class the bench lacks
    ExecuteInitializations();
    RegisterAllNativeClasses();
    InitializeDerivedFromInfo();
    GetMessageHandler().Initialize(TypeOf<::Object>());
    InitializeManagerSlotClasses();
    CallInitializeClass();
    CallPostInitializeClass();
    GetMessageHandler().ResolveCallbacks();
    CodeManager* manager = GetComponentBenchMake<CodeManager>();
    const char* names[] = {"NuvexEngine.dll", "NuvexEngine.CoreModule.dll"};
    const int32_t types[] = {0, 2};
    manager->SetAssemblies(names, types, 2);
    manager->PostLoadSetup(kDefaultPostLoadSetup);
    RegisterAllInternalCalls();
    SetLogConsoleCallback(nullptr);

    for (int i = 0; i < kGetComponentBenchCount; ++i)
    {
        ::GameObject* go = GetComponentBenchMake<::GameObject>();
        go->AddComponentAtEnd(static_cast<Nuvex::Component*>(GetComponentBenchMake<::Transform>()));
        go->Activate();
        s_Scene.natives.push_back(go);
        s_Scene.scripts.push_back(static_cast<NuvexEngine::GameObject*>(BindingWrapperOf(go)));
    }
    s_Scene.transformType = NuvexEngine::Component::TypeObjectOf<NuvexEngine::Transform>();
    return s_Scene;
}

void GetComponentBenchItems(benchmark::State& state)
{
    state.SetItemsProcessed(state.iterations() * kGetComponentBenchCount);
}

void GetComponentNative(benchmark::State& state)
{
    GetComponentBenchScene& scene = StartGetComponentBench();
    for (auto _ : state)
        for (::GameObject* go : scene.natives)
            benchmark::DoNotOptimize(ScriptingGetComponentFast(*go, scene.transformType));
    GetComponentBenchItems(state);
}
BENCHMARK(GetComponentNative);

void GetComponentScript(benchmark::State& state)
{
    GetComponentBenchScene& scene = StartGetComponentBench();
    for (auto _ : state)
        for (NuvexEngine::GameObject* go : scene.scripts)
            benchmark::DoNotOptimize(go->GetComponent<NuvexEngine::Transform>());
    GetComponentBenchItems(state);
}
BENCHMARK(GetComponentScript);

class GetComponentRatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
        {
            if (run.run_name.function_name == "GetComponentNative")
                m_Native = run.GetAdjustedRealTime();
            else if (run.run_name.function_name == "GetComponentScript")
                m_Script = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        if (m_Native > 0.0)
            std::printf("GetComponent<T> script / native search: %.2fx (target: within 1.5x)\n", m_Script / m_Native);
    }

private:
    double m_Native = 0.0;
    double m_Script = 0.0;
};
}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    GetComponentRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
