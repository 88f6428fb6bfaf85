// The transfer backends on 100,000 game objects, each with a transform,
// against their peers on the same work in the same run:
// - Nuvex/WriteRead: every object written through the sequential write
//   backend into one stream, then read back through the sequential read
//   backend (each object over its own range of the stream), against
//   Peer/WriteRead: memcpy of each object's bytes into the stream and back
//   out (the physical limit of moving those bytes object by object);
// - Nuvex/Write and Nuvex/Read: each half alone, against Peer/Write and
//   Peer/Read, memcpy of each object's bytes in that direction;
// - Nuvex/WriteRead/PlainRecords: the same bytes through the same backends
//   into plain records of the same layout, without the object model's work
//   (name strings, reference lookups, the transform's hierarchy block);
// - Nuvex/TreeRead: every object read through the type trees its class
//   builds, the game object's with its layer field stored under an old name
//   the class registered, against Peer/TreeRead: the sequential read of the
//   same bytes.
// Prints engine time / peer time after the usual table (medians of three).
#include "bench/PeerRatioReporter.h"
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>
#include "Runtime/Allocator/MemoryManager.h"
#include "Runtime/BaseClasses/CoreTypeRegistration.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/ManagerContext.h"
#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/BaseClasses/NativeTypeRegistry.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Serialize/GenerateTypeTree.h"
#include "Runtime/Serialize/BlockMemoryCacheWriter.h"
#include "Runtime/Serialize/MemoryCacherReadBlocks.h"
#include "Runtime/Serialize/SequentialReadTransfer.h"
#include "Runtime/Serialize/SequentialWriteTransfer.h"
#include "Runtime/Serialize/SerializedFieldRenames.h"
#include "Runtime/Serialize/StandardConverters.h"
#include "Runtime/Serialize/TypeTree.h"
#include "Runtime/Serialize/TypeTreeReadTransfer.h"
#include "Runtime/Threads/Thread.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Transform/TransformRegistration.h"
#include "Runtime/Utilities/InitCleanupCallbacks.h"

namespace
{
constexpr size_t kTransferBenchPairs = 100000;

bool TransferBenchSilence(int, const char*, va_list)
{
    return false;
}

// One stored object: where its bytes lie in the stream.
struct TransferBenchSpan
{
    Object* object;
    uint64_t start;
    uint64_t size;
};

// Plain records of the game object's and the transform's layouts (links
// included, as instance IDs).
struct TransferBenchReference
{
    int32_t fileID = 0;
    int64_t pathID = 0;
    static const char* GetTypeString() { return "PPtr<Object>"; }
    template<typename TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(fileID, "m_FileID");
        transfer.Transfer(pathID, "m_PathID");
    }
};

struct TransferBenchPlainGameObject
{
    dynamic_array<TransferBenchReference> components{kMemTempAlloc};
    uint32_t layer = 0;
    core::string name{kMemTempAlloc};
    uint16_t tag = 0;
    bool active = false;
    template<typename TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(components, "m_Component");
        transfer.Align();
        transfer.Transfer(layer, "m_Layer");
        transfer.Transfer(name, "m_Name");
        transfer.Transfer(tag, "m_Tag");
        transfer.Transfer(active, "m_IsActive");
    }
};

struct TransferBenchPlainTransform
{
    TransferBenchReference gameObject;
    Quaternionf rotation{0, 0, 0, 1};
    Vector3f position{0, 0, 0};
    Vector3f scale{1, 1, 1};
    dynamic_array<TransferBenchReference> children{kMemTempAlloc};
    TransferBenchReference father;
    template<typename TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(gameObject, "m_GameObject");
        transfer.Transfer(rotation, "m_LocalRotation");
        transfer.Transfer(position, "m_LocalPosition");
        transfer.Transfer(scale, "m_LocalScale");
        transfer.Transfer(children, "m_Children");
        transfer.Align();
        transfer.Transfer(father, "m_Father");
    }
};

struct TransferBenchWorld
{
    std::vector<TransferBenchSpan> spans;
    // The stream in blocks, kept across passes as cloning keeps its writer.
    BlockMemoryCacheWriter stream{kMemTempAlloc};
    BlockMemoryCacheWriter plainStream{kMemTempAlloc};
    TypeTree gameObjectTree{kMemTempAlloc};
    TypeTree transformTree{kMemTempAlloc};
    std::vector<TransferBenchPlainGameObject> plainGameObjects;
    std::vector<TransferBenchPlainTransform> plainTransforms;
};

template<typename T>
T* TransferBenchMake()
{
    return static_cast<T*>(ProduceObject(TypeOf<T>(), TypeOf<T>(), 0, kMemBaseObject, kCreateObjectDefault));
}

// Writes every object into the stream, each starting at a multiple of 4;
// records the spans.
void TransferBenchWriteAll(TransferBenchWorld& world)
{
    SequentialWriteTransfer write(0);
    CachedBlockWriter& cursor = write.GetCachedWriter();
    cursor.InitWrite(world.stream);
    for (TransferBenchSpan& span : world.spans)
    {
        span.start = cursor.GetPosition();
        span.object->VirtualTransfer(write);
        span.size = cursor.GetPosition() - span.start;
        cursor.Align();
    }
    cursor.CompleteWriting();
}

