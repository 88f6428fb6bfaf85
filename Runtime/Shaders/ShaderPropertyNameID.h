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

// The process-wide table of interned property names: each distinct name
// gets the next identifier, from 0 up, the first time it is asked for, and
// keeps it for the whole run. The shader library's property sheets name
// their properties through it. Any thread.
// The identifier of `name`, interned on first use; -1 for null.
ShaderPropertyNameID GetShaderPropertyNameID(const char* name);
// The interned name of an identifier, or null for one the table never gave
// out. The text lives until process exit.
const char* GetInternedShaderPropertyName(int32_t index);
// Makes the interned table the look-up behind ShaderPropertyNameID::GetName.
void InstallInternedShaderPropertyNames();

// The name table's answer for an identifier other than -1: its name, or null
// when it names nothing. Null uninstalls.
using ShaderPropertyNameLookup = const char* (*)(int32_t index);
void SetShaderPropertyNameLookup(ShaderPropertyNameLookup lookup);
ShaderPropertyNameLookup GetShaderPropertyNameLookup();
