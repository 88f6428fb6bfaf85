// Fuzz target: any bytes opened as a serialized asset file, from memory or
// through the file reader over a file in memory ("mem:/"), at a small start
// offset inside its container. Open must refuse what the format does not
// allow without crashing, reading outside the data or sizing anything from
// counts the metadata cannot hold; when it accepts, every listed object of
// the test classes is produced and read (sequentially or through its stored
// tree, in either byte order) and its class, script and info queries
// answered.
//
// Input: a byte of SerializedFileFuzzFlags (bits 2-3: the start offset),
// then the container's bytes.
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/Allocator/MemoryManager.h"
#include "Runtime/Archive/MemoryFileSystem.h"
#include "Runtime/AsyncRead/AsyncReadManager.h"
#include "Runtime/BaseClasses/CoreTypeRegistration.h"
#include "Runtime/BaseClasses/ManagerContext.h"
#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/BaseClasses/NativeTypeRegistry.h"
#include "Runtime/BaseClasses/Object.h"
#include "Runtime/File/FileAccessor.h"
#include "Runtime/File/FileSystem.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Serialize/ClassIDRedirection.h"
#include "Runtime/Serialize/SerializedAssetFile.h"
#include "Runtime/Serialize/StandardConverters.h"
#include "Runtime/Serialize/TransferFlags.h"
#include "Runtime/Serialize/TypeTree.h"
#include "Runtime/Threads/Thread.h"
#include "Runtime/Utilities/InitCleanupCallbacks.h"
#include "Tools/SerializedFileWriter/SerializedFileTestClasses.h"
#include "Tools/SerializedFileWriter/SerializedFileWriter.h"
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace
{
enum SerializedFileFuzzFlags : uint8_t
{
    kSerializedFileFuzzThroughFileReader = 0x01,
    kSerializedFileFuzzIgnoreVersion = 0x02,
    kSerializedFileFuzzOffsetMask = 0x0C,
    kSerializedFileFuzzGivenSize = 0x10
};
const char* const kSerializedFileFuzzPath = "mem:/fuzz/level0";

bool SerializedFileFuzzQuietLog(int, const char*, va_list)
{
    return false;
}

bool SerializedFileFuzzIsTestClass(const NativeTypeRecord* type)
{
    using namespace serializedfiletools;
    return type == TypeOf<TestRecord>() || type == TypeOf<TestPoint>() || type == TypeOf<TestRenamed>() ||
           type == TypeOf<TestBehaviour>() || type == TypeOf<TestResourceBehaviour>();
}

void SerializedFileFuzzReadObjects(SerializedAssetFile& file)
{
    dynamic_array<int64_t> listed(kMemTempAlloc);
    file.ListObjects(listed);
    for (const int64_t pathID : listed)
    {
        const NativeTypeRecord* type = file.GetObjectClass(pathID);
        SerializedFileScriptType script{};
        MemLabelId label = kMemTempAlloc;
        if (type == nullptr || !file.GetObjectInfo(pathID, type, script, label))
            abort();
        if (!SerializedFileFuzzIsTestClass(type))
            continue;
        Object* object = ProduceObject(type, type, 0, kMemBaseObject, kCreateObjectDefault);
        if (object == nullptr)
            abort();
        const TypeTree* tree = nullptr;
        bool throughTree = false;
        file.ReadObject(pathID, static_cast<int32_t>(pathID & 1), (pathID & 2) != 0, &tree, &throughTree, *object);
        DestroyObjectImmediateInternal(object);
    }
    file.HasObject(file.GetHighestPathID());
    file.FindOrAddType(nullptr, 0, -1, 0);
}

// The reader's worker thread lives for the whole run; it is stopped at exit
// so that the leak check at the end reports only what inputs leaked. The
// allocators stay: the fuzzer's own objects were made through them.
void SerializedFileFuzzShutdown()
{
    ReleaseAsyncReadManager();
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Thread::SetMainThreadID();
    GetMemoryManager().InitializeMainThread();
    SetLogConsoleCallback(&SerializedFileFuzzQuietLog);
    ExecuteInitializations();
    RegisterCoreValueTypes();
    RegisterObjectModelClasses();
    serializedfiletools::RegisterSerializedFileTestClasses();
    InitializeDerivedFromInfo();
    GetMessageHandler().Initialize(TypeOf<Object>());
    InitializeManagerSlotClasses();
    CallInitializeClass();
    CallPostInitializeClass();
    GetMessageHandler().ResolveCallbacks();
    RegisterStandardConverters();
    BuildClassIDRedirectionMap();
    InstallMemoryFileSystemServices();
    CreateFileSystem()->AcquireMemoryFileSystem();
    CreateAsyncReadManager();
    atexit(&SerializedFileFuzzShutdown);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const uint8_t flags = data[0];
    const std::vector<uint8_t> bytes(data + 1, data + size);
    const uint64_t start = (flags & kSerializedFileFuzzOffsetMask) >> 2;
    const uint32_t options = (flags & kSerializedFileFuzzIgnoreVersion) != 0 ? kTransferIgnoreEngineVersion : 0u;
    const int64_t given = (flags & kSerializedFileFuzzGivenSize) != 0 && bytes.size() >= start
                              ? static_cast<int64_t>(bytes.size() - start)
                              : -1;

    SerializedAssetFile* file = NUVEX_NEW(SerializedAssetFile, kMemSerialization)(kMemFile);
    int32_t result = 0;
    if ((flags & kSerializedFileFuzzThroughFileReader) != 0)
    {
        {
            FileAccessor writer;
            uint64_t written = 0;
            if (!writer.Open(kSerializedFileFuzzPath, kFileOpenWrite) ||
                (!bytes.empty() && !writer.Write(bytes.size(), bytes.data(), written)))
                abort();
        }
        result = file->Open(kSerializedFileFuzzPath, ResourceImageGroup(), 7168, false, options, start, given);
    }
    else
    {
        result = file->OpenFromProvider(serializedfiletools::NewBytesProvider(bytes, kMemFile), "fuzz", ResourceImageGroup(),
                                        options, start, given);
    }
    if (result != kSerializedFileOpened && result != kSerializedFileInvalid && result != kSerializedFileUnsupportedVersion)
        abort();
    if (result == kSerializedFileOpened)
        SerializedFileFuzzReadObjects(*file);
    file->Release();
    return 0;
}
