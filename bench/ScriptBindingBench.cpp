// The native bindings against the engine calls they wrap, in one run:
// - the transform's position getter and setter bindings against
//   Transform::GetPosition and SetPosition called directly;
// - GetComponent by engine type through the component query (the binding
//   "NuvexEngine.GameObject::GetComponent") against
//   GameObject::FindComponentOfType.
// Target: each binding within 1.5x of its peer. Prints the ratios after the
// runs.
#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/ManagerContext.h"
#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/BaseClasses/NativeTypeRegistry.h"
#include "Runtime/BaseClasses/Object.h"
#include "Runtime/Behaviour/Behaviour.h"
#include "Runtime/Interfaces/RegistrationLists.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Math/Vector3.h"
#include "Runtime/ScriptBindings/BindingConventions.h"
#include "Runtime/ScriptBindings/GameObjectBindings.h"
#include "Runtime/ScriptBindings/TransformBindings.h"
#include "Runtime/Scripting/Behaviours/CodeBehaviour.h"
#include "Runtime/Scripting/CodeManager.h"
#include "Runtime/Scripting/ScriptClass.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Utilities/InitCleanupCallbacks.h"

namespace BindingBench
{
class FacadeMarker : public ScriptingObject
{
};
class Object : public ScriptingObject
{
public:
    void* m_CachedPtr;
    int32_t m_InstanceID;
};
class GameObject : public Object
{
};
class Component : public Object
{
};
class Transform : public Component
{
};
class Behaviour : public Component
{
};
class CodeBehaviour : public Behaviour
{
};
class Fielder : public CodeBehaviour
{
};
} // namespace BindingBench

#define BINDING_BENCH_CORE "NuvexEngine.CoreModule.dll"
NUVEX_SCRIPT_CLASS(BindingBench::FacadeMarker, ScriptingObject, "NuvexEngine.dll", "NuvexEngine", "BindingBenchFacade");
NUVEX_SCRIPT_CLASS(BindingBench::Object, ScriptingObject, BINDING_BENCH_CORE, "NuvexEngine", "Object");
NUVEX_SCRIPT_FIELD(BindingBench::Object, m_CachedPtr);
NUVEX_SCRIPT_FIELD(BindingBench::Object, m_InstanceID);
NUVEX_SCRIPT_CLASS(BindingBench::GameObject, BindingBench::Object, BINDING_BENCH_CORE, "NuvexEngine", "GameObject");
NUVEX_SCRIPT_CLASS(BindingBench::Component, BindingBench::Object, BINDING_BENCH_CORE, "NuvexEngine", "Component");
NUVEX_SCRIPT_CLASS(BindingBench::Transform, BindingBench::Component, BINDING_BENCH_CORE, "NuvexEngine", "Transform");
NUVEX_SCRIPT_CLASS(BindingBench::Behaviour, BindingBench::Component, BINDING_BENCH_CORE, "NuvexEngine", "Behaviour");
NUVEX_SCRIPT_CLASS(BindingBench::CodeBehaviour, BindingBench::Behaviour, BINDING_BENCH_CORE, "NuvexEngine", "CodeBehaviour");
NUVEX_SCRIPT_CLASS(BindingBench::Fielder, BindingBench::CodeBehaviour, "Bench.Bindings.dll", "Bench", "Fielder");
#undef BINDING_BENCH_CORE

