#include "Runtime/Utilities/PathNameUtility.h"
#include <gtest/gtest.h>

TEST(AppendPathName, JoinsWithExactlyOneSlash)
{
    struct Case
    {
        const char* a;
        const char* b;
        const char* expected;
    };
    const Case cases[] = {
        {"", "", ""},
        {"", "Data", "Data"},
        {"/app", "", "/app"},
        {"/app", "Data", "/app/Data"},
        {"/app/", "Data", "/app/Data"},
        {"/app", "/Data", "/app/Data"},
        {"/app/", "/Data", "/app/Data"},
        {"/", "Data", "/Data"},
        {"a", "b/c", "a/b/c"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AppendPathName(c.a, c.b), c.expected) << '"' << c.a << "\" + \"" << c.b << '"';
}
