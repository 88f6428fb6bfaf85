#include <gc.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Game/Data/DataTableTestSupport.h"
#include "Game/Data/DataColumns.h"
#include "Game/Data/TableRow.h"
#include "Game/Data/TextTableReader.h"
#include "Runtime/Allocator/MemoryManager.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "ScriptApi/SharedInternals/ScriptApiTestSupport.h"

namespace
{
using DataTableTesting::ScopedTableAssets;
using DataTableTesting::Text;
using GameLogTesting::Recorder;
using Rows = std::vector<std::vector<std::string>>;

Game::TextTableReader* ReaderTestOpen(const char* name)
{
    Game::TextTableReader* reader = ScriptNew<Game::TextTableReader>();
    EXPECT_TRUE(reader->Open(Text("Tables"), Text(name)));
    return reader;
}

Rows ReaderTestRows(Game::TextTableReader* reader)
{
    Rows rows;
    ScriptingListOf<ScriptingStringPtr>* columns = nullptr;
    while (reader->ReadRow(columns))
    {
        std::vector<std::string> row;
        for (int32_t i = 0; i < columns->m_Size; ++i)
            row.push_back(ScriptingStringToUtf8(columns->m_Items->Begin()[i]));
        rows.push_back(row);
    }
    EXPECT_EQ(nullptr, columns) << "the last read leaves the columns empty";
    return rows;
}

Rows ReaderTestRowsOf(const std::string& bytes)
{
    ScopedTableAssets assets;
    assets.Set("Sample", bytes);
    Game::TextTableReader* reader = ReaderTestOpen("Sample");
    Rows rows = ReaderTestRows(reader);
    reader->Close();
    return rows;
}

TEST(TextTableReader, LinesEndAtLfCrOrCrLfAndTheLastNeedsNone)
{
    const Rows expected = {{"1", "a"}, {"2", "b"}, {"3", "c"}};
    EXPECT_EQ(expected, ReaderTestRowsOf("1\ta\n2\tb\n3\tc\n"));
    EXPECT_EQ(expected, ReaderTestRowsOf("1\ta\r\n2\tb\r\n3\tc\r\n"));
    EXPECT_EQ(expected, ReaderTestRowsOf("1\ta\r2\tb\r3\tc"));
    EXPECT_EQ(expected, ReaderTestRowsOf("1\ta\n2\tb\r\n3\tc"));
}

TEST(TextTableReader, EveryTabCutsAndNothingIsTrimmed)
{
    struct Case
    {
        const char* text;
        std::vector<std::string> columns;
    };
    const Case cases[] = {
        {"a\t\tb", {"a", "", "b"}},
        {"a\tb\t", {"a", "b", ""}},
        {"\t", {"", ""}},
        {"  ", {"  "}},
        {" 1 \t x ", {" 1 ", " x "}},
        {"one", {"one"}},
    };
    for (const Case& c : cases)
    {
        const Rows rows = ReaderTestRowsOf(c.text);
        ASSERT_EQ(1u, rows.size()) << c.text;
        EXPECT_EQ(c.columns, rows[0]) << c.text;
    }
}

TEST(TextTableReader, TheTableEndsAtTheFirstEmptyLine)
{
    EXPECT_EQ((Rows{{"1"}, {"2"}}), ReaderTestRowsOf("1\n2\n\n3\n4\n"));
    EXPECT_EQ((Rows{{"1"}}), ReaderTestRowsOf("1\r\n\r\n2\r\n"));
    EXPECT_EQ((Rows{}), ReaderTestRowsOf("\n1\n"));
}

TEST(TextTableReader, AnEmptyAssetOrAMarkAloneOpensWithNoRows)
{
    EXPECT_EQ((Rows{}), ReaderTestRowsOf(""));
    EXPECT_EQ((Rows{}), ReaderTestRowsOf("\xEF\xBB\xBF"));
}

TEST(TextTableReader, ByteOrderMarksAreSkippedOrSwitchTheDecoding)
{
    const Rows expected = {{"\xC3\xA9t\xC3\xA9", "2"}, {"x", "\xF0\x9F\x98\x80"}};
    const std::string utf8 = "\xC3\xA9t\xC3\xA9\t2\nx\t\xF0\x9F\x98\x80";
    EXPECT_EQ(expected, ReaderTestRowsOf(utf8));
    EXPECT_EQ(expected, ReaderTestRowsOf("\xEF\xBB\xBF" + utf8));

    // The same text in UTF-16 and UTF-32, both byte orders.
    const std::u32string text = U"\u00E9t\u00E9\t2\nx\t\U0001F600";
    std::string le16("\xFF\xFE", 2), be16("\xFE\xFF", 2), le32("\xFF\xFE\0\0", 4), be32("\0\0\xFE\xFF", 4);
    for (char32_t c : text)
    {
        std::u16string units;
        if (c > 0xFFFF)
            units = {static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)), static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF))};
        else
            units = {static_cast<char16_t>(c)};
        for (char16_t u : units)
        {
            le16 += static_cast<char>(u & 0xFF), le16 += static_cast<char>(u >> 8);
            be16 += static_cast<char>(u >> 8), be16 += static_cast<char>(u & 0xFF);
        }
        for (int shift = 0; shift < 32; shift += 8)
            le32 += static_cast<char>((c >> shift) & 0xFF);
        for (int shift = 24; shift >= 0; shift -= 8)
            be32 += static_cast<char>((c >> shift) & 0xFF);
    }
    EXPECT_EQ(expected, ReaderTestRowsOf(le16));
    EXPECT_EQ(expected, ReaderTestRowsOf(be16));
    EXPECT_EQ(expected, ReaderTestRowsOf(le32));
    EXPECT_EQ(expected, ReaderTestRowsOf(be32));
}

