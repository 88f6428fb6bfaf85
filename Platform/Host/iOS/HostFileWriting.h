#pragma once
// Foundation's atomic file write (`writeToFile:atomically:YES`): the bytes
// go to a file beside the target, are flushed to the disk, and the file is
// renamed over the target, so a crash leaves either the old file or the
// new one, never a part. The parent folder is made when missing. `mode`
// gives the new file's rights (narrowed to them even when a temporary file
// of an earlier run was left with wider ones).
//
// Any thread.
#include <string>
#include <sys/types.h>

bool NSDataWriteToFileAtomically(const std::string& path, const std::string& bytes, mode_t mode = 0644);
