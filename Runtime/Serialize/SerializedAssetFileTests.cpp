#include "Runtime/Serialize/SerializedAssetFile.h"
#include <string>
#include "Runtime/AsyncRead/AsyncReadManager.h"
#include "Runtime/File/FileSystemForTests.h"
#include "Runtime/Interfaces/ModuleInterfaces.h"
#include "Runtime/Serialize/CacheReaderBase.h"
#include "Runtime/Serialize/SerializedFileTestHelpers.h"
#include "Runtime/Serialize/TransferFlags.h"
#include "Runtime/Utilities/PlatformShellForTests.h"

using namespace serializedfiletests;

namespace
{
class SerializedAssetFileTest : public SerializedFileTest
{
protected:
    // A behaviour object's bytes and its tree.
    std::vector<uint8_t> BehaviourBytes(int32_t fileID, int32_t pathID, const char* name, const TypeTree** tree)
    {
        TestBehaviour* behaviour = Make<TestBehaviour>();
        behaviour->m_ScriptFileID = fileID;
        behaviour->m_ScriptPathID = pathID;
        behaviour->m_Name = name;
        *tree = &TreeOf(*behaviour);
        std::vector<uint8_t> bytes = StoreObjectBytes(*behaviour);
        DestroyObjectImmediateInternal(behaviour);
        return bytes;
    }