TEST(TextTableReader, LongTablesReadAcrossDecoderBlocks)
{
    // Multi-byte characters land on every block boundary somewhere.
    std::string bytes;
    Rows expected;
    for (int i = 0; i < 3000; ++i)
    {
        const std::string a = std::to_string(i), b = "\xC3\xA9\xE2\x82\xAC" + std::to_string(i * 7);
        bytes += a + "\t" + b + (i % 3 == 0 ? "\r\n" : "\n");
        expected.push_back({a, b});
    }
    EXPECT_EQ(expected, ReaderTestRowsOf(bytes));
}

// The rows as the loaders read them, into one reused row.
Rows ReaderTestRowsInto(const std::string& bytes)
{
    ScopedTableAssets assets;
    assets.Set("Sample", bytes);
    Game::TextTableReader* reader = ReaderTestOpen("Sample");
    Rows rows;
    Game::TableRowLease row;
    while (reader->ReadRowInto(*row))
    {
        std::vector<std::string> columns;
        for (int32_t i = 0; i < row->Count(); ++i)
        {
            int32_t length = 0;
            const char16_t* units = row->Column(i, length);
            columns.push_back(ScriptingStringToUtf8(ScriptingStringNewUTF16(units, length)));
        }
        rows.push_back(columns);
    }
    EXPECT_EQ(0, row->Count()) << "the last read leaves the row without columns";
    reader->Close();
    return rows;
}

TEST(TextTableReader, RowsReadIntoAReusedRowAreTheRowsReadAsLists)
{
    const char* const texts[] = {
        "1\ta\n2\tb\r\n3\tc", "a\t\tb", "a\tb\t", "\t", "  ", " 1 \t x \nlonger line\twith\tmore\tcolumns\nx",
        "1\n2\n\n3\n", "", "\xEF\xBB\xBF", "\xC3\xA9t\xC3\xA9\t2\nx\t\xF0\x9F\x98\x80",
    };
    for (const char* text : texts)
        EXPECT_EQ(ReaderTestRowsOf(text), ReaderTestRowsInto(text)) << text;
}

