#include "engine/platform/web/BrowserPage.h"

#include <emscripten.h>

namespace engine::web {

// Strings cross as UTF-8 C strings; the page's script turns them into its own (UTF8ToString).
// The script inside EM_ASM is JavaScript that clang-format reads as C++: it avoids === and
// !==, which the formatter would split.

void BrowserPage::ShowError(const std::string& message) {
    EM_ASM({ Module.croplinePage.showError(UTF8ToString($0)); }, message.c_str());
}

void BrowserPage::FirstFrameShown() {
    EM_ASM({ Module.croplineFrame(); });
}

void BrowserPage::GameEnded() {
    EM_ASM({ Module.croplinePage.gameEnded(); });
}

void BrowserPage::StepsEnded(int exitCode) {
    EM_ASM({ Module.croplinePage.stepsEnded($0); }, exitCode);
}

void BrowserPage::ShowNotice(const std::string& message) {
    EM_ASM({ Module.croplinePage.showNotice(UTF8ToString($0)); }, message.c_str());
}

bool BrowserPage::OpenInNewTab(const std::string& address) {
    return EM_ASM_INT({ return Module.croplinePage.openInNewTab(UTF8ToString($0)) ? 1 : 0; },
                      address.c_str()) != 0;
}

bool BrowserPage::IsOnline() {
    return EM_ASM_INT({ return (typeof navigator == 'undefined' || navigator.onLine) ? 1 : 0; }) !=
           0;
}

bool BrowserPage::ShowNotification(const std::string& title, const std::string& body) {
    return EM_ASM_INT(
               { return Module.croplinePage.notify(UTF8ToString($0), UTF8ToString($1)) ? 1 : 0; },
               title.c_str(), body.c_str()) != 0;
}

void BrowserPage::RequestNotificationPermission() {
    EM_ASM({ Module.croplinePage.requestNotificationPermission(); });
}

void BrowserPage::Print(const std::string& line) {
    EM_ASM({ console.log(UTF8ToString($0)); }, line.c_str());
}

}  // namespace engine::web
