/*
 * Builds the farm demo scene as JSON text. Small builder functions return trees of Obj, each
 * holding a transform, ready-made component JSON and child objects whose positions are relative to
 * their parent. FarmDemoScene gathers the top-level objects in a list and has each write itself
 * and its children through Json. Placement and size variations come from Hash with fixed seeds, so
 * the same code gives the same scene on each run. Component text is pasted in unparsed, so a
 * typing slip in one of the literals ends up in the output as it stands.
 */
#include "Scenes.h"

#include <cmath>
#include <cstdio>
#include <sstream>

#include "Canvas.h"

namespace assetgen {
namespace {

// Crop plants live on their own layer, which the map camera leaves out (the minimap shows
// the fields' soil); map markers on another, which only the map camera draws.
constexpr int kCropLayer = 9;
constexpr int kMarkerLayer = 8;

// Prints at most three decimals and trims what is not needed: 1.5 goes from "1.500" to "1.5", and
// 2 from "2.000" through "2." to "2". Zeros before the point survive because trimming stops at the
// point, so 100 stays "100". The value must be finite, since JSON has no form for infinity or NaN.
std::string Num(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3f", static_cast<double>(v));
    std::string s = buf;
    while (s.size() > 1 && s.back() == '0')
        s.pop_back();
    if (s.back() == '.')
        s.pop_back();
    // A tiny negative such as -0.0001 prints as "-0.000" and trims to "-0", which is turned into a
    // plain zero.
    return s == "-0" ? "0" : s;
}

std::string Vec(float x, float y, float z) {
    return "[" + Num(x) + ", " + Num(y) + ", " + Num(z) + "]";
}

// One scene object as JSON text: its transform, components (already JSON) and children.
struct Obj {
    std::string name;
    float px = 0, py = 0, pz = 0;
    float rx = 0, ry = 0, rz = 0;
    float sx = 1, sy = 1, sz = 1;
    std::string tag;
    int layer = 0;
    // Each entry is a complete JSON object, written out unchanged.
    std::vector<std::string> components;
    std::vector<Obj> children;

