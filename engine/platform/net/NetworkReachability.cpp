#include "engine/platform/net/NetworkReachability.h"

#ifdef __EMSCRIPTEN__
#include "engine/platform/web/BrowserPage.h"
#endif

#include <atomic>
#include <sstream>
#include <string>

#include "engine/io/FileReader.h"

namespace engine {
namespace {

// -1: ask the platform; 0 or 1: the forced answer.
std::atomic<int> forced{-1};

constexpr unsigned long kRouteUp = 0x0001;      // RTF_UP
constexpr unsigned long kRouteReject = 0x0200;  // RTF_REJECT: "unreachable" routes

// The whole text must be a number: "00g0" stops after two characters and fails. std::stoul throws
// on text without digits and on overflow, which also gives false. `out` may have changed even
// then, so use it only after true.
bool ParseHex(const std::string& text, unsigned long& out) {
    try {
        std::size_t used = 0;
        out = std::stoul(text, &used, 16);
        return used == text.size();
    } catch (const std::exception&) {
        return false;
    }
}

// The kernel's table as text; empty when it cannot be read. The files under /proc report no
// size, so they are read up to the system-table cap (a larger table, or a FIFO or device put
// in a test folder's place, counts as unreadable: no route).
std::istringstream Table(const std::filesystem::path& file) {
    std::string text, why;
    if (!FileReader::Read(file, FileReader::Kind::SystemTable, text, why)) {
        text.clear();
    }
    return std::istringstream(text);
}

// /proc/net/route: a header, then "Iface Destination Gateway Flags RefCnt Use Metric Mask ...".
bool Ipv4DefaultRoute(const std::filesystem::path& file) {
    std::istringstream in = Table(file);
    std::string line;
    if (!std::getline(in, line)) {
        return false;
    }
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string iface, destination, gateway, flags, refCount, use, metric, mask;
        if (!(fields >> iface >> destination >> gateway >> flags >> refCount >> use >> metric >>
              mask)) {
            continue;
        }
        unsigned long dest = 1, routeFlags = 0, routeMask = 1;
        if (iface == "lo" || !ParseHex(destination, dest) || !ParseHex(flags, routeFlags) ||
            !ParseHex(mask, routeMask)) {
            continue;
        }
        if (dest == 0 && routeMask == 0 && (routeFlags & kRouteUp) &&
            !(routeFlags & kRouteReject)) {
            return true;
        }
    }
    return false;
}

// /proc/net/ipv6_route: "dest destPrefixLen src srcPrefixLen nextHop metric refCnt use flags
// iface", no header.
bool Ipv6DefaultRoute(const std::filesystem::path& file) {
    std::istringstream in = Table(file);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string destination, prefix, source, sourcePrefix, nextHop, metric, refCount, use,
            flags, iface;
        if (!(fields >> destination >> prefix >> source >> sourcePrefix >> nextHop >> metric >>
              refCount >> use >> flags >> iface)) {
            continue;
        }
        unsigned long routeFlags = 0;
        if (iface == "lo" || destination != std::string(32, '0') || prefix != "00" ||
            !ParseHex(flags, routeFlags)) {
            continue;
        }
        if ((routeFlags & kRouteUp) && !(routeFlags & kRouteReject)) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool NetworkReachability::IsReachable() {
    const int f = forced.load();
    if (f >= 0) {
        return f == 1;
    }
#ifdef __EMSCRIPTEN__
    return web::BrowserPage::IsOnline();  // a page sees no route tables
#else
    return HasDefaultRoute();
#endif
}

void NetworkReachability::SetForced(std::optional<bool> reachable) {
    forced.store(reachable ? (*reachable ? 1 : 0) : -1);
}

std::optional<bool> NetworkReachability::Forced() {
    const int f = forced.load();
    return f < 0 ? std::nullopt : std::optional<bool>(f == 1);
}

bool NetworkReachability::HasDefaultRoute(const std::filesystem::path& procNet) {
    return Ipv4DefaultRoute(procNet / "route") || Ipv6DefaultRoute(procNet / "ipv6_route");
}

}  // namespace engine
