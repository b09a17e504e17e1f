// Writes the gameplay farm: content/scenes/GamePlay.json (the map, vehicles, machines,
// fields, places, guidance, HUD and the 30 level records) and the material assets it uses
// under content/assets/:
//   cropline_farmgen [CONTENT_DIR]      (default: ./content)
// The output is the same on every run; re-run after changing a table here.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include "Farm.h"

namespace {

// Pretty-printed, except that anything whose compact form fits on a short line stays on
// one line (vectors, colours, small components), so the file stays readable and small.
void Print(std::ostream& out, const farmgen::J& j, int indent) {
    std::string compact = j.dump();
    if (compact.size() + static_cast<std::size_t>(indent) <= 100 || !j.is_structured()) {
        out << compact;
        return;
    }
    std::string pad(static_cast<std::size_t>(indent) + 2, ' ');
    if (j.is_object()) {
        out << "{\n";
        std::size_t i = 0;
        for (auto it = j.begin(); it != j.end(); ++it, ++i) {
            out << pad << farmgen::J(it.key()).dump() << ": ";
            Print(out, it.value(), indent + 2);
            out << (i + 1 < j.size() ? ",\n" : "\n");
        }
        out << std::string(static_cast<std::size_t>(indent), ' ') << "}";
    } else {
        out << "[\n";
        for (std::size_t i = 0; i < j.size(); ++i) {
            out << pad;
            Print(out, j[i], indent + 2);
            out << (i + 1 < j.size() ? ",\n" : "\n");
        }
        out << std::string(static_cast<std::size_t>(indent), ' ') << "]";
    }
}

bool Write(const std::filesystem::path& file, const farmgen::J& json) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary);
    Print(out, json, 0);
    out << "\n";
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", file.c_str());
        return false;
    }
    return true;
}

void Append(farmgen::J& objects, farmgen::J items) {
    if (items.is_array()) {
        for (auto& i : items) {
            objects.push_back(std::move(i));
        }
    } else {
        objects.push_back(std::move(items));
    }
}

}  // namespace

int main(int argc, char** argv) {
    using namespace farmgen;
    std::filesystem::path root = argc > 1 ? argv[1] : "content";
    J objects = J::array();
    Append(objects, Cameras());
    Append(objects, Lighting());
    Append(objects, Landscape());
    Append(objects, Fields());
    Append(objects, Places());
    Append(objects, Arrows());
    Append(objects, MapPoints());
    Append(objects, Vehicles());
    Append(objects, Machines());
    Append(objects, Services());
    Append(objects, Hub());
    Append(objects, Hud());
    J scene;
    scene["objects"] = std::move(objects);
    int failures = 0;
    failures += Write(root / "scenes" / "GamePlay.json", scene) ? 0 : 1;
    for (const auto& m : Materials()) {
        failures += Write(root / "assets" / (m.first + ".json"), m.second) ? 0 : 1;
    }
    std::printf("farm written under %s%s\n", root.c_str(), failures ? " (with failures)" : "");
    return failures ? 1 : 0;
}
