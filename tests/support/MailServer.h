#pragma once

#include "engine/platform/TemporaryFolder.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

/// A real SMTP server on loopback, with a login and a throw-away certificate for "localhost".
class MailServer {
public:
    static constexpr const char* password = "opensesame";

    /// `mode` is "tls"; "plain" (no STARTTLS on offer); "late" (begins every reply 0.6 s late); "drip"
    /// (writes its greeting a byte at a time, 0.1 s apart); "drip-answer" (answers the end of a message a
    /// byte at a time, 3.5 s apart, for 140 s); "slow" (reads what it is sent 32 kB at a time, 20 times a
    /// second, through a small receive buffer); "goodbye" (takes the message and never answers the goodbye);
    /// "stalling" (takes the message and never answers); "silent" (takes connections and never says a word);
    /// "unanswered" (never answers a connection); or "twin" (sound, and also listens on 127.0.0.2 at the same
    /// port, where it never answers a connection). With `answer`, its bytes as they stand, line ends and all,
    /// answer the end of every message.
    explicit MailServer(const std::string& mode = "tls", const std::optional<std::string>& answer = {});

    void Stop() { process_.reset(); }
    int port() const { return port_; }
    std::filesystem::path certificate() const { return folder_.path() / "cert.pem"; }
    bool sawLogin() const { return std::filesystem::exists(folder_.path() / "logins.txt"); }
    /// Each with the envelope's "from" and "to", and the decoded "headers" and "body".
    std::vector<nlohmann::json> messages() const;

private:
    TemporaryFolder folder_;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> process_;
    int port_ = 0;
};

} // namespace Engine
