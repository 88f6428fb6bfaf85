#include "ScriptApi/Core/NuvexLogWriter.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "ScriptApi/SharedInternals/ScriptApiTestSupport.h"

namespace
{
// Stands in for the engine's console log: records each native call.
std::vector<std::string> s_LogWriterTestsLines;
void LogWriterTestsNative(ScriptingStringPtr text)
{
    s_LogWriterTestsLines.push_back(ScriptingStringToUtf8(text));
}

class NuvexLogWriterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AddInternalCall("NuvexEngine.NuvexLogWriter::WriteStringToNuvexLogImpl", reinterpret_cast<const void*>(&LogWriterTestsNative));
        s_LogWriterTestsLines.clear();
        m_SavedOut = ScriptConsoleGetOut();
    }
    void TearDown() override { ScriptConsoleSetOut(m_SavedOut); }
    ScriptingTextWriter* m_SavedOut = nullptr;
};
}  // namespace

TEST_F(NuvexLogWriterTest, InitInstallsTheWriterAsTheConsoleOutput)
{
    NuvexEngine::ClassLibraryInitializer::Init();
    ScriptingTextWriter* out = ScriptConsoleGetOut();
    EXPECT_EQ(ScriptingObjectGetClass(out), ScriptingClassOf<NuvexEngine::NuvexLogWriter>());
    EXPECT_EQ(out->get_Encoding(), ScriptEncodingUTF8());
    ScriptConsoleWrite(ScriptingStringNew("pitch 1"));
    ScriptConsoleWriteLine(ScriptingStringNew("ball"));
    EXPECT_EQ(s_LogWriterTestsLines, (std::vector<std::string>{"pitch 1", "ball", "\n"}));
}

TEST_F(NuvexLogWriterTest, EachWriteFormIsOneNativeCall)
{
    auto* writer = ScriptNew<NuvexEngine::NuvexLogWriter>();
    writer->Write(static_cast<ScriptingStringPtr>(nullptr));
    NuvexEngine::NuvexLogWriter::WriteToLog(nullptr);
    EXPECT_TRUE(s_LogWriterTestsLines.empty()) << "null writes nothing";
    writer->Write(u'\u00e9');
    auto* chars = ScriptNewArray<char16_t>(5);
    const char16_t text[] = u"strike";
    for (int i = 0; i < 5; ++i)
        (*chars)[i] = text[i];
    writer->Write(chars, 1, 3);
    writer->Write(chars, 5, 0);
    EXPECT_EQ(s_LogWriterTestsLines, (std::vector<std::string>{"\xC3\xA9", "tri", ""}));
    EXPECT_EQ(ScriptApiTestSupport::RaisedBy([&] { writer->Write(chars, 3, 3); }).rfind("ArgumentOutOfRangeException", 0), 0u);
    EXPECT_EQ(ScriptApiTestSupport::RaisedBy([&] { writer->Write(chars, -1, 1); }).rfind("ArgumentOutOfRangeException", 0), 0u);
    EXPECT_EQ(ScriptApiTestSupport::RaisedBy([&] { writer->Write(static_cast<ScriptingArrayOf<char16_t>*>(nullptr), 0, 0); }),
              "ArgumentNullException: Value cannot be null. (value)");
    EXPECT_EQ(s_LogWriterTestsLines.size(), 3u);
}
