#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace engine {

// The one way the game reads a file it did not just write itself: the file is opened,
// the open descriptor is checked (a regular file, not empty, not above the size its kind
// may have) and at most that size is read, so that no input (a directory, a device such
// as /dev/zero, a pipe, a huge file, a file that grows while it is read) can make a read
// block or go on without end. Errors say why without the path; callers put the path in
// front, as the rest of their messages do.
class FileReader {
public:
    enum class Kind {
        Script,       // a scripted run's commands
        Schedule,     // an ad schedule (the packaged one or its stored copy)
        Text,         // a packaged text asset (the brands file and other texts)
        Content,      // a scene, template, data asset, material or mixer
        Font,         // a TrueType font
        Picture,      // a texture or other bundled picture
        Sound,        // a sound clip
        Save,         // a file the game saved: save data, level list, notifications
        Store,        // the preference store's database (opened by SQLite, checked here)
        SystemTable,  // a kernel table under /proc (size unknown until read)
    };

    // The reason Read() and Check() give for a file that does not exist, for callers to
    // whom a missing file is no error (a first start).
    static constexpr const char* kNoSuchFile = "no such file";

    // Bytes a file of `kind` may hold.
    static std::size_t Cap(Kind kind);
    // "a script", "a font", ... as the messages name the kind.
    static const char* Describe(Kind kind);

    // Reads the whole file into `out`; false with the reason in `error` when the file is
    // missing, cannot be opened, is not a regular file, is empty or is larger than Cap().
    // `out` is left alone on failure. Files under /proc report no size: a SystemTable is
    // read up to its cap without the size and empty check.
    static bool Read(const std::filesystem::path& file, Kind kind, std::string& out,
                     std::string& error);

    // The same checks without reading, for files another library opens (the store, which
    // may be empty: SQLite makes a new database in it): true when the file may be opened;
    // `size` gets its size. A missing file is "no such
    // file" and sets `missing`, so that callers that create it can tell.
    static bool Check(const std::filesystem::path& file, Kind kind, std::size_t& size,
                      bool& missing, std::string& error);
};

}  // namespace engine
