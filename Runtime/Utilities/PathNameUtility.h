#pragma once
// Path names as the engine writes them: components separated by "/".
#include <string>
#include <string_view>

// `b` when `a` is empty, `a` when `b` is empty, else `a` and `b` joined with
// exactly one "/" (a trailing "/" of `a` and a leading "/" of `b` are not
// doubled).
std::string AppendPathName(std::string_view a, std::string_view b);
