#include "Runtime/Serialize/TypeTreeReadTransfer.h"
#include <gtest/gtest.h>
#include <cstring>
#include <memory>
#include <string>
#include <vector>
#include "Runtime/Geometry/AABB.h"
#include "Runtime/Math/AnimationCurve.h"
#include "Runtime/Math/Color.h"
#include "Runtime/Math/Gradient.h"
#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Math/StorageValueTypes.h"
#include "Runtime/Serialize/MemoryCacheReader.h"
#include "Runtime/Serialize/MemoryCacheWriter.h"
#include "Runtime/Serialize/SequentialWriteTransfer.h"
#include "Runtime/Serialize/SerializedFieldRenames.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"
#include "Runtime/Testing/LogCapture.h"
#include "Runtime/Utilities/Hash128.h"
#include "Runtime/Utilities/InitCleanupCallbacks.h"

namespace
{
struct ReadStoredBA
{
    int32_t b = 0;
    int32_t a = 0;
    static const char* GetTypeString() { return "Probe"; }
    template<typename TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(b, "b");
        transfer.Transfer(a, "a");
    }
};

struct ReadRequestedAB
{
    int32_t a = -1;
    int32_t b = -1;
    bool readA = false;
    static const char* GetTypeString() { return "Probe"; }
    template<typename TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(a, "a");
        readA = transfer.DidReadLastProperty();
        transfer.Transfer(b, "b");
    }
};

struct ReadPadded
{
    uint8_t small = 0;
    int32_t large = 0;
    static const char* GetTypeString() { return "Padded"; }
    template<typename TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(small, "small");
        transfer.Align();
        transfer.Transfer(large, "large");
    }
};

struct ReadPair
{
    int32_t first = 0;
    int32_t second = 0;
    static const char* GetTypeString() { return "IntPair"; }
    template<typename TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(first, "first");
        transfer.Transfer(second, "second");
    }
};

// Fields of every kind.
struct ReadRecord
{
    int32_t plain = 0;
    core::string text{kMemTempAlloc};
    ReadPadded padded;
    float other = 0;
    dynamic_array<ReadPair> pairs{kMemTempAlloc};
    dynamic_array<core::string> words{kMemTempAlloc};
    dynamic_array<uint8_t> bytes{kMemTempAlloc};
    Vector3f position{0, 0, 0};
    int16_t last = 0;
    static const char* GetTypeString() { return "Record"; }
    template<typename TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.SetVersion(2);
        transfer.Transfer(plain, "plain");
        transfer.Transfer(text, "text");
        transfer.Transfer(padded, "padded");
        transfer.Transfer(other, "other");
        transfer.Transfer(pairs, "pairs");
        transfer.Transfer(words, "words");
        transfer.Transfer(bytes, "bytes");
        transfer.Align();
        transfer.Transfer(position, "position");
        transfer.Transfer(last, "last");
    }
};

// A setting stored under an old and a new name.
struct ReadWorldSpaceBoth
{
    int32_t oldName = 1;
    int32_t newName = 2;
    int32_t tail = 3;
    static const char* GetTypeString() { return "Emitter"; }
    template<typename TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(oldName, "m_WorldSpace");
        transfer.Transfer(newName, "m_UseWorldSpace");
        transfer.Transfer(tail, "tail");
    }
};

struct ReadWorldSpaceOld
{
    int32_t oldName = 5;
    static const char* GetTypeString() { return "Emitter"; }
    template<typename TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(oldName, "m_WorldSpace");
    }
};

struct ReadWorldSpaceNew
{
    int32_t tail = 0;
    int32_t value = 0;
    bool tailFirst = false;
    static const char* GetTypeString() { return "Emitter"; }
    template<typename TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        if (tailFirst)
            transfer.Transfer(tail, "tail");
        transfer.Transfer(value, "m_UseWorldSpace");
    }
};

// Typeless data and streaming info between two fields.
struct ReadResource
{
    uint8_t data[6] = {};
    uint32_t count = 0;
    StreamingInfo info;
    int32_t after = 0;
    static const char* GetTypeString() { return "Resource"; }
    template<typename TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.TransferTypelessHeader(count, "image data");
        transfer.TransferTypelessBytes(count <= sizeof(data) ? count : 0, data);
        transfer.TransferStreamingInfo(info, "m_StreamData");
        transfer.Transfer(after, "after");
    }
};

