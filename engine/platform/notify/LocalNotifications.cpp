/*
 * Keeps the list of pending notifications in memory and mirrors it in an XML file in the data
 * folder. Calls that need the list go through Loaded, which reads the file when the folder is new
 * to it; changes are then made in memory and saved by Write. Schedule and Cancel restore the
 * earlier state when saving fails, while DeliverDue carries on and shows what is due. Channels and
 * the sender program share the same state object but are not saved, so they have to be set again
 * in each run.
 */
#include "engine/platform/notify/LocalNotifications.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/io/DataFolders.h"
#include "engine/io/FileReader.h"
#include "engine/platform/desktop/ExternalProgram.h"
#ifdef __EMSCRIPTEN__
#include "engine/platform/web/BrowserPage.h"
#endif

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFileName = "notifications.xml";
constexpr const char* kDefaultSender = "notify-send";

// Copied whole as the rollback point in Schedule and Cancel, so a field added here is restored
// along with the rest. Access takes no lock, so calls must not overlap between threads.
struct State {
    fs::path loadedFrom;  // empty: nothing read yet
    std::vector<LocalNotification> pending;
    std::int32_t nextId = 1;
    std::vector<NotificationChannel> channels;
    std::string sender = kDefaultSender;
};

State& S() {
    static State state;
    return state;
}

// Pads with a zero, so 7 becomes "07" and the date text keeps its fixed width.
std::string TwoDigits(int v) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%02d", v);
    return buffer;
}

// "2026-12-24T15:13:42": read back by DateTime::TryParse.
std::string IsoText(DateTime t) {
    char year[8];
    std::snprintf(year, sizeof year, "%04d", t.Year());
    return std::string(year) + "-" + TwoDigits(t.Month()) + "-" + TwoDigits(t.Day()) + "T" +
           TwoDigits(t.Hour()) + ":" + TwoDigits(t.Minute()) + ":" + TwoDigits(t.Second());
}

