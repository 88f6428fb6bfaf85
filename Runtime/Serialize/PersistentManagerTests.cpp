#include "Runtime/Serialize/PersistentManager.h"
#include <climits>
#include "Runtime/Serialize/PersistentManagerTestHelpers.h"

namespace persistenttests
{
const NativeTypeRecord* TestLink::GetType() const
{
    return TypeOf<TestLink>();
}
NUVEX_DEFINE_TRANSFER_ENTRIES(TestLink)

void PersistentManagerTest::RegisterTypes()
{
    SerializedFileTest::RegisterTypes();
    RegisterNativeClass<TestLink, EditorExtension>({"TestLink", "", "Tests", kTestLinkClassID});
}

std::string PersistentManagerTest::WriteLinkFile(const std::string& name, const std::vector<LinkRecord>& links,
                                                 const std::vector<std::string>& externals)
{
    SerializedFileDescription d;
    d.version = 17;
    d.engineVersion = "test engine";
    TestLink* link = Make<TestLink>();
    WriterType type;
    type.classID = kTestLinkClassID;
    type.tree = &TreeOf(*link);
    d.types = {type};
    for (const LinkRecord& record : links)
    {
        link->m_Value = record.value;
        link->m_WriteIDFile = record.idFile;
        link->m_WriteIDPath = record.idPath;
        link->m_WritePointerFile = record.pointerFile;
        link->m_WritePointerPath = record.pointerPath;
        WriterObject object;
        object.pathID = record.pathID;
        object.bytes = StoreObjectBytes(*link);
        d.objects.push_back(object);
    }
    for (const std::string& path : externals)
    {
        WriterExternal external;
        external.path = path;
        d.externals.push_back(external);
    }
    DestroyObjectImmediateInternal(link);
    return WriteBytes(name, WriteSerializedFile(d));
}
} // namespace persistenttests

using namespace persistenttests;