// The engine's stored value types and the arrays other subsystems read.
struct ReadValueTypes
{
    dynamic_array<int32_t> ints{kMemTempAlloc};
    dynamic_array<uint8_t> bytes{kMemTempAlloc};
    dynamic_array<uint16_t> shorts{kMemTempAlloc};
    dynamic_array<uint32_t> words{kMemTempAlloc};
    dynamic_array<core::string> texts{kMemTempAlloc};
    dynamic_array<float> floats{kMemTempAlloc};
    dynamic_array<Vector2f> points{kMemTempAlloc};
    dynamic_array<Vector3f> positions{kMemTempAlloc};
    dynamic_array<Vector4f> tangents{kMemTempAlloc};
    dynamic_array<ColorRGBA32> colors{kMemTempAlloc};
    Hash128 hash;
    BitField mask;
    Matrix4x4f matrix = Matrix4x4f(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16);
    Rectf rect;
    AABB bounds;
    int3_storage cell;
    BoundsInt area;
    AnimationCurve curve;
    Gradient gradient;
    static const char* GetTypeString() { return "ValueTypes"; }
    template<typename TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(ints, "ints");
        transfer.Transfer(bytes, "bytes");
        transfer.Align();
        transfer.Transfer(shorts, "shorts");
        transfer.Align();
        transfer.Transfer(words, "words");
        transfer.Transfer(texts, "texts");
        transfer.Transfer(floats, "floats");
        transfer.Transfer(points, "points");
        transfer.Transfer(positions, "positions");
        transfer.Transfer(tangents, "tangents");
        transfer.Transfer(colors, "colors");
        transfer.Transfer(hash, "hash");
        transfer.Transfer(mask, "mask");
        transfer.Transfer(matrix, "matrix");
        transfer.Transfer(rect, "rect");
        transfer.Transfer(bounds, "bounds");
        transfer.Transfer(cell, "cell");
        transfer.Transfer(area, "area");
        transfer.Transfer(curve, "curve");
        transfer.Transfer(gradient, "gradient");
    }
};

class TypeTreeReadTransferTest : public ::testing::Test
{
protected:
    void SetUp() override { ExecuteInitializations(); }
    void TearDown() override { ExecuteCleanups(); }

    // The tree and the sequential bytes of `stored` under "Base".
    template<typename T>
    void Store(T& stored)
    {
        m_Tree.Reset();
        TypeTreeBuildTransfer build(m_Tree, 0, &stored, sizeof(T));
        build.BeginTransfer("Base", T::GetTypeString(), &stored, 0);
        stored.Transfer(build);
        build.EndTransfer();

        m_Bytes.clear();
        MemoryCacheWriter sink(m_Bytes);
        SequentialWriteTransfer write(0);
        write.GetCachedWriter().InitWrite(sink);
        stored.Transfer(write);
        write.GetCachedWriter().CompleteWriting();
    }

    // Sets up m_Read over m_Bytes.
    void BeginRead(uint32_t flags = 0)
    {
        m_Source.reset(new MemoryCacheReader(m_Bytes));
        m_Read.reset(new TypeTreeReadTransfer());
        m_Read->GetCachedReader().InitRead(*m_Source, 0, m_Bytes.size());
        m_Read->Setup(m_Tree.Root(), 0, m_Bytes.size(), flags, kMemTempAlloc);
    }
    void EndRead() { m_Read->GetCachedReader().End(); }

    // Reads `requested` through the stored tree; answers whether the read
    // stayed inside the bytes.
    template<typename T>
    bool Read(T& requested, uint32_t flags = 0, const SerializedFieldRenameMap* renames = nullptr)
    {
        BeginRead(flags);
        m_Read->SetFieldRenames(renames);
        EXPECT_EQ(m_Read->BeginTransfer("Base", T::GetTypeString(), nullptr, 0), 1);
        requested.Transfer(*m_Read);
        m_Read->EndTransfer();
        EndRead();
        return !m_Read->DidReadPastEnd();
    }

    uint32_t Node(const char* path) const { return m_Tree.Root().FindByPath(path).GetPosition(); }

    TypeTree m_Tree;
    dynamic_array<uint8_t> m_Bytes{kMemTempAlloc};
    std::unique_ptr<MemoryCacheReader> m_Source;
    std::unique_ptr<TypeTreeReadTransfer> m_Read;
};

