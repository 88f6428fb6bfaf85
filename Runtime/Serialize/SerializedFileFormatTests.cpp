#include <functional>
#include <string>
#include "Runtime/BaseClasses/CommonString.h"
#include "Runtime/Interfaces/ModuleInterfaces.h"
#include "Runtime/Serialize/SerializedFileFormat.h"
#include "Runtime/Serialize/SerializedFileTestHelpers.h"

using namespace serializedfiletests;

namespace
{
class SerializedFileFormatTest : public SerializedFileTest
{
protected:
    // A chain of `depth` + 1 nodes below each other.
    TypeTree& ChainTree(int depth)
    {
        m_Trees.push_back(std::make_unique<TypeTree>());
        TypeTree& tree = *m_Trees.back();
        tree.SetTypeString(tree.Root(), "TestPoint");
        tree.SetNameString(tree.Root(), "Base");
        TypeTreeCursor node = tree.Root();
        for (int i = 0; i < depth; ++i)
        {
            node = tree.AddChildNode(node);
            tree.SetTypeString(node, "Level");
            tree.SetNameString(node, "m_Level");
        }
        return tree;
    }
    // A copy of the record class's tree to damage.
    TypeTree& RecordTreeCopy()
    {
        TestRecord* record = Make<TestRecord>();
        m_Trees.push_back(std::make_unique<TypeTree>(TreeOf(*record)));
        return *m_Trees.back();
    }
};

std::string SerializedFileFormatPlatformMessage(int32_t target)
{
    return "The file can not be loaded because it was created for another build target that is not compatible with this "
           "platform.\nPlease make sure to build AssetBundles using the build target platform that it is used by.\nFile's "
           "Build target is: " +
           std::to_string(target) + "\n";
}

// Where a file's parts lie and what was written, for the edits of the table.
struct SerializedFileFormatCase
{
    const char* name;
    int32_t version;
    std::function<void(SerializedFileDescription&)> editDescription;
    std::function<void(std::vector<uint8_t>&, const WrittenFileLayout&)> editBytes;
    int32_t expected;
};

TEST_F(SerializedFileFormatTest, TheHeaderAndMetadataRulesAcceptAndRefuseAsTheFormatSays)
{
    const auto none = [](SerializedFileDescription&) {};
    const auto keep = [](std::vector<uint8_t>&, const WrittenFileLayout&) {};
    const SerializedFileFormatCase cases[] = {
        {"version 17, little-endian", 17, none, keep, kSerializedFileOpened},
        {"version 17, big-endian", 17, [](SerializedFileDescription& d) { d.endianness = 1; }, keep, kSerializedFileOpened},
        {"version 9", 9, none, keep, kSerializedFileOpened},
        {"version 8: metadata at the end", 8, none, keep, kSerializedFileOpened},
        {"version 2", 2, none, keep, kSerializedFileOpened},
        {"version 1 is refused", 17, none, [](std::vector<uint8_t>& f, const WrittenFileLayout&) { PatchHeaderWord(f, 8, 1); },
         kSerializedFileInvalid},
        {"version 18 is unsupported", 17, none,
         [](std::vector<uint8_t>& f, const WrittenFileLayout&) { PatchHeaderWord(f, 8, 18); }, kSerializedFileUnsupportedVersion},
        {"version 0xFFFFFFFF is unsupported", 17, none,
         [](std::vector<uint8_t>& f, const WrittenFileLayout&) { PatchHeaderWord(f, 8, 0xFFFFFFFFu); },
         kSerializedFileUnsupportedVersion},
        {"metadata size 0xFFFFFFFF", 17, none,
         [](std::vector<uint8_t>& f, const WrittenFileLayout&) { PatchHeaderWord(f, 0, 0xFFFFFFFFu); }, kSerializedFileInvalid},
        {"endianness 2 (version 9)", 9, none, [](std::vector<uint8_t>& f, const WrittenFileLayout&) { f[16] = 2; },
         kSerializedFileInvalid},
        {"endianness 2 (version 8, first metadata byte)", 8, none,
         [](std::vector<uint8_t>& f, const WrittenFileLayout& l) { f[l.metadataStart] = 2; }, kSerializedFileInvalid},
        {"version 8: metadata size 0", 8, none,
         [](std::vector<uint8_t>& f, const WrittenFileLayout&) { PatchHeaderWord(f, 0, 0); }, kSerializedFileInvalid},
        {"version 8: metadata larger than the file", 8, none,
         [](std::vector<uint8_t>& f, const WrittenFileLayout&) { PatchHeaderWord(f, 0, static_cast<uint32_t>(f.size() + 1)); },
         kSerializedFileInvalid},
        {"version 8: file size beyond the data", 8, none,
         [](std::vector<uint8_t>& f, const WrittenFileLayout&) { PatchHeaderWord(f, 4, static_cast<uint32_t>(f.size() + 1)); },
         kSerializedFileInvalid},
        {"file size beyond the data", 17, none,
         [](std::vector<uint8_t>& f, const WrittenFileLayout&) { PatchHeaderWord(f, 4, static_cast<uint32_t>(f.size() + 1)); },
         kSerializedFileInvalid},
        {"file size below the data offset", 17, none,
         [](std::vector<uint8_t>& f, const WrittenFileLayout& l) { PatchHeaderWord(f, 4, static_cast<uint32_t>(l.dataOffset - 1)); },
         kSerializedFileInvalid},
        {"file size 0", 17, none,
         [](std::vector<uint8_t>& f, const WrittenFileLayout&) {
             PatchHeaderWord(f, 4, 0);
             PatchHeaderWord(f, 12, 0);
         },
         kSerializedFileInvalid},
        {"metadata one byte short", 17, none,
         [](std::vector<uint8_t>& f, const WrittenFileLayout& l) { PatchHeaderWord(f, 0, static_cast<uint32_t>(l.metadataSize - 1)); },
         kSerializedFileInvalid},
        {"metadata size 0 (version 17)", 17, none,
         [](std::vector<uint8_t>& f, const WrittenFileLayout&) { PatchHeaderWord(f, 0, 0); }, kSerializedFileInvalid},
        {"metadata running past the file (mended)", 17, none,
         [](std::vector<uint8_t>& f, const WrittenFileLayout&) { PatchHeaderWord(f, 0, static_cast<uint32_t>(f.size())); },
         kSerializedFileInvalid},
        {"one spare metadata byte", 17, [](SerializedFileDescription& d) { d.trailingMetadata = {0}; }, keep,
         kSerializedFileInvalid},
        {"an object past the file's end", 17, [](SerializedFileDescription& d) { d.objects[0].storedSize = 1 << 20; }, keep,
         kSerializedFileInvalid},
        {"an object whose end overflows 32 bits", 17,
         [](SerializedFileDescription& d) {
             d.objects[0].storedStart = 0xFFFFFFF0;
             d.objects[0].storedSize = 0x20;
         },
         keep, kSerializedFileInvalid},
        {"version 8: an object reaching into the metadata", 8,
         [](SerializedFileDescription& d) { d.objects.back().storedSize = d.objects.back().bytes.size() + 1; }, keep,
         kSerializedFileInvalid},
        {"version 17 without types or objects", 17,
         [](SerializedFileDescription& d) {
             d.types.clear();
             d.objects.clear();
         },
         keep, kSerializedFileOpened},
        {"a huge type count (mended)", 17, [](SerializedFileDescription& d) { d.storedTypeCount = 0x7FFFFFFF; }, keep,
         kSerializedFileInvalid},
        {"a negative type count", 17, [](SerializedFileDescription& d) { d.storedTypeCount = 0x80000000; }, keep,
         kSerializedFileInvalid},
        {"a huge object count (mended)", 17, [](SerializedFileDescription& d) { d.storedObjectCount = 0x7FFFFFFF; }, keep,
         kSerializedFileInvalid},
        {"a huge script type count (mended)", 17, [](SerializedFileDescription& d) { d.storedScriptTypeCount = 0x10000000; },
         keep, kSerializedFileInvalid},
        {"a huge external count (mended)", 17, [](SerializedFileDescription& d) { d.storedExternalCount = 0x10000000; }, keep,
         kSerializedFileInvalid},
        {"an object type index outside the table (mended)", 17, [](SerializedFileDescription& d) { d.objects[0].typeIndex = 2; },
         keep, kSerializedFileInvalid},
        {"version 16: a negative object type index (mended)", 16,
         [](SerializedFileDescription& d) { d.objects[0].typeIndex = -1; }, keep, kSerializedFileInvalid},
        {"a script type index outside the table (mended)", 17,
         [](SerializedFileDescription& d) { d.types[0].scriptTypeIndex = 0; }, keep, kSerializedFileInvalid},
        {"a script type in a file beyond the externals (mended)", 17,
         [](SerializedFileDescription& d) { d.scriptTypes.push_back({1, 5}); }, keep, kSerializedFileInvalid},
        {"path IDs out of order", 17, [](SerializedFileDescription& d) { std::swap(d.objects[0].pathID, d.objects[1].pathID); },
         keep, kSerializedFileInvalid},
        {"a path ID twice", 17, [](SerializedFileDescription& d) { d.objects[1].pathID = d.objects[0].pathID; }, keep,
         kSerializedFileInvalid},
        {"a script type in this file", 17, [](SerializedFileDescription& d) { d.scriptTypes.push_back({0, 5}); }, keep,
         kSerializedFileOpened},
    };
    for (const SerializedFileFormatCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        SerializedFileDescription d = RecordFile(c.version);
        c.editDescription(d);
        WrittenFileLayout layout;
        std::vector<uint8_t> bytes = WriteSerializedFile(d, &layout);
        c.editBytes(bytes, layout);
        EXPECT_EQ(OpenResult(bytes), c.expected);
    }
}

TEST_F(SerializedFileFormatTest, EveryVersionFromTwoToSeventeenReadsBackItsObjectsInBothByteOrders)
{
    for (int32_t version = 2; version <= 17; ++version)
    {
        for (uint8_t endianness : {0, 1})
        {
            SCOPED_TRACE(testing::Message() << "version " << version << " endianness " << int(endianness));
            const std::vector<uint8_t> bytes = WriteSerializedFile(RecordFile(version, endianness));
            int32_t result = -5;
            SerializedFilePtr file = OpenBytes(bytes, &result);
            ASSERT_EQ(result, kSerializedFileOpened);
            EXPECT_EQ(file->GetFormatVersion(), version);
            EXPECT_EQ(file->IsBigEndian(), endianness != 0);
            ASSERT_EQ(file->GetObjects().size(), 3u);
            EXPECT_EQ(file->GetObjectClass(1), TypeOf<TestRecord>());
            EXPECT_EQ(file->GetObjectClass(100), TypeOf<TestPoint>());
            EXPECT_EQ(file->GetEngineVersionText(), version >= 7 ? "test engine" : "");

            // Version 3 trees carry no meta flags, so no alignment: today's
            // aligned data does not read through them.
            if (version == 3)
                continue;
            TestRecord* record = Make<TestRecord>();
            file->ReadObject(2, 0, true, nullptr, nullptr, *record);
            EXPECT_STREQ(record->GetName(), "first");
            EXPECT_EQ(record->m_Value, 8);
            EXPECT_EQ(record->m_Speed, 2.5f);
            ASSERT_EQ(record->m_Numbers.size(), 3u);
            EXPECT_EQ(record->m_Numbers[2], 3);
            TestPoint* point = Make<TestPoint>();
            file->ReadObject(100, 0, true, nullptr, nullptr, *point);
            EXPECT_EQ(point->m_X, 11);
            EXPECT_EQ(point->m_Y, -4);
        }
    }
    EXPECT_TRUE(m_Log.Entries().empty()) << m_Log.Entries()[0].message;
}

TEST_F(SerializedFileFormatTest, AFileInsideAContainerIsReadFromItsStartOffset)
{
    const std::vector<uint8_t> file = WriteSerializedFile(RecordFile(17));
    // An odd offset: the 64-bit path IDs are aligned from the metadata's
    // start, not from the container's or the file's.
    for (const uint64_t start : {0ull, 3ull, 101ull})
    {
        SCOPED_TRACE(start);
        std::vector<uint8_t> container(start, 0xAB);
        container.insert(container.end(), file.begin(), file.end());
        container.resize(container.size() + 13, 0xCD);
        int32_t result = -5;
        SerializedFilePtr opened = OpenBytes(container, &result, 0, start, -1);
        ASSERT_EQ(result, kSerializedFileOpened);
        EXPECT_TRUE(opened->HasObject(1));
        EXPECT_TRUE(opened->HasObject(100));
        TestPoint* point = Make<TestPoint>();
        opened->ReadObject(100, 0, true, nullptr, nullptr, *point);
        EXPECT_EQ(point->m_X, 11);

        OpenBytes(container, &result, 0, start, static_cast<int64_t>(file.size()));
        EXPECT_EQ(result, kSerializedFileOpened) << "exactly the file's size is available";
        OpenBytes(container, &result, 0, start, static_cast<int64_t>(file.size() - 1));
        EXPECT_EQ(result, kSerializedFileInvalid) << "one byte short";
        OpenBytes(container, &result, 0, start, 19);
        EXPECT_EQ(result, kSerializedFileInvalid) << "no room for the header";
    }
}

TEST_F(SerializedFileFormatTest, VersionFourteenPadsPathIDsFromTheMetadataStart)
{
    // Version 14 objects carry a 16-bit class ID and script type index but no
    // stripped flag: each 64-bit path ID follows an entry of 18 bytes and is
    // padded. With the file at offset 2 of its container, padding counted
    // from the container's start would land two bytes off.
    SerializedFileDescription d = RecordFile(14, 0, 5);
    d.objects.back().pathID = 0x0102030405060708ll;
    const std::vector<uint8_t> file = WriteSerializedFile(d);
    std::vector<uint8_t> container(2, 0);
    container.insert(container.end(), file.begin(), file.end());
    int32_t result = -5;
    SerializedFilePtr opened = OpenBytes(container, &result, 0, 2, -1);
    ASSERT_EQ(result, kSerializedFileOpened);
    EXPECT_TRUE(opened->HasObject(0x0102030405060708ll));
    EXPECT_EQ(opened->GetHighestPathID(), 0x0102030405060708ll);
}

TEST_F(SerializedFileFormatTest, ExternalsReadInEachOfTheirThreeForms)
{
    for (const int32_t version : {4, 5, 6, 17})
    {
        SCOPED_TRACE(version);
        SerializedFileDescription d = RecordFile(version);
        WriterExternal external;
        external.skipped = "ignored";
        external.guid[0] = 1;
        external.guid[3] = 0xA0B0C0D0;
        external.type = 3;
        external.path = "library/shared.assets";
        d.externals = {external, external};
        d.externals[1].path = "second";
        int32_t result = -5;
        SerializedFilePtr file = OpenBytes(WriteSerializedFile(d), &result);
        ASSERT_EQ(result, kSerializedFileOpened);
        ASSERT_EQ(file->GetExternals().size(), 2u);
        EXPECT_STREQ(file->GetExternals()[0].pathName.c_str(), "library/shared.assets");
        EXPECT_STREQ(file->GetExternals()[1].pathName.c_str(), "second");
        // Version 4 stores path names only.
        EXPECT_EQ(file->GetExternals()[0].guid[3], version >= 5 ? 0xA0B0C0D0u : 0u);
        EXPECT_EQ(file->GetExternals()[0].type, version >= 5 ? 3 : 0);
    }
}

TEST_F(SerializedFileFormatTest, ObjectsAreFoundByBinarySearch)
{
    SerializedFileDescription d = RecordFile(17, 0, 200);
    int32_t result = -5;
    SerializedFilePtr file = OpenBytes(WriteSerializedFile(d), &result);
    ASSERT_EQ(result, kSerializedFileOpened);
    for (int64_t id = 1; id <= 201; ++id)
        EXPECT_TRUE(file->HasObject(id));
    for (const int64_t id : {0ll, 202ll, 99999ll, -1ll})
    {
        EXPECT_FALSE(file->HasObject(id));
        EXPECT_EQ(file->GetObjectClass(id), nullptr);
    }
    EXPECT_EQ(file->GetHighestPathID(), 201) << "the point comes last in the table";
}

TEST_F(SerializedFileFormatTest, AnotherBuildTargetIsRefusedWithItsMessage)
{
    SerializedFileDescription d = RecordFile(17);
    d.targetPlatform = 13;
    EXPECT_EQ(OpenResult(WriteSerializedFile(d)), kSerializedFileInvalid);
    EXPECT_EQ(m_Log.Count(SerializedFileFormatPlatformMessage(13)), 1);
    EXPECT_EQ(m_Log.Entries()[0].mode & 1, 1) << "an error";
}

TEST_F(SerializedFileFormatTest, OldFilesWithoutTypesAreRefusedWithTheirMessage)
{
    for (const int32_t version : {9, 15})
    {
        SerializedFileDescription d = RecordFile(version);
        d.types.clear();
        d.objects.clear();
        m_Log.Clear();
        EXPECT_EQ(OpenResult(WriteSerializedFile(d)), kSerializedFileInvalid);
        EXPECT_EQ(m_Log.Count("Unable to load type information from this file."), 1);
    }
}

TEST_F(SerializedFileFormatTest, FilesWithoutTypeTreesMustComeFromThisEngineVersion)
{
    const std::string expected = std::string("Invalid serialized file version. File: \"memory/test.assets\". Expected version: ") +
                                 GetEngineVersionString() + ". Actual version: 0.9.1.";
    struct
    {
        const char* text;
        uint32_t options;
        int32_t result;
    } cases[] = {
        {"0.9.1", 0, kSerializedFileInvalid},
        {"0.9.1", kTransferIgnoreEngineVersion, kSerializedFileOpened},
        {GetEngineVersionString(), 0, kSerializedFileOpened},
        {"anything\n2", 0, kSerializedFileOpened},
        {"anything\n3", 0, kSerializedFileInvalid},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        SerializedFileDescription d = RecordFile(17);
        d.typeTrees = false;
        d.engineVersion = c.text;
        m_Log.Clear();
        EXPECT_EQ(OpenResult(WriteSerializedFile(d), c.options), c.result);
    }
    SerializedFileDescription d = RecordFile(17);
    d.typeTrees = false;
    d.engineVersion = "0.9.1";
    m_Log.Clear();
    OpenResult(WriteSerializedFile(d));
    EXPECT_EQ(m_Log.Count(expected), 1);
    // Without objects nothing is read with the missing trees.
    d.objects.clear();
    EXPECT_EQ(OpenResult(WriteSerializedFile(d)), kSerializedFileOpened);
}

TEST_F(SerializedFileFormatTest, BigEndianNodeBlobsAreSwappedExceptTheirByteFields)
{
    SerializedFileDescription d = RecordFile(17, 1);
    TypeTree& tree = RecordTreeCopy();
    tree.GetNodes()[1].m_Version = 0x0102;
    tree.GetNodes()[1].m_MetaFlag |= 0x00100000;
    tree.GetNodes()[1].m_Index = 0x01020304;
    d.types[0].tree = &tree;
    int32_t result = -5;
    SerializedFilePtr file = OpenBytes(WriteSerializedFile(d), &result);
    ASSERT_EQ(result, kSerializedFileOpened);
    const TypeTree* stored = file->GetTypes()[0].tree;
    ASSERT_NE(stored, nullptr);
    ASSERT_EQ(stored->GetNodeCount(), tree.GetNodeCount());
    for (size_t i = 0; i < tree.GetNodeCount(); ++i)
        EXPECT_EQ(std::memcmp(&stored->GetNodes()[i], &tree.GetNodes()[i], sizeof(TypeTreeNode)), 0) << "node " << i;
}

TEST_F(SerializedFileFormatTest, NestedRecordsStoreTheOldIntegerNamesAsTodays)
{
    // A tree written with the old names: the point's fields as "SInt32" and
    // "UInt32".
    TestPoint* point = Make<TestPoint>();
    m_Trees.push_back(std::make_unique<TypeTree>(TreeOf(*point)));
    TypeTree& old = *m_Trees.back();
    old.SetTypeString(old.Root().Children(), "SInt32");
    old.SetTypeString(old.Root().Children().Next(), "UInt32");
    SerializedFileDescription d = RecordFile(9);
    d.types[1].tree = &old;
    int32_t result = -5;
    SerializedFilePtr file = OpenBytes(WriteSerializedFile(d), &result);
    ASSERT_EQ(result, kSerializedFileOpened);
    const TypeTree* stored = file->GetTypes()[1].tree;
    EXPECT_EQ(stored->Root().Children().Type(), CommonString::kInt) << "interned into the common buffer";
    EXPECT_EQ(stored->Root().Children().Next().Type(), CommonString::kUnsignedInt);
}

TEST_F(SerializedFileFormatTest, NestedRecordsRefuseTooManyChildrenAndTooDeepNesting)
{
    const std::string invalid = "Fatal error while reading file. Header is invalid!";
    struct
    {
        const char* name;
        int children;
        int depth;
        int32_t result;
    } cases[] = {
        {"5000 children", 5000, 0, kSerializedFileOpened},
        {"5001 children", 5001, 0, kSerializedFileInvalid},
        {"nesting 50 deep", 0, 50, kSerializedFileOpened},
        {"nesting 51 deep", 0, 51, kSerializedFileInvalid},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        TypeTree& tree = ChainTree(c.depth);
        for (int i = 0; i < c.children; ++i)
        {
            const TypeTreeCursor child = tree.AddChildNode(tree.Root());
            tree.SetTypeString(child, "int");
            tree.SetNameString(child, "m_X");
        }
        SerializedFileDescription d = RecordFile(9);
        d.types[1].tree = &tree;
        m_Log.Clear();
        EXPECT_EQ(OpenResult(WriteSerializedFile(d)), c.result);
        EXPECT_EQ(m_Log.Count(invalid), c.result == kSerializedFileOpened ? 0 : 1);
    }
}

TEST_F(SerializedFileFormatTest, MalformedStoredTreesAreRefused)
{
    struct
    {
        const char* name;
        std::function<void(TypeTree&)> damage;
    } cases[] = {
        {"a name outside the string buffer", [](TypeTree& t) { t.GetNodes()[1].m_NameOffset = 5000; }},
        {"a name outside the common buffer", [](TypeTree& t) { t.GetNodes()[1].m_TypeOffset = 0x80000000u | 5000; }},
        {"a string buffer without terminator",
         [](TypeTree& t) {
             t.SetNameString(t.GetNodes().size() > 1 ? TypeTreeCursor(&t, 1) : t.Root(), "m_Own");
             t.GetStringBuffer().push_back('x');
         }},
        {"a depth jump of two", [](TypeTree& t) { t.GetNodes()[2].m_Depth += 2; }},
        {"a root below depth 0", [](TypeTree& t) { t.GetNodes()[0].m_Depth = 1; }},
        {"a second root", [](TypeTree& t) { t.GetNodes()[1].m_Depth = 0; }},
        {"an array without children",
         [](TypeTree& t) {
             t.GetNodes()[1].m_IsArray = 1;
         }},
        {"an array whose first child is not size",
         [](TypeTree& t) {
             for (size_t i = 0; i < t.GetNodeCount(); ++i)
                 if (t.GetNodes()[i].m_IsArray & 1)
                     t.SetNameString(TypeTreeCursor(&t, static_cast<uint32_t>(i + 1)), "count");
         }},
        {"an array without element",
         [](TypeTree& t) {
             // The point's two fields: the first becomes an array whose
             // only child is its size.
             (void)t;
         }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        TypeTree& tree = RecordTreeCopy();
        c.damage(tree);
        if (std::string(c.name) == "an array without element")
        {
            tree.Reset();
            const TypeTreeCursor array = tree.AddChildNode(tree.Root());
            tree.GetNode(array).m_IsArray = 1;
            tree.SetNameString(array, "Array");
            tree.SetTypeString(array, "Array");
            const TypeTreeCursor size = tree.AddChildNode(array);
            tree.SetNameString(size, "size");
            tree.SetTypeString(size, "int");
        }
        for (const int32_t version : {17, 9})
        {
            SerializedFileDescription d = RecordFile(version);
            d.types[0].tree = &tree;
            // Nested records carry their names inline and their depths in
            // their structure: only the array rules apply to them.
            if (version == 9 && std::string(c.name).find("array") == std::string::npos)
                continue;
            EXPECT_EQ(OpenResult(WriteSerializedFile(d)), kSerializedFileInvalid) << "version " << version;
        }
    }
}

TEST_F(SerializedFileFormatTest, ANodeBlobMustLieInsideTheMetadata)
{
    SerializedFileDescription d = RecordFile(17);
    WrittenFileLayout layout;
    std::vector<uint8_t> bytes = WriteSerializedFile(d, &layout);
    // The first type's node count follows the version text, the target
    // platform, the tree flag, the type count, the class ID, the stripped
    // flag, the script type index and the hash.
    const size_t nodeCount = layout.metadataStart + d.engineVersion.size() + 1 + 4 + 1 + 4 + 4 + 1 + 2 + 16;
    for (const uint32_t count : {0u, 0x0AAAAAABu, 0xFFFFFFFFu})
    {
        std::vector<uint8_t> damaged = bytes;
        std::memcpy(&damaged[nodeCount], &count, 4);
        EXPECT_EQ(OpenResult(damaged), kSerializedFileInvalid) << count;
    }
    std::vector<uint8_t> damaged = bytes;
    const uint32_t stringSize = 0xFFFFFFF0u;
    std::memcpy(&damaged[nodeCount + 4], &stringSize, 4);
    EXPECT_EQ(OpenResult(damaged), kSerializedFileInvalid) << "the string buffer's size";
}
} // namespace
