#pragma once
// The shader parameters the engine sets itself (light colours and positions,
// camera and shadow matrices, fog, time, ambient, lightmaps, default
// textures). Each is numbered: a built-in per-draw matrix, vector, matrix or
// texture parameter is an index into the device's fixed array of values.
//
// The name registry (one instance, made at start-up by the shader property
// system and destroyed at shutdown) turns a shader's parameter name into its
// built-in index and back. Names are case-sensitive. Old spellings of some
// parameters find the same index, and the name of an array parameter (such as
// "nuvex_LightColor") finds its first index and records the array's size.
//
// Lookups may run on any thread while the instance exists.
#include <cstdint>
#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Math/Vector4.h"

inline constexpr int kBuiltinPerDrawMatrixParamCount = 6;
inline constexpr int kBuiltinVectorParamCount = 120;
inline constexpr int kBuiltinMatrixParamCount = 21;
inline constexpr int kBuiltinTextureParamCount = 23;

// Creates the registry when there is none; destroys it.
void ShaderPropertyNamesStartup();
void ShaderPropertyNamesShutdown();
bool BuiltinShaderParamNamesExist();

// True (and the index stored when `outIndex` is not null) when the name is a
// built-in per-draw matrix, vector, matrix or texture parameter. False when
// it is not, or before start-up.
bool FindBuiltinMatrixParamIndex0(const char* name, int* outIndex);
bool FindBuiltinVectorParamIndex(const char* name, int* outIndex);
bool FindBuiltinMatrixParamIndex(const char* name, int* outIndex);
bool FindBuiltinTextureParamIndex(const char* name, int* outIndex);

// The main name at the index; "<noninit>" for an index outside the table
// (negative ones too).
const char* GetBuiltinPerDrawMatrixParamName(int index);
const char* GetBuiltinVectorParamName(int index);
const char* GetBuiltinMatrixParamName(int index);
const char* GetBuiltinTextureParamName(int index);

// Elements of the parameter starting at the index: 1, or the array's size
// where an array parameter starts. 0 for an index outside the table or
// before start-up.
int GetBuiltinVectorParamArraySize(int index);
int GetBuiltinMatrixParamArraySize(int index);

// One built-in texture slot of the device.
struct BuiltinTextureParam
{
    int32_t textureID; // 0: none bound
    uint64_t value64;  // 1 at start
    int32_t value32;   // 0 at start
    int32_t slot;      // -1 at start: none
};

// The device's values of the built-in parameters.
struct BuiltinShaderParamValues
{
    uint8_t dirty;
    Vector4f vectors[kBuiltinVectorParamCount];
    Matrix4x4f matrices[kBuiltinMatrixParamCount];
    BuiltinTextureParam textures[kBuiltinTextureParamCount];
};

// Clears the dirty byte, zeroes every vector and matrix, sets x of the eight
// light positions (vectors 8 to 15) to 1, and resets every texture slot.
void InitBuiltinShaderParamValues(BuiltinShaderParamValues& values);
