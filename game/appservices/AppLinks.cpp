/*
 * Opens addresses and builds the store address of a package. StoreDetailsAddress takes the given
 * address apart into base, query and fragment, drops the ids from the query and joins the parts
 * again with its own id last.
 */
#include "game/appservices/AppLinks.h"

#include "engine/platform/links/UrlOpener.h"

namespace game {
namespace {

bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

// Works byte by byte, so a space (0x20) becomes "%20" and a multi-byte character several escapes.
// The unsigned cast keeps the table index from going negative where char is signed.
std::string PercentEncoded(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (IsUnreserved(c)) {
            out += ch;
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0xF];
        }
    }
    return out;
}

}  // namespace

void AppLinks::Open(const std::string& address) {
    engine::UrlOpener::Open(address);
}

std::string AppLinks::StoreDetailsAddress(const std::string& detailsAddress,
                                          const std::string& packageId) {
    std::string base = detailsAddress;
    std::string fragment;
    // Taken off first, so that a '?' behind the '#' is not mistaken for the query.
    if (const std::size_t hash = base.find('#'); hash != std::string::npos) {
        fragment = base.substr(hash);
        base.erase(hash);
    }
    // Any "id" the details address carries is replaced: the page is always this app's.
    std::string query;
    if (const std::size_t mark = base.find('?'); mark != std::string::npos) {
        const std::string given = base.substr(mark + 1);
        base.erase(mark);
        std::size_t from = 0;
        while (from <= given.size()) {
            std::size_t to = given.find('&', from);
            if (to == std::string::npos) {
                to = given.size();
            }
            const std::string pair = given.substr(from, to - from);
            // Drops "id" and "id=a" but keeps "idx=1".
            if (!pair.empty() && pair != "id" && pair.rfind("id=", 0) != 0) {
                query += pair + "&";
            }
            from = to + 1;
        }
    }
    // "p?id=a&x=1#t" with package "b.c" gives "p?x=1&id=b.c#t".
    return base + "?" + query + "id=" + PercentEncoded(packageId) + fragment;
}

}  // namespace game
