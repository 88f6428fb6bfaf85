#pragma once
// ByteColor: the UI's conversions of a float colour to bytes and text. A
// channel becomes min(trunc(x * 255), 255); a channel below 0 (or NaN)
// becomes 0. The hex text is red, green and blue as six upper-case hex
// digits; a tagged text is the text inside the UI's rich-text colour tag.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "ScriptApi/Core/Color.h"

namespace Game
{
class ByteColor : public ScriptingObject
{
public:
    static constexpr const char* kTagFormat = "<color=#{0}>{1}</color>";

    static NuvexEngine::Color32 FromFloats(float r, float g, float b, float a);
    static NuvexEngine::Color32 FromColor(const NuvexEngine::Color& color);
    // "RRGGBB".
    static ScriptingStringPtr ToHex(const NuvexEngine::Color32& color);
    // "<color=#RRGGBB>text</color>"; a null text tags the empty text.
    static ScriptingStringPtr TagText(const NuvexEngine::Color32& color, ScriptingStringPtr text);
};
}  // namespace Game
