#include "Classes/Nuvex/WWWTransportCallbacks.h"

#include <atomic>

namespace
{
std::atomic<const WWWTransportCallbacks*> s_WWWTransportCallbacks{nullptr};

const WWWTransportCallbacks* WWWTransportTable()
{
    return s_WWWTransportCallbacks.load(std::memory_order_acquire);
}
} // namespace

const WWWTransportCallbacks* SetWWWTransportCallbacks(const WWWTransportCallbacks* callbacks)
{
    return s_WWWTransportCallbacks.exchange(callbacks, std::memory_order_acq_rel);
}

void WWWReportStatusCode(void* udata, int32_t status)
{
    if (const WWWTransportCallbacks* table = WWWTransportTable(); table != nullptr && table->reportStatusCode != nullptr)
        table->reportStatusCode(udata, status);
}

void WWWReportResponseHeader(void* udata, const char* name, const char* value)
{
    if (const WWWTransportCallbacks* table = WWWTransportTable(); table != nullptr && table->reportResponseHeader != nullptr)
        table->reportResponseHeader(udata, name, value);
}

void WWWReportContentLength(void* udata, uint32_t estimatedLength)
{
    if (const WWWTransportCallbacks* table = WWWTransportTable(); table != nullptr && table->reportContentLength != nullptr)
        table->reportContentLength(udata, estimatedLength);
}

void WWWReportData(void* udata, const uint8_t* bytes, uint32_t length, uint32_t estimatedLength)
{
    if (const WWWTransportCallbacks* table = WWWTransportTable(); table != nullptr && table->reportData != nullptr)
        table->reportData(udata, bytes, length, estimatedLength);
}

void WWWReportUploadProgress(void* udata, uint32_t totalBytesWritten)
{
    if (const WWWTransportCallbacks* table = WWWTransportTable(); table != nullptr && table->reportUploadProgress != nullptr)
        table->reportUploadProgress(udata, totalBytesWritten);
}

const uint8_t* WWWGetUploadChunk(void* udata, uint32_t* length)
{
    if (const WWWTransportCallbacks* table = WWWTransportTable(); table != nullptr && table->getUploadChunk != nullptr)
        return table->getUploadChunk(udata, length);
    if (length != nullptr)
        *length = 0;
    return nullptr;
}

void WWWConsumeUploadBytes(void* udata, uint32_t count)
{
    if (const WWWTransportCallbacks* table = WWWTransportTable(); table != nullptr && table->consumeUploadBytes != nullptr)
        table->consumeUploadBytes(udata, count);
}

int32_t WWWValidateServerCertificate(void* udata, const uint8_t* der, uint32_t length)
{
    if (const WWWTransportCallbacks* table = WWWTransportTable(); table != nullptr && table->validateServerCertificate != nullptr)
        return table->validateServerCertificate(udata, der, length);
    return 0;
}

void WWWReportError(void* udata, int32_t platformErrorCode)
{
    if (const WWWTransportCallbacks* table = WWWTransportTable(); table != nullptr && table->reportError != nullptr)
        table->reportError(udata, platformErrorCode);
}

void WWWReportDone(void* udata)
{
    if (const WWWTransportCallbacks* table = WWWTransportTable(); table != nullptr && table->reportDone != nullptr)
        table->reportDone(udata);
}
