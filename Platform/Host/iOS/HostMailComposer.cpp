#include "Platform/Host/iOS/HostMailComposer.h"

#include "Platform/Host/iOS/HostBundle.h"

#include <memory>
#include <optional>

namespace
{
struct HostMailState
{
    std::optional<bool> availableForTests;
    std::vector<HostPresentedMail> presented;
    std::vector<std::unique_ptr<MFMailComposeViewController>> composers;
};

HostMailState& MailShared()
{
    static HostMailState state;
    return state;
}
} // namespace

bool MFMailComposeViewController::canSendMail()
{
    HostMailState& state = MailShared();
    if (state.availableForTests)
        return *state.availableForTests;
    bool available = false;
    return NSBundleInfoBool("HostMailComposerAvailable", available) && available;
}

MFMailComposeViewController* MFMailComposeViewController::make()
{
    if (!canSendMail())
        return nullptr;
    HostMailState& state = MailShared();
    std::erase_if(state.composers, [](const std::unique_ptr<MFMailComposeViewController>& composer) {
        return composer->presentingViewController() == nullptr;
    });
    state.composers.emplace_back(new MFMailComposeViewController());
    return state.composers.back().get();
}

void MFMailComposeViewController::HostFinish(int64_t result)
{
    if (mailComposeDelegate != nullptr)
        mailComposeDelegate->mailComposeControllerDidFinish(this, result);
}

void MFMailComposeViewController::viewDidAppear(bool /*animated*/)
{
    MailShared().presented.push_back(m_Mail);
}

void SetHostMailAvailableForTests(bool available)
{
    MailShared().availableForTests = available;
}

const std::vector<HostPresentedMail>& HostPresentedMails()
{
    return MailShared().presented;
}

void ResetHostMailForTests()
{
    HostMailState& state = MailShared();
    for (const auto& composer : state.composers)
        composer->dismissViewController(false, nullptr);
    state.composers.clear();
    state.presented.clear();
    state.availableForTests.reset();
}
