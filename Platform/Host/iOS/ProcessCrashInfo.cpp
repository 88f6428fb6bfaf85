#include "Platform/Host/iOS/ProcessCrashInfo.h"
#include <cstdlib>
#include <cstring>

namespace
{
char* s_CrashInfoTexts[3] = {nullptr, nullptr, nullptr};
bool s_EndingOnScriptException = false;
ProcessExitFunction s_CrashInfoExit = nullptr;

char* CrashInfoCopy(const char* text)
{
    if (text == nullptr)
        return nullptr;
    const size_t length = std::strlen(text);
    char* copy = static_cast<char*>(std::malloc(length + 1));
    if (copy != nullptr)
        std::memcpy(copy, text, length + 1);
    return copy;
}
}  // namespace

void SetScriptExceptionCrashTexts(const char* first, const char* second, const char* third)
{
    const char* texts[3] = {first, second, third};
    for (int i = 0; i < 3; ++i)
    {
        std::free(s_CrashInfoTexts[i]);
        s_CrashInfoTexts[i] = CrashInfoCopy(texts[i]);
    }
}

const char* GetScriptExceptionCrashText(int32_t slot)
{
    return slot >= 0 && slot < 3 ? s_CrashInfoTexts[slot] : nullptr;
}

void SetEndingOnScriptException(bool ending)
{
    s_EndingOnScriptException = ending;
}

bool IsEndingOnScriptException()
{
    return s_EndingOnScriptException;
}

void ClearProcessCrashInfo()
{
    SetScriptExceptionCrashTexts(nullptr, nullptr, nullptr);
    s_EndingOnScriptException = false;
}

void EndProcessImmediately(int32_t status)
{
    if (s_CrashInfoExit != nullptr)
    {
        s_CrashInfoExit(status);
        return;
    }
    std::_Exit(status);
}

ProcessExitFunction SetProcessExitFunction(ProcessExitFunction exit)
{
    ProcessExitFunction previous = s_CrashInfoExit;
    s_CrashInfoExit = exit;
    return previous;
}
