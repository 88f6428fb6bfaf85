#pragma once
// UIHelper: the null-safe setters through which screens write texts and
// sprites into their widgets. A null widget is left alone, never an error.
// Main thread only.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class Image;
class SpriteAtlas;
class Text;

class UIHelper : public ScriptingObject
{
public:
    // The marker in a text that stands for a line break.
    static constexpr const char* kLineBreakMarker = "\\n";

    // Sets the text when the widget exists; a non-empty text has its
    // line-break markers turned into line breaks first (null is set as is).
    static void SetTextSafe(Text* text, ScriptingStringPtr value);
    // SetTextSafe with the localized text of the id.
    static void SetLocalizedText(Text* text, int32_t textId);
    // The image gets the atlas's sprite of that name: true then. A null
    // image, a null atlas or a name the atlas lacks changes nothing and
    // answers false.
    static bool TrySetAtlasSprite(Image* image, SpriteAtlas* atlas, ScriptingStringPtr spriteName);
};
}  // namespace Game
