/*
 * Talks to the Linux kernel's nl80211 interface over generic netlink to list Wi-Fi interfaces,
 * read the scan cache and link rates, and start or await scans. Each request opens its own
 * short-lived socket, builds one message, and lets Transact feed the replies to a parser that
 * returns nothing for a malformed one. The Nl80211 object keeps just a timeout, so calls share no
 * socket or parse state. Scan events arrive on a separate socket, which must join the event group
 * before a scan is requested. Failures surface as exceptions, while a few expected kernel answers
 * become ordinary results.
 */
#include "platform/linux/Nl80211Scan.h"

#include "platform/Logging.h"
#include "platform/PlatformError.h"
#include "platform/linux/InformationElements.h"
#include "platform/linux/SecurityTranslator.h"
#include "platform/linux/SignalQuality.h"

#include <QStringList>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <functional>
#include <limits>
#include <linux/nl80211.h>
#include <memory>
#include <netlink/attr.h>
#include <netlink/genl/ctrl.h>
#include <netlink/genl/genl.h>
#include <netlink/msg.h>
#include <netlink/netlink.h>
#include <sys/socket.h>

namespace platform {

namespace {

// Beacon intervals come in time units of 1024 microseconds, not in milliseconds: the common
// interval of 100 units is 102400 microseconds.
constexpr std::int64_t kTimeUnitMicroseconds = 1024;
// Available passes this same text when reporting the failure and when reporting the recovery, so
// both must keep using the one constant.
constexpr const char* kUnavailable = "nl80211 cannot be reached";
constexpr const char* kRefusedEntries =
    "scan dump entries refused for a missing or malformed BSSID or attribute";

struct SocketDeleter {
    void operator()(nl_sock* socket) const { nl_socket_free(socket); }
};
struct MessageDeleter {
    void operator()(nl_msg* message) const { nlmsg_free(message); }
};
// Callback sets are reference counted in libnl, so this gives up one reference instead of freeing
// the set outright.
struct CallbackDeleter {
    void operator()(nl_cb* callback) const { nl_cb_put(callback); }
};
using SocketPtr = std::unique_ptr<nl_sock, SocketDeleter>;
using MessagePtr = std::unique_ptr<nl_msg, MessageDeleter>;
using CallbackPtr = std::unique_ptr<nl_cb, CallbackDeleter>;

// Every receive on the socket ends after the timeout: a kernel that never answers must not hang
// the worker. A socket whose bound cannot be set is not used at all.
void SetReceiveTimeout(nl_sock* socket, std::chrono::milliseconds timeout) {
    // A zero SO_RCVTIMEO means waiting forever, so anything below one millisecond is raised to
    // one. The rest is split into seconds and microseconds: 5250 ms becomes 5 s and 250000 us.
    const auto ms = std::max<std::int64_t>(timeout.count(), 1);
    timeval tv{};
    tv.tv_sec = static_cast<time_t>(ms / 1000);
    tv.tv_usec = static_cast<suseconds_t>((ms % 1000) * 1000);
    if (setsockopt(nl_socket_get_fd(socket), SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv) != 0) {
        throw PlatformError(std::string("Could not bound the wait on the kernel's Wi-Fi "
                                        "interface (nl80211): ") +
                            std::strerror(errno));
    }
}

// Owns the socket, so it can be moved but not copied, and the socket closes when it goes out of
// scope. The family number is assigned by the running kernel, which is why it is resolved for each
// connection and not written as a constant.
struct Connection {
    SocketPtr socket;
    int family = 0;
};

Connection Connect(std::chrono::milliseconds timeout) {
    SocketPtr socket(nl_socket_alloc());
    if (!socket || genl_connect(socket.get()) < 0) {
        throw PlatformError("The kernel's Wi-Fi interface (nl80211) is not available: no "
                            "generic netlink socket.");
    }
    // Before the first request, so that even resolving the family cannot hang.
    SetReceiveTimeout(socket.get(), timeout);
    // Makes libnl look at the size of a waiting message before reading it. A scan entry with many
    // elements can exceed a fixed receive buffer and would otherwise be cut off.
    nl_socket_enable_msg_peek(socket.get());
    const int family = genl_ctrl_resolve(socket.get(), "nl80211");
    if (family < 0) {
        throw PlatformError("The kernel's Wi-Fi interface (nl80211) is not available: the "
                            "kernel has no nl80211 family.");
    }
    return Connection{std::move(socket), family};
}

using Handler = std::function<void(nl_msg*)>;

// State shared between a receive loop and the C callbacks, which get it as their void pointer. It
// lives on the stack of the function running the loop, which works because callbacks run just
// inside nl_recvmsgs called from there.
struct Exchange {
    int error = 1; // 1 while waiting, 0 done, -errno failed
    Handler* handler = nullptr;
};

// Runs once for each data message. The handler may be empty, as for a scan request, where the
// outcome alone matters. It is called through libnl's C frames, which is why handlers must not
// throw. NL_SKIP goes on to the next message.
int OnValid(nl_msg* message, void* arg) {
    auto* exchange = static_cast<Exchange*>(arg);
    if (exchange->handler && *exchange->handler) {
        (*exchange->handler)(message);
    }
    return NL_SKIP;
}
// A dump ends with a finish message, not an acknowledgement, so this is what releases Transact's
// loop for the interface list and the scan dump.
int OnFinish(nl_msg*, void* arg) {
    static_cast<Exchange*>(arg)->error = 0;
    return NL_SKIP;
}
// Ends requests that are not dumps. libnl asks for an acknowledgement when it sends, and it
// follows any data reply, so a station query has already run its handler by the time this stops
// the loop.
int OnAck(nl_msg*, void* arg) {
    static_cast<Exchange*>(arg)->error = 0;
    return NL_STOP;
}
// The kernel reports errors as negative errno values. Anything else is turned into -EIO, because
// zero would read as success and a positive value would keep Transact waiting.
int OnError(sockaddr_nl*, nlmsgerr* error, void* arg) {
    static_cast<Exchange*>(arg)->error = error->error < 0 ? error->error : -EIO;
    return NL_STOP;
}

// Events are not answers to our requests: their sequence numbers mean nothing to us.
int AcceptAnySequence(nl_msg*, void*) {
    return NL_OK;
}

// Separate from Exchange because a caller needs the final result alone: some errno values are
// expected answers, which Station and TriggerScan check before they let ThrowOnFailure raise the
// rest.
struct Outcome {
    int error = 0; // 0 or -errno
    bool timedOut = false;
};

// Sends one request and reads its replies until the kernel says it is done. The handler runs
// for each reply and must not throw.
Outcome Transact(Connection& connection, nl_msg* message, Handler handler) {
    // A private callback set for this request, so that nothing registered here stays behind on the
    // socket pointing at locals that are gone after the return.
    CallbackPtr callback(nl_cb_alloc(NL_CB_DEFAULT));
    if (!callback) {
        return {-ENOMEM, false};
    }
    Exchange exchange;
    exchange.handler = &handler;
    nl_cb_set(callback.get(), NL_CB_VALID, NL_CB_CUSTOM, OnValid, &exchange);
    nl_cb_set(callback.get(), NL_CB_FINISH, NL_CB_CUSTOM, OnFinish, &exchange);
    nl_cb_set(callback.get(), NL_CB_ACK, NL_CB_CUSTOM, OnAck, &exchange);
    nl_cb_err(callback.get(), NL_CB_CUSTOM, OnError, &exchange);
    if (nl_send_auto(connection.socket.get(), message) < 0) {
        return {-EIO, false};
    }
    // One nl_recvmsgs call may deliver only part of a dump, so the loop goes on until a callback
    // changes the error from 1. The socket timeout bounds each receive, not the whole exchange: a
    // dump that keeps delivering may take longer in total.
    while (exchange.error > 0) {
        const int received = nl_recvmsgs(connection.socket.get(), callback.get());
        // SO_RCVTIMEO running out shows up as a would-block error, which libnl maps to NLE_AGAIN.
        // It is told apart here so that callers can report a timeout instead of a general I/O
        // failure.
        if (received == -NLE_AGAIN) {
            return {-ETIMEDOUT, true};
        }
        // nl_recvmsgs also returns a negative value after OnError stopped it. In that case the
        // exchange already holds the kernel's errno, for example -EBUSY, and replacing it with
        // -EIO would hide the cases the callers look for.
        if (received < 0 && exchange.error > 0) {
            return {-EIO, false};
        }
    }
    return {exchange.error, false};
}

// Port and sequence number are left on automatic and filled in when the message is sent. The
// caller owns the message throughout; sending does not consume it, and if building fails the smart
// pointer frees it during the throw.
MessagePtr NewMessage(const Connection& connection, std::uint8_t command, int flags) {
    MessagePtr message(nlmsg_alloc());
    if (!message || !genlmsg_put(message.get(), NL_AUTO_PORT, NL_AUTO_SEQ, connection.family, 0,
                                 flags, command, 0)) {
        throw PlatformError("Could not build an nl80211 request.");
    }
    return message;
}

// A request that could not be built in full is not sent: a scan dump without its interface
// would dump every interface's.
void Checked(int result) {
    if (result < 0) {
        throw PlatformError(std::string("Could not build an nl80211 request: ") +
                            nl_geterror(result));
    }
}

// The timeout is tested first because such an outcome also carries -ETIMEDOUT and would otherwise
// be thrown as a plain failure. strerror takes positive numbers, hence the sign change.
void ThrowOnFailure(const Outcome& outcome, const char* what) {
    if (outcome.timedOut) {
        throw PlatformTimeout(std::string("nl80211 did not answer in time: ") + what);
    }
    if (outcome.error < 0) {
        throw PlatformError(std::string("nl80211 ") + what +
                            " failed: " + std::strerror(-outcome.error));
    }
}

// The shapes of the attributes read from the kernel's replies. nla_parse refuses a message in
// which one of them is shorter (or, for addresses, longer) than its type, before any code reads
// it; attributes not listed are not read.
nla_policy Rule(int type, std::uint16_t minlen = 0, std::uint16_t maxlen = 0) {
    return nla_policy{static_cast<std::uint16_t>(type), minlen, maxlen};
}
constexpr std::uint16_t kMacBytes = 6;

// Built once on first use and indexed by attribute number. The array has one slot more than the
// highest attribute because nla_parse takes that highest number as an inclusive bound. An
// attribute that a parser starts to read needs its rule here as well.
const std::array<nla_policy, NL80211_ATTR_MAX + 1>& TopPolicy() {
    static const auto policy = [] {
        std::array<nla_policy, NL80211_ATTR_MAX + 1> rules{};
        rules[NL80211_ATTR_WIPHY] = Rule(NLA_U32);
        rules[NL80211_ATTR_IFINDEX] = Rule(NLA_U32);
        rules[NL80211_ATTR_IFNAME] = Rule(NLA_STRING);
        rules[NL80211_ATTR_IFTYPE] = Rule(NLA_U32);
        rules[NL80211_ATTR_MAC] = Rule(NLA_UNSPEC, kMacBytes, kMacBytes);
        rules[NL80211_ATTR_BSS] = Rule(NLA_NESTED);
        rules[NL80211_ATTR_STA_INFO] = Rule(NLA_NESTED);
        return rules;
    }();
    return policy;
}

// The element attributes have no length limits since their size varies and may be zero, so
// ParseScanMessage checks the length itself. The signal in mBm is declared unsigned like the other
// 32-bit values; its sign is restored when it is read.
const std::array<nla_policy, NL80211_BSS_MAX + 1>& BssPolicy() {
    static const auto policy = [] {
        std::array<nla_policy, NL80211_BSS_MAX + 1> rules{};
        rules[NL80211_BSS_BSSID] = Rule(NLA_UNSPEC, kMacBytes, kMacBytes);
        rules[NL80211_BSS_FREQUENCY] = Rule(NLA_U32);
        rules[NL80211_BSS_TSF] = Rule(NLA_U64);
        rules[NL80211_BSS_BEACON_INTERVAL] = Rule(NLA_U16);
        rules[NL80211_BSS_CAPABILITY] = Rule(NLA_U16);
        rules[NL80211_BSS_INFORMATION_ELEMENTS] = Rule(NLA_UNSPEC);
        rules[NL80211_BSS_SIGNAL_MBM] = Rule(NLA_U32);
        rules[NL80211_BSS_SIGNAL_UNSPEC] = Rule(NLA_U8);
        rules[NL80211_BSS_STATUS] = Rule(NLA_U32);
        rules[NL80211_BSS_SEEN_MS_AGO] = Rule(NLA_U32);
        rules[NL80211_BSS_BEACON_IES] = Rule(NLA_UNSPEC);
        return rules;
    }();
    return policy;
}

// Only the two nested bit rates are described at this level; their contents are checked against
// RatePolicy when BitRate opens them.
const std::array<nla_policy, NL80211_STA_INFO_MAX + 1>& StationPolicy() {
    static const auto policy = [] {
        std::array<nla_policy, NL80211_STA_INFO_MAX + 1> rules{};
        rules[NL80211_STA_INFO_RX_BITRATE] = Rule(NLA_NESTED);
        rules[NL80211_STA_INFO_TX_BITRATE] = Rule(NLA_NESTED);
        return rules;
    }();
    return policy;
}

const std::array<nla_policy, NL80211_RATE_INFO_MAX + 1>& RatePolicy() {
    static const auto policy = [] {
        std::array<nla_policy, NL80211_RATE_INFO_MAX + 1> rules{};
        rules[NL80211_RATE_INFO_BITRATE] = Rule(NLA_U16);
        rules[NL80211_RATE_INFO_BITRATE32] = Rule(NLA_U32);
        return rules;
    }();
    return policy;
}

// This and the readers below turn an absent or too short attribute into no value, so a caller can
// tell "not reported" from a real zero and choose its own default. The length is checked before
// the read because libnl's getters do not check it.
std::optional<std::uint32_t> U32(nlattr* attribute) {
    if (!attribute || nla_len(attribute) < 4) {
        return std::nullopt;
    }
    return nla_get_u32(attribute);
}
std::optional<std::uint16_t> U16(nlattr* attribute) {
    if (!attribute || nla_len(attribute) < 2) {
        return std::nullopt;
    }
    return nla_get_u16(attribute);
}
std::optional<std::uint8_t> U8(nlattr* attribute) {
    if (!attribute || nla_len(attribute) < 1) {
        return std::nullopt;
    }
    return nla_get_u8(attribute);
}
std::optional<std::uint64_t> U64(nlattr* attribute) {
    if (!attribute || nla_len(attribute) < 8) {
        return std::nullopt;
    }
    return nla_get_u64(attribute);
}
// Demands exactly six bytes, since the copy below always reads the full size of the address.
std::optional<MacAddress> Mac(nlattr* attribute) {
    if (!attribute || nla_len(attribute) != 6) {
        return std::nullopt;
    }
    MacAddress mac{};
    std::memcpy(mac.data(), nla_data(attribute), mac.size());
    return mac;
}

// The top-level attributes of a generic netlink message; false when it is malformed.
bool ParseTop(nl_msg* message, nlattr* (&attributes)[NL80211_ATTR_MAX + 1],
              std::uint8_t* command = nullptr) {
    // Callers pass uninitialized arrays, so the slots are cleared before any early return: a null
    // slot is how an absent attribute is recognized later.
    std::fill(std::begin(attributes), std::end(attributes), nullptr);
    if (!message) {
        return false;
    }
    nlmsghdr* header = nlmsg_hdr(message);
    // The generic netlink header must be known to fit before the command and the attributes behind
    // it are read.
    if (!header || !genlmsg_valid_hdr(header, 0)) {
        return false;
    }
    auto* generic = static_cast<genlmsghdr*>(nlmsg_data(header));
    if (command) {
        *command = generic->cmd;
    }
    return nla_parse(attributes, NL80211_ATTR_MAX, genlmsg_attrdata(generic, 0),
                     genlmsg_attrlen(generic, 0), TopPolicy().data()) >= 0;
}

// Gives bits per second, or nothing when the kernel reports neither form. A value of 8667 becomes
// 866700000, that is 866.7 Mb/s. The multiplication is done in 64 bits because a 32-bit product
// would overflow above 42949 units.
std::optional<std::uint64_t> BitRate(nlattr* nested) {
    if (!nested) {
        return std::nullopt;
    }
    nlattr* rate[NL80211_RATE_INFO_MAX + 1] = {};
    if (nla_parse_nested(rate, NL80211_RATE_INFO_MAX, nested, RatePolicy().data()) < 0) {
        return std::nullopt;
    }
    // Both in units of 100 kb/s; the 32-bit one exists because rates outgrew 16 bits.
    if (const auto wide = U32(rate[NL80211_RATE_INFO_BITRATE32])) {
        return std::uint64_t{*wide} * 100000;
    }
    if (const auto narrow = U16(rate[NL80211_RATE_INFO_BITRATE])) {
        return std::uint64_t{*narrow} * 100000;
    }
    return std::nullopt;
}

// Waits on a socket that joined the "scan" group for the end of a scan of the interface.
ScanTriggerResult AwaitScanEvent(Connection& events, int ifindex,
                                 std::chrono::steady_clock::time_point deadline) {
    // Stays empty until an event for the wanted interface arrives, and doubles as the loop
    // condition below.
    std::optional<ScanTriggerResult> result;
    Handler handler = [&result, ifindex](nl_msg* message) {
        nlattr* attributes[NL80211_ATTR_MAX + 1];
        std::uint8_t command = 0;
        if (!ParseTop(message, attributes, &command)) {
            return;
        }
        const auto index = U32(attributes[NL80211_ATTR_IFINDEX]);
        // The group carries events for all of the machine's Wi-Fi interfaces, so another adapter
        // finishing its scan must not end this wait.
        if (!index || static_cast<int>(*index) != ifindex) {
            return;
        }
        if (command == NL80211_CMD_NEW_SCAN_RESULTS) {
            result = ScanTriggerResult::Completed;
        } else if (command == NL80211_CMD_SCAN_ABORTED) {
            result = ScanTriggerResult::Aborted;
        }
    };
    CallbackPtr callback(nl_cb_alloc(NL_CB_DEFAULT));
    if (!callback) {
        throw PlatformError("Out of memory while waiting for a scan.");
    }
    Exchange exchange;
    exchange.handler = &handler;
    nl_cb_set(callback.get(), NL_CB_VALID, NL_CB_CUSTOM, OnValid, &exchange);
    // The default check would reject events, as they answer no request. JoinScanEvents switches
    // the check off in the socket's own callback set, but this loop receives with a different set
    // and has to do it again.
    nl_cb_set(callback.get(), NL_CB_SEQ_CHECK, NL_CB_CUSTOM, AcceptAnySequence, nullptr);
    while (!result) {
        // The remaining time is worked out anew each round, so unrelated events cannot stretch the
        // wait. With a 10 s limit and another interface's event after 4 s, the next receive is
        // bounded to 6 s. A remainder under one millisecond rounds to zero and counts as timed
        // out.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            return ScanTriggerResult::TimedOut;
        }
        SetReceiveTimeout(events.socket.get(), left);
        const int received = nl_recvmsgs(events.socket.get(), callback.get());
        // A receive timeout is not an error here; the loop goes round and the deadline check above
        // decides. Any other failure means events may be lost, so waiting on would be pointless.
        if (received < 0 && received != -NLE_AGAIN) {
            throw PlatformError("Lost the kernel's scan events.");
        }
    }
    return *result;
}

// The timeout covers connecting and resolving the group; AwaitScanEvent later replaces it with the
// time left. Events that arrive after joining queue on the socket until it is read.
Connection JoinScanEvents(std::chrono::milliseconds timeout) {
    Connection events = Connect(timeout);
    const int group = genl_ctrl_resolve_grp(events.socket.get(), "nl80211", "scan");
    if (group < 0 || nl_socket_add_membership(events.socket.get(), group) < 0) {
        throw PlatformError("Could not listen for the kernel's scan events.");
    }
    nl_socket_disable_seq_check(events.socket.get());
    return events;
}

} // namespace

