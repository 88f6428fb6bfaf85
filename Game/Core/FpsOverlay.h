#pragma once
// FpsOverlay: what the on-screen debug overlay shows besides the frame
// rate: a label text and three numbers (x, y, z), written by test scenes
// (the pitch launcher shows its row label and the ball's position).
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class FpsOverlay : public ScriptingObject
{
public:
    static inline ScriptingStringPtr s_Label = nullptr;
    static inline float s_X = 0.0f;
    static inline float s_Y = 0.0f;
    static inline float s_Z = 0.0f;

    static ScriptingStringPtr get_Label() { return s_Label; }
    static void set_Label(ScriptingStringPtr value) { s_Label = value; }
    static void SetValues(float x, float y, float z)
    {
        s_X = x;
        s_Y = y;
        s_Z = z;
    }
};
}  // namespace Game