MemoryCacherReadBlocks TransferBenchSource(const BlockMemoryCacheWriter& stream)
{
    return MemoryCacherReadBlocks(stream.GetBlocks(), stream.GetFileLength(), BlockMemoryCacheWriter::kBlockSize);
}

void TransferBenchReadAll(TransferBenchWorld& world)
{
    MemoryCacherReadBlocks source = TransferBenchSource(world.stream);
    SequentialReadTransfer read;
    for (const TransferBenchSpan& span : world.spans)
    {
        read.GetCachedReader().InitRead(source, span.start, span.size);
        span.object->VirtualTransfer(read);
        read.GetCachedReader().End();
    }
}

// The contiguous bytes of the stream.
std::vector<uint8_t> TransferBenchBytes(const BlockMemoryCacheWriter& stream)
{
    std::vector<uint8_t> bytes(stream.GetFileLength());
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = stream.GetBlocks()[i / BlockMemoryCacheWriter::kBlockSize][i % BlockMemoryCacheWriter::kBlockSize];
    return bytes;
}

TransferBenchWorld& World()
{
    static TransferBenchWorld* s_World = [] {
        SetLogConsoleCallback(&TransferBenchSilence);
        ExecuteInitializations();
        RegisterCoreValueTypes();
        RegisterObjectModelClasses();
        RegisterTransformClasses();
        InitializeDerivedFromInfo();
        GetMessageHandler().Initialize(TypeOf<Object>());
        InitializeManagerSlotClasses();
        CallInitializeClass();
        CallPostInitializeClass();
        GetMessageHandler().ResolveCallbacks();
        RegisterStandardConverters();
        RegisterSerializedFieldRename("GameObject", "m_LayerIndex", "m_Layer");

        TransferBenchWorld* world = new TransferBenchWorld();
        char name[32];
        for (size_t i = 0; i < kTransferBenchPairs; ++i)
        {
            GameObject* go = TransferBenchMake<GameObject>();
            std::snprintf(name, sizeof(name), "Fielder %zu", i);
            go->SetName(name);
            go->SetLayer(static_cast<uint32_t>(i % 32));
            Transform* transform = TransferBenchMake<Transform>();
            go->AddComponentAtEnd(transform);
            transform->SetLocalPosition(Vector3f(static_cast<float>(i), 1, 2));
            world->spans.push_back(TransferBenchSpan{go, 0, 0});
            world->spans.push_back(TransferBenchSpan{transform, 0, 0});
        }
        TransferBenchWriteAll(*world);
        GenerateTypeTree(*world->spans[0].object, world->gameObjectTree, 0);
        GenerateTypeTree(*world->spans[1].object, world->transformTree, 0);
        world->gameObjectTree.SetNameString(world->gameObjectTree.Root().FindByPath("m_Layer"), "m_LayerIndex");
        // The plain records hold what the objects hold.
        world->plainGameObjects.resize(kTransferBenchPairs);
        world->plainTransforms.resize(kTransferBenchPairs);
        MemoryCacherReadBlocks source = TransferBenchSource(world->stream);
        SequentialReadTransfer read;
        for (size_t i = 0; i < kTransferBenchPairs; ++i)
        {
            const TransferBenchSpan& go = world->spans[2 * i];
            read.GetCachedReader().InitRead(source, go.start, go.size);
            world->plainGameObjects[i].Transfer(read);
            read.GetCachedReader().End();
            const TransferBenchSpan& transform = world->spans[2 * i + 1];
            read.GetCachedReader().InitRead(source, transform.start, transform.size);
            world->plainTransforms[i].Transfer(read);
            read.GetCachedReader().End();
        }
        return world;
    }();
    return *s_World;
}

uint64_t TransferBenchStreamBytes()
{
    uint64_t bytes = 0;
    for (const TransferBenchSpan& span : World().spans)
        bytes += span.size;
    return bytes;
}

void WriteReadObjects(benchmark::State& state)
{
    TransferBenchWorld& world = World();
    for (auto _ : state)
    {
        TransferBenchWriteAll(world);
        TransferBenchReadAll(world);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(2 * TransferBenchStreamBytes()));
}

// The two halves alone: every object written into the stream, and every
// object read back from it, against memcpy in the same direction.
void WriteObjects(benchmark::State& state)
{
    TransferBenchWorld& world = World();
    for (auto _ : state)
    {
        TransferBenchWriteAll(world);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(TransferBenchStreamBytes()));
}

void ReadObjects(benchmark::State& state)
{
    TransferBenchWorld& world = World();
    TransferBenchWriteAll(world);
    for (auto _ : state)
    {
        TransferBenchReadAll(world);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(TransferBenchStreamBytes()));
}