    // Writes the object without a trailing newline, so the caller can put a comma or a line break
    // after it. Name and tag are not escaped and must not contain quotes or backslashes.
    std::string Json(int indent) const {
        std::string pad(static_cast<std::size_t>(indent), ' ');
        std::ostringstream o;
        o << pad << "{ \"name\": \"" << name << "\"";
        if (!tag.empty())
            o << ", \"tag\": \"" << tag << "\"";
        if (layer)
            o << ", \"layer\": " << layer;
        o << ", \"position\": " << Vec(px, py, pz);
        // Rotation and scale are written only when they differ from 0 and 1, which keeps the many
        // plain parts short; position is always written.
        if (rx != 0 || ry != 0 || rz != 0)
            o << ", \"rotation\": " << Vec(rx, ry, rz);
        if (sx != 1 || sy != 1 || sz != 1)
            o << ", \"scale\": " << Vec(sx, sy, sz);
        if (!components.empty()) {
            // The comma belongs to the optional block that follows, so the object stays valid JSON
            // whether or not it has components or children.
            o << ",\n" << pad << "  \"components\": [\n";
            for (std::size_t i = 0; i < components.size(); ++i) {
                // JSON allows no comma after the last element, hence the check for a next one.
                o << pad << "    " << components[i] << (i + 1 < components.size() ? ",\n" : "\n");
            }
            o << pad << "  ]";
        }
        if (!children.empty()) {
            o << ",\n" << pad << "  \"children\": [\n";
            for (std::size_t i = 0; i < children.size(); ++i) {
                // Children start four spaces deeper, matching the two levels opened here: the
                // "children" key and its list.
                o << children[i].Json(indent + 4) << (i + 1 < children.size() ? ",\n" : "\n");
            }
            o << pad << "  ]";
        }
        o << " }";
        return o.str();
    }
};

// A MeshRenderer component as JSON.
std::string Mesh(const std::string& shape, float x, float y, float z, const std::string& material,
                 const std::string& texture, bool isStatic, const std::string& extra = "") {
    // The first three fields are always present, so each optional one can begin with a comma. For
    // the same reason extra must be bare "key": value pairs with no comma at either end.
    std::string s = "{ \"type\": \"MeshRenderer\", \"fields\": { \"shape\": \"" + shape +
                    "\", \"size\": " + Vec(x, y, z) + ", \"material\": \"" + material + "\"";
    if (!texture.empty())
        s += ", \"texture\": \"" + texture + "\"";
    if (isStatic)
        s += ", \"isStatic\": true";
    if (!extra.empty())
        s += ", " + extra;
    return s + " } }";
}

Obj Part(const std::string& name, float x, float y, float z, std::string component) {
    Obj o;
    o.name = name;
    o.px = x;
    o.py = y;
    o.pz = z;
    o.components.push_back(std::move(component));
    return o;
}

// Here y is the axle height. Callers pass half the diameter, such as 0.9 for 1.8, so that the
// wheel touches the ground.
Obj Wheel(const std::string& name, float x, float y, float z, float diameter, float width) {
    Obj w = Part(name, x, y, z,
                 Mesh("Cylinder", diameter, width, diameter, "Builtin/Lit", "Tyre", false,
                      "\"segments\": 20"));
    // The cylinder's length is its y size, so a quarter turn about z lays the axle sideways, along
    // x. The hub is a child and turns with it, needing no rotation of its own.
    w.rz = 90;
    // The hub is 5% longer than the tyre is wide, so its ends stand out from the tyre's sides
    // instead of lying in the same plane.
    Obj hub = Part("Hub", 0, 0, 0,
                   Mesh("Cylinder", diameter * 0.5f, width * 1.05f, diameter * 0.5f, "Builtin/Lit",
                        "", false, "\"color\": [0.92, 0.72, 0.18], \"segments\": 16"));
    w.children.push_back(hub);
    return w;
}

// Positions below are local to the tractor, with its front towards +z, so moving or turning the
// root carries the wheels, smoke, trolley and engine sound along. A change of px or pz must be
// repeated in the TractorMarker object of FarmDemoScene, which is separate.
Obj Tractor() {
    Obj t;
    t.name = "Tractor";
    t.px = -7;
    t.pz = 0;
    t.ry = 235;
    const std::string paint = "TractorRed";
    t.children.push_back(
        Part("Body", 0, 1.15f, 0.2f, Mesh("Box", 1.5f, 0.9f, 3.2f, "Builtin/Lit", paint, false)));
    t.children.push_back(
        Part("Hood", 0, 1.75f, 1.1f, Mesh("Box", 1.1f, 0.5f, 1.6f, "Builtin/Lit", paint, false)));
    t.children.push_back(Part(
        "Grille", 0, 1.3f, 1.82f,
        Mesh("Box", 1.0f, 0.6f, 0.05f, "Builtin/Lit", "", false, "\"color\": [0.15, 0.15, 0.15]")));
    t.children.push_back(Part("CabFloor", 0, 1.65f, -0.75f,
                              Mesh("Box", 1.6f, 0.1f, 1.5f, "Builtin/Lit", paint, false)));
    t.children.push_back(Part("CabRoof", 0, 3.05f, -0.75f,
                              Mesh("Box", 1.75f, 0.12f, 1.65f, "Builtin/Lit", paint, false)));
    for (int i = 0; i < 4; ++i) {
        // The low bit of i picks the side and the high bit front or back, around the cab centre at
        // z -0.75. So i = 0 lands at (-0.75, -1.43) and i = 3 at (0.75, -0.07).
        float x = (i % 2 ? 0.75f : -0.75f), z = -0.75f + (i / 2 ? 0.68f : -0.68f);
        t.children.push_back(Part("Pillar", x, 2.35f, z,
                                  Mesh("Box", 0.08f, 1.3f, 0.08f, "Builtin/Lit", "", false,
                                       "\"color\": [0.12, 0.12, 0.12]")));
    }
    // The fourth colour value is the alpha; at 0.3 the seat behind the glass stays visible.
    t.children.push_back(Part("Glass", 0, 2.35f, -0.75f,
                              Mesh("Box", 1.45f, 1.25f, 1.3f, "Builtin/LitTransparent", "", false,
                                   "\"color\": [0.62, 0.82, 0.92, 0.3], \"castShadows\": false")));
    t.children.push_back(Part(
        "Seat", 0, 1.95f, -1.0f,
        Mesh("Box", 0.6f, 0.5f, 0.5f, "Builtin/Lit", "", false, "\"color\": [0.2, 0.2, 0.2]")));
    Obj exhaust = Part("Exhaust", 0.42f, 2.35f, 1.5f,
                       Mesh("Cylinder", 0.12f, 1.1f, 0.12f, "Builtin/Lit", "", false,
                            "\"color\": [0.1, 0.1, 0.1], \"segments\": 10"));
    Obj smoke = Part(
        "Smoke", 0, 0.6f, 0,
        "{ \"type\": \"ParticleSystem\", \"fields\": { \"emissionRate\": 6, \"startLifetime\": "
        "2.5, \"startSpeed\": 1.2, "
        "\"startSize\": 0.35, \"endSizeScale\": 3, \"shapeAngle\": 12, \"gravityModifier\": -0.02, "
        "\"startColor\": [0.35, 0.35, 0.35, 0.5], \"endColor\": [0.6, 0.6, 0.6, 0], \"texture\": "
        "\"Particle\", \"seed\": 3 } }");
    smoke.rx = -90;
    exhaust.children.push_back(smoke);
    t.children.push_back(exhaust);
    t.children.push_back(Wheel("RearWheelL", -1.05f, 0.9f, -0.7f, 1.8f, 0.55f));
    t.children.push_back(Wheel("RearWheelR", 1.05f, 0.9f, -0.7f, 1.8f, 0.55f));
    t.children.push_back(Wheel("FrontWheelL", -0.85f, 0.5f, 1.45f, 1.0f, 0.35f));
    t.children.push_back(Wheel("FrontWheelR", 0.85f, 0.5f, 1.45f, 1.0f, 0.35f));
    t.children.push_back(Part(
        "Hitch", 0, 0.8f, -1.7f,
        Mesh("Box", 0.2f, 0.2f, 0.8f, "Builtin/Lit", "", false, "\"color\": [0.15, 0.15, 0.15]")));
    // The trolley behind it.
    Obj trolley;
    trolley.name = "Trolley";
    // With this offset the drawbar, at local z 1.7 to 2.9, lies at -2.6 to -1.4 in tractor space
    // and overlaps the hitch at -2.1 to -1.3. Changing the offset by much pulls the two apart.
    trolley.pz = -4.3f;
    trolley.children.push_back(
        Part("Bed", 0, 1.1f, 0, Mesh("Box", 2.2f, 0.25f, 3.6f, "Builtin/Lit", "Trolley", false)));
    trolley.children.push_back(Part(
        "SideL", -1.05f, 1.55f, 0,
        Mesh("Box", 0.1f, 0.7f, 3.6f, "Builtin/Lit", "Trolley", false, "\"uvScale\": [2, 1]")));
    trolley.children.push_back(Part(
        "SideR", 1.05f, 1.55f, 0,
        Mesh("Box", 0.1f, 0.7f, 3.6f, "Builtin/Lit", "Trolley", false, "\"uvScale\": [2, 1]")));
    trolley.children.push_back(Part(
        "Front", 0, 1.55f, 1.75f, Mesh("Box", 2.2f, 0.7f, 0.1f, "Builtin/Lit", "Trolley", false)));
    trolley.children.push_back(Part(
        "Back", 0, 1.55f, -1.75f, Mesh("Box", 2.2f, 0.7f, 0.1f, "Builtin/Lit", "Trolley", false)));
    trolley.children.push_back(Part("Drawbar", 0, 0.85f, 2.3f,
                                    Mesh("Box", 0.15f, 0.15f, 1.2f, "Builtin/Lit", "", false,
                                         "\"color\": [0.15, 0.15, 0.15]")));
    trolley.children.push_back(Wheel("WheelL", -1.05f, 0.55f, -0.4f, 1.1f, 0.35f));
    trolley.children.push_back(Wheel("WheelR", 1.05f, 0.55f, -0.4f, 1.1f, 0.35f));
    // Sized to sit inside the trolley: its top is at 1.5 + 0.3 = 1.8, just under the side walls'
    // 1.9, and its width of 1.95 fits the 2.0 between them.
    Obj grain = Part("Grain", 0, 1.5f, 0,
                     Mesh("Box", 1.95f, 0.6f, 3.4f, "Builtin/Lit", "Wheat", false,
                          "\"uvScale\": [3, 3], \"color\": [1, 0.85, 0.55]"));
    trolley.children.push_back(grain);
    t.children.push_back(trolley);
    t.components.push_back(
        "{ \"type\": \"AudioSource\", \"fields\": { \"clip\": \"EngineHum\", \"loop\": true, "
        "\"volume\": 0.5, "
        "\"spatialBlend\": 1, \"minDistance\": 4, \"maxDistance\": 80, \"outputAudioMixerGroup\": "
        "\"Effects\" } }");
    return t;
}

// A field of crop plants in rows, each slightly turned and sized.
Obj Field(const std::string& name, float cx, float cz, int cols, int rows, float spacing,
          const std::string& crop, float height, int seed, const std::string& soil) {
    // Plants and soil are placed around the field's own centre, which cx and cz put into the
    // world.
    Obj f;
    f.name = name;
    f.px = cx;
    f.pz = cz;
    // The soil reaches past the plants by a fixed margin: 22 columns at 0.9 give 19.8 + 1.5 =
    // 21.3.
    float w = static_cast<float>(cols) * spacing + 1.5f,
          d = static_cast<float>(rows) * spacing + 1.5f;
    // Raised 0.02 above the ground plane at 0, so the two surfaces do not flicker through each
    // other. The texture repeats every 6 units whatever the field's size; 21.3 gives 3.55 repeats.
    f.children.push_back(
        Part("Soil", 0, 0.02f, 0,
             Mesh("Plane", w, 0, d, "Builtin/Lit", soil, true,
                  "\"segments\": 4, \"uvScale\": [" + Num(w / 6) + ", " + Num(d / 6) + "]")));
    // An empty crop name means bare soil, as for PloughField; height and seed then have no effect.
    if (crop.empty()) {
        return f;
    }
    Obj plants;
    plants.name = "Crops";
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            // Gives each plant a number of its own. The second argument of Hash, 1 to 4, then
            // draws separate values for x, z, height and turn, so these do not move in step.
            int i = r * cols + c;
            // Centres the row on 0, then shifts the plant by up to 0.15 either way. With 22
            // columns at 0.9, the first stands at -10.5 * 0.9 = -9.45 before the shift.
            float x = (static_cast<float>(c) - static_cast<float>(cols - 1) * 0.5f) * spacing +
                      (Hash(i, 1, seed) - 0.5f) * 0.3f;
            float z = (static_cast<float>(r) - static_cast<float>(rows - 1) * 0.5f) * spacing +
                      (Hash(i, 2, seed) - 0.5f) * 0.3f;
            // Between 85% and 115% of the given height; for 1.15 that is about 0.98 to 1.32. Half
            // of it becomes the plant's y, which keeps the foot on the ground.
            float h = height * (0.85f + 0.3f * Hash(i, 3, seed));
            Obj p = Part(
                "Crop", x, h * 0.5f, z,
                Mesh("Cross", spacing * 1.3f, h, spacing * 1.3f, "Builtin/LitCutout", crop, true));
            p.ry = Hash(i, 4, seed) * 90;
            p.tag = "Crop";
            // Set on each plant because the plants carry the meshes; the "Crops" parent stays on
            // layer 0.
            p.layer = kCropLayer;
            plants.children.push_back(p);
        }
    }
    f.children.push_back(plants);
    return f;
}