namespace
{
using PersistentManagerFilesTest = PersistentManagerTest;

TEST_F(PersistentManagerFilesTest, PathKeysIgnoreCaseAndKeepTheFirstSpelling)
{
    const int32_t first = m_Manager->InsertPathNameInternal("Assets/Level0", true);
    EXPECT_EQ(m_Manager->InsertPathNameInternal("assets/LEVEL0", true), first);
    EXPECT_EQ(m_Manager->InsertPathNameInternal("ASSETS/level0", false), first);
    EXPECT_EQ(m_Manager->InsertPathNameInternal("other", false), -1) << "not created when not asked";
    EXPECT_EQ(m_Manager->PathIDToPathNameInternal(first), "Assets/Level0");
    const FileIdentifier identifier = m_Manager->PathIDToFileIdentifierInternal(first);
    EXPECT_EQ(identifier.pathName, "Assets/Level0");
    EXPECT_EQ(identifier.type, 0);
    FileIdentifier byIdentifier;
    byIdentifier.pathName = "assets/level0";
    EXPECT_EQ(m_Manager->InsertFileIdentifierInternal(byIdentifier, false), first);
}

TEST_F(PersistentManagerFilesTest, BuiltInResourcePathsOpenHiddenWhateverTheirCase)
{
    const std::string actual = WriteLinkFile("resources.assets", {{1, 5}});
    const std::string plain = WriteLinkFile("plain.assets", {{1, 5}});
    struct Row
    {
        const char* path;
        const std::string* actual;
        bool hidden;
    };
    const Row rows[] = {
        {"Library/Nuvex Default Resources", &actual, true},
        {"library/nuvex EDITOR resources", &actual, true},
        {"library/other resources", &plain, false},
    };
    for (const Row& row : rows)
    {
        m_Manager->SetPathRemap(row.path, row.actual->c_str());
        SerializedAssetFile* file = m_Manager->GetSerializedFile(row.path);
        ASSERT_NE(file, nullptr) << row.path;
        EXPECT_EQ((file->GetOptions() & kPersistentBuiltinResourcesOption) != 0, row.hidden) << row.path;
    }
    EXPECT_EQ(m_Manager->InsertPathNameInternal("LIBRARY/NUVEX DEFAULT RESOURCES", false),
              m_Manager->InsertPathNameInternal("library/nuvex default resources", false));
}

TEST_F(PersistentManagerFilesTest, PathRemapsKeepTheFirstReplacementAndFallBackToAbsolutePaths)
{
    m_Manager->SetPathRemap("Data/A", "/first");
    m_Manager->SetPathRemap("data/a", "/second");
    EXPECT_EQ(m_Manager->RemapPath("DATA/A"), "/first");
    m_Manager->SetPathRemap("data/a", "");
    EXPECT_EQ(m_Manager->RemapPath("/abs/file"), "/abs/file");
    EXPECT_NE(m_Manager->RemapPath("Data/A"), "/first") << "removed";
}

TEST_F(PersistentManagerFilesTest, OnlyTheGpuAndResourceImagesOpenWithTheFile)
{
    const std::string path = WriteLinkFile("images.assets", {{1, 5}});
    m_Folder.WriteFile("images.assets.resG", "gpu");
    m_Folder.WriteFile("images.assets.res", "resource");
    m_Folder.WriteFile("images.assets.resS", "streamed");
    SerializedAssetFile* file = m_Manager->GetSerializedFile(path.c_str());
    ASSERT_NE(file, nullptr);
    const ResourceImageGroup& images = file->GetResourceImages();
    EXPECT_NE(images.resourceImages[kResourceImageGPU], nullptr);
    EXPECT_NE(images.resourceImages[kResourceImageResource], nullptr);
    EXPECT_EQ(images.resourceImages[kResourceImageStreamed], nullptr) << "streamed data is read on demand";
}

TEST_F(PersistentManagerFilesTest, LocalFileIDsNameTheFileItselfAndItsExternals)
{
    const std::string b = m_Folder.Path() + "/b.assets";
    const std::string a = WriteLinkFile("a.assets", {{1, 5}}, {b});
    const int32_t index = m_Manager->InsertPathNameInternal(a.c_str(), true);
    ASSERT_NE(m_Manager->GetSerializedFile(index, kPersistentLockNone), nullptr);
    struct Row
    {
        FileLocalReference reference;
        int32_t expected;
    };
    const int32_t self = m_Manager->GetInstanceIDFromPathAndFileID(a.c_str(), 5);
    const int32_t external = m_Manager->GetInstanceIDFromPathAndFileID(b.c_str(), 7);
    const Row rows[] = {
        {{0, 5}, self},
        {{1, 7}, external},
        {{2, 7}, 0}, // not in the file's name space
        {{0, 0}, 0}, // path ID 0 is null
    };
    for (const Row& row : rows)
    {
        int32_t id = -1;
        m_Manager->LocalFileIDToInstanceID(index, row.reference, id, kPersistentLockNone);
        EXPECT_EQ(id, row.expected) << row.reference.fileID << "/" << row.reference.pathID;
    }
    EXPECT_EQ(self, 2);
    EXPECT_EQ(external, 4);
}

TEST_F(PersistentManagerFilesTest, WritingReferencesAddsExternalsToTheWrittenFile)
{
    const std::string a = WriteLinkFile("a.assets", {{1, 5}});
    const int32_t index = m_Manager->InsertPathNameInternal(a.c_str(), true);
    SerializedAssetFile* file = m_Manager->GetSerializedFile(index, kPersistentLockNone);
    ASSERT_NE(file, nullptr);
    const int32_t inSelf = m_Manager->GetInstanceIDFromPathAndFileID(a.c_str(), 1);
    const int32_t inOther = m_Manager->GetInstanceIDFromPathAndFileID("Other/Shared.assets", 9);
    m_Manager->SetWritingFileIndex(index);
    FileLocalReference local;
    m_Manager->InstanceIDToLocalFileID(inSelf, local);
    EXPECT_EQ(local.fileID, 0);
    EXPECT_EQ(local.pathID, 1);
    m_Manager->InstanceIDToLocalFileID(inOther, local);
    EXPECT_EQ(local.fileID, 1);
    EXPECT_EQ(local.pathID, 9);
    ASSERT_EQ(file->GetExternals().size(), 1u);
    EXPECT_EQ(file->GetExternals()[0].pathName, "Other/Shared.assets");
    m_Manager->InstanceIDToLocalFileID(inOther, local);
    EXPECT_EQ(file->GetExternals().size(), 1u) << "added once";
    m_Manager->InstanceIDToLocalFileID(12345, local);
    EXPECT_EQ(local.fileID, 0);
    EXPECT_EQ(local.pathID, 0) << "unmapped IDs write as null";
}

TEST_F(PersistentManagerFilesTest, LoadingAStreamTwiceIsRefused)
{
    const std::string a = WriteLinkFile("a.assets", {{1, 5}});
    EXPECT_FALSE(m_Manager->LoadExternalStream("bundle/a", (a + ".missing").c_str(), 0, 0, -1));
    ASSERT_TRUE(m_Manager->LoadExternalStream("bundle/a", a.c_str(), 0, 0, -1));
    EXPECT_TRUE(m_Manager->IsExternallyLoadedPath("bundle/a"));
    EXPECT_TRUE(m_Manager->IsStreamLoaded("BUNDLE/A"));
    EXPECT_FALSE(m_Manager->LoadExternalStream("bundle/a", a.c_str(), 0, 0, -1));
    EXPECT_EQ(m_Log.Count("Tryng to load a stream which is already loaded."), 1);
    m_Manager->UnloadStream("bundle/a", true);
    EXPECT_FALSE(m_Manager->IsStreamLoaded("bundle/a"));
    EXPECT_FALSE(m_Manager->IsExternallyLoadedPath("bundle/a"));
}

TEST_F(PersistentManagerFilesTest, LoadErrorsNameTheirCause)
{
    SerializedFileDescription d = RecordFile(17);
    std::vector<uint8_t> future = WriteSerializedFile(d);
    PatchHeaderWord(future, 8, 40);
    const std::string futurePath = WriteBytes("future.assets", future);
    std::vector<uint8_t> broken = WriteSerializedFile(d);
    PatchHeaderWord(broken, 0, 0x7FFFFFFF); // metadata larger than the file
    const std::string brokenPath = WriteBytes("broken.assets", broken);
    const std::string goodPath = WriteLinkFile("good.assets", {{1, 5}});
    struct Row
    {
        std::string path;
        std::string expected;
    };
    const Row rows[] = {
        {futurePath, "Failed to load '" + futurePath +
                         "' because its serialized file version is higher than what this version of Nuvex supports."},
        {brokenPath, "Unknown error occurred while loading '" + brokenPath + "'."},
        {goodPath, ""},
        {m_Folder.Path() + "/missing.assets", ""},
    };
    for (const Row& row : rows)
        EXPECT_EQ(std::string(m_Manager->GetLoadError(row.path.c_str()).c_str()), row.expected);
    EXPECT_FALSE(m_Manager->IsStreamLoaded(futurePath.c_str()));
}

TEST_F(PersistentManagerFilesTest, InstanceIDsAreEvenInOrderOfFirstReferenceAndRangesFollowThem)
{
    const std::string a = WriteLinkFile("a.assets", {{1, 1}, {3, 3}, {10, 10}});
    EXPECT_EQ(m_Manager->GetInstanceIDFromPathAndFileID("x", 1), 2);
    EXPECT_EQ(m_Manager->GetInstanceIDFromPathAndFileID("x", 2), 4);
    EXPECT_EQ(m_Manager->GetInstanceIDFromPathAndFileID("y", 1), 6);
    EXPECT_EQ(m_Manager->GetInstanceIDFromPathAndFileID("X", 1), 2) << "known identifiers keep their ID";
    const int64_t identifiers[] = {1, 3, 10};
    int32_t ids[3] = {};
    LoadProgress progress;
    EXPECT_FALSE(m_Manager->LoadFileCompletely(a.c_str(), identifiers, ids, 3, kLoadFilePreallocateIDs, progress,
                                               kPersistentLockNone));
    EXPECT_EQ(ids[0], 10);
    EXPECT_EQ(ids[1], 14) << "local identifier 3 of the range 8..28";
    EXPECT_EQ(ids[2], 28);
    EXPECT_EQ(m_Manager->GetRemapper().GetCounter(), 28);
    EXPECT_EQ(m_Manager->GetRemapper().GetPreallocatedEnd(), 0) << "the range ends with the load";
    SerializedObjectIdentifier identifier;
    EXPECT_FALSE(m_Manager->InstanceIDToSerializedObjectIdentifier(14, identifier))
        << "IDs of a range are not mapped back afterwards";
    EXPECT_EQ(m_Manager->GetInstanceIDFromPathAndFileID("z", 1), 30);
}

TEST_F(PersistentManagerFilesTest, RangesNeverLeaveThePositiveEvenIDs)
{
    // Negative path IDs, and a path ID so large that the range overflows:
    // both files load object by object through the maps instead.
    const std::string negative = WriteLinkFile("negative.assets", {{-4, 1}, {2, 2}});
    const std::string huge = WriteLinkFile("huge.assets", {{1, 1}, {int64_t(1) << 40, 2}});
    for (const std::string& path : {negative, huge})
    {
        dynamic_array<int64_t> identifiers(kMemTempAlloc);
        m_Manager->GetAllFileIDs(path.c_str(), identifiers);
        ASSERT_EQ(identifiers.size(), 2u);
        int32_t ids[2] = {};
        LoadProgress progress;
        EXPECT_FALSE(m_Manager->LoadFileCompletely(path.c_str(), identifiers.data(), ids, 2, kLoadFilePreallocateIDs,
                                                   progress, kPersistentLockNone));
        for (int32_t i = 0; i < 2; ++i)
        {
            EXPECT_GT(ids[i], 0) << path;
            EXPECT_EQ(ids[i] % 2, 0) << path;
            SerializedObjectIdentifier identifier;
            EXPECT_TRUE(m_Manager->InstanceIDToSerializedObjectIdentifier(ids[i], identifier)) << "mapped";
            EXPECT_EQ(identifier.localIdentifierInFile, identifiers[i]);
        }
        m_Manager->IntegrateAllThreadedObjects();
        EXPECT_EQ(Loaded(ids[1])->m_Value, 2);
    }
    EXPECT_LE(m_Manager->GetRemapper().GetCounter(), 8);

    // The counter stops short of wrapping into run-time (negative) IDs.
    m_Manager->GetRemapper().SetCounterForTesting(INT32_MAX - 1);
    EXPECT_EQ(m_Manager->GetInstanceIDFromPathAndFileID("late", 1), 0);
    EXPECT_EQ(m_Manager->GetInstanceIDFromPathAndFileID("late", 2), 0);
    EXPECT_EQ(m_Log.Count("The persistent instance ID space is used up; stored objects can no longer be mapped."), 1);
    EXPECT_FALSE(m_Manager->GetRemapper().SetPreallocatedRange(0, 1));
}

TEST_F(PersistentManagerFilesTest, UnpersistentObjectsLeaveTheMapsAndMode1RemovesThemFromTheirFile)
{
    const std::string a = WriteLinkFile("a.assets", {{1, 10}, {2, 20}, {3, 30}});
    const int32_t index = m_Manager->InsertPathNameInternal(a.c_str(), true);
    const int32_t id1 = m_Manager->GetInstanceIDFromPathAndFileID(a.c_str(), 1);
    const int32_t id2 = m_Manager->GetInstanceIDFromPathAndFileID(a.c_str(), 2);
    Object* first = ResolvePPtr(&id1);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->IsPersistent());

