#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace game {

// Writes a file so that it is never seen half-written: the bytes go to a temporary file
// beside it, which is flushed to disk and then renamed over the target. A crash or a full
// disk at any moment leaves either the old file or the new one, never an empty or cut one.
class AtomicFile {
public:
    // False, with the reason in `error` (naming the file), when the file cannot be written;
    // the old file is then left as it was.
    static bool Write(const std::filesystem::path& file, std::string_view bytes,
                      std::string& error);
    // Reads a whole saved file through the engine's checked read (a regular file, not
    // empty, within the saved-file cap); false (and `error` names the file and why) when it
    // cannot be read.
    static bool Read(const std::filesystem::path& file, std::string& bytes, std::string& error);
};

}  // namespace game