    // A version-17 file of one behaviour (path ID 5) whose script is the
    // script type {1, localID} in the external `external`.
    SerializedFileDescription BehaviourFile(int64_t localID, const WriterExternal& external)
    {
        SerializedFileDescription d;
        d.version = 17;
        WriterType type;
        type.classID = kTestBehaviourClassID;
        type.scriptTypeIndex = 0;
        WriterObject object;
        object.pathID = 5;
        object.bytes = BehaviourBytes(1, static_cast<int32_t>(localID), "b", &type.tree);
        d.types = {type};
        d.objects = {object};
        d.scriptTypes = {{1, localID}};
        d.externals = {external};
        return d;
    }
};

// A source that claims 4 GiB of data.
class SerializedAssetFileHugeSource : public CacheReaderBase
{
public:
    void DirectRead(void* buffer, uint64_t, uint64_t size) override { std::memset(buffer, 0, size); }
    bool LockCacheBlock(int32_t, const uint8_t** first, const uint8_t** end) override
    {
        *first = *end = nullptr;
        return false;
    }
    void UnlockCacheBlock(int32_t) override {}
    size_t GetCacheSize() const override { return 256; }
    const char* GetPathName() const override { return "huge"; }
    uint64_t GetFileLength() const override { return 0x100000000ull; }
};

const char* SerializedAssetFileScriptName(Object&)
{
    return "Batter";
}

TEST_F(SerializedAssetFileTest, FilesOf4GiBAreRefusedWithTheirSizes)
{
    SerializedAssetFile* file = NUVEX_NEW(SerializedAssetFile, kMemSerialization)(kMemFile);
    const int32_t result = file->OpenFromProvider(NUVEX_NEW(SerializedAssetFileHugeSource, kMemFile)(), "big.assets",
                                                  ResourceImageGroup(), 0, 0, -1);
    file->Release();
    EXPECT_EQ(result, kSerializedFileTooLarge);
    EXPECT_EQ(m_Log.Count("Serialized file size of 4.00 GB (4294967296 bytes) exceeds maximum. File name: big.assets.  "
                          "Serialized files over 4.00 GB (4294967295 bytes) cannot be loaded by the player.  Some likely "
                          "ways to reduce this are utilizing asset bundles, re-balancing asset locations, or limiting "
                          "their serialized size e.g. limiting the maximum texture sizes."),
              1);
}

TEST_F(SerializedAssetFileTest, AFileOnDiskOpensThroughTheFileReader)
{
    ScopedFileSystem fileSystem;
    shelltest::ScopedTemporaryFolder folder;
    CreateAsyncReadManager();
    const std::vector<uint8_t> bytes = WriteSerializedFile(RecordFile(17, 0, 40));
    const std::string path = folder.WriteFile("level0", std::string(bytes.begin(), bytes.end()));
    // The file owns and frees the resource images it is given.
    const std::string streamed = folder.WriteFile("level0.resS", "streamed bytes");
    ResourceImageGroup images;
    images.resourceImages[kResourceImageStreamed] = NUVEX_NEW(ResourceImage, kMemFile)(streamed.c_str());
    SerializedAssetFile* file = NUVEX_NEW(SerializedAssetFile, kMemSerialization)(kMemFile);
    ASSERT_EQ(file->Open(path.c_str(), images, 7168, false, 0, 0, -1), kSerializedFileOpened);
    EXPECT_EQ(file->GetOptions(), kTransferSerializedFileOpened) << "0x100 is added to the caller's options";
    TestRecord* record = Make<TestRecord>();
    file->ReadObject(40, 0, true, nullptr, nullptr, *record);
    EXPECT_EQ(record->m_Value, 46);
    EXPECT_TRUE(record->IsPersistent());
    file->Release();
    ReleaseAsyncReadManager();
    EXPECT_TRUE(m_Log.Entries().empty());
}

TEST_F(SerializedAssetFileTest, ListsAndDescribesItsObjects)
{
    SerializedFileDescription d = RecordFile(17);
    WriterType unknown;
    unknown.classID = 77777;
    WriterType abstractType;
    abstractType.classID = 130; // NamedObject cannot be produced
    d.types.push_back(unknown);
    d.types.push_back(abstractType);
    d.types[0].scriptTypeIndex = 0;
    d.scriptTypes = {{0, 99}};
    WriterObject a;
    a.pathID = 200;
    a.typeIndex = 2;
    WriterObject b;
    b.pathID = 201;
    b.typeIndex = 3;
    d.objects.push_back(a);
    d.objects.push_back(b);
    int32_t result = -5;
    SerializedFilePtr file = OpenBytes(WriteSerializedFile(d), &result);
    ASSERT_EQ(result, kSerializedFileOpened);
    dynamic_array<int64_t> listed(kMemTempAlloc);
    file->ListObjects(listed);
    EXPECT_EQ(std::vector<int64_t>(listed.begin(), listed.end()), (std::vector<int64_t>{1, 2, 100}))
        << "only objects whose class can be produced";

    const NativeTypeRecord* type = nullptr;
    SerializedFileScriptType script{};
    MemLabelId label = kMemTempAlloc;
    ASSERT_TRUE(file->GetObjectInfo(1, type, script, label));
    EXPECT_EQ(type, TypeOf<TestRecord>());
    EXPECT_EQ(script.fileIndex, 0);
    EXPECT_EQ(script.localIdentifier, 99);
    EXPECT_EQ(label.identifier, kMemFile.identifier);
    ASSERT_TRUE(file->GetObjectInfo(100, type, script, label));
    EXPECT_EQ(script.fileIndex, -1);
    EXPECT_EQ(script.localIdentifier, 0);
    EXPECT_FALSE(file->GetObjectInfo(3, type, script, label));
    SerializedFileExternal added;
    added.pathName = "sharedassets0.assets";
    file->AddExternal(added);
    ASSERT_EQ(file->GetExternals().size(), 1u);
    EXPECT_EQ(file->GetExternals().capacity(), 1024u) << "externals grow in blocks of 1024";
    EXPECT_EQ(file->GetObjectClass(200), nullptr) << "an unknown class ID has no class";

    SerializedFileDescription empty = RecordFile(17);
    empty.objects.clear();
    SerializedFilePtr none = OpenBytes(WriteSerializedFile(empty), &result);
    ASSERT_EQ(result, kSerializedFileOpened);
    EXPECT_EQ(none->GetHighestPathID(), 0);
}

TEST_F(SerializedAssetFileTest, AnEqualStoredTreeReadsSequentiallyAndIsComparedOncePerType)
{
    int32_t result = -5;
    SerializedFilePtr file = OpenBytes(WriteSerializedFile(RecordFile(17, 0, 5)), &result);
    ASSERT_EQ(result, kSerializedFileOpened);
    TestRecord::s_ComparisonBuilds = 0;
    for (int64_t id = 1; id <= 5; ++id)
    {
        TestRecord* record = Make<TestRecord>();
        const TypeTree* tree = nullptr;
        bool throughTree = true;
        file->ReadObject(id, 0, false, &tree, &throughTree, *record);
        EXPECT_FALSE(throughTree);
        EXPECT_EQ(tree, file->GetTypes()[0].tree);
        EXPECT_EQ(record->m_Value, 6 + id);
        EXPECT_EQ(record->m_ResetCount, 0) << "sequential reads do not reset";
        EXPECT_FALSE(record->IsPersistent());
    }
    EXPECT_EQ(TestRecord::s_ComparisonBuilds, 1);
    EXPECT_EQ(file->GetTypes()[0].layoutState, kSerializedTypeLayoutEqual);
    EXPECT_TRUE(m_Log.Entries().empty());

    // An absent object: nothing is read.
    TestRecord* untouched = Make<TestRecord>();
    untouched->m_Value = 99;
    bool throughTree = true;
    file->ReadObject(55, 0, false, nullptr, &throughTree, *untouched);
    EXPECT_EQ(untouched->m_Value, 99);
    EXPECT_FALSE(throughTree);
}

TEST_F(SerializedAssetFileTest, OneChangedFieldNameSwitchesTheTypeToTheStoredTree)
{
    SerializedFileDescription d = RecordFile(17, 0, 3);
    TestRecord* probe = Make<TestRecord>();
    m_Trees.push_back(std::make_unique<TypeTree>(TreeOf(*probe)));
    TypeTree& renamed = *m_Trees.back();
    const TypeTreeCursor speed = renamed.Root().FindByPath("m_Speed");
    ASSERT_TRUE(speed.IsValid());
    renamed.SetNameString(speed, "m_OldSpeed");
    d.types[0].tree = &renamed;
    int32_t result = -5;
    SerializedFilePtr file = OpenBytes(WriteSerializedFile(d), &result);
    ASSERT_EQ(result, kSerializedFileOpened);
    for (int64_t id = 1; id <= 3; ++id)
    {
        TestRecord* record = Make<TestRecord>();
        record->m_Speed = 9.0f;
        bool throughTree = false;
        file->ReadObject(id, 1, true, nullptr, &throughTree, *record);
        EXPECT_TRUE(throughTree);
        EXPECT_EQ(record->m_ResetCount, 1) << "reset to defaults before a read through the stored tree";
        EXPECT_EQ(record->m_Value, 6 + id);
        EXPECT_EQ(record->m_Speed, 0.0f) << "a field the stored data lacks keeps its default";
        EXPECT_EQ(record->m_Numbers.size(), 3u);
    }
    EXPECT_EQ(file->GetTypes()[0].layoutState, kSerializedTypeLayoutDifferent);
    // The point type is unaffected.
    TestPoint* point = Make<TestPoint>();
    bool throughTree = true;
    file->ReadObject(100, 0, true, nullptr, &throughTree, *point);
    EXPECT_FALSE(throughTree);
    EXPECT_EQ(point->m_X, 11);
    EXPECT_TRUE(m_Log.Entries().empty());
}

TEST_F(SerializedAssetFileTest, BigEndianFilesReadThroughTheirTreesAndTypesWithoutTreesNotAtAll)
{
    int32_t result = -5;
    SerializedFilePtr file = OpenBytes(WriteSerializedFile(RecordFile(17, 1)), &result);
    ASSERT_EQ(result, kSerializedFileOpened);
    TestRecord* record = Make<TestRecord>();
    bool throughTree = false;
    file->ReadObject(1, 0, true, nullptr, &throughTree, *record);
    EXPECT_TRUE(throughTree) << "even though the trees are equal";
    EXPECT_EQ(file->GetTypes()[0].layoutState, kSerializedTypeLayoutEqual);
    EXPECT_EQ(record->m_Value, 7);
    EXPECT_EQ(record->m_Speed, 2.5f);
    ASSERT_EQ(record->m_Numbers.size(), 3u);
    EXPECT_EQ(record->m_Numbers[1], 2);

    SerializedFileDescription d = RecordFile(17, 1);
    d.typeTrees = false;
    d.engineVersion = GetEngineVersionString();
    SerializedFilePtr treeless = OpenBytes(WriteSerializedFile(d), &result);
    ASSERT_EQ(result, kSerializedFileOpened);
    TestPoint* point = Make<TestPoint>();
    point->m_X = 123;
    const TypeTree* tree = reinterpret_cast<const TypeTree*>(1);
    treeless->ReadObject(100, 0, true, &tree, &throughTree, *point);
    EXPECT_EQ(point->m_X, 123) << "not read";
    EXPECT_FALSE(throughTree);
    EXPECT_EQ(tree, nullptr);
    EXPECT_TRUE(m_Log.Entries().empty());
}

TEST_F(SerializedAssetFileTest, TheHiddenOptionHidesEveryObjectRead)
{
    int32_t result = -5;
    SerializedFilePtr file = OpenBytes(WriteSerializedFile(RecordFile(17)), &result, kTransferIgnoreEngineVersion);
    ASSERT_EQ(result, kSerializedFileOpened);
    TestPoint* point = Make<TestPoint>();
    file->ReadObject(100, 0, true, nullptr, nullptr, *point);
    EXPECT_EQ(point->GetHideFlags(), 63);
    SerializedFilePtr plain = OpenBytes(WriteSerializedFile(RecordFile(17)), &result);
    TestPoint* other = Make<TestPoint>();
    plain->ReadObject(100, 0, true, nullptr, nullptr, *other);
    EXPECT_EQ(other->GetHideFlags(), 0);
}

TEST_F(SerializedAssetFileTest, SizeMismatchesAreReportedByTheKindOfClass)
{
    // Each object's stored data carries four spare bytes.
    SerializedFileDescription d = RecordFile(17);
    const TypeTree* behaviourTree = nullptr;
    WriterType behaviourType;
    behaviourType.classID = kTestBehaviourClassID;
    WriterObject behaviour;
    behaviour.pathID = 300;
    behaviour.typeIndex = 2;
    behaviour.bytes = BehaviourBytes(0, 0, "b", &behaviourTree);
    behaviourType.tree = behaviourTree;
    WriterType unknown;
    unknown.classID = 77777;
    WriterType abstractType;
    abstractType.classID = 130;
    d.types.push_back(behaviourType);
    d.types.push_back(unknown);
    d.types.push_back(abstractType);
    d.objects.push_back(behaviour);
    WriterObject unknownObject = d.objects[2];
    unknownObject.pathID = 301;
    unknownObject.typeIndex = 3;
    WriterObject abstractObject = d.objects[2];
    abstractObject.pathID = 302;
    abstractObject.typeIndex = 4;
    d.objects.push_back(unknownObject);
    d.objects.push_back(abstractObject);
    for (WriterObject& object : d.objects)
        object.bytes.resize(object.bytes.size() + 4, 0);
    d.types[3].tree = d.types[1].tree;
    d.types[4].tree = d.types[1].tree;
    int32_t result = -5;
    SerializedFilePtr file = OpenBytes(WriteSerializedFile(d), &result);
    ASSERT_EQ(result, kSerializedFileOpened);

    TestPoint* point = Make<TestPoint>();
    file->ReadObject(100, 0, true, nullptr, nullptr, *point);
    EXPECT_EQ(point->m_X, 11) << "the load goes on";
    EXPECT_EQ(m_Log.Count("Mismatched serialization in the builtin class 'TestPoint'. (Read 8 bytes but expected 12 bytes)"), 1);
    file->ReadObject(301, 0, true, nullptr, nullptr, *Make<TestPoint>());
    EXPECT_EQ(m_Log.Count("Mismatched serialization in an unknown class. (Read 8 bytes but expected 12 bytes)"), 1);
    file->ReadObject(302, 0, true, nullptr, nullptr, *Make<TestPoint>());
    EXPECT_EQ(m_Log.Count("Mismatched serialization in the unknown class with type id '130'. (Read 8 bytes but expected 12 "
                          "bytes)"),
              1);
    file->ReadObject(300, 0, true, nullptr, nullptr, *Make<TestBehaviour>());
    EXPECT_EQ(m_Log.Count("A script behaviour (script unknown or not yet loaded) has a different serialization layout when "
                          "loading. (Read 20 bytes but expected 24 bytes)\nDid you #ifdef NUVEX_EDITOR a section of your "
                          "serialized properties in any of your scripts?"),
              1);
    SetBehaviourScriptClassNameFunction(&SerializedAssetFileScriptName);
    file->ReadObject(300, 0, true, nullptr, nullptr, *Make<TestBehaviour>());
    SetBehaviourScriptClassNameFunction(nullptr);
    EXPECT_EQ(m_Log.Count("A script behaviour (probably Batter?) has a different serialization layout when loading. (Read 20 "
                          "bytes but expected 24 bytes)\nDid you #ifdef NUVEX_EDITOR a section of your serialized "
                          "properties in any of your scripts?"),
              1);
}

TEST_F(SerializedAssetFileTest, ThroughTheTreeOnlyReadingMoreThanStoredIsReported)
{
    SerializedFileDescription d = RecordFile(17);
    TestPoint* probe = Make<TestPoint>();
    m_Trees.push_back(std::make_unique<TypeTree>(TreeOf(*probe)));
    TypeTree& renamed = *m_Trees.back();
    renamed.SetNameString(renamed.Root().Children(), "m_OldX");
    d.types[1].tree = &renamed;
    d.objects[2].bytes.resize(12, 0); // four spare bytes: fewer read than stored
    int32_t result = -5;
    SerializedFilePtr file = OpenBytes(WriteSerializedFile(d), &result);
    ASSERT_EQ(result, kSerializedFileOpened);
    TestPoint* point = Make<TestPoint>();
    bool throughTree = false;
    file->ReadObject(100, 0, true, nullptr, &throughTree, *point);
    EXPECT_TRUE(throughTree);
    EXPECT_EQ(point->m_Y, -4);
    EXPECT_TRUE(m_Log.Entries().empty());

    d.objects[2].bytes.resize(6); // the stored tree needs eight
    WriterObject after = d.objects[0];
    after.pathID = 101;
    d.objects.push_back(after);
    file = OpenBytes(WriteSerializedFile(d), &result);
    ASSERT_EQ(result, kSerializedFileOpened);
    file->ReadObject(100, 0, true, nullptr, &throughTree, *Make<TestPoint>());
    EXPECT_EQ(m_Log.Count("Mismatched serialization in the builtin class 'TestPoint'. (Read 8 bytes but expected 6 bytes)"), 1);
}

TEST_F(SerializedAssetFileTest, DefaultResourceBehavioursBecomeTheirOwnClass)
{
    WriterExternal byPath;
    byPath.path = "library/nuvex default resources";
    WriterExternal byGUID;
    byGUID.path = "elsewhere";
    byGUID.guid[2] = 14;
    WriterExternal other;
    other.path = "library/other";
    struct
    {
        const char* name;
        int64_t localID;
        WriterExternal external;
        int32_t classID;
    } cases[] = {
        {"the default resources by path", 12000, byPath, kTestResourceBehaviourClassID},
        {"the default resources by GUID", 12000, byGUID, kTestResourceBehaviourClassID},
        {"another script of them", 11999, byPath, kTestBehaviourClassID},
        {"another file", 12000, other, kTestBehaviourClassID},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        int32_t result = -5;
        SerializedFilePtr file = OpenBytes(WriteSerializedFile(BehaviourFile(c.localID, c.external)), &result);
        ASSERT_EQ(result, kSerializedFileOpened);
        ASSERT_NE(file->GetObjectClass(5), nullptr);
        EXPECT_EQ(file->GetObjectClass(5)->persistentTypeID, c.classID);
        const SerializedFileType& type = file->GetTypes()[file->GetObjects()[0].typeIndex];
        EXPECT_EQ(type.scriptTypeIndex, c.classID == kTestBehaviourClassID ? 0 : -1);
        if (c.classID == kTestResourceBehaviourClassID)
        {
            // The repaired type keeps the stored tree only with a type hash.
            EXPECT_EQ(type.tree, nullptr);
            TestResourceBehaviour* behaviour = Make<TestResourceBehaviour>();
            file->ReadObject(5, 0, true, nullptr, nullptr, *behaviour);
            EXPECT_STREQ(behaviour->m_Name.c_str(), "b");
        }
    }
}

TEST_F(SerializedAssetFileTest, RedirectedClassIDsTakeTheirNewClass)
{
    SerializedFileDescription d = RecordFile(17);
    d.types[1].classID = kTestRenamedFormerClassID;
    d.types[1].typeHash[3] = 7;
    int32_t result = -5;
    SerializedFilePtr file = OpenBytes(WriteSerializedFile(d), &result);
    ASSERT_EQ(result, kSerializedFileOpened);
    EXPECT_EQ(file->GetObjectClass(100), TypeOf<TestRenamed>());
    const SerializedFileType& type = file->GetTypes()[file->GetObjects()[2].typeIndex];
    ASSERT_NE(type.tree, nullptr) << "the source's hash brings a copy of its tree";
    EXPECT_NE(type.tree, file->GetTypes()[1].tree);
    EXPECT_EQ(type.typeHash[3], 7);
    TestRenamed* renamed = Make<TestRenamed>();
    file->ReadObject(100, 0, true, nullptr, nullptr, *renamed);
    EXPECT_EQ(renamed->m_X, 11);

    EXPECT_FALSE(SerializedAssetFile::IsRedirectedClass(nullptr));
    EXPECT_FALSE(SerializedAssetFile::IsRedirectedClass(TypeOf<TestRenamed>()));
    EXPECT_TRUE(SerializedAssetFile::IsRedirectedClass(GetDeserializationStub(kTestRenamedFormerClassID)));
}

TEST_F(SerializedAssetFileTest, FindOrAddTypeReusesMatchingTypesAndCopiesHashedSources)
{
    int32_t result = -5;
    SerializedFilePtr file = OpenBytes(WriteSerializedFile(RecordFile(17)), &result);
    ASSERT_EQ(result, kSerializedFileOpened);
    EXPECT_EQ(file->FindOrAddType(TypeOf<TestRecord>(), 0, -1, -1), 0);
    EXPECT_EQ(file->FindOrAddType(TypeOf<TestPoint>(), 0, -1, 1), 1);
    const int32_t stripped = file->FindOrAddType(TypeOf<TestPoint>(), 1, -1, 1);
    EXPECT_EQ(stripped, 2);
    EXPECT_EQ(file->GetTypes()[2].tree, nullptr) << "the point's type has no hash";
    EXPECT_EQ(file->GetTypes()[2].layoutState, kSerializedTypeLayoutUnknown);
    EXPECT_EQ(file->GetTypes()[2].mayCompare, 1);
    // From the hashed record type to another class: a copy of its tree,
    // made once per source.
    const int32_t copy = file->FindOrAddType(TypeOf<TestPoint>(), 0, 3, 0);
    EXPECT_EQ(copy, 3);
    ASSERT_NE(file->GetTypes()[3].tree, nullptr);
    EXPECT_TRUE(TypeTreeEqual(*file->GetTypes()[3].tree, *file->GetTypes()[0].tree));
    EXPECT_EQ(file->FindOrAddType(TypeOf<TestPoint>(), 0, 3, 0), 3);
    EXPECT_EQ(file->GetTypes().size(), 4u);
}

TEST_F(SerializedAssetFileTest, CopySerializedCopiesFieldsBetweenObjectsOfOneClass)
{
    TestRecord* source = MakeRecord("copy", 5, 1.5f, {4, 5});
    TestRecord* destination = Make<TestRecord>();
    SerializedAssetFile::CopySerialized(*source, *destination);
    EXPECT_STREQ(destination->GetName(), "copy");
    EXPECT_EQ(destination->m_Value, 5);
    EXPECT_EQ(destination->m_Numbers.size(), 2u);

    TestBehaviour* behaviour = Make<TestBehaviour>();
    behaviour->m_Name = "script";
    TestBehaviour* target = Make<TestBehaviour>();
    SerializedAssetFile::CopySerialized(*behaviour, *target);
    EXPECT_STREQ(target->m_Name.c_str(), "script");
    EXPECT_EQ(target->m_ConsistencyChecks, 1);
    EXPECT_EQ(target->m_PostLoadModes, 0);
    EXPECT_TRUE(m_Log.Entries().empty());

    TestPoint* point = Make<TestPoint>();
    point->m_X = 3;
    TestRenamed* other = Make<TestRenamed>();
    SerializedAssetFile::CopySerialized(*point, *other);
    EXPECT_EQ(other->m_X, 0) << "left unchanged";
    EXPECT_EQ(m_Log.Count("Source and Destination Types do not match"), 1);
}
} // namespace

