#pragma once
// Engine-side storage of the value types whose JSON forms the backends write
// and read: integer vectors, rectangles, integer bounds and the layer mask's
// bit field (StorageValueTypes.h), and a property name's id. Plain layouts
// matching the script structs.
#include <cstdint>
#include "Runtime/Math/StorageValueTypes.h"

struct JSONPropertyName
{
    int32_t id = 0;
};
