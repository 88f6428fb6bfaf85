#include "Platform/Host/iOS/SystemLog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(SystemLog, LinesGoToTheInstalledSinkUntilItIsRemoved)
{
    std::vector<std::string> lines;
    auto previous = SetSystemLogSink([&](const char* text) { lines.emplace_back(text); });
    NSLogLine("first");
    NSLogLine(nullptr);
    SetSystemLogSink(previous);
    NSLogLine("to the error stream");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "first");
    EXPECT_EQ(lines[1], "");
}
