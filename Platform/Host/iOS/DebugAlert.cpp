#include "Platform/Host/iOS/DebugAlert.h"
#include <atomic>
#include <chrono>
#include <thread>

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

namespace
{
std::atomic<DebugAlertPresenter> s_DebugAlertPresenter{nullptr};
std::atomic<DebugAlertRunLoop> s_DebugAlertRunLoop{nullptr};
constexpr double kDebugAlertPumpInterval = 0.1;

void DebugAlertSleep(double seconds)
{
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

// The console's alert: the text now, the button once a line arrives.
std::thread* s_DebugAlertConsoleReader = nullptr;
void DebugAlertPresentOnConsole(const DebugAlertController& alert)
{
    const DebugAlertAction action = alert.action;
    fprintf(stdout, "%s: %s\n[%s] press Enter to continue\n", alert.title, alert.message != nullptr ? alert.message : "",
            action.title);
    fflush(stdout);
    s_DebugAlertConsoleReader = new std::thread([action] {
        int c;
        do
            c = fgetc(stdin);
        while (c != '\n' && c != EOF);
        action.handler(action.context);
    });
}

void DebugAlertDismiss(void* context)
{
    static_cast<std::atomic<bool>*>(context)->store(true);
}
} // namespace

DebugAlertPresenter SetDebugAlertPresenter(DebugAlertPresenter presenter)
{
    return s_DebugAlertPresenter.exchange(presenter);
}

DebugAlertRunLoop SetDebugAlertRunLoop(DebugAlertRunLoop runLoop)
{
    return s_DebugAlertRunLoop.exchange(runLoop);
}

void ShowBlockingDebugAlert(const char* message, void (*pump)())
{
    std::atomic<bool> dismissed{false};
    const DebugAlertController alert{"Debug", message != nullptr ? message : "", {"Ok", &DebugAlertDismiss, &dismissed}};
    const DebugAlertPresenter presenter = s_DebugAlertPresenter.load();
    if (presenter != nullptr)
        presenter(alert);
    else
        DebugAlertPresentOnConsole(alert);
    while (!dismissed.load())
    {
        if (pump != nullptr)
            pump();
        const DebugAlertRunLoop runLoop = s_DebugAlertRunLoop.load();
        (runLoop != nullptr ? runLoop : &DebugAlertSleep)(kDebugAlertPumpInterval);
    }
    if (s_DebugAlertConsoleReader != nullptr)
    {
        s_DebugAlertConsoleReader->join();
        delete s_DebugAlertConsoleReader;
        s_DebugAlertConsoleReader = nullptr;
    }
}