ReadRecord MakeReadRecord()
{
    ReadRecord record;
    record.plain = 42;
    record.text = "Slider";
    record.padded.small = 7;
    record.padded.large = -9;
    record.other = 2.5f;
    record.pairs.push_back(ReadPair{1, 2});
    record.pairs.push_back(ReadPair{3, 4});
    record.pairs.push_back(ReadPair{5, 6});
    for (const char* word : {"one", "three", "seventeen", "", "x"})
        record.words.push_back(core::string(word, kMemTempAlloc));
    for (uint8_t b : {9, 8, 7})
        record.bytes.push_back(b);
    record.position = Vector3f(1, 2, 3);
    record.last = -300;
    return record;
}

TEST_F(TypeTreeReadTransferTest, FieldsStoredInAnotherOrderAreFound)
{
    ReadStoredBA stored;
    stored.b = 20;
    stored.a = 10;
    Store(stored);
    ReadRequestedAB requested;
    EXPECT_TRUE(Read(requested));
    EXPECT_EQ(requested.a, 10);
    EXPECT_EQ(requested.b, 20) << "the second lookup starts again from the first child";
    EXPECT_TRUE(requested.readA);
}

TEST_F(TypeTreeReadTransferTest, EveryKindOfFieldReadsBack)
{
    ReadRecord stored = MakeReadRecord();
    Store(stored);
    ReadRecord read;
    read.words.push_back(core::string("old", kMemTempAlloc));
    EXPECT_TRUE(Read(read));
    EXPECT_EQ(read.plain, 42);
    EXPECT_STREQ(read.text.c_str(), "Slider");
    EXPECT_EQ(read.padded.small, 7);
    EXPECT_EQ(read.padded.large, -9);
    EXPECT_EQ(read.other, 2.5f);
    ASSERT_EQ(read.pairs.size(), 3u);
    EXPECT_EQ(read.pairs[2].second, 6);
    ASSERT_EQ(read.words.size(), 5u);
    EXPECT_STREQ(read.words[2].c_str(), "seventeen");
    EXPECT_STREQ(read.words[4].c_str(), "x");
    ASSERT_EQ(read.bytes.size(), 3u);
    EXPECT_EQ(read.bytes[2], 7);
    EXPECT_EQ(read.position, Vector3f(1, 2, 3));
    EXPECT_EQ(read.last, -300);
}

TEST_F(TypeTreeReadTransferTest, BeginTransferAnswersAbsentBlockFieldConvertOrIgnore)
{
    ReadRecord stored = MakeReadRecord();
    Store(stored);
    struct Case
    {
        const char* name;
        const char* type;
        int32_t flags;
        int expected;
    };
    const Case cases[] = {
        {"missing", "int", 0, 0},       {"plain", "int", 0, 2},    {"text", "string", 0, 1},
        {"padded", "Padded", 0, 1},     {"pairs", "vector", 0, 1}, {"plain", "float", 0, -1},
        {"plain", "float", 1, 2},       {"position", "Vector3f", 0, 2},
    };
    for (const Case& c : cases)
    {
        BeginRead();
        ASSERT_EQ(m_Read->BeginTransfer("Base", "Record", nullptr, 0), 1);
        ConversionFunction conversion = reinterpret_cast<ConversionFunction>(1);
        EXPECT_EQ(m_Read->BeginTransfer(c.name, c.type, &conversion, c.flags), c.expected) << c.name << " as " << c.type;
        EXPECT_EQ(conversion, nullptr) << "cleared; the table has no entries here";
        if (c.expected != 0)
        {
            EXPECT_STREQ(m_Read->GetActiveNode().Name(), c.name);
            m_Read->EndTransfer();
        }
        m_Read->EndTransfer();
        EndRead();
    }
}

TEST_F(TypeTreeReadTransferTest, MissingFieldsAndOtherTypesKeepTheirValues)
{
    ReadPair stored{10, 20};
    Store(stored);
    // "second" asked for as a float, "first" under another name.
    struct Asked
    {
        float second = -1.0f;
        int32_t renamed = 77;
        bool secondRead = true;
        bool renamedRead = true;
        static const char* GetTypeString() { return "IntPair"; }
        void Read(TypeTreeReadTransfer& transfer)
        {
            transfer.Transfer(second, "second");
            secondRead = transfer.DidReadLastProperty();
            transfer.Transfer(renamed, "renamed");
            renamedRead = transfer.DidReadLastProperty();
        }
    } asked;
    BeginRead();
    ASSERT_EQ(m_Read->BeginTransfer("Base", "IntPair", nullptr, 0), 1);
    asked.Read(*m_Read);
    m_Read->EndTransfer();
    EndRead();
    EXPECT_EQ(asked.second, -1.0f);
    EXPECT_FALSE(asked.secondRead) << "another type without a conversion reads nothing";
    EXPECT_EQ(asked.renamed, 77);
    EXPECT_FALSE(asked.renamedRead);
}

