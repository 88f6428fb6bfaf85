#pragma once
// ScreenHolder: the slot container of the game's screens, in its least form:
// the main holder (get_Current, null while there is none) and the camera
// that renders the holder's canvas (UiCamera, a scene object with a camera
// component, null until the holder is set up). The screens' slots come with
// the game UI framework; the holder makes itself current when it is set up.
// Main thread only.
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class ScreenHolder : public ScriptingObject
{
public:
    ScriptingObject* m_UiCamera;

    static inline ScreenHolder* s_Current = nullptr;

    static ScreenHolder* get_Current() { return s_Current; }
    static void set_Current(ScreenHolder* holder) { s_Current = holder; }
    ScriptingObject* get_UiCamera() { return m_UiCamera; }
    void set_UiCamera(ScriptingObject* camera) { m_UiCamera = camera; }
};
}  // namespace Game