// Writes lower-case, zero-padded pairs, so byte 10 becomes "0a". ParseMac accepts either case, so
// parsing and formatting again gives one uniform spelling.
QString FormatMac(const MacAddress& mac) {
    QStringList parts;
    for (const std::uint8_t byte : mac) {
        parts << QStringLiteral("%1").arg(byte, 2, 16, QLatin1Char('0'));
    }
    return parts.join(QLatin1Char(':'));
}

std::optional<MacAddress> ParseMac(const QString& text) {
    const QStringList parts = text.trimmed().split(QLatin1Char(':'));
    if (parts.size() != 6) {
        return std::nullopt;
    }
    MacAddress mac{};
    for (std::size_t i = 0; i < mac.size(); ++i) {
        // Each part must be exactly two hexadecimal digits. Checking the characters first matters
        // because toUInt ignores surrounding whitespace and would take a space and one digit as a
        // number.
        const QString& part = parts[static_cast<qsizetype>(i)];
        const auto digit = [](QChar c) {
            return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
        };
        if (part.size() != 2 || !digit(part[0]) || !digit(part[1])) {
            return std::nullopt;
        }
        mac[i] = static_cast<std::uint8_t>(part.toUInt(nullptr, 16));
    }
    return mac;
}

// A BSSID is the one field an entry cannot do without; other missing values stay unset or fall
// back to zero. Returning nothing makes ScanDump count the entry as refused without failing the
// whole dump.
std::optional<Nl80211Bss> ParseScanMessage(nl_msg* message) {
    nlattr* attributes[NL80211_ATTR_MAX + 1];
    if (!ParseTop(message, attributes) || !attributes[NL80211_ATTR_BSS]) {
        return std::nullopt;
    }
    nlattr* bss[NL80211_BSS_MAX + 1] = {};
    if (nla_parse_nested(bss, NL80211_BSS_MAX, attributes[NL80211_ATTR_BSS], BssPolicy().data()) <
        0) {
        return std::nullopt;
    }
    const auto bssid = Mac(bss[NL80211_BSS_BSSID]);
    if (!bssid) {
        return std::nullopt;
    }
    Nl80211Bss entry;
    entry.bssid = *bssid;
    entry.frequencyMhz = ie::CappedFrequencyMhz(U32(bss[NL80211_BSS_FREQUENCY]).value_or(0));
    // The kernel sends a signed number of hundredths of a dBm in an unsigned attribute. The cast
    // brings the sign back: 4294961996 is -5300, which gives -53.0 dBm.
    if (const auto mbm = U32(bss[NL80211_BSS_SIGNAL_MBM])) {
        entry.signalDbm = static_cast<std::int32_t>(*mbm) / 100.0;
    }
    if (const auto quality = U8(bss[NL80211_BSS_SIGNAL_UNSPEC])) {
        entry.signalPercentage = std::min<int>(*quality, 100);
    }
    entry.tsfMicroseconds = U64(bss[NL80211_BSS_TSF]);
    entry.beaconIntervalTu = U16(bss[NL80211_BSS_BEACON_INTERVAL]);
    entry.capability = U16(bss[NL80211_BSS_CAPABILITY]).value_or(0);
    // Kept optional because zero would claim the entry was seen just now, while DropStale treats
    // an unknown age separately.
    entry.seenMsAgo = U32(bss[NL80211_BSS_SEEN_MS_AGO]);
    // The elements of the latest frame, probe response or beacon; the beacon's alone when the
    // driver keeps only those.
    nlattr* elements = bss[NL80211_BSS_INFORMATION_ELEMENTS] ? bss[NL80211_BSS_INFORMATION_ELEMENTS]
                                                             : bss[NL80211_BSS_BEACON_IES];
    if (elements && nla_len(elements) > 0) {
        entry.informationElements =
            QByteArray(static_cast<const char*>(nla_data(elements)), nla_len(elements));
    }
    if (const auto status = U32(bss[NL80211_BSS_STATUS])) {
        entry.associated =
            *status == NL80211_BSS_STATUS_ASSOCIATED || *status == NL80211_BSS_STATUS_IBSS_JOINED;
    }
    return entry;
}

