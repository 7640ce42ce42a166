/*
 * Runs the SMTP server script as a child process and talks to it through a temporary folder. An
 * optional answer goes in as a file; the port, the certificate and the received mail come out the
 * same way. The constructor returns only when the server has reported its port.
 */
#include "tests/support/MailServer.h"

#include "engine/core/Errors.h"

#include <fmt/format.h>
#include <sys/stat.h>

#include <fstream>

namespace Engine {

MailServer::MailServer(const std::string& mode, const std::optional<std::string>& answer)
    : process_(nullptr, ::pclose) {
    if (answer && !(std::ofstream(folder_.path() / "answer", std::ios::binary) << *answer))
        throw IOError("the mail server's answer could not be written");
    const auto script = std::filesystem::path(MARLOX_TEST_SUPPORT) / "smtp_server.py";
    const auto portPipe = folder_.path() / "port";
    ::mkfifo(portPipe.c_str(), 0600);
    // Debian's own python3 is the one that has aiosmtpd.
    const std::string command = fmt::format(
        "cd '{}' && exec >port && openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -days "
        "2 "
        "-subj /CN=localhost -addext subjectAltName=DNS:localhost -keyout key.pem -out cert.pem 2>/dev/null "
        "&& exec /usr/bin/python3 '{}' . {}",
        folder_.path().string(), script.string(), mode);
    process_.reset(::popen(command.c_str(), "we"));
    if (!process_ || !(std::ifstream(portPipe) >> port_))
        throw IOError("the mail server did not start");
}

std::vector<nlohmann::json> MailServer::messages() const {
    std::vector<nlohmann::json> messages;
    std::ifstream file(folder_.path() / "mail.jsonl");
    // A last line without its newline sets `eof` and is left out, so a message still being written
    // is not parsed.
    for (std::string line; std::getline(file, line) && !file.eof();)
        messages.push_back(nlohmann::json::parse(line));
    return messages;
}

} // namespace Engine
