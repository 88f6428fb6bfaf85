#pragma once
// AppState: the application's global state record, the least the match
// needs of it: the id of the camera view now shown, written on every view
// change of the match camera. Main thread only.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class AppState : public ScriptingObject
{
public:
    static inline int32_t s_CameraViewId = 0;

    static int32_t get_CameraViewId() { return s_CameraViewId; }
    static void set_CameraViewId(int32_t view) { s_CameraViewId = view; }
};
}  // namespace Game