TEST(TextTableReader, AfterTheFirstTableReadingRowsAllocatesNothing)
{
    std::string first, second;
    for (int i = 0; i < 200; ++i)
    {
        first += std::to_string(i) + "\t" + std::to_string(i * 3) + "\tname " + std::to_string(i) + "\n";
        second += std::to_string(i * 7) + "\t-" + std::to_string(i) + "\tx\n";
    }
    ScopedTableAssets assets;
    assets.Set("First", first);
    assets.Set("Second", second);
    {
        Game::TextTableReader* reader = ReaderTestOpen("First");
        Game::TableRowLease row;
        while (reader->ReadRowInto(*row))
        {
        }
        reader->Close();
    }
    Game::TextTableReader* reader = ReaderTestOpen("Second");
    Game::TableRowLease row;
    const uint64_t engineBefore = MemoryManager::GetCurrentThreadAllocationCount();
    const size_t managedBefore = GC_get_total_bytes();
    int32_t rows = 0;
    int64_t sum = 0;
    while (reader->ReadRowInto(*row))
    {
        ++rows;
        sum += Game::DataColumns::Int32(row.get(), 0) + Game::DataColumns::Int32(row.get(), 1);
    }
    EXPECT_EQ(MemoryManager::GetCurrentThreadAllocationCount(), engineBefore) << "no engine allocation per row";
    EXPECT_EQ(GC_get_total_bytes(), managedBefore) << "no managed allocation per row";
    reader->Close();
    EXPECT_EQ(200, rows);
    EXPECT_EQ(6 * (199 * 200 / 2), sum);
}

TEST(TextTableReader, AMissingAssetLogsOnceWithLabelAndNameAndStaysClosed)
{
    ScopedTableAssets assets;
    Recorder log;
    Game::TextTableReader* reader = ScriptNew<Game::TextTableReader>();
    EXPECT_FALSE(reader->Open(Text("Tables"), Text("Nowhere")));
    ASSERT_EQ(1u, log.Entries().size());
    EXPECT_EQ(Game::GameLogKind::ErrorFormat, log.Entries()[0].kind);
    EXPECT_EQ((std::vector<std::string>{"Tables", "Nowhere"}), log.Entries()[0].args);
    EXPECT_EQ(nullptr, reader->get_Stream());
    EXPECT_EQ(nullptr, reader->get_Reader());
    ScriptingListOf<ScriptingStringPtr>* columns = nullptr;
    EXPECT_FALSE(reader->ReadRow(columns));

    EXPECT_FALSE(reader->OpenPath(Text("Texts/Missing")));
    ASSERT_EQ(2u, log.Entries().size());
    EXPECT_EQ((std::vector<std::string>{"Texts/Missing"}), log.Entries()[1].args);
}

TEST(TextTableReader, WithoutAnAssetSourceEveryAssetIsMissing)
{
    Recorder log;
    Game::TextTableReader* reader = ScriptNew<Game::TextTableReader>();
    EXPECT_FALSE(reader->Open(Text("Tables"), Text("PlayTuning")));
    EXPECT_EQ(1, log.Count(Game::GameLogKind::ErrorFormat));
}

TEST(TextTableReader, OpenPathReadsByResourcePath)
{
    ScopedTableAssets assets;
    assets.Set("Texts/Main", "1\thello\n");
    Game::TextTableReader* reader = ScriptNew<Game::TextTableReader>();
    ASSERT_TRUE(reader->OpenPath(Text("Texts/Main")));
    EXPECT_EQ((Rows{{"1", "hello"}}), ReaderTestRows(reader));
}

