// Coroutines of script components: 10,000 coroutines that each yield null
// every frame, run for 100 frames (one frame per iteration: the dynamic
// delayed-call pass resumes every one of them), against 10,000 bare delayed
// calls that each schedule themselves again for the next frame (the floor:
// the same insert and removal per frame, no script call). Target: within 3x
// per resume. A resume allocates nothing managed: the iterator's frame is
// made once, MoveNext reports through an address rather than a boxed bool,
// and Current hands back the null it holds. Prints the ratio after the runs.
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
#include "Runtime/BaseClasses/Object.h"
#include "Runtime/DelayedCall/DelayedCallManager.h"
#include "Runtime/DelayedCall/FrameClock.h"
#include "Runtime/Interfaces/RegistrationLists.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Scripting/Behaviours/CodeBehaviour.h"
#include "Runtime/Scripting/CodeManager.h"
#include "Runtime/Scripting/ScriptClass.h"
#include "Runtime/Scripting/ScriptIterator.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Utilities/InitCleanupCallbacks.h"

namespace CoroutineBenchScripts
{
class Object : public ScriptingObject
{
public:
    void* m_CachedPtr;
    int32_t m_InstanceID;
};
class Component : public Object
{
};
class Behaviour : public Component
{
};
class CodeBehaviour : public Behaviour
{
};
class SetupCoroutine : public ScriptingObject
{
public:
    static void InvokeMoveNext(ScriptingObject* enumerator, void* result)
    {
        *static_cast<bool*>(result) = dynamic_cast<ScriptingIEnumerator*>(enumerator)->MoveNext();
    }
};
class Looper : public CodeBehaviour
{
public:
    ScriptingIEnumerator* Loop()
    {
        for (;;)
        {
            ++m_Steps;
            co_yield nullptr;
        }
    }
    int64_t m_Steps;
};
} // namespace CoroutineBenchScripts

#define COROUTINE_BENCH_CORE "NuvexEngine.CoreModule.dll"
NUVEX_SCRIPT_CLASS(CoroutineBenchScripts::Object, ScriptingObject, COROUTINE_BENCH_CORE, "NuvexEngine", "Object");
NUVEX_SCRIPT_FIELD(CoroutineBenchScripts::Object, m_CachedPtr);
NUVEX_SCRIPT_FIELD(CoroutineBenchScripts::Object, m_InstanceID);
NUVEX_SCRIPT_CLASS(CoroutineBenchScripts::Component, CoroutineBenchScripts::Object, COROUTINE_BENCH_CORE, "NuvexEngine", "Component");
NUVEX_SCRIPT_CLASS(CoroutineBenchScripts::Behaviour, CoroutineBenchScripts::Component, COROUTINE_BENCH_CORE, "NuvexEngine", "Behaviour");
NUVEX_SCRIPT_CLASS(CoroutineBenchScripts::CodeBehaviour, CoroutineBenchScripts::Behaviour, COROUTINE_BENCH_CORE, "NuvexEngine",
                   "CodeBehaviour");
NUVEX_SCRIPT_CLASS(CoroutineBenchScripts::SetupCoroutine, ScriptingObject, COROUTINE_BENCH_CORE, "NuvexEngine", "SetupCoroutine");
NUVEX_SCRIPT_METHOD(CoroutineBenchScripts::SetupCoroutine, InvokeMoveNext);
NUVEX_SCRIPT_CLASS(CoroutineBenchScripts::Looper, CoroutineBenchScripts::CodeBehaviour, "Bench.Scripts.dll", "Bench", "Looper");
NUVEX_SCRIPT_FIELD(CoroutineBenchScripts::Looper, m_Steps);
NUVEX_SCRIPT_METHOD(CoroutineBenchScripts::Looper, Loop);
#undef COROUTINE_BENCH_CORE

