#include "Runtime/Serialize/StandardConverters.h"
#include <cstring>
#include <string>
#include <vector>
#include "Runtime/BaseClasses/ObjectModelForTests.h"
#include "Runtime/Serialize/MemoryCacheReader.h"
#include "Runtime/Serialize/MemoryCacheWriter.h"
#include "Runtime/Serialize/SequentialWriteTransfer.h"
#include "Runtime/Serialize/SwapEndianBytes.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"
#include "Runtime/Serialize/TypeTreeConversions.h"
#include "Runtime/Serialize/TypeTreeReadTransfer.h"

using namespace objecttests;

namespace
{
class StandardConvertersTest : public ObjectModelTest
{
protected:
    void SetUp() override
    {
        ObjectModelTest::SetUp();
        RegisterStandardConverters();
    }

    // Reads a value stored as `storedType` (`width` bytes of `stored`, in
    // big-endian order under the swap flag) into `destination` asked for as
    // `requestedType`; answers BeginTransfer's result.
    static int Convert(const char* storedType, const void* stored, size_t width, const char* requestedType,
                       void* destination, uint32_t flags = 0)
    {
        TypeTree tree;
        tree.SetNameString(tree.Root(), "Base");
        tree.SetTypeString(tree.Root(), "Holder");
        const TypeTreeCursor field = tree.AddChildNode(tree.Root());
        tree.SetNameString(field, "value");
        tree.SetTypeString(field, storedType);
        tree.GetNode(field).m_ByteSize = static_cast<int32_t>(width);
        dynamic_array<uint8_t> bytes(kMemTempAlloc);
        bytes.resize_initialized(width, 0);
        std::memcpy(bytes.data(), stored, width);
        if ((flags & kTransferSwapEndianess) != 0)
            SwapEndianBytes(bytes.data(), width);

        MemoryCacheReader source(bytes);
        TypeTreeReadTransfer transfer;
        transfer.GetCachedReader().InitRead(source, 0, bytes.size());
        transfer.Setup(tree.Root(), 0, bytes.size(), flags, kMemTempAlloc);
        transfer.BeginTransfer("Base", "Holder", nullptr, 0);
        ConversionFunction conversion = nullptr;
        const int result = transfer.BeginTransfer("value", requestedType, &conversion, 0);
        if (result < 0 && conversion != nullptr)
        {
            EXPECT_TRUE(conversion(destination, transfer));
        }
        if (result != 0)
            transfer.EndTransfer();
        transfer.EndTransfer();
        transfer.GetCachedReader().End();
        return result;
    }
};

TEST_F(StandardConvertersTest, TheTableHoldsEveryStandardPairOnce)
{
    EXPECT_EQ(GetConversionCount(), 3u + 72u + 4u);
    RegisterStandardConverters();
    EXPECT_EQ(GetConversionCount(), 79u) << "filled once";
    const char* const stored[] = {"UInt64", "int", "unsigned int", "UInt16", "SInt16", "UInt8", "SInt8", "bool"};
    const char* const requested[] = {"UInt64", "SInt64", "int", "unsigned int", "UInt16", "SInt16", "UInt8", "SInt8", "bool"};
    for (const char* s : stored)
        for (const char* r : requested)
            EXPECT_NE(FindConversion(s, r), nullptr) << s << " -> " << r;
    EXPECT_EQ(FindConversion("SInt64", "int"), nullptr) << "stored SInt64 has no entries";
    EXPECT_EQ(FindConversion("float", "int"), nullptr);
    EXPECT_NE(FindConversion(std::string("int").c_str(), std::string("float").c_str()), nullptr) << "compared as strings";
}

TEST_F(StandardConvertersTest, IntegersWidenByTheStoredSignAndNarrowToTheLowBytes)
{
    struct Case
    {
        const char* stored;
        uint64_t bits; // the stored value's bytes, low first
        size_t width;
        const char* requested;
        uint64_t expected; // the converted value's bytes
        size_t requestedWidth;
    };
    const Case cases[] = {
        {"SInt8", 0xFF, 1, "UInt64", 0xFFFFFFFFFFFFFFFFull, 8},
        {"UInt8", 0xFF, 1, "SInt64", 0xFF, 8},
        {"SInt16", 0x8001, 2, "int", 0xFFFF8001u, 4},
        {"UInt16", 0x8001, 2, "int", 0x8001, 4},
        {"int", 0x12345678, 4, "UInt16", 0x5678, 2},
        {"int", 0xFFFFFFFE, 4, "UInt8", 0xFE, 1},
        {"unsigned int", 0x80000000u, 4, "SInt64", 0x80000000u, 8},
        {"int", 0x80000000u, 4, "SInt64", 0xFFFFFFFF80000000ull, 8},
        {"UInt64", 0x100000000ull, 8, "int", 0, 4},
        {"UInt64", 0x100000000ull, 8, "bool", 1, 1},
        {"unsigned int", 0, 4, "bool", 0, 1},
        {"SInt8", 0xFF, 1, "bool", 1, 1},
        {"bool", 1, 1, "int", 1, 4},
        {"bool", 0x80, 1, "SInt16", 0x80, 2},
        {"UInt16", 0x0102, 2, "SInt8", 0x02, 1},
    };
    for (const Case& c : cases)
    {
        uint64_t out = 0xAAAAAAAAAAAAAAAAull;
        ASSERT_EQ(Convert(c.stored, &c.bits, c.width, c.requested, &out), -1) << c.stored << " -> " << c.requested;
        uint64_t written = 0;
        std::memcpy(&written, &out, c.requestedWidth);
        EXPECT_EQ(written, c.expected) << c.stored << " -> " << c.requested;
        uint64_t untouched = 0;
        std::memcpy(&untouched, reinterpret_cast<uint8_t*>(&out) + c.requestedWidth, 8 - c.requestedWidth);
        if (c.requestedWidth < 8)
        {
            EXPECT_EQ(untouched, 0xAAAAAAAAAAAAAAAAull >> (8 * c.requestedWidth)) << "only the requested width is written";
        }
    }
}

TEST_F(StandardConvertersTest, FloatsWidenNarrowAndComeFromInts)
{
    const float single = 1.5f;
    double wide = 0;
    EXPECT_EQ(Convert("float", &single, 4, "double", &wide), -1);
    EXPECT_EQ(wide, 1.5);
    const double precise = 0.1;
    float narrow = 0;
    EXPECT_EQ(Convert("double", &precise, 8, "float", &narrow), -1);
    EXPECT_EQ(narrow, 0.1f);
    const int32_t whole = -7;
    float fromInt = 0;
    EXPECT_EQ(Convert("int", &whole, 4, "float", &fromInt), -1);
    EXPECT_EQ(fromInt, -7.0f);
    double noEntry = 3.0;
    EXPECT_EQ(Convert("int", &whole, 4, "double", &noEntry), -1);
    EXPECT_EQ(noEntry, 3.0) << "no conversion: the value stays";
}

TEST_F(StandardConvertersTest, ClassIDsBecomeTypesAndMinusOneNone)
{
    const NativeTypeRecord* type = reinterpret_cast<const NativeTypeRecord*>(1);
    const int32_t gameObject = TypeOf<GameObject>()->persistentTypeID;
    EXPECT_EQ(Convert("int", &gameObject, 4, "Type*", &type), -1);
    EXPECT_EQ(type, TypeOf<GameObject>());
    const int16_t component = static_cast<int16_t>(TypeOf<Nuvex::Component>()->persistentTypeID);
    EXPECT_EQ(Convert("SInt16", &component, 2, "Type*", &type), -1);
    EXPECT_EQ(type, TypeOf<Nuvex::Component>());

    const int32_t none = -1;
    const uint16_t noneShort = 0xFFFF;
    const uint32_t noneWord = 0xFFFFFFFFu;
    EXPECT_EQ(Convert("int", &none, 4, "Type*", &type), -1);
    EXPECT_EQ(type, nullptr);
    type = TypeOf<GameObject>();
    EXPECT_EQ(Convert("UInt16", &noneShort, 2, "Type*", &type), -1);
    EXPECT_EQ(type, nullptr);
    type = TypeOf<GameObject>();
    EXPECT_EQ(Convert("unsigned int", &noneWord, 4, "Type*", &type), -1);
    EXPECT_EQ(type, nullptr);
    const int32_t unknown = 987654;
    type = TypeOf<GameObject>();
    EXPECT_EQ(Convert("int", &unknown, 4, "Type*", &type), -1);
    EXPECT_EQ(type, nullptr) << "no type under that ID";
}

TEST_F(StandardConvertersTest, TheInputOfAConversionIsSwappedForBigEndianData)
{
    const int32_t stored = 0x01020304;
    int64_t wide = 0;
    EXPECT_EQ(Convert("int", &stored, 4, "SInt64", &wide, kTransferSwapEndianess), -1);
    EXPECT_EQ(wide, 0x01020304);
    const float single = -2.25f;
    double fromSingle = 0;
    EXPECT_EQ(Convert("float", &single, 4, "double", &fromSingle, kTransferSwapEndianess), -1);
    EXPECT_EQ(fromSingle, -2.25);
}

// A field stored as an int asked for as a float and as a double.
struct ConvertedSettings
{
    float asFloat = 0;
    double asDouble = 9.0;
    static const char* GetTypeString() { return "Settings"; }
    template<typename TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(asFloat, "speed");
        transfer.Transfer(asDouble, "speed");
    }
};

