/*
 * Checks that a farm gameplay scene is wired completely enough for its levels to be played.
 * CheckContentScene reads and builds a scene file and passes its root to CheckScene, which finds
 * the hub and then checks the hub with its levels, the vehicles and the machines. These steps
 * share one Checker that keeps only the first problem, so their order decides what is reported.
 * Apart from the count of standing crops, the tree walks include inactive objects, because much of
 * a level may be hidden until it is used.
 */
#include "game/checks/FarmContentCheck.h"

#include <functional>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/io/ContentPaths.h"
#include "engine/io/FileReader.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ContentReader.h"
#include "engine/scene/SceneBuilder.h"
#include "game/fieldwork/AnimalsController.h"
#include "game/fieldwork/AssetsController.h"
#include "game/fieldwork/CropCutter.h"
#include "game/fieldwork/Cultivate.h"
#include "game/fieldwork/DrillMachineController.h"
#include "game/fieldwork/HullMachineController.h"
#include "game/fieldwork/MilkTransportController.h"
#include "game/fieldwork/PipeController.h"
#include "game/fieldwork/PlantsTransportController.h"
#include "game/fieldwork/SellingWheat.h"
#include "game/fieldwork/SprayMachineController.h"
#include "game/fieldwork/StoringWheat.h"
#include "game/fieldwork/WaterMachineController.h"
#include "game/fieldwork/WheatBagController.h"
#include "game/fieldwork/WoolBagsController.h"
#include "game/gameplay/FarmerController.h"
#include "game/gameplay/FuelConsumption.h"
#include "game/gameplay/GamePlayController.h"
#include "game/gameplay/MapPoint.h"

namespace game {
namespace {

// Collects the first problem; later checks do nothing once one is found.
class Checker {
public:
    // An empty text is the only mark of success; Fail cannot store one, since it adds ": " between
    // its parts.
    bool Ok() const { return error_.empty(); }
    const std::string& Error() const { return error_; }

