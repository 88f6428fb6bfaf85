#include "Game/Core/ByteColor.h"
#include <cmath>
#include "Runtime/Scripting/ScriptClassLibrary.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace
{
uint8_t ByteColorChannel(float value)
{
    const float scaled = std::trunc(value * 255.0f);
    if (!(scaled > 0.0f))
        return 0;
    return scaled >= 255.0f ? 255 : static_cast<uint8_t>(scaled);
}

char ByteColorDigit(int32_t nibble)
{
    return static_cast<char>(nibble < 10 ? '0' + nibble : 'A' + nibble - 10);
}
}  // namespace

namespace Game
{
NuvexEngine::Color32 ByteColor::FromFloats(float r, float g, float b, float a)
{
    return NuvexEngine::Color32(ByteColorChannel(r), ByteColorChannel(g), ByteColorChannel(b), ByteColorChannel(a));
}

NuvexEngine::Color32 ByteColor::FromColor(const NuvexEngine::Color& color)
{
    return FromFloats(color.r, color.g, color.b, color.a);
}

ScriptingStringPtr ByteColor::ToHex(const NuvexEngine::Color32& color)
{
    char text[7];
    const uint8_t channels[3] = {color.r, color.g, color.b};
    for (int32_t i = 0; i < 3; ++i)
    {
        text[i * 2] = ByteColorDigit(channels[i] >> 4);
        text[i * 2 + 1] = ByteColorDigit(channels[i] & 0xF);
    }
    text[6] = '\0';
    return ScriptingStringNew(text);
}

ScriptingStringPtr ByteColor::TagText(const NuvexEngine::Color32& color, ScriptingStringPtr text)
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(2);
    args->Begin()[0] = ToHex(color);
    args->Begin()[1] = text;
    return ScriptStringFormat(kTagFormat, args);
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::ByteColor, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ByteColor", kScriptingClassAbstract | kScriptingClassSealed);
NUVEX_SCRIPT_METHOD(Game::ByteColor, FromFloats);
NUVEX_SCRIPT_METHOD(Game::ByteColor, FromColor);
NUVEX_SCRIPT_METHOD(Game::ByteColor, ToHex);
NUVEX_SCRIPT_METHOD(Game::ByteColor, TagText);
