// The script JSON utility against raw RapidJSON on the same data: an object
// holding a 10,000-float array and an array of 1,000 nested structs (two
// ints each). ToJsonInternal against building the same document directly
// and writing it; FromJsonInternal of that text against an in-situ parse and
// a walk of the document into the same object. Target: within 2x. Prints
// the ratios after the runs.
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>
#include "Modules/JSONSerialize/JSONRapidJson.h"
#include "Modules/JSONSerialize/JsonUtility.h"
#include "Runtime/Allocator/MemoryManager.h"
#include "Runtime/BaseClasses/CoreTypeRegistration.h"
#include "Runtime/BaseClasses/NativeTypeRegistry.h"
#include "Runtime/Scripting/Serialization/ScriptFieldTestClassRegistrations.h"
#include "Runtime/Threads/Thread.h"
#include "Runtime/Utilities/InitCleanupCallbacks.h"

namespace ScriptFieldTest::Game
{
class JsonBenchHolder : public ScriptingObject  // serializable
{
public:
    ScriptingArrayOf<float>* values;
    ScriptingArrayOf<Point>* points;
};
}  // namespace ScriptFieldTest::Game

NUVEX_SCRIPT_CLASS(ScriptFieldTest::Game::JsonBenchHolder, ScriptingObject, "ScriptFieldTest.Game.dll", "Game", "JsonBenchHolder",
                   kScriptingClassSerializable);
NUVEX_SCRIPT_FIELD(ScriptFieldTest::Game::JsonBenchHolder, values);
NUVEX_SCRIPT_FIELD(ScriptFieldTest::Game::JsonBenchHolder, points);