TEST_F(TypeTreeReadTransferTest, FixedSizeElementsAreSteppedAndTheSkipRulesCountTheirBlock)
{
    ReadRecord stored = MakeReadRecord();
    Store(stored);
    BeginRead();
    // pairs: 4 + 3 x 8; bytes: 4 + 3, then the padding the vector carries.
    const uint64_t pairsAt = 4 + 4 + 8 + 8 + 4;
    EXPECT_EQ(m_Read->SkipStoredField(TypeTreeCursor(&m_Tree, Node("pairs")), pairsAt), pairsAt + 28);
    EXPECT_EQ(m_Tree.GetNodes()[Node("pairs.Array.data")].m_ByteSize, 8);
    ASSERT_NE(m_Tree.GetNodes()[Node("bytes")].m_MetaFlag & kAlignBytesFlag, 0u);
    EXPECT_EQ(m_Read->SkipStoredField(TypeTreeCursor(&m_Tree, Node("bytes")), 108), 116u) << "4 + 3, then padding to 4";
    EXPECT_EQ(m_Read->SkipStoredField(m_Tree.Root(), 0), m_Bytes.size()) << "the whole object";
    EXPECT_FALSE(m_Read->DidReadPastEnd());
    EndRead();

    // Through the elements' block: element k at first + k x 8.
    BeginRead();
    ASSERT_EQ(m_Read->BeginTransfer("Base", "Record", nullptr, 0), 1);
    ASSERT_EQ(m_Read->BeginTransfer("pairs", "vector", nullptr, 0), 1);
    int32_t count = 0;
    ASSERT_EQ(m_Read->BeginArrayTransfer("Array", "Array", count), 1);
    EXPECT_EQ(count, 3);
    m_Read->SetArrayElementIndex(2);
    ASSERT_EQ(m_Read->BeginTransfer("data", "IntPair", nullptr, 1), 2);
    EXPECT_EQ(m_Read->GetActivePosition(), pairsAt + 4 + 16);
    ReadPair pair;
    pair.Transfer(*m_Read);
    EXPECT_EQ(pair.first, 5);
    m_Read->EndTransfer();
    EXPECT_EQ(m_Read->BeginTransfer("data", "IntPair", nullptr, 1), 0) << "no element past the stored count";
    m_Read->EndArrayTransfer();
    m_Read->EndTransfer();
    m_Read->EndTransfer();
    EndRead();
}

TEST_F(TypeTreeReadTransferTest, VariableElementsAreFoundThroughThePositionCache)
{
    ReadRecord stored = MakeReadRecord();
    Store(stored);
    BeginRead();
    ASSERT_EQ(m_Read->BeginTransfer("Base", "Record", nullptr, 0), 1);
    ASSERT_EQ(m_Read->BeginTransfer("words", "vector", nullptr, 0), 1);
    int32_t count = 0;
    ASSERT_EQ(m_Read->BeginArrayTransfer("Array", "Array", count), 1);
    ASSERT_EQ(count, 5);
    std::vector<uint64_t> positions;
    for (int32_t i = 0; i < 5; ++i)
    {
        ASSERT_EQ(m_Read->BeginTransfer("data", "string", nullptr, 1), 1);
        positions.push_back(m_Read->GetActivePosition());
        m_Read->EndTransfer();
    }
    // words start after plain 4, text 4 + 8, padded 8, other 4, pairs 28, the count 4
    const uint64_t first = 4 + 12 + 8 + 4 + 28 + 4;
    EXPECT_EQ(positions, (std::vector<uint64_t>{first, first + 8, first + 8 + 12, first + 8 + 12 + 16, first + 8 + 12 + 16 + 4}));

    // Element 0 again after element 4: from the first element.
    m_Read->SetArrayElementIndex(0);
    ASSERT_EQ(m_Read->BeginTransfer("data", "string", nullptr, 1), 1);
    EXPECT_EQ(m_Read->GetActivePosition(), first);
    m_Read->EndTransfer();
    m_Read->SetArrayElementIndex(3);
    ASSERT_EQ(m_Read->BeginTransfer("data", "string", nullptr, 1), 1);
    EXPECT_EQ(m_Read->GetActivePosition(), first + 8 + 12 + 16);
    m_Read->EndTransfer();
    m_Read->EndArrayTransfer();
    m_Read->EndTransfer();
    m_Read->EndTransfer();
    EndRead();
}