    // Records the problem but does not stop the caller. Code after a failed check still runs and
    // must itself guard against the null handle or short list just reported.
    void Fail(const std::string& where, const std::string& what) {
        if (error_.empty()) {
            error_ = where + ": " + what;
        }
    }
    // A template because the checked fields have different types; all it asks of them is a test
    // for being set. `field` is the member's name as the message shows it.
    template <typename Ref>
    void Need(const Ref& ref, const engine::SceneObject& holder, const char* field) {
        if (!ref) {
            Fail(holder.Path(), std::string(field) + " is not set");
        }
    }

private:
    std::string error_;
};

// Depth first, parent before children, starting with `o` itself. It goes through the whole tree:
// `f` can neither skip a branch nor end the walk.
void Visit(const engine::SceneObject& o, const std::function<void(const engine::SceneObject&)>& f) {
    f(o);
    for (std::size_t i = 0; i < o.ChildCount(); ++i) {
        Visit(*o.Child(i), f);
    }
}

// Gathers components in tree order, counting several on one object separately, which the "needs
// one" checks rely on. The pointers belong to the scene and are valid only while it lives.
template <typename T>
std::vector<T*> All(const engine::SceneObject& root) {
    std::vector<T*> out;
    Visit(root, [&](const engine::SceneObject& o) {
        for (T* c : o.GetComponents<T>()) {
            out.push_back(c);
        }
    });
    return out;
}

// Crop spots under `group`: objects with `tag` and a collider, each with its plant (the
// first child) that the machine works on.
int Spots(const engine::SceneObject& group, const std::string& tag, Checker& check) {
    // Since the walk starts at the group itself, a group that carries the tag and a collider
    // counts as a spot too.
    int n = 0;
    Visit(group, [&](const engine::SceneObject& o) {
        if (!o.CompareTag(tag) || !o.GetComponent<engine::Collider>()) {
            return;
        }
        // "EmptyField" land is exempt, as it is counted as bare ground without a plant.
        if (tag != "EmptyField" && o.ChildCount() == 0) {
            check.Fail(o.Path(), "a crop spot needs its plant as the first child");
        }
        // A spot without a plant is counted all the same; its failure is already recorded, so the
        // count no longer changes the outcome.
        ++n;
    });
    return n;
}

// Crop spots that stand in every level: outside every level's own crop object, shown.
int StandingSpots(const engine::SceneObject& root, const GamePlayController& hub) {
    int n = 0;
    // Needs its own walk because Visit cannot leave out a branch. It is a std::function so that
    // the lambda can call itself by name.
    std::function<void(const engine::SceneObject&)> walk = [&](const engine::SceneObject& o) {
        // Returning here drops the whole branch, so an active plant under a hidden parent does not
        // count.
        if (!o.ActiveSelf()) {
            return;
        }
        // The crops of all levels are left out, not just those of one, so the result holds for
        // whichever level is played. An unset Crops handle matches no object.
        for (const LevelInfo& l : hub.Levels) {
            if (l.Crops.Get() == &o) {
                return;
            }
        }
        if (o.CompareTag("Crop") && o.GetComponent<engine::Collider>()) {
            ++n;
        }
        for (std::size_t i = 0; i < o.ChildCount(); ++i) {
            walk(*o.Child(i));
        }
    };
    walk(root);
    return n;
}

// A count level is met on the spot after the target: target + 1 spots are needed.
void NeedSpots(Checker& check, const engine::SceneObject& hubObject, int level,
               const engine::ObjectHandle& group, const char* field, const std::string& tag,
               float target) {
    const std::string where = hubObject.Path() + " Levels[" + std::to_string(level) + "]";
    const engine::SceneObject* g = group.Get();
    if (!g) {
        check.Fail(where, std::string(field) + " is not set");
        return;
    }
    if (target <= 0) {
        check.Fail(where, std::string("the target for ") + field + " must be above 0");
        return;
    }
    // This also checks each spot's plant, so a missing plant is reported ahead of a count that is
    // too low.
    const int spots = Spots(*g, tag, check);
    // With a target of 10, 10 spots fail (10 < 11) and 11 pass.
    if (static_cast<float>(spots) < target + 1) {
        check.Fail(where, std::string(field) + " " + g->Path() + " holds " + std::to_string(spots) +
                              " spots tagged \"" + tag + "\"; the target " +
                              std::to_string(static_cast<int>(target)) + " needs " +
                              std::to_string(static_cast<int>(target) + 1));
    }
}

// An arrow or marker index a level record names: one of the hub's lists (or -1, none, where
// `noneAllowed`).
void NeedIndex(Checker& check, const std::string& where, const std::string& field, int index,
               int count, bool noneAllowed) {
    // Valid indices run from 0 to count - 1. With a count of 27, 26 passes and 27 fails, while -1
    // passes only with `noneAllowed`.
    if ((index < 0 || index >= count) && !(noneAllowed && index == -1)) {
        check.Fail(where, field + " " + std::to_string(index) + " is not one of the " +
                              std::to_string(count) + (noneAllowed ? " (or -1 for none)" : ""));
    }
}

// A level's guidance for one mission step: none (nothing set), or an objective with an
// arrow, and a map marker only where the step shows one.
void NeedGuidance(Checker& check, const std::string& where, const std::string& field,
                  const LevelGuidance& g, bool showsMarker) {
    // Without an objective the other fields must still hold their unset values, -1 and an empty
    // text. Anything else means a record that was only partly filled in.
    if (!g.Given()) {
        if (g.Arrow != -1 || g.MapPoint != -1 || !g.DebugLine.empty()) {
            check.Fail(where, field + " has no Objective");
        }
        return;
    }
    // Once there is an objective an arrow is required, so -1 is refused here, whereas the marker
    // below may be -1.
    NeedIndex(check, where, field + ".Arrow", g.Arrow, FarmContentCheck::kArrows, false);
    if (showsMarker) {
        NeedIndex(check, where, field + ".MapPoint", g.MapPoint, FarmContentCheck::kMarkers, true);
    } else if (g.MapPoint != -1) {
        check.Fail(where, field + ".MapPoint is not used: loading leaves the marker as it is");
    }
}

// Checks the single handles first, then the arrow, marker and pick place lists, and last each
// level. The level checks compare indices with the fixed counts kArrows and kMarkers, which makes
// sense only when the lists are that long.
void CheckHub(Checker& check, const engine::SceneObject& root, const GamePlayController& hub) {
    const engine::SceneObject& o = hub.Owner();
    check.Need(hub.coinsText, o, "coinsText");
    check.Need(hub.GameCompleteController, o, "GameCompleteController");
    check.Need(hub.GameOverController, o, "GameOverController");
    check.Need(hub.PausedController, o, "PausedController");
    check.Need(hub.OutOfFuelController, o, "OutOfFuelController");
    check.Need(hub.ObjectiveText, o, "ObjectiveText");
    check.Need(hub.Tralli, o, "Tralli");
    check.Need(hub.TractorTralli, o, "TractorTralli");
    check.Need(hub.Tractor, o, "Tractor");
    check.Need(hub.Threshor, o, "Threshor");
    check.Need(hub.VehiclesController, o, "VehiclesController");
    check.Need(hub.ThreshorPositionForWheat, o, "ThreshorPositionForWheat");
    check.Need(hub.CutterPositionForWheat, o, "CutterPositionForWheat");
    check.Need(hub.ShadePositionForWheat, o, "ShadePositionForWheat");
    check.Need(hub.Cutter, o, "Cutter");
    check.Need(hub.BlackOut, o, "BlackOut");
    check.Need(hub.WheatStorePlace, o, "WheatStorePlace");
    check.Need(hub.SellCityPlace, o, "SellCityPlace");
    check.Need(hub.SellWoolPlace, o, "SellWoolPlace");
    check.Need(hub.tralliParticle, o, "tralliParticle");
    check.Need(hub.UserNameText, o, "UserNameText");
    check.Need(hub.GameSounds, o, "GameSounds");
    check.Need(hub.loading, o, "loading");
    check.Need(hub.HarvestMenu, o, "HarvestMenu");
    check.Need(hub.HarvestStat, o, "HarvestStat");
    check.Need(hub.HelpingArt, o, "HelpingArt");
    check.Need(hub.Manual, o, "Manual");

    // More entries than needed are accepted. The number in the message is plain text, so a change
    // to kArrows has to be made there as well.
    if (hub.Arrows.size() < FarmContentCheck::kArrows) {
        check.Fail(o.Path(),
                   "Arrows holds " + std::to_string(hub.Arrows.size()) + " entries; 24 are needed");
    }
    // Bounded by both sizes: a short list has been reported but must not be read past its end, and
    // entries beyond kArrows are not looked at.
    for (std::size_t i = 0; i < hub.Arrows.size() && i < FarmContentCheck::kArrows; ++i) {
        if (!hub.Arrows[i]) {
            check.Fail(o.Path(), "Arrows[" + std::to_string(i) + "] is not set");
        }
    }
    if (hub.MapPoints.size() < FarmContentCheck::kMarkers) {
        check.Fail(o.Path(), "MapPoints holds " + std::to_string(hub.MapPoints.size()) +
                                 " entries; 27 are needed");
    }
    // Same double bound as for the arrows. Each marker must also carry a MapPoint component, not
    // merely exist.
    for (std::size_t i = 0; i < hub.MapPoints.size() && i < FarmContentCheck::kMarkers; ++i) {
        const engine::SceneObject* m = hub.MapPoints[i].Get();
        if (!m) {
            check.Fail(o.Path(), "MapPoints[" + std::to_string(i) + "] is not set");
        } else if (!m->GetComponent<MapPoint>()) {
            check.Fail(m->Path(), "a map marker needs a MapPoint");
        }
    }

    // Each transport flag needs its pick place with the right component.
    struct Pick {
        bool LevelInfo::*flag;
        // Pointers to members let one loop read a different field of the hub for each row.
        const engine::ObjectHandle GamePlayController::*place;
        const engine::ObjectHandle GamePlayController::*load;
        const char* name;
        // Tests for the component type that belongs to the row's load. It is a function because
        // each row asks for another type.
        std::function<bool(const engine::SceneObject&)> has;
    };
    const Pick picks[] = {
        {&LevelInfo::animalsTransport, &GamePlayController::AnimalsPickPlace,
         &GamePlayController::truckAnimals, "AnimalsPickPlace",
         [](const engine::SceneObject& p) {
             return p.GetComponent<AnimalsController>() != nullptr;
         }},
        {&LevelInfo::assetsTransport, &GamePlayController::AssetsPickPlace,
         &GamePlayController::truckAssets, "AssetsPickPlace",
         [](const engine::SceneObject& p) {
             return p.GetComponent<AssetsController>() != nullptr;
         }},
        {&LevelInfo::wheatTransport, &GamePlayController::WheatBagsPickPlace,
         &GamePlayController::truckWheatBags, "WheatBagsPickPlace",
         [](const engine::SceneObject& p) {
             return p.GetComponent<WheatBagController>() != nullptr;
         }},
        {&LevelInfo::woolTransport, &GamePlayController::WoolPickPlace,
         &GamePlayController::truckWoolBags, "WoolPickPlace",
         [](const engine::SceneObject& p) {
             return p.GetComponent<WoolBagsController>() != nullptr;
         }},
        {&LevelInfo::MilkTransport, &GamePlayController::MilkPickPlace,
         &GamePlayController::truckMilkCartons, "MilkPickPlace",
         [](const engine::SceneObject& p) {
             return p.GetComponent<MilkTransportController>() != nullptr;
         }},
        {&LevelInfo::PlantsTransport, &GamePlayController::PlantsPickPlace,
         &GamePlayController::truckPlants, "PlantsPickPlace",
         [](const engine::SceneObject& p) {
             return p.GetComponent<PlantsTransportController>() != nullptr;
         }},
    };
    // All six pick places and loads are required, even when no level in the list transports that
    // load.
    for (const Pick& p : picks) {
        const engine::SceneObject* place = (hub.*p.place).Get();
        if (!place) {
            check.Fail(o.Path(), std::string(p.name) + " is not set");
        } else if (!p.has(*place)) {
            check.Fail(place->Path(), "the pick place has no component for its load");
        }
        // Reported under the pick place's name, because the row holds no text for the load field
        // itself.
        if (!(hub.*p.load)) {
            check.Fail(o.Path(), std::string("the trolley load of ") + p.name + " is not set");
        }
    }
    // An unset place was already reported by Need above, so here it is just skipped; the same goes
    // for the next two checks.
    if (const engine::SceneObject* s = hub.SellCityPlace.Get();
        s && !s->GetComponent<SellingWheat>()) {
        check.Fail(s->Path(), "a sale point needs SellingWheat");
    }
    if (const engine::SceneObject* s = hub.SellWoolPlace.Get();
        s && !s->GetComponent<SellingWheat>()) {
        check.Fail(s->Path(), "a sale point needs SellingWheat");
    }
    if (const engine::SceneObject* s = hub.WheatStorePlace.Get();
        s && !s->GetComponent<StoringWheat>()) {
        check.Fail(s->Path(), "the storage house's place needs StoringWheat");
    }

    // Without this an empty list would pass, as the loop below would have nothing to refuse.
    if (hub.Levels.empty()) {
        check.Fail(o.Path(), "Levels is empty");
    }
    // Counted once before the loop, since the standing crop is the same for every level.
    const int standing = StandingSpots(root, hub);
    for (std::size_t i = 0; i < hub.Levels.size(); ++i) {
        const LevelInfo& l = hub.Levels[i];
        const int n = static_cast<int>(i);
        const std::string where = o.Path() + " Levels[" + std::to_string(i) + "]";
        if (!l.playerPosition) {
            check.Fail(where, "playerPosition is not set");
        }
        // A cultivating level must name a marker: -1 is refused.
        if (l.doesCultivates) {
            NeedIndex(check, where, "CutterMapPoint", l.CutterMapPoint, FarmContentCheck::kMarkers,
                      false);
        }
        // Only the attach step may show a map marker; the other two must leave MapPoint at -1.
        NeedGuidance(check, where, "AttachGuidance", l.AttachGuidance, true);
        NeedGuidance(check, where, "WheatBagsGuidance", l.WheatBagsGuidance, false);
        NeedGuidance(check, where, "HayGuidance", l.HayGuidance, false);
        // This branch wins when both flags are set, and it demands the level's own Crops. Only a
        // level with cultivateAndStore alone may fall back on the standing crop.
        if (l.doesCultivates) {
            NeedSpots(check, o, n, l.Crops, "Crops", "Crop", l.MinCropsToCultivate);
        } else if (l.cultivateAndStore) {
            // The level's own crop object, when set, is what counts, even if the standing crop
            // would be large enough. With neither, a minimum of 30 needs 31 standing plants.
            if (l.Crops) {
                NeedSpots(check, o, n, l.Crops, "Crops", "Crop", l.MinCropsToCultivate);
            } else if (static_cast<float>(standing) < l.MinCropsToCultivate + 1) {
                check.Fail(where, "the farm's standing crop holds " + std::to_string(standing) +
                                      " plants; the target needs " +
                                      std::to_string(static_cast<int>(l.MinCropsToCultivate) + 1));
            }
        }
        // Drilling, watering and spraying are independent flags, so one level may need several
        // groups. Each has its own tag, and plants under another tag do not count towards it.
        if (l.doesDrill) {
            NeedSpots(check, o, n, l.EmptyCrops, "EmptyCrops", "DrillCrop", l.MinCropsToDrill);
        }
        if (l.doesWater) {
            NeedSpots(check, o, n, l.MudGreenCrops, "MudGreenCrops", "WaterCrop",
                      l.MinCropsToWater);
        }
        if (l.doesSpray) {
            NeedSpots(check, o, n, l.GreenCrops, "GreenCrops", "SprayCrop", l.MinCropsToSpray);
        }
        // Ploughing has no target + 1 rule: one piece of tagged land is enough, together with a
        // time above 0.
        if (l.doesHull) {
            const engine::SceneObject* f = l.Field.Get();
            if (!f) {
                check.Fail(where, "Field is not set");
            } else if (Spots(*f, "EmptyField", check) == 0) {
                check.Fail(where, "Field " + f->Path() +
                                      " holds no land tagged \"EmptyField\" with a collider");
            } else if (l.MinHullTime <= 0) {
                check.Fail(where, "MinHullTime must be above 0");
            }
        }
    }
}

// Checks that the farmer's vehicle list agrees with the hub's handles, and that each vehicle has
// fuel and a place to get out.
void CheckVehicles(Checker& check, const engine::SceneObject& root, const GamePlayController& hub) {
    std::vector<FarmerController*> farmers = All<FarmerController>(root);
    // Returns at once because the code below reads farmers[0], which does not exist when none was
    // found.
    if (farmers.size() != 1) {
        check.Fail(root.Path(),
                   "the scene needs one FarmerController, found " + std::to_string(farmers.size()));
        return;
    }
    const FarmerController& f = *farmers[0];
    const engine::SceneObject& o = f.Owner();
    // The expected order: index 0 is the trolley tractor, 1 the harvester, 2 the tractor. Another
    // order fails even when the same three vehicles are listed.
    const engine::ObjectHandle* order[] = {&hub.TractorTralli, &hub.Threshor, &hub.Tractor};
    if (f.vehicles.size() != 3) {
        check.Fail(o.Path(),
                   "vehicles must list the trolley tractor, the harvester and the tractor");
    }
    // The limit of 3 keeps `order` within its bounds when the list is too long; the size test
    // keeps a short list within its own.
    for (std::size_t i = 0; i < f.vehicles.size() && i < 3; ++i) {
        const engine::SceneObject* v = f.vehicles[i].Get();
        // The null test comes first, otherwise an unset entry would match an unset hub handle. The
        // comparison is by identity, so a copy of the vehicle does not pass.
        if (!v || v != order[i]->Get()) {
            check.Fail(o.Path(), "vehicles[" + std::to_string(i) +
                                     "] is not the hub's vehicle of that index");
        } else if (const auto* fuel = v->GetComponent<FuelConsumption>(); !fuel) {
            check.Fail(v->Path(), "a vehicle needs FuelConsumption");
        } else {
            check.Need(fuel->FuelText, *v, "FuelText");
            if (fuel->Fuel <= 0) {
                check.Fail(v->Path(), "Fuel must be above 0");
            }
            // Only the presence of a child can be tested here; whichever child stands first is
            // taken as the get-out point.
            if (v->ChildCount() == 0) {
                check.Fail(v->Path(), "a vehicle's first child is its get-out point");
            }
        }
    }
    check.Need(f.SelectButton, o, "SelectButton");
    check.Need(f.DisSelectButton, o, "DisSelectButton");
    check.Need(f.DriveController, o, "DriveController");
    check.Need(f.JoyStick, o, "JoyStick");
    check.Need(f.Maincamera, o, "Maincamera");
    check.Need(f.Dude, o, "Dude");
    check.Need(f.GamePlayController, o, "GamePlayController");
    check.Need(f.TractorTralliFuel, o, "TractorTralliFuel");
    check.Need(f.ThresherFuel, o, "ThresherFuel");
    check.Need(f.TractorFuel, o, "TractorFuel");
}

// Looks for the machines anywhere under the root and checks the parts each one refers to. A wrong
// number of machines is recorded without returning, because the loops cope with none or with
// several.
void CheckMachines(Checker& check, const engine::SceneObject& root) {
    std::vector<CropCutter*> cutters = All<CropCutter>(root);
    if (cutters.size() != 1) {
        check.Fail(root.Path(),
                   "the scene needs one CropCutter, found " + std::to_string(cutters.size()));
    }
    for (const CropCutter* c : cutters) {
        const engine::SceneObject& o = c->Owner();
        check.Need(c->HCutter, o, "HCutter");
        check.Need(c->Attacher, o, "Attacher");
        check.Need(c->Machines, o, "Machines");
        check.Need(c->Pipe, o, "Pipe");
        check.Need(c->CutterButton, o, "CutterButton");
        check.Need(c->CutterupDown, o, "CutterupDown");
        check.Need(c->PipeButton, o, "PipeButton");
        check.Need(c->statusControll, o, "statusControll");
        // An unset HCutter was reported just above, so the search for its attach point is skipped.
        if (const engine::SceneObject* cutter = c->HCutter.Get()) {
            bool point = false;
            Visit(*cutter, [&](const engine::SceneObject& p) {
                // Tag and collider must be on the same object. Visit cannot stop early, so a hit
                // is carried along to the end.
                point =
                    point || (p.CompareTag("CutterAttacher") && p.GetComponent<engine::Collider>());
            });
            if (!point) {
                check.Fail(cutter->Path(),
                           "the cutter needs an attach point tagged \"CutterAttacher\"");
            }
        }
    }
    for (const PipeController* p : All<PipeController>(root)) {
        check.Need(p->cropCutterController, p->Owner(), "cropCutterController");
        check.Need(p->TralliWheat, p->Owner(), "TralliWheat");
    }
    // Several pipe controllers are allowed, each checked above, but there must be at least one.
    if (All<PipeController>(root).empty()) {
        check.Fail(root.Path(), "the harvester's pipe needs a PipeController");
    }
    // Covers what the four implements have in common. The controllers are unrelated types with
    // differently named fields, so the handles are passed in one by one, while Machines has the
    // same name in each. The messages use general words, and the object's path tells which
    // implement is meant.
    auto implement = [&](auto* m, const engine::ObjectHandle& machine,
                         const engine::ObjectHandle& attacher, const engine::ObjectHandle& attach,
                         const engine::ObjectHandle& work) {
        const engine::SceneObject& o = m->Owner();
        check.Need(machine, o, "the implement");
        check.Need(attacher, o, "the attacher");
        check.Need(attach, o, "the attach button");
        check.Need(work, o, "the work button");
        check.Need(m->Machines, o, "Machines");
    };
    // Reports a count other than one but still returns the list, so the calling loop runs zero
    // times for none and checks every one of several.
    auto one = [&](auto list, const char* name) {
        if (list.size() != 1) {
            check.Fail(root.Path(), std::string("the scene needs one ") + name + ", found " +
                                        std::to_string(list.size()));
        }
        return list;
    };
    for (auto* d : one(All<DrillMachineController>(root), "DrillMachineController")) {
        implement(d, d->DrillMachine, d->DrillAttacher, d->drillAttachBtn, d->drillUpDownBtn);
    }
    for (auto* w : one(All<WaterMachineController>(root), "WaterMachineController")) {
        // The shower button takes the place of the up/down button as the work control, and the
        // shower itself is checked separately, as it is for the sprayer.
        implement(w, w->WaterMachine, w->WaterAttacher, w->waterAttachBtn, w->waterShowerBtn);
        check.Need(w->WaterShower, w->Owner(), "WaterShower");
    }
    for (auto* s : one(All<SprayMachineController>(root), "SprayMachineController")) {
        implement(s, s->SprayMachine, s->SprayAttacher, s->sprayBtn, s->sprayShowerBtn);
        check.Need(s->SprayShower, s->Owner(), "SprayShower");
    }
    for (auto* h : one(All<HullMachineController>(root), "HullMachineController")) {
        implement(h, h->HullMachine, h->HullAttacher, h->hullAttachBtn, h->hullUpDownBtn);
        const engine::SceneObject& o = h->Owner();
        // Both must be on the object that holds the HullMachineController; a tagged child would
        // not do.
        if (!o.CompareTag("Cultivator") || !o.GetComponent<Cultivate>()) {
            check.Fail(o.Path(), "the plough needs the tag \"Cultivator\" and a Cultivate");
        }
    }
    // One tagged object anywhere in the scene is enough, active or not.
    bool trail = false;
    Visit(root, [&](const engine::SceneObject& o) { trail = trail || o.CompareTag("TractorJaw"); });
    if (!trail) {
        check.Fail(root.Path(), "no furrow trail emitter (tag \"TractorJaw\")");
    }
}

}  // namespace

// Works on a scene that is already built and leaves it unchanged. On success `error` is set to an
// empty text, so an earlier message does not survive.
bool FarmContentCheck::CheckScene(const engine::SceneObject& root, std::string& error) {
    Checker check;
    std::vector<GamePlayController*> hubs = All<GamePlayController>(root);
    const GamePlayController* hub = nullptr;
    // Goes by the object's name, so a hub on an object with another name is ignored. If several
    // match, the last in tree order is used.
    for (const GamePlayController* h : hubs) {
        if (h->Owner().Name() == "GameController") {
            hub = h;
        }
    }
    // Returns before the other checks, since the hub and vehicle checks take the hub by reference.
    if (!hub) {
        error = root.Path() + ": no object \"GameController\" with a GamePlayController";
        return false;
    }
    CheckHub(check, root, *hub);
    CheckVehicles(check, root, *hub);
    CheckMachines(check, root);
    error = check.Error();
    return check.Ok();
}

// Runs in stages, each needing the one before: read the text, parse it into a plan, build the
// scene, check it. The first stage that fails fills `error` and ends the call. `sceneName` is
// given without ".json". On success `error` is left untouched, so callers must go by the return
// value.
bool FarmContentCheck::CheckContentScene(const std::string& sceneName, std::string& error) {
    const auto file = engine::ContentPaths::Root() / "scenes" / (sceneName + ".json");
    std::string text, why;
    if (!engine::FileReader::Read(file, engine::FileReader::Kind::Content, text, why)) {
        error = file.string() + ": " + why;
        return false;
    }
    engine::SceneSpec plan;
    engine::ContentError readError;
    if (!engine::ContentReader::ReadScene(text, file.string(), plan, readError)) {
        error = readError.ToText();
        return false;
    }
    // The plan is moved into the builder and must not be used afterwards.
    engine::SceneBuilder builder(std::move(plan), sceneName);
    if (!builder.BuildAll()) {
        error = builder.Error().ToText();
        return false;
    }
    // The scene is owned here and destroyed on return, which is why problems are passed on as text
    // and not as pointers into the tree.
    std::unique_ptr<engine::Scene> scene = builder.TakeScene();
    // Kept apart from `error` so that the file's name can be put in front; CheckScene knows only
    // object paths.
    std::string problem;
    if (!CheckScene(scene->Root(), problem)) {
        error = file.string() + ": " + problem;
        return false;
    }
    return true;
}

}  // namespace game
