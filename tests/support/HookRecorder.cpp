/*
 * Keeps one hook log for the whole process, which grows until a caller clears it, and copies out
 * its entries without the per-frame ones.
 */
#include "support/HookRecorder.h"

namespace testsupport {

std::vector<std::string>& HookLog() {
    static std::vector<std::string> log;
    return log;
}

std::vector<std::string> LifecycleOnly() {
    std::vector<std::string> out;
    for (const std::string& s : HookLog()) {
        // The colon ties the match to the hook name, so an entry like "Update:Start", from a label
        // "Update", is kept.
        if (s.find(":Update") == std::string::npos && s.find(":LateUpdate") == std::string::npos &&
            s.find(":FixedUpdate") == std::string::npos) {
            out.push_back(s);
        }
    }
    return out;
}

CROPLINE_REGISTER_COMPONENT(Recorder)
CROPLINE_REGISTER_COMPONENT(EarlyRecorder)

}  // namespace testsupport
