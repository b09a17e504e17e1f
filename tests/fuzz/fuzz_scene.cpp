// Scene and template files: bytes → plan → objects, as a scene load does.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/ContentReader.h"
#include "engine/scene/SceneBuilder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static bool quiet = (engine::Log::SetEcho(false), true);
    (void)quiet;
    engine::Log::ClearCapture();
    std::string text(reinterpret_cast<const char*>(data), size);
    // The world is local, so objects built from one input do not live on into the next run.
    engine::World world;
    engine::SceneSpec plan;
    engine::ContentError error;
    if (engine::ContentReader::ReadScene(text, "fuzz.json", plan, error)) {
        // The plan is moved into the builder and must not be used after this.
        engine::SceneBuilder builder(std::move(plan), "Fuzz");
        if (builder.BuildAll()) {
            world.ReplaceActiveScene(builder.TakeScene());
            // One frame lets the built objects run, so faults that show only after loading are
            // reached too.
            world.Frame(0.02f);
        }
    }
    return 0;
}
