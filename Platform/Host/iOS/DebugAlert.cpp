#include "Platform/Host/iOS/DebugAlert.h"
#include <atomic>

namespace
{
std::atomic<DebugAlertResponder> s_Responder{nullptr};
}

void PresentDebugAlert(const char* text, FILE* out, FILE* in)
{
    fprintf(out, "Debug: %s\n[Ok] press Enter to continue\n", text != nullptr ? text : "");
    fflush(out);
    int c;
    do
        c = fgetc(in);
    while (c != '\n' && c != EOF);
}

DebugAlertResponder SetDebugAlertResponder(DebugAlertResponder responder)
{
    return s_Responder.exchange(responder);
}

DebugAlertResponder GetDebugAlertResponder()
{
    return s_Responder.load();
}
