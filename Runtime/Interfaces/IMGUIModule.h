#pragma once
// What other modules reach of the immediate-mode GUI module: its interface
// (GetIMGUIInterface, ModuleInterfaces.h; null while the module is absent)
// and the native value of a GUI style, which script fields of the style
// class copy to and from.
#include <cstdint>
#include "Runtime/Math/Color.h"
#include "Runtime/Math/Vector2.h"
#include "Runtime/ScriptBindings/RectOffsetBindings.h"
#include "Runtime/Scripting/ScriptingForward.h"
#include "Runtime/Utilities/CoreString.h"

class IIMGUI
{
public:
    virtual ~IIMGUI() = default;
    // The managed class NuvexEngine.GUIStyle of the module's class table
    // (null when its assembly is not loaded).
    virtual ScriptingClassPtr GetGUIStyleClass() = 0;
};

// One state of a style: the background texture and the text colour.
struct GUIStyleState
{
    int32_t background = 0;  // instance ID of a Texture2D, 0 for none
    ColorRGBAf textColor{0.0f, 0.0f, 0.0f, 1.0f};
};

// The native value of a GUI style, fields in their serialized order.
struct GUIStyle
{
    core::string name;
    // Normal, hover, active, focused, then the four "on" states in that order.
    GUIStyleState states[8];
    RectOffset border{}, margin{}, padding{}, overflow{};
    int32_t font = 0;  // instance ID of a Font, 0 for none
    int32_t fontSize = 0;
    int32_t fontStyle = 0;
    int32_t alignment = 0;
    bool wordWrap = false;
    bool richText = true;
    int32_t textClipping = 0;
    int32_t imagePosition = 0;
    Vector2f contentOffset{0.0f, 0.0f};
    float fixedWidth = 0.0f;
    float fixedHeight = 0.0f;
    bool stretchWidth = true;
    bool stretchHeight = false;
};
