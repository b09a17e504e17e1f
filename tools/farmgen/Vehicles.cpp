/*
 * Builds the scene data for the farm's vehicles and implements as nested J objects: nothing here
 * moves or simulates, it only describes objects, their components and their children. Small
 * helpers such as Wheel, Mudguard and Smoke make the repeated parts, larger ones assemble a
 * tractor, the trolley and the harvester from them, and Vehicles and Machines gather the results
 * for the caller. An object is filled with its components and children before it is handed to its
 * own parent. Components find other objects by name or by path, for example "/Tractor/Hitch", so a
 * renamed or moved object must be changed in every string that points to it.
 */
#include <cmath>
#include <string>
#include <vector>

#include "Farm.h"
#include "Layout.h"

namespace farmgen {
namespace {

// The near-black shared by struts, axles, pillars, links and spokes; a change here recolours them
// on every vehicle and implement that uses it.
const J kDark = Rgb(0.12f, 0.12f, 0.12f);

// The quarter turn about z lays the cylinder's axis along x, across the vehicle. Children are
// placed in this turned frame, so their y size runs along the axle and their x and z sizes across
// the wheel's face. Callers pass a centre height of half the diameter so that the tyre touches the
// ground. The name must match a "visual" entry when a VehicleController is to drive the wheel.
J Wheel(const std::string& name, V3 pos, float diameter, float width) {
    Look tyre = Tex("Tyre");
    tyre.extra = {{"segments", 18}};
    J w = Part(name, pos, "Cylinder", {diameter, width, diameter}, tyre, {0, 0, 90});
    Look hub = Col(Rgb(0.92f, 0.72f, 0.18f));
    hub.extra = {{"segments", 12}};
    // Each layer is a little wider than the one below, so its face stands clear and the surfaces
    // do not flicker against each other. For a width of 0.35 the hub is 0.3675 wide, the spokes
    // 0.392 and the cap 0.413.
    Child(w, Part("Hub", {}, "Cylinder", {diameter * 0.5f, width * 1.05f, diameter * 0.5f}, hub));
    // Two dark spokes across the hub and a cap: the wheel's turning shows at any speed.
    const float spoke = diameter * 0.47f;
    // The two spokes are the same bar with its x and z sizes exchanged, which makes a cross. At
    // 0.47 of the diameter they end inside the hub, which is 0.5 across: for a 1.1 wheel that is
    // 0.517 against 0.55.
    Child(w, Part("SpokeA", {}, "Box", {spoke, width * 1.12f, diameter * 0.07f}, Col(kDark)));
    Child(w, Part("SpokeB", {}, "Box", {diameter * 0.07f, width * 1.12f, spoke}, Col(kDark)));
    Look cap = Col(Rgb(0.75f, 0.75f, 0.78f));
    cap.extra = {{"segments", 6}};
    Child(w, Part("Cap", {}, "Cylinder", {diameter * 0.14f, width * 1.18f, diameter * 0.14f}, cap));
    return w;
}

// A spray nozzle: a tiny cone, a few sides are enough.
Look Nozzle(J colour) {
    // The colour comes in by value, so it can be moved on into the look without a further copy.
    Look l = Col(std::move(colour));
    l.extra = {{"segments", 6}};
    return l;
}

// A mudguard over a wheel: a top plate and a plate sloping down before and after it.
J Mudguard(const std::string& name, V3 pos, float width, float length, const Look& paint) {
    // Plate lengths and offsets are fractions of the length, so the guard keeps its outline at any
    // size; only the thickness and the 40 degree slope are fixed. With a length of 2.0 the top is
    // 1.1 long and each sloping plate is 0.6 long, centred 0.74 before or behind the middle and
    // 0.34 lower.
    J g = Obj(name, pos);
    Child(g, Part("Top", {0, 0, 0}, "Box", {width, 0.07f, length * 0.55f}, paint));
    // A positive turn about x tips the +z end down, so the front plate falls away forwards; the
    // back plate needs the opposite sign to fall away backwards.
    Child(g, Part("Front", {0, -length * 0.17f, length * 0.37f}, "Box",
                  {width, 0.07f, length * 0.3f}, paint, {40, 0, 0}));
    Child(g, Part("Back", {0, -length * 0.17f, -length * 0.37f}, "Box",
                  {width, 0.07f, length * 0.3f}, paint, {-40, 0, 0}));
    return g;
}

// The origin is the middle of the shirt, so callers give the chest height, not the seat height.
// The hat rests on the head: the head's top is 0.5 + 0.17 = 0.67 and the hat's underside is 0.7 -
// 0.03 = 0.67. The figure is built inactive, so a vehicle starts with nobody in the cab.
J Driver(V3 pos) {
    J d = Obj("Driver", pos);
    Inactive(d);
    Child(d, Part("Shirt", {}, "Box", {0.5f, 0.6f, 0.3f}, Col(Rgb(0.8f, 0.25f, 0.2f))));
    Child(d, Part("Head", {0, 0.5f, 0}, "Sphere", {0.32f, 0.34f, 0.32f},
                  Col(Rgb(0.93f, 0.76f, 0.6f))));
    Child(d, Part("Hat", {0, 0.7f, 0}, "Cylinder", {0.55f, 0.06f, 0.55f},
                  Col(Rgb(0.85f, 0.7f, 0.35f))));
    return d;
}

// Dust behind a tyre: emits only while WheelDust on the vehicle says it moves.
J Dust(const std::string& name, V3 pos) {
    // The turn of -90 about x points the emitter's z axis upwards. The slightly negative gravity
    // lets the dust keep rising, and the end colour has zero alpha so that puffs fade out instead
    // of vanishing. The cap of 60 leaves room: at the harvester's rate of 18 with a life of 1.6
    // about 29 puffs are alive at once.
    J d = Obj(name, pos, {-90, 0, 0});
    Comp(d, "ParticleSystem",
         {{"playOnAwake", false},
          {"emissionRate", 0},
          {"startLifetime", 1.6},
          {"startSpeed", 0.9},
          {"startSize", 0.45},
          {"endSizeScale", 3.2},
          {"shapeAngle", 40},
          {"shapeRadius", 0.3},
          {"gravityModifier", -0.01},
          {"drag", 0.8},
          {"startColor", Rgba(0.62f, 0.52f, 0.38f, 0.45f)},
          {"endColor", Rgba(0.7f, 0.62f, 0.5f, 0)},
          {"texture", "Particle"},
          {"maxParticles", 60},
          {"seed", 17}});
    return d;
}

// Returns only the fields of an AudioSource; the caller adds the component itself and pairs it
// with an EngineSound on the same object. The clip loops and is fully positional, so it fades with
// distance, and volume is the one setting that differs between vehicles.
J Engine(float volume) {
    return {{"clip", "EngineHum"},
            {"loop", true},
            {"volume", volume},
            {"spatialBlend", 1},
            {"minDistance", 4},
            {"maxDistance", 80},
            {"outputAudioMixerGroup", "Effects"}};
}

J Smoke(V3 pos) {
    Look pipe = Col(kDark);
    pipe.extra = {{"segments", 8}};
    J exhaust = Part("Exhaust", pos, "Cylinder", {0.12f, 1.1f, 0.12f}, pipe);
    J smoke = Obj("Smoke", {0, 0.6f, 0}, {-90, 0, 0});
    Comp(smoke, "ParticleSystem",
         {{"emissionRate", 5},
          {"startLifetime", 2.2},
          {"startSpeed", 1.2},
          {"startSize", 0.35},
          {"endSizeScale", 3},
          {"shapeAngle", 12},
          {"gravityModifier", -0.02},
          {"startColor", Rgba(0.35f, 0.35f, 0.35f, 0.5f)},
          {"endColor", Rgba(0.6f, 0.6f, 0.6f, 0)},
          {"texture", "Particle"},
          {"seed", 3}});
    Child(exhaust, smoke);
    return exhaust;
}

// The painted parts of one tractor skin; only the chosen skin is shown.
J TractorModel(int index, const std::string& paint) {
    J m = Obj("Model" + std::to_string(index));
    // Index 0 is the skin shown at the start. The others are complete but inactive, so changing
    // skin means switching one model off and another on, and the index has to stay in step with
    // the name Model0, Model1 and so on.
    if (index != 0) {
        Inactive(m);
    }
    Look p = Tex(paint);
    Child(m, Part("Body", {0, 1.1f, -0.2f}, "Box", {1.3f, 0.8f, 2.4f}, p));
    // The bonnet: long and narrow before the cab, its top rounded.
    Child(m, Part("Hood", {0, 1.55f, 1.05f}, "Box", {1.0f, 0.7f, 1.9f}, p));
    // A copy, because the segments setting is meant for the cylinder alone; setting it on p would
    // pass it to the roof, floor and mudguards built below.
    Look round = p;
    round.extra = {{"segments", 14}};
    // Turned a quarter about x, the cylinder's 1.9 length runs along the bonnet and its 0.4 depth
    // becomes height. Centred on the bonnet's top at 1.9, it shows only its upper half and rises
    // to 2.1.
    Child(m, Part("HoodTop", {0, 1.9f, 1.05f}, "Cylinder", {1.0f, 1.9f, 0.4f}, round, {90, 0, 0}));
    Child(m, Part("CabRoof", {0, 3.05f, -0.75f}, "Box", {1.8f, 0.12f, 1.7f}, p));
    Child(m, Part("CabFloor", {0, 1.62f, -0.75f}, "Box", {1.6f, 0.1f, 1.5f}, p));
    // The guards share x and z with the wheels they cover, and sit just over them: a rear tyre
    // reaches 1.8 and its guard is at 1.9, a front tyre reaches 1.1 and its guard is at 1.18.
    // Changing a wheel's size or place in Tractor means moving these too.
    Child(m, Mudguard("FenderL", {-1.05f, 1.9f, -0.8f}, 0.62f, 2.0f, p));
    Child(m, Mudguard("FenderR", {1.05f, 1.9f, -0.8f}, 0.62f, 2.0f, p));
    Child(m, Mudguard("FrontGuardL", {-0.9f, 1.18f, 1.3f}, 0.4f, 1.1f, p));
    Child(m, Mudguard("FrontGuardR", {0.9f, 1.18f, 1.3f}, 0.4f, 1.1f, p));
    return m;
}

// The physical wheels, kept apart from the drawn ones. Each "visual" names a Wheel child made in
// Tractor, and the radius is half that wheel's diameter: 0.55 for 1.1, 0.9 for 1.8. Each position
// lies 0.2 above the drawn centre, since the wheel hangs below it on its suspension. The front
// pair steers, the rear pair drives and takes the handbrake.
J TractorWheels() {
    return J::array({{{"position", Vec({-0.9f, 0.75f, 1.3f})},
                      {"radius", 0.55},
                      {"suspensionRestLength", 0.3},
                      {"steer", 1},
                      {"motor", false},
                      {"brake", true},
                      {"handbrake", false},
                      {"visual", "FrontWheelL"}},
                     {{"position", Vec({0.9f, 0.75f, 1.3f})},
                      {"radius", 0.55},
                      {"suspensionRestLength", 0.3},
                      {"steer", 1},
                      {"motor", false},
                      {"brake", true},
                      {"handbrake", false},
                      {"visual", "FrontWheelR"}},
                     {{"position", Vec({-1.05f, 1.1f, -0.8f})},
                      {"radius", 0.9},
                      {"suspensionRestLength", 0.3},
                      {"steer", 0},
                      {"motor", true},
                      {"brake", true},
                      {"handbrake", true},
                      {"visual", "RearWheelL"}},
                     {{"position", Vec({1.05f, 1.1f, -0.8f})},
                      {"radius", 0.9},
                      {"suspensionRestLength", 0.3},
                      {"steer", 0},
                      {"motor", true},
                      {"brake", true},
                      {"handbrake", true},
                      {"visual", "RearWheelR"}}});
}

// A tractor: get-out point first (the farmer steps out there), the skins, the shared parts.
J Tractor(const std::string& name, V3 pos, const std::string& fuelText, float fuel) {
    // Both tractors of the game come from here, so whatever only one of them needs, such as a tag
    // or a hitch, is added by Vehicles to the result. fuelText is the path of the display that
    // shows this tractor's fuel.
    J t = Obj(name, pos);
    Comp(t, "Rigidbody", {{"mass", 2200}, {"angularDrag", 0.5}});
    // The box starts at 1.2 - 0.55 = 0.65 above the ground, so the tractor rides on its wheels and
    // the body does not scrape over bumps.
    Comp(t, "BoxCollider", BoxCollider({1.8f, 1.1f, 3.6f}, {0, 1.2f, 0.1f}));
    Comp(t, "VehicleController",
         {{"wheels", TractorWheels()},
          {"maxSpeed", 25},
          {"motorForce", 9000},
          // Let go of the pedal and it slows firmly and holds where it stops: a hitch or a
          // parking spot is met by letting go, not by braking at the right moment.
          {"engineBraking", 2.5},
          {"holdBelow", 1.5}});
    Comp(t, "FuelConsumption", {{"FuelText", fuelText}, {"Fuel", fuel}});
    Comp(t, "AudioSource", Engine(0.5f));
    Comp(t, "EngineSound");
    // The emitters are listed by the names of the two Dust children added next; the names in both
    // places must agree.
    Comp(t, "WheelDust", {{"emitters", J::array({"DustL", "DustR"})}});
    // Each emitter sits at the back edge of a rear tyre: the wheel's centre at -0.8 less its
    // radius of 0.9 gives -1.7.
    Child(t, Dust("DustL", {-1.05f, 0.1f, -1.7f}));
    Child(t, Dust("DustR", {1.05f, 0.1f, -1.7f}));
    // To the left and well outside the rear wheel, whose outer face is at -1.05 - 0.275 = -1.325,
    // so the farmer does not appear inside the tractor.
    Child(t, Obj("GetOut", {-2.6f, 1.0f, 0}));
    // The three skins lie on top of each other and only Model0 is active. Parts that look the same
    // in all skins are added once to the tractor itself further down, not to each model.
    Child(t, TractorModel(0, "TractorRed"));
    Child(t, TractorModel(1, "TractorGreen"));
    Child(t, TractorModel(2, "TractorBlue"));
    // The bonnet ends at z = 2.0, so the grille at 2.01 stands slightly proud of it, and the bars
    // at 2.04 stand proud of the grille.
    Child(t, Part("Grille", {0, 1.55f, 2.01f}, "Box", {0.9f, 0.62f, 0.05f}, Col(kDark)));
    for (int i = 0; i < 4; ++i) {
        // The bars lie at heights 1.32, 1.47, 1.62 and 1.77, inside the grille, which runs from
        // 1.24 to 1.86.
        Child(t, Part("GrilleBar", {0, 1.32f + 0.15f * static_cast<float>(i), 2.04f}, "Box",
                      {0.86f, 0.04f, 0.03f}, Col(Rgb(0.55f, 0.55f, 0.58f))));
    }
    Look lamp = Col(Rgb(1.0f, 0.95f, 0.7f));
    Child(t, Part("LightL", {-0.38f, 1.95f, 2.02f}, "Box", {0.18f, 0.12f, 0.05f}, lamp));
    Child(t, Part("LightR", {0.38f, 1.95f, 2.02f}, "Box", {0.18f, 0.12f, 0.05f}, lamp));
    // Front weights on their carrier, the front axle, the step to the cab.
    for (int i = 0; i < 3; ++i) {
        // Steps of 0.2 with plates 0.17 high leave a gap of 0.03, so the weights read as separate
        // plates.
        Child(t, Part("Weight", {0, 0.82f + 0.2f * static_cast<float>(i), 2.25f}, "Box",
                      {1.15f, 0.17f, 0.32f}, Col(Rgb(0.2f, 0.2f, 0.22f))));
    }
    Child(t, Part("FrontAxle", {0, 0.55f, 1.3f}, "Box", {1.5f, 0.16f, 0.18f}, Col(kDark)));
    Child(t, Part("Step", {-0.8f, 1.0f, -0.2f}, "Box", {0.3f, 0.06f, 0.35f}, Col(kDark)));
    Child(t, Part("Step", {-0.8f, 1.35f, -0.3f}, "Box", {0.3f, 0.06f, 0.35f}, Col(kDark)));
    {
        Look wheel = Col(kDark);
        wheel.extra = {{"segments", 12}};
        Child(t, Part("SteeringWheel", {0, 2.25f, -0.35f}, "Cylinder", {0.42f, 0.04f, 0.42f}, wheel,
                      {-55, 0, 0}));
        Look beacon = Col(Rgb(1.0f, 0.55f, 0.1f));
        beacon.extra = {{"segments", 8}};
        Child(t, Part("Beacon", {0.55f, 3.17f, -0.2f}, "Cylinder", {0.16f, 0.14f, 0.16f}, beacon));
    }
    Look glass = Mat("Builtin/LitTransparent");
    // The low alpha lets the driver and seat be seen through the cab, and shadows are turned off
    // below so that the glass does not throw the shadow of a solid block.
    glass.color = Rgba(0.62f, 0.82f, 0.92f, 0.3f);
    glass.extra = {{"castShadows", false}};
    Child(t, Part("Glass", {0, 2.35f, -0.75f}, "Box", {1.45f, 1.25f, 1.3f}, glass));
    for (int i = 0; i < 4; ++i) {
        // The remainder of i picks the side and the half of i picks the end, which gives the four
        // corners: 0 is left rear, 1 right rear, 2 left front, 3 right front. The ends are -0.75 -
        // 0.68 = -1.43 and -0.75 + 0.68 = -0.07.
        Child(t, Part("Pillar", {i % 2 ? 0.75f : -0.75f, 2.35f, -0.75f + (i / 2 ? 0.68f : -0.68f)},
                      "Box", {0.08f, 1.3f, 0.08f}, Col(kDark)));
    }
    Child(t,
          Part("Seat", {0, 1.95f, -1.0f}, "Box", {0.6f, 0.5f, 0.5f}, Col(Rgb(0.2f, 0.2f, 0.2f))));
    // The pipe runs from 1.8 to 2.9, so its lower end is hidden inside the bonnet.
    Child(t, Smoke({0.42f, 2.35f, 1.5f}));
    // These names are the "visual" entries of TractorWheels. The height is the wheel's radius,
    // which puts the bottom of each tyre at the tractor's y = 0.
    Child(t, Wheel("FrontWheelL", {-0.9f, 0.55f, 1.3f}, 1.1f, 0.35f));
    Child(t, Wheel("FrontWheelR", {0.9f, 0.55f, 1.3f}, 1.1f, 0.35f));
    Child(t, Wheel("RearWheelL", {-1.05f, 0.9f, -0.8f}, 1.8f, 0.55f));
    Child(t, Wheel("RearWheelR", {1.05f, 0.9f, -0.8f}, 1.8f, 0.55f));
    Child(t, Driver({0, 2.2f, -0.75f}));
    return t;
}

// An implement hitch on the tractor's back: raised and lowered by its clips; the
// connector child is where the implement sits.
J Attacher(const std::string& name, const std::string& connector, const std::string& up,
           const std::string& down, V3 pos, float drop) {
    J a = Obj(name, pos);
    // Without an up clip there is no animation at all, and down and drop are then ignored, so an
    // attacher is either given both clip names or stays at one height.
    if (!up.empty()) {
        // pos is the raised place, where the attacher also starts, and low is directly beneath it.
        // For the plough 0.7 - 0.45 gives 0.25. Each clip starts where the other ends, so they
        // play in turn without a jump.
        V3 low{pos.x, pos.y - drop, pos.z};
        Comp(a, "Animation",
             {{"playAutomatically", false},
              {"clips",
               J::array({Clip(up, "Once", {Curve("", "Position", {{0, low}, {0.6f, pos}})}),
                         Clip(down, "Once", {Curve("", "Position", {{0, pos}, {0.6f, low}})})})}});
    }
    // An attacher may go without a connector; then it has no link bar and no child to mark the
    // implement's place.
    if (!connector.empty()) {
        // The connector is 1.7 behind the attacher, and the link, 1.7 long and centred at 0.85,
        // runs from it back to the attacher. Both are inactive at first, so no bar sticks out of a
        // tractor with nothing hitched. Because the connector is a child, it rises and sinks with
        // the clips above.
        J c = Obj(connector, {0, 0, -1.7f});
        Inactive(c);
        Child(c, Part("Link", {0, 0.05f, 0.85f}, "Box", {0.12f, 0.12f, 1.7f}, Col(kDark)));
        Child(a, c);
    }
    return a;
}

// The trolley is a body of its own, not a child of the tractor: the joint pulls it, its wheels
// carry it, and the tractor is named by path. That tractor is the one Vehicles calls
// "TractorTralli".
J TrolleyBody() {
    // The start place follows the towing tractor, so moving the tractor in the layout moves the
    // trolley along with it. The offset has to suit the joint's anchor below, which lies 2.45
    // ahead of the trolley's origin; change one and the other needs looking at.
    J t = Obj("Trolley", {kTractorTralliPos.x, 0, kTractorTralliPos.z + kTrolleyOffset});
    Tag(t, "tralliBody");
    Comp(t, "Rigidbody", {{"mass", 700}, {"angularDrag", 0.5}});
    Comp(t, "BoxCollider", BoxCollider({2.0f, 1.0f, 3.0f}, {0, 1.2f, 0}));
    // No wheel steers or drives, as the trolley is only towed; both wheels brake and hold on the
    // handbrake. The "visual" names are the two wheels added at the end of this function.
    Comp(t, "VehicleController",
         {{"wheels", J::array({{{"position", Vec({-1.1f, 0.9f, 0})},
                                {"radius", 0.55},
                                {"suspensionRestLength", 0.3},
                                {"steer", 0},
                                {"motor", false},
                                {"brake", true},
                                {"handbrake", true},
                                {"visual", "WheelL"}},
                               {{"position", Vec({1.1f, 0.9f, 0})},
                                {"radius", 0.55},
                                {"suspensionRestLength", 0.3},
                                {"steer", 0},
                                {"motor", false},
                                {"brake", true},
                                {"handbrake", true},
                                {"visual", "WheelR"}}})},
          {"towedBy", "/TractorTralli"}});
    // The drawbar turns freely enough for the tightest turn, but never folds the trolley
    // back against the tractor (a jackknife), and lets it pitch and roll over the hills.
    Comp(t, "Joint",
         {{"kind", "Ball"},
          {"connectedBody", "/TractorTralli"},
          {"anchor", Vec({0, 1.0f, 2.45f})},
          {"angularLimit", Vec({30, 88, 25})}});
    // The tipping body (raised to unload at the storage house) holds the bed and sides.
    J back = Obj("BackSide");
    // A turn of -35 about x lifts the +z end, so the front goes up and the load slides towards the
    // back. The two clips are mirror images of 1.5 each: one ends at the angle where the other
    // begins.
    Comp(back, "Animation",
         {{"playAutomatically", false},
          {"clips",
           J::array({Clip("TralliAnimUp", "Once",
                          {Curve("", "Rotation", {{0, {0, 0, 0}}, {1.5f, {-35, 0, 0}}})}),
                     Clip("TralliAnimDown", "Once",
                          {Curve("", "Rotation", {{0, {-35, 0, 0}}, {1.5f, {0, 0, 0}}})})})}});
    Look m = Mat("FarmTrolleyRed");
    Child(back, Part("Bed", {0, 0.95f, 0}, "Box", {2.2f, 0.2f, 3.4f}, m));
    // A second look for the long sides alone, with the texture repeated twice along them; the bed
    // and the short ends keep the plain one.
    Look side = Mat("FarmTrolleyRed");
    side.extra = {{"uvScale", Vec2(2, 1)}};
    Child(back, Part("SideL", {-1.05f, 1.4f, 0}, "Box", {0.1f, 0.7f, 3.4f}, side));
    Child(back, Part("SideR", {1.05f, 1.4f, 0}, "Box", {0.1f, 0.7f, 3.4f}, side));
    Child(back, Part("Front", {0, 1.4f, 1.65f}, "Box", {2.2f, 0.7f, 0.1f}, m));
    Child(back, Part("Back", {0, 1.4f, -1.65f}, "Box", {2.2f, 0.7f, 0.1f}, m));
    for (int i = 0; i < 4; ++i) {
        // The stakes stand at -1.2, -0.4, 0.4 and 1.2, evenly along both sides.
        const float z = -1.2f + 0.8f * static_cast<float>(i);
        Child(back, Part("Stake", {-1.12f, 1.4f, z}, "Box", {0.06f, 0.74f, 0.1f}, Col(kDark)));
        Child(back, Part("Stake", {1.12f, 1.4f, z}, "Box", {0.06f, 0.74f, 0.1f}, Col(kDark)));
    }
    Child(back, Part("RimL", {-1.08f, 1.77f, 0}, "Box", {0.14f, 0.06f, 3.45f}, Col(kDark)));
    Child(back, Part("RimR", {1.08f, 1.77f, 0}, "Box", {0.14f, 0.06f, 3.45f}, Col(kDark)));
    // The grain heap, scaled in height as the trolley fills; its material fades in.
    {
        Look g = Mat("Builtin/LitTransparent");
        g.texture = "Wheat";
        g.color = Rgba(1, 0.85f, 0.55f, 1);
        g.extra = {{"uvScale", Vec2(3, 3)}};
        J grain = Part("Grain", {0, 1.4f, 0}, "Box", {1.95f, 0.8f, 4.4f}, g);
        Inactive(grain);
        // The height factor starts at 0, so the heap has no thickness until something raises it.
        // The PipeController on the harvester's PipeMouth refers to it as
        // "/Trolley/BackSide/Grain", so it must keep this name and stay directly under BackSide.
        Scale(grain, {1, 0, 0.7292127f});
        Child(back, grain);
    }
    // The loads of the transport levels.
    J loads = Obj("Loads");
    // Makes an empty, inactive holder. Everything belonging to one load goes beneath it, so
    // switching that one object shows or hides the whole load, and the trolley starts out empty.
    auto load = [&](const std::string& name) {
        J l = Obj(name);
        Inactive(l);
        return l;
    };
    {
        J a = load("Animals");
        for (int i = 0; i < 3; ++i) {
            // A height of 1.05 is the top of the bed, 0.95 plus half its thickness. The cows stand
            // in a zigzag: the first and last on the left at -1.1 and 1.1, the middle one on the
            // right at 0, turned by 0, 40 and 80 degrees so that they do not look like copies.
            J cow = Obj("Cow", {i == 1 ? 0.4f : -0.4f, 1.05f, -1.1f + 1.1f * static_cast<float>(i)},
                        {0, static_cast<float>(i) * 40.0f, 0});
            Scale(cow, {0.55f, 0.55f, 0.55f});
            Child(cow, Part("Body", {0, 0.9f, 0}, "Box", {0.8f, 0.7f, 1.5f},
                            Col(i == 1 ? Rgb(0.95f, 0.95f, 0.92f) : Rgb(0.55f, 0.35f, 0.2f))));
            Child(cow, Part("Head", {0, 1.25f, 0.9f}, "Box", {0.45f, 0.45f, 0.5f},
                            Col(Rgb(0.4f, 0.3f, 0.25f))));
            Child(a, cow);
        }
        Child(loads, a);
    }
    // Fills the bed with n equal boxes, two across and four along, and begins a new layer after
    // every eight. It works for any n, and a last layer that is not full starts at the back.
    auto stack = [&](const std::string& name, V3 size, const Look& look, int n) {
        J s = load(name);
        for (int i = 0; i < n; ++i) {
            // i % 2 picks the column and (i / 2) % 4 the row. For i = 11 that is the right column
            // and row 1, so x = 0.5 and z = -1.2 + 0.8 = -0.4.
            float x = (i % 2 ? 0.5f : -0.5f), z = -1.2f + 0.8f * static_cast<float>((i / 2) % 4);
            // The bed's top, half a box to reach the box's centre, then one box height per full
            // layer. Hay is 0.6 high, so items 0 to 7 lie at 1.35 and items 8 to 11 at 1.95.
            float y = 1.05f + size.y * 0.5f + size.y * static_cast<float>(i / 8);
            // The turn comes from the item's index through Hash and not from a random source, so
            // the slight disorder does not depend on the order in which things are built.
            Child(s, Part("Item", {x, y, z}, "Box", size, look, {0, Hash(i, 2, 7) * 10 - 5, 0}));
        }
        return s;
    };
    Look hay = Tex("Wheat");
    hay.color = Rgb(0.95f, 0.8f, 0.45f);
    Child(loads, stack("Hay", {0.9f, 0.6f, 0.75f}, hay, 12));
    Look sack = Tex("Cotton");
    sack.color = Rgb(0.85f, 0.72f, 0.5f);
    Child(loads, stack("WheatBags", {0.85f, 0.45f, 0.7f}, sack, 12));
    Look wool = Tex("Cotton");
    Child(loads, stack("WoolBags", {0.85f, 0.5f, 0.7f}, wool, 12));
    // Sixteen cartons make two full layers of eight; the stacks of twelve above have a half layer
    // on top.
    Child(loads, stack("MilkCartons", {0.7f, 0.55f, 0.6f}, Col(Rgb(0.95f, 0.95f, 1.0f)), 16));
    {
        J p = load("Plants");
        Look pot = Col(Rgb(0.7f, 0.35f, 0.2f));
        Look leaf = Tex("Leaves");
        leaf.extra = {{"segments", 8}};
        for (int i = 0; i < 8; ++i) {
            // Eight plants fill two columns and four rows exactly, so unlike in stack the row
            // needs no wrap round.
            float x = (i % 2 ? 0.5f : -0.5f), z = -1.2f + 0.8f * static_cast<float>(i / 2);
            Child(p, Part("Pot", {x, 1.25f, z}, "Cylinder", {0.5f, 0.4f, 0.5f}, pot));
            // The bush reaches down to 1.4 and the pot up to 1.45, so the leaves sink a little
            // into the pot and no gap shows.
            Child(p, Part("Bush", {x, 1.75f, z}, "Sphere", {0.75f, 0.7f, 0.75f}, leaf));
        }
        Child(loads, p);
    }
    {
        J stream = load("GrainParticle");
        // load takes only a name, so the position is written into the object afterwards.
        stream["position"] = Vec({0, 2.4f, 0});
        Child(loads, stream);
    }
    // The loads hang under the tipping body and not under the trolley, so they tilt with the bed
    // when it is raised.
    Child(back, loads);
    Child(t, back);
    // From here on the parts belong to the trolley itself and stay level while BackSide tips above
    // them.
    Child(t, Part("Drawbar", {0, 0.85f, 2.2f}, "Box", {0.15f, 0.15f, 1.2f}, Col(kDark)));
    // The chassis under the bed, the ram that tips it, mudguards and the lights at the back.
    Child(t, Part("BeamL", {-0.6f, 0.75f, 0}, "Box", {0.14f, 0.2f, 3.4f}, Col(kDark)));
    Child(t, Part("BeamR", {0.6f, 0.75f, 0}, "Box", {0.14f, 0.2f, 3.4f}, Col(kDark)));
    Child(t, Part("Axle", {0, 0.55f, 0}, "Box", {2.0f, 0.12f, 0.14f}, Col(kDark)));
    {
        Look ram = Col(Rgb(0.6f, 0.6f, 0.62f));
        ram.extra = {{"segments", 8}};
        Child(t, Part("Ram", {0, 0.78f, 1.2f}, "Cylinder", {0.14f, 0.5f, 0.14f}, ram, {-20, 0, 0}));
    }
    Child(t, Mudguard("GuardL", {-1.1f, 1.22f, 0}, 0.42f, 1.3f, Col(kDark)));
    Child(t, Mudguard("GuardR", {1.1f, 1.22f, 0}, 0.42f, 1.3f, Col(kDark)));
    Child(t, Part("TailL", {-0.9f, 0.8f, -1.72f}, "Box", {0.25f, 0.12f, 0.05f},
                  Col(Rgb(0.85f, 0.1f, 0.08f))));
    Child(t, Part("TailR", {0.9f, 0.8f, -1.72f}, "Box", {0.25f, 0.12f, 0.05f},
                  Col(Rgb(0.85f, 0.1f, 0.08f))));
    // Same names as in the "visual" entries above, with a diameter of 1.1 for the radius of 0.55
    // given there.
    Child(t, Wheel("WheelL", {-1.1f, 0.55f, 0}, 1.1f, 0.35f));
    Child(t, Wheel("WheelR", {1.1f, 0.55f, 0}, 1.1f, 0.35f));
    return t;
}

// For effects that are switched on as a whole, such as the grain stream and the two showers: the
// object is inactive, so nothing flows until it is activated. Dust is built differently, as it
// stays active with a rate of zero.
J Particles(const std::string& name, V3 pos, V3 rot, J fields) {
    J p = Obj(name, pos, rot);
    Inactive(p);
    Comp(p, "ParticleSystem", std::move(fields));
    return p;
}

// The harvester drives on its front wheels and steers with the rear ones, the reverse of the
// tractors. The cutter is not part of it: that lies under Machines and is reached by path from the
// CropCutter on CutterZone, which also knows the pipe and the attacher built here.
J Harvester() {
    J h = Obj("Harvester", kHarvesterPos);
    Comp(h, "Rigidbody", {{"mass", 6000}, {"angularDrag", 0.5}});
    Comp(h, "BoxCollider", BoxCollider({3.0f, 2.4f, 6.0f}, {0, 1.8f, 0}));
    // A steer of -1 turns the rear wheels against the steering input. Wheels behind the middle
    // must swing the opposite way for the machine to turn in the direction the driver asks for;
    // with +1 it would turn left for right.
    Comp(h, "VehicleController",
         {{"wheels", J::array({{{"position", Vec({-1.3f, 1.0f, 1.8f})},
                                {"radius", 0.85},
                                {"suspensionRestLength", 0.3},
                                {"steer", 0},
                                {"motor", true},
                                {"brake", true},
                                {"handbrake", true},
                                {"visual", "FrontWheelL"}},
                               {{"position", Vec({1.3f, 1.0f, 1.8f})},
                                {"radius", 0.85},
                                {"suspensionRestLength", 0.3},
                                {"steer", 0},
                                {"motor", true},
                                {"brake", true},
                                {"handbrake", true},
                                {"visual", "FrontWheelR"}},
                               {{"position", Vec({-1.2f, 0.8f, -2.0f})},
                                {"radius", 0.6},
                                {"suspensionRestLength", 0.3},
                                {"steer", -1},
                                {"motor", false},
                                {"brake", true},
                                {"handbrake", false},
                                {"visual", "RearWheelL"}},
                               {{"position", Vec({1.2f, 0.8f, -2.0f})},
                                {"radius", 0.6},
                                {"suspensionRestLength", 0.3},
                                {"steer", -1},
                                {"motor", false},
                                {"brake", true},
                                {"handbrake", false},
                                {"visual", "RearWheelR"}}})},
          {"maxSpeed", 20},
          {"motorForce", 20000},
          {"brakeForce", 30000},
          // A combine's drive stops it almost as soon as the lever is let go.
          {"engineBraking", 3.0},
          {"holdBelow", 1.5}});
    Comp(h, "FuelConsumption", {{"FuelText", "/Canvas/Hud/ThresherFuel/Value"}, {"Fuel", 6}});
    Comp(h, "AudioSource", Engine(0.6f));
    Comp(h, "EngineSound", {{"idlePitch", 0.7}, {"topPitch", 1.3}});
    // The rate is set here because the emitters themselves start with none; the tractors leave it
    // out and take the component's own value.
    Comp(h, "WheelDust", {{"emitters", J::array({"DustL", "DustR"})}, {"ratePerEmitter", 18}});
    // The dust comes from behind the driven front wheels, whose back edge is at 1.8 - 0.85 = 0.95,
    // rather than from behind the small rear ones.
    Child(h, Dust("DustL", {-1.3f, 0.1f, 0.7f}));
    Child(h, Dust("DustR", {1.3f, 0.1f, 0.7f}));
    Child(h, Obj("GetOut", {-3.2f, 1.0f, 0.5f}));
    Look paint = Mat("FarmHarvesterPaint");
    Look plain = Col(Rgb(0.95f, 0.78f, 0.12f));  // the paint's yellow without its stripes
    Look dark = Col(kDark);
    // The body: a tall thresher housing between the big front wheels and the small rear
    // ones, narrower at the bottom, with the engine deck at the back.
    Child(h, Part("Body", {0, 2.05f, -0.5f}, "Box", {2.3f, 1.9f, 4.4f}, plain));
    // Side panels with their seams and handles, the straw spreader and lamps at the back.
    for (int side = -1; side <= 1; side += 2) {
        // The body's side is at 1.15, so trim centred at 1.16 stands just outside it instead of
        // lying in the same plane.
        const float x = 1.16f * static_cast<float>(side);
        for (int k = 0; k < 3; ++k) {
            // The seams fall at -2.2, -0.75 and 0.7, with a handle 0.7 further forward on each
            // panel.
            const float z = -2.2f + 1.45f * static_cast<float>(k);
            Child(h, Part("Seam", {x, 2.05f, z}, "Box", {0.03f, 1.5f, 0.04f}, dark));
            Child(h, Part("Handle", {x * 1.01f, 1.75f, z + 0.7f}, "Box", {0.04f, 0.06f, 0.22f},
                          Col(Rgb(0.6f, 0.6f, 0.62f))));
        }
        Child(h, Part("TailLamp", {0.85f * static_cast<float>(side), 2.6f, -2.72f}, "Box",
                      {0.22f, 0.14f, 0.05f}, Col(Rgb(0.85f, 0.1f, 0.08f))));
    }
    Child(h, Part("Spreader", {0, 1.15f, -2.85f}, "Box", {1.9f, 0.5f, 0.4f}, dark));
    {
        Look disc = Col(Rgb(0.35f, 0.35f, 0.38f));
        disc.extra = {{"segments", 12}};
        Child(h,
              Part("SpreaderDisc", {-0.5f, 0.88f, -2.9f}, "Cylinder", {0.7f, 0.05f, 0.7f}, disc));
        Child(h, Part("SpreaderDisc", {0.5f, 0.88f, -2.9f}, "Cylinder", {0.7f, 0.05f, 0.7f}, disc));
    }
    Child(h, Part("Skirt", {0, 0.95f, -0.5f}, "Box", {1.5f, 0.5f, 4.0f}, dark));
    Child(h, Part("Stripe", {-1.16f, 2.2f, -0.5f}, "Box", {0.02f, 0.16f, 4.3f}, dark));
    Child(h, Part("Stripe", {1.16f, 2.2f, -0.5f}, "Box", {0.02f, 0.16f, 4.3f}, dark));
    Child(h, Part("EngineDeck", {0, 3.15f, -2.35f}, "Box", {2.0f, 0.45f, 1.0f}, plain));
    for (int i = 0; i < 4; ++i) {
        Child(h, Part("Louvre", {0, 3.0f + 0.08f * static_cast<float>(i), -2.86f}, "Box",
                      {1.7f, 0.03f, 0.03f}, dark));
    }
    // The grain tank: a wide bin on top with sloping sides and a dark rim.
    Child(h, Part("GrainTank", {0, 3.45f, -0.9f}, "Box", {2.5f, 0.75f, 2.4f}, plain));
    // The outer edge of each sloping plate has to be the higher one, as on a funnel, so left and
    // right take opposite angles.
    Child(h, Part("TankSlopeL", {-1.05f, 3.1f, -0.9f}, "Box", {0.5f, 0.08f, 2.4f}, plain,
                  {0, 0, -35}));
    Child(h,
          Part("TankSlopeR", {1.05f, 3.1f, -0.9f}, "Box", {0.5f, 0.08f, 2.4f}, plain, {0, 0, 35}));
    Child(h, Part("TankRim", {0, 3.85f, -0.9f}, "Box", {2.6f, 0.07f, 2.5f}, dark));
    {
        Look grain = Tex("Wheat");
        grain.color = Rgb(1, 0.85f, 0.5f);
        grain.extra = {{"uvScale", Vec2(2, 2)}};
        Child(h, Part("TankGrain", {0, 3.8f, -0.9f}, "Box", {2.3f, 0.05f, 2.2f}, grain));
    }
    // The cab: up front over the header, glass all round, a roof with lamps and a beacon.
    Look glass = Mat("Builtin/LitTransparent");
    glass.color = Rgba(0.62f, 0.82f, 0.92f, 0.35f);
    glass.extra = {{"castShadows", false}};
    Child(h, Part("CabBase", {0, 3.1f, 1.45f}, "Box", {1.9f, 0.2f, 1.7f}, plain));
    Child(h, Part("Cab", {0, 3.85f, 1.45f}, "Box", {1.8f, 1.3f, 1.6f}, glass));
    for (int i = 0; i < 4; ++i) {
        // The same corner picking as for the tractor's cab: the remainder gives the side, the half
        // gives the end, here around the cab's middle at z = 1.45.
        Child(h, Part("Pillar", {i % 2 ? 0.88f : -0.88f, 3.85f, 1.45f + (i / 2 ? 0.78f : -0.78f)},
                      "Box", {0.08f, 1.3f, 0.08f}, dark));
    }
    Child(h, Part("CabRoof", {0, 4.55f, 1.5f}, "Box", {2.05f, 0.14f, 1.9f}, plain));
    Look lamp = Col(Rgb(1.0f, 0.95f, 0.7f));
    Child(h, Part("LampL", {-0.6f, 4.45f, 2.47f}, "Box", {0.22f, 0.12f, 0.06f}, lamp));
    Child(h, Part("LampR", {0.6f, 4.45f, 2.47f}, "Box", {0.22f, 0.12f, 0.06f}, lamp));
    {
        Look beacon = Col(Rgb(1.0f, 0.55f, 0.1f));
        beacon.extra = {{"segments", 8}};
        Child(h, Part("Beacon", {0.7f, 4.7f, 1.0f}, "Cylinder", {0.18f, 0.16f, 0.18f}, beacon));
        Look wheel = Col(kDark);
        wheel.extra = {{"segments", 12}};
        Child(h, Part("SteeringWheel", {0, 3.75f, 1.95f}, "Cylinder", {0.4f, 0.04f, 0.4f}, wheel,
                      {-50, 0, 0}));
    }
    // The ladder up the left side to the cab door.
    for (int i = 0; i < 5; ++i) {
        // Five rungs from 1.1 up to 2.78. Each is 0.5 long about z = 1.0, so its ends meet the
        // rails at 0.76 and 1.24.
        Child(h, Part("Rung", {-1.25f, 1.1f + 0.42f * static_cast<float>(i), 1.0f}, "Box",
                      {0.1f, 0.05f, 0.5f}, dark));
    }
    Child(h, Part("LadderRail", {-1.27f, 2.0f, 1.24f}, "Box", {0.05f, 2.1f, 0.05f}, dark));
    Child(h, Part("LadderRail", {-1.27f, 2.0f, 0.76f}, "Box", {0.05f, 2.1f, 0.05f}, dark));
    // The feeder house: the sloping throat from the header up into the thresher.
    Child(h, Part("Feeder", {0, 1.45f, 2.55f}, "Box", {1.4f, 0.75f, 1.5f}, plain, {18, 0, 0}));
    Child(h, Mudguard("GuardL", {-1.3f, 1.82f, 1.8f}, 0.7f, 1.9f, plain));
    Child(h, Mudguard("GuardR", {1.3f, 1.82f, 1.8f}, 0.7f, 1.9f, plain));
    Child(h, Part("RearAxle", {0, 0.6f, -2.0f}, "Box", {2.2f, 0.16f, 0.2f}, dark));
    // Stands under the folded pipe, which lies straight back from the pivot at x = -1.0.
    Child(h, Part("PipeRest", {-1.0f, 3.35f, -2.75f}, "Box", {0.1f, 0.5f, 0.1f}, dark));
    Child(h, Smoke({0.9f, 3.8f, -2.4f}));
    Child(h, Wheel("FrontWheelL", {-1.3f, 0.85f, 1.8f}, 1.7f, 0.6f));
    Child(h, Wheel("FrontWheelR", {1.3f, 0.85f, 1.8f}, 1.7f, 0.6f));
    Child(h, Wheel("RearWheelL", {-1.2f, 0.6f, -2.0f}, 1.2f, 0.45f));
    Child(h, Wheel("RearWheelR", {1.2f, 0.6f, -2.0f}, 1.2f, 0.45f));
    Child(h, Driver({0, 3.6f, 1.4f}));
    // The grain pipe swings out to the left for the trolley beside the harvester.
    J pipe = Obj("Pipe", {-1.0f, 3.6f, -1.2f});
    // The pipe turns about its own origin. At 0 it points backwards; a turn of 90 about y carries
    // its far end to the left, so the spout, 3.95 from the pivot, comes to x = -1.0 - 3.95 = -4.95
    // at z = -1.2. PipeMouth below is placed to suit, so a longer pipe or another angle means
    // moving that as well.
    Comp(pipe, "Animation",
         {{"playAutomatically", false},
          {"clips",
           J::array({Clip("HPipeOutAnim", "Once",
                          {Curve("", "Rotation", {{0, {0, 0, 0}}, {1.2f, {0, 90, 0}}})}),
                     Clip("HPipeInAnim", "Once",
                          {Curve("", "Rotation", {{0, {0, 90, 0}}, {1.2f, {0, 0, 0}}})})})}});
    {
        Look tube = paint;
        tube.extra = {{"segments", 10}};
        // Four long and centred at -2.0, so the tube begins at the pivot and not at its own
        // middle; the swing depends on this.
        Child(pipe, Part("Tube", {0, 0, -2.0f}, "Cylinder", {0.4f, 4.0f, 0.4f}, tube, {90, 0, 0}));
        Child(pipe, Part("Spout", {0, -0.25f, -3.95f}, "Cylinder", {0.34f, 0.5f, 0.34f}, tube));
        // The turn of 90 about x points the stream straight down. As a child of the pipe it stays
        // at the spout during the swing.
        J stream = Particles("GrainStream", {0, -0.2f, -3.9f}, {90, 0, 0},
                             {{"emissionRate", 60},
                              {"startLifetime", 0.6},
                              {"startSpeed", 3},
                              {"startSize", 0.25},
                              {"shapeAngle", 6},
                              {"gravityModifier", 1},
                              {"startColor", Rgba(1, 0.8f, 0.35f, 1)},
                              {"endColor", Rgba(1, 0.75f, 0.3f, 0.6f)},
                              {"material", "FarmGrainParticles"},
                              {"seed", 5}});
        // The sound sits on the stream's own object, so it shares that object's active state and
        // the pouring is not heard while the stream is off.
        Comp(stream, "AudioSource",
             {{"clip", "GrainPour"},
              {"loop", true},
              {"volume", 0.6},
              {"spatialBlend", 1},
              {"outputAudioMixerGroup", "Effects"}});
        Child(pipe, stream);
    }
    Child(h, pipe);
    // Where the trolley stands to be filled: left of the harvester, under the pipe's mouth.
    J mouth = Obj("PipeMouth", {-4.6f, 1.5f, -1.2f});
    // Long along the harvester: a trolley stopped a metre short of or past the spout still
    // catches the grain.
    Comp(mouth, "BoxCollider", BoxCollider({3.2f, 3.0f, 6.0f}, {}, true));
    // Paths to what the filling needs: the cutter's zone, the grain stream on the pipe, the
    // display and the heap in the trolley. The mouth is a child of the harvester and not of the
    // pipe, so the filling zone stays in place whether the pipe is out or folded. Across, it
    // covers x from -6.2 to -3.0, which takes in the spout at -4.95.
    Comp(mouth, "PipeController",
         {{"cropCutterController", "/Harvester/CutterZone"},
          {"Particlup", "/Harvester/Pipe/GrainStream"},
          {"totalWheat", 100},
          {"TralliWheatStatus", "/Canvas/Hud/Machine/TrolleyGrain"},
          {"TralliWheatStatusBg", "/Canvas/Hud/Machine/TrolleyGrainBg"},
          {"TralliWheat", "/Trolley/BackSide/Grain"}});
    Child(h, mouth);
    // The cutter hangs on the attacher; the zone in front of it meets the cutter's attach
    // point and the standing crop.
    {
        V3 up{0, 1.0f, 3.8f}, down{0, 0.55f, 3.8f};
        // Built at the raised height. The clips move it between 1.0 and 0.55 at an unchanged z, so
        // whatever hangs on it goes straight up and down.
        J att = Obj("Attacher", up);
        Comp(att, "Animation",
             {{"playAutomatically", false},
              {"clips", J::array({Clip("CutterUpAnim", "Once",
                                       {Curve("", "Position", {{0, down}, {0.6f, up}})}),
                                  Clip("CutterDownAnim", "Once",
                                       {Curve("", "Position", {{0, up}, {0.6f, down}})})})}});
        Child(h, att);
    }
    J zone = Obj("CutterZone", {0, 1.0f, 4.6f});
    // A trigger reaching from z = 3.0 to 6.2 in front of the harvester. At 5.0 wide it covers the
    // full 4.6 of the header, so crop at the ends of the knife is met too.
    Comp(zone, "BoxCollider", BoxCollider({5.0f, 2.5f, 3.2f}, {}, true));
    // "HCutter" and "cutter" point into the tree that Machines builds, the header and its reel, so
    // those names are shared between the two functions.
    Comp(zone, "CropCutter",
         {{"Particl", "/Harvester/CutterZone/GrainBurst"},
          {"CutterButton", "/Canvas/Hud/Machine/CutterButton"},
          {"close", "/Canvas/Hud/Machine/CutterButton/Close"},
          {"open", "/Canvas/Hud/Machine/CutterButton/Open"},
          {"HCutter", "/Machines/Cutter"},
          {"Machines", "/Machines"},
          {"PipeButton", "/Canvas/Hud/Machine/PipeButton"},
          {"Pipe", "/Harvester/Pipe"},
          {"cutter", "/Machines/Cutter/Reel"},
          {"Attacher", "/Harvester/Attacher"},
          {"CutterupDown", "/Canvas/Hud/Machine/CutterUpDown"},
          {"statusBar", "/Canvas/Hud/Machine/HarvestStatus/Bar"},
          {"statusControll", "/Canvas/Hud/Machine/HarvestStatus"},
          {"CropsCultivated", 0}});
    Child(zone, Particles("GrainBurst", {0, 1.2f, 0}, {-90, 0, 0},
                          {{"emissionRate", 40},
                           {"startLifetime", 1.0},
                           {"startSpeed", 2.5},
                           {"startSize", 0.2},
                           {"shapeAngle", 35},
                           {"gravityModifier", 0.6},
                           {"startColor", Rgba(1, 0.8f, 0.4f, 1)},
                           {"endColor", Rgba(1, 0.8f, 0.4f, 0)},
                           {"material", "FarmGrainParticles"},
                           {"seed", 8}}));
    Child(h, zone);
    return h;
}

// An implement lying free: a body that falls and settles, a small solid skid to rest on,
// and its trigger (on the implement itself) for the tractor's hitch and the crop spots.
J Implement(const std::string& name, V3 pos, V3 trigger) {
    J o = Obj(name, pos);
    // Kinematic and without gravity, so as built the implement stays exactly where it is placed,
    // whatever pushes against it.
    Comp(o, "Rigidbody", {{"mass", 400}, {"isKinematic", true}, {"useGravity", false}});
    // Lifting the box by half its height puts its underside on the ground: for the plough, 1.4
    // high, the centre is at 0.7.
    Comp(o, "BoxCollider", BoxCollider(trigger, {0, trigger.y * 0.5f, 0}, true));
    // The skid is a child because the implement's own collider is a trigger and lets things pass
    // through. This one is solid, reaching from 0 to 0.4.
    J skid = Obj("Skid", {0, 0.2f, 0});
    Comp(skid, "BoxCollider", BoxCollider({1.0f, 0.4f, 1.0f}));
    Child(o, skid);
    // Where it couples to the tractor: the middle of its front edge (it is hitched facing
    // the tractor's way, so its front is +z); the reversing guide runs to it.
    Child(o, Obj("HitchPoint", {0, 0.3f, trigger.z * 0.5f}));
    return o;
}

// One furrow behind one plough blade. It starts with emitting off, so nothing is drawn just
// because the plough is moved about. Points are set 0.4 apart along the way, and the ground
// alignment lays the strip flat instead of turning it to the camera.
J Trail(const std::string& name, V3 pos) {
    J t = Obj(name, pos);
    Tag(t, "TractorJaw");
    Comp(t, "TrailRenderer",
         {{"time", 0},
          {"startWidth", 0.7},
          {"endWidth", 0.7},
          {"emitting", false},
          {"alignment", "Ground"},
          {"minVertexDistance", 0.4},
          {"material", "Builtin/Lit"},
          {"texture", "SoilPloughed"},
          {"color", Rgba(0.75f, 0.6f, 0.45f, 1)},
          {"castShadows", false}});
    Comp(t, "FurrowTrail");
    return t;
}

J MachineButtons(const std::string& path, const std::string& type) {
    (void)path;
    (void)type;
    return J::object();
}

}  // namespace

// The reversing guide of a hitch: a line on the ground from the hitch (`reach`, its
// trigger) to the hitch point of the nearest free one of `targets`, amber, green once the
// attach button would show. Every hitch that implements are backed onto has one.
J HitchGuideFor(const std::string& vehicle, const std::string& reach,
                const std::vector<std::string>& targets) {
    J g = Obj("HitchGuide");
    // Started as an array, so with no targets the field is still an empty list and not a null.
    J list = J::array();
    for (const std::string& t : targets) {
        list.push_back(t);
    }
    // The small lift keeps the line from sinking into the ground it is drawn on, and the unlit
    // material keeps its colour readable in shade.
    Comp(g, "GroundLineRenderer",
         {{"width", 0.22},
          {"lift", 0.05},
          {"material", "Builtin/Unlit"},
          {"castShadows", false},
          {"receiveShadows", false}});
    // vehicle, reach and targets are paths from the scene's root. The targets need a HitchPoint
    // child for the line to end at, which Implement provides.
    Comp(g, "HitchGuide",
         {{"vehicle", vehicle}, {"reach", reach}, {"targets", list}, {"showWithin", 9.0}});
    return g;
}

// Returns four separate root objects, not one parent with children. The paths elsewhere rely on
// this: "/Tractor", "/Harvester" and "/Trolley" would no longer resolve if these were put under a
// common object.
J Vehicles() {
    J all = J::array();
    // The towing tractor gets no hitch, as it is joined to the trolley for good by the trolley's
    // own joint; only the second tractor takes implements.
    J tt = Tractor("TractorTralli", kTractorTralliPos, "/Canvas/Hud/TractorTralliFuel/Value", 6);
    Tag(tt, "TractorTralli");
    all.push_back(tt);
    all.push_back(TrolleyBody());
    all.push_back(Harvester());
    J t = Tractor("Tractor", kTractorPos, "/Canvas/Hud/TractorFuel/Value", 6);
    // The hitch point the implements look for, and one attacher per implement.
    J hitch = Obj("Hitch", {0, 0.8f, -2.2f});
    Tag(hitch, "TAttacher");
    // The hitch's reach: wide and long enough that, backing up at walking pace, the attach
    // button stays up for seconds and the tractor stops within it when the pedal is let go.
    Comp(hitch, "BoxCollider", BoxCollider({2.6f, 1.6f, 3.2f}, {}, true));
    // The visible bar is a child without part in the reach: the trigger above is on the hitch
    // itself and runs from -3.8 to -0.6 behind the tractor's middle.
    Child(hitch, Part("Bar", {0, 0, 0.2f}, "Box", {0.2f, 0.2f, 0.8f}, Col(kDark)));
    Child(t, hitch);
    // An example of how the lengths fit: the connector is at -1.9 - 1.7 = -3.6 behind the tractor,
    // and the plough's HitchPoint is 1.3 ahead of its origin, so a plough sitting on the connector
    // couples at -2.3, right by the hitch at -2.2.
    Child(t, Attacher("HullAttacher", "HullConnector", "HullUpAnim", "HullDownAnim",
                      {0, 0.7f, -1.9f}, 0.45f));
    Child(t, Attacher("DrillAttacher", "DrillConnector", "DrillUpAnim", "DrillDownAnim",
                      {0, 0.7f, -1.9f}, 0.35f));
    Child(t, Attacher("WaterAttacher", "WaterConnector", "", "", {0, 0.7f, -1.9f}, 0));
    Child(t, Attacher("SprayAttacher", "", "", "", {0, 0.7f, -3.2f}, 0));
    // Each implement that can be backed onto has to be in this list, or the guide will not lead to
    // it.
    Child(t, HitchGuideFor("/Tractor", "/Tractor/Hitch",
                           {"/Machines/Plough", "/Machines/Drill", "/Machines/WaterTank",
                            "/Machines/Sprayer"}));
    all.push_back(t);
    return all;
}

// All implements lie under one object named "Machines", and controllers and guides refer to them
// as "/Machines/Plough" and so on. The same object is handed to the controllers as their
// "Machines" field, so the name must stay.
J Machines() {
    J m = Obj("Machines");
    // The harvester's cutter: a wide header with a turning reel.
    {
        J c = Obj("Cutter", kCutterPos);
        // Kinematic like the other implements, but not made by Implement: the cutter's own box is
        // solid, and the trigger for coupling sits on the AttachPoint behind it.
        Comp(c, "Rigidbody", {{"mass", 900}, {"isKinematic", true}, {"useGravity", false}});
        Comp(c, "BoxCollider", BoxCollider({1.0f, 0.4f, 1.0f}, {0, 0.2f, 0}));
        Look paint = Mat("FarmCutterPaint");
        Look plain = Col(Rgb(0.95f, 0.78f, 0.12f));
        Look steel = Col(Rgb(0.7f, 0.7f, 0.72f));
        // A header as a player knows it: a wide open trough (floor, back wall, end plates)
        // with pointed crop dividers, the auger across it and the reel above.
        Child(c, Part("Header", {0, 0.75f, -0.55f}, "Box", {4.6f, 0.9f, 0.25f}, paint));
        Child(c, Part("Floor", {0, 0.22f, 0.05f}, "Box", {4.6f, 0.1f, 1.3f}, plain));
        Child(c, Part("EndL", {-2.3f, 0.55f, 0.0f}, "Box", {0.08f, 0.75f, 1.35f}, plain));
        Child(c, Part("EndR", {2.3f, 0.55f, 0.0f}, "Box", {0.08f, 0.75f, 1.35f}, plain));
        Child(c, Part("Knife", {0, 0.2f, 0.75f}, "Box", {4.6f, 0.08f, 0.3f}, steel));
        // Sixteen guards from -2.2 to about 2.2, which spreads them over the whole knife.
        for (int i = 0; i < 16; ++i) {
            Child(c, Part("Guard", {-2.2f + 0.293f * static_cast<float>(i), 0.2f, 0.95f}, "Box",
                          {0.05f, 0.05f, 0.2f}, steel));
        }
        Look cone = plain;
        // Set on a copy, so the plain look used for the boxes keeps its own settings.
        cone.extra = {{"segments", 8}};
        Child(c, Part("DividerL", {-2.3f, 0.3f, 1.05f}, "Cone", {0.22f, 0.7f, 0.22f}, cone,
                      {80, 0, 0}));
        Child(c, Part("DividerR", {2.3f, 0.3f, 1.05f}, "Cone", {0.22f, 0.7f, 0.22f}, cone,
                      {80, 0, 0}));
        Look auger = Col(Rgb(0.3f, 0.3f, 0.32f));
        auger.extra = {{"segments", 10}};
        Child(c,
              Part("Auger", {0, 0.5f, -0.2f}, "Cylinder", {0.45f, 4.4f, 0.45f}, auger, {0, 0, 90}));
        Child(c, Part("ReelArmL", {-2.2f, 0.9f, 0.0f}, "Box", {0.08f, 0.08f, 0.9f}, plain,
                      {-20, 0, 0}));
        Child(c, Part("ReelArmR", {2.2f, 0.9f, 0.0f}, "Box", {0.08f, 0.08f, 0.9f}, plain,
                      {-20, 0, 0}));
        J reel = Obj("Reel", {0, 1.0f, 0.35f});
        // One full turn in a second. The end at 360 is the same pose as the start at 0, so the
        // loop closes without a jerk, and the key at 180 fixes the half turn between two poses
        // that look alike.
        Comp(reel, "Animation",
             {{"playAutomatically", false},
              {"clips",
               J::array(
                   {Clip("CutterRotating", "Loop",
                         {Curve("", "Rotation",
                                {{0, {0, 0, 0}}, {0.5f, {180, 0, 0}}, {1.0f, {360, 0, 0}}})})})}});
        // The reel: a shaft, a disc at each end and six bats round it; it turns while the
        // cutter is down.
        Look red = Col(Rgb(0.8f, 0.2f, 0.1f));
        red.extra = {{"segments", 10}};
        Child(reel, Part("Drum", {}, "Cylinder", {0.16f, 4.3f, 0.16f}, red, {0, 0, 90}));
        for (float x : {-2.1f, 0.0f, 2.1f}) {
            Child(reel, Part("Disc", {x, 0, 0}, "Cylinder", {1.0f, 0.05f, 1.0f}, red, {0, 0, 90}));
        }
        for (int i = 0; i < 6; ++i) {
            // The angle in radians, 60 degrees for each bat, for the sine and cosine below; the
            // rotation given to Part is in degrees.
            const float a = static_cast<float>(i) * 3.14159265f / 3.0f;
            // Place and turn use the same angle, so every bat faces outwards from the shaft. For i
            // = 1 it sits at y = 0.24 and z = 0.416 and is turned by 60. At 0.48 from the shaft
            // the bats run along the rim of the discs, whose radius is 0.5.
            Child(reel, Part("Bat", {0, 0.48f * std::cos(a), 0.48f * std::sin(a)}, "Box",
                             {4.2f, 0.05f, 0.12f}, Col(Rgb(0.9f, 0.9f, 0.85f)),
                             {static_cast<float>(i) * 60.0f, 0, 0}));
        }
        Child(c, reel);
        // Behind the header, on the side from which the harvester drives up. With the box 4.0 deep
        // the reach runs from -3.2 to 0.8 in the cutter's own z.
        J point = Obj("AttachPoint", {0, 0.6f, -1.2f});
        Tag(point, "CutterAttacher");
        // The cutter's reach for the harvester's front: the attach button stays up for a
        // few metres of rolling, and a harvester let go in it stops in it.
        Comp(point, "BoxCollider", BoxCollider({3.0f, 1.6f, 4.0f}, {}, true));
        Child(c, point);
        Child(m, c);
    }
    const std::string gc = "/GameController";
    // Plough.
    {
        J p = Implement("Plough", kPloughPos, {3.2f, 1.4f, 2.6f});
        Tag(p, "Cultivator");
        // Three kinds of reference appear in these fields: "." is the object that carries the
        // component, a leading slash starts at the scene's root, and a bare name, such as "Shower"
        // on the water tank, is a child of the carrier.
        J hull = {{"HullMachine", "."},
                  {"HullAttacher", "/Tractor/HullAttacher"},
                  {"HullConnector", "/Tractor/HullAttacher/HullConnector"},
                  {"hullAttachBtn", "/Canvas/Hud/Machine/PloughButton"},
                  {"hullUpDownBtn", "/Canvas/Hud/Machine/PloughUpDown"},
                  {"statusBarControll", "/Canvas/Hud/Machine/PloughStatus"},
                  {"statusBar", "/Canvas/Hud/Machine/PloughStatus/Bar"},
                  {"close", "/Canvas/Hud/Machine/PloughButton/Close"},
                  {"open", "/Canvas/Hud/Machine/PloughButton/Open"},
                  {"Machines", "/Machines"}};
        Comp(p, "HullMachineController", hull);
        // Both components sit on the plough itself, and this one finds the first through ".".
        Comp(p, "Cultivate", {{"hull", "."}});
        Look steel = Col(Rgb(0.25f, 0.3f, 0.6f));
        Child(p, Part("Frame", {0, 0.7f, 0}, "Box", {3.0f, 0.2f, 0.5f}, steel));
        Child(p, Part("Beam", {0, 0.7f, 0.7f}, "Box", {0.25f, 0.25f, 1.4f}, steel));
        for (int i = 0; i < 3; ++i) {
            // Blades at -1, 0 and 1. The mouldboard, leg and furrow take the same x, so each set
            // moves as one if the spacing changes.
            float x = -1.0f + static_cast<float>(i);
            Child(p, Part("Blade", {x, 0.35f, -0.2f}, "Box", {0.12f, 0.7f, 0.9f},
                          Col(Rgb(0.7f, 0.7f, 0.72f)), {0, 0, 12}));
            // Just behind the blade, which ends at z = -0.65, and slightly above the ground so
            // that the strip is not swallowed by it. A width of 0.7 at a spacing of 1.0 leaves 0.3
            // of unturned soil between two furrows.
            Child(p, Trail("Furrow" + std::to_string(i), {x, 0.06f, -0.7f}));
            // The mouldboard that turns the soil over, curved back from the share.
            Child(p, Part("Mouldboard", {x + 0.22f, 0.42f, -0.45f}, "Box", {0.55f, 0.5f, 0.06f},
                          Col(Rgb(0.78f, 0.78f, 0.8f)), {10, 35, 15}));
            Child(p, Part("Leg", {x, 0.6f, -0.1f}, "Box", {0.1f, 0.3f, 0.12f}, steel));
        }
        // The three-point headstock that meets the tractor's hitch, and the depth wheel.
        Child(p, Part("Headstock", {-0.3f, 1.05f, 0.8f}, "Box", {0.1f, 0.8f, 0.1f}, steel,
                      {0, 0, -30}));
        // The two arms lean towards each other, hence the opposite angles: their tops come to x =
        // -0.1 and 0.1 at a height of about 1.40, where the top link at 1.42 joins them.
        Child(p,
              Part("Headstock", {0.3f, 1.05f, 0.8f}, "Box", {0.1f, 0.8f, 0.1f}, steel, {0, 0, 30}));
        Child(p, Part("TopLink", {0, 1.42f, 0.85f}, "Box", {0.3f, 0.1f, 0.1f}, steel));
        Child(p, Wheel("DepthWheel", {1.7f, 0.35f, -0.5f}, 0.7f, 0.2f));
        Child(m, p);
    }
    // Seed drill.
    {
        J d = Implement("Drill", kDrillPos, {3.4f, 1.6f, 2.4f});
        // The attacher and connector paths must match the names given to Attacher in Vehicles, and
        // the count of sown crops starts at zero.
        Comp(d, "DrillMachineController",
             {{"DrillMachine", "."},
              {"DrillAttacher", "/Tractor/DrillAttacher"},
              {"DrillConnector", "/Tractor/DrillAttacher/DrillConnector"},
              {"drillAttachBtn", "/Canvas/Hud/Machine/DrillButton"},
              {"drillUpDownBtn", "/Canvas/Hud/Machine/DrillUpDown"},
              {"statusControll", "/Canvas/Hud/Machine/DrillStatus"},
              {"statusBar", "/Canvas/Hud/Machine/DrillStatus/Bar"},
              {"close", "/Canvas/Hud/Machine/DrillButton/Close"},
              {"open", "/Canvas/Hud/Machine/DrillButton/Open"},
              {"Machines", "/Machines"},
              {"cropDrillCount", 0}});
        Look green = Col(Rgb(0.2f, 0.55f, 0.25f));
        Child(d, Part("Hopper", {0, 1.1f, 0}, "Box", {3.2f, 0.8f, 1.0f}, green));
        Child(d, Part("Bar", {0, 0.45f, -0.2f}, "Box", {3.3f, 0.15f, 0.3f}, Col(kDark)));
        for (int i = 0; i < 6; ++i) {
            // Six coulters from -1.4 to 1.4, 0.56 apart.
            Child(d, Part("Coulter", {-1.4f + 0.56f * static_cast<float>(i), 0.25f, -0.3f}, "Box",
                          {0.06f, 0.5f, 0.3f}, Col(Rgb(0.7f, 0.7f, 0.72f))));
        }
        {
            Look lid = green;
            // The hopper ends at 1.5 and the lid, 0.3 high and centred at 1.65, begins there.
            Child(d, Part("Lid", {0, 1.65f, 0}, "Roof", {3.25f, 0.3f, 1.05f}, lid));
        }
        for (int i = 0; i < 6; ++i) {
            // Same start and spacing as the coulters, so each pipe ends over its own. It reaches
            // from the hopper, whose underside is at 0.7, down to the coulter's top at 0.5; change
            // one loop and the other must follow.
            Child(d, Part("SeedPipe", {-1.4f + 0.56f * static_cast<float>(i), 0.6f, -0.1f}, "Box",
                          {0.05f, 0.45f, 0.05f}, Col(kDark), {-20, 0, 0}));
        }
        Child(d, Part("Marker", {-1.7f, 1.2f, -0.3f}, "Box", {0.06f, 1.3f, 0.06f}, Col(kDark),
                      {0, 0, 15}));
        Child(d, Part("Marker", {1.7f, 1.2f, -0.3f}, "Box", {0.06f, 1.3f, 0.06f}, Col(kDark),
                      {0, 0, -15}));
        Child(d, Part("Headstock", {0, 0.95f, 0.7f}, "Box", {0.9f, 0.12f, 0.5f}, Col(kDark)));
        Child(d, Wheel("WheelL", {-1.75f, 0.4f, 0.1f}, 0.8f, 0.2f));
        Child(d, Wheel("WheelR", {1.75f, 0.4f, 0.1f}, 0.8f, 0.2f));
        Child(m, d);
    }
    // Water tank.
    {
        J w = Implement("WaterTank", kWaterTankPos, {3.6f, 1.8f, 2.8f});
        // "Shower" is the child built further down, and the connector belongs to the tractor's
        // WaterAttacher.
        Comp(w, "WaterMachineController",
             {{"WaterMachine", "."},
              {"WaterAttacher", "/Tractor/WaterAttacher"},
              {"WaterConnector", "/Tractor/WaterAttacher/WaterConnector"},
              {"waterAttachBtn", "/Canvas/Hud/Machine/WaterButton"},
              {"waterShowerBtn", "/Canvas/Hud/Machine/WaterShowerButton"},
              {"WaterShower", "Shower"},
              {"WaterMaterial", "FarmCropWatered"},
              {"statusControll", "/Canvas/Hud/Machine/WaterStatus"},
              {"statusBar", "/Canvas/Hud/Machine/WaterStatus/Bar"},
              {"close", "/Canvas/Hud/Machine/WaterButton/Close"},
              {"open", "/Canvas/Hud/Machine/WaterButton/Open"},
              {"Machines", "/Machines"},
              {"cropWaterCount", 0}});
        Look blue = Col(Rgb(0.2f, 0.45f, 0.85f));
        blue.extra = {{"segments", 16}};
        // Turned about z, the 2.6 long barrel lies across the tractor and ends at -1.3 and 1.3.
        // The flattened spheres are centred on exactly those ends, so they close the barrel with
        // rounded caps.
        Child(w, Part("Tank", {0, 1.25f, 0}, "Cylinder", {1.5f, 2.6f, 1.5f}, blue, {0, 0, 90}));
        Child(w, Part("CapL", {-1.3f, 1.25f, 0}, "Sphere", {0.45f, 1.5f, 1.5f}, blue));
        Child(w, Part("CapR", {1.3f, 1.25f, 0}, "Sphere", {0.45f, 1.5f, 1.5f}, blue));
        {
            Look filler = Col(Rgb(0.85f, 0.85f, 0.88f));
            filler.extra = {{"segments", 10}};
            Child(w, Part("Filler", {0.4f, 2.05f, 0}, "Cylinder", {0.35f, 0.15f, 0.35f}, filler));
        }
        Child(w, Part("Frame", {0, 0.5f, 0}, "Box", {2.6f, 0.14f, 1.2f}, Col(kDark)));
        Child(w, Part("Drawbar", {0, 0.6f, 1.1f}, "Box", {0.14f, 0.14f, 1.1f}, Col(kDark)));
        Child(w, Part("Boom", {0, 0.6f, -0.9f}, "Box", {3.4f, 0.1f, 0.1f}, Col(kDark)));
        for (int i = 0; i < 8; ++i) {
            // Eight nozzles from -1.55 to about 1.55 on a boom 3.4 wide. The half turn about x
            // points the cones down.
            Child(w, Part("Nozzle", {-1.55f + 0.443f * static_cast<float>(i), 0.5f, -0.9f}, "Cone",
                          {0.08f, 0.12f, 0.08f}, Nozzle(Rgb(0.2f, 0.3f, 0.8f)), {180, 0, 0}));
        }
        Child(w, Wheel("WheelL", {-1.45f, 0.45f, 0}, 0.9f, 0.25f));
        Child(w, Wheel("WheelR", {1.45f, 0.45f, 0}, 0.9f, 0.25f));
        // The water falls from a flat box along the boom, 3.2 wide, so it covers the row of
        // nozzles and not one point. The 90 degree turn aims it at the ground.
        J shower = Particles("Shower", {0, 0.6f, -0.9f}, {90, 0, 0},
                             {{"emissionRate", 80},
                              {"startLifetime", 0.5},
                              {"startSpeed", 2},
                              {"startSize", 0.2},
                              {"shape", "Box"},
                              {"boxSize", Vec({3.2f, 0.1f, 0.1f})},
                              {"gravityModifier", 1},
                              {"startColor", Rgba(0.6f, 0.8f, 1, 0.8f)},
                              {"endColor", Rgba(0.6f, 0.8f, 1, 0)},
                              {"texture", "Particle"},
                              {"seed", 11}});
        Comp(shower, "AudioSource",
             {{"clip", "Water"},
              {"loop", true},
              {"volume", 0.5},
              {"spatialBlend", 1},
              {"outputAudioMixerGroup", "Effects"}});
        Child(w, shower);
        Child(m, w);
    }
    // Chemical sprayer with its long boom.
    {
        J s = Implement("Sprayer", kSprayerPos, {4.0f, 1.8f, 2.6f});
        // The sprayer is given only an attacher, with no connector field as the plough, drill and
        // water tank have.
        Comp(s, "SprayMachineController",
             {{"SprayMachine", "."},
              {"SprayAttacher", "/Tractor/SprayAttacher"},
              {"sprayBtn", "/Canvas/Hud/Machine/SprayButton"},
              {"sprayShowerBtn", "/Canvas/Hud/Machine/SprayShowerButton"},
              {"SprayShower", "Shower"},
              {"SprayMaterial", "FarmCropSprayed"},
              {"statusControll", "/Canvas/Hud/Machine/SprayStatus"},
              {"statusBar", "/Canvas/Hud/Machine/SprayStatus/Bar"},
              {"close", "/Canvas/Hud/Machine/SprayButton/Close"},
              {"open", "/Canvas/Hud/Machine/SprayButton/Open"},
              {"Machines", "/Machines"},
              {"cropSprayCount", 0}});
        Look white = Col(Rgb(0.92f, 0.92f, 0.88f));
        white.extra = {{"segments", 16}};
        Child(s, Part("Tank", {0, 1.2f, 0.3f}, "Cylinder", {1.2f, 1.4f, 1.2f}, white));
        Child(s, Part("Boom", {0, 0.9f, -0.6f}, "Box", {4.0f, 0.1f, 0.1f},
                      Col(Rgb(0.8f, 0.3f, 0.1f))));
        Child(s, Part("Frame", {0, 0.5f, 0.3f}, "Box", {1.4f, 0.2f, 1.4f}, Col(kDark)));
        Child(s, Part("TankTop", {0, 1.95f, 0.3f}, "Sphere", {1.2f, 0.35f, 1.2f}, white));
        Child(s, Part("Mast", {0, 1.0f, -0.55f}, "Box", {0.12f, 0.9f, 0.12f}, Col(kDark)));
        Child(s, Part("Headstock", {0, 0.9f, 1.05f}, "Box", {0.8f, 0.12f, 0.3f}, Col(kDark)));
        for (int i = 0; i < 10; ++i) {
            // Ten nozzles from -1.8 to 1.8, within the boom's 4.0.
            Child(s, Part("Nozzle", {-1.8f + 0.4f * static_cast<float>(i), 0.8f, -0.6f}, "Cone",
                          {0.08f, 0.12f, 0.08f}, Nozzle(Rgb(0.2f, 0.2f, 0.2f)), {180, 0, 0}));
        }
        Child(s, Part("BoomTipL", {-2.05f, 1.05f, -0.6f}, "Box", {0.1f, 0.4f, 0.1f},
                      Col(Rgb(0.8f, 0.3f, 0.1f))));
        Child(s, Part("BoomTipR", {2.05f, 1.05f, -0.6f}, "Box", {0.1f, 0.4f, 0.1f},
                      Col(Rgb(0.8f, 0.3f, 0.1f))));
        // Wider than the water tank's shower to suit the longer boom: 3.8 covers the nozzles with
        // 0.1 to spare on each side. Slower and with half the gravity, it hangs as a mist where
        // the water pours.
        J shower = Particles("Shower", {0, 0.85f, -0.6f}, {90, 0, 0},
                             {{"emissionRate", 80},
                              {"startLifetime", 0.6},
                              {"startSpeed", 1.5},
                              {"startSize", 0.25},
                              {"shape", "Box"},
                              {"boxSize", Vec({3.8f, 0.1f, 0.1f})},
                              {"gravityModifier", 0.5},
                              {"startColor", Rgba(0.85f, 1, 0.7f, 0.6f)},
                              {"endColor", Rgba(0.85f, 1, 0.7f, 0)},
                              {"texture", "Particle"},
                              {"seed", 12}});
        Child(s, shower);
        Child(m, s);
    }
    (void)gc;
    (void)MachineButtons;
    return m;
}

}  // namespace farmgen