    m_Manager->MakeObjectUnpersistent(id1, 0);
    EXPECT_FALSE(first->IsPersistent());
    SerializedObjectIdentifier identifier;
    EXPECT_FALSE(m_Manager->InstanceIDToSerializedObjectIdentifier(id1, identifier));
    EXPECT_NE(m_Manager->GetSerializedFileForObject(index, 1, kPersistentLockNone), nullptr) << "mode 0 keeps it listed";

    m_Manager->MakeObjectUnpersistent(id2, 1);
    EXPECT_EQ(m_Manager->GetSerializedFileForObject(index, 2, kPersistentLockNone), nullptr);
    dynamic_array<int64_t> listed(kMemTempAlloc);
    m_Manager->GetAllFileIDs(a.c_str(), listed);
    EXPECT_EQ(std::vector<int64_t>(listed.begin(), listed.end()), (std::vector<int64_t>{1, 3}));
    EXPECT_FALSE(m_Manager->IsObjectAvailable(id2));
    const int32_t fresh = m_Manager->GetInstanceIDFromPathAndFileID(a.c_str(), 2);
    EXPECT_NE(fresh, id2);
    EXPECT_EQ(ResolvePPtr(&fresh), nullptr) << "removed objects are never loaded from the file again";
    EXPECT_TRUE(m_Log.Entries().empty());

