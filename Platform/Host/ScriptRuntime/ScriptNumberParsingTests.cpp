#include "Runtime/Utilities/testing/ScopedCommaDecimalLocale.h"
#include <gtest/gtest.h>
#include <clocale>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include "Runtime/Scripting/ScriptClass.h"
#include "Runtime/Scripting/ScriptNumberParsing.h"

namespace
{
// "<class>: <message>" of what `body` raises, or "ok".
std::string NumberParsingRaised(const std::function<void()>& body)
{
    try
    {
        body();
    }
    catch (const ScriptingManagedException& e)
    {
        return std::string(ScriptingClassGetName(ScriptingObjectGetClass(e.GetException()))) + ": " + ScriptingExceptionGetMessage(e.GetException());
    }
    return "ok";
}

const std::string kNumberParsingFormat = "FormatException: Input string was not in a correct format.";

TEST(ScriptNumberParsing, IntegersTakeWhiteSpaceSignAndDigitsOnly)
{
    struct Case
    {
        const char* text;
        int64_t value;
    };
    for (const Case& c : {Case{"0", 0}, Case{" 42 ", 42}, Case{"\t-7\r\n", -7}, Case{"+15", 15}, Case{"-2147483648", INT32_MIN},
                          Case{"2147483647", INT32_MAX}, Case{"000123", 123}})
        EXPECT_EQ(c.value, ScriptParseInt32(ScriptingStringNew(c.text))) << c.text;
    for (const char* bad : {"", " ", "-", "+-1", "1 2", "1.0", "1e3", "0x10", "1,000", "12a", "\xEF\xBC\x91"})
        EXPECT_EQ(kNumberParsingFormat, NumberParsingRaised([&] { ScriptParseInt32(ScriptingStringNew(bad)); })) << bad;
    EXPECT_EQ("OverflowException: Value was either too large or too small for an Int32.",
              NumberParsingRaised([] { ScriptParseInt32(ScriptingStringNew("99999999999999999999999")); }));
    EXPECT_EQ(kNumberParsingFormat, NumberParsingRaised([] { ScriptParseInt32(ScriptingStringNew("99999999999x")); }))
        << "a malformed text is a format error even when it is also too long";
    EXPECT_EQ(INT64_MIN, ScriptParseInt64(ScriptingStringNew("-9223372036854775808")));
    EXPECT_EQ(0, ScriptParseByte(ScriptingStringNew("-0")));
    EXPECT_EQ("OverflowException: Value was either too large or too small for an unsigned byte.",
              NumberParsingRaised([] { ScriptParseByte(ScriptingStringNew("-1")); }));
    EXPECT_EQ(0u, NumberParsingRaised([] { ScriptParseInt32(nullptr); }).find("ArgumentNullException: Value cannot be null"));
}

TEST(ScriptNumberParsing, DecimalsReadOneFixedFormat)
{
    struct Case
    {
        const char* text;
        double value;
    };
    for (const Case& c : {Case{"1.5", 1.5}, Case{" -0.25 ", -0.25}, Case{"1,234,567.5", 1234567.5}, Case{".5", 0.5}, Case{"5.", 5.0},
                          Case{"1e3", 1000.0}, Case{"2.5E-2", 0.025}, Case{"+7", 7.0}, Case{"1e-400", 0.0}})
        EXPECT_EQ(c.value, ScriptParseDouble(ScriptingStringNew(c.text))) << c.text;
    EXPECT_TRUE(std::isnan(ScriptParseDouble(ScriptingStringNew("NaN"))));
    EXPECT_EQ(-std::numeric_limits<double>::infinity(), ScriptParseDouble(ScriptingStringNew("-infinity")));
    for (const char* bad : {"", ".", "1e", "e5", ",5", "1.2.3", "1.5,0", "1 5", "0x1p3", "inf"})
        EXPECT_EQ(kNumberParsingFormat, NumberParsingRaised([&] { ScriptParseDouble(ScriptingStringNew(bad)); })) << bad;
    EXPECT_EQ("OverflowException: Value was either too large or too small for a Double.",
              NumberParsingRaised([] { ScriptParseDouble(ScriptingStringNew("1e400")); }));
    EXPECT_EQ("OverflowException: Value was either too large or too small for a Single.",
              NumberParsingRaised([] { ScriptParseSingle(ScriptingStringNew("-3.5e38")); }));
    EXPECT_EQ(0.1f, ScriptParseSingle(ScriptingStringNew("0.1"))) << "read at double precision, then narrowed";
    EXPECT_EQ(std::numeric_limits<float>::max(), ScriptParseSingle(ScriptingStringNew("3.4028235e38")));
}

TEST(ScriptNumberParsing, TheLocaleDoesNotChangeTheFormat)
{
    ScopedCommaDecimalLocale german;
    NUVEX_NEED_COMMA_LOCALE(german);
    EXPECT_EQ(1000.5, ScriptParseDouble(ScriptingStringNew("1,000.5")));
    EXPECT_EQ(0.25f, ScriptParseSingle(ScriptingStringNew("0.25")));
    EXPECT_EQ(-1.5e10, ScriptParseDouble(ScriptingStringNew("-1.5E+10")));
}

TEST(ScriptNumberParsing, BooleansAreTrueOrFalseInAnyCase)
{
    EXPECT_TRUE(ScriptParseBoolean(ScriptingStringNew("True")));
    EXPECT_TRUE(ScriptParseBoolean(ScriptingStringNew(" tRuE\t")));
    EXPECT_FALSE(ScriptParseBoolean(ScriptingStringNew("FALSE")));
    for (const char* bad : {"", "1", "yes", "Truee", "T"})
        EXPECT_EQ("FormatException: String was not recognized as a valid Boolean.",
                  NumberParsingRaised([&] { ScriptParseBoolean(ScriptingStringNew(bad)); })) << bad;
}
}  // namespace
