#include "engine/platform/desktop/MailFormat.h"

#include "engine/core/Unicode.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

namespace Engine {
namespace {

/// Appends the byte as it is when that is safe in headers and bodies alike, else as "=XX".
void AppendQuoted(std::string& line, char byte) {
    constexpr std::string_view special = "=?_.";
    if (byte > ' ' && byte <= '~' && special.find(byte) == special.npos)
        line += byte;
    else
        line += fmt::format("={:02X}", static_cast<unsigned char>(byte));
}

/// Encoded words (RFC 2047), one to a line, none of which splits a character.
std::string EncodeSubject(std::string_view subject) {
    constexpr std::size_t longestWord = 40;
    std::vector<std::string> words(1);
    for (const char32_t character : Unicode::ToCodePoints(subject)) {
        if (words.back().size() > longestWord)
            words.emplace_back();
        if (character <= ' ')
            words.back() += '_';
        else
            for (const char byte : Unicode::ToUtf8(std::u32string(1, character)))
                AppendQuoted(words.back(), byte);
    }
    return subject.empty() ? "" : fmt::format("=?UTF-8?Q?{}?=", fmt::join(words, "?=\r\n =?UTF-8?Q?"));
}

/// Quoted-printable (RFC 2045) with soft line breaks only, so the body's own line ends are kept as they are.
std::string EncodeBody(std::string_view body) {
    constexpr std::size_t longestLine = 72;
    std::string encoded;
    std::string line;
    for (const char byte : body) {
        if (byte == ' ')
            line += byte;
        else
            AppendQuoted(line, byte);
        if (line.size() >= longestLine || byte == '\n') {
            encoded += line + "=\r\n";
            line.clear();
        }
    }
    return encoded + line + "=\r\n";
}

} // namespace

std::string FormatMail(const OutgoingMail& mail, std::time_t date) {
    return fmt::format("Date: {:%a, %d %b %Y %H:%M:%S} +0000\r\n"
                       "From: {}\r\n"
                       "To: {}\r\n"
                       "Subject: {}\r\n"
                       "MIME-Version: 1.0\r\n"
                       "Content-Type: text/plain; charset=UTF-8\r\n"
                       "Content-Transfer-Encoding: quoted-printable\r\n"
                       "\r\n{}",
                       fmt::gmtime(date), mail.sender, mail.receiver, EncodeSubject(mail.subject),
                       EncodeBody(mail.body));
}

} // namespace Engine
