#pragma once
// Classes that were stored under another class ID in older data name their
// former IDs in two attributes of their type record: a list (count, then
// the IDs) and a single ID. The redirection map, built once at engine start
// from the type registry, sends every former ID to the class ID that
// replaced it; serialized files pass the class IDs of their objects through
// it after reading their metadata.
//
// Life: BuildClassIDRedirectionMap after every class has registered and
// been numbered (InitializeDerivedFromInfo), before any file is opened;
// ClearClassIDRedirectionMap at engine shutdown. Read-only in between.
#include <cstdint>

// Attribute keys of the two kinds.
inline constexpr uint64_t kFormerClassIDListAttributeKey = 0x466F726D49447321ull;
inline constexpr uint64_t kFormerClassIDAttributeKey = 0x466F726D49442121ull;

// The value of a list attribute.
struct FormerClassIDList
{
    int32_t count;
    const int32_t* classIDs;
};

void BuildClassIDRedirectionMap();
void ClearClassIDRedirectionMap();
// A negative ID gives -1; an ID without entry maps to itself.
int32_t RedirectClassID(int32_t classID);