namespace
{
bool BindingBenchQuiet(int, const char*, va_list)
{
    return false;
}

template<typename T>
T* BindingBenchMake()
{
    return static_cast<T*>(ProduceObject(TypeOf<T>(), TypeOf<T>(), 0, kMemBaseObject, kCreateObjectDefault));
}

// A game object of a batter: its transform (under a parent, so world values
// compose), a script, and a behaviour-derived script third, which the
// component query looks for by the engine type Behaviour... after the
// transform.
struct BindingBenchScene
{
    ::GameObject* gameObject = nullptr;
    ::Transform* transform = nullptr;
    ScriptingObjectPtr gameObjectWrapper = nullptr;
    ScriptingObjectPtr transformWrapper = nullptr;
    ScriptingSystemTypeObjectPtr behaviourType = nullptr;
};

BindingBenchScene& StartBindingBench()
{
    static BindingBenchScene s_Scene;
    if (s_Scene.gameObject != nullptr)
        return s_Scene;
    SetLogConsoleCallback(&BindingBenchQuiet);  // the core table reports every class the bench lacks
    ExecuteInitializations();
    RegisterAllNativeClasses();
    InitializeDerivedFromInfo();
    GetMessageHandler().Initialize(TypeOf<::Object>());
    InitializeManagerSlotClasses();
    CallInitializeClass();
    CallPostInitializeClass();
    GetMessageHandler().ResolveCallbacks();
    CodeManager* manager = BindingBenchMake<CodeManager>();
    const char* names[] = {"NuvexEngine.dll", "NuvexEngine.CoreModule.dll", "Bench.Bindings.dll"};
    const int32_t types[] = {0, 2, 0};
    manager->SetAssemblies(names, types, 3);
    manager->PostLoadSetup(kDefaultPostLoadSetup);
    RegisterAllInternalCalls();
    SetLogConsoleCallback(nullptr);

    auto makeGameObject = [] {
        ::GameObject* go = BindingBenchMake<::GameObject>();
        go->AddComponentAtEnd(static_cast<Nuvex::Component*>(BindingBenchMake<::Transform>()));
        go->Activate();
        return go;
    };
    ::GameObject* parent = makeGameObject();
    s_Scene.gameObject = makeGameObject();
    s_Scene.transform = static_cast<::Transform*>(&s_Scene.gameObject->GetComponentAtIndex(0));
    s_Scene.transform->SetParent(static_cast<::Transform*>(&parent->GetComponentAtIndex(0)));
    CodeBehaviour* script = BindingBenchMake<CodeBehaviour>();
    s_Scene.gameObject->AppendComponentPair(script);
    script->SetScriptClass(ScriptingClassOf<BindingBench::Fielder>(), nullptr);
    script->PostLoadSetup(kDidLoadFromDisk);
    s_Scene.gameObjectWrapper = BindingWrapperOf(s_Scene.gameObject);
    s_Scene.transformWrapper = BindingWrapperOf(s_Scene.transform);
    s_Scene.behaviourType = ScriptingClassGetTypeObject(ScriptingClassOf<BindingBench::Behaviour>());
    return s_Scene;
}

void GetPositionDirect(benchmark::State& state)
{
    BindingBenchScene& scene = StartBindingBench();
    for (auto _ : state)
    {
        Vector3f position = scene.transform->GetPosition();
        benchmark::DoNotOptimize(position);
    }
}
BENCHMARK(GetPositionDirect);

void GetPositionBinding(benchmark::State& state)
{
    BindingBenchScene& scene = StartBindingBench();
    for (auto _ : state)
    {
        Vector3f position;
        Transform_Bindings::get_position_Injected(scene.transformWrapper, &position);
        benchmark::DoNotOptimize(position);
    }
}
BENCHMARK(GetPositionBinding);

void SetPositionDirect(benchmark::State& state)
{
    BindingBenchScene& scene = StartBindingBench();
    float x = 0.0f;
    for (auto _ : state)
    {
        x += 1.0f;
        scene.transform->SetPosition(Vector3f(x, 1.0f, 2.0f));
    }
}
BENCHMARK(SetPositionDirect);

void SetPositionBinding(benchmark::State& state)
{
    BindingBenchScene& scene = StartBindingBench();
    float x = 0.0f;
    for (auto _ : state)
    {
        x += 1.0f;
        const Vector3f position(x, 1.0f, 2.0f);
        Transform_Bindings::set_position_Injected(scene.transformWrapper, &position);
    }
}
BENCHMARK(SetPositionBinding);

void FindComponentOfTypeDirect(benchmark::State& state)
{
    BindingBenchScene& scene = StartBindingBench();
    for (auto _ : state)
    {
        Nuvex::Component* component = scene.gameObject->FindComponentOfType(TypeOf<Behaviour>());
        benchmark::DoNotOptimize(component);
    }
}
BENCHMARK(FindComponentOfTypeDirect);

void GetComponentBinding(benchmark::State& state)
{
    BindingBenchScene& scene = StartBindingBench();
    for (auto _ : state)
    {
        ScriptingObjectPtr component = GameObject_Bindings::GetComponent(scene.gameObjectWrapper, scene.behaviourType);
        benchmark::DoNotOptimize(component);
    }
}
BENCHMARK(GetComponentBinding);

// Prints binding / direct for each pair after the runs.
class BindingBenchRatioReporter : public benchmark::ConsoleReporter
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
        const char* pairs[][2] = {{"GetPositionBinding", "GetPositionDirect"},
                                  {"SetPositionBinding", "SetPositionDirect"},
                                  {"GetComponentBinding", "FindComponentOfTypeDirect"}};
        for (const auto& pair : pairs)
            if (m_Times.count(pair[0]) != 0 && m_Times.count(pair[1]) != 0 && m_Times[pair[1]] > 0.0)
                printf("%s / %s: %.2fx (target 1.5x or less)\n", pair[0], pair[1], m_Times[pair[0]] / m_Times[pair[1]]);
    }

private:
    std::map<std::string, double> m_Times;
};
} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    BindingBenchRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
