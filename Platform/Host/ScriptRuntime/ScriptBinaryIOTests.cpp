#include <gtest/gtest.h>
#include <cstring>
#include <functional>
#include <string>
#include <vector>
#include "Runtime/Scripting/ScriptBinaryIO.h"
#include "Runtime/Scripting/ScriptClass.h"

namespace
{
std::string BinaryIORaised(const std::function<void()>& body)
{
    try
    {
        body();
    }
    catch (const ScriptingManagedException& e)
    {
        return ScriptingClassGetName(ScriptingObjectGetClass(e.GetException()));
    }
    return "nothing raised";
}

ScriptingMemoryStream* BinaryIOStreamOver(const std::vector<uint8_t>& bytes)
{
    auto* array = ScriptNewArray<uint8_t>(static_cast<int>(bytes.size()));
    if (!bytes.empty())
        std::memcpy(array->Begin(), bytes.data(), bytes.size());
    auto* stream = ScriptNew<ScriptingMemoryStream>();
    stream->Construct(array);
    return stream;
}

std::vector<uint8_t> BinaryIOBytes(ScriptingMemoryStream* stream)
{
    ScriptingArrayOf<uint8_t>* array = stream->ToArray();
    return std::vector<uint8_t>(array->Begin(), array->Begin() + array->Length());
}
}  // namespace

TEST(ScriptBinaryIO, WritesAndReadsEveryWidthLittleEndian)
{
    auto* stream = ScriptNew<ScriptingMemoryStream>();
    stream->ConstructWithCapacity(0);
    auto* writer = ScriptNew<ScriptingBinaryWriter>();
    writer->Construct(stream);
    writer->WriteBoolean(true);
    writer->WriteByte(0xAB);
    writer->WriteInt16(-2);
    writer->WriteUInt16(0xBEEF);
    writer->WriteInt32(1);
    writer->WriteUInt32(0xDEADBEEFu);
    writer->WriteInt64(-3);
    writer->WriteSingle(1.5f);
    writer->WriteDouble(-0.25);
    const std::vector<uint8_t> expected = {0x01, 0xAB, 0xFE, 0xFF, 0xEF, 0xBE, 0x01, 0x00, 0x00, 0x00, 0xEF, 0xBE, 0xAD, 0xDE,
                                           0xFD, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0xC0, 0x3F,
                                           0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xD0, 0xBF};
    EXPECT_EQ(BinaryIOBytes(stream), expected);

    auto* reader = ScriptNew<ScriptingBinaryReader>();
    reader->Construct(BinaryIOStreamOver(expected));
    EXPECT_TRUE(reader->ReadBoolean());
    EXPECT_EQ(reader->ReadByte(), 0xAB);
    EXPECT_EQ(reader->ReadInt16(), -2);
    EXPECT_EQ(reader->ReadUInt16(), 0xBEEF);
    EXPECT_EQ(reader->ReadInt32(), 1);
    EXPECT_EQ(reader->ReadUInt32(), 0xDEADBEEFu);
    EXPECT_EQ(reader->ReadInt64(), -3);
    EXPECT_EQ(reader->ReadSingle(), 1.5f);
    EXPECT_EQ(reader->ReadDouble(), -0.25);
    EXPECT_EQ(reader->Remaining(), 0);
}

TEST(ScriptBinaryIO, ReadsPastTheEndRaiseEndOfStreamAndBytesComeShort)
{
    auto* reader = ScriptNew<ScriptingBinaryReader>();
    reader->Construct(BinaryIOStreamOver({1, 2, 3}));
    EXPECT_EQ(BinaryIORaised([&] { reader->ReadInt32(); }), "EndOfStreamException");
    EXPECT_EQ(reader->get_BaseStream()->get_Position(), 3) << "a failed read leaves the position at the end";
    reader->get_BaseStream()->set_Position(1);
    ScriptingArrayOf<uint8_t>* rest = reader->ReadBytes(10);
    ASSERT_EQ(rest->Length(), 2);
    EXPECT_EQ((*rest)[0], 2);
    EXPECT_EQ(reader->ReadBytes(4)->Length(), 0);
    EXPECT_EQ(BinaryIORaised([&] { reader->ReadBytes(-1); }), "ArgumentOutOfRangeException");
    EXPECT_EQ(BinaryIORaised([] { ScriptNew<ScriptingBinaryReader>()->Construct(nullptr); }), "ArgumentNullException");
}

TEST(ScriptBinaryIO, AStreamRewoundWithoutShorteningKeepsItsLengthAndFillsGaps)
{
    auto* stream = ScriptNew<ScriptingMemoryStream>();
    stream->ConstructWithCapacity(2);
    auto* writer = ScriptNew<ScriptingBinaryWriter>();
    writer->Construct(stream);
    for (int i = 0; i < 300; ++i)
        writer->WriteByte(static_cast<uint8_t>(i));
    EXPECT_EQ(stream->get_Length(), 300) << "an expandable stream grows";
    stream->set_Position(0);
    writer->WriteInt16(7);
    EXPECT_EQ(stream->get_Position(), 2);
    EXPECT_EQ(stream->get_Length(), 300) << "rewinding does not shorten";

    auto* fixed = BinaryIOStreamOver({9, 9});
    auto* fixedWriter = ScriptNew<ScriptingBinaryWriter>();
    fixedWriter->Construct(fixed);
    fixedWriter->WriteByte(1);
    EXPECT_EQ(BinaryIORaised([&] { fixedWriter->WriteInt32(1); }), "NotSupportedException");

    auto* gap = ScriptNew<ScriptingMemoryStream>();
    gap->ConstructWithCapacity(8);
    gap->set_Position(3);
    gap->WriteByte(5);
    EXPECT_EQ(BinaryIOBytes(gap), (std::vector<uint8_t>{0, 0, 0, 5}));
}
