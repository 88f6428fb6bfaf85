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

void UiTransform::Construct()
{
    ScriptingObject::Construct();
    SetLocalScale(1.0f, 1.0f, 1.0f);
}

UiTransform* UiTransform::Clone()
{
    UiTransform* copy = ScriptNew<UiTransform>();
    copy->SetLocalScale(m_ScaleX, m_ScaleY, m_ScaleZ);
    copy->SetAnchoredPosition(m_AnchoredX, m_AnchoredY);
    return copy;
}

bool UiTransform::SetParent(UiTransform* parent, bool worldPositionStays)
{
    for (UiTransform* above = parent; above != nullptr; above = above->m_Parent)
        if (above == this)
            return false;
    m_Parent = parent;
    m_WorldPositionKept = worldPositionStays;
    return true;
}

void UiTransform::SetLocalScale(float x, float y, float z)
{
    m_ScaleX = x;
    m_ScaleY = y;
    m_ScaleZ = z;
}

void UiTransform::SetAnchoredPosition(float x, float y)
{
    m_AnchoredX = x;
    m_AnchoredY = y;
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
NUVEX_SCRIPT_CLASS(Game::Text, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "Text");
NUVEX_SCRIPT_FIELD(Game::Text, m_Text);
NUVEX_SCRIPT_METHOD(Game::Text, get_text);
NUVEX_SCRIPT_METHOD(Game::Text, set_text);
NUVEX_SCRIPT_CLASS(Game::UiTransform, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "UiTransform");
NUVEX_SCRIPT_FIELD(Game::UiTransform, m_Parent);
NUVEX_SCRIPT_FIELD(Game::UiTransform, m_ScaleX);
NUVEX_SCRIPT_FIELD(Game::UiTransform, m_ScaleY);
NUVEX_SCRIPT_FIELD(Game::UiTransform, m_ScaleZ);
NUVEX_SCRIPT_FIELD(Game::UiTransform, m_AnchoredX);
NUVEX_SCRIPT_FIELD(Game::UiTransform, m_AnchoredY);
NUVEX_SCRIPT_FIELD(Game::UiTransform, m_WorldPositionKept);
NUVEX_SCRIPT_METHOD(Game::UiTransform, Clone);
NUVEX_SCRIPT_METHOD(Game::UiTransform, SetParent);
NUVEX_SCRIPT_METHOD(Game::UiTransform, SetLocalScale);
NUVEX_SCRIPT_METHOD(Game::UiTransform, SetAnchoredPosition);
