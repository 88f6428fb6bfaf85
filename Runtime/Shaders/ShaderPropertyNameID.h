#pragma once
// The 32-bit identifier by which the engine names a shader property (a
// uniform value, texture or buffer that shaders read by name). -1 names no
// property and prints as "<noninit>".
//
// The table that interns names into identifiers belongs to the shader
// library; until it installs its look-up (SetShaderPropertyNameLookup), an
// identifier has no name and GetName answers "<noninit>" for every one.
// GetName may be called from any thread.
#include <cstdint>

struct ShaderPropertyNameID
{
    int32_t index;

    ShaderPropertyNameID() : index(-1) {}
    explicit ShaderPropertyNameID(int32_t id) : index(id) {}

    bool IsValid() const { return index != -1; }
    // The property's name; "<noninit>" for an unset identifier or one that no
    // installed table knows. The text lives as long as the table.
    const char* GetName() const;
};

// The name table's answer for an identifier other than -1: its name, or null
// when it names nothing. Null uninstalls.
using ShaderPropertyNameLookup = const char* (*)(int32_t index);
void SetShaderPropertyNameLookup(ShaderPropertyNameLookup lookup);
