#pragma once

#include "engine/platform/Services.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <list>
#include <string>
#include <thread>
#include <vector>

namespace Engine {

/// The numeric addresses of a host, in the order in which to try them; none when it has none or cannot be
/// looked up. A send waits for it no longer than its patience, and not at all once it is stopped.
using HostLookup = std::function<std::vector<std::string>(const std::string& host)>;

/// The system's lookup of a host's addresses, each once.
std::vector<std::string> LookUpHost(const std::string& host);

/// Mail over SMTP, each message on a thread of its own. It logs in only after STARTTLS, and only to a server
/// whose certificate it trusts. Destroying the client breaks off what is under way, which then fails. The
/// transfer library and its TLS are set up on the first send: most runs send nothing, and they are not small.
class SmtpClient final : public MailClient {
public:
    /// With `trustedCertificate`, that PEM file is trusted in place of the system's authorities. From the
    /// lookup of the host with `lookUp` to the goodbye, a send fails when for `patience` the server says
    /// nothing and nothing that the client sends moves toward it; this is looked at about once a second. Of
    /// the host's addresses, each but the last gives way to the next when it has not taken the connection
    /// within half of the patience left. Once the server has taken the message, the send has succeeded
    /// within about a second, whatever the goodbye does.
    explicit SmtpClient(int port = 587, std::filesystem::path trustedCertificate = {},
                        std::chrono::milliseconds patience = std::chrono::seconds(30),
                        HostLookup lookUp = LookUpHost);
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
    const HostLookup lookUp_;
    std::list<Sending> sendings_;
    bool libraryReady_ = false;
};

} // namespace Engine