// memcpy of each object's bytes from the objects' copy into the stream
// (`toStream`) or back.
void TransferBenchMemcpyOneWay(benchmark::State& state, bool toStream)
{
    TransferBenchWorld& world = World();
    std::vector<uint8_t> objects = TransferBenchBytes(world.stream);
    std::vector<uint8_t> stream(objects.size());
    uint8_t* to = toStream ? stream.data() : objects.data();
    const uint8_t* from = toStream ? objects.data() : stream.data();
    for (auto _ : state)
    {
        for (const TransferBenchSpan& span : world.spans)
            std::memcpy(to + span.start, from + span.start, span.size);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(TransferBenchStreamBytes()));
}

void WriteMemcpy(benchmark::State& state)
{
    TransferBenchMemcpyOneWay(state, true);
}

void ReadMemcpy(benchmark::State& state)
{
    TransferBenchMemcpyOneWay(state, false);
}

void WriteReadPlainRecords(benchmark::State& state)
{
    TransferBenchWorld& world = World();
    for (auto _ : state)
    {
        SequentialWriteTransfer write(0);
        write.GetCachedWriter().InitWrite(world.plainStream);
        for (size_t i = 0; i < kTransferBenchPairs; ++i)
        {
            world.plainGameObjects[i].Transfer(write);
            write.Align();
            world.plainTransforms[i].Transfer(write);
            write.Align();
        }
        write.GetCachedWriter().CompleteWriting();

        MemoryCacherReadBlocks source = TransferBenchSource(world.plainStream);
        SequentialReadTransfer read;
        read.GetCachedReader().InitRead(source, 0, world.plainStream.GetFileLength());
        for (size_t i = 0; i < kTransferBenchPairs; ++i)
        {
            world.plainGameObjects[i].Transfer(read);
            read.Align();
            world.plainTransforms[i].Transfer(read);
            read.Align();
        }
        read.GetCachedReader().End();
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(2 * TransferBenchStreamBytes()));
}

void WriteReadMemcpy(benchmark::State& state)
{
    TransferBenchWorld& world = World();
    std::vector<uint8_t> objects = TransferBenchBytes(world.stream);
    std::vector<uint8_t> stream(objects.size());
    for (auto _ : state)
    {
        for (const TransferBenchSpan& span : world.spans)
            std::memcpy(stream.data() + span.start, objects.data() + span.start, span.size);
        benchmark::ClobberMemory();
        for (const TransferBenchSpan& span : world.spans)
            std::memcpy(objects.data() + span.start, stream.data() + span.start, span.size);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(2 * TransferBenchStreamBytes()));
}

void ReadThroughTrees(benchmark::State& state)
{
    TransferBenchWorld& world = World();
    TransferBenchWriteAll(world);
    MemoryCacherReadBlocks source = TransferBenchSource(world.stream);
    TypeTreeReadTransfer read;
    for (auto _ : state)
    {
        for (size_t i = 0; i < world.spans.size(); ++i)
        {
            const TransferBenchSpan& span = world.spans[i];
            const TypeTree& tree = (i % 2) == 0 ? world.gameObjectTree : world.transformTree;
            read.GetCachedReader().InitRead(source, span.start, span.size);
            read.Setup(tree.Root(), span.start, span.size, 0, span.object->GetMemoryLabel());
            ReadObjectThroughTypeTree(*span.object, read);
            read.GetCachedReader().End();
        }
    }
    if (static_cast<GameObject*>(world.spans[2].object)->GetLayer() != 1)
        state.SkipWithError("the renamed layer was not read");
}

void ReadSequential(benchmark::State& state)
{
    TransferBenchWorld& world = World();
    TransferBenchWriteAll(world);
    for (auto _ : state)
        TransferBenchReadAll(world);
}

#define TRANSFER_BENCH(function, name) \
    BENCHMARK(function)->Name(name)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3)->ReportAggregatesOnly(true)

TRANSFER_BENCH(WriteReadObjects, "Nuvex/WriteRead");
TRANSFER_BENCH(WriteReadPlainRecords, "Nuvex/WriteRead/PlainRecords");
TRANSFER_BENCH(WriteReadMemcpy, "Peer/WriteRead");
TRANSFER_BENCH(WriteObjects, "Nuvex/Write");
TRANSFER_BENCH(WriteMemcpy, "Peer/Write");
TRANSFER_BENCH(ReadObjects, "Nuvex/Read");
TRANSFER_BENCH(ReadMemcpy, "Peer/Read");
TRANSFER_BENCH(ReadThroughTrees, "Nuvex/TreeRead");
TRANSFER_BENCH(ReadSequential, "Peer/TreeRead");

#undef TRANSFER_BENCH

} // namespace

int main(int argc, char** argv)
{
    Thread::SetMainThreadID();
    GetMemoryManager().InitializeMainThread();
    World();
    printf("%zu objects, %llu bytes stored\n", World().spans.size(), static_cast<unsigned long long>(TransferBenchStreamBytes()));
    benchmark::Initialize(&argc, argv);
    BenchSupport::PeerRatioReporter reporter(BenchSupport::PeerRatioOptions{.nameWidth = 44, .byFunctionName = true});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
