#pragma once
// Colour services shared by the renderers and the text code: colour strings,
// light colour temperature and the project's colour space. All are read-only
// and may run on any thread.
#include <cstdint>
#include <string_view>

#include "Runtime/Math/Color.h"

// Parses "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (hex digits in either case;
// a missing alpha is 255) or one of the 22 colour names ("red", "grey", ...;
// ASCII case ignored). `out` is set to (255, 255, 255, 255) first and keeps
// that value when the text is refused (false).
bool ParseColorString(std::string_view text, ColorRGBA32& out);

// RGB tint of a black body at `kelvin` (fitted curves, clamped to 1000 ..
// 40000 K; each channel in [0, 1]); alpha 1.
ColorRGBAf ColorFromTemperature(float kelvin);

// The player settings' active colour space (0 gamma, 1 linear), or -1 while
// no player settings are loaded.
int32_t GetActiveColorSpace();

// How the player settings answer the query above: the hook writes the stored
// colour space and returns true, or returns false when no player settings are
// loaded. Null (the default) means no player settings. Set during start-up.
using ActiveColorSpaceQuery = bool (*)(int32_t& colorSpace);
void SetActiveColorSpaceQuery(ActiveColorSpaceQuery query);
