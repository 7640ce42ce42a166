#include "engine/platform/desktop/SmtpClient.h"

#include "engine/platform/desktop/MailFormat.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <linux/tcp.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <limits>

namespace Engine {
namespace {

/// Watches a transfer from the connection to the goodbye, and hands curl the message. It ends the transfer
/// when a stop is requested, and when for `patience` the server has said nothing and nothing of ours has
/// moved toward it: curl has written nothing, and the kernel has seen no byte come in on the sockets and none
/// of ours acknowledged. That is looked at about once a second, when curl reports progress. Once the server
/// has taken the message, the goodbye has a moment and no more. curl waits out a silent server even while it
/// says goodbye, so its sockets are shut down under it.
class Breaker {
public:
    Breaker(CURL* curl, std::string_view message, std::stop_token stop, std::chrono::milliseconds patience)
        : unsent_(message), stop_(std::move(stop)), patience_(patience), lastProgress_(Clock::now()) {
        curl_easy_setopt(curl, CURLOPT_READFUNCTION, OnRead);
        curl_easy_setopt(curl, CURLOPT_READDATA, this);
        curl_easy_setopt(curl, CURLOPT_SOCKOPTFUNCTION, OnSocket);
        curl_easy_setopt(curl, CURLOPT_SOCKOPTDATA, this);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        // Only the trace of the exchange tells when the server last spoke, and when it took the message.
        curl_easy_setopt(curl, CURLOPT_DEBUGFUNCTION, OnTrace);
        curl_easy_setopt(curl, CURLOPT_DEBUGDATA, this);
        curl_easy_setopt(curl, CURLOPT_VERBOSE, 1L);
        // curl's own bound on connecting would also cover the greeting, STARTTLS and the login.
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, long{std::numeric_limits<int>::max()});
        // Nor may its bound on a single reply, two minutes, end a send: only the patience does. Both are set
        // as high as curl takes them, about 24 days.
        curl_easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, long{std::numeric_limits<int>::max() / 1000});
        // Do not wait for a name lookup that has been given up.
        curl_easy_setopt(curl, CURLOPT_QUICK_EXIT, 1L);
        // Say goodbye within the transfer, while this still watches.
        curl_easy_setopt(curl, CURLOPT_FORBID_REUSE, 1L);
    }

    /// Whether the server has answered the end of the message with its acceptance.
    bool accepted() const { return acceptedAt_.has_value(); }

private:
    using Clock = std::chrono::steady_clock;

    /// How long the goodbye may take once the message is taken. Less than the second between two looks, so
    /// that a silent goodbye is cut at the first look after it.
    static constexpr std::chrono::milliseconds goodbye{250};

    /// Holds its own descriptor of the socket, which stays valid whenever curl closes the other.
    struct Watch {
        Watch(curl_socket_t socket, const std::stop_token& stop)
            : descriptor(::fcntl(socket, F_DUPFD_CLOEXEC, 0)) {
            onStop.emplace(stop, [this] { ShutDown(); });
        }
        ~Watch() {
            onStop.reset();
            ::close(descriptor);
        }
        void ShutDown() const { ::shutdown(descriptor, SHUT_RDWR); }
        /// Whether bytes have come in, or bytes of ours have been acknowledged, since the last look. The
        /// kernel counts every byte, also those of a line not yet ended and those inside TLS.
        bool Moved() {
            tcp_info info{};
            socklen_t size = sizeof info;
            if (::getsockopt(descriptor, IPPROTO_TCP, TCP_INFO, &info, &size) != 0)
                return false;
            const std::uint64_t now = info.tcpi_bytes_received + info.tcpi_bytes_acked;
            const bool moved = now > bytes;
            bytes = now;
            return moved;
        }

        const int descriptor;
        std::uint64_t bytes = 0; ///< Received and acknowledged, at the last look.
        std::optional<std::stop_callback<std::function<void()>>> onStop;
    };

