#pragma once

#include "engine/platform/Services.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <list>
#include <thread>

namespace Engine {

/// Mail over SMTP, each message on a thread of its own. It logs in only after STARTTLS, and only to a server
/// whose certificate it trusts. Destroying the client breaks off what is under way, which then fails. The
/// transfer library and its TLS are set up on the first send: most runs send nothing, and they are not small.
class SmtpClient final : public MailClient {
public:
    /// With `trustedCertificate`, that PEM file is trusted in place of the system's authorities. A send fails
    /// when reaching the server and logging in take longer than `patience`, and when for that long the server
    /// says nothing and no part of the message goes out; the latter is looked at about once a second.
    explicit SmtpClient(int port = 587, std::filesystem::path trustedCertificate = {},
                        std::chrono::milliseconds patience = std::chrono::seconds(30));
    ~SmtpClient() override;

    std::future<bool> Send(OutgoingMail mail) override;

private:
    struct Sending {
        std::atomic<bool> over = false;
        std::jthread thread;
    };

    bool Transfer(const OutgoingMail& mail, std::stop_token stop) const;

    const int port_;
    const std::filesystem::path trustedCertificate_;
    const std::chrono::milliseconds patience_;
    std::list<Sending> sendings_;
    bool libraryReady_ = false;
};

} // namespace Engine