std::optional<Nl80211Interface> ParseInterfaceMessage(nl_msg* message) {
    nlattr* attributes[NL80211_ATTR_MAX + 1];
    if (!ParseTop(message, attributes)) {
        return std::nullopt;
    }
    const auto ifindex = U32(attributes[NL80211_ATTR_IFINDEX]);
    if (!ifindex || *ifindex == 0) {
        return std::nullopt; // a device without a network interface (P2P device, NAN)
    }
    Nl80211Interface interface;
    interface.ifindex = static_cast<int>(*ifindex);
    if (nlattr* name = attributes[NL80211_ATTR_IFNAME]) {
        // The name may fill its attribute without a terminating zero, so the search for the end is
        // limited to the attribute's length.
        const auto* text = static_cast<const char*>(nla_data(name));
        interface.name = QString::fromUtf8(
            text, static_cast<qsizetype>(strnlen(text, static_cast<std::size_t>(nla_len(name)))));
    }
    interface.wiphy = U32(attributes[NL80211_ATTR_WIPHY]).value_or(0);
    interface.mac = Mac(attributes[NL80211_ATTR_MAC]);
    interface.type = U32(attributes[NL80211_ATTR_IFTYPE]).value_or(0);
    return interface;
}

// Gives nothing when neither direction has a rate. When just one is known the other is reported as
// 0, so a zero here means unknown.
std::optional<StationRates> ParseStationMessage(nl_msg* message) {
    nlattr* attributes[NL80211_ATTR_MAX + 1];
    if (!ParseTop(message, attributes) || !attributes[NL80211_ATTR_STA_INFO]) {
        return std::nullopt;
    }
    nlattr* info[NL80211_STA_INFO_MAX + 1] = {};
    if (nla_parse_nested(info, NL80211_STA_INFO_MAX, attributes[NL80211_ATTR_STA_INFO],
                         StationPolicy().data()) < 0) {
        return std::nullopt;
    }
    const auto rx = BitRate(info[NL80211_STA_INFO_RX_BITRATE]);
    const auto tx = BitRate(info[NL80211_STA_INFO_TX_BITRATE]);
    if (!rx && !tx) {
        return std::nullopt;
    }
    return StationRates{rx.value_or(0), tx.value_or(0)};
}

