/*
 * Types a level's description into a text widget as a routine and shows the level's number on a
 * label. Start and ShowStoredLevel both read the stored level and hand it to Type, which clears
 * the text, sets the label and queues one step per letter. `currentValue_` remembers the level
 * shown and `typing_` the routine, so that a change of level can stop the old typing first.
 */
#include "game/ui/TextAnim.h"

#include "engine/core/Routine.h"
#include "game/base/StoredKeys.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(TextAnim)

void TextAnim::Bind(engine::TypeBuilder<TextAnim>& t) {
    t.Field("time", &TextAnim::time)
        .Field("text", &TextAnim::text)
        .Field("level", &TextAnim::level)
        .Method("ShowStoredLevel", &TextAnim::ShowStoredLevel);
}

const std::array<const char*, TextAnim::LevelCount>& TextAnim::LevelDescriptions() {
    // The position in the list is the stored level number, so reordering changes what existing
    // levels show. Fewer entries than `LevelCount` would still compile but leave null pointers at
    // the end, which DescriptionOf would turn into strings.
    static const std::array<const char*, LevelCount> descriptions = {
        "Harvest Your Crops Using Combine Harvestor.",
        "Plough Fields and Get Your Soil Ready for Next Season.",
        "Transport Wheat to Your Warehouse and Store for Next Season.",
        "Plant Seeds in Field and Start Your Agriculture Season.",
        "Transport and Sell Animals to Best Buyers Around Town.",
        "Provide Water to Your Crops Using Water Tank.",
        "Spray Chemicals to Get Rid of Pests for Rest of Year",
        "Transport and Sell Hay Stock to Nearby Village.",
        "Harvest Crop by Using Harvestor Then Load Grains to Trolley and Shift Them to Store "
        "House.",
        "Sell Your Stock to Market by Finding Best Purchaser.",
        "Plough Field and Make Your Soil Fertile.",
        "Plant Rice Seeds in Field and Start Your Kharif Season.",
        "Provide Water to Rice Crop Using Water Tank.",
        "Spray Chemicals Using Spray Machine.",
        "Harvest Crops Using Combine Harvestor.",
        "Sell Your Wool to City Market.",
        "Plough Fields and Get Your Soil Ready for Cotton Crops.",
        "Plant Cotton Seeds in Field and Start Your Harvesting Season.",
        "Go to your Dairy Farm and deliver milk cartons to nearest city.",
        "Provide Water to Your Cotton Crops Using Water Tank.",
        "Spray Chemicals to Get Rid of Pests for Rest of Year",
        "Harvest Your Cotton Crops Using Combine Harvestor",
        "Transport and sell flowers and plants in town",
        "Plough Fields and Get Your Soil Ready for Next Season",
        "Plant Cotton Seeds in Field and Start Your Kharif Season.",
        "Provide Water to Cotton Crops Using Water Tank.",
        "Spray Chemicals to your Cotton crops Using Spray Machine.",
        "Harvest Cottons Crops Using Combine Harvestor.",
        "Sell Your Wool to best buyers in town",
        "Deliver milk cartons to best buyers in city",
    };
    return descriptions;
}

std::string TextAnim::DescriptionOf(int index) {
    // -1 and 30 both give an empty string; 29 is the last valid index.
    if (index < 0 || static_cast<std::size_t>(index) >= LevelCount) {
        return {};
    }
    return LevelDescriptions()[static_cast<std::size_t>(index)];
}

void TextAnim::Start() {
    // Must run before Type writes to the label, or the prefix would already contain a number.
    if (engine::Text* l = level.Get()) {
        labelPrefix_ = l->text;
    }
    started_ = true;
    Type(StoredKeys::Get(StoredKeys::LevelNo));
}

void TextAnim::ShowStoredLevel() {
    const int stored = StoredKeys::Get(StoredKeys::LevelNo);
    if (!started_ || stored == currentValue_) {
        return;
    }
    // Without this the old routine would go on adding its letters between the new ones.
    StopRoutine(typing_);
    Type(stored);
}

void TextAnim::Type(int levelIndex) {
    currentValue_ = levelIndex;
    if (engine::Text* t = text.Get()) {
        t->text.clear();
    }
    story_ = DescriptionOf(currentValue_);
    if (engine::Text* l = level.Get()) {
        // Always built from the prefix, so numbers do not pile up: stored level 4 shows the prefix
        // and "5". This happens also for a level without a description.
        l->text = labelPrefix_ + std::to_string(currentValue_ + 1);
    }
    // One letter (a whole UTF-8 sequence), then a frame, then `time` seconds.
    engine::ComponentRef<TextAnim> self(this);
    // All steps are queued up front, so a later change of `time` does not affect typing already
    // under way.
    engine::Routine typing;
    for (std::size_t i = 0; i < story_.size();) {
        std::size_t n = 1;
        // Bytes of the form 10xxxxxx continue a letter: "é" is C3 A9, and A9 & C0 gives 80, so
        // both bytes go out together.
        while (i + n < story_.size() &&
               (static_cast<unsigned char>(story_[i + n]) & 0xC0) == 0x80) {
            ++n;
        }
        typing
            .Then([self, letter = story_.substr(i, n)] {
                // The component and its text are looked up anew at each letter, as either may be
                // gone by then.
                if (TextAnim* s = self.Get()) {
                    if (engine::Text* t = s->text.Get()) {
                        t->text += letter;
                    }
                }
                return engine::Wait::NextFrame();
            })
            .Wait(time);
        i += n;
    }
    typing_ = StartRoutine(std::move(typing));
}

}  // namespace game
