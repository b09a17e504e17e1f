/*
 * Imitates a killed run with plain byte work on a store file and the log beside it. Damage is done
 * by reading the whole log into memory, changing one byte and writing everything back; a frame
 * past the end of the log changes nothing.
 */
#include "support/KilledRun.h"

#include <fstream>
#include <iterator>

namespace testsupport {

namespace fs = std::filesystem;

fs::path LogOf(const fs::path& file) {
    return fs::path(file.string() + "-wal");
}

void CopyAsKilled(const fs::path& file, const fs::path& to) {
    fs::create_directories(to.parent_path());
    fs::copy_file(file, to, fs::copy_options::overwrite_existing);
    if (fs::exists(LogOf(file))) {
        fs::copy_file(LogOf(file), LogOf(to), fs::copy_options::overwrite_existing);
    }
}

void DamageLogFrame(const fs::path& file, std::size_t frame) {
    std::string log = ReadFileBytes(LogOf(file));
    // For frame 1 this is 32 + 1048 + 24 + 100 = 1204, byte 100 of that frame's page, beyond its
    // own header.
    const std::size_t at = kLogHeaderBytes + frame * kLogFrameBytes + 24 + 100;
    if (at < log.size()) {
        log[at] = static_cast<char>(log[at] ^ 0x5a);
        WriteFileBytes(LogOf(file), log);
    }
}

std::string ReadFileBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFileBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace testsupport
