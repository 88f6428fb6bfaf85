#include "Modules/JSONSerialize/JSONWrite.h"

#include <cmath>
#include <gtest/gtest.h>
#include "Runtime/Utilities/testing/ScopedCommaDecimalLocale.h"
#include "Runtime/Testing/LogCapture.h"

namespace
{
std::string JSONWriteTestOutput(const JSONWriteTransfer& writer, bool pretty = false)
{
    core::string text;
    writer.OutputToString(text, pretty);
    return std::string(text.c_str(), text.size());
}

struct JSONWriteTestCompound
{
    int32_t a = 1;
    dynamic_array<int32_t> list{kMemTempAlloc};
    template<class T>
    void Transfer(T& transfer)
    {
        transfer.SetVersion(3);
        transfer.Transfer(a, "a");
        transfer.Transfer(list, "list");
    }
};

struct JSONWriteTestFlagged
{
    uint8_t flag = 1;
    template<class T>
    void Transfer(T& transfer) { transfer.Transfer(flag, "flag"); }
};

struct JSONWriteTestScalarThenMember
{
    void Transfer(JSONWriteTransfer& transfer)
    {
        transfer.SetIntValue(5);
        int32_t lost = 1;
        transfer.Transfer(lost, "lost");
    }
};

struct JSONWriteTestEmpty
{
    template<class T>
    void Transfer(T&) {}
};
} // namespace

TEST(JSONWriteTransfer, EmptyWriterOutputsEmptyObjectInBothModes)
{
    JSONWriteTransfer writer(0);
    EXPECT_EQ("{}", JSONWriteTestOutput(writer, false));
    EXPECT_EQ("{}", JSONWriteTestOutput(writer, true));
}

TEST(JSONWriteTransfer, ScalarsTakeTheirJSONForms)
{
    JSONWriteTransfer writer(0);
    int8_t s8 = -3;
    int16_t s16 = -300;
    int32_t s32 = -70000;
    uint16_t u16 = 65;
    uint32_t u32 = 4000000000u;
    uint8_t byteNumber = 2, byteBool = 2, byteFalse = 0;
    bool b = true;
    float f1 = 1.5f, f2 = 0.1f;
    double d = 0.0;
    int64_t big = -5000000000LL;
    uint64_t ubig = 10000000000ULL;
    core::string s("a\"b\\c/\x01\t");
    writer.Transfer(s8, "s8");
    writer.Transfer(s16, "s16");
    writer.Transfer(s32, "s32");
    writer.Transfer(u16, "u16");
    writer.Transfer(u32, "u32");
    writer.Transfer(byteNumber, "byteNumber");
    writer.Transfer(byteBool, "byteBool", 0x100);
    writer.Transfer(byteFalse, "byteFalse", 0x100);
    writer.Transfer(b, "b");
    writer.Transfer(f1, "f1");
    writer.Transfer(f2, "f2");
    writer.Transfer(d, "d");
    writer.Transfer(big, "big");
    writer.Transfer(ubig, "ubig");
    writer.Transfer(s, "s");
    EXPECT_EQ("{\"s8\":-3,\"s16\":-300,\"s32\":-70000,\"u16\":65,\"u32\":4000000000,\"byteNumber\":2,"
              "\"byteBool\":true,\"byteFalse\":false,\"b\":true,\"f1\":1.5,\"f2\":0.10000000149011612,\"d\":0.0,"
              "\"big\":-5000000000,\"ubig\":10000000000,\"s\":\"a\\\"b\\\\c/\\u0001\\t\"}",
              JSONWriteTestOutput(writer));
}

TEST(JSONWriteTransfer, SixtyFourBitValuesUnderTheHexFlagAreMemoryOrderDigits)
{
    JSONWriteTransfer writer(0);
    int64_t one = 1;
    uint64_t pattern = 0x0123456789ABCDEFULL;
    writer.Transfer(one, "one", 0x1000000);
    writer.Transfer(pattern, "pattern", 0x1000000);
    EXPECT_EQ("{\"one\":\"0100000000000000\",\"pattern\":\"efcdab8967452301\"}", JSONWriteTestOutput(writer));
}

