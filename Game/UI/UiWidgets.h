#pragma once
// The least forms of the interface widgets the game's small screen
// elements use, headless: a screen element that can be shown and hidden
// (ScreenBase), a sprite known by name, a sprite atlas, an image showing a
// sprite, a button with a click event and a child text, and the effect
// group player (PlayGroup reaches the installed player; none installed does
// nothing). Main thread only.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

class ScriptingSystemAction;
template<class K, class V>
class ScriptingDictionaryOf;

namespace Game
{
class ScreenBase : public ScriptingObject
{
public:
    bool m_Active;

    virtual void SetActive(bool active) { m_Active = active; }
    bool get_IsActive() { return m_Active; }
};

class Sprite : public ScriptingObject
{
public:
    ScriptingStringPtr m_Name;
};

class SpriteAtlas : public ScriptingObject
{
public:
    ScriptingDictionaryOf<ScriptingStringPtr, Sprite*>* m_Sprites;

    void Construct();
    // A sprite of that name into the atlas.
    Sprite* AddSprite(ScriptingStringPtr name);
    // The sprite of that name, or null.
    Sprite* GetSprite(ScriptingStringPtr name);
};

class Image : public ScriptingObject
{
public:
    Sprite* m_Sprite;

    Sprite* get_sprite() { return m_Sprite; }
    void set_sprite(Sprite* sprite) { m_Sprite = sprite; }
};

class Button : public ScriptingObject
{
public:
    // The click listeners in the order added.
    ScriptingListOf<ScriptingSystemAction*>* m_OnClick;
    // The text of the button's child text element.
    ScriptingStringPtr m_Text;

    void Construct();
    void AddClickListener(ScriptingSystemAction* listener);
    // Runs every listener in order.
    void Click();
};

class EffectGroupPlayer
{
public:
    using Player = void (*)(ScriptingObject* target, int32_t group);
    static inline Player s_Player = nullptr;
    static void PlayGroup(ScriptingObject* target, int32_t group);
};
}  // namespace Game