// Size depends on the index i alone, not on the position, so reordering the tree list in
// FarmDemoScene changes which tree is large.
Obj Tree(int i, float x, float z) {
    Obj t;
    t.name = "Tree";
    t.px = x;
    t.pz = z;
    // Ranges from 0.8 to 1.3. The sizes and offsets below are multiplied by it, so the parts keep
    // meeting: the trunk ends at 3 * s and the crown starts at 2.7 * s.
    float s = 0.8f + 0.5f * Hash(i, 1, 77);
    t.children.push_back(Part("Trunk", 0, 1.5f * s, 0,
                              Mesh("Cylinder", 0.45f * s, 3 * s, 0.45f * s, "Builtin/Lit", "Bark",
                                   true, "\"segments\": 10")));
    t.children.push_back(Part("Crown", 0, 4.2f * s, 0,
                              Mesh("Sphere", 3.4f * s, 3.0f * s, 3.4f * s, "Builtin/Lit", "Leaves",
                                   true, "\"segments\": 16, \"uvScale\": [3, 2]")));
    t.children.push_back(Part("Top", 0.3f * s, 5.4f * s, 0.2f * s,
                              Mesh("Sphere", 2.2f * s, 2.0f * s, 2.2f * s, "Builtin/Lit", "Leaves",
                                   true, "\"segments\": 12, \"uvScale\": [2, 2]")));
    return t;
}

