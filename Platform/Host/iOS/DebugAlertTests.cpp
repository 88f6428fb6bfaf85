#include "Platform/Host/iOS/DebugAlert.h"
#include <gtest/gtest.h>
#include <cstdio>
#include <string>

namespace
{
// Runs the alert with `input` as the user's typing; answers what it printed
// and what it left unread.
std::pair<std::string, std::string> RunAlert(const char* text, std::string input)
{
    char printed[256] = {};
    FILE* out = fmemopen(printed, sizeof(printed) - 1, "w");
    FILE* in = fmemopen(input.empty() ? nullptr : input.data(), input.size(), "r");
    if (in == nullptr)
        in = fopen("/dev/null", "r");
    PresentDebugAlert(text, out, in);
    fclose(out);
    std::string rest;
    for (int c = fgetc(in); c != EOF; c = fgetc(in))
        rest += static_cast<char>(c);
    fclose(in);
    return {printed, rest};
}

TEST(DebugAlert, PrintsTheTextAndWaitsForOneLine)
{
    auto [printed, rest] = RunAlert("You can attach a native debugger now if you want", "\nnext line\n");
    EXPECT_EQ(printed, "Debug: You can attach a native debugger now if you want\n[Ok] press Enter to continue\n");
    EXPECT_EQ(rest, "next line\n") << "only the first line answers the alert";
}

TEST(DebugAlert, EndOfInputCountsAsOk)
{
    auto [printed, rest] = RunAlert("text", "");
    EXPECT_EQ(printed, "Debug: text\n[Ok] press Enter to continue\n");
    EXPECT_EQ(rest, "");
}
}
