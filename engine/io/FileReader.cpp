/*
 * Opens files for the game under a type check and a size limit for each kind. Read() and Check()
 * share Open(), which examines the descriptor rather than the path, so the file that was checked
 * is the one that gets read. Read() then counts the bytes itself, because the size seen at opening
 * may be out of date by the time they arrive. Errors are phrases without a subject, meant to
 * follow a path the caller puts in front.
 */
#include "engine/io/FileReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {
namespace {

constexpr std::size_t kMiB = 1024 * 1024;

// Whole mebibytes are shortened and other sizes stay exact: 4194304 gives "4 MiB", 4194305 gives
// "4194305 bytes".
std::string SizeText(std::size_t bytes) {
    if (bytes >= kMiB && bytes % kMiB == 0) {
        return std::to_string(bytes / kMiB) + " MiB";
    }
    return std::to_string(bytes) + " bytes";
}

// Closes the descriptor on every way out.
struct Descriptor {
    // Negative means nothing is open, so a failed open leaves nothing to close.
    int fd = -1;
    ~Descriptor() {
        if (fd >= 0) {
            ::close(fd);
        }
    }
};

std::string OpenFailure(int code) {
    if (code == ENOENT) {
        return FileReader::kNoSuchFile;
    }
    if (code == EISDIR) {
        return "is a directory, not a file";
    }
    return std::string("cannot be opened (") + std::strerror(code) + ")";
}

// What is wrong with a file of this type, or nothing for a regular file.
std::string NotAFile(mode_t mode, FileReader::Kind kind) {
    const std::string what = std::string(", not ") + FileReader::Describe(kind);
    if (S_ISDIR(mode)) {
        return "is a directory" + what;
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return "is a device" + what;
    }
    if (S_ISFIFO(mode)) {
        return "is a pipe" + what;
    }
    if (S_ISSOCK(mode)) {
        return "is a socket" + what;
    }
    if (!S_ISREG(mode)) {
        return "is not a regular file" + what;
    }
    return {};
}

// With `atLeast`, `size` is a lower bound: Read() stops just past the cap and does not know the
// full length. A text asset then gives "is more than 4 MiB, larger than the 4 MiB a text asset may
// be".
std::string TooLarge(std::size_t size, FileReader::Kind kind, bool atLeast) {
    return std::string("is ") + (atLeast ? "more than " : "") + SizeText(size) +
           ", larger than the " + SizeText(FileReader::Cap(kind)) + " " +
           FileReader::Describe(kind) + " may be";
}

// Opens without blocking (a pipe with no writer would wait for one) and without making a
// terminal the controlling one; the descriptor is then checked before anything is read.
bool Open(const std::filesystem::path& file, FileReader::Kind kind, Descriptor& d,
          struct stat& info, std::string& error, bool* missing) {
    d.fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (d.fd < 0) {
        // Saved at once, since later library calls may change errno.
        const int code = errno;
        if (missing) {
            *missing = code == ENOENT;
        }
        error = OpenFailure(code);
        return false;
    }
    if (::fstat(d.fd, &info) != 0) {
        error = std::string("cannot be read (") + std::strerror(errno) + ")";
        return false;
    }
    if (std::string why = NotAFile(info.st_mode, kind); !why.empty()) {
        error = why;
        return false;
    }
    // Leaves before the size tests: files under /proc report 0 bytes whatever they hold, so for
    // this kind the limit is enforced while reading.
    if (kind == FileReader::Kind::SystemTable) {
        return true;
    }
    // SQLite makes a new database in an empty file.
    if (info.st_size == 0 && kind != FileReader::Kind::Store) {
        error = std::string("is empty (0 bytes), not ") + FileReader::Describe(kind);
        return false;
    }
    // A file of exactly the cap is accepted; one byte more is refused.
    if (static_cast<std::uintmax_t>(info.st_size) > FileReader::Cap(kind)) {
        error = TooLarge(static_cast<std::size_t>(info.st_size), kind, false);
        return false;
    }
    return true;
}

}  // namespace

