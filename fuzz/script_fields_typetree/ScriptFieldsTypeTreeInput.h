#pragma once
// The input layout of the script-field type-tree read fuzz target, shared
// with its seed generator: a flags byte (kMutate, kSwap, kFromFile, and the
// class in the high bits); with kMutate a count byte and that many 4-byte
// tree mutations (fuzz/type_tree_read/TypeTreeReadFuzzRecord.h) applied to
// the class's own tree; the rest is the object's stored bytes.
#include <cstdint>
#include "Runtime/Scripting/ScriptingApi.h"
#include "Runtime/Scripting/Serialization/ScriptFieldTestClasses.h"
#include "Runtime/Scripting/Serialization/ScriptFieldTransfer.h"
#include "Runtime/Serialize/TypeTree.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"

namespace scriptfieldstypetreefuzz
{
enum InputFlags : uint8_t
{
    kMutate = 1,
    kSwap = 2,
    kFromFile = 4
};
// The classes: the 30-field class, the class of arrays and lists of nested
// classes and structs, the class with one field of every row.
inline constexpr uint8_t kClassShift = 4;
inline constexpr int kClassCount = 3;

inline ScriptingClassPtr ClassOf(uint8_t flags)
{
    using namespace ScriptFieldTest;
    switch ((flags >> kClassShift) % kClassCount)
    {
    case 0:
        return ScriptingClassOf<Game::Bench>();
    case 1:
        return ScriptingClassOf<Game::Collections>();
    default:
        return ScriptingClassOf<Game::AllRows>();
    }
}

// The class's own tree (its script fields under the root "Base").
inline void BuildTree(TypeTree& tree, ScriptingObjectPtr object, ScriptingClassPtr klass)
{
    TypeTreeBuildTransfer build(tree, 0, nullptr, 0);
    build.BeginTransfer("Base", ScriptingClassGetName(klass), nullptr, 0);
    TransferScriptObjectTypeTreeBuild(build, object, klass, nullptr);
    build.EndTransfer();
}
}  // namespace scriptfieldstypetreefuzz
