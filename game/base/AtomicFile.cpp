/*
 * Replaces a file by writing a temporary one, flushing it and renaming it over the target, in that
 * order. Until the rename the target is untouched, and a failed step removes the temporary file
 * and reports why. Read passes the engine's checked read through and adds the file name to its
 * error.
 */
#include "game/base/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/io/FileReader.h"

namespace game {
namespace {

std::string Why(const std::filesystem::path& file, const std::string& what) {
    return file.string() + ": " + what;
}

// Flushes the folder entry of a rename to disk (best effort: some file systems refuse it).
void SyncFolder(const std::filesystem::path& folder) {
    // A bare file name has an empty parent path, which stands for the current folder.
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

bool AtomicFile::Write(const std::filesystem::path& file, std::string_view bytes,
                       std::string& error) {
    std::filesystem::path temp = file;
    // Staying in the target's folder keeps the rename within one file system, which it needs to be
    // atomic.
    temp += ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = Why(temp, std::strerror(errno));
        return false;
    }
    std::size_t written = 0;
    // write may take only part of the bytes: if 4096 of 10000 go out, the next call starts at
    // offset 4096. An interrupted call repeats from the same offset.
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            // The reason is taken before close and remove, which may change errno.
            error = Why(temp, std::strerror(errno));
            ::close(fd);
            std::error_code ignored;
            std::filesystem::remove(temp, ignored);
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        error = Why(temp, std::strerror(errno));
        std::error_code ignored;
        std::filesystem::remove(temp, ignored);
        return false;
    }
    std::error_code ec;
    std::filesystem::rename(temp, file, ec);
    if (ec) {
        error = Why(file, ec.message());
        std::error_code ignored;
        std::filesystem::remove(temp, ignored);
        return false;
    }
    SyncFolder(file.parent_path());
    return true;
}

bool AtomicFile::Read(const std::filesystem::path& file, std::string& bytes, std::string& error) {
    std::string why;
    if (!engine::FileReader::Read(file, engine::FileReader::Kind::Save, bytes, why)) {
        error = Why(file, why);
        return false;
    }
    return true;
}

}  // namespace game