TEST_F(StandardConvertersTest, AFieldReadByItsTransferIsConvertedWhereTheTableAllows)
{
    TypeTree tree;
    tree.SetNameString(tree.Root(), "Base");
    tree.SetTypeString(tree.Root(), "Settings");
    const TypeTreeCursor field = tree.AddChildNode(tree.Root());
    tree.SetNameString(field, "speed");
    tree.SetTypeString(field, "int");
    tree.GetNode(field).m_ByteSize = 4;
    dynamic_array<uint8_t> bytes(kMemTempAlloc);
    bytes.resize_initialized(4, 0);
    bytes[0] = 150;
    MemoryCacheReader source(bytes);
    TypeTreeReadTransfer transfer;
    transfer.GetCachedReader().InitRead(source, 0, 4);
    transfer.Setup(tree.Root(), 0, 4, 0, kMemTempAlloc);
    ConvertedSettings settings;
    transfer.BeginTransfer("Base", "Settings", nullptr, 0);
    settings.Transfer(transfer);
    transfer.EndTransfer();
    transfer.GetCachedReader().End();
    EXPECT_EQ(settings.asFloat, 150.0f);
    EXPECT_EQ(settings.asDouble, 9.0) << "int -> double has no entry: the field keeps its value";
}
// Lists of plain values stored narrow and asked for wide.
struct ConvertedListsStored
{
    dynamic_array<int16_t> values{kMemTempAlloc};
    dynamic_array<float> ratios{kMemTempAlloc};
    dynamic_array<float> untouched{kMemTempAlloc};
    int32_t after = 0;
    static const char* GetTypeString() { return "Lists"; }
    template<typename TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(values, "values");
        transfer.Transfer(ratios, "ratios");
        transfer.Transfer(untouched, "untouched");
        transfer.Transfer(after, "after");
    }
};