// Combines what the kernel measured, such as signal, TSF and beacon interval, with what
// DescribeBss reads from the elements the access point sent.
WiFiAvailableNetwork ToAvailableNetwork(const Nl80211Bss& bss) {
    const ie::Bytes elements(
        reinterpret_cast<const std::uint8_t*>(bss.informationElements.constData()),
        static_cast<std::size_t>(bss.informationElements.size()));
    const ie::BssDescription description =
        ie::DescribeBss(bss.capability, bss.frequencyMhz, elements);
    WiFiAvailableNetwork network;
    network.Ssid = description.ssid;
    network.Bssid = FormatMac(bss.bssid);
    // Some drivers report only a unitless quality from 0 to 100. It is converted to dBm so that
    // the bars below come from the same scale for both kinds of driver.
    network.NetworkRssiInDecibelMilliwatts =
        bss.signalDbm ? *bss.signalDbm : DbmFromPercentage(bss.signalPercentage.value_or(0));
    network.SignalBars = SignalBarsFromDbm(network.NetworkRssiInDecibelMilliwatts);
    network.ChannelCenterFrequencyInKilohertz = description.primaryFrequencyMhz * 1000;
    // Without elements nothing tells the width: leave it unread rather than claim 20 MHz.
    if (!elements.empty()) {
        network.ChannelWidthInMegahertz = description.channelWidthMhz;
        // Only a 40 MHz channel has a single secondary channel beside the primary one. With the
        // primary at 2437 MHz, a center of 2447 gives 1 (secondary above) and a center of 2427
        // gives -1 (below).
        if (description.channelWidthMhz == 40) {
            const int above = description.centerFrequencyMhz - description.primaryFrequencyMhz;
            network.SecondaryChannelOffset = above > 0 ? 1 : above < 0 ? -1 : 0;
        }
    }
    network.BeaconInterval =
        TimeSpan{std::int64_t{bss.beaconIntervalTu.value_or(0)} * kTimeUnitMicroseconds};
    // TSF counts microseconds since the access point started; a forged huge value must not
    // overflow the time span.
    network.Uptime = TimeSpan{static_cast<std::int64_t>(std::min<std::uint64_t>(
        bss.tsfMicroseconds.value_or(0), std::numeric_limits<std::int64_t>::max()))};
    network.PhyKind = description.phyKind;
    network.NetworkKind = description.networkKind;
    network.IsWiFiDirect = description.isWiFiDirect;
    network.SecuritySettings = TranslateSecurity(SecurityFactsOf(description));
    return network;
}

