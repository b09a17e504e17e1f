/*
 * Checks an address and passes it on to be shown: through ExternalProgram on the desktop, through
 * BrowserPage in a web build. Open calls IsAllowed first, and a refused address goes no further
 * than a warning in the log. The opener program and the last accepted address live in
 * function-local statics, shared by the whole process and used without a lock. They keep their
 * values until they are set again or Reset is called.
 */
#include "engine/platform/links/UrlOpener.h"

#include <cctype>

#include "engine/core/Log.h"
#include "engine/platform/desktop/ExternalProgram.h"
#ifdef __EMSCRIPTEN__
#include "engine/platform/web/BrowserPage.h"
#endif

namespace engine {
namespace {

constexpr const char* kDefaultOpener = "xdg-open";

std::string& Opener() {
    static std::string program = kDefaultOpener;
    return program;
}

std::string& Last() {
    static std::string last;
    return last;
}

// The cast to unsigned char matters: tolower is undefined for negative values, which a plain char
// holds for bytes above 0x7f.
std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

}  // namespace

bool UrlOpener::IsAllowed(std::string_view address, std::string& why) {
    if (address.empty()) {
        why = "the address is empty";
        return false;
    }
    // A NUL byte is caught here too; it would otherwise end the argument early once
    // ExternalProgram turns it into a C string. Bytes from 0x80 up pass.
    for (char c : address) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f) {
            why = "the address holds a control character";
            return false;
        }
    }
    // The scheme: a letter, then letters, digits, '+', '-' or '.', up to the first ':'.
    const std::size_t colon = address.find(':');
    if (colon == std::string_view::npos || colon == 0 ||
        !std::isalpha(static_cast<unsigned char>(address[0]))) {
        why = "the address has no scheme";
        return false;
    }
    for (std::size_t i = 1; i < colon; ++i) {
        const auto u = static_cast<unsigned char>(address[i]);
        if (!std::isalnum(u) && u != '+' && u != '-' && u != '.') {
            why = "the address has no scheme";
            return false;
        }
    }
    const std::string scheme = Lower(address.substr(0, colon));
    if (scheme != "http" && scheme != "https" && scheme != "market" && scheme != "itms-apps") {
        why = "the scheme \"" + scheme + "\" is not opened (only http, https, market, itms-apps)";
        return false;
    }
    // Every allowed scheme names a place after "//": "https:" alone or "https:foo" is no
    // address a browser or store can show.
    const std::string_view rest = address.substr(colon + 1);
    if (rest.size() < 3 || rest.substr(0, 2) != "//") {
        why = "the address names no place after \"" + scheme + "://\"";
        return false;
    }
    return true;
}

UrlOpener::Result UrlOpener::Open(std::string_view address) {
    std::string why;
    if (!IsAllowed(address, why)) {
        Log::Warning("The address \"" + std::string(address) + "\" is not opened: " + why);
        return Result::Refused;
    }
    // Stored before the launch is tried, so an address whose opener fails to start is remembered
    // as well.
    Last() = std::string(address);
#ifdef __EMSCRIPTEN__
    // In the page: a new tab (the store schemes go to the browser, which hands them on).
    if (web::BrowserPage::OpenInNewTab(std::string(address))) {
        return Result::Opened;
    }
    Log::Warning("The browser did not open a tab for \"" + std::string(address) + "\"");
    return Result::Failed;
#endif
    std::string error;
    switch (ExternalProgram::Run({Opener(), std::string(address)}, error)) {
        case ExternalProgram::Outcome::Started:
            return Result::Opened;
        case ExternalProgram::Outcome::Recorded:
            Log::Debug("No desktop session: the address is not shown in a browser: " +
                       std::string(address));
            return Result::Recorded;
        case ExternalProgram::Outcome::NotStarted:
            break;
    }
    Log::Error("The address \"" + std::string(address) + "\" cannot be opened: " + error);
    return Result::Failed;
}

void UrlOpener::SetOpenerProgram(std::string program) {
    // An empty name brings back the default, since ExternalProgram::Run starts nothing when
    // argv[0] is empty.
    Opener() = program.empty() ? std::string(kDefaultOpener) : std::move(program);
}

const std::string& UrlOpener::OpenerProgram() {
    return Opener();
}

const std::string& UrlOpener::LastOpened() {
    return Last();
}

void UrlOpener::Reset() {
    Opener() = kDefaultOpener;
    Last().clear();
}

}  // namespace engine
