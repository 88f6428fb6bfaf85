#include "Platform/Host/iOS/URLLoading/SecurityTrust.h"

#include <mbedtls/x509_crt.h>

#include <cstring>
#include <mutex>

namespace
{
struct SecurityTrustAnchors
{
    std::mutex lock;
    std::string path = "/etc/ssl/certs/ca-certificates.crt";
    // Authorities the application trusts beside the system's (a setting).
    std::string added;
};

SecurityTrustAnchors& SecurityTrustAnchorState()
{
    static SecurityTrustAnchors anchors;
    return anchors;
}

// An IPv6 host is verified without its URL brackets.
std::string SecurityTrustBareHost(const std::string& host)
{
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']')
        return host.substr(1, host.size() - 2);
    return host;
}
} // namespace

SecTrust* SecTrust::createWithCertificates(std::vector<std::vector<uint8_t>> chain, std::string host)
{
    SecTrust* made = new SecTrust();
    made->m_Chain = std::move(chain);
    made->m_Host = std::move(host);
    return made;
}

SecTrust* SecTrust::createWithEvaluationForTests(std::vector<std::vector<uint8_t>> chain, OSStatus status,
                                                 SecTrustResultType result)
{
    SecTrust* made = new SecTrust();
    made->m_Chain = std::move(chain);
    made->m_Preset = true;
    made->m_PresetStatus = status;
    made->m_PresetResult = result;
    return made;
}

OSStatus SecTrustEvaluate(SecTrust* trust, SecTrustResultType* result)
{
    if (trust == nullptr || result == nullptr)
        return errSecParam;
    if (trust->m_Preset)
    {
        *result = trust->m_PresetResult;
        return trust->m_PresetStatus;
    }
    if (trust->m_Chain.empty())
        return errSecParam;

    mbedtls_x509_crt chain;
    mbedtls_x509_crt_init(&chain);
    bool leafParsed = false;
    for (size_t i = 0; i < trust->m_Chain.size(); ++i)
    {
        const std::vector<uint8_t>& der = trust->m_Chain[i];
        int parsed = mbedtls_x509_crt_parse_der(&chain, der.data(), der.size());
        if (i == 0)
            leafParsed = parsed == 0;
        if (!leafParsed)
            break;
    }
    if (!leafParsed)
    {
        mbedtls_x509_crt_free(&chain);
        *result = kSecTrustResultFatalTrustFailure;
        return errSecSuccess;
    }

    mbedtls_x509_crt anchors;
    mbedtls_x509_crt_init(&anchors);
    {
        SecurityTrustAnchors& state = SecurityTrustAnchorState();
        std::lock_guard<std::mutex> guard(state.lock);
        // A bundle may hold certificates mbed TLS cannot read; the others
        // still count (a positive answer is the number skipped).
        if (!state.path.empty())
            mbedtls_x509_crt_parse_file(&anchors, state.path.c_str());
        if (!state.added.empty())
            mbedtls_x509_crt_parse_file(&anchors, state.added.c_str());
    }
    uint32_t flags = 0;
    std::string host = SecurityTrustBareHost(trust->m_Host);
    int verified = mbedtls_x509_crt_verify(&chain, anchors.raw.p != nullptr ? &anchors : nullptr, nullptr,
                                           host.empty() ? nullptr : host.c_str(), &flags, nullptr, nullptr);
    mbedtls_x509_crt_free(&anchors);
    mbedtls_x509_crt_free(&chain);
    *result = verified == 0 && flags == 0 ? kSecTrustResultUnspecified : kSecTrustResultRecoverableTrustFailure;
    return errSecSuccess;
}

int64_t SecTrustGetCertificateCount(const SecTrust* trust)
{
    return trust == nullptr ? 0 : static_cast<int64_t>(trust->certificates().size());
}

const std::vector<uint8_t>* SecTrustGetCertificateAtIndex(const SecTrust* trust, int64_t index)
{
    if (trust == nullptr || index < 0 || index >= SecTrustGetCertificateCount(trust))
        return nullptr;
    return &trust->certificates()[static_cast<size_t>(index)];
}

std::vector<uint8_t> SecCertificateDERFromPEM(const char* pem)
{
    std::vector<uint8_t> der;
    if (pem == nullptr)
        return der;
    mbedtls_x509_crt parsed;
    mbedtls_x509_crt_init(&parsed);
    if (mbedtls_x509_crt_parse(&parsed, reinterpret_cast<const unsigned char*>(pem), std::strlen(pem) + 1) == 0)
        der.assign(parsed.raw.p, parsed.raw.p + parsed.raw.len);
    mbedtls_x509_crt_free(&parsed);
    return der;
}

void SetSystemTrustAnchorsFile(const std::string& path)
{
    SecurityTrustAnchors& state = SecurityTrustAnchorState();
    std::lock_guard<std::mutex> guard(state.lock);
    state.path = path;
}

std::string GetSystemTrustAnchorsFile()
{
    SecurityTrustAnchors& state = SecurityTrustAnchorState();
    std::lock_guard<std::mutex> guard(state.lock);
    return state.path;
}

void SetAddedTrustAnchorsFile(const std::string& path)
{
    SecurityTrustAnchors& state = SecurityTrustAnchorState();
    std::lock_guard<std::mutex> guard(state.lock);
    state.added = path;
}

std::string GetAddedTrustAnchorsFile()
{
    SecurityTrustAnchors& state = SecurityTrustAnchorState();
    std::lock_guard<std::mutex> guard(state.lock);
    return state.added;
}
