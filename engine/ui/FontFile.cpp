/*
 * Hands out font bytes shared between callers: a static map of weak pointers, keyed by normalised
 * path, finds a copy while somebody still holds it, and otherwise FileReader loads the file.
 */
#include "engine/ui/FontFile.h"

#include <map>
#include <mutex>

#include "engine/io/FileReader.h"

namespace engine {

std::shared_ptr<const std::string> FontFile::Read(const std::filesystem::path& file,
                                                  std::string& why) {
    static std::mutex mutex;
    static std::map<std::string, std::weak_ptr<const std::string>> shared;
    const std::string key = file.lexically_normal().string();
    // Held through the file read too, so a second thread waits for the first one's bytes.
    std::lock_guard<std::mutex> lock(mutex);
    if (auto it = shared.find(key); it != shared.end()) {
        if (auto bytes = it->second.lock()) {
            return bytes;
        }
    }
    std::string bytes;
    if (!FileReader::Read(file, FileReader::Kind::Font, bytes, why)) {
        return nullptr;
    }
    auto kept = std::make_shared<const std::string>(std::move(bytes));
    shared[key] = kept;
    return kept;
}

}  // namespace engine
