/*
 * Reads a level list such as "0-4,9" into single indices. Parse goes from comma to comma, trims
 * each item, takes it as an index or a range and adds the indices not yet held. It collects into a
 * local vector, so on an error the caller's list is left empty and never half filled.
 */
#include "game/autoplay/LevelList.h"

#include <algorithm>
#include <cctype>

namespace game::autoplay {

namespace {

std::string Trim(const std::string& s) {
    std::size_t b = 0, e = s.size();
    // The cast matters because isspace is undefined for negative char values.
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) {
        ++b;
    }
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) {
        --e;
    }
    return s.substr(b, e - b);
}

// A whole decimal number of at most four digits.
bool Index(const std::string& text, int& out) {
    // Four digits keep the value at 9999 or less, so it cannot overflow, yet let 1000 through for
    // Parse to report as too large.
    if (text.empty() || text.size() > 4) {
        return false;
    }
    int v = 0;
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c))) {
            return false;
        }
        v = v * 10 + (c - '0');
    }
    out = v;
    return true;
}

}  // namespace

bool LevelList::Parse(const std::string& text, std::vector<int>& out, std::string& error) {
    out.clear();
    if (Trim(text).empty()) {
        error = "the level list is empty";
        return false;
    }
    std::vector<int> result;
    std::size_t start = 0;
    // Using <= gives a trailing comma one more round: "3," then yields an empty item and is
    // refused.
    while (start <= text.size()) {
        std::size_t comma = text.find(',', start);
        if (comma == std::string::npos) {
            comma = text.size();
        }
        const std::string item = Trim(text.substr(start, comma - start));
        start = comma + 1;
        if (item.empty()) {
            error = "empty item in the level list \"" + text + "\"";
            return false;
        }
        int first = 0, last = 0;
        // Splits at the first dash. "-5" has an empty left side and "1-2-3" leaves "2-3" on the
        // right, so Index refuses both.
        const std::size_t dash = item.find('-');
        bool ok = false;
        if (dash == std::string::npos) {
            ok = Index(item, first);
            last = first;
        } else {
            ok = Index(Trim(item.substr(0, dash)), first) &&
                 Index(Trim(item.substr(dash + 1)), last);
        }
        if (!ok) {
            error = "\"" + item + "\" is not a level index or a range like 0-29";
            return false;
        }
        if (first > MaxIndex || last > MaxIndex) {
            error = "level index in \"" + item + "\" is above " + std::to_string(MaxIndex);
            return false;
        }
        if (last < first) {
            error = "the range \"" + item + "\" runs backwards";
            return false;
        }
        for (int i = first; i <= last; ++i) {
            // Skips repeats but keeps the order written: "3,1-4" gives 3, 1, 2, 4.
            if (std::find(result.begin(), result.end(), i) == result.end()) {
                result.push_back(i);
            }
        }
        if (comma == text.size()) {
            break;
        }
    }
    out = std::move(result);
    return true;
}

}  // namespace game::autoplay