    static std::size_t OnRead(char* buffer, std::size_t size, std::size_t count, void* self) {
        auto& breaker = *static_cast<Breaker*>(self);
        const std::size_t copied = breaker.unsent_.copy(buffer, size * count);
        breaker.unsent_.remove_prefix(copied);
        breaker.messageRead_ = copied == 0;
        return copied;
    }
    static int OnSocket(void* self, curl_socket_t socket, curlsocktype) {
        auto& breaker = *static_cast<Breaker*>(self);
        breaker.watches_.emplace_back(socket, breaker.stop_);
        return breaker.stop_.stop_requested() ? CURL_SOCKOPT_ERROR : CURL_SOCKOPT_OK;
    }
    static int OnProgress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
        auto& breaker = *static_cast<Breaker*>(self);
        const Clock::time_point now = Clock::now();
        for (Watch& watch : breaker.watches_)
            if (watch.Moved())
                breaker.lastProgress_ = now;
        const bool over = breaker.acceptedAt_ ? now - *breaker.acceptedAt_ >= goodbye
                                              : now - breaker.lastProgress_ > breaker.patience_;
        if (!over)
            return breaker.stop_.stop_requested();
        for (const Watch& watch : breaker.watches_)
            watch.ShutDown();
        return 1;
    }
    static int OnTrace(CURL*, curl_infotype type, char* text, std::size_t size, void* self) {
        auto& breaker = *static_cast<Breaker*>(self);
        if (type == CURLINFO_TEXT)
            return 0;
        breaker.lastProgress_ = Clock::now();
        // The first reply after the whole message is the answer to its end, and the line that ends the reply
        // decides. curl hands over a reply a line at a time.
        const std::string_view line(text, size);
        if (type == CURLINFO_HEADER_IN && breaker.messageRead_ && !breaker.messageAnswered_ &&
            EndsReply(line)) {
            breaker.messageAnswered_ = true;
            if (line.starts_with("250"))
                breaker.acceptedAt_ = breaker.lastProgress_;
        }
        return 0;
    }
    /// Whether a line of a reply is its last: one that begins with a code of three digits not followed by a
    /// dash.
    static bool EndsReply(std::string_view line) {
        const auto digit = [](char c) { return c >= '0' && c <= '9'; };
        return line.size() >= 3 && std::all_of(line.begin(), line.begin() + 3, digit) &&
               (line.size() == 3 || line[3] != '-');
    }

    std::string_view unsent_;
    bool messageRead_ = false;
    bool messageAnswered_ = false;
    std::optional<Clock::time_point> acceptedAt_;
    std::stop_token stop_;
    const std::chrono::milliseconds patience_;
    Clock::time_point lastProgress_;
    std::list<Watch> watches_;
};

/// Writing to a closed connection must fail the send, not end the process.
void BlockSignalsOnThisThread() {
    sigset_t all;
    ::sigfillset(&all);
    ::pthread_sigmask(SIG_BLOCK, &all, nullptr);
}

} // namespace

SmtpClient::SmtpClient(int port, std::filesystem::path trustedCertificate, std::chrono::milliseconds patience)
    : port_(port), trustedCertificate_(std::move(trustedCertificate)), patience_(patience) {}

SmtpClient::~SmtpClient() {
    for (Sending& sending : sendings_)
        sending.thread.request_stop();
    sendings_.clear();
    if (libraryReady_)
        curl_global_cleanup();
}

std::future<bool> SmtpClient::Send(OutgoingMail mail) {
    if (!libraryReady_)
        libraryReady_ = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    sendings_.remove_if([](const Sending& sending) { return sending.over.load(); });
    std::packaged_task<bool(std::stop_token)> transfer(
        [this, mail = std::move(mail)](std::stop_token stop) { return Transfer(mail, std::move(stop)); });
    std::future<bool> accepted = transfer.get_future();

    Sending& sending = sendings_.emplace_back();
    sending.thread = std::jthread([&sending, transfer = std::move(transfer)](std::stop_token stop) mutable {
        BlockSignalsOnThisThread();
        transfer(std::move(stop));
        sending.over = true;
    });
    return accepted;
}

bool SmtpClient::Transfer(const OutgoingMail& mail, std::stop_token stop) const {
    if (!IsMailAddress(mail.sender) || !IsMailAddress(mail.receiver))
        return false;
    const std::string message = FormatMail(mail, std::time(nullptr));
    const std::unique_ptr<curl_slist, void (*)(curl_slist*)> receivers(
        curl_slist_append(nullptr, mail.receiver.c_str()), curl_slist_free_all);
    std::optional<Breaker> breaker; // Outlives the handle, whose clean-up may still call it.
    const std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl)
        return false;
    breaker.emplace(curl.get(), message, std::move(stop), patience_);

    bool configured = true;
    const auto set = [&](CURLoption option, auto value) {
        configured &= curl_easy_setopt(curl.get(), option, value) == CURLE_OK;
    };
    set(CURLOPT_URL, fmt::format("smtp://{}:{}", mail.host, port_).c_str());
    set(CURLOPT_PROXY, "");
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_USE_SSL, long{CURLUSESSL_ALL});
    if (!trustedCertificate_.empty())
        set(CURLOPT_CAINFO, trustedCertificate_.c_str());
    set(CURLOPT_USERNAME, mail.sender.c_str());
    set(CURLOPT_PASSWORD, mail.password.c_str());
    set(CURLOPT_MAIL_FROM, mail.sender.c_str());
    set(CURLOPT_MAIL_RCPT, receivers.get());
    set(CURLOPT_UPLOAD, 1L);
    if (!configured)
        return false;
    // A goodbye that is cut short may fail the transfer, but the message has gone.
    return curl_easy_perform(curl.get()) == CURLE_OK || breaker->accepted();
}

} // namespace Engine