namespace
{
// Files before type indices: objects name their type by class ID and carry
// their own class ID, stripped flag and script type index.
class SerializedAssetFileOldObjectsTest : public SerializedAssetFileTest
{
protected:
    WriterObject PointObject(int64_t pathID, int32_t typeIndex, int32_t classID)
    {
        WriterObject object;
        object.pathID = pathID;
        object.typeIndex = typeIndex;
        object.classID = classID;
        object.bytes = std::vector<uint8_t>(8, 0);
        return object;
    }
    // A version-10 file of behaviours whose scripts are (0, path ID) each.
    SerializedFileDescription BehaviourFileV10(std::vector<int32_t> scriptPathIDs, uint8_t endianness = 0)
    {
        SerializedFileDescription d;
        d.version = 10;
        d.endianness = endianness;
        WriterType type;
        type.classID = kTestBehaviourClassID;
        int64_t pathID = 1;
        for (int32_t script : scriptPathIDs)
        {
            WriterObject object;
            object.pathID = pathID++;
            object.bytes = BehaviourBytes(0, script, "old", &type.tree);
            if (endianness != 0)
                object.bytes = SwapStoredBytes(*type.tree, object.bytes);
            d.objects.push_back(object);
        }
        d.types = {type};
        return d;
    }
};

TEST_F(SerializedAssetFileOldObjectsTest, ObjectsNameTheirTypesByClassID)
{
    SerializedFileDescription d = RecordFile(15);
    d.objects.clear();
    d.objects.push_back(PointObject(1, 1, kTestPointClassID));
    // A key no type has: the first type, whose class matches.
    d.objects.push_back(PointObject(2, 999, kTestRecordClassID));
    // The point type's key with another class: a type of its own that is
    // never compared.
    d.objects.push_back(PointObject(3, 1, kTestRenamedClassID));
    d.objects.push_back(PointObject(4, 1, kTestRenamedClassID));
    int32_t result = -5;
    SerializedFilePtr file = OpenBytes(WriteSerializedFile(d), &result);
    ASSERT_EQ(result, kSerializedFileOpened);
    EXPECT_EQ(file->GetObjects()[0].typeIndex, 1);
    EXPECT_EQ(file->GetObjects()[1].typeIndex, 0);
    EXPECT_EQ(file->GetObjectClass(3), TypeOf<TestRenamed>());
    EXPECT_EQ(file->GetObjects()[2].typeIndex, 2);
    EXPECT_EQ(file->GetObjects()[3].typeIndex, 2) << "the added type is reused";
    EXPECT_EQ(file->GetTypes()[2].mayCompare, 0);
    EXPECT_EQ(file->GetTypes()[1].mayCompare, 1);
    EXPECT_EQ(file->GetTypes().size(), 3u);
}

TEST_F(SerializedAssetFileOldObjectsTest, ATypeWithoutClassTakesItsObjectsClass)
{
    SerializedFileDescription d = RecordFile(15);
    d.types[1].classID = -3; // a script type
    d.objects.clear();
    d.objects.push_back(PointObject(1, 1, kTestPointClassID));
    int32_t result = -5;
    SerializedFilePtr file = OpenBytes(WriteSerializedFile(d), &result);
    ASSERT_EQ(result, kSerializedFileOpened);
    EXPECT_EQ(file->GetTypes()[1].classID, kTestPointClassID);
    EXPECT_EQ(file->GetTypes()[1].type, TypeOf<TestPoint>());
    EXPECT_EQ(file->GetTypes()[1].mayCompare, 0);
    TestPoint* point = Make<TestPoint>();
    point->m_X = 5;
    bool throughTree = false;
    file->ReadObject(1, 0, true, nullptr, &throughTree, *point);
    EXPECT_TRUE(throughTree) << "never compared, so read through the stored tree";
    EXPECT_EQ(point->m_X, 0);
}

TEST_F(SerializedAssetFileOldObjectsTest, ObjectsOfOneTypeMustAgreeOnStripping)
{
    SerializedFileDescription d = RecordFile(15);
    d.objects.clear();
    d.objects.push_back(PointObject(1, 1, kTestPointClassID));
    d.objects.push_back(PointObject(2, 1, kTestPointClassID));
    d.objects[1].stripped = 1;
    EXPECT_EQ(OpenResult(WriteSerializedFile(d)), kSerializedFileInvalid);
    EXPECT_EQ(m_Log.Count("Invalid serialized file. File: \"memory/test.assets\""), 1);

    // Another script type index gives the object a type of its own.
    d.objects[1].stripped = 0;
    d.objects[0].scriptTypeIndex = 0;
    d.objects[1].scriptTypeIndex = 1;
    d.scriptTypes = {{0, 10}, {0, 11}};
    int32_t result = -5;
    SerializedFilePtr file = OpenBytes(WriteSerializedFile(d), &result);
    ASSERT_EQ(result, kSerializedFileOpened);
    EXPECT_EQ(file->GetTypes()[1].scriptTypeIndex, 0);
    const SerializedFileType& second = file->GetTypes()[file->GetObjects()[1].typeIndex];
    EXPECT_EQ(second.scriptTypeIndex, 1);
    EXPECT_EQ(second.classID, kTestPointClassID);
}

TEST_F(SerializedAssetFileOldObjectsTest, OldBehavioursFindTheirScriptInTheirData)
{
    for (const uint8_t endianness : {0, 1})
    {
        SCOPED_TRACE(int(endianness));
        int32_t result = -5;
        SerializedFilePtr file = OpenBytes(WriteSerializedFile(BehaviourFileV10({77, 78, 77}, endianness)), &result);
        ASSERT_EQ(result, kSerializedFileOpened);
        ASSERT_EQ(file->GetScriptTypes().size(), 2u);
        EXPECT_EQ(file->GetScriptTypes()[0].fileIndex, 0);
        EXPECT_EQ(file->GetScriptTypes()[0].localIdentifier, 77);
        EXPECT_EQ(file->GetScriptTypes()[1].localIdentifier, 78);
        const dynamic_array<SerializedFileObject>& objects = file->GetObjects();
        EXPECT_EQ(file->GetTypes()[objects[0].typeIndex].scriptTypeIndex, 0);
        EXPECT_EQ(file->GetTypes()[objects[1].typeIndex].scriptTypeIndex, 1);
        EXPECT_EQ(objects[2].typeIndex, objects[0].typeIndex);
        // The type added for the second script has no tree (old files carry
        // no type hashes); the first keeps the stored one.
        EXPECT_EQ(file->GetTypes()[objects[1].typeIndex].tree, nullptr);
        TestBehaviour* behaviour = Make<TestBehaviour>();
        file->ReadObject(3, 0, true, nullptr, nullptr, *behaviour);
        EXPECT_EQ(behaviour->m_ScriptPathID, 77);
        EXPECT_STREQ(behaviour->m_Name.c_str(), "old");
    }
    EXPECT_TRUE(m_Log.Entries().empty());
}

TEST_F(SerializedAssetFileOldObjectsTest, ScriptExtractionFailuresRefuseTheFile)
{
    // A field of variable size before "m_Script".
    SerializedFileDescription variable = BehaviourFileV10({77});
    m_Trees.push_back(std::make_unique<TypeTree>(*variable.types[0].tree));
    m_Trees.back()->GetNodes()[1].m_ByteSize = -1;
    variable.types[0].tree = m_Trees.back().get();
    // Object data that ends before the script reference does.
    SerializedFileDescription shortData = BehaviourFileV10({77});
    shortData.objects[0].bytes.resize(6);
    // No "m_Script" at all.
    SerializedFileDescription missing = BehaviourFileV10({77});
    m_Trees.push_back(std::make_unique<TypeTree>(*missing.types[0].tree));
    m_Trees.back()->SetNameString(missing.types[0].tree->Root().FindByPath("m_Script"), "m_Other");
    missing.types[0].tree = m_Trees.back().get();
    for (SerializedFileDescription* d : {&variable, &shortData, &missing})
    {
        m_Log.Clear();
        EXPECT_EQ(OpenResult(WriteSerializedFile(*d)), kSerializedFileInvalid);
        EXPECT_EQ(m_Log.Count("Script extraction failure"), 1);
    }
}
} // namespace