    // A file with removed objects stays open.
    m_Manager->UnloadNonDirtyStreams();
    EXPECT_TRUE(m_Manager->IsStreamLoaded(a.c_str()));
}

TEST_F(PersistentManagerFilesTest, UnloadingUnusedFilesKeepsExternallyLoadedOnes)
{
    const std::string a = WriteLinkFile("a.assets", {{1, 10}});
    const std::string b = WriteLinkFile("b.assets", {{1, 10}});
    ASSERT_NE(m_Manager->GetSerializedFile(a.c_str()), nullptr);
    ASSERT_TRUE(m_Manager->LoadExternalStream("archive:/b", b.c_str(), 0, 0, -1));
    const int32_t id = m_Manager->GetInstanceIDFromPathAndFileID(a.c_str(), 1);
    m_Manager->UnloadNonDirtyStreams();
    EXPECT_FALSE(m_Manager->IsStreamLoaded(a.c_str()));
    EXPECT_TRUE(m_Manager->IsStreamLoaded("archive:/b"));
    ASSERT_EQ(PersistentConsoleCapture::s_Lines.size(), 1u);
    EXPECT_EQ(PersistentConsoleCapture::s_Lines[0], "Unloading 1 Unused Serialized files (Serialized files now loaded: 1)\n");
    EXPECT_EQ(m_Manager->GetInstanceIDFromPathAndFileID(a.c_str(), 1), id) << "identifiers outlive the file";
    EXPECT_NE(ResolvePPtr(&id), nullptr) << "and the file opens again on demand";
}