// An entry exactly at the limit stays: with 10000 ms, an age of 10000 is kept and 10001 is
// dropped. An entry without a reported age is kept too, since nothing shows that it is old.
std::vector<Nl80211Bss> DropStale(std::vector<Nl80211Bss> list, std::chrono::milliseconds maxAge) {
    std::erase_if(list, [maxAge](const Nl80211Bss& bss) {
        // The associated access point stays: the kernel keeps it fresh by the connection.
        return !bss.associated && bss.seenMsAgo && *bss.seenMsAgo > maxAge.count();
    });
    return list;
}

Nl80211::Nl80211(std::chrono::milliseconds timeout) : timeout_(timeout) {}

bool Nl80211::Available() const {
    try {
        // The connection is a probe and closes at the end of this statement. Success means that
        // the nl80211 family exists, not that there is a Wi-Fi interface or that scanning is
        // permitted.
        Connect(timeout_);
        LogRecovered(lcNl80211(), kUnavailable);
        return true;
    } catch (const PlatformError& error) {
        LogFailure(lcNl80211(), QtDebugMsg, kUnavailable, QString::fromUtf8(error.what()));
        return false;
    }
}

std::vector<Nl80211Interface> Nl80211::Interfaces() const {
    Connection connection = Connect(timeout_);
    MessagePtr message = NewMessage(connection, NL80211_CMD_GET_INTERFACE, NLM_F_DUMP);
    std::vector<Nl80211Interface> interfaces;
    const Outcome outcome = Transact(connection, message.get(), [&interfaces](nl_msg* reply) {
        if (auto interface = ParseInterfaceMessage(reply)) {
            interfaces.push_back(std::move(*interface));
        }
    });
    ThrowOnFailure(outcome, "interface list");
    // Sorting by name gives callers an order that does not depend on how the kernel walks its
    // devices.
    std::sort(interfaces.begin(), interfaces.end(),
              [](const Nl80211Interface& a, const Nl80211Interface& b) { return a.name < b.name; });
    return interfaces;
}

