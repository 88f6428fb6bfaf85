#pragma once
// Deleting many objects by instance ID: resolved among the loaded objects in
// groups of up to 256, each group deleted under ObjectLock as one batch
// (unregister, destruct, free). IDs that no longer resolve are skipped.
// Persistent objects stay mapped to their files, so they can load again.
// Main thread.
#include <cstddef>
#include <cstdint>

void DeleteObjectsByInstanceID(const int32_t* instanceIDs, size_t count);
