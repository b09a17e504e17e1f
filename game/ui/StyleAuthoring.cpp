/*
 * Runs the style appliers of stored scenes and templates outside play and rewrites the files whose
 * text changes. RunStyleAuthoring turns each name into a file, reads it and gives the text to
 * AuthorStyles, which builds the scene and then repeats apply, place and write until two passes in
 * a row give the same text. Every rectangle is recorded twice, as read and as placed, before the
 * first style runs; WriteAsStored compares against both records to tell a style's change from the
 * layout's. Those records and the list of rectangles share their indices, so they must keep one
 * order.
 */
#include "game/ui/StyleAuthoring.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/io/ContentPaths.h"
#include "engine/io/FileReader.h"
#include "engine/scene/ContentReader.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/SceneWriter.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/UIAuthoring.h"
#include "game/ui/ZEKTUIStyleApply.h"

namespace game {
namespace {

// Settling needs two equal texts in a row, so a scene takes two passes at least. Styles that keep
// undoing each other end in an error after the eighth instead of looping for ever.
constexpr int kMaxPasses = 8;
constexpr engine::Vector2 kAuthoringScreen{1280.0f, 720.0f};

// What a layout rectangle holds: its own fields and its object's local position.
struct RectState {
    engine::Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    engine::Vector3 localPosition;
    // Memberwise: one differing field is enough for a rectangle to count as touched.
    bool operator==(const RectState&) const = default;
};

RectState StateOf(engine::RectTransform& r) {
    return {r.anchorMin,        r.anchorMax, r.pivot,
            r.anchoredPosition, r.sizeDelta, r.GetTransform().LocalPosition()};
}

// Counterpart of StateOf. A field added to RectState has to be handled in both, or WriteAsStored
// would leave its laid-out value in the file.
void Restore(engine::RectTransform& r, const RectState& s) {
    r.anchorMin = s.anchorMin;
    r.anchorMax = s.anchorMax;
    r.pivot = s.pivot;
    r.anchoredPosition = s.anchoredPosition;
    r.sizeDelta = s.sizeDelta;
    r.GetTransform().SetLocalPosition(s.localPosition);
}

// Collects parents before their children. Objects that a style adds later are not in the list, so
// they are written with their live values.
void CollectRects(engine::SceneObject& o, std::vector<engine::RectTransform*>& out) {
    if (auto* r = o.GetComponent<engine::RectTransform>()) {
        out.push_back(r);
    }
    for (const auto& child : o.Children()) {
        CollectRects(*child, out);
    }
}

// Places the layout rectangles of a scene that is not live, as the canvas would on an
// authoring-sized screen: enough for sizes set relative to the anchors and for moved
// rectangles to keep their anchored positions.
void Place(engine::SceneObject& o, const engine::RectF& parent, const engine::Affine2& screen,
           bool underCanvas, std::uint64_t stamp) {
    // An object without a layout rectangle hands its parent's rectangle and map on to its children
    // unchanged.
    engine::RectF rect = parent;
    engine::Affine2 map = screen;
    if (auto* r = o.GetComponent<engine::RectTransform>()) {
        // `underCanvas` turns true below the first rectangle met, so a canvas nested inside
        // another is placed like any other rectangle instead of getting a screen of its own.
        if (!underCanvas && o.GetComponent<engine::Canvas>()) {
            engine::Vector2 size = kAuthoringScreen;
            // A reference size with a zero or negative side is passed over, and the authoring
            // screen stays in force.
            if (auto* scaler = o.GetComponent<engine::CanvasScaler>();
                scaler && scaler->uiScaleMode == engine::CanvasScaleMode::ScaleWithScreenSize &&
                scaler->referenceResolution.x > 0 && scaler->referenceResolution.y > 0) {
                size = scaler->referenceResolution;
            }
            // The origin is the centre with y up, while the map leads to a corner origin with y
            // down. At 1280×720 the rectangle starts at (-640, -360), and its top left point
            // (-640, 360) maps to (0, 0).
            rect = {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
            map = {1.0f, 0.0f, 0.0f, -1.0f, size.x * 0.5f, size.y * 0.5f};
            r->PlaceRoot(rect, map, stamp);
        } else {
            r->Place(parent, screen, stamp);
            rect = r->Rect();
            map = r->ScreenMatrix();
        }
        underCanvas = true;
    }
    for (const auto& child : o.Children()) {
        Place(*child, rect, map, underCanvas, stamp);
    }
}

void PlaceAll(engine::Scene& scene, std::uint64_t stamp) {
    const engine::RectF screen{-kAuthoringScreen.x * 0.5f, -kAuthoringScreen.y * 0.5f,
                               kAuthoringScreen.x, kAuthoringScreen.y};
    const engine::Affine2 map{
        1.0f, 0.0f, 0.0f, -1.0f, kAuthoringScreen.x * 0.5f, kAuthoringScreen.y * 0.5f};
    // Every top object starts from the same full-screen rectangle, so the canvases of a scene do
    // not influence each other's size.
    for (const auto& top : scene.Root().Children()) {
        Place(*top, screen, map, false, stamp);
    }
}

// Writes the scene as it is stored: rectangles the styles did not touch go back to the
// values they were read with (a template copy cannot store a position the authoring layout
// gave one of its objects), the others keep what the styles made of them. The live
// placement is put back afterwards so that the next pass works on the laid-out scene.
bool WriteAsStored(engine::Scene& scene, const engine::SceneOrigins& origins,
                   const std::vector<engine::RectTransform*>& rects,
                   const std::vector<RectState>& asRead, const std::vector<RectState>& asPlaced,
                   std::string& out, engine::ContentError& e) {
    std::vector<RectState> live;
    live.reserve(rects.size());
    for (std::size_t i = 0; i < rects.size(); ++i) {
        live.push_back(StateOf(*rects[i]));
        // The comparison is with the placed state, not the one read, because placing alone already
        // changes positions. Three cases follow: wholly untouched goes back to the values read,
        // resized or re-anchored without a move keeps its new fields but takes the local position
        // read, and moved keeps everything.
        if (live[i] == asPlaced[i]) {
            Restore(*rects[i], asRead[i]);
        } else if (live[i].anchoredPosition == asPlaced[i].anchoredPosition) {
            // Not moved by a style: the position the layout wrote is not worth storing.
            rects[i]->GetTransform().SetLocalPosition(asRead[i].localPosition);
        }
    }
    const bool ok = engine::SceneWriter::Write(scene, origins, out, e);
    // Runs also when the write failed, so the caller gets the laid-out scene back either way.
    for (std::size_t i = 0; i < rects.size(); ++i) {
        Restore(*rects[i], live[i]);
    }
    return ok;
}

// The list is complete before any applier runs, so a style that changes the tree does not disturb
// the walk over it. AuthorStyles asks for it anew in each pass, which brings in appliers added by
// the pass before.
std::vector<ZEKTUIStyleApply*> Appliers(engine::Scene& scene) {
    std::vector<ZEKTUIStyleApply*> out;
    for (const auto& top : scene.Root().Children()) {
        for (ZEKTUIStyleApply* a : top->GetComponentsInChildren<ZEKTUIStyleApply>(true)) {
            out.push_back(a);
        }
    }
    return out;
}

std::string Where(const std::string& file, const engine::ContentError& e) {
    return file + (e.where.empty() ? "" : ": " + e.where) + ": " + e.message;
}

// The text goes to a neighbour file that then takes the target's name, so the target keeps its old
// text while the new one is being written.
bool WriteFile(const std::filesystem::path& file, const std::string& text, std::string& error) {
    const std::filesystem::path temp = file.string() + ".authoring";
    {
        // Binary mode keeps line ends as they are in `text`; translated ones could make an
        // authored file look changed on the next run. The enclosing block closes the stream before
        // the rename.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out.good()) {
            error = temp.string() + ": cannot be written";
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, file, ec);
    if (ec) {
        // The message is built first, because `remove` overwrites `ec`.
        error = file.string() + ": cannot be replaced (" + ec.message() + ")";
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

struct Target {
    std::string label;  // as given: a scene name or "template:NAME"
    std::filesystem::path file;
    bool isTemplate = false;
};

std::optional<Target> TargetOf(const std::string& name, std::string& error) {
    Target t;
    t.label = name;
    std::string stem = name;
    // Matches only at the start of the name; 9 is the length of the prefix, so "template:Shop"
    // gives the stem "Shop".
    if (name.rfind("template:", 0) == 0) {
        t.isTemplate = true;
        stem = name.substr(9);
    }
    // Only plain file stems pass: "template:" alone, "a/b" and "../a" all end in the error.
    if (stem.empty() || stem.find('/') != std::string::npos ||
        stem.find("..") != std::string::npos) {
        error = "\"" + name + "\" is not a scene or template name";
        return std::nullopt;
    }
    t.file =
        t.isTemplate ? engine::ContentPaths::Template(stem) : engine::ContentPaths::Scene(stem);
    return t;
}

// Every template, then every scene, whose text names a style applier.
std::vector<std::string> AllWithAppliers() {
    std::vector<std::string> templates, scenes;
    auto scan = [](const std::filesystem::path& folder, const std::string& prefix,
                   std::vector<std::string>& out) {
        // With `ec` a folder that cannot be opened gives an empty range instead of an exception.
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
            if (entry.path().extension() != ".json") {
                continue;
            }
            // A plain text search, quotes included, so a longer name that merely contains this one
            // does not match. Files that cannot be read are left out without a message.
            std::string text, why;
            if (engine::FileReader::Read(entry.path(), engine::FileReader::Kind::Content, text,
                                         why) &&
                text.find("\"ZEKTUIStyleApply\"") != std::string::npos) {
                out.push_back(prefix + entry.path().stem().string());
            }
        }
        // Directory order is unspecified; sorting makes every run take the files in the same
        // order.
        std::sort(out.begin(), out.end());
    };
    // "x" is only a placeholder to get at the template folder through its parent path.
    scan(engine::ContentPaths::Template("x").parent_path(), "template:", templates);
    for (const auto& file : engine::ContentPaths::SceneFiles()) {
        std::string text, why;
        if (engine::FileReader::Read(file, engine::FileReader::Kind::Content, text, why) &&
            text.find("\"ZEKTUIStyleApply\"") != std::string::npos) {
            scenes.push_back(file.stem().string());
        }
    }
    std::sort(scenes.begin(), scenes.end());
    templates.insert(templates.end(), scenes.begin(), scenes.end());
    return templates;
}

}  // namespace

bool AuthorStyles(const std::string& text, const std::string& file, std::string& out,
                  std::string& error) {
    engine::SceneSpec plan;
    engine::ContentError e;
    if (!engine::ContentReader::ReadScene(text, file, plan, e)) {
        error = e.ToText();
        return false;
    }
    engine::SceneBuilder builder(plan, std::filesystem::path(file).stem().string());
    if (!builder.BuildAll()) {
        error = builder.Error().ToText();
        return false;
    }
    std::unique_ptr<engine::Scene> scene = builder.TakeScene();
    // Taken while the scene is still as built, before a style can add or change objects; every
    // later write uses these same origins.
    const engine::SceneOrigins origins =
        engine::SceneWriter::OriginsFromSpec(plan, *scene, builder.PersistentObjects());

    // Stays in force over all the passes and, being declared after the scene, ends before the
    // scene is destroyed.
    UIAuthoring::Scope authoring;
    std::vector<engine::RectTransform*> rects;
    for (const auto& top : scene->Root().Children()) {
        CollectRects(*top, rects);
    }
    std::vector<RectState> asRead, asPlaced;
    // Has to come before the first PlaceAll, which overwrites the positions read from the file.
    for (engine::RectTransform* r : rects) {
        asRead.push_back(StateOf(*r));
    }
    std::uint64_t stamp = 1;
    PlaceAll(*scene, stamp++);
    for (engine::RectTransform* r : rects) {
        asPlaced.push_back(StateOf(*r));
    }

    std::string previous;
    bool stable = false;
    for (int pass = 0; pass < kMaxPasses && !stable; ++pass) {
        for (ZEKTUIStyleApply* a : Appliers(*scene)) {
            a->ApplyUIStyle();
        }
        // A moved rectangle takes its move into its anchored position.
        PlaceAll(*scene, stamp++);
        std::string now;
        if (!WriteAsStored(*scene, origins, rects, asRead, asPlaced, now, e)) {
            error = Where(file, e);
            return false;
        }
        // The first pass has nothing to compare with. If the passes give the texts A, B, B, the
        // loop ends after the third and `previous` holds B.
        stable = pass > 0 && now == previous;
        previous = std::move(now);
    }
    if (!stable) {
        error = file + ": the styles did not settle in " + std::to_string(kMaxPasses) + " passes";
        return false;
    }
    out = std::move(previous);
    return true;
}

int RunStyleAuthoring(const std::vector<std::string>& scenes) {
    std::unique_ptr<engine::World> ownWorld;
    if (!engine::World::CurrentOrNull()) {
        ownWorld = std::make_unique<engine::World>();  // template copies go through it
    }
    const std::vector<std::string> names = scenes.empty() ? AllWithAppliers() : scenes;
    int failures = 0;
    // `target` doubles as the success flag: a failing step resets it, the later steps are skipped,
    // and `error` keeps the first reason for the message below. One failed file does not stop the
    // others.
    for (const std::string& name : names) {
        std::string error;
        std::optional<Target> target = TargetOf(name, error);
        std::string text, why;
        if (target &&
            !engine::FileReader::Read(target->file, engine::FileReader::Kind::Content, text, why)) {
            error = target->file.string() + ": " + why;
            target.reset();
        }
        std::string authored;
        if (target && !AuthorStyles(text, target->file.string(), authored, error)) {
            target.reset();
        }
        // A second pass over the written text must change nothing.
        std::string again;
        if (target &&
            (!AuthorStyles(authored, target->file.string(), again, error) || again != authored)) {
            // Empty here means that the second pass ran but gave a different text; a pass that
            // failed has already set its own error.
            if (error.empty()) {
                error = target->file.string() + ": a second authoring pass changes the scene";
            }
            target.reset();
        }
        if (!target) {
            std::fprintf(stderr, "author-styles: %s\n", error.c_str());
            ++failures;
            continue;
        }
        // An unchanged file is not written at all.
        if (authored == text) {
            std::printf("unchanged %s\n", target->file.string().c_str());
            continue;
        }
        if (!WriteFile(target->file, authored, error)) {
            std::fprintf(stderr, "author-styles: %s\n", error.c_str());
            ++failures;
            continue;
        }
        if (target->isTemplate) {
            engine::TemplateLibrary::Clear();  // later scenes copy the authored template
        }
        std::printf("styled %s\n", target->file.string().c_str());
    }
    return failures == 0 ? 0 : 1;
}

}  // namespace game
