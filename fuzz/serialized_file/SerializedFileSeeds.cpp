// Writes the seed corpus of fuzz_serialized_file into the folder given on
// the command line: files of the test classes written by the container
// writer in the format versions that differ in layout, in both byte orders,
// with externals, script types and old behaviours.
#include "Runtime/Allocator/MemoryManager.h"
#include "Runtime/BaseClasses/CoreTypeRegistration.h"
#include "Runtime/BaseClasses/ManagerContext.h"
#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/BaseClasses/NativeTypeRegistry.h"
#include "Runtime/BaseClasses/Object.h"
#include "Runtime/Serialize/GenerateTypeTree.h"
#include "Runtime/Serialize/TypeTree.h"
#include "Runtime/Threads/Thread.h"
#include "Runtime/Utilities/InitCleanupCallbacks.h"
#include "Tools/SerializedFileWriter/SerializedFileTestClasses.h"
#include "Tools/SerializedFileWriter/SerializedFileWriter.h"
#include <cstdio>
#include <string>
#include <vector>

using namespace serializedfiletools;

namespace
{
void SerializedFileSeedWrite(const std::string& folder, const std::string& name, uint8_t flags, const std::vector<uint8_t>& file)
{
    const std::string path = folder + "/" + name;
    FILE* out = std::fopen(path.c_str(), "wb");
    if (out == nullptr)
        return;
    std::fputc(flags, out);
    std::fwrite(file.data(), 1, file.size(), out);
    std::fclose(out);
}
} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
    {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 1;
    }
    const std::string folder = argv[1];
    Thread::SetMainThreadID();
    GetMemoryManager().InitializeMainThread();
    ExecuteInitializations();
    RegisterCoreValueTypes();
    RegisterObjectModelClasses();
    RegisterSerializedFileTestClasses();
    InitializeDerivedFromInfo();
    GetMessageHandler().Initialize(TypeOf<Object>());
    InitializeManagerSlotClasses();
    CallInitializeClass();
    CallPostInitializeClass();
    GetMessageHandler().ResolveCallbacks();

    auto* record = static_cast<TestRecord*>(ProduceObject(TypeOf<TestRecord>(), TypeOf<TestRecord>(), 0, kMemBaseObject, kCreateObjectDefault));
    record->SetName("seed");
    record->m_Value = 3;
    record->m_Speed = 1.25f;
    record->m_Numbers.push_back(4);
    record->m_Numbers.push_back(5);
    auto* point = static_cast<TestPoint*>(ProduceObject(TypeOf<TestPoint>(), TypeOf<TestPoint>(), 0, kMemBaseObject, kCreateObjectDefault));
    point->m_X = 9;
    auto* behaviour = static_cast<TestBehaviour*>(ProduceObject(TypeOf<TestBehaviour>(), TypeOf<TestBehaviour>(), 0, kMemBaseObject, kCreateObjectDefault));
    behaviour->m_ScriptFileID = 1;
    behaviour->m_ScriptPathID = 12000;
    behaviour->m_Name = "b";
    TypeTree recordTree, pointTree, behaviourTree;
    GenerateTypeTree(*record, recordTree, 0);
    GenerateTypeTree(*point, pointTree, 0);
    GenerateTypeTree(*behaviour, behaviourTree, 0);

    for (const int32_t version : {5, 8, 9, 10, 11, 14, 15, 16, 17})
    {
        for (const uint8_t endianness : {0, 1})
        {
            SerializedFileDescription d;
            d.version = version;
            d.endianness = endianness;
            d.engineVersion = "seed";
            WriterType recordType;
            recordType.classID = kTestRecordClassID;
            recordType.tree = &recordTree;
            recordType.typeHash[0] = 1;
            WriterType pointType;
            pointType.classID = version >= 16 ? kTestRenamedFormerClassID : kTestPointClassID;
            pointType.tree = &pointTree;
            WriterType behaviourType;
            behaviourType.classID = kTestBehaviourClassID;
            behaviourType.tree = &behaviourTree;
            behaviourType.scriptTypeIndex = version >= 17 ? 0 : -1;
            d.types = {recordType, pointType, behaviourType};
            const TypeTree* trees[] = {&recordTree, &pointTree, &behaviourTree};
            Object* objects[] = {record, point, behaviour};
            for (int i = 0; i < 3; ++i)
            {
                WriterObject object;
                object.pathID = i + 1;
                object.typeIndex = i;
                object.scriptTypeIndex = i == 2 && version >= 11 ? 0 : -1;
                object.bytes = StoreObjectBytes(*objects[i]);
                if (endianness != 0)
                    object.bytes = SwapStoredBytes(*trees[i], object.bytes);
                d.objects.push_back(object);
            }
            if (version >= 11)
                d.scriptTypes = {{1, 12000}};
            WriterExternal external;
            external.skipped = "x";
            external.guid[2] = 14;
            external.path = "library/nuvex default resources";
            d.externals = {external};
            d.userInformation = "seed";
            const std::string name = "v" + std::to_string(version) + (endianness != 0 ? "-big" : "-little");
            SerializedFileSeedWrite(folder, name, 0, WriteSerializedFile(d));
            if (version == 17 && endianness == 0)
            {
                SerializedFileSeedWrite(folder, name + "-file-reader", 0x01 | 0x10, WriteSerializedFile(d));
                std::vector<uint8_t> offset(3, 0);
                const std::vector<uint8_t> file = WriteSerializedFile(d);
                offset.insert(offset.end(), file.begin(), file.end());
                SerializedFileSeedWrite(folder, name + "-offset-3", 0x0C, offset);
                d.typeTrees = false;
                SerializedFileSeedWrite(folder, name + "-no-trees", 0x02, WriteSerializedFile(d));
            }
        }
    }
    return 0;
}
