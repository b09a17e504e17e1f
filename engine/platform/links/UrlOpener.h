#pragma once

#include <string>
#include <string_view>

namespace engine {

// Opens an address in the system browser or the store app (xdg-open on the desktop).
//
// Addresses come from content files that publishers edit, so they are outside input: only
// the schemes the game has a use for are opened (http, https, and the store schemes market
// and itms-apps), and the address reaches the opener as one argument of an argument vector,
// byte for byte, never through a shell. Anything else is refused with a warning naming the
// address and the reason. Opening returns at once; whether a browser then appears is the
// desktop's business.
class UrlOpener {
public:
    enum class Result {
        Opened,    // handed to the opener program
        Recorded,  // accepted, but no desktop session runs (headless): nothing started
        Refused,   // not an address the game opens
        Failed,    // accepted, but the opener program could not be started
    };

    static Result Open(std::string_view address);

    // Whether `address` may be opened; `why` says why not.
    static bool IsAllowed(std::string_view address, std::string& why);

    // The opener program, looked up on PATH ("xdg-open" unless set).
    static void SetOpenerProgram(std::string program);
    static const std::string& OpenerProgram();

    // The last address accepted in this process (opened or recorded), or "".
    static const std::string& LastOpened();
    static void Reset();  // tests: default program, nothing opened
};

}  // namespace engine