TEST_F(TypeTreeReadTransferTest, AFieldIsFoundUnderItsRegisteredOldNames)
{
    ReadWorldSpaceOld onlyOld;
    onlyOld.oldName = 5;
    Store(onlyOld);
    ReadWorldSpaceNew withoutRename;
    EXPECT_TRUE(Read(withoutRename));
    EXPECT_EQ(withoutRename.value, 0) << "no rename registered yet";

    RegisterSerializedFieldRename("Emitter", "m_WorldSpace", "m_UseWorldSpace");
    ReadWorldSpaceNew global;
    EXPECT_TRUE(Read(global));
    EXPECT_EQ(global.value, 5) << "found through the global table";

    // Both stored: from the hint only the current name matches; from the
    // first child whichever comes first.
    ReadWorldSpaceBoth both;
    both.oldName = 1;
    both.newName = 2;
    Store(both);
    ReadWorldSpaceNew inOrder;
    EXPECT_TRUE(Read(inOrder));
    EXPECT_EQ(inOrder.value, 2);
    ReadWorldSpaceNew afterTail;
    afterTail.tailFirst = true;
    EXPECT_TRUE(Read(afterTail));
    EXPECT_EQ(afterTail.value, 1) << "the second pass met the old name first";
}

TEST_F(TypeTreeReadTransferTest, RenamesOfOneReadAreLookedUpFirst)
{
    ReadStoredBA stored;
    stored.b = 20;
    stored.a = 10;
    Store(stored);
    SerializedFieldRenameMap renames(kMemTempAlloc);
    renames.Add("Probe", "b", "c");
    ReadRequestedAB unrelated;
    EXPECT_TRUE(Read(unrelated, 0, &renames));
    EXPECT_EQ(unrelated.b, 20);
    struct
    {
        int32_t c = 0;
    } asked;
    BeginRead();
    m_Read->SetFieldRenames(&renames);
    ASSERT_EQ(m_Read->BeginTransfer("Base", "Probe", nullptr, 0), 1);
    m_Read->Transfer(asked.c, "c");
    m_Read->EndTransfer();
    EndRead();
    EXPECT_EQ(asked.c, 20);

    BeginRead();
    ASSERT_EQ(m_Read->BeginTransfer("Base", "Probe", nullptr, 0), 1);
    int32_t again = 0;
    m_Read->Transfer(again, "c");
    m_Read->EndTransfer();
    EndRead();
    EXPECT_EQ(again, 0) << "set-up forgets the renames of the last read";
}

TEST_F(TypeTreeReadTransferTest, BigEndianValuesCountsAndLengthsAreSwapped)
{
    ReadRecord stored = MakeReadRecord();
    Store(stored);
    // The same data in big-endian order, field by field.
    dynamic_array<uint8_t> swapped(kMemTempAlloc);
    auto put = [&](const void* data, size_t size) {
        const uint8_t* bytes = static_cast<const uint8_t*>(data);
        for (size_t i = size; i-- > 0;)
            swapped.push_back(bytes[i]);
    };
    auto pad = [&]() {
        while (swapped.size() % 4 != 0)
            swapped.push_back(0);
    };
    auto putString = [&](const core::string& text) {
        const int32_t length = static_cast<int32_t>(text.size());
        put(&length, 4);
        for (char c : text)
            swapped.push_back(static_cast<uint8_t>(c));
        pad();
    };
    put(&stored.plain, 4);
    putString(stored.text);
    swapped.push_back(stored.padded.small);
    pad();
    put(&stored.padded.large, 4);
    put(&stored.other, 4);
    const int32_t pairCount = 3;
    put(&pairCount, 4);
    for (const ReadPair& pair : stored.pairs)
    {
        put(&pair.first, 4);
        put(&pair.second, 4);
    }
    const int32_t wordCount = 5;
    put(&wordCount, 4);
    for (const core::string& word : stored.words)
        putString(word);
    const int32_t byteCount = 3;
    put(&byteCount, 4);
    for (uint8_t b : stored.bytes)
        swapped.push_back(b);
    pad();
    put(&stored.position.x, 4);
    put(&stored.position.y, 4);
    put(&stored.position.z, 4);
    put(&stored.last, 2);
    ASSERT_EQ(swapped.size(), m_Bytes.size());
    m_Bytes = swapped;

    ReadRecord read;
    EXPECT_TRUE(Read(read, kTransferSwapEndianess));
    EXPECT_EQ(read.plain, 42);
    EXPECT_STREQ(read.text.c_str(), "Slider");
    EXPECT_EQ(read.padded.large, -9);
    EXPECT_EQ(read.other, 2.5f);
    ASSERT_EQ(read.pairs.size(), 3u);
    EXPECT_EQ(read.pairs[1].first, 3);
    ASSERT_EQ(read.words.size(), 5u);
    EXPECT_STREQ(read.words[2].c_str(), "seventeen");
    EXPECT_EQ(read.bytes[1], 8);
    EXPECT_EQ(read.position, Vector3f(1, 2, 3));
    EXPECT_EQ(read.last, -300);
}