TEST_F(PersistentManagerFilesTest, ForgettingAFileDropsOnlyItsIdentifiers)
{
    const int32_t before = m_Manager->GetInstanceIDFromPathAndFileID("before", 1);
    const int32_t a1 = m_Manager->GetInstanceIDFromPathAndFileID("a", 1);
    const int32_t a2 = m_Manager->GetInstanceIDFromPathAndFileID("a", -7);
    const int32_t after = m_Manager->GetInstanceIDFromPathAndFileID("after", 1);
    EXPECT_FALSE(m_Manager->ForgetFileIdentifiers("unknown"));
    EXPECT_TRUE(m_Manager->ForgetFileIdentifiers("A"));
    SerializedObjectIdentifier identifier;
    EXPECT_FALSE(m_Manager->InstanceIDToSerializedObjectIdentifier(a1, identifier));
    EXPECT_FALSE(m_Manager->InstanceIDToSerializedObjectIdentifier(a2, identifier));
    EXPECT_TRUE(m_Manager->InstanceIDToSerializedObjectIdentifier(before, identifier));
    EXPECT_TRUE(m_Manager->InstanceIDToSerializedObjectIdentifier(after, identifier));
    EXPECT_EQ(m_Manager->GetInstanceIDFromPathAndFileID("after", 1), after);
    EXPECT_EQ(m_Log.Count("i->first.serializedFileIndex != serializedFileIndex"), 0);
    EXPECT_EQ(m_Manager->GetRemapper().GetMappedCount(), 2u);
}

TEST_F(PersistentManagerFilesTest, LoadedInstanceIDsAtAPathAndTypesOfIdentifiers)
{
    const std::string a = WriteLinkFile("a.assets", {{1, 10}, {2, 20}});
    const int32_t id1 = m_Manager->GetInstanceIDFromPathAndFileID(a.c_str(), 1);
    const int32_t id2 = m_Manager->GetInstanceIDFromPathAndFileID(a.c_str(), 2);
    ASSERT_NE(ResolvePPtr(&id2), nullptr);
    std::set<int32_t> loaded;
    m_Manager->GetLoadedInstanceIDsAtPath(a.c_str(), loaded);
    EXPECT_EQ(loaded, (std::set<int32_t>{id2}));
    EXPECT_EQ(m_Manager->InstanceIDToType(id1, kPersistentLockNone), TypeOf<TestLink>());
    EXPECT_EQ(m_Manager->GetTypeOfLocalIdentifier(a.c_str(), 2), TypeOf<TestLink>());
    EXPECT_EQ(m_Manager->InstanceIDToType(999, kPersistentLockNone), nullptr);
    dynamic_array<const NativeTypeRecord*> types(kMemTempAlloc);
    const int32_t ids[] = {id1, 999};
    m_Manager->InstanceIDsToTypes(ids, 2, types);
    ASSERT_EQ(types.size(), 2u);
    EXPECT_EQ(types[0], TypeOf<TestLink>());
    EXPECT_EQ(types[1], nullptr);
}
} // namespace
