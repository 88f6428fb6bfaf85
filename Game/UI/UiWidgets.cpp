#include "Game/UI/UiWidgets.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptReflection.h"
#include "Runtime/Scripting/ScriptSystemTypes.h"

namespace Game
{
void SpriteAtlas::Construct()
{
    ScriptingObject::Construct();
    m_Sprites = ScriptNew<ScriptingDictionaryOf<ScriptingStringPtr, Sprite*>>();
}

Sprite* SpriteAtlas::AddSprite(ScriptingStringPtr name)
{
    Sprite* sprite = ScriptNew<Sprite>();
    sprite->m_Name = name;
    m_Sprites->Set(ScriptNotNull(name), sprite);
    return sprite;
}

Sprite* SpriteAtlas::GetSprite(ScriptingStringPtr name)
{
    Sprite* sprite = nullptr;
    if (name != nullptr)
        m_Sprites->TryGetValue(name, sprite);
    return sprite;
}

void Button::Construct()
{
    ScriptingObject::Construct();
    m_OnClick = ScriptListNew<ScriptingSystemAction*>(2);
}

void Button::AddClickListener(ScriptingSystemAction* listener)
{
    if (listener != nullptr)
        ScriptListAdd(m_OnClick, listener);
}

void Button::Click()
{
    for (int32_t i = 0; i < ScriptListCount(m_OnClick); ++i)
        ScriptListGet(m_OnClick, i)->Invoke();
}

void EffectGroupPlayer::PlayGroup(ScriptingObject* target, int32_t group)
{
    if (s_Player != nullptr)
        s_Player(target, group);
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::ScreenBase, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ScreenBase");
NUVEX_SCRIPT_FIELD(Game::ScreenBase, m_Active);
NUVEX_SCRIPT_CLASS(Game::Sprite, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "Sprite");
NUVEX_SCRIPT_FIELD(Game::Sprite, m_Name);
NUVEX_SCRIPT_DICTIONARY(ScriptingStringPtr, Game::Sprite*);
NUVEX_SCRIPT_CLASS(Game::SpriteAtlas, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "SpriteAtlas");
NUVEX_SCRIPT_FIELD(Game::SpriteAtlas, m_Sprites);
NUVEX_SCRIPT_METHOD(Game::SpriteAtlas, GetSprite);
NUVEX_SCRIPT_CLASS(Game::Image, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "Image");
NUVEX_SCRIPT_FIELD(Game::Image, m_Sprite);
NUVEX_SCRIPT_CLASS(Game::Button, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "Button");
NUVEX_SCRIPT_FIELD(Game::Button, m_OnClick);
NUVEX_SCRIPT_FIELD(Game::Button, m_Text);
NUVEX_SCRIPT_LIST(ScriptingSystemAction*);