namespace
{
constexpr int kCoroutineBenchCount = 10000;
constexpr int kCoroutineBenchFrames = 100;

class CoroutineBenchClock : public IFrameClock
{
public:
    double GetFixedTime() const override { return time; }
    double GetFrameTime() const override { return time; }
    double GetCurrentTime() const override { return time; }
    int32_t GetFrameCount() const override { return frameCount; }
    void Advance()
    {
        ++frameCount;
        time += 1.0 / 60.0;
    }
    double time = 0.0;
    int32_t frameCount = 0;
};
CoroutineBenchClock s_CoroutineBenchClock;

bool CoroutineBenchQuiet(int, const char*, va_list)
{
    return false;
}

template<typename T>
T* CoroutineBenchMake()
{
    return static_cast<T*>(ProduceObject(TypeOf<T>(), TypeOf<T>(), 0, kMemBaseObject, kCreateObjectDefault));
}

// The object model, the script components, the delayed calls and a script
// manager over the bench's assemblies; one behaviour owns every coroutine.
CodeBehaviour* StartCoroutineBenchEngine()
{
    static CodeBehaviour* s_Behaviour = nullptr;
    if (s_Behaviour != nullptr)
        return s_Behaviour;
    SetLogConsoleCallback(&CoroutineBenchQuiet);  // the core table reports every class the bench lacks
    SetFrameClock(&s_CoroutineBenchClock);
    ExecuteInitializations();
    RegisterAllNativeClasses();
    InitializeDerivedFromInfo();
    GetMessageHandler().Initialize(TypeOf<::Object>());
    InitializeManagerSlotClasses();
    CallInitializeClass();
    CallPostInitializeClass();
    GetMessageHandler().ResolveCallbacks();
    SetManagerBySlot(kDelayedCallManagerSlot, CoroutineBenchMake<DelayedCallManager>());
    CodeManager* manager = CoroutineBenchMake<CodeManager>();
    const char* names[] = {"NuvexEngine.CoreModule.dll", "Bench.Scripts.dll"};
    const int32_t types[] = {0, 0};
    manager->SetAssemblies(names, types, 2);
    manager->PostLoadSetup(kDefaultPostLoadSetup);
    SetLogConsoleCallback(nullptr);

    GameObject* go = CoroutineBenchMake<GameObject>();
    go->AddComponentAtEnd(static_cast<Nuvex::Component*>(CoroutineBenchMake<Transform>()));
    go->Activate();
    s_Behaviour = CoroutineBenchMake<CodeBehaviour>();
    go->AppendComponentPair(s_Behaviour);
    s_Behaviour->SetScriptClass(ScriptingClassOf<CoroutineBenchScripts::Looper>(), nullptr);
    s_Behaviour->PostLoadSetup(kDidLoadFromDisk);
    return s_Behaviour;
}

void RunCoroutineBenchFrame()
{
    s_CoroutineBenchClock.Advance();
    GetDelayedCallManager()->Update(kRunDynamicFrameRate);
}

void CoroutinesYieldingNull(benchmark::State& state)
{
    CodeBehaviour* behaviour = StartCoroutineBenchEngine();
    auto* script = static_cast<CoroutineBenchScripts::Looper*>(behaviour->GetInstance());
    for (int i = 0; i < kCoroutineBenchCount; ++i)
    {
        bool started = false;
        behaviour->StartCoroutine(dynamic_cast<ScriptingObject*>(script->Loop()), nullptr, &started);
    }
    for (auto _ : state)
        RunCoroutineBenchFrame();
    state.SetItemsProcessed(state.iterations() * kCoroutineBenchCount);
    benchmark::DoNotOptimize(script->m_Steps);
    behaviour->StopAllCoroutines();
}
BENCHMARK(CoroutinesYieldingNull)->Iterations(kCoroutineBenchFrames)->Unit(benchmark::kMillisecond);

int32_t CoroutineBenchBareCall(Object* object, void* userData)
{
    ++*static_cast<int64_t*>(userData);
    GetDelayedCallManager()->CallDelayed(&CoroutineBenchBareCall, object->GetInstanceID(), userData, nullptr,
                                         kRunDynamicFrameRate + kWaitForNextFrame, 0.0f, 0.0f);
    return 0;
}

void BareDelayedCallsFloor(benchmark::State& state)
{
    CodeBehaviour* behaviour = StartCoroutineBenchEngine();
    static int64_t s_Calls = 0;
    for (int i = 0; i < kCoroutineBenchCount; ++i)
        GetDelayedCallManager()->CallDelayed(&CoroutineBenchBareCall, behaviour->GetInstanceID(), &s_Calls, nullptr,
                                             kRunDynamicFrameRate + kWaitForNextFrame, 0.0f, 0.0f);
    for (auto _ : state)
        RunCoroutineBenchFrame();
    state.SetItemsProcessed(state.iterations() * kCoroutineBenchCount);
    benchmark::DoNotOptimize(s_Calls);
    GetDelayedCallManager()->CancelCallDelayed(behaviour->GetInstanceID(), &CoroutineBenchBareCall);
}
BENCHMARK(BareDelayedCallsFloor)->Iterations(kCoroutineBenchFrames)->Unit(benchmark::kMillisecond);

class CoroutineRatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (run.run_type != Run::RT_Aggregate)
                m_Milliseconds[run.run_name.function_name] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    void PrintRatio()
    {
        const double coroutines = m_Milliseconds["CoroutinesYieldingNull"];
        const double floor = m_Milliseconds["BareDelayedCallsFloor"];
        if (floor <= 0.0)
            return;
        printf("Coroutine resume / bare delayed call: %.2fx (%.1f ns vs %.1f ns per resume; target within 3x)\n",
               coroutines / floor, coroutines * 1e6 / kCoroutineBenchCount, floor * 1e6 / kCoroutineBenchCount);
    }

private:
    std::map<std::string, double> m_Milliseconds;
};
} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    CoroutineRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio();
    return 0;
}
