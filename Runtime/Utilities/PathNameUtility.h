#pragma once
// Path texts as the engine writes them: components separated by "/". Every
// function returns a new string under the label String and leaves its inputs
// alone, except the in-place backslash conversion.
#include <cstddef>
#include "Runtime/Utilities/CoreString.h"
#include "Runtime/Utilities/DynamicArray.h"

// `b` when `a` is empty, `a` when `b` is empty, else `a` and `b` joined with
// exactly one "/" (a trailing "/" of `a` and a leading "/" of `b` are not
// doubled).
core::string AppendPathName(core::string_ref a, core::string_ref b);
// `name` when `extension` is empty, else name + "." + extension.
core::string AppendPathNameExtension(core::string_ref name, core::string_ref extension);
// The text after the last "." of the last component; empty when that
// component has no "." (a dot in a folder name does not count) or ends in it.
core::string GetPathNameExtension(core::string_ref path);
// The path up to its last "."; unchanged when there is none or it lies in a
// folder name.
core::string DeletePathNameExtension(core::string_ref path);
// The path without its last component and the separators before it: "/" for
// a one-component absolute path, empty for a bare name; trailing and repeated
// separators never appear in the result.
core::string DeleteLastPathNameComponent(core::string_ref path);
// The text after the last "/" (empty for a trailing "/"); the whole path
// when it has none.
core::string GetLastPathNameComponent(core::string_ref path);
// The text after the first "/"; empty when there is none.
core::string RemoveFirstPathNameComponent(core::string_ref path);
// Drops one leading "/" when the path is longer than one character and its
// second character is not "/" too; otherwise the path unchanged.
core::string StripSingleLeadingSlash(core::string_ref path);

// Every backslash becomes "/", in place (a zero-terminated buffer, or a string).
void ConvertBackslashesToSlashes(char* text);
void ConvertBackslashesToSlashes(core::string& text);

// A position inside `path` (zero-terminated). With `startOnly`, when the path
// does not begin with the `prefixLength` characters of `prefix` the path
// itself is answered; otherwise the first occurrence of the prefix anywhere
// counts (absent: the path itself). After a prefix, any "/" characters that
// follow it are skipped too.
const char* SkipPathPrefix(const char* path, const char* prefix, size_t prefixLength, bool startOnly);

// Moves `path` from `oldRoot` to `newRoot`: backslashes become slashes in all
// three texts, as many leading characters as `oldRoot` has are dropped from
// the path (they are not compared) and the rest is joined to `newRoot` with
// AppendPathName. A path no longer than the old root gives `newRoot`.
core::string RebasePath(core::string_ref path, core::string_ref oldRoot, core::string_ref newRoot);

// The pieces of the `length` characters of `text` between `separator`s,
// empty pieces dropped.
dynamic_array<core::string> SplitString(const char* text, size_t length, char separator);

// Whether `path` lies at or below `folder`: one trailing "/" of each is
// ignored; the empty folder holds every path; otherwise the path begins with
// the folder's characters under ASCII case folding (where the path has a "/"
// any folder character is accepted) and either ends there or continues with
// "/".
bool IsPathUnderFolder(core::string_ref path, core::string_ref folder);