namespace
{
using namespace ScriptFieldTest;
constexpr int kJsonBenchFloats = 10000;
constexpr int kJsonBenchStructs = 1000;

struct JsonBenchData
{
    Game::JsonBenchHolder* holder = nullptr;
    ScriptingGCHandle handle;
    std::string text;
};

JsonBenchData& JsonBenchSetUp()
{
    static JsonBenchData s_Data;
    if (s_Data.holder != nullptr)
        return s_Data;
    Thread::SetMainThreadID();
    GetMemoryManager().InitializeMainThread();
    ExecuteInitializations();
    RegisterCoreValueTypes();
    RegisterObjectModelClasses();
    InitializeDerivedFromInfo();
    InstallScriptFieldTables();
    BuildJSONTransferBackends();
    Game::JsonBenchHolder* holder = ScriptNew<Game::JsonBenchHolder>();
    holder->values = ScriptNewArray<float>(kJsonBenchFloats);
    for (int i = 0; i < kJsonBenchFloats; ++i)
        (*holder->values)[i] = static_cast<float>(i) * 0.25f;
    holder->points = ScriptNewArray<Game::Point>(kJsonBenchStructs);
    for (int i = 0; i < kJsonBenchStructs; ++i)
        (*holder->points)[i] = Game::Point{i, -i};
    s_Data.holder = holder;
    s_Data.handle = ScriptingGCHandleNew(holder, false);
    s_Data.text = ScriptingStringToUtf8(ToJsonInternal(holder, false));
    return s_Data;
}

void JsonToJsonInternal(benchmark::State& state)
{
    JsonBenchData& data = JsonBenchSetUp();
    for (auto _ : state)
        benchmark::DoNotOptimize(ToJsonInternal(data.holder, false));
}
BENCHMARK(JsonToJsonInternal)->Unit(benchmark::kMillisecond);

void JsonRawWrite(benchmark::State& state)
{
    JsonBenchData& data = JsonBenchSetUp();
    for (auto _ : state)
    {
        JSONPoolAllocator pool;
        JSONDocument document(&pool);
        document.SetObject();
        JSONValue values(rapidjson::kArrayType);
        for (int i = 0; i < kJsonBenchFloats; ++i)
            values.PushBack(JSONValue(static_cast<double>((*data.holder->values)[i])), pool);
        JSONValue points(rapidjson::kArrayType);
        for (int i = 0; i < kJsonBenchStructs; ++i)
        {
            JSONValue point(rapidjson::kObjectType);
            point.AddMember("x", (*data.holder->points)[i].x, pool);
            point.AddMember("y", (*data.holder->points)[i].y, pool);
            points.PushBack(point, pool);
        }
        document.AddMember("values", values, pool);
        document.AddMember("points", points, pool);
        JSONStringBuffer buffer;
        rapidjson::Writer<JSONStringBuffer, rapidjson::UTF8<>, rapidjson::UTF8<>, JSONTempAllocator> writer(buffer);
        document.Accept(writer);
        benchmark::DoNotOptimize(ScriptingStringNewWithLength(buffer.GetString(), buffer.GetSize()));
    }
}
BENCHMARK(JsonRawWrite)->Unit(benchmark::kMillisecond);

void JsonFromJsonInternal(benchmark::State& state)
{
    JsonBenchData& data = JsonBenchSetUp();
    ScriptingStringPtr text = ScriptingStringNew(data.text.c_str());
    ScriptingGCHandle keep = ScriptingGCHandleNew(text, false);
    for (auto _ : state)
        benchmark::DoNotOptimize(FromJsonInternal(text, data.holder, nullptr));
    ScriptingGCHandleFree(keep);
}
BENCHMARK(JsonFromJsonInternal)->Unit(benchmark::kMillisecond);

void JsonRawRead(benchmark::State& state)
{
    JsonBenchData& data = JsonBenchSetUp();
    ScriptingStringPtr text = ScriptingStringNew(data.text.c_str());
    ScriptingGCHandle keep = ScriptingGCHandleNew(text, false);
    for (auto _ : state)
    {
        // The same work as the utility's: the text out of the managed
        // string, a private copy parsed in place, then the walk.
        const std::string utf8 = ScriptingStringToUtf8(text);
        core::string copy(utf8.c_str(), utf8.size());
        JSONPoolAllocator pool;
        JSONDocument document(&pool);
        document.ParseInsitu<rapidjson::kParseIterativeFlag | rapidjson::kParseNanAndInfFlag>(copy.data());
        Game::JsonBenchHolder* holder = data.holder;
        auto values = document.FindMember("values");
        if (values != document.MemberEnd() && values->value.IsArray())
        {
            const int count = static_cast<int>(values->value.Size());
            if (holder->values == nullptr || holder->values->Length() != count)
                holder->values = ScriptNewArray<float>(count);
            for (int i = 0; i < count; ++i)
                (*holder->values)[i] = static_cast<float>(values->value[i].GetDouble());
        }
        auto points = document.FindMember("points");
        if (points != document.MemberEnd() && points->value.IsArray())
        {
            const int count = static_cast<int>(points->value.Size());
            if (holder->points == nullptr || holder->points->Length() != count)
                holder->points = ScriptNewArray<Game::Point>(count);
            for (int i = 0; i < count; ++i)
            {
                const JSONValue& point = points->value[i];
                auto x = point.FindMember("x");
                auto y = point.FindMember("y");
                if (x != point.MemberEnd())
                    (*holder->points)[i].x = x->value.GetInt();
                if (y != point.MemberEnd())
                    (*holder->points)[i].y = y->value.GetInt();
            }
        }
        benchmark::DoNotOptimize(holder);
    }
    ScriptingGCHandleFree(keep);
}
BENCHMARK(JsonRawRead)->Unit(benchmark::kMillisecond);

class JsonBenchRatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            m_Milliseconds[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    void PrintRatios()
    {
        PrintRatio("ToJsonInternal / raw RapidJSON document and writer", "JsonToJsonInternal", "JsonRawWrite");
        PrintRatio("FromJsonInternal / raw RapidJSON in-situ parse and walk", "JsonFromJsonInternal", "JsonRawRead");
    }

private:
    void PrintRatio(const char* what, const char* ours, const char* peer)
    {
        const double a = m_Milliseconds[ours];
        const double b = m_Milliseconds[peer];
        if (b > 0)
            printf("%s, %d floats and %d structs: %.2fx (%.3f ms vs %.3f ms; target within 2x)\n", what, kJsonBenchFloats,
                   kJsonBenchStructs, a / b, a, b);
    }
    std::map<std::string, double> m_Milliseconds;
};
}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    JsonBenchRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    return 0;
}
