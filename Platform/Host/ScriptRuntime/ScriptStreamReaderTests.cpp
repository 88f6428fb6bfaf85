#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include <vector>
#include "Runtime/Scripting/ScriptClass.h"
#include "Runtime/Scripting/ScriptSystemTypes.h"

namespace
{
ScriptingStreamReader* StreamReaderOver(const std::string& bytes, bool detect = true)
{
    ScriptingArrayOf<uint8_t>* buffer = ScriptNewArray<uint8_t>(static_cast<int>(bytes.size()));
    if (!bytes.empty())
        std::memcpy(buffer->Begin(), bytes.data(), bytes.size());
    ScriptingMemoryStream* stream = ScriptNew<ScriptingMemoryStream>();
    stream->Construct(buffer);
    ScriptingStreamReader* reader = ScriptNew<ScriptingStreamReader>();
    reader->Construct(stream, detect);
    return reader;
}

std::vector<std::string> StreamReaderLines(ScriptingStreamReader* reader)
{
    std::vector<std::string> lines;
    while (ScriptingStringPtr line = reader->ReadLine())
        lines.push_back(ScriptingStringToUtf8(line));
    return lines;
}

TEST(ScriptStreamReader, SplitsAtLfCrAndCrLf)
{
    EXPECT_EQ((std::vector<std::string>{"a", "b", "", "c", "d"}), StreamReaderLines(StreamReaderOver("a\nb\r\n\rc\r\nd")));
    EXPECT_EQ((std::vector<std::string>{"a"}), StreamReaderLines(StreamReaderOver("a\n")));
    EXPECT_EQ((std::vector<std::string>{}), StreamReaderLines(StreamReaderOver("")));
}

TEST(ScriptStreamReader, ACrLfSplitAcrossBlocksIsOneLineEnd)
{
    std::string bytes(4095, 'x');
    bytes += "\r\nnext";
    EXPECT_EQ((std::vector<std::string>{std::string(4095, 'x'), "next"}), StreamReaderLines(StreamReaderOver(bytes)));
}

TEST(ScriptStreamReader, MarksAreDetectedAndInvalidBytesBecomeReplacements)
{
    EXPECT_EQ((std::vector<std::string>{"hi"}), StreamReaderLines(StreamReaderOver("\xEF\xBB\xBFhi")));
    EXPECT_EQ((std::vector<std::string>{"hi"}), StreamReaderLines(StreamReaderOver(std::string("\xFF\xFEh\0i\0", 6))));
    EXPECT_EQ((std::vector<std::string>{"hi"}), StreamReaderLines(StreamReaderOver(std::string("\0\0\xFE\xFF\0\0\0h\0\0\0i", 12))));
    EXPECT_EQ((std::vector<std::string>{std::string("\xFF\xFEh\0", 4)}).size(),
              StreamReaderLines(StreamReaderOver(std::string("\xFF\xFEh\0", 4), false)).size())
        << "without detection a UTF-16 mark is just bytes";
    EXPECT_EQ((std::vector<std::string>{"a\xEF\xBF\xBD" "b\xEF\xBF\xBD"}), StreamReaderLines(StreamReaderOver("a\xC0" "b\xE2\x82")));
}

TEST(ScriptStreamReader, EndOfStreamAndClose)
{
    ScriptingStreamReader* reader = StreamReaderOver("one");
    EXPECT_FALSE(reader->get_EndOfStream());
    EXPECT_EQ("one", ScriptingStringToUtf8(reader->ReadLine()));
    EXPECT_TRUE(reader->get_EndOfStream());
    EXPECT_EQ(nullptr, reader->ReadLine());
    reader->Close();
    reader->Close();
    EXPECT_THROW(reader->ReadLine(), ScriptingManagedException);
}
}  // namespace
