#pragma once
// The table of renamed serialized fields: for a (type name, current field
// name) pair, the names the field was stored under before. Readers that do
// not find a field under its own name try the old names, in the order they
// were registered. Classes register their renames from their class
// initialisation; the table lives from its first registration to engine
// shutdown. Main thread only.
#include <cstddef>

// Adds `oldName` to the old names of (type, newName); registering the same
// triple again changes nothing. Null texts are ignored.
void RegisterSerializedFieldRename(const char* typeName, const char* oldName, const char* newName);
// The number of old names of (type, newName), and the one at `index` in
// registration order (null past the end).
size_t GetSerializedFieldRenameCount(const char* typeName, const char* newName);
const char* GetSerializedFieldOldName(const char* typeName, const char* newName, size_t index);