TEST_F(TypeTreeReadTransferTest, AnotherRootNameIsLoggedAndTheReadGoesOn)
{
    ReadPair stored{3, 4};
    Store(stored);
    m_Tree.SetNameString(m_Tree.Root(), "Other");
    LogCapture log;
    BeginRead();
    EXPECT_EQ(m_Read->BeginTransfer("Base", "IntPair", nullptr, 0), 1);
    ReadPair read;
    read.Transfer(*m_Read);
    m_Read->EndTransfer();
    EndRead();
    EXPECT_EQ(log.Count("name != m_OldBaseType.Name()"), 1);
    EXPECT_EQ(read.second, 4);
}

TEST_F(TypeTreeReadTransferTest, VersionsCompareTheStoredOne)
{
    ReadRecord stored = MakeReadRecord();
    Store(stored);
    BeginRead();
    ASSERT_EQ(m_Read->BeginTransfer("Base", "Record", nullptr, 0), 1);
    EXPECT_TRUE(m_Read->IsVersionSmallerOrEqual(2));
    EXPECT_FALSE(m_Read->IsVersionSmallerOrEqual(1));
    EXPECT_TRUE(m_Read->IsOldVersion(2));
    EXPECT_FALSE(m_Read->IsCurrentVersion()) << "expected 1 until SetVersion";
    m_Read->SetVersion(2);
    EXPECT_TRUE(m_Read->IsCurrentVersion());
    m_Read->SetVersion(3);
    EXPECT_FALSE(m_Read->IsCurrentVersion());
    m_Read->EndTransfer();
    EndRead();
}

TEST_F(TypeTreeReadTransferTest, TypelessDataAndStreamingInfoReadThroughTheTree)
{
    ReadResource stored;
    for (uint8_t i = 0; i < 6; ++i)
        stored.data[i] = static_cast<uint8_t>(i + 1);
    stored.count = 6;
    stored.info.offset = 64;
    stored.info.size = 1024;
    stored.info.path = "sharedassets0.resS";
    stored.after = 77;
    Store(stored);
    ReadResource read;
    EXPECT_TRUE(Read(read));
    EXPECT_EQ(read.count, 6u);
    EXPECT_EQ(read.data[5], 6);
    EXPECT_EQ(read.info.offset, 64u);
    EXPECT_EQ(read.info.size, 1024u);
    EXPECT_STREQ(read.info.path.c_str(), "sharedassets0.resS");
    EXPECT_EQ(read.after, 77) << "after the aligned data";
}

