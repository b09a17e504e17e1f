#include "engine/io/WriteAheadLog.h"

#include <cstring>
#include <fstream>
#include <system_error>
#include <vector>

namespace engine {
namespace {

constexpr std::uint32_t kMagic = 0x377f0682;  // the low bit tells the checksums' byte order
constexpr std::uint32_t kFormatVersion = 3007000;
constexpr std::size_t kHeaderBytes = 32;
constexpr std::size_t kFrameHeaderBytes = 24;
// A replayed store is held in memory; no store of this game comes near this.
constexpr std::uint64_t kMaxImageBytes = std::uint64_t{1} << 28;

std::uint32_t Be32(const unsigned char* p) {
    return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 |
           std::uint32_t{p[3]};
}

std::uint32_t Le32(const unsigned char* p) {
    return std::uint32_t{p[3]} << 24 | std::uint32_t{p[2]} << 16 | std::uint32_t{p[1]} << 8 |
           std::uint32_t{p[0]};
}

// SQLite's log checksum: two 32-bit sums over pairs of words, carried from the header
// through every frame in order.
struct Checksum {
    bool bigEndian = false;
    std::uint32_t s0 = 0;
    std::uint32_t s1 = 0;

    void Add(const unsigned char* data, std::size_t bytes) {
        for (std::size_t i = 0; i + 8 <= bytes; i += 8) {
            s0 += (bigEndian ? Be32(data + i) : Le32(data + i)) + s1;
            s1 += (bigEndian ? Be32(data + i + 4) : Le32(data + i + 4)) + s0;
        }
    }
    bool Matches(const unsigned char* stored) const {
        return s0 == Be32(stored) && s1 == Be32(stored + 4);
    }
};

}  // namespace

WriteAheadLog WriteAheadLog::Read(const std::filesystem::path& file) {
    WriteAheadLog log;
    log.file_ = file;
    auto damaged = [&](std::string why) {
        log.state_ = State::Damaged;
        log.why_ = std::move(why);
        return log;
    };
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) {
        return log;
    }
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec) {
        return damaged("it cannot be read (" + ec.message() + ")");
    }
    // A header alone holds no write; a process killed while writing it leaves it whole.
    if (size <= kHeaderBytes) {
        return log;
    }
    std::ifstream in(file, std::ios::binary);
    unsigned char header[kHeaderBytes];
    if (!in.read(reinterpret_cast<char*>(header), kHeaderBytes)) {
        return damaged("it cannot be read");
    }
    const std::uint32_t magic = Be32(header);
    const std::uint32_t pageSize = Be32(header + 8);
    Checksum sum{.bigEndian = (magic & 1u) != 0};
    sum.Add(header, 24);
    // SQLite resets a log whose header is not sound: every frame behind it is dropped.
    if ((magic & ~1u) != kMagic || Be32(header + 4) != kFormatVersion || pageSize < 512 ||
        pageSize > 65536 || (pageSize & (pageSize - 1)) != 0 || !sum.Matches(header + 24)) {
        return damaged("its header is damaged, so none of its " +
                       std::to_string(size - kHeaderBytes) + " bytes of writes can be replayed");
    }
    log.pageSize_ = pageSize;
    log.state_ = State::Sound;
    const std::uint32_t salt1 = Be32(header + 16);
    const std::uint32_t salt2 = Be32(header + 20);
    const std::uint64_t frameBytes = kFrameHeaderBytes + pageSize;
    log.total_ = static_cast<std::uint32_t>((size - kHeaderBytes) / frameBytes);
    const auto saltsMatch = [&](const unsigned char* frameHeader) {
        return Be32(frameHeader + 8) == salt1 && Be32(frameHeader + 12) == salt2;
    };

    std::vector<unsigned char> frame(frameBytes);
    std::uint32_t valid = 0;
    for (; valid < log.total_; ++valid) {
        if (!in.read(reinterpret_cast<char*>(frame.data()),
                     static_cast<std::streamsize>(frameBytes))) {
            return damaged("it cannot be read");
        }
        Checksum next = sum;
        next.Add(frame.data(), 8);
        next.Add(frame.data() + kFrameHeaderBytes, pageSize);
        if (!saltsMatch(frame.data()) || Be32(frame.data()) == 0 ||
            !next.Matches(frame.data() + 16)) {
            break;
        }
        sum = next;
        if (const std::uint32_t pages = Be32(frame.data() + 4); pages != 0) {
            log.committed_ = valid + 1;
            log.sizeAfterCommit_ = pages;
        }
    }
    // The first broken frame ends the log for SQLite. When it is the last frame in the
    // file, or only frames of an earlier log (other salts) follow it, it is the write that
    // was under way. A frame of this same log after it was written later, whole: dropping it
    // would take back writes that had returned.
    for (std::uint64_t j = std::uint64_t{valid} + 1;; ++j) {
        const std::uint64_t at = kHeaderBytes + j * frameBytes;
        if (at + kFrameHeaderBytes > size) {
            break;
        }
        unsigned char frameHeader[kFrameHeaderBytes];
        in.clear();
        in.seekg(static_cast<std::streamoff>(at));
        if (!in.read(reinterpret_cast<char*>(frameHeader), kFrameHeaderBytes)) {
            return damaged("it cannot be read");
        }
        if (saltsMatch(frameHeader)) {
            return damaged("frame " + std::to_string(valid + 1) + " of " +
                           std::to_string(log.total_) + " is damaged, so it and the " +
                           std::to_string(log.total_ - valid - 1) +
                           " frames written after it would be dropped");
        }
    }
    return log;
}

bool WriteAheadLog::ApplyTo(std::string& image, std::string& why) const {
    if (committed_ == 0) {
        return true;
    }
    if (image.size() >= 18) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(image.data());
        const unsigned raw = unsigned{bytes[16]} << 8 | bytes[17];
        if ((raw == 1 ? 65536u : raw) != pageSize_) {
            why = "its page size differs from the store's";
            return false;
        }
    }
    std::ifstream in(file_, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(kHeaderBytes));
    std::vector<unsigned char> frame(kFrameHeaderBytes + pageSize_);
    for (std::uint32_t i = 0; i < committed_; ++i) {
        if (!in.read(reinterpret_cast<char*>(frame.data()),
                     static_cast<std::streamsize>(frame.size()))) {
            why = "it cannot be read again";
            return false;
        }
        const std::uint64_t at = std::uint64_t{Be32(frame.data()) - 1} * pageSize_;
        if (at + pageSize_ > kMaxImageBytes) {
            why = "it writes past " + std::to_string(kMaxImageBytes) + " bytes";
            return false;
        }
        if (image.size() < at + pageSize_) {
            image.resize(static_cast<std::size_t>(at + pageSize_));
        }
        std::memcpy(image.data() + at, frame.data() + kFrameHeaderBytes, pageSize_);
    }
    const std::uint64_t size = std::uint64_t{sizeAfterCommit_} * pageSize_;
    if (size > kMaxImageBytes) {
        why = "it grows the store past " + std::to_string(kMaxImageBytes) + " bytes";
        return false;
    }
    image.resize(static_cast<std::size_t>(size));
    return true;
}

}  // namespace engine
