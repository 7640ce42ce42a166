#include "engine/platform/desktop/SmtpClient.h"

#include "engine/platform/desktop/MailFormat.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <linux/tcp.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <condition_variable>
#include <csignal>
#include <limits>
#include <map>
#include <mutex>

namespace Engine {
namespace {

using Steady = std::chrono::steady_clock;

/// The family of a numeric address.
int FamilyOf(const std::string& address) {
    return address.find(':') == std::string::npos ? AF_INET : AF_INET6;
}

/// The addresses that `lookUp` finds for `host`, or none when it is stopped or has not answered by
/// `deadline`. The lookup runs on a thread of its own, which is left to finish by itself once nobody waits.
std::vector<std::string> AddressesOf(const std::string& host, const HostLookup& lookUp,
                                     const std::stop_token& stop, Steady::time_point deadline) {
    struct Answer {
        std::mutex mutex;
        std::condition_variable_any given;
        std::optional<std::vector<std::string>> addresses;
    };
    const auto answer = std::make_shared<Answer>();
    try {
        std::thread([answer, host, lookUp] {
            std::vector<std::string> addresses = lookUp(host);
            const std::scoped_lock lock(answer->mutex);
            answer->addresses = std::move(addresses);
            answer->given.notify_all();
        }).detach();
    } catch (const std::system_error&) {
        return {};
    }
    std::unique_lock lock(answer->mutex);
    answer->given.wait_until(lock, stop, deadline, [&] { return answer->addresses.has_value(); });
    return answer->addresses.value_or(std::vector<std::string>{});
}

/// What tells curl the addresses of `host`, so that it connects to these and looks up nothing itself.
std::string ResolveEntry(const std::string& host, int port, const std::vector<std::string>& addresses) {
    std::string entry = fmt::format("{}:{}:", host, port);
    for (const std::string& address : addresses)
        entry += FamilyOf(address) == AF_INET ? address + ',' : '[' + address + "],";
    entry.pop_back();
    return entry;
}

/// Watches a transfer from the connection to the goodbye, and hands curl the message. It ends the transfer
/// when a stop is requested, and when for `patience` the server has said nothing and nothing of ours has
/// moved toward it: curl has written nothing, and the kernel has seen no byte come in on the sockets and none
/// of ours acknowledged. That is looked at about once a second, when curl reports progress. Once the server
/// has taken the message, the goodbye has a moment and no more. curl waits out a silent server even while it
/// says goodbye, so its sockets are shut down under it.
///
/// curl connects to `addresses` in their order, each family on its own. An address that has not taken the
/// connection when half of the patience left at its start has passed gives way to the next of its family, as
/// curl's own bound on connecting would have it; the last keeps the rest of the patience.
class Breaker {
public:
    Breaker(CURL* curl, std::string_view message, const std::vector<std::string>& addresses,
            std::stop_token stop, std::chrono::milliseconds patience, Steady::time_point start)
        : unsent_(message), stop_(std::move(stop)), patience_(patience), lastProgress_(start) {
        for (const std::string& address : addresses)
            ++untried_[FamilyOf(address)];
        curl_easy_setopt(curl, CURLOPT_READFUNCTION, OnRead);
        curl_easy_setopt(curl, CURLOPT_READDATA, this);
        curl_easy_setopt(curl, CURLOPT_OPENSOCKETFUNCTION, OnOpenSocket);
        curl_easy_setopt(curl, CURLOPT_OPENSOCKETDATA, this);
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
        // Should curl still look a name up itself, do not wait for a lookup that has been given up.
        curl_easy_setopt(curl, CURLOPT_QUICK_EXIT, 1L);
        // Say goodbye within the transfer, while this still watches.
        curl_easy_setopt(curl, CURLOPT_FORBID_REUSE, 1L);
    }

    /// Whether the server has answered the end of the message with its acceptance.
    bool accepted() const { return acceptedAt_.has_value(); }

private:
    /// How long the goodbye may take once the message is taken. Less than the second between two looks, so
    /// that a silent goodbye is cut at the first look after it.
    static constexpr std::chrono::milliseconds goodbye{250};

    /// The kernel's state of a connection whose first packet has not been answered.
    static constexpr std::uint8_t synSent = 2;

    /// Holds its own descriptor of the socket, which stays valid whenever curl closes the other.
    struct Watch {
        Watch(curl_socket_t socket, const std::stop_token& stop, std::optional<Steady::time_point> giveWayAt)
            : descriptor(::fcntl(socket, F_DUPFD_CLOEXEC, 0)), giveWayAt(giveWayAt) {
            onStop.emplace(stop, [this] { ShutDown(); });
        }
        ~Watch() {
            onStop.reset();
            ::close(descriptor);
        }
        void ShutDown() const { ::shutdown(descriptor, SHUT_RDWR); }
        /// Whether bytes have come in, or bytes of ours have been acknowledged, since the last look. The
        /// kernel counts every byte, also those of a line not yet ended and those inside TLS. A connection
        /// that has not been taken by `giveWayAt` is cut, and curl moves on to the next address.
        bool Moved(Steady::time_point when) {
            tcp_info info{};
            socklen_t size = sizeof info;
            if (::getsockopt(descriptor, IPPROTO_TCP, TCP_INFO, &info, &size) != 0)
                return false;
            if (info.tcpi_state == synSent && giveWayAt && when >= *giveWayAt)
                ShutDown();
            const std::uint64_t now = info.tcpi_bytes_received + info.tcpi_bytes_acked;
            const bool moved = now > bytes;
            bytes = now;
            return moved;
        }

