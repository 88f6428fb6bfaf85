#include "Platform/Host/iOS/HostAssertion.h"
#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace
{
std::atomic<HostAssertionHandler> s_HostAssertionHandler{nullptr};
}

HostAssertionHandler SetHostAssertionHandler(HostAssertionHandler handler)
{
    return s_HostAssertionHandler.exchange(handler);
}

void HostAssert(bool condition, const char* message)
{
    if (condition)
        return;
    if (HostAssertionHandler handler = s_HostAssertionHandler.load())
    {
        handler(message);
        return;
    }
    fprintf(stderr, "*** Assertion failure: %s\n", message);
    abort();
}
