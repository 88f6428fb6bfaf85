#pragma once
// NuvexEngine.QualitySettings (the quality level, the colour space) and
// NuvexEngine.RenderSettings (fog, ambient light and skybox of the active
// scene): wrappers of the engine's natives, no logic of their own. The
// engine clamps a quality index to its levels and keeps it as the integer
// preference "NuvexGraphicsQuality". Main thread only.
//
// The texture, material and cubemap script classes come with their own
// owners; until then these members take and give any engine object.
#include <cstdint>
#include "ScriptApi/Core/Color.h"
#include "ScriptApi/Core/Object.h"

namespace NuvexEngine
{
enum class ColorSpace : int32_t
{
    Uninitialized = -1,
    Gamma = 0,
    Linear = 1
};

class QualitySettings : public Object
{
public:
    static void SetQualityLevel(int32_t index, bool applyExpensiveChanges);
    static ColorSpace get_activeColorSpace();
};

class RenderSettings : public Object
{
public:
    static bool get_fog();
    static float get_fogStartDistance();
    static float get_fogEndDistance();
    static float get_fogDensity();
    static Color get_fogColor();
    static void get_fogColor_Injected(Color* result);
    static void set_ambientLight(Color value);
    static void set_ambientLight_Injected(const Color* value);
    static Object* get_skybox();
    static void set_skybox(Object* material);
};
}  // namespace NuvexEngine
