#pragma once
// The shader properties the renderer fills per draw call (object matrices,
// lightmap and light-probe data, reflection probe data, light indices),
// grouped as the renderer fills them. Shader loading recognises these names
// when it lays out constant buffers: a shader constant matches an entry when
// its name is the entry's (case-sensitive), it is not an array, and it is a
// vector or matrix of the entry's row count.
//
// The table is constant; any thread may read it.
#include <cstdint>
#include "Runtime/Shaders/ShaderPropertyNameID.h"

// One property: its name and rows (4 for a 4x4 matrix, 1 for a vector).
struct BuiltinPerDrawPropertyEntry
{
    const char* name;
    uint32_t rowCount;
};

// One group of properties; its entry list ends with an entry whose name is null.
struct BuiltinPerDrawPropertyGroup
{
    uint64_t groupIndex;
    const BuiltinPerDrawPropertyEntry* entries;
};

inline constexpr int kBuiltinPerDrawPropertyGroupCount = 9;
// The nine groups in order, then a record with group index 9 and no entries.
extern const BuiltinPerDrawPropertyGroup BuiltinPerDrawPropertyGroups[kBuiltinPerDrawPropertyGroupCount + 1];

// A shader constant as far as the match reads it.
struct BuiltinPerDrawConstant
{
    ShaderPropertyNameID name;
    uint32_t arraySize; // not 0 for an array
    uint8_t rowCount;
    uint8_t dataKind; // only kinds 3 and 4 can match
};

// The caller's match state: 0 none, 1 kind or row count wrong, 2 array
// constant (callers use further codes of their own).
struct BuiltinPerDrawMatchState
{
    int32_t errorCode = 0;
};

// True when `name` equals an entry of any group, ignoring ASCII case.
bool IsBuiltinPerDrawPropertyName(const char* name);

// False, leaving the state alone, when the constant's name is not exactly
// the entry's. Otherwise true for a non-array constant of kind 3 or 4 with
// the entry's row count; an array sets error code 2, a wrong kind or row
// count error code 1 (both answer false).
bool MatchBuiltinPerDrawProperty(BuiltinPerDrawMatchState& state, const BuiltinPerDrawConstant& constant,
                                 const BuiltinPerDrawPropertyEntry& entry);
