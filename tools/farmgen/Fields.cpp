/*
 * Builds four of the scene's top objects as JSON: the fields with their crops, the places to drive
 * to, the arrows and the map points. Small helpers each return one finished object, and the four
 * public functions hang these under a named parent. Positions come from shared layout constants,
 * so soil, crops, arrows and map points follow a plot when it moves. Components refer to other
 * objects by name or path in plain strings, so names, child order and the numbering of arrows and
 * map points are part of the result and must be changed with care.
 */
#include <string>
#include <vector>

#include "Farm.h"
#include "Layout.h"

namespace farmgen {
namespace {

J Soil(const Plot& p, const std::string& texture) {
    Look l = Tex(texture, true);
    // The plane reaches 1 unit beyond the plot on each side, and the texture repeats every 6
    // units: a width of 40 gives 42 / 6 = 7 repeats.
    l.extra = {{"segments", 4},
               {"uvScale", Vec2((p.width + 2) / 6, (p.length + 2) / 6)},
               {"castShadows", false}};
    J s = Part(p.name, {p.centre.x, 0.02f, p.centre.z}, "Plane", {p.width + 2, 0, p.length + 2}, l);
    return s;
}

// What grows on one crop spot.
enum class Spot { Standing, Bare, Young, Pest };

// One crop spot: a trigger the implement's (or the cutter's) trigger meets, tagged for its
// mission, and its plant as the first child. The cutter sinks the plant, the drill shows
// it, the tank and the sprayer give its first four children a new material.
J CropSpot(Spot kind, V3 pos, int i, int seed, float spacing) {
    // Indexed by the value of Spot, so both lists must keep the same order: Pest is 3 and gives
    // SprayCrop.
    static const char* tags[] = {"Crop", "DrillCrop", "WaterCrop", "SprayCrop"};
    J s = Obj(tags[static_cast<int>(kind)], pos);
    Tag(s, tags[static_cast<int>(kind)]);
    Layer(s, kCropLayer);
    // Centred at 0.8 with height 1.6, the trigger spans 0 to 1.6 above the spot. It does not
    // follow the plant's height, so every spot is met in the same way.
    Comp(s, "BoxCollider", BoxCollider({1.2f, 1.6f, 1.2f}, {0, 0.8f, 0}, true));
    // The second arguments, 3 and 4, ask for two separate values for the same spot. Where Hash
    // gives 0.5, h is 0.85 + 0.15 = 1.0 and the turn is 45 degrees.
    float h = 0.85f + 0.3f * Hash(i, 3, seed);
    float turn = Hash(i, 4, seed) * 90;
    switch (kind) {
        case Spot::Standing: {
            J plant = Obj("Plant");
            Layer(plant, kCropLayer);
            for (int k = 0; k < 2; ++k) {
                // The two crosses stand a quarter of the spacing before and behind the spot: with
                // spacing 2, at z -0.5 and 0.5. Their centre is at 0.6 * h, half their height of
                // 1.2 * h, which puts the foot on the ground.
                J c = Part("Stalks", {0.0f, 0.6f * h, (k ? 0.5f : -0.5f) * spacing * 0.5f}, "Cross",
                           {3.4f, 1.2f * h, spacing * 0.9f}, Mat("FarmCrop"),
                           {0, turn + 45.0f * static_cast<float>(k), 0});
                Layer(c, kCropLayer);
                Child(plant, c);
            }
            // The plant has to go in before the stubble, because the cutter works on the first
            // child and the stubble must stay.
            Child(s, plant);
            // Short stubble under the stalks: what the cutter leaves standing.
            J stubble = Part("Stubble", {0, 0.12f, 0}, "Cross", {3.0f, 0.24f, spacing * 0.9f},
                             Mat("FarmCropPest"), {0, turn, 0});
            Layer(stubble, kCropLayer);
            Child(s, stubble);
            break;
        }
        case Spot::Bare: {
            J plant = Obj("Seedling");
            // Only the plant is switched off, not the spot, so the trigger is there for the drill
            // while the ground still looks bare.
            Inactive(plant);
            Layer(plant, kCropLayer);
            J c = Part("Leaves", {0, 0.3f, 0}, "Cross", {1.8f, 0.6f * h, 1.8f}, Mat("FarmCropSown"),
                       {0, turn, 0});
            Layer(c, kCropLayer);
            Child(plant, c);
            Child(s, plant);
            break;
        }
        case Spot::Young:
        case Spot::Pest: {
            const bool young = kind == Spot::Young;
            J plant = Obj("Plant");
            Layer(plant, kCropLayer);
            // Two leaf crosses, 45 degrees apart, stay within the four children that get the new
            // material; a fifth would keep its old look.
            for (int k = 0; k < 2; ++k) {
                // With h = 1 a young plant is 0.8 high and a pest-ridden one 1.15. The part's
                // centre is at half of that, so both stand on the ground.
                float height = (young ? 0.8f : 1.15f) * h;
                J c = Part("Leaves", {0, height * 0.5f, 0}, "Cross", {2.6f, height, 2.6f},
                           Mat(young ? "FarmCropYoung" : "FarmCropPest"),
                           {0, turn + 45.0f * static_cast<float>(k), 0});
                Layer(c, kCropLayer);
                Child(plant, c);
            }
            Child(s, plant);
            break;
        }
    }
    return s;
}

// The crop spots of one land, in rows along z, as children of `group`.
void AddRows(J& group, Spot kind, const Plot& p, const Rows& r, int seed) {
    // Counts on across the rows instead of starting again, so every spot of a land hands CropSpot
    // a different number for its height and turn.
    int i = 0;
    for (int row = 0; row < r.rows; ++row) {
        for (int k = 0; k < r.perRow; ++k, ++i) {
            // Centres the rows on the plot: four rows 3 apart lie at -4.5, -1.5, 1.5 and 4.5 from
            // the centre, and a single row lies on it.
            float x =
                p.centre.x +
                (static_cast<float>(row) - static_cast<float>(r.rows - 1) * 0.5f) * r.rowSpacing;
            float z =
                p.centre.z +
                (static_cast<float>(k) - static_cast<float>(r.perRow - 1) * 0.5f) * r.spotSpacing;
            // The spacing is passed on because standing crop stretches along z to 0.9 of the gap,
            // which makes a row look closed.
            Child(group, CropSpot(kind, {x, 0, z}, i, seed, r.spotSpacing));
        }
    }
}

// Groups start switched off unless asked otherwise. Several cover the same land, such as
// SowOneLand and SowBothLands on kSowA, and two of those switched on together would double the
// spots there.
J Group(const std::string& name, bool active = false) {
    J g = Obj(name);
    if (!active) {
        Inactive(g);
    }
    return g;
}

// A plough land: the field trigger the plough's blade meets.
J PloughLand(const std::string& name, const Plot& p) {
    J f = Obj(name, {p.centre.x, 0, p.centre.z});
    Tag(f, "EmptyField");
    // One trigger covers the whole land, from the ground up to 0.6. It has no mesh of its own; the
    // visible soil is made in Fields.
    Comp(f, "BoxCollider", BoxCollider({p.width, 0.6f, p.length}, {0, 0.3f, 0}, true));
    return f;
}

// Decorative rows that are not part of any mission.
J Paddy(const Plot& p) {
    J g = Obj("Paddy");
    Look l = Tex("Rice", true);
    l.material = "Builtin/LitCutout";
    for (int row = 0; row < 7; ++row) {
        for (int k = 0; k < 10; ++k) {
            // Seven rows 3.4 apart and ten plants 3.0 apart, centred on the plot: x runs from
            // -10.2 to 10.2 and z from -13.5 to 13.5.
            float x = p.centre.x + (static_cast<float>(row) - 3) * 3.4f;
            float z = p.centre.z + (static_cast<float>(k) - 4.5f) * 3.0f;
            // row * 10 + k is different for each plant only while k stays below 10; row 2, plant 3
            // gives 23. Longer rows need a larger factor.
            J c = Part("Rice", {x, 0.45f, z}, "Cross", {3.0f, 0.9f, 2.8f}, l,
                       {0, Hash(row * 10 + k, 4, 31) * 90, 0});
            Layer(c, kCropLayer);
            Child(g, c);
        }
    }
    return g;
}

// Makes the coloured disc and trigger shared by pick, sale and storage places. Only x and z of pos
// are used; the height is fixed at 0.04.
J Pad(const std::string& name, V3 pos, J colour) {
    J o = Obj(name, {pos.x, 0.04f, pos.z});
    Look l = Col(std::move(colour));
    l.extra = {{"receiveShadows", true}, {"segments", 24}};
    Comp(o, "MeshRenderer", MeshFields("Cylinder", {8, 0.05f, 8}, l));
    // Three units high and centred at 1.5, so the trigger stands on the pad and does not reach
    // below it.
    Comp(o, "BoxCollider", BoxCollider({8, 3, 8}, {0, 1.5f, 0}, true));
    return o;
}

// Where the tractor and the trolley are put when loading or unloading on a spot: the
// tractor on the spot's far half, the trolley behind it, both facing `yaw`.
void AddParkPoses(J& place) {
    // The names must match the entries in Parking, which finds both poses by them. The positions
    // are relative to the pad, 4.6 units apart.
    Child(place, Obj("TTralliPos", {0, 0, 2.3f}));
    Child(place, Obj("TralliPos", {0, 0, -2.3f}));
}

J Parking();

// The places differ only in name, position and the component that runs them; each gets the same
// parking fields and poses.
J PickPlace(const std::string& name, const std::string& component, V3 pos) {
    J p = Pad(name, pos, Rgb(0.85f, 0.15f, 0.1f));
    Comp(p, component, Parking());
    AddParkPoses(p);
    return p;
}

J Person(const std::string& name, V3 pos, float yaw, J shirt) {
    J a = Obj(name, pos, {0, yaw, 0});
    // The parts are stacked from the feet up: legs 0 to 0.9, shirt 0.9 to 1.6, head from about 1.6
    // to 2.0. Changing one height means moving the parts above it.
    Child(a, Part("Legs", {0, 0.45f, 0}, "Box", {0.45f, 0.9f, 0.3f}, Col(Rgb(0.2f, 0.3f, 0.5f))));
    Child(a, Part("Shirt", {0, 1.25f, 0}, "Box", {0.55f, 0.7f, 0.35f}, Col(std::move(shirt))));
    Child(a, Part("Head", {0, 1.8f, 0}, "Sphere", {0.34f, 0.38f, 0.34f},
                  Col(Rgb(0.93f, 0.76f, 0.6f))));
    return a;
}

J SaleCamera(const std::string& name) {
    J c = Obj(name, {-9, 6, -8}, {22, 50, 0});
    Inactive(c);
    // The mask has every bit set except the marker layer's, ~(1 << 8) = -257, so this view does
    // not show the map markers.
    Comp(c, "Camera",
         {{"fieldOfView", 55},
          {"farClipPlane", 600},
          {"depth", 2},
          {"cullingMask", ~(1 << kMarkerLayer)}});
    return c;
}

// Paths with a leading slash start at a top object of the scene; the bare names are children of
// the place itself. Any place using these fields must also call AddParkPoses.
J Parking() {
    return {{"stopImageObj", "/Canvas/Hud/Parking/Bar"},
            {"parking", "/Canvas/Hud/Parking"},
            {"TTralliPos", "TTralliPos"},
            {"TralliPos", "TralliPos"},
            {"parkingScale", 0}};
}

J SalePoint(const std::string& name, V3 pos, bool bags) {
    J p = Pad(name, pos, Rgb(0.2f, 0.5f, 0.9f));
    J f = Parking();
    // The bare names here, from Shade to SellPeople, are the children added further down, so a
    // rename has to be made in both spots.
    f["Shade"] = "Shade";
    f["gController"] = "/GameController";
    f["sellingCamera"] = "SellingCamera";
    f["MainCamera"] = "/DrivingCamera";
    f["UnloadButton"] = "/Canvas/Hud/SaleBanner";
    f["DisSelectButton"] = "/Canvas/Hud/GetOut";
    f["DriveControlls"] = "/Canvas/Hud/DriveControls";
    f["SellMan"] = "SellMan";
    f["SellPeople"] = "SellPeople";
    f["tractorTralliMan"] = "/TractorTralli/Driver";
    // The field is set only when the Bags child is made below, so it does not name an object that
    // is not there.
    if (bags) {
        f["Bags"] = "Bags";
    }
    Comp(p, "SellingWheat", f);
    AddParkPoses(p);
    Child(p, SaleCamera("SellingCamera"));
    // The seller, the buyers and the bags all start switched off; a fresh sale point shows just
    // its pad and awning.
    J man = Person("SellMan", {4.5f, 0, 2}, 270, Rgb(0.9f, 0.8f, 0.2f));
    Inactive(man);
    Child(p, man);
    J people = Obj("SellPeople");
    Inactive(people);
    for (int i = 0; i < 4; ++i) {
        // Buyers alternate between x 5.5 and 6.5 while z goes -3.0, -1.4, 0.2, 1.8, which makes a
        // loose queue instead of a straight line.
        Child(people,
              Person("Buyer",
                     {5.5f + static_cast<float>(i % 2), 0, -3.0f + 1.6f * static_cast<float>(i)},
                     260, i % 2 ? Rgb(0.3f, 0.6f, 0.9f) : Rgb(0.8f, 0.3f, 0.5f)));
    }
    Child(p, people);
    if (bags) {
        J b = Obj("Bags");
        Inactive(b);
        for (int i = 0; i < 6; ++i) {
            // Integer division picks the layer and the remainder the column: bag 4 is in layer 1,
            // column 1, at y 0.70 and z -0.2. The layer step equals the bag's height, so the upper
            // three rest on the lower three.
            Child(b, Part("Bag",
                          {6.5f, 0.25f + 0.45f * static_cast<float>(i / 3),
                           -1.0f + 0.8f * static_cast<float>(i % 3)},
                          "Box", {0.8f, 0.45f, 0.7f}, Tex("Cotton")));
        }
        Child(p, b);
    }
    J shade = Obj("Shade", {0, 0, 5.5f});
    Child(shade, Part("Awning", {0, 3.2f, 0}, "Box", {8, 0.15f, 3}, Tex("Roof")));
    // The awning is 8 wide, so posts at 3.8 with half a width of 0.1 end just inside its edge at
    // 4.
    for (float x : {-3.8f, 3.8f}) {
        Child(shade, Part("Post", {x, 1.6f, 1.3f}, "Box", {0.2f, 3.2f, 0.2f}, Tex("Wood")));
    }
    Child(p, shade);
    return p;
}

J Marker(const std::string& name, V3 pos, const std::string& tpl, float height) {
    // Replaces the y of pos with the given height, so the same layout constant can serve a pad on
    // the ground and a marker above it.
    J o = Obj(name, {pos.x, height, pos.z});
    o["template"] = tpl;
    // Turned 90 degrees about x, the map point lies flat and faces the minimap's view from above.
    if (tpl == "GameplayMapPoint") {
        o["rotation"] = Vec({90, 0, 0});
    }
    return o;
}

}  // namespace

J Fields() {
    J f = Obj("Fields");
    // The soil of every plot, always there.
    J soil = Obj("Soil");
    // These plots get the plain soil texture and the plough and sowing plots the ploughed one. A
    // new plot must be added to one of the lists or its crops stand without soil.
    for (const Plot* p :
         {&kHarvestStanding, &kHarvestA, &kHarvestB, &kWaterA, &kWaterB, &kSprayA}) {
        Child(soil, Soil(*p, "Soil"));
    }
    for (const Plot* p : {&kPloughA, &kPloughB, &kSowA, &kSowB}) {
        Child(soil, Soil(*p, "SoilPloughed"));
    }
    // Gives only a name and a centre, so the plot takes its default size.
    Plot paddy{"PaddyField", {90, 0, 140}};
    Child(soil, Soil(paddy, "Soil"));
    Child(f, soil);
    Child(f, Paddy(paddy));

    // Standing crop that is always there: the harvest of the harvest-and-store level.
    {
        // Each AddRows call below has its own seed, 1 to 10, so lands with the same row layout do
        // not ask Hash for the same values.
        J g = Group("StandingWheat", true);
        AddRows(g, Spot::Standing, kHarvestStanding, kHarvestRows, 1);
        Child(f, g);
    }
    {
        J g = Group("HarvestCrops");
        AddRows(g, Spot::Standing, kHarvestA, kHarvestRows, 2);
        Child(f, g);
    }
    {
        J g = Group("RiverCrops");
        AddRows(g, Spot::Standing, kHarvestB, kHarvestRows, 3);
        Child(f, g);
    }
    {
        J g = Group("SowOneLand");
        AddRows(g, Spot::Bare, kSowA, kSingleRows, 4);
        Child(f, g);
    }
    {
        J g = Group("SowBothLands");
        AddRows(g, Spot::Bare, kSowA, kHalfRows, 5);
        AddRows(g, Spot::Bare, kSowB, kHalfRows, 6);
        Child(f, g);
    }
    {
        J g = Group("WaterOneLand");
        AddRows(g, Spot::Young, kWaterA, kSingleRows, 7);
        Child(f, g);
    }
    {
        J g = Group("WaterBothLands");
        AddRows(g, Spot::Young, kWaterA, kHalfRows, 8);
        AddRows(g, Spot::Young, kWaterB, kHalfRows, 9);
        Child(f, g);
    }
    {
        J g = Group("SprayLand");
        AddRows(g, Spot::Pest, kSprayA, kSingleRows, 10);
        Child(f, g);
    }
    {
        J g = Group("PloughOneLand");
        Child(g, PloughLand("Land", kPloughA));
        Child(f, g);
    }
    {
        // Repeats the first land with a trigger of its own, so this group does not depend on
        // PloughOneLand being switched on.
        J g = Group("PloughBothLands");
        Child(g, PloughLand("Land", kPloughA));
        Child(g, PloughLand("LandNorth", kPloughB));
        Child(f, g);
    }
    return f;
}

J Places() {
    J p = Obj("Places");
    // The three start poses share a yaw of -10 degrees.
    Child(p, Obj("StartTrolley", kStartTrolley, {0, -10, 0}));
    Child(p, Obj("StartHarvester", kStartHarvester, {0, -10, 0}));
    Child(p, Obj("StartTractor", kStartTractor, {0, -10, 0}));

    Child(p, PickPlace("AnimalsPickPlace", "AnimalsController", kAnimalsPick));
    Child(p, PickPlace("AssetsPickPlace", "AssetsController", kAssetsPick));
    Child(p, PickPlace("WheatBagsPickPlace", "WheatBagController", kWheatBagsPick));
    Child(p, PickPlace("WoolPickPlace", "WoolBagsController", kWoolPick));
    Child(p, PickPlace("MilkPickPlace", "MilkTransportController", kMilkPick));
    Child(p, PickPlace("PlantsPickPlace", "PlantsTransportController", kPlantsPick));

    {
        J store = Pad("WheatStorePlace", kStoragePlace, Rgb(0.95f, 0.75f, 0.15f));
        J f = Parking();
        // The store reaches into the trolley, the harvester and the canvas by full path, so
        // renaming one of those objects must be repeated here.
        f["TralliBackSide"] = "/Trolley/BackSide";
        f["Shade"] = "Shade";
        f["storeCamera"] = "StoreCamera";
        f["MainCamera"] = "/DrivingCamera";
        f["UnloadButton"] = "/Canvas/Hud/UnloadButton";
        f["WParticl"] = "GrainStream";
        f["totalWheat"] = 100;
        f["TralliWheatStatus"] = "/Canvas/Hud/Machine/TrolleyGrain";
        f["TralliWheatStatusBg"] = "/Canvas/Hud/Machine/TrolleyGrainBg";
        f["TralliWheat"] = "/Trolley/BackSide/Grain";
        f["DriveControlls"] = "/Canvas/Hud/DriveControls";
        f["pController"] = "/Harvester/PipeMouth";
        Comp(store, "StoringWheat", f);
        AddParkPoses(store);
        J cam = Obj("StoreCamera", {-10, 7, -9}, {25, 48, 0});
        Inactive(cam);
        Comp(cam, "Camera",
             {{"fieldOfView", 55},
              {"farClipPlane", 600},
              {"depth", 2},
              {"cullingMask", ~(1 << kMarkerLayer)}});
        Child(store, cam);
        // The closed store door, shown while nobody unloads.
        J shade = Obj("Shade", {0, 0, 12.4f});
        Child(shade, Part("Door", {0, 1.8f, 0}, "Box", {5, 3.6f, 0.15f}, Tex("Wood")));
        Child(store, shade);
        J stream = Obj("GrainStream", {0, 2.2f, -3.8f});
        Inactive(stream);
        for (int k = 0; k < 2; ++k) {
            // The first system is the falling grain and the second a slower, larger and lighter
            // dust. At a steady rate about 70 * 0.7 = 49 grains and 20 * 1.2 = 24 dust puffs are
            // alive at once.
            J s = Obj(k ? "Dust" : "Grain", {}, {135, 0, 0});
            Comp(s, "ParticleSystem",
                 {{"emissionRate", k ? 20 : 70},
                  {"startLifetime", k ? 1.2 : 0.7},
                  {"startSpeed", k ? 1.0 : 2.5},
                  {"startSize", k ? 0.6 : 0.22},
                  {"shapeAngle", k ? 30 : 8},
                  {"gravityModifier", k ? 0.1 : 1.0},
                  {"material", "FarmGrainParticles"},
                  {"seed", 20 + k}});
            Child(stream, s);
        }
        // The sound sits on the same object as the particle systems, so switching GrainStream on
        // or off covers both.
        Comp(stream, "AudioSource",
             {{"clip", "GrainPour"},
              {"loop", true},
              {"volume", 0.6},
              {"outputAudioMixerGroup", "Effects"}});
        Child(store, stream);
        Child(p, store);
    }
    Child(p, SalePoint("SellCityPlace", kSellCity, true));
    Child(p, SalePoint("SellWoolPlace", kSellWool, true));
    // Just a pose turned to face the other way: unlike the two sale points above, it has no pad,
    // trigger or camera.
    Child(p, Obj("SalePointTown", kSellTown, {0, 180, 0}));

    Child(p, Obj("ThreshorPositionForWheat", kThreshorForWheat));
    Child(p, Obj("CutterPositionForWheat", kCutterForWheat));
    {
        J shade = Obj("ShadePositionForWheat", {kThreshorForWheat.x, 0, kThreshorForWheat.z});
        Inactive(shade);
        Look roof = Tex("Roof");
        roof.extra = {{"uvScale", Vec2(4, 3)}};
        Child(shade, Part("Roof", {0, 6.2f, 0}, "Box", {17, 0.25f, 13}, roof));
        for (int i = 0; i < 4; ++i) {
            // The remainder picks the x side and the integer division the z side, giving one post
            // per corner: i = 2 is (-8.3, 6.3). The roof reaches 8.5 by 6.5 from the centre, a
            // little past the posts.
            Child(shade, Part("Post", {i % 2 ? 8.3f : -8.3f, 3.1f, i / 2 ? 6.3f : -6.3f}, "Box",
                              {0.3f, 6.2f, 0.3f}, Tex("Wood")));
        }
        Child(p, shade);
    }
    // Crossed on the way from the yard to the fields: hides the attach arrow (and in the
    // two-land levels shows the one to the second land).
    {
        J gate = Obj("HideArrowGate", {0, 2, 27});
        // A thin wall across the way, x -130 to 130 and 4 high, so it is hard to drive round. It
        // stands at z = 27, the same z as arrow 16.
        Comp(gate, "BoxCollider", BoxCollider({260, 4, 2}, {}, true));
        Comp(gate, "HideArrow");
        Child(p, gate);
    }
    return p;
}

J Arrows() {
    struct A {
        V3 at;
        float h;
    };
    // The position in this array is the arrow's number and becomes part of its name, so add at the
    // end: an insertion renames all later arrows. Places repeat on purpose of numbering; 14, 15
    // and 23 all stand at kSellTown. The size here and the loop bound below must change together.
    const A arrows[24] = {
        {kCutterPos, 2.5f},                         // 0 the cutter
        {kHarvesterPos, 5.5f},                      // 1 the harvester
        {kSprayerPos, 2.5f},                        // 2 the sprayer
        {kWaterTankPos, 2.5f},                      // 3 the water tank
        {kDrillPos, 2.5f},                          // 4 the drill
        {kPloughPos, 2.5f},                         // 5 the plough
        {kTractorPos, 5.0f},                        // 6 the tractor
        {kTractorTralliPos, 5.0f},                  // 7 the tractor with trolley
        {kThreshorForWheat, 6.5f},                  // 8 the harvester waiting with its grain
        {kStoragePlace, 3.0f},                      // 9 the storage house
        {kWheatBagsPick, 3.0f},                     // 10
        {kAssetsPick, 3.0f},                        // 11
        {kAnimalsPick, 3.0f},                       // 12
        {kSellCity, 3.0f},                          // 13 the city market
        {kSellTown, 3.0f},                          // 14 the buyer up the hill road
        {kSellTown, 3.0f},                          // 15 the hill market
        {{0, 0, 27}, 3.0f},                         // 16 the way to the fields
        {{0, 0, 72.5f}, 3.0f},                      // 17 the way to the second land
        {kWoolPick, 3.0f},                          // 18
        {kSellWool, 3.0f},                          // 19 the wool buyers
        {kMilkPick, 3.0f},                          // 20 the dairy
        {{kSellCity.x, 0, kSellCity.z + 3}, 3.0f},  // 21 the city market
        {kPlantsPick, 3.0f},                        // 22 the nursery
        {kSellTown, 3.0f},                          // 23 the nearby town
    };
    J a = Obj("Arrows");
    for (int i = 0; i < 24; ++i) {
        Child(a, Marker("Arrow" + std::to_string(i), arrows[i].at, "GameplayArrow", arrows[i].h));
    }
    return a;
}

J MapPoints() {
    // Numbered separately from the arrows: the cutter is arrow 0 but map point 1. As there, the
    // order fixes the names, and 15 and 22 share one place under two numbers.
    const V3 points[27] = {
        kHarvesterPos,                  // 0
        kCutterPos,                     // 1
        kHarvestA.centre,               // 2
        kTractorPos,                    // 3
        kPloughPos,                     // 4
        kPloughA.centre,                // 5
        kTractorTralliPos,              // 6
        kThreshorForWheat,              // 7
        kStoragePlace,                  // 8
        kDrillPos,                      // 9
        kSowA.centre,                   // 10
        kAnimalsPick,                   // 11
        kWaterTankPos,                  // 12
        kSprayerPos,                    // 13
        kWaterA.centre,                 // 14
        kSprayA.centre,                 // 15
        kAssetsPick,                    // 16
        kHarvestStanding.centre,        // 17
        kWheatBagsPick,                 // 18
        {kPloughA.centre.x, 0, 72.5f},  // 19 both plough lands
        {kSowA.centre.x, 0, 117.5f},    // 20 both sowing lands
        {kWaterA.centre.x, 0, 72.5f},   // 21 both green fields
        kSprayA.centre,                 // 22
        kHarvestB.centre,               // 23
        kWoolPick,                      // 24
        kMilkPick,                      // 25
        kPlantsPick,                    // 26
    };
    J m = Obj("MapPoints");
    for (int i = 0; i < 27; ++i) {
        // All points hang at height 6; Marker ignores the y of the plot centres and places listed
        // above.
        Child(m, Marker("MapPoint" + std::to_string(i), points[i], "GameplayMapPoint", 6));
    }
    return m;
}

}  // namespace farmgen