Obj Fence(const std::string& name, float x0, float z0, float x1, float z1) {
    Obj f;
    f.name = name;
    float len = std::sqrt((x1 - x0) * (x1 - x0) + (z1 - z0) * (z1 - z0));
    // Posts stand roughly 2.5 apart. The fence must be at least 2.5 long to get two posts, as the
    // spacing below divides by posts - 1.
    int posts = static_cast<int>(len / 2.5f) + 1;
    f.px = x0;
    f.pz = z0;
    // The angle is measured from +z, so after this turn the fence runs along its local z axis:
    // FenceWest gets 0 degrees and FenceNorth 90.
    f.ry = std::atan2(x1 - x0, z1 - z0) * 180.0f / 3.14159265f;
    for (int i = 0; i < posts; ++i) {
        // Stretches the gaps so that the last post stands exactly at the end. A length of 42 gives
        // 17 posts, 42 / 16 = 2.625 apart.
        float t = static_cast<float>(i) * len / static_cast<float>(posts - 1);
        f.children.push_back(
            Part("Post", 0, 0.6f, t, Mesh("Box", 0.14f, 1.2f, 0.14f, "Builtin/Lit", "Wood", true)));
    }
    // Two rails, each one box over the full length and centred at half of it.
    for (float y : {0.5f, 1.0f}) {
        f.children.push_back(Part("Rail", 0, y, len * 0.5f,
                                  Mesh("Box", 0.06f, 0.12f, len, "Builtin/Lit", "Wood", true,
                                       "\"uvScale\": [" + Num(len / 3) + ", 1]")));
    }
    return f;
}

