#pragma once
// The least forms of the interface widgets the game's small screen
// elements use, headless: a screen element that can be shown and hidden
// (ScreenBase), a sprite known by name, a sprite atlas, an image showing a
// sprite, a button with a click event and a child text, and the effect
// group player (PlayGroup reaches the installed player; none installed does
// nothing); a text element and an element's transform (its parent, local
// scale and anchored position). Main thread only.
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

// A text element: the string it shows.
class Text : public ScriptingObject
{
public:
    ScriptingStringPtr m_Text;

    ScriptingStringPtr get_text() { return m_Text; }
    void set_text(ScriptingStringPtr text) { m_Text = text; }
};

// An element's transform: its parent, its local scale and its anchored
// position (the offset of its pivot from its anchors). Nothing is drawn, so
// a world position is not kept as numbers: SetParent records whether the
// last re-parenting asked to keep it.
class UiTransform : public ScriptingObject
{
public:
    UiTransform* m_Parent;
    float m_ScaleX;
    float m_ScaleY;
    float m_ScaleZ;
    float m_AnchoredX;
    float m_AnchoredY;
    bool m_WorldPositionKept;

    // Scale (1, 1, 1), anchored at (0, 0), no parent.
    void Construct();
    // A new transform with this one's scale and anchored position and no
    // parent (what instantiating an element gives its copy).
    UiTransform* Clone();
    // A parent that is this transform or below it is refused (false): it
    // would close a loop. Otherwise the parent is set (null detaches).
    bool SetParent(UiTransform* parent, bool worldPositionStays);
    void SetLocalScale(float x, float y, float z);
    void SetAnchoredPosition(float x, float y);
};
}  // namespace Game