TEST_F(TypeTreeReadTransferTest, ACountTheBytesCannotHoldEndsTheRead)
{
    ReadRecord stored = MakeReadRecord();
    Store(stored);
    // The pairs' count, then the words' count, made impossible.
    const size_t pairsCountAt = 4 + 12 + 8 + 4;
    const size_t wordsCountAt = pairsCountAt + 28;
    struct Case
    {
        const char* what;
        size_t at;
        int32_t count;
    };
    const Case cases[] = {
        {"billions of fixed elements", pairsCountAt, 0x7FFFFFFF},
        {"a negative count", pairsCountAt, -5},
        {"more fixed elements than bytes", pairsCountAt, 20},
        {"billions of strings", wordsCountAt, 0x40000000},
    };
    const dynamic_array<uint8_t> good = m_Bytes;
    for (const Case& c : cases)
    {
        m_Bytes = good;
        std::memcpy(&m_Bytes[c.at], &c.count, 4);
        ReadRecord read;
        read.pairs.push_back(ReadPair{-1, -1});
        read.words.push_back(core::string("kept", kMemTempAlloc));
        read.last = 11;
        EXPECT_FALSE(Read(read)) << c.what;
        EXPECT_EQ(read.plain, 42) << c.what << ": fields before it read";
        EXPECT_EQ(read.last, 11) << c.what << ": nothing after it is read";
        if (c.at == pairsCountAt)
        {
            ASSERT_EQ(read.pairs.size(), 1u) << c.what << ": the container is not sized by the count";
            EXPECT_EQ(read.pairs[0].first, -1);
        }
        else
        {
            ASSERT_EQ(read.words.size(), 1u) << c.what;
        }

        // The search's skip stops there too: a field after it is not found.
        BeginRead();
        ASSERT_EQ(m_Read->BeginTransfer("Base", "Record", nullptr, 0), 1);
        int16_t last = 5;
        m_Read->Transfer(last, "last");
        EXPECT_EQ(last, 5) << c.what;
        EXPECT_TRUE(m_Read->DidReadPastEnd()) << c.what;
        m_Read->EndTransfer();
        EndRead();
    }
}

TEST_F(TypeTreeReadTransferTest, AFixedSizeBeyondTheDataEndsTheSkipWithoutWrapping)
{
    ReadPair stored{3, 4};
    Store(stored);
    m_Tree.GetNodes()[Node("first")].m_ByteSize = 0x7FFFFFFF;
    BeginRead();
    ASSERT_EQ(m_Read->BeginTransfer("Base", "IntPair", nullptr, 0), 1);
    int32_t second = -1;
    m_Read->Transfer(second, "second");
    EXPECT_EQ(second, -1);
    EXPECT_TRUE(m_Read->DidReadPastEnd());
    m_Read->EndTransfer();
    EndRead();

    Store(stored);
    m_Tree.GetNodes()[Node("first")].m_ByteSize = -1; // "variable" but holds no array: its children are none
    BeginRead();
    ASSERT_EQ(m_Read->BeginTransfer("Base", "IntPair", nullptr, 0), 1);
    m_Read->Transfer(second, "second");
    EXPECT_EQ(second, 3) << "a variable node without children takes no bytes";
    m_Read->EndTransfer();
    EndRead();
}
TEST_F(TypeTreeReadTransferTest, AStoredSizeBelowMinusOneIsNoLicenceToStepPastTheEnd)
{
    // A stored tree may carry any 32-bit size; below -1 it is no "variable"
    // and, taken unsigned, no count of such elements fits the data.
    ReadRecord stored = MakeReadRecord();
    Store(stored);
    m_Tree.GetNodes()[Node("pairs.Array.data")].m_ByteSize = -2;
    const uint64_t pairsAt = 4 + 4 + 8 + 8 + 4;
    BeginRead();
    EXPECT_LE(m_Read->SkipStoredField(TypeTreeCursor(&m_Tree, Node("pairs")), pairsAt), m_Bytes.size());
    EXPECT_TRUE(m_Read->DidReadPastEnd());
    EndRead();
    BeginRead();
    EXPECT_LE(m_Read->SkipStoredField(m_Tree.Root(), 0), m_Bytes.size());
    EXPECT_TRUE(m_Read->DidReadPastEnd());
    EndRead();

    ReadRecord read;
    read.pairs.push_back(ReadPair{-1, -1});
    read.last = 11;
    EXPECT_FALSE(Read(read));
    EXPECT_EQ(read.plain, 42);
    ASSERT_EQ(read.pairs.size(), 1u) << "the container is not sized by the count";
    EXPECT_EQ(read.last, 11) << "nothing after it is read";
}

struct ReadNestedLists
{
    dynamic_array<dynamic_array<int32_t>> lists{kMemTempAlloc};
    static const char* GetTypeString() { return "Lists"; }
    template<typename TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(lists, "lists");
    }
};