std::vector<Nl80211Bss> Nl80211::ScanDump(int ifindex) const {
    Connection connection = Connect(timeout_);
    MessagePtr message = NewMessage(connection, NL80211_CMD_GET_SCAN, NLM_F_DUMP);
    Checked(nla_put_u32(message.get(), NL80211_ATTR_IFINDEX, static_cast<std::uint32_t>(ifindex)));
    std::vector<Nl80211Bss> list;
    int refused = 0;
    const Outcome outcome = Transact(connection, message.get(), [&list, &refused](nl_msg* reply) {
        if (auto bss = ParseScanMessage(reply)) {
            list.push_back(std::move(*bss));
        } else {
            ++refused;
        }
    });
    // Checked before the list is used, so a dump that broke off halfway throws instead of passing
    // for a complete, shorter list.
    ThrowOnFailure(outcome, "scan dump");
    if (refused > 0) {
        // The total is accepted plus refused, so 17 good and 3 refused entries are logged as "3 of
        // 20 entries".
        LogFailure(lcNl80211(), QtDebugMsg, kRefusedEntries,
                   QStringLiteral("%1 of %2 entries")
                       .arg(refused)
                       .arg(static_cast<qsizetype>(list.size()) + refused));
    } else {
        LogRecovered(lcNl80211(), kRefusedEntries);
    }
    return list;
}