Obj StorageHouse() {
    Obj h;
    h.name = "StorageHouse";
    h.px = -24;
    h.pz = 16;
    h.ry = 10;
    h.children.push_back(
        Part("Walls", 0, 2.75f, 0,
             Mesh("Box", 10, 5.5f, 8, "Builtin/Lit", "Wall", true, "\"uvScale\": [3, 2]")));
    // 6.6 is the top of the walls, 5.5, plus half the roof's height of 2.2.
    Obj roof = Part("Roof", 0, 6.6f, 0,
                    Mesh("Roof", 11, 2.2f, 9, "Builtin/Lit", "Roof", true, "\"uvScale\": [4, 2]"));
    h.children.push_back(roof);
    // The wall face is at z = -4, half the depth of 8. The door's centre lies just beyond it, so
    // its front shows, and the sign at -4.1 is further out than the door.
    h.children.push_back(Part("Door", 0, 1.8f, -4.02f,
                              Mesh("Box", 3.6f, 3.6f, 0.1f, "Builtin/Lit", "Wood", true,
                                   "\"uvScale\": [2, 2], \"color\": [0.75, 0.5, 0.35]")));
    Obj sign = Part("Sign", 0, 4.4f, -4.1f,
                    "{ \"type\": \"TextMesh\", \"fields\": { \"text\": \"GRAIN STORE\", "
                    "\"lineHeight\": 0.7, \"color\": [0.35, 0.18, 0.1] } }");
    h.children.push_back(sign);
    return h;
}