// Accepts the text only if the number uses all of it: "12x" stops after 2 of 3 characters and
// fails. Empty text, which is also what a missing attribute yields, makes stol throw and ends as
// false. `out` is left alone on failure.
bool ParseInt(const char* text, std::int32_t& out) {
    try {
        std::size_t used = 0;
        const std::string s(text);
        const long v = std::stol(s, &used);
        // The range test matters where long is 64 bits wide; there stol accepts 3000000000, which
        // does not fit the result.
        if (used != s.size() || v < INT32_MIN || v > INT32_MAX) {
            return false;
        }
        out = static_cast<std::int32_t>(v);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Reads the list; false with the place of the problem.
bool ReadList(const std::string& text, std::vector<LocalNotification>& out, std::int32_t& nextId,
              std::string& error) {
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size());
    if (!parsed) {
        error = "byte " + std::to_string(parsed.offset) +
                ": not well-formed XML: " + parsed.description();
        return false;
    }
    const pugi::xml_node root = doc.child("Notifications");
    if (!root) {
        error = "no Notifications element";
        return false;
    }
    // A file without NextId starts at 1, and the ids found below can still raise it.
    nextId = 1;
    if (pugi::xml_attribute next = root.attribute("NextId")) {
        if (!ParseInt(next.value(), nextId) || nextId < 1) {
            error = "Notifications: NextId \"" + std::string(next.value()) + "\" is not a count";
            return false;
        }
    }
    int index = 0;
    for (pugi::xml_node n : root.children("Notification")) {
        // Counts from zero, so the first entry is reported as Notification[0].
        const std::string place = "Notification[" + std::to_string(index++) + "]";
        LocalNotification item;
        std::int32_t id = 0;
        if (!ParseInt(n.attribute("Id").value(), id)) {
            error = place + ": Id \"" + n.attribute("Id").value() + "\" is not a whole number";
            return false;
        }
        item.id = id;
        if (!DateTime::TryParse(n.attribute("Due").value(), item.deliveryTime)) {
            error = place + ": Due \"" + n.attribute("Due").value() + "\" is not a date and time";
            return false;
        }
        // The badge may be missing, which leaves it unset, but one that is present has to be a
        // number.
        if (pugi::xml_attribute badge = n.attribute("Badge")) {
            std::int32_t b = 0;
            if (!ParseInt(badge.value(), b)) {
                error = place + ": Badge \"" + badge.value() + "\" is not a whole number";
                return false;
            }
            item.badgeNumber = b;
        }
        item.channel = n.attribute("Channel").value();
        item.title = n.child("Title").text().get();
        item.body = n.child("Body").text().get();
        // Keeps the next id above those already in the list, even if NextId lags behind: NextId 3
        // with an entry of id 7 gives 8.
        nextId = std::max(nextId, id < INT32_MAX ? id + 1 : id);
        out.push_back(std::move(item));
    }
    return true;
}

// Renaming keeps the unreadable content from being replaced by the next save. Earlier copies are
// kept too: the name tried after ".corrupt" is ".corrupt1", then ".corrupt2", until one is free.
void MoveAside(const fs::path& file, const std::string& problem) {
    fs::path aside = file.string() + ".corrupt";
    std::error_code ec;
    for (int i = 1; fs::exists(aside, ec); ++i) {
        aside = file.string() + ".corrupt" + std::to_string(i);
    }
    fs::rename(file, aside, ec);
    Log::Error(file.string() + ": " + problem + "; the pending notifications start empty" +
               (ec ? " (the file could not be moved aside: " + ec.message() + ")"
                   : " and the file was moved to " + aside.string()));
}

// Makes the list the data folder's, reading its file the first time.
State& Loaded() {
    State& s = S();
    const fs::path file = LocalNotifications::File();
    // Compares paths rather than a flag, so a change of data folder leads to a fresh read.
    if (s.loadedFrom == file) {
        return s;
    }
    // Set before reading, so a missing or damaged file is not tried again on each call; Write also
    // takes its target from here.
    s.loadedFrom = file;
    s.pending.clear();
    s.nextId = 1;
    std::string text, why;
    if (!FileReader::Read(file, FileReader::Kind::Save, text, why)) {
        // No file is the normal state before the first notification is scheduled, so it is not
        // logged.
        if (why != FileReader::kNoSuchFile) {
            Log::Error(file.string() + ": " + why + "; the pending notifications start empty");
        }
        return s;
    }
    // Parsed into locals because ReadList may have added some entries before it fails; the shared
    // list then stays empty instead of half filled.
    std::vector<LocalNotification> read;
    std::int32_t nextId = 1;
    std::string error;
    if (!ReadList(text, read, nextId, error)) {
        MoveAside(file, error);
        return s;
    }
    s.pending = std::move(read);
    s.nextId = nextId;
    return s;
}

// Saves the whole list to a ".new" file next to the target and renames it into place. On failure
// the temporary file is removed, the old list stays on disk and `error` says which step failed;
// undoing the change in memory is left to the caller.
bool Write(const State& s, std::string& error) {
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("Notifications");
    root.append_attribute("NextId") = s.nextId;
    for (const LocalNotification& n : s.pending) {
        pugi::xml_node e = root.append_child("Notification");
        e.append_attribute("Id") = n.id.value_or(0);
        e.append_attribute("Channel") = n.channel.c_str();
        e.append_attribute("Due") = IsoText(n.deliveryTime).c_str();
        // Written only when set, so that reading the file back gives an unset badge again and not
        // a zero.
        if (n.badgeNumber) {
            e.append_attribute("Badge") = *n.badgeNumber;
        }
        e.append_child("Title").text() = n.title.c_str();
        e.append_child("Body").text() = n.body.c_str();
    }
    const fs::path target = s.loadedFrom;
    const fs::path temporary = target.string() + ".new";
    {
        // The inner block closes the stream before the rename. A file that could not be opened
        // also shows up in the check after the flush, as the stream is then in a failed state.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        doc.save(out, "  ");
        out.flush();
        if (!out) {
            error = "writing " + temporary.string() + " failed";
            std::error_code ec;
            fs::remove(temporary, ec);
            return false;
        }
    }
    std::error_code ec;
    fs::rename(temporary, target, ec);
    if (ec) {
        // The message is built before the cleanup because remove overwrites `ec`.
        error = "renaming " + temporary.string() + " failed: " + ec.message();
        fs::remove(temporary, ec);
        return false;
    }
    return true;
}

}  // namespace

// Worked out anew on each call, which is how Loaded notices that the data folder has changed.
fs::path LocalNotifications::File() {
    return DataFolders::UserDataDir() / kFileName;
}