struct ConvertedListsRequested
{
    dynamic_array<int32_t> values{kMemTempAlloc};
    dynamic_array<double> ratios{kMemTempAlloc};
    dynamic_array<int32_t> untouched{kMemTempAlloc};
    int32_t after = 0;
    static const char* GetTypeString() { return "Lists"; }
    template<typename TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(values, "values");
        transfer.Transfer(ratios, "ratios");
        transfer.Transfer(untouched, "untouched");
        transfer.Transfer(after, "after");
    }
};

TEST_F(StandardConvertersTest, ElementsOfPlainValuesAreConvertedOneByOne)
{
    ConvertedListsStored stored;
    for (int16_t v : {int16_t(-2), int16_t(300), int16_t(7)})
        stored.values.push_back(v);
    stored.ratios.push_back(0.5f);
    stored.ratios.push_back(-1.25f);
    stored.untouched.push_back(3.5f);
    stored.after = 99;
    TypeTree tree;
    TypeTreeBuildTransfer build(tree, 0, &stored, sizeof(stored));
    build.BeginTransfer("Base", "Lists", &stored, 0);
    stored.Transfer(build);
    build.EndTransfer();
    dynamic_array<uint8_t> bytes(kMemTempAlloc);
    MemoryCacheWriter sink(bytes);
    SequentialWriteTransfer write(0);
    write.GetCachedWriter().InitWrite(sink);
    stored.Transfer(write);
    write.GetCachedWriter().CompleteWriting();

    MemoryCacheReader source(bytes);
    TypeTreeReadTransfer transfer;
    transfer.GetCachedReader().InitRead(source, 0, bytes.size());
    transfer.Setup(tree.Root(), 0, bytes.size(), 0, kMemTempAlloc);
    ConvertedListsRequested read;
    transfer.BeginTransfer("Base", "Lists", nullptr, 0);
    read.Transfer(transfer);
    transfer.EndTransfer();
    transfer.GetCachedReader().End();
    EXPECT_FALSE(transfer.DidReadPastEnd());
    ASSERT_EQ(read.values.size(), 3u);
    EXPECT_EQ(read.values[0], -2) << "SInt16 -> int, sign-extended";
    EXPECT_EQ(read.values[1], 300);
    EXPECT_EQ(read.values[2], 7);
    ASSERT_EQ(read.ratios.size(), 2u);
    EXPECT_EQ(read.ratios[0], 0.5);
    EXPECT_EQ(read.ratios[1], -1.25);
    ASSERT_EQ(read.untouched.size(), 1u);
    EXPECT_EQ(read.untouched[0], 0) << "float -> int has no entry: the element is not read";
    EXPECT_EQ(read.after, 99);
}
} // namespace
