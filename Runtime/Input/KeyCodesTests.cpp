#include <gtest/gtest.h>
#include <set>
#include <string>
#include "Runtime/Input/KeyCodes.h"

TEST(KeyCodes, NamedRangesHaveTheirNames)
{
    struct Case
    {
        int32_t code;
        const char* name;
    };
    const Case cases[] = {
        {0, ""},          {8, "backspace"},   {13, "return"},       {27, "escape"},          {32, "space"},
        {33, "!"},        {37, ""},           {48, "0"},            {64, "@"},               {65, ""},
        {91, "["},        {96, "`"},          {97, "a"},            {122, "z"},              {123, ""},
        {127, "delete"},  {160, "world 0"},   {255, "world 95"},    {256, "[0]"},            {265, "[9]"},
        {266, "[.]"},     {270, "[+]"},       {271, "enter"},       {272, "equals"},         {273, "up"},
        {281, "page down"}, {282, "f1"},      {296, "f15"},         {297, ""},               {300, "numlock"},
        {304, "left shift"}, {306, "left ctrl"}, {308, "left alt"}, {313, "alt gr"},         {322, "undo"},
        {323, "mouse 0"}, {329, "mouse 6"},   {330, "joystick button 0"}, {349, "joystick button 19"},
        {350, "joystick 1 button 0"}, {669, "joystick 16 button 19"}, {670, ""}, {-1, ""},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(KeyCodeToName(c.code), c.name) << c.code;
}

TEST(KeyCodes, EveryNameMapsBackToItsCode)
{
    InitializeKeyNames();
    std::set<std::string> seen;
    for (int32_t code = 1; code < kKeyCodeCount; ++code)
    {
        const char* name = KeyCodeToName(code);
        if (name[0] == '\0')
            continue;
        EXPECT_TRUE(seen.insert(name).second) << "names are unique: " << name;
        EXPECT_EQ(KeyNameToCode(name), code) << name;
    }
    EXPECT_EQ(KeyNameToCode(""), 0);
    EXPECT_EQ(KeyNameToCode(nullptr), 0);
    EXPECT_EQ(KeyNameToCode("no such key"), 0);
    EXPECT_EQ(KeyNameToCode("Space"), 0) << "names are case-sensitive";
    EXPECT_EQ(GetJoystickButtonBase(), 330);
}

TEST(KeyCodes, JoystickButtonCodesFollowTheFormula)
{
    EXPECT_EQ(GetJoystickButtonKeyCode(0, 0), 330);
    EXPECT_EQ(GetJoystickButtonKeyCode(0, 19), 349);
    EXPECT_EQ(GetJoystickButtonKeyCode(3, 5), 330 + 60 + 5);
    EXPECT_EQ(GetJoystickButtonKeyCode(16, 19), 669);
    EXPECT_STREQ(KeyCodeToName(GetJoystickButtonKeyCode(7, 12)), "joystick 7 button 12");
    EXPECT_EQ(GetJoystickButtonKeyCode(17, 0), 0);
    EXPECT_EQ(GetJoystickButtonKeyCode(-1, 0), 0) << "a negative joystick is a huge unsigned one";
    EXPECT_EQ(GetJoystickButtonKeyCode(1, 20), 0);
    EXPECT_EQ(GetJoystickButtonKeyCode(1, -1), 0);
}

TEST(KeyCodes, TheMapIsBuiltOnceAndRebuiltAfterCleanup)
{
    InitializeKeyNames();
    InitializeKeyNames();
    EXPECT_EQ(KeyNameToCode("left ctrl"), 306);
    CleanupKeyNames();
    EXPECT_EQ(KeyNameToCode("left ctrl"), 306) << "a lookup after clean-up builds the map again";
}
