#include "Runtime/Utilities/PathNameUtility.h"

std::string AppendPathName(std::string_view a, std::string_view b)
{
    if (a.empty())
        return std::string(b);
    if (b.empty())
        return std::string(a);
    std::string result;
    result.reserve(a.size() + b.size() + 1);
    result.append(a);
    const bool aEndsWithSlash = a.back() == '/';
    const bool bStartsWithSlash = b.front() == '/';
    if (aEndsWithSlash && bStartsWithSlash)
        b.remove_prefix(1);
    else if (!aEndsWithSlash && !bStartsWithSlash)
        result += '/';
    result.append(b);
    return result;
}