TEST(JSONWriteTransfer, NonFiniteFloatsAreWrittenAsWords)
{
    JSONWriteTransfer writer(0);
    float nan = std::nanf(""), inf = INFINITY, ninf = -INFINITY;
    writer.Transfer(nan, "n");
    writer.Transfer(inf, "p");
    writer.Transfer(ninf, "m");
    EXPECT_EQ("{\"n\":NaN,\"p\":Infinity,\"m\":-Infinity}", JSONWriteTestOutput(writer));
}

TEST(JSONWriteTransfer, NumbersAreWrittenWithAPointUnderACommaDecimalLocale)
{
    ScopedCommaDecimalLocale german;
    NUVEX_NEED_COMMA_LOCALE(german);
    JSONWriteTransfer writer(0);
    float single = 1.5f;
    double precise = -0.125;
    writer.Transfer(single, "f");
    writer.Transfer(precise, "d");
    EXPECT_EQ("{\"f\":1.5,\"d\":-0.125}", JSONWriteTestOutput(writer));
}

TEST(JSONWriteTransfer, MetaFlagsReachTheMembersOfACompound)
{
    JSONWriteTestFlagged inner;
    dynamic_array<uint8_t> bytes(kMemTempAlloc);
    bytes.push_back(0);
    bytes.push_back(3);
    JSONWriteTransfer writer(0);
    writer.Transfer(inner, "inner", 0x100);
    writer.TransferArray(bytes, "bytes", 0x100);
    EXPECT_EQ("{\"inner\":{\"flag\":true},\"bytes\":[false,true]}", JSONWriteTestOutput(writer));
}

TEST(JSONWriteTransfer, VersionIsAStringMemberFirstAndContainersAreArrays)
{
    JSONWriteTestCompound compound;
    compound.list.push_back(1);
    compound.list.push_back(2);
    JSONWriteTestCompound empty;
    JSONWriteTransfer writer(0);
    writer.Transfer(compound, "c");
    writer.Transfer(empty, "e");
    EXPECT_EQ("{\"c\":{\"serializedVersion\":\"3\",\"a\":1,\"list\":[1,2]},\"e\":{\"serializedVersion\":\"3\",\"a\":1,\"list\":[]}}",
              JSONWriteTestOutput(writer));
}

TEST(JSONWriteTransfer, DuplicateNamesAreKeptInCallOrder)
{
    JSONWriteTransfer writer(0);
    int32_t first = 1, second = 2;
    writer.Transfer(first, "x");
    writer.Transfer(second, "x");
    EXPECT_EQ("{\"x\":1,\"x\":2}", JSONWriteTestOutput(writer));
}

TEST(JSONWriteTransfer, SkippableValuesVanishOnlyUnderTransferFlagTwo)
{
    int32_t value = 4;
    JSONWriteTransfer skipping(0x2);
    skipping.Transfer(value, "v", 0x80000);
    EXPECT_EQ("{}", JSONWriteTestOutput(skipping));
    JSONWriteTransfer keeping(0);
    keeping.Transfer(value, "v", 0x80000);
    EXPECT_EQ("{\"v\":4}", JSONWriteTestOutput(keeping));
}

TEST(JSONWriteTransfer, ValueUnderAScalarParentIsDroppedWithAnError)
{
    JSONWriteTestScalarThenMember odd;
    int32_t after = 2;
    LogCapture log;
    JSONWriteTransfer writer(0);
    writer.Transfer(odd, "odd");
    writer.Transfer(after, "after");
    EXPECT_EQ(1, log.Count("Unexpected node type."));
    EXPECT_EQ("{\"odd\":5,\"after\":2}", JSONWriteTestOutput(writer));
}

TEST(JSONWriteTransfer, PrettyOutputIndentsByFourSpaces)
{
    dynamic_array<int32_t> values(kMemTempAlloc);
    values.push_back(1);
    values.push_back(2);
    dynamic_array<int32_t> none(kMemTempAlloc);
    JSONWriteTestEmpty empty;
    JSONWriteTransfer writer(0);
    writer.TransferArray(values, "a");
    writer.TransferArray(none, "b");
    writer.Transfer(empty, "c");
    EXPECT_EQ("{\n    \"a\": [\n        1,\n        2\n    ],\n    \"b\": [],\n    \"c\": {}\n}", JSONWriteTestOutput(writer, true));
    EXPECT_EQ("{\"a\":[1,2],\"b\":[],\"c\":{}}", JSONWriteTestOutput(writer, false));
}
