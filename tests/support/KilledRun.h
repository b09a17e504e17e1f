#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace testsupport {

// The store's pages are 1 KiB: its write-ahead log is a 32-byte header, then frames of a
// 24-byte header and one page.
constexpr std::size_t kLogHeaderBytes = 32;
constexpr std::size_t kLogFrameBytes = 24 + 1024;

// "<file>-wal", the store's write-ahead log.
std::filesystem::path LogOf(const std::filesystem::path& file);

// What a run killed at this moment leaves of the open store at `file`: its file and log,
// copied as they are to `to` (and "<to>-wal"); the folder of `to` is created.
void CopyAsKilled(const std::filesystem::path& file, const std::filesystem::path& to);

// Damages one byte of the page of frame `frame` (from 0) of the store's log: SQLite drops
// that frame and every frame after it.
void DamageLogFrame(const std::filesystem::path& file, std::size_t frame);

std::string ReadFileBytes(const std::filesystem::path& file);
void WriteFileBytes(const std::filesystem::path& file, const std::string& bytes);

}  // namespace testsupport
