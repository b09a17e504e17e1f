#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

// The bytes of a font file, shared by everything that reads the same file while any of them
// keeps them: the UI's faces and the baked 3D-text font both read DejaVuSans, and
// stb_truetype needs the bytes for as long as it rasterises glyphs (0.7 MB a face). Once
// every holder has let them go, the next read goes to the file again.
class FontFile {
public:
    // The file's bytes (read through FileReader as a font); null with the reason in `why`.
    // The caller still checks them (TrueTypeCheck) before use.
    static std::shared_ptr<const std::string> Read(const std::filesystem::path& file,
                                                   std::string& why);
};

}  // namespace engine