// A known id is overwritten in place, keeping its position, so registering the same channel again
// adds no duplicate.
void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    std::vector<NotificationChannel>& channels = S().channels;
    for (NotificationChannel& c : channels) {
        if (c.id == channel.id) {
            c = channel;
            return;
        }
    }
    channels.push_back(channel);
}

std::vector<NotificationChannel> LocalNotifications::Channels() {
    return S().channels;
}

// Any id the caller filled in is replaced by the next free one from the list.
std::optional<std::int32_t> LocalNotifications::Schedule(LocalNotification notification) {
    State& s = Loaded();
    const std::int32_t id = s.nextId;
    notification.id = id;
    // Taken before both the list and the counter change, so a failed save gives the id back as
    // well.
    const State before = s;
    s.pending.push_back(std::move(notification));
    s.nextId = id < INT32_MAX ? id + 1 : 1;
    std::string error;
    if (!Write(s, error)) {
        s = before;
        Log::Error("The notification cannot be scheduled: " + s.loadedFrom.string() + ": " + error);
        return std::nullopt;
    }
    return id;
}

// False has two causes: no pending entry has the id, or the shorter list could not be saved. In
// the second case the notification is put back and remains due.
bool LocalNotifications::Cancel(std::int32_t id) {
    State& s = Loaded();
    auto it = std::find_if(s.pending.begin(), s.pending.end(),
                           [id](const LocalNotification& n) { return n.id == id; });
    if (it == s.pending.end()) {
        return false;
    }
    const State before = s;
    s.pending.erase(it);
    std::string error;
    if (!Write(s, error)) {
        s = before;
        Log::Error("The notification cannot be cancelled: " + s.loadedFrom.string() + ": " + error);
        return false;
    }
    return true;
}

// Returns a copy, so changing it does not affect the stored list.
std::vector<LocalNotification> LocalNotifications::Pending() {
    return Loaded().pending;
}

int LocalNotifications::DeliverDue(DateTime now) {
    State& s = Loaded();
    std::vector<LocalNotification> due;
    std::vector<LocalNotification> keep;
    // Moves each entry out of the stored list, which therefore has to be assigned again on both
    // paths below, even when nothing is due.
    for (LocalNotification& n : s.pending) {
        (n.deliveryTime <= now ? due : keep).push_back(std::move(n));
    }
    // Returning here also spares a file write on calls where nothing has come due.
    if (due.empty()) {
        s.pending = std::move(keep);
        return 0;
    }
    // Stable, so equal times keep their list order: entries due at 10:00, 09:00 and 10:00 are
    // shown as second, first, third.
    std::stable_sort(due.begin(), due.end(),
                     [](const LocalNotification& a, const LocalNotification& b) {
                         return a.deliveryTime < b.deliveryTime;
                     });
    // The list is rewritten first: a notification is shown at most once, even if the game
    // ends right after.
    s.pending = std::move(keep);
    std::string error;
    // Unlike in Schedule, a failed save is not rolled back: the entries are gone from memory and
    // are not shown again from it, but the file lists them until a later save succeeds.
    if (!Write(s, error)) {
        Log::Error("Due notifications are shown but stay listed: " + s.loadedFrom.string() + ": " +
                   error);
    }
    for (const LocalNotification& n : due) {
        Log::Debug("Local notification shown: " + n.title);
        std::string why;
#ifdef __EMSCRIPTEN__
        // The browser's Notification API, where the player allowed it; otherwise nothing.
        if (!web::BrowserPage::ShowNotification(n.title, n.body)) {
            Log::Debug("The notification \"" + n.title + "\" is not shown: not allowed here");
        }
        continue;
#endif
        // The "--" ends the options, so a title that begins with a dash is taken as text. A
        // warning is logged only when the program did not start.
        if (ExternalProgram::Run({s.sender, "--app-name=Cropline", "--", n.title, n.body}, why) ==
            ExternalProgram::Outcome::NotStarted) {
            Log::Warning("The notification \"" + n.title + "\" cannot be shown: " + why);
        }
    }
    // Counts the entries taken off the list, including those whose display failed.
    return static_cast<int>(due.size());
}

// An empty name brings back the default program.
void LocalNotifications::SetSenderProgram(std::string program) {
    S().sender = program.empty() ? std::string(kDefaultSender) : std::move(program);
}

// Clears the registered channels and the sender program too, not just the list; the file on disk
// is not touched.
void LocalNotifications::Reset() {
    S() = State{};
}

}  // namespace engine