std::optional<StationRates> Nl80211::Station(int ifindex, const MacAddress& bssid) const {
    Connection connection = Connect(timeout_);
    MessagePtr message = NewMessage(connection, NL80211_CMD_GET_STATION, 0);
    Checked(nla_put_u32(message.get(), NL80211_ATTR_IFINDEX, static_cast<std::uint32_t>(ifindex)));
    Checked(nla_put(message.get(), NL80211_ATTR_MAC, static_cast<int>(bssid.size()), bssid.data()));
    std::optional<StationRates> rates;
    const Outcome outcome = Transact(connection, message.get(), [&rates](nl_msg* reply) {
        // The first reply that parses wins; later ones do not overwrite it.
        if (!rates) {
            rates = ParseStationMessage(reply);
        }
    });
    if (outcome.error == -ENOENT) {
        return std::nullopt; // not associated with that access point (any more)
    }
    ThrowOnFailure(outcome, "station query");
    return rates;
}

ScanTriggerResult Nl80211::TriggerScan(int ifindex, std::chrono::milliseconds timeout) const {
    // Taken before the sockets are set up, so that connecting and sending the request use up part
    // of the caller's time as well.
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // Listen first, so that the end of a short scan cannot slip by before we wait for it.
    Connection events = JoinScanEvents(timeout_);
    // The request goes over a second socket. On the listening one, scan events could land between
    // the replies that Transact is reading.
    Connection connection = Connect(timeout_);
    MessagePtr message = NewMessage(connection, NL80211_CMD_TRIGGER_SCAN, 0);
    Checked(nla_put_u32(message.get(), NL80211_ATTR_IFINDEX, static_cast<std::uint32_t>(ifindex)));
    // One wildcard SSID: an active scan, which also finds access points that hide their name.
    nlattr* ssids = nla_nest_start(message.get(), NL80211_ATTR_SCAN_SSIDS);
    // Without room for the nested list there is a null pointer and no error code, so one is
    // supplied to reach the same exception as the other build failures.
    if (!ssids) {
        Checked(-NLE_NOMEM);
    }
    Checked(nla_put(message.get(), 1, 0, ""));
    Checked(nla_nest_end(message.get(), ssids));

    const Outcome outcome = Transact(connection, message.get(), {});
    // Starting a scan needs CAP_NET_ADMIN. A refusal is an expected answer for an ordinary user,
    // so it is returned as a result instead of thrown.
    if (outcome.error == -EPERM || outcome.error == -EACCES) {
        return ScanTriggerResult::NotPermitted;
    }
    if (outcome.error != -EBUSY) { // busy: a scan is already running; its end will do
        ThrowOnFailure(outcome, "scan request");
    }
    return AwaitScanEvent(events, ifindex, deadline);
}

// Sends no request, so it depends on a scan started elsewhere. One that ended before the group was
// joined goes unnoticed, and the wait then lasts until another scan ends or the time is up.
ScanTriggerResult Nl80211::WaitForScanResults(int ifindex,
                                              std::chrono::milliseconds timeout) const {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    Connection events = JoinScanEvents(timeout_);
    return AwaitScanEvent(events, ifindex, deadline);
}

QString Nl80211ScanPermissionProblem() {
    return QStringLiteral("No NetworkManager here: Tolvane reads Wi-Fi through the kernel, which "
                          "needs NetworkManager or CAP_NET_ADMIN to scan.");
}

} // namespace platform
