#include "Game/UI/UIHelper.h"
#include <string>
#include "Game/Data/LocalizedText.h"
#include "Game/UI/UiWidgets.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
void UIHelper::SetTextSafe(Text* text, ScriptingStringPtr value)
{
    if (text == nullptr)
        return;
    if (value == nullptr || ScriptingStringLength(value) == 0)
    {
        text->set_text(value);
        return;
    }
    std::string utf8 = ScriptingStringToUtf8(value);
    const std::string marker = kLineBreakMarker;
    bool replaced = false;
    for (size_t at = utf8.find(marker); at != std::string::npos; at = utf8.find(marker, at + 1))
    {
        utf8.replace(at, marker.size(), "\n");
        replaced = true;
    }
    text->set_text(replaced ? ScriptingStringNewWithLength(utf8.data(), utf8.size()) : value);
}

void UIHelper::SetLocalizedText(Text* text, int32_t textId)
{
    if (text != nullptr)
        SetTextSafe(text, LocalizedText::Get(textId));
}

bool UIHelper::TrySetAtlasSprite(Image* image, SpriteAtlas* atlas, ScriptingStringPtr spriteName)
{
    if (image == nullptr || atlas == nullptr)
        return false;
    Sprite* sprite = atlas->GetSprite(spriteName);
    if (sprite == nullptr)
        return false;
    image->set_sprite(sprite);
    return true;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::UIHelper, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "UIHelper", kScriptingClassAbstract | kScriptingClassSealed);
NUVEX_SCRIPT_METHOD(Game::UIHelper, SetTextSafe);
NUVEX_SCRIPT_METHOD(Game::UIHelper, SetLocalizedText);
NUVEX_SCRIPT_METHOD(Game::UIHelper, TrySetAtlasSprite);