TEST(TextTableReader, ReadLineHandsBackEmptyLinesAsFalse)
{
    ScopedTableAssets assets;
    assets.Set("Lines", "first\n\nthird");
    Game::TextTableReader* reader = ReaderTestOpen("Lines");
    ScriptingStringPtr line = nullptr;
    EXPECT_TRUE(reader->ReadLine(line));
    EXPECT_EQ("first", DataTableTesting::Utf8(line));
    EXPECT_FALSE(reader->ReadLine(line));
    EXPECT_EQ("", DataTableTesting::Utf8(line));
    EXPECT_TRUE(reader->ReadLine(line));
    EXPECT_EQ("third", DataTableTesting::Utf8(line));
    EXPECT_FALSE(reader->ReadLine(line));
    EXPECT_EQ(nullptr, line);
}

TEST(TextTableReader, ReadVersionTakesTheMarkedFirstLine)
{
    ScopedTableAssets assets;
    assets.Set("Versioned", "#VER12\n1\ta\n");
    Game::TextTableReader* reader = ReaderTestOpen("Versioned");
    int32_t version = -1;
    EXPECT_TRUE(reader->ReadVersion(version));
    EXPECT_EQ(12, version);
    EXPECT_EQ((Rows{{"1", "a"}}), ReaderTestRows(reader));
}

TEST(TextTableReader, ReadVersionWithoutTheMarkerRewindsWithAFreshDecoder)
{
    ScopedTableAssets assets;
    for (const char* text : {"1\ta\n2\tb\n", "\xEF\xBB\xBF" "1\ta\n2\tb\n", "#VE\n", ""})
    {
        assets.Set("Plain", text);
        Game::TextTableReader* reader = ReaderTestOpen("Plain");
        ScriptingStreamReader* firstDecoder = reader->get_Reader();
        int32_t version = -1;
        EXPECT_FALSE(reader->ReadVersion(version)) << text;
        EXPECT_EQ(0, version);
        EXPECT_NE(firstDecoder, reader->get_Reader()) << "a new decoder over the rewound stream";
        const Rows rows = ReaderTestRows(reader);
        if (std::string(text).size() > 5)
        {
            EXPECT_EQ((Rows{{"1", "a"}, {"2", "b"}}), rows) << "the first line is read again as the first row";
        }
    }
}

TEST(TextTableReader, AMalformedVersionNumberIsAFormatError)
{
    ScopedTableAssets assets;
    assets.Set("BadVersion", "#VERx\n");
    Game::TextTableReader* reader = ReaderTestOpen("BadVersion");
    int32_t version = 0;
    EXPECT_EQ("FormatException: Input string was not in a correct format.",
              ScriptApiTestSupport::RaisedBy([&] { reader->ReadVersion(version); }));
}

TEST(TextTableReader, CloseForgetsDecoderAndStreamAndTwiceIsHarmless)
{
    ScopedTableAssets assets;
    assets.Set("Sample", "1\n2\n");
    Game::TextTableReader* reader = ReaderTestOpen("Sample");
    EXPECT_NE(nullptr, reader->get_Stream());
    reader->Close();
    EXPECT_EQ(nullptr, reader->get_Stream());
    EXPECT_EQ(nullptr, reader->get_Reader());
    reader->Close();
    ScriptingListOf<ScriptingStringPtr>* columns = nullptr;
    EXPECT_FALSE(reader->ReadRow(columns));
    ScriptingStringPtr line = nullptr;
    EXPECT_FALSE(reader->ReadLine(line));
}

TEST(TextTableReader, ReadingPastTheEndStaysFalse)
{
    ScopedTableAssets assets;
    assets.Set("One", "1");
    Game::TextTableReader* reader = ReaderTestOpen("One");
    EXPECT_EQ((Rows{{"1"}}), ReaderTestRows(reader));
    ScriptingListOf<ScriptingStringPtr>* columns = nullptr;
    EXPECT_FALSE(reader->ReadRow(columns));
    EXPECT_FALSE(reader->ReadRow(columns));
}
}  // namespace
