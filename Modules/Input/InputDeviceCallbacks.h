#pragma once
// What a native input device may supply when it registers: answers to
// device commands and a poll the bridge's polling thread calls about 60
// times a second while the device asks for polling. Poll runs on the polling
// thread under the bridge's registry read lock: it may queue events but must
// not register or remove devices.
#include <cstdint>

class InputDeviceCallbacks
{
public:
    // Command as a four-character code, a buffer and its size; -1 means
    // "not supported".
    virtual int64_t IOCTL(uint32_t code, void* buffer, int32_t bufferSize) = 0;
    virtual void Poll() = 0;
    virtual bool NeedsPolling() = 0;
    virtual ~InputDeviceCallbacks() = default;
};