        const int descriptor;
        /// When the connection, if it has not been taken, gives way to the next address; never for the last.
        const std::optional<Steady::time_point> giveWayAt;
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
    /// Opens a socket for each attempt to connect. curl opens one for each address of a family in turn, so
    /// the count of those still untried tells whether this is the family's last.
    static curl_socket_t OnOpenSocket(void* self, curlsocktype, curl_sockaddr* address) {
        auto& breaker = *static_cast<Breaker*>(self);
        const bool last = --breaker.untried_[address->family] <= 0;
        if (breaker.stop_.stop_requested())
            return CURL_SOCKET_BAD;
        const int socket = ::socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
        if (socket == -1)
            return CURL_SOCKET_BAD;
        const Steady::time_point now = Steady::now();
        std::optional<Steady::time_point> giveWayAt;
        if (!last)
            giveWayAt = now + (breaker.lastProgress_ + breaker.patience_ - now) / 2;
        breaker.watches_.emplace_back(socket, breaker.stop_, giveWayAt);
        return socket;
    }
    static int OnProgress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
        auto& breaker = *static_cast<Breaker*>(self);
        const Steady::time_point now = Steady::now();
        for (Watch& watch : breaker.watches_)
            if (watch.Moved(now))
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
        breaker.lastProgress_ = Steady::now();
        // The first reply after the whole message is the answer to its end, and the line that ends the reply
        // decides. curl hands over a reply a line at a time, each with its line end.
        if (type != CURLINFO_HEADER_IN || !breaker.messageRead_ || breaker.messageAnswered_)
            return 0;
        if (const std::optional<int> code = CodeOfLastLine(std::string_view(text, size))) {
            breaker.messageAnswered_ = true;
            if (*code == 250)
                breaker.acceptedAt_ = breaker.lastProgress_;
        }
        return 0;
    }
    /// The code of a line that ends its reply, read as curl reads it so that the two never disagree; none for
    /// any other line. That line begins with three digits, and either a space follows them or it has five
    /// characters in all with its line end, as a code alone has. The code is the number that begins it.
    static std::optional<int> CodeOfLastLine(std::string_view line) {
        const auto digit = [](char c) { return c >= '0' && c <= '9'; };
        if (line.size() < 4 || !std::all_of(line.begin(), line.begin() + 3, digit) ||
            (line[3] != ' ' && line.size() != 5))
            return std::nullopt;
        int code = 0;
        std::from_chars(line.data(), line.data() + line.size(), code);
        return code;
    }

    std::string_view unsent_;
    bool messageRead_ = false;
    bool messageAnswered_ = false;
    std::optional<Steady::time_point> acceptedAt_;
    std::stop_token stop_;
    const std::chrono::milliseconds patience_;
    Steady::time_point lastProgress_;
    std::list<Watch> watches_;
    std::map<int, int> untried_; ///< Addresses of each family that curl has not tried yet.
};

/// Writing to a closed connection must fail the send, not end the process.
void BlockSignalsOnThisThread() {
    sigset_t all;
    ::sigfillset(&all);
    ::pthread_sigmask(SIG_BLOCK, &all, nullptr);
}

} // namespace

std::vector<std::string> LookUpHost(const std::string& host) {
    const addrinfo hints{.ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0)
        return {};
    const std::unique_ptr<addrinfo, void (*)(addrinfo*)> owned(found, ::freeaddrinfo);
    std::vector<std::string> addresses;
    for (const addrinfo* entry = found; entry; entry = entry->ai_next) {
        const void* bytes = nullptr;
        if (entry->ai_family == AF_INET)
            bytes = &reinterpret_cast<const sockaddr_in*>(entry->ai_addr)->sin_addr;
        else if (entry->ai_family == AF_INET6)
            bytes = &reinterpret_cast<const sockaddr_in6*>(entry->ai_addr)->sin6_addr;
        char text[INET6_ADDRSTRLEN];
        if (bytes && ::inet_ntop(entry->ai_family, bytes, text, sizeof text) &&
            std::ranges::find(addresses, text) == addresses.end())
            addresses.emplace_back(text);
    }
    return addresses;
}

SmtpClient::SmtpClient(int port, std::filesystem::path trustedCertificate, std::chrono::milliseconds patience,
                       HostLookup lookUp)
    : port_(port), trustedCertificate_(std::move(trustedCertificate)), patience_(patience),
      lookUp_(std::move(lookUp)) {}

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
    // The lookup is part of the patience, as the connection is.
    const Steady::time_point start = Steady::now();
    const std::vector<std::string> addresses = AddressesOf(mail.host, lookUp_, stop, start + patience_);
    if (addresses.empty())
        return false;
    const std::string message = FormatMail(mail, std::time(nullptr));
    const std::unique_ptr<curl_slist, void (*)(curl_slist*)> receivers(
        curl_slist_append(nullptr, mail.receiver.c_str()), curl_slist_free_all);
    const std::unique_ptr<curl_slist, void (*)(curl_slist*)> resolved(
        curl_slist_append(nullptr, ResolveEntry(mail.host, port_, addresses).c_str()), curl_slist_free_all);
    std::optional<Breaker> breaker; // Outlives the handle, whose clean-up may still call it.
    const std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl)
        return false;
    breaker.emplace(curl.get(), message, addresses, std::move(stop), patience_, start);

    bool configured = true;
    const auto set = [&](CURLoption option, auto value) {
        configured &= curl_easy_setopt(curl.get(), option, value) == CURLE_OK;
    };
    set(CURLOPT_URL, fmt::format("smtp://{}:{}", mail.host, port_).c_str());
    set(CURLOPT_RESOLVE, resolved.get());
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