std::size_t FileReader::Cap(Kind kind) {
    switch (kind) {
        case Kind::Script:
        case Kind::Schedule:
        case Kind::Text:
            return 4 * kMiB;
        case Kind::Content:
            return 64 * kMiB;
        case Kind::Font:
            return 32 * kMiB;
        case Kind::Picture:
        case Kind::Sound:
            return 64 * kMiB;
        case Kind::Save:
            return 16 * kMiB;
        case Kind::Store:
            return 512 * kMiB;
        case Kind::SystemTable:
            return 4 * kMiB;
    }
    // Reached only for a value outside the enum; a cap of 0 then refuses every file that has
    // content.
    return 0;
}

const char* FileReader::Describe(Kind kind) {
    switch (kind) {
        case Kind::Script:
            return "a script file";
        case Kind::Schedule:
            return "an ad schedule";
            return "a brands file";
        case Kind::Text:
            return "a text asset";
        case Kind::Content:
            return "a content file";
        case Kind::Font:
            return "a font";
        case Kind::Picture:
            return "a picture";
        case Kind::Sound:
            return "a sound";
        case Kind::Save:
            return "a saved file";
        case Kind::Store:
            return "a preference store";
        case Kind::SystemTable:
            return "a system table";
    }
    return "a file";
}

// Fills a local buffer until end of file and hands it to `out` as the last step, so each failing
// return leaves `out` as it was.
bool FileReader::Read(const std::filesystem::path& file, Kind kind, std::string& out,
                      std::string& error) {
    Descriptor d;
    struct stat info {};
    if (!Open(file, kind, d, info, error, nullptr)) {
        return false;
    }
    const std::size_t cap = Cap(kind);
    // A regular file needs no O_NONBLOCK; clearing it keeps reads on network folders whole.
    const int flags = ::fcntl(d.fd, F_GETFL);
    if (flags >= 0) {
        ::fcntl(d.fd, F_SETFL, flags & ~O_NONBLOCK);
    }
    std::string bytes;
    // One byte past the cap tells a file that grew beyond it since fstat.
    bytes.resize(kind == Kind::SystemTable ? 64 * 1024
                                           : static_cast<std::size_t>(info.st_size) + 1);
    std::size_t used = 0;
    for (;;) {
        // A 1000-byte file gets a 1001-byte buffer; the spare byte lets the next read report the
        // end without growing it. A system table starts at 64 KiB and doubles up to 4 MiB, then
        // grows once more to the cap plus one byte. A buffer that is full at that size proves the
        // file too large, which ends the loop even if the data never does.
        if (used == bytes.size()) {
            if (bytes.size() > cap) {
                break;
            }
            bytes.resize(std::min(cap + 1, bytes.size() * 2));
        }
        const ssize_t n = ::read(d.fd, bytes.data() + used, bytes.size() - used);
        if (n < 0) {
            // A signal interrupted the read before any data arrived, so it is simply tried again.
            if (errno == EINTR) {
                continue;
            }
            error = std::string("cannot be read (") + std::strerror(errno) + ")";
            return false;
        }
        // Only a zero result means the end; a read may return fewer bytes than asked for, so a
        // short one just continues the loop.
        if (n == 0) {
            break;
        }
        used += static_cast<std::size_t>(n);
    }
    if (used > cap) {
        error = TooLarge(cap, kind, true);
        return false;
    }
    // Catches a file emptied after it was opened, and an empty store, which Open() lets through.
    if (used == 0 && kind != Kind::SystemTable) {
        error = std::string("is empty (0 bytes), not ") + Describe(kind);
        return false;
    }
    // Drops the unused tail, which resize() had filled with zero bytes.
    bytes.resize(used);
    out = std::move(bytes);
    return true;
}

// The descriptor is closed on return, so the answer describes the file at this moment only.
// `missing` is set on both outcomes, but `size` is written only on success.
bool FileReader::Check(const std::filesystem::path& file, Kind kind, std::size_t& size,
                       bool& missing, std::string& error) {
    Descriptor d;
    struct stat info {};
    missing = false;
    if (!Open(file, kind, d, info, error, &missing)) {
        return false;
    }
    size = static_cast<std::size_t>(info.st_size);
    return true;
}

}  // namespace engine
