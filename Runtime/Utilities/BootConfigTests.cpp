#include "Runtime/Utilities/BootConfig.h"
#include "Runtime/Utilities/PlatformShellForTests.h"
#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include <vector>

namespace
{
using shelltest::FakePlatformShell;
using shelltest::ScopedLogCapture;
using shelltest::ScopedPlatformShell;
using shelltest::ScopedTemporaryFolder;

struct KeyValues
{
    std::string key;
    std::vector<std::string> values;
    bool operator==(const KeyValues& o) const { return key == o.key && values == o.values; }
};

std::ostream& operator<<(std::ostream& out, const KeyValues& kv)
{
    out << '"' << kv.key << "\" [";
    for (const std::string& v : kv.values)
        out << " \"" << v << '"';
    return out << " ]";
}

// The whole store, keys in order with their values.
std::vector<KeyValues> Contents(const BootConfigData& data)
{
    std::vector<KeyValues> result;
    for (size_t i = 0; i < data.GetKeyCount(); ++i)
    {
        KeyValues kv{data.GetKeyAt(i), {}};
        for (size_t j = 0; j < data.GetValueCount(kv.key.c_str()); ++j)
            kv.values.emplace_back(data.GetValue(kv.key.c_str(), j));
        result.push_back(kv);
    }
    return result;
}

struct TextCase
{
    const char* name;
    const char* text;
    std::vector<KeyValues> expected;
};

void PrintTo(const TextCase& c, std::ostream* out)
{
    *out << c.name;
}

class BootConfigTextFormat : public testing::TestWithParam<TextCase>
{
};

TEST_P(BootConfigTextFormat, ParsesEntries)
{
    const TextCase& c = GetParam();
    BootConfigData data;
    data.Init(nullptr, 0, c.text);
    EXPECT_EQ(Contents(data), c.expected) << "text: \"" << c.text << '"';
}

INSTANTIATE_TEST_SUITE_P(
    BootConfigData, BootConfigTextFormat,
    testing::Values(
        TextCase{"KeyValueWithFinalLineFeed", "gfx-enable-gfx-jobs=1\n", {{"gfx-enable-gfx-jobs", {"1"}}}},
        TextCase{"KeyValueWithoutFinalLineFeed", "gfx-enable-gfx-jobs=1", {{"gfx-enable-gfx-jobs", {"1"}}}},
        TextCase{"BlanksAroundKeyAndValueAreDropped", "A = b c \n", {{"A", {"b c"}}}},
        TextCase{"TabsAreBlanks", "k\t=\tv\t\n", {{"k", {"v"}}}},
        TextCase{"BlanksInsideKeyAreKept", "two words = x", {{"two words", {"x"}}}},
        TextCase{"EmptyValue", "key=\n", {{"key", {""}}}},
        TextCase{"ValueOfOnlyBlanksIsEmpty", "key=  \t\n", {{"key", {""}}}},
        TextCase{"EqualsInsideValueIsOrdinary", "k = a=b\n", {{"k", {"a=b"}}}},
        TextCase{"KeyTwiceGivesTwoValuesInFileOrder", "k=1\nk=2\n", {{"k", {"1", "2"}}}},
        TextCase{"KeysMatchWithoutCase", "K=1\nk=2\n", {{"K", {"1", "2"}}}},
        TextCase{"KeysKeepOrderOfFirstAppearance", "b=1\na=2\nb=3\n", {{"b", {"1", "3"}}, {"a", {"2"}}}},
        TextCase{"BlankLinesAndCrLfAreSkipped", "\n\n  \t a=1\r\n\r\nb=2\r\n\r\n", {{"a", {"1"}}, {"b", {"2"}}}},
        TextCase{"EveryLineEndCharacterEndsALine", "a=1\vb=2\fc=3\rd=4",
                 {{"a", {"1"}}, {"b", {"2"}}, {"c", {"3"}}, {"d", {"4"}}}},
        TextCase{"EmptyKey", "=v\n", {{"", {"v"}}}},
        TextCase{"EmptyText", "", {}},
        TextCase{"OnlyWhiteSpace", " \r\n\t\n", {}},
        // A line without "=" is a key without a value and leaves the next
        // line alone.
        TextCase{"LineWithoutEqualsDoesNotSwallowNextLine", "lonely\nnext=1\n", {{"lonely", {}}, {"next", {"1"}}}},
        TextCase{"LineWithoutEqualsBeforeCrLf", "lonely \t\r\nnext=1", {{"lonely", {}}, {"next", {"1"}}}},
        TextCase{"LineWithoutEqualsEndingText", "a=1\nlonely", {{"a", {"1"}}, {"lonely", {}}}},
        TextCase{"LineWithoutEqualsBeforeAnotherOne", "x\ny\n", {{"x", {}}, {"y", {}}}}),
    [](const testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

struct ArgumentsCase
{
    const char* name;
    const char* text;
    std::vector<const char*> arguments;
    std::vector<KeyValues> expected;
};

void PrintTo(const ArgumentsCase& c, std::ostream* out)
{
    *out << c.name;
}

class BootConfigArguments : public testing::TestWithParam<ArgumentsCase>
{
};

TEST_P(BootConfigArguments, AddsOptionsAfterTheText)
{
    const ArgumentsCase& c = GetParam();
    BootConfigData data;
    data.Init(c.arguments.data(), static_cast<int>(c.arguments.size()), c.text);
    EXPECT_EQ(Contents(data), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    BootConfigData, BootConfigArguments,
    testing::Values(
        ArgumentsCase{"OptionsOverrideTheFile", "max-num-loops-no-job-before-going-idle=10\n",
                      {"-wait-for-managed-debugger", "-max-num-loops-no-job-before-going-idle", "5"},
                      {{"max-num-loops-no-job-before-going-idle", {"5"}}, {"wait-for-managed-debugger", {}}}},
        ArgumentsCase{"OptionReplacesEveryFileValueWithoutCase", "a=1\na=2\n", {"-A", "3"}, {{"a", {"3"}}}},
        ArgumentsCase{"NegativeNumberIsAValue", "", {"-opt", "-3"}, {{"opt", {"-3"}}}},
        ArgumentsCase{"LoneDashIsAValue", "", {"-opt", "-"}, {{"opt", {"-"}}}},
        ArgumentsCase{"WordsBeforeTheFirstOptionBelongToTheEmptyKey", "", {"first", "-5", "-opt", "v"},
                      {{"", {"first", "-5"}}, {"opt", {"v"}}}},
        ArgumentsCase{"SeveralValuesFollowOneOption", "", {"-a", "1", "2", "-b"}, {{"a", {"1", "2"}}, {"b", {}}}},
        ArgumentsCase{"RepeatedOptionKeepsTheLastValues", "", {"-a", "1", "-a", "2"}, {{"a", {"2"}}}},
        ArgumentsCase{"DoubleDashKeepsOneDash", "", {"--double"}, {{"-double", {}}}},
        ArgumentsCase{"EmptyArgumentIsAValue", "", {"-x", ""}, {{"x", {""}}}},
        ArgumentsCase{"TrailingLineEndsDoNotStopTheOptions", "a=1\r\n\r\n\r", {"-b"}, {{"a", {"1"}}, {"b", {}}}},
        ArgumentsCase{"KeyWithoutEqualsAtEndOfTextDoesNotStopTheOptions", "a", {"-b", "2"},
                      {{"a", {}}, {"b", {"2"}}}}),
    [](const testing::TestParamInfo<ArgumentsCase>& info) { return std::string(info.param.name); });

TEST(BootConfigData, LookupIgnoresCaseButNotLength)
{
    BootConfigData data;
    data.Init(nullptr, 0, "A = b c \n");
    EXPECT_TRUE(data.HasKey("a"));
    EXPECT_STREQ(data.GetValue("a", 0), "b c");
    EXPECT_FALSE(data.HasKey("ab"));
    EXPECT_FALSE(data.HasKey(""));
    EXPECT_EQ(data.GetValue("a", 1), nullptr) << "a key with one value has no value 1";
    EXPECT_EQ(data.GetValue("missing", 0), nullptr);
}

TEST(BootConfigData, InitEmptiesTheStoreFirst)
{
    BootConfigData data;
    data.Init(nullptr, 0, "old=1\n");
    data.Init(nullptr, 0, "new=2\n");
    EXPECT_FALSE(data.HasKey("old"));
    const char* arguments[] = {"-opt"};
    data.InitFromArguments(arguments, 1);
    EXPECT_EQ(Contents(data), (std::vector<KeyValues>{{"opt", {}}}));
}

TEST(BootConfigData, AppendAndSetKeepTheKeysPlace)
{
    BootConfigData data;
    data.Append("a", "1");
    data.Append("b", nullptr);
    data.Append("a", "2");
    data.Set("A", "3");
    data.Set("c", nullptr);
    EXPECT_EQ(Contents(data), (std::vector<KeyValues>{{"a", {"3"}}, {"b", {}}, {"c", {}}}));
}

TEST(ParseBoolBootValue, ReadsTheKnownWordsWithoutCase)
{
    struct Case
    {
        const char* value;
        bool expectedWithFalseDefault;
        bool expectedWithTrueDefault;
    };
    const Case cases[] = {
        {nullptr, true, true}, {"", true, true},       {"true", true, true},   {"YES", true, true},
        {"1", true, true},     {"On", true, true},     {"false", false, false}, {"no", false, false},
        {"No", false, false},  {"NO", false, false},   {"0", false, false},    {"OFF", false, false},
        {"maybe", false, true}, {"2", false, true},    {" yes", false, true},  {"yes ", false, true},
    };
    for (const Case& c : cases)
    {
        const char* shown = c.value != nullptr ? c.value : "(null)";
        EXPECT_EQ(ParseBoolBootValue(c.value, false), c.expectedWithFalseDefault) << shown;
        EXPECT_EQ(ParseBoolBootValue(c.value, true), c.expectedWithTrueDefault) << shown;
    }
}

TEST(ParseIntBootValue, ReadsALeadingDecimalInteger)
{
    struct Case
    {
        const char* value;
        int32_t expected;
    };
    const Case cases[] = {
        {nullptr, 7},        {"5", 5},          {" 42", 42},           {"-3", -3},
        {"+8", 8},           {"12abc", 12},     {"abc", 7},            {"", 7},
        {"-", 7},            {"0x10", 0},       {"2147483647", INT32_MAX}, {"-2147483648", INT32_MIN},
        {"2147483648", 7},   {"-2147483649", 7}, {"99999999999999999999", 7},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseIntBootValue(c.value, 7), c.expected) << (c.value != nullptr ? c.value : "(null)");
}

TEST(BootConfigParameter, BoolReadsTrueForOneAndFalseForNoAndDefaultForOtherText)
{
    struct Case
    {
        const char* text;
        bool defaultValue;
        bool expected;
    };
    const Case cases[] = {
        {"gfx-enable-gfx-jobs=1\n", false, true},
        {"gfx-enable-gfx-jobs=1", false, true},
        {"gfx-enable-gfx-jobs=no\n", true, false},
        {"gfx-enable-gfx-jobs=NO\n", true, false},
        {"gfx-enable-gfx-jobs=maybe\n", false, false},
        {"gfx-enable-gfx-jobs=maybe\n", true, true},
        {"gfx-enable-gfx-jobs\n", false, true},
        {"gfx-enable-gfx-jobs=\n", false, true},
        {"other=1\n", false, false},
        {"other=1\n", true, true},
    };
    for (const Case& c : cases)
    {
        BootConfigData data;
        data.Init(nullptr, 0, c.text);
        BootConfigParameter<bool> parameter(data, "gfx-enable-gfx-jobs", c.defaultValue);
        EXPECT_EQ(parameter.Get(), c.expected) << c.text << " default " << c.defaultValue;
    }
}

TEST(BootConfigParameter, IntReadsTheValueOrTheDefault)
{
    BootConfigData data;
    const char* arguments[] = {"-wait-for-managed-debugger", "-max-num-loops-no-job-before-going-idle", "5", "-3"};
    data.Init(arguments, 4, "max-num-loops-no-job-before-going-idle=10\nbad=abc\nempty\n");
    EXPECT_EQ(BootConfigParameter<int32_t>(data, "max-num-loops-no-job-before-going-idle", 10).Get(), 5);
    EXPECT_EQ((BootConfigParameter<int32_t>(data, "max-num-loops-no-job-before-going-idle", 10)[1]), -3);
    EXPECT_EQ((BootConfigParameter<int32_t>(data, "max-num-loops-no-job-before-going-idle", 10)[2]), 10)
        << "a missing value number reads as the default";
    EXPECT_TRUE(BootConfigParameter<bool>(data, "wait-for-managed-debugger", false).Get());
    EXPECT_EQ(BootConfigParameter<int32_t>(data, "wait-for-managed-debugger", 4).Get(), 4)
        << "a key present without a value reads as the int default";
    EXPECT_EQ(BootConfigParameter<int32_t>(data, "bad", 4).Get(), 4);
    EXPECT_EQ(BootConfigParameter<int32_t>(data, "empty", 4).Get(), 4);
    EXPECT_EQ(BootConfigParameter<int32_t>(data, "absent", 4).Get(), 4);
}

TEST(BootConfigParameter, StringReadsTheValueOrTheDefault)
{
    BootConfigData data;
    data.Init(nullptr, 0, "http-filesystem-prefix = http://host/files\nhttp-filesystem-apikey\n");
    EXPECT_STREQ(BootConfigParameter<const char*>(data, "http-filesystem-prefix", "").Get(), "http://host/files");
    EXPECT_STREQ(BootConfigParameter<const char*>(data, "http-filesystem-apikey", "none").Get(), "none");
    EXPECT_STREQ(BootConfigParameter<const char*>(data, "http-filesystem-pubkey", "").Get(), "");
}

TEST(BootConfigParameter, ReadsTheGlobalStoreByDefault)
{
    BootConfigParameter<int32_t> parameter("boot-config-test-key", 1);
    GetBootConfigData().Init(nullptr, 0, "boot-config-test-key=2\n");
    EXPECT_EQ(parameter.Get(), 2);
    GetBootConfigData().Clear();
    EXPECT_EQ(parameter.Get(), 1);
}

class BootConfigFile : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_Folder.IsValid()); }
    ScopedTemporaryFolder m_Folder;
};

TEST_F(BootConfigFile, LoadFileReadsTheFileThenTheArguments)
{
    std::string path = m_Folder.WriteFile("boot.config", "gfx-enable-gfx-jobs=1\r\nwait-for-native-debugger=0\r\n");
    const char* arguments[] = {"-wait-for-native-debugger"};
    BootConfigData data;
    ASSERT_TRUE(data.LoadFile(arguments, 1, path.c_str()));
    EXPECT_EQ(Contents(data),
              (std::vector<KeyValues>{{"gfx-enable-gfx-jobs", {"1"}}, {"wait-for-native-debugger", {}}}));
}

TEST_F(BootConfigFile, LoadFileOfEmptyFileKeepsTheArguments)
{
    std::string path = m_Folder.WriteFile("boot.config", "");
    const char* arguments[] = {"-a", "1"};
    BootConfigData data;
    ASSERT_TRUE(data.LoadFile(arguments, 2, path.c_str()));
    EXPECT_EQ(Contents(data), (std::vector<KeyValues>{{"a", {"1"}}}));
}

TEST_F(BootConfigFile, LoadFileThatCannotBeReadLeavesTheStoreUnchanged)
{
    const std::string unreadable[] = {m_Folder.Child("missing.config"), m_Folder.Path()};
    for (const std::string& path : unreadable)
    {
        BootConfigData data;
        data.Init(nullptr, 0, "kept=1\n");
        const char* arguments[] = {"-a"};
        EXPECT_FALSE(data.LoadFile(arguments, 1, path.c_str())) << path;
        EXPECT_EQ(Contents(data), (std::vector<KeyValues>{{"kept", {"1"}}})) << path;
    }
}

TEST_F(BootConfigFile, LoadFileReadsFilesAroundTheStackBufferSize)
{
    // The reader keeps files of up to 1998 bytes on the stack and takes
    // larger ones from the temporary allocator; the last entry must survive
    // either way.
    for (size_t size : {1997u, 1998u, 1999u, 2000u, 50000u})
    {
        std::string text = "last=end";
        std::string filler = "filler=";
        filler.append(size - text.size() - filler.size() - 1, 'x');
        filler += '\n';
        std::string contents = filler + text;
        ASSERT_EQ(contents.size(), size);
        std::string path = m_Folder.WriteFile("boot.config", contents);
        BootConfigData data;
        ASSERT_TRUE(data.LoadFile(nullptr, 0, path.c_str())) << size;
        EXPECT_STREQ(data.GetValue("last"), "end") << size;
        EXPECT_EQ(strlen(data.GetValue("filler")), size - text.size() - 8) << size;
    }
}

TEST_F(BootConfigFile, LoadFileFormattedFillsTheGlobalStore)
{
    m_Folder.WriteFile("Data/boot.config", "a=1\n");
    const char* arguments[] = {"-b"};
    ASSERT_TRUE(BootConfigData::LoadFileFormatted(arguments, 1, "%s/%s/%s", m_Folder.Path().c_str(), "Data", "boot.config"));
    EXPECT_EQ(Contents(GetBootConfigData()), (std::vector<KeyValues>{{"a", {"1"}}, {"b", {}}}));
    EXPECT_FALSE(BootConfigData::LoadFileFormatted(nullptr, 0, "%s/none", m_Folder.Path().c_str()));
    GetBootConfigData().Clear();
}

TEST_F(BootConfigFile, PlayerStartReadsDataBootConfigOfTheBundle)
{
    FakePlatformShell shell;
    shell.contentsPath = m_Folder.Path();
    ScopedPlatformShell installed(shell);
    m_Folder.WriteFile("Data/boot.config", "gfx-enable-gfx-jobs=1\n");
    const char* argv[] = {"player", "-max-num-loops-no-job-before-going-idle", "3"};
    ScopedLogCapture log;

    EXPECT_TRUE(LoadPlayerBootConfig(3, argv));

    EXPECT_TRUE(log.GetEntries().empty());
    EXPECT_EQ(Contents(GetBootConfigData()),
              (std::vector<KeyValues>{{"gfx-enable-gfx-jobs", {"1"}}, {"max-num-loops-no-job-before-going-idle", {"3"}}}))
        << "the program name is not a value";
    GetBootConfigData().Clear();
}

TEST_F(BootConfigFile, PlayerStartWithoutBootConfigWarnsAndUsesTheArguments)
{
    FakePlatformShell shell;
    shell.contentsPath = m_Folder.Path();
    ScopedPlatformShell installed(shell);
    GetBootConfigData().Init(nullptr, 0, "stale=1\n");
    const char* argv[] = {"player", "-wait-for-native-debugger"};
    ScopedLogCapture log;

    EXPECT_FALSE(LoadPlayerBootConfig(2, argv));

    ASSERT_EQ(log.GetEntries().size(), 1u);
    EXPECT_EQ(log.GetEntries()[0].message, "no boot config - using default values");
    EXPECT_EQ(log.GetEntries()[0].mode, kLogModeScriptingWarning);
    EXPECT_EQ(Contents(GetBootConfigData()), (std::vector<KeyValues>{{"wait-for-native-debugger", {}}}));
    GetBootConfigData().Clear();
}
}
