#pragma once
// Field renames for a class and everything derived from it. Built with the
// object model (nuvex_objects): the type registry names the classes.

// Registers (oldName -> newName) in the global rename table under the
// registered class `baseTypeName` and under every registered class derived
// from it. Nothing when no class of that name is registered.
void RegisterSerializedFieldRenameForDerived(const char* baseTypeName, const char* oldName, const char* newName);
