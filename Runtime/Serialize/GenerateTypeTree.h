#pragma once
// Type trees of live objects and the root of an object's serialized form.
// Built with the object model (nuvex_objects): it runs an object's transfer
// entries.
#include <cstdint>

class Object;
class TypeTree;
class TypeTreeReadTransfer;
class TypeTreeBuildTransfer;

// Resets `tree` to a fresh root and describes the object's fields into it:
// the root is "Base" of the object's class name, field offsets are recorded
// inside the object (its class's instance size) and, for a script component
// (CodeBehaviour) with a managed instance, inside that instance as the
// second region (bit 31 set; reached through ScriptObjectServices).
void GenerateTypeTree(Object& object, TypeTree& tree, uint32_t flags);

// Reads an object's fields through a type-tree reader that has been set up
// (TypeTreeReadTransfer::Setup): the root ("Base" of the object's class
// name), the object's transfer, the root's end.
void ReadObjectThroughTypeTree(Object& object, TypeTreeReadTransfer& transfer);