// The texture repeats every 8 units, so a size of 320 gives 40 repeats. Different seeds are passed
// so that the three ranges can differ in shape.
Obj Hills(const std::string& name, float x, float y, float z, float size, float height, int seed) {
    Obj o =
        Part(name, x, y, z,
             Mesh("Terrain", size, height, size, "Builtin/Lit", "Grass", true,
                  "\"segments\": 32, \"castShadows\": false, \"seed\": " + std::to_string(seed) +
                      ", \"uvScale\": [" + Num(size / 8) + ", " + Num(size / 8) + "]"));
    return o;
}

}  // namespace

// Returns the whole scene as one JSON document with a single "objects" list, in the order the
// objects are added below.
std::string FarmDemoScene() {
    std::vector<Obj> objects;
    Obj cam;
    cam.name = "Main Camera";
    cam.tag = "MainCamera";
    cam.px = -21;
    cam.py = 8.5f;
    cam.pz = -19;
    cam.rx = 17;
    cam.ry = 40;
    // The mask has every bit set except the marker layer's: ~(1 << 8) is -257, which keeps the
    // minimap marker out of the main view.
    cam.components = {
        "{ \"type\": \"Camera\", \"fields\": { \"fieldOfView\": 55, \"farClipPlane\": 900, "
        "\"cullingMask\": " +
            std::to_string(~(1 << kMarkerLayer)) + " } }",
        "{ \"type\": \"AudioListener\" }"};
    objects.push_back(cam);

    Obj sun;
    sun.name = "Sun";
    sun.rx = 42;
    sun.ry = 35;
    sun.components = {
        "{ \"type\": \"Light\", \"fields\": { \"shadows\": \"Soft\", \"shadowStrength\": 0.75 } }"};
    objects.push_back(sun);

    Obj env;
    env.name = "Environment";
    env.components = {"{ \"type\": \"RenderSettings\" }",
                      "{ \"type\": \"AudioSource\", \"fields\": { \"clip\": "
                      "\"Sounds/Music/Background Music\", \"loop\": true, "
                      "\"volume\": 0.6, \"outputAudioMixerGroup\": \"Music\" } }"};
    objects.push_back(env);

    objects.push_back(
        Part("Ground", 0, 0, 0,
             Mesh("Plane", 500, 0, 500, "Builtin/Lit", "Grass", true,
                  "\"segments\": 10, \"uvScale\": [90, 90], \"castShadows\": false")));
    objects.push_back(Hills("HillsNorth", 0, -2, 330, 320, 40, 5));
    objects.push_back(Hills("HillsEast", 330, -2, 40, 320, 32, 9));
    objects.push_back(Hills("HillsWest", -330, -2, 60, 320, 36, 13));
    // Lies 0.03 above the ground plane, for the same reason as the fields' soil.
    Obj road = Part("Road", -14, 0.03f, 0,
                    Mesh("Plane", 6, 0, 220, "Builtin/Lit", "Road", true,
                         "\"segments\": 4, \"uvScale\": [1, 36]"));
    objects.push_back(road);

    // Each field passes its own seed, so wheat and rice do not share one pattern of shifts and
    // turns.
    objects.push_back(Field("WheatField", 6, 8, 22, 16, 0.9f, "Wheat", 1.15f, 1, "Soil"));
    objects.push_back(Field("RiceField", 6, -14, 18, 10, 0.9f, "Rice", 0.8f, 2, "Soil"));
    objects.push_back(Field("PloughField", 30, -2, 16, 30, 0.9f, "", 0, 3, "SoilPloughed"));
    objects.push_back(Tractor());
    objects.push_back(StorageHouse());
    objects.push_back(Fence("FenceWest", -4.5f, -22, -4.5f, 20));
    objects.push_back(Fence("FenceNorth", -4.5f, 20, 20, 20));
    const float trees[][2] = {{-32, 30},  {-38, 22}, {-30, 44}, {-12, 40}, {2, 38},
                              {18, 36},   {44, 30},  {48, 8},   {46, -20}, {-36, -6},
                              {-40, -24}, {24, -30}, {-26, -36}};
    int i = 0;
    for (const auto& t : trees) {
        // The running index gives each tree its own size from Hash.
        objects.push_back(Tree(i++, t[0], t[1]));
    }
    Obj farmer;
    farmer.name = "Farmer";
    farmer.px = -10.5f;
    farmer.pz = -7;
    farmer.ry = 40;
    farmer.children.push_back(Part(
        "Legs", 0, 0.45f, 0,
        Mesh("Box", 0.45f, 0.9f, 0.3f, "Builtin/Lit", "", false, "\"color\": [0.2, 0.3, 0.6]")));
    farmer.children.push_back(Part(
        "Shirt", 0, 1.25f, 0,
        Mesh("Box", 0.55f, 0.7f, 0.35f, "Builtin/Lit", "", false, "\"color\": [0.8, 0.25, 0.2]")));
    farmer.children.push_back(Part("Head", 0, 1.8f, 0,
                                   Mesh("Sphere", 0.34f, 0.38f, 0.34f, "Builtin/Lit", "", false,
                                        "\"color\": [0.95, 0.75, 0.6]")));
    farmer.children.push_back(Part("Hat", 0, 2.02f, 0,
                                   Mesh("Cylinder", 0.62f, 0.06f, 0.62f, "Builtin/Lit", "", false,
                                        "\"color\": [0.85, 0.7, 0.35]")));
    farmer.children.push_back(
        Part("Name", 0, 2.55f, 0,
             "{ \"type\": \"TextMesh\", \"fields\": { \"text\": \"Farmer\", \"lineHeight\": 0.45, "
             "\"faceCamera\": true, \"color\": [1, 1, 1] } }"));
    objects.push_back(farmer);

    // The map camera draws the farm from above into the picture "Minimap"; markers live
    // on layer 8, which only it sees.
    Obj map;
    map.name = "MapCamera";
    // Looks straight down from 120, well within its far plane of 300. Its mask, ~(1 << 9) or -513,
    // drops the crop layer but keeps the marker layer.
    map.py = 120;
    map.rx = 90;
    map.components = {
        "{ \"type\": \"Camera\", \"fields\": { \"orthographic\": true, \"orthographicSize\": 45, "
        "\"depth\": -1, "
        "\"clearFlags\": \"SolidColor\", \"backgroundColor\": [0.25, 0.4, 0.2], \"farClipPlane\": "
        "300, "
        "\"targetTexture\": \"Minimap\", \"targetWidth\": 256, \"targetHeight\": 256, "
        "\"cullingMask\": " +
        std::to_string(~(1 << kCropLayer)) + " } }"};
    objects.push_back(map);
    // Repeats the tractor's x and z by hand. It is a top-level object and not a child of the
    // tractor, so the two places have to be changed together.
    Obj marker = Part(
        "TractorMarker", -7, 3, 0,
        "{ \"type\": \"SpriteRenderer\", \"fields\": { \"sprite\": \"Marker\", \"size\": [8, 8], "
        "\"billboard\": \"FaceCamera\", \"color\": [1, 0.85, 0.1] } }");
    marker.layer = kMarkerLayer;
    objects.push_back(marker);

    std::ostringstream o;
    o << "{\n  \"objects\": [\n";
    for (std::size_t k = 0; k < objects.size(); ++k) {
        // Objects are indented by 4 to sit inside the list, with a comma after all but the last.
        o << objects[k].Json(4) << (k + 1 < objects.size() ? ",\n" : "\n");
    }
    o << "  ]\n}\n";
    return o.str();
}

}  // namespace assetgen
