/*
 * Builds the fixed parts of the farm scene as J trees: cameras, sun and music, the land with all
 * that stands on it, and the named materials. Helpers in the unnamed namespace each return one
 * finished piece, measured from its own origin, and the public functions place those pieces at set
 * coordinates. Cameras and Lighting return arrays of objects, Landscape returns one tree with
 * groups nested by Child, and Materials returns name and value pairs. The functions keep no state
 * between calls, so their order is free. Fences and border walls both derive from the kFarm
 * limits, so moving a limit moves the two together.
 */
#include <cmath>
#include <string>
#include <vector>

#include "Farm.h"
#include "Layout.h"

namespace farmgen {
namespace {

// Needed by Fence to turn the radians of atan2 into the degrees that rotations here are given in.
constexpr float kPi = 3.14159265f;

// The index i feeds Hash to vary the size, so a tree's scale depends on its place in the caller's
// list and not on its position. Every height, offset and size is multiplied by s, which keeps the
// proportions and the overlaps. With s = 1 the trunk is 3 high, the crown is centred at 4.2 and
// the smaller top at 5.4.
J Tree(int i, float x, float z) {
    J t = Obj("Tree", {x, 0, z});
    float s = 0.8f + 0.5f * Hash(i, 1, 77);
    Look bark = Tex("Bark", true);
    bark.extra = {{"segments", 8}};
    Child(t, Part("Trunk", {0, 1.5f * s, 0}, "Cylinder", {0.45f * s, 3 * s, 0.45f * s}, bark));
    Look leaves = Tex("Leaves", true);
    leaves.extra = {{"segments", 12}, {"uvScale", Vec2(3, 2)}};
    Child(t, Part("Crown", {0, 4.2f * s, 0}, "Sphere", {3.4f * s, 3.0f * s, 3.4f * s}, leaves));
    Child(t, Part("Top", {0.3f * s, 5.4f * s, 0.2f * s}, "Sphere", {2.2f * s, 2.0f * s, 2.2f * s},
                  leaves));
    return t;
}

// The object stands at the first end and is turned so that its local z axis runs to the second;
// posts and rails then need only a distance along z. The run must be at least 3 units long,
// because the spacing is divided by posts - 1.
J Fence(const std::string& name, float x0, float z0, float x1, float z1) {
    float len = std::sqrt((x1 - x0) * (x1 - x0) + (z1 - z0) * (z1 - z0));
    // The x difference goes first in atan2 because yaw is measured from the z axis: a fence
    // towards +x gets 90 degrees, one towards -z gets 180.
    J f = Obj(name, {x0, 0, z0}, {0, std::atan2(x1 - x0, z1 - z0) * 180.0f / kPi, 0});
    // Rounds down to whole gaps of 3 and adds the closing post. The gaps are then stretched to
    // fill the run: 22 units give 8 posts, 22 / 7 or about 3.14 apart, with the last exactly at
    // the end.
    int posts = static_cast<int>(len / 3.0f) + 1;
    for (int i = 0; i < posts; ++i) {
        float t = static_cast<float>(i) * len / static_cast<float>(posts - 1);
        Child(f, Part("Post", {0, 0.6f, t}, "Box", {0.14f, 1.2f, 0.14f}, Tex("Wood", true)));
    }
    // Two rails, each a single box over the full length, centred halfway because the origin is at
    // one end. The texture scale follows the length, so the wood grain is not stretched on long
    // fences.
    for (float y : {0.5f, 1.0f}) {
        Look rail = Tex("Wood", true);
        rail.extra = {{"uvScale", Vec2(len / 3, 1)}};
        Child(f, Part("Rail", {0, y, len * 0.5f}, "Box", {0.06f, 0.12f, len}, rail));
    }
    return f;
}

// Length runs along z at yaw 0 and along x at yaw 90. The height in centre is ignored: roads lie
// at 0.03, just above the ground at 0, so the two surfaces do not flicker. Repeating the texture
// length / width times keeps its tiles square.
J Road(const std::string& name, V3 centre, float width, float length, float yaw) {
    Look l = Tex("Road", true);
    l.extra = {{"segments", 2}, {"uvScale", Vec2(1, length / width)}, {"castShadows", false}};
    J r = Part(name, {centre.x, 0.03f, centre.z}, "Plane", {width, 0, length}, l, {0, yaw, 0});
    return r;
}

// A house: walls, pitched roof, a door and windows; `sign` above the door when set.
J Building(const std::string& name, V3 pos, float yaw, V3 size, const std::string& wall,
           J wallColour, const std::string& sign = "") {
    // The origin is at ground level in the middle of the house, and the front is the local -z
    // side, where door, windows and sign go.
    J h = Obj(name, pos, {0, yaw, 0});
    Look w = Tex(wall, true);
    w.color = wallColour;
    w.extra = {{"uvScale", Vec2(size.x / 4, size.y / 3)}};
    Child(h, Part("Walls", {0, size.y * 0.5f, 0}, "Box", size, w));
    Look roof = Tex("Roof", true);
    roof.extra = {{"uvScale", Vec2(size.x / 3, 2)}};
    // The centre is raised by half the roof's height so that its base meets the wall tops. Walls 6
    // high and 9 deep give a roof 2.52 high, centred at 7.26. The extra 1 in width and depth makes
    // eaves of 0.5 on each side.
    Child(h, Part("Roof", {0, size.y + size.z * 0.14f, 0}, "Roof",
                  {size.x + 1, size.z * 0.28f, size.z + 1}, roof));
    Look door = Tex("Wood", true);
    door.color = Rgb(0.75f, 0.5f, 0.35f);
    // Centred 0.03 outside the wall face, so the 0.1 thick box stands out by 0.08 and its back
    // stays sunk in the wall. The windows use the same offset.
    Child(h, Part("Door", {0, 1.4f, -size.z * 0.5f - 0.03f}, "Box", {2.2f, 2.8f, 0.1f}, door));
    Look glass = Col(Rgb(0.55f, 0.75f, 0.9f), true);
    for (float x : {-size.x * 0.3f, size.x * 0.3f}) {
        Child(h, Part("Window", {x, size.y * 0.55f, -size.z * 0.5f - 0.03f}, "Box",
                      {1.4f, 1.2f, 0.08f}, glass));
    }
    if (!sign.empty()) {
        // Sits further out than the door and the glass. The height is capped at 4.2 but drops for
        // low walls: 4 high walls put it at 3.4, still above the 2.8 door.
        J s = Obj("Sign", {0, std::min(size.y - 0.6f, 4.2f), -size.z * 0.5f - 0.12f});
        Comp(s, "TextMesh",
             {{"text", sign}, {"lineHeight", 0.7}, {"color", Rgb(0.3f, 0.15f, 0.08f)}});
        Child(h, s);
    }
    return h;
}

// The roll of 90 degrees lays the cylinder on its side, so pos.y must be half its 1.5 diameter for
// it to rest on the ground. Hash only varies the yaw.
J HayBale(int i, V3 pos) {
    Look l = Tex("Wheat", true);
    l.color = Rgb(0.95f, 0.8f, 0.45f);
    l.extra = {{"segments", 14}};
    return Part("HayBale", pos, "Cylinder", {1.5f, 1.4f, 1.5f}, l, {0, Hash(i, 5, 9) * 180, 90});
}

// Faces local +z, where the head is, the opposite of a building's front. The origin is on the
// ground between the legs.
J Animal(const std::string& name, V3 pos, float yaw, J colour) {
    J a = Obj(name, pos, {0, yaw, 0});
    Child(a, Part("Body", {0, 0.9f, 0}, "Box", {0.8f, 0.7f, 1.5f}, Col(colour, true)));
    Child(a, Part("Head", {0, 1.25f, 0.9f}, "Box", {0.45f, 0.45f, 0.5f}, Col(colour, true)));
    // k % 2 picks the side and k / 2 the end: k = 1 is the right side at the back, k = 2 the left
    // side at the front. The legs reach up to 0.6 and the body starts at 0.55, so no gap shows.
    for (int k = 0; k < 4; ++k) {
        Child(a, Part("Leg", {k % 2 ? 0.28f : -0.28f, 0.3f, k / 2 ? 0.5f : -0.5f}, "Box",
                      {0.15f, 0.6f, 0.15f}, Col(Rgb(0.25f, 0.2f, 0.18f), true)));
    }
    return a;
}

// The texture scale grows with size, one repeat per 8 units, so hills of different size show the
// same grain. A different seed is passed for each range.
J Hills(const std::string& name, V3 pos, float size, float height, int seed) {
    Look l = Tex("Grass", true);
    l.extra = {{"segments", 24},
               {"castShadows", false},
               {"seed", seed},
               {"uvScale", Vec2(size / 8, size / 8)}};
    return Part(name, pos, "Terrain", {size, height, size}, l);
}

}  // namespace

J Cameras() {
    J all = J::array();
    J main = Obj("Main Camera", {0, 6, -18}, {20, -10, 0});
    Tag(main, "MainCamera");
    // The mask has every layer bit set except the marker layer's, which keeps the map markers out
    // of the normal view.
    Comp(main, "Camera",
         {{"fieldOfView", 55}, {"farClipPlane", 700}, {"cullingMask", ~(1 << kMarkerLayer)}});
    Comp(main, "AudioListener");
    // Targets are scene paths, so an object named Farmer must exist at the root; the map camera
    // relies on the same path.
    Comp(main, "CameraOrbit",
         {{"target", "/Farmer"}, {"distance", 11}, {"maxDistance", 20}, {"minDistance", 2}});
    all.push_back(main);

    J drive = Obj("DrivingCamera", {24, 5, -10});
    // Starts switched off, leaving the view to the main camera. It carries no AudioListener, as
    // the main camera already has one.
    Inactive(drive);
    Comp(drive, "Camera",
         {{"fieldOfView", 60},
          {"farClipPlane", 700},
          {"depth", 1},
          {"cullingMask", ~(1 << kMarkerLayer)}});
    // Backing up to a hitch, the view rises and looks at the ground behind the tractor.
    Comp(drive, "ChaseCamera",
         {{"distance", 11},
          {"height", 5},
          {"rotationDamping", 2.5},
          {"reverseHeight", 3.5},
          {"reverseLookBack", 5}});
    all.push_back(drive);

    // The map camera draws the farm from above into the picture "Minimap"; the crop plants
    // are left out (the soil of the fields shows), the markers are drawn only here.
    J map = Obj("MapCamera", {0, 120, 0}, {90, 0, 0});
    // An orthographicSize of 60 is half the visible height, so the square picture covers 120 by
    // 120 units, a little over 2 pixels per unit. The depth of -1 orders this camera before the
    // driving camera's 1.
    Comp(map, "Camera",
         {{"orthographic", true},
          {"orthographicSize", 60},
          {"depth", -1},
          {"clearFlags", "SolidColor"},
          {"backgroundColor", Rgb(0.25f, 0.4f, 0.2f)},
          {"farClipPlane", 300},
          {"targetTexture", "Minimap"},
          {"targetWidth", 256},
          {"targetHeight", 256},
          {"cullingMask", ~(1 << kCropLayer)}});
    // The height repeats the starting y of 120; change both together, and keep farClipPlane above
    // it or the ground drops out of the picture.
    Comp(map, "CamSmoothFollow",
         {{"target", "/Farmer"},
          {"distance", 0.5},
          {"height", 120},
          {"targetHeightRatio", 0},
          {"heightDamping", 4},
          {"rotationDamping", 2},
          {"followVelocity", true}});
    all.push_back(map);
    return all;
}

J Lighting() {
    J all = J::array();
    J sun = Obj("Sun", {}, {42, 35, 0});
    Comp(sun, "Light", {{"shadows", "Soft"}, {"shadowStrength", 0.75}});
    all.push_back(sun);
    J env = Obj("Environment");
    Comp(env, "RenderSettings");
    Comp(env, "AudioSource",
         {{"clip", "Sounds/Music/Background Music"},
          {"loop", true},
          {"volume", 0.5},
          {"outputAudioMixerGroup", "Music"}});
    all.push_back(env);
    return all;
}

J Landscape() {
    J land = Obj("Landscape");
    {
        Look l = Tex("Grass", true);
        // The meadow runs on past the hills on every side, so the land beyond the fences
        // is land as far as the eye goes.
        l.extra = {{"segments", 16}, {"uvScale", Vec2(256, 256)}, {"castShadows", false}};
        J ground = Part("Ground", {}, "Plane", {1400, 0, 1400}, l);
        // The plane has no thickness, so the collider is a slab 1 deep, lowered by half of that to
        // bring its top face level with the visible ground at 0.
        Comp(ground, "BoxCollider", BoxCollider({1400, 1, 1400}, {0, -0.5f, 0}));
        Child(land, ground);
    }
    // The ranges are sunk by 2, so their low edges go under the ground plane instead of ending in
    // a visible rim.
    Child(land, Hills("HillsNorth", {0, -2, 420}, 420, 45, 5));
    Child(land, Hills("HillsEast", {420, -2, 40}, 420, 34, 9));
    Child(land, Hills("HillsWest", {-420, -2, 60}, 420, 38, 13));
    Child(land, Hills("HillsSouth", {0, -2, -400}, 420, 30, 21));

    J roads = Obj("Roads");
    // Centre and length give the extent: this road covers x from -160 to 180, and YardLane covers
    // z from -28 to 0.
    Child(roads, Road("MainRoad", {10, 0, kMainRoadZ}, kRoadWidth, 340, 90));
    Child(roads, Road("YardLane", {12, 0, -14}, kRoadWidth, 28, 0));
    Child(roads, Road("FieldRoad", {0, 0, 80}, kRoadWidth, 170, 0));
    Child(roads, Road("FieldCrossRoad", {0, 0, 72.5f}, kRoadWidth, 220, 90));
    Child(roads, Road("FieldCrossRoadNorth", {0, 0, 117.5f}, kRoadWidth, 220, 90));
    Child(roads, Road("StoreRoad", {-86, 0, -2}, kRoadWidth, 40, 90));
    Child(roads, Road("TownRoad", {150, 0, 1}, kRoadWidth, 58, 0));
    Child(roads, Road("HillRoad", {110, 0, 50}, kRoadWidth, 90, 0));
    Child(land, roads);

    // The yard: a gravel square with the farmhouse and the barn north-east of it.
    {
        Look l = Tex("Road", true);
        l.color = Rgb(0.85f, 0.8f, 0.7f);
        l.extra = {{"segments", 2}, {"uvScale", Vec2(8, 3)}, {"castShadows", false}};
        // Lies at 0.025, between the ground and the roads at 0.03, so YardLane stays visible where
        // it runs into the gravel.
        Child(land, Part("Yard", {21, 0.025f, -1}, "Plane", {100, 0, 12}, l));
    }
    Child(land,
          Building("Farmhouse", {-118, 0, -50}, 90, {12, 6, 9}, "Wall", Rgb(1, 0.95f, 0.85f)));
    Child(land,
          Building("Barn", {118, 0, -78}, 0, {14, 7, 10}, "Wood", Rgb(0.75f, 0.25f, 0.2f), "BARN"));
    Child(land, Building("StorageHouse", kStorageHouse, 180, {14, 7, 11}, "Wall", Rgb(1, 1, 1),
                         "GRAIN STORE"));
    // Town east of the farm.
    const struct {
        const char* name;
        V3 pos;
        float yaw;
        V3 size;
        float r, g, b;
        // Leave this as an empty string for a house without a sign. It must not be null, since
        // Building takes a std::string made from it.
        const char* sign;
    } houses[] = {
        {"Market", {164, 0, -40}, -90, {16, 7, 12}, 0.95f, 0.85f, 0.6f, "CITY MARKET"},
        {"Shop", {166, 0, -12}, -90, {10, 6, 10}, 0.8f, 0.9f, 1.0f, ""},
        {"TownHall", {170, 0, 12}, -90, {12, 9, 12}, 0.95f, 0.95f, 0.9f, ""},
        {"WoolHouse", {164, 0, 40}, -90, {12, 6, 10}, 0.9f, 0.8f, 0.95f, "WOOL BUYERS"},
        {"Houses1", {130, 0, -48}, 0, {9, 6, 8}, 1.0f, 0.8f, 0.7f, ""},
        {"Houses2", {186, 0, -28}, -90, {9, 6, 8}, 0.85f, 1.0f, 0.8f, ""},
        {"HillMarket", {124, 0, 100}, -90, {12, 6, 10}, 0.9f, 0.9f, 0.7f, "HILL MARKET"},
        {"Dairy", {50, 0, -74}, 0, {14, 6, 9}, 1.0f, 1.0f, 1.0f, "DAIRY FARM"},
        {"Nursery", {16, 0, -74}, 0, {10, 4, 8}, 0.8f, 1.0f, 0.8f, "NURSERY"},
        {"Mill", {-16, 0, -74}, 0, {10, 7, 8}, 0.95f, 0.9f, 0.8f, "MILL"},
        {"HayShed", {-48, 0, -74}, 0, {12, 5, 8}, 0.8f, 0.6f, 0.4f, ""},
        {"Stable", {-80, 0, -74}, 0, {12, 5, 8}, 0.75f, 0.3f, 0.25f, ""},
        {"ShearingShed", {84, 0, -74}, 0, {12, 5, 8}, 0.85f, 0.85f, 0.85f, "SHEARING"},
    };
    for (const auto& h : houses) {
        Child(land, Building(h.name, h.pos, h.yaw, h.size, "Wall", Rgb(h.r, h.g, h.b), h.sign));
    }
    // Hay bales by the hay shed, animals by the stable and sheep by the shearing shed.
    J deco = Obj("Props");
    // Two rows of three: i % 3 is the column and i / 3 the row, so bale 4 lies at x = -54.8, z =
    // -70. The y of 0.75 is the bale's radius.
    for (int i = 0; i < 6; ++i) {
        Child(deco, HayBale(i, {-58.0f + 3.2f * static_cast<float>(i % 3), 0.75f,
                                -68.0f - 2.0f * static_cast<float>(i / 3)}));
    }
    // Cows and sheep pass different second arguments to Hash, so that a cow and a sheep with the
    // same i need not face the same way.
    for (int i = 0; i < 4; ++i) {
        Child(deco, Animal("Cow", {-92.0f + 4.0f * static_cast<float>(i), 0, -66},
                           Hash(i, 3, 4) * 360, Rgb(0.55f, 0.35f, 0.2f)));
        Child(deco, Animal("Sheep", {96.0f + 3.0f * static_cast<float>(i), 0, -66},
                           Hash(i, 4, 4) * 360, Rgb(0.95f, 0.95f, 0.92f)));
    }
    Child(land, deco);

    // The farm's border: a fence all round, and along it a wall no vehicle or farmer
    // passes (the fence shows where the farm ends; the wall keeps everyone in).
    J fences = Obj("Fences");
    Child(fences, Fence("FenceWest", kFarmMinX, kFarmMinZ, kFarmMinX, kFarmMaxZ));
    Child(fences, Fence("FenceNorth", kFarmMinX, kFarmMaxZ, kFarmMaxX, kFarmMaxZ));
    Child(fences, Fence("FenceSouth", kFarmMinX, kFarmMinZ, kFarmMaxX, kFarmMinZ));
    Child(fences, Fence("FenceEast", kFarmMaxX, kFarmMinZ, kFarmMaxX, kFarmMaxZ));
    {
        J walls = Obj("BorderWalls");
        const float w = kFarmMaxX - kFarmMinX, d = kFarmMaxZ - kFarmMinZ;
        const float cx = (kFarmMinX + kFarmMaxX) * 0.5f, cz = (kFarmMinZ + kFarmMaxZ) * 0.5f;
        // Each wall is 1 thick and centred 0.5 outside the limit, which puts its inner face on the
        // fence line. The added 2 in length carries it 1 past both ends, so the corners close
        // without a gap. Centre 2 and height 4 make it stand from 0 to 4.
        const struct {
            const char* name;
            V3 centre, size;
        } sides[] = {{"West", {kFarmMinX - 0.5f, 2, cz}, {1, 4, d + 2}},
                     {"East", {kFarmMaxX + 0.5f, 2, cz}, {1, 4, d + 2}},
                     {"South", {cx, 2, kFarmMinZ - 0.5f}, {w + 2, 4, 1}},
                     {"North", {cx, 2, kFarmMaxZ + 0.5f}, {w + 2, 4, 1}}};
        for (const auto& side : sides) {
            J wall = Obj(std::string("Wall") + side.name, side.centre);
            // The wall object gets a collider and no visible part. The collider needs no offset
            // because the object itself is at the wall's centre.
            Comp(wall, "BoxCollider", BoxCollider(side.size, {}));
            Child(walls, wall);
        }
        Child(fences, walls);
    }
    Child(fences, Fence("PaddockWest", -96, -62, -96, -84));
    Child(fences, Fence("PaddockEast", 100, -62, 100, -84));
    Child(land, fences);

    // Trees along the edges of the farm, clear of every road and field.
    J trees = Obj("Trees");
    const float spots[][2] = {{-120, -80}, {-122, -40}, {-124, 30},  {-122, 70}, {-120, 110},
                              {-122, 150}, {-60, 162},  {-20, 164},  {20, 162},  {60, 164},
                              {100, 160},  {124, 150},  {-100, -84}, {-30, -86}, {34, -86},
                              {110, -86},  {124, -60},  {196, -50},  {198, 0},   {196, 50},
                              {140, 80},   {-134, 0},   {-108, 40},  {124, 120}};
    // Counts along the spots to vary the tree sizes. Adding a spot in the middle shifts the index
    // of all later trees and so may change their sizes; append at the end to leave them as they
    // are.
    int i = 0;
    for (const auto& t : spots) {
        Child(trees, Tree(i++, t[0], t[1]));
    }
    Child(land, trees);
    return land;
}

std::vector<std::pair<std::string, J>> Materials() {
    // All crop states share one texture and differ by the colour alone. Cutout drops the
    // transparent parts of the picture, and doubleSided keeps flat plants visible from behind.
    auto crop = [](const std::string& texture, J colour) {
        J m;
        m["type"] = "Material";
        m["fields"] = {{"mainTexture", texture},
                       {"color", std::move(colour)},
                       {"renderMode", "Cutout"},
                       {"doubleSided", true}};
        return m;
    };
    // Sets the texture and no colour; the blue and green trolleys add their colour to the returned
    // fields before being stored.
    auto paint = [](const std::string& texture) {
        J m;
        m["type"] = "Material";
        m["fields"] = {{"mainTexture", texture}};
        return m;
    };
    std::vector<std::pair<std::string, J>> out;
    // White leaves the texture's own colours unchanged, so this is the untinted crop that the
    // other states vary.
    out.emplace_back("FarmCrop", crop("Wheat", Rgba(1, 1, 1, 1)));
    out.emplace_back("FarmCropYoung", crop("Wheat", Rgba(0.62f, 0.7f, 0.35f, 1)));
    out.emplace_back("FarmCropWatered", crop("Wheat", Rgba(0.45f, 0.95f, 0.45f, 1)));
    out.emplace_back("FarmCropPest", crop("Wheat", Rgba(0.75f, 0.6f, 0.3f, 1)));
    out.emplace_back("FarmCropSprayed", crop("Wheat", Rgba(0.7f, 1, 0.6f, 1)));
    out.emplace_back("FarmCropSown", crop("Wheat", Rgba(0.6f, 0.85f, 0.4f, 1)));
    {
        J m;
        m["type"] = "Material";
        // J::array states outright that colors is a list, here with a single name and value entry.
        m["fields"] = {
            {"mainTexture", "Particle"},
            {"renderMode", "Transparent"},
            {"unlit", true},
            {"colors", J::array({{{"name", "_TintColor"}, {"value", Rgba(1, 0.4392157f, 0, 1)}}})}};
        out.emplace_back("FarmGrainParticles", m);
    }
    out.emplace_back("FarmHarvesterPaint", paint("HarvesterYellow"));
    out.emplace_back("FarmCutterPaint", paint("HarvesterYellow"));
    out.emplace_back("FarmTrolleyRed", paint("Trolley"));
    {
        J m = paint("Trolley");
        m["fields"]["color"] = Rgba(0.6f, 0.75f, 1, 1);
        out.emplace_back("FarmTrolleyBlue", m);
    }
    {
        J m = paint("Trolley");
        m["fields"]["color"] = Rgba(0.6f, 1, 0.6f, 1);
        out.emplace_back("FarmTrolleyGreen", m);
    }
    return out;
}

}  // namespace farmgen
