#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace engine {

// A SQLite write-ahead log ("<store>-wal"), read the way SQLite's own recovery reads it.
//
// On open SQLite replays a log up to its last valid commit and silently truncates the rest:
// a frame that fails its checksum ends the log, and every frame after it is dropped with it.
// Reading the log first lets the preference store tell the write under way when a run was
// killed (frames after the last commit, a last frame cut short or torn) from damage that
// would take back writes that had returned (whole frames of the same log after a broken one,
// or a broken header in front of frames), and keep a copy before SQLite drops them. It also
// replays the log into a copy of the store's pages where SQLite cannot open the file at all
// (a read-only folder, where the log's shared-memory index cannot be created).
//
// The format is SQLite's documented one: a 32-byte header (magic, format version, page size,
// checkpoint sequence, two salts, a checksum of the first 24 bytes), then frames of a 24-byte
// header (page number, database size in pages for a commit frame or 0, the two salts, a
// checksum running over every frame so far) and one page.
class WriteAheadLog {
public:
    enum class State {
        Empty,    // no file, an empty one, or too short to hold a header and a frame
        Sound,    // SQLite replays every commit written; at most a write under way is dropped
        Damaged,  // SQLite would drop frames written whole after a broken one (or all of them)
    };

    // Reads and judges the log at `file`. A file that exists but cannot be read is Damaged
    // (its frames cannot be vouched for).
    static WriteAheadLog Read(const std::filesystem::path& file);

    State GetState() const { return state_; }
    // For a damaged log: what is wrong, e.g. "frame 3 of 7 fails its checksum".
    const std::string& Why() const { return why_; }
    // Frames SQLite replays (up to and including the last valid commit frame).
    std::uint32_t CommittedFrames() const { return committed_; }
    // Whole frames in the file, valid or not.
    std::uint32_t TotalFrames() const { return total_; }
    std::uint32_t PageSize() const { return pageSize_; }

    // Writes the committed frames' pages into `image` (the bytes of the store file the log
    // belongs to), as a checkpoint would, and cuts or grows it to the size of the last
    // commit. False, with `why`, when the log cannot be read again or its page size differs
    // from the file's.
    bool ApplyTo(std::string& image, std::string& why) const;

private:
    std::filesystem::path file_;
    State state_ = State::Empty;
    std::string why_;
    std::uint32_t pageSize_ = 0;
    std::uint32_t committed_ = 0;
    std::uint32_t total_ = 0;
    std::uint32_t sizeAfterCommit_ = 0;  // database pages after the last valid commit
};

}  // namespace engine