TEST_F(TypeTreeReadTransferTest, OverlappingElementsCannotReadMoreElementsThanTheObjectHasBytes)
{
    ReadNestedLists stored;
    stored.lists.resize_initialized(1);
    for (int32_t i = 0; i < 8; ++i)
        stored.lists[0].push_back(i);
    Store(stored);
    ReadNestedLists honest;
    EXPECT_TRUE(Read(honest));
    ASSERT_EQ(honest.lists.size(), 1u);
    EXPECT_EQ(honest.lists[0][7], 7);

    // 30 outer elements that a lying tree says take no bytes: each would read
    // the same 8 inner elements again.
    const int32_t outer = 30;
    std::memcpy(&m_Bytes[0], &outer, 4);
    m_Tree.GetNodes()[Node("lists.Array.data")].m_ByteSize = 0;
    ReadNestedLists lied;
    EXPECT_FALSE(Read(lied));
    size_t elements = 0;
    for (const dynamic_array<int32_t>& list : lied.lists)
        elements += list.size();
    EXPECT_LE(elements + lied.lists.size(), m_Bytes.size()) << "no more elements than the object has bytes";
}
} // namespace

TEST_F(TypeTreeReadTransferTest, StoredValueTypesAndArraysReadBackByName)
{
    ReadValueTypes stored;
    stored.ints.push_back(-1);
    stored.ints.push_back(2);
    stored.bytes.push_back(250);
    stored.shorts.push_back(65000);
    stored.words.push_back(4000000000u);
    stored.texts.push_back(core::string("alpha", kMemTempAlloc));
    stored.floats.push_back(0.5f);
    stored.points.push_back(Vector2f(1, 2));
    stored.positions.push_back(Vector3f(3, 4, 5));
    stored.tangents.push_back(Vector4f(6, 7, 8, 9));
    stored.colors.push_back(ColorRGBA32(1, 2, 3, 4));
    stored.hash.hash1 = 0x0102030405060708ull;
    stored.hash.hash2 = 0x1112131415161718ull;
    stored.mask.m_Bits = 0x80000001u;
    stored.rect = Rectf{1, 2, 3, 4};
    stored.bounds = AABB(Vector3f(1, 1, 1), Vector3f(2, 3, 4));
    stored.cell = int3_storage{7, 8, 9};
    stored.area = BoundsInt{{1, 2, 3}, {4, 5, 6}};
    stored.curve.AddKey(Keyframe(0.0f, 1.0f));
    stored.curve.AddKey(Keyframe(2.0f, 5.0f));
    stored.gradient.m_Mode = 1;
    Store(stored);
    EXPECT_STREQ(m_Tree.Root().FindByPath("colors.Array.data").Type(), "ColorRGBA");
    EXPECT_STREQ(m_Tree.Root().FindByPath("hash.bytes[15]").Type(), "UInt8");
    EXPECT_STREQ(m_Tree.Root().FindByPath("matrix.e30").Type(), "float");

    ReadValueTypes read;
    EXPECT_TRUE(Read(read));
    EXPECT_EQ(read.ints.size(), 2u);
    EXPECT_EQ(read.ints[0], -1);
    EXPECT_EQ(read.bytes[0], 250);
    EXPECT_EQ(read.shorts[0], 65000);
    EXPECT_EQ(read.words[0], 4000000000u);
    EXPECT_STREQ(read.texts[0].c_str(), "alpha");
    EXPECT_EQ(read.floats[0], 0.5f);
    EXPECT_EQ(read.points[0], Vector2f(1, 2));
    EXPECT_EQ(read.positions[0], Vector3f(3, 4, 5));
    EXPECT_EQ(read.tangents[0], Vector4f(6, 7, 8, 9));
    EXPECT_EQ(read.colors[0], ColorRGBA32(1, 2, 3, 4));
    EXPECT_EQ(read.hash, stored.hash);
    EXPECT_EQ(read.mask.m_Bits, 0x80000001u);
    EXPECT_EQ(std::memcmp(read.matrix.m_Data, stored.matrix.m_Data, sizeof(read.matrix.m_Data)), 0) << "row by row into columns";
    EXPECT_EQ(read.matrix.Get(3, 0), 13.0f);
    EXPECT_EQ(read.rect.height, 4.0f);
    EXPECT_EQ(read.bounds, stored.bounds);
    EXPECT_EQ(read.cell.z, 9);
    EXPECT_EQ(read.area.m_Size.x, 4);
    ASSERT_EQ(read.curve.GetKeyCount(), 2);
    EXPECT_EQ(read.curve.GetKey(1).value, 5.0f);
    EXPECT_EQ(read.gradient.m_Mode, 1);
}
