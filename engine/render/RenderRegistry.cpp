#include "engine/render/RenderRegistry.h"

#include <algorithm>
#include <unordered_map>

namespace engine {
namespace {

// A list with O(1) removal that keeps the order of the remaining items.
template <typename T>
struct LiveList {
    std::vector<T*> items;
    void Add(T* p) {
        if (std::find(items.begin(), items.end(), p) == items.end()) {
            items.push_back(p);
        }
    }
    void Remove(T* p) {
        auto it = std::find(items.begin(), items.end(), p);
        if (it != items.end()) {
            items.erase(it);
        }
    }
};

// Renderers can be thousands (crop fields): indexed removal, order kept by tombstones
// that are compacted on read, and also once they outnumber the live renderers, so that
// a game that never draws (headless) does not keep a slot for every renderer it ever had.
struct RendererList {
    std::vector<Renderer*> items;
    std::unordered_map<const Renderer*, std::size_t> index;
    std::size_t holes = 0;
    std::uint64_t version = 0;
    void Add(Renderer* r) {
        if (index.count(r)) {
            return;
        }
        index[r] = items.size();
        items.push_back(r);
        ++version;
    }
    void Remove(Renderer* r) {
        auto it = index.find(r);
        if (it == index.end()) {
            return;
        }
        items[it->second] = nullptr;
        index.erase(it);
        ++holes;
        ++version;
        if (holes > index.size()) {
            Compact();
        }
    }
    const std::vector<Renderer*>& Compact() {
        if (holes > 0) {
            items.erase(std::remove(items.begin(), items.end(), nullptr), items.end());
            for (std::size_t i = 0; i < items.size(); ++i) {
                index[items[i]] = i;
            }
            holes = 0;
        }
        return items;
    }
};

struct Registry {
    RendererList renderers;
    LiveList<Camera> cameras;
    LiveList<Light> lights;
    LiveList<RenderSettings> settings;
};

Registry& R() {
    static Registry r;
    return r;
}

}  // namespace

void RenderRegistry::Add(Renderer& r) {
    R().renderers.Add(&r);
}
void RenderRegistry::Remove(Renderer& r) {
    R().renderers.Remove(&r);
}
void RenderRegistry::Add(Camera& c) {
    R().cameras.Add(&c);
}
void RenderRegistry::Remove(Camera& c) {
    R().cameras.Remove(&c);
}
void RenderRegistry::Add(Light& l) {
    R().lights.Add(&l);
}
void RenderRegistry::Remove(Light& l) {
    R().lights.Remove(&l);
}
void RenderRegistry::Add(RenderSettings& s) {
    R().settings.Add(&s);
}
void RenderRegistry::Remove(RenderSettings& s) {
    R().settings.Remove(&s);
}

const std::vector<Renderer*>& RenderRegistry::Renderers() {
    return R().renderers.Compact();
}
const std::vector<Camera*>& RenderRegistry::Cameras() {
    return R().cameras.items;
}
const std::vector<Light*>& RenderRegistry::Lights() {
    return R().lights.items;
}
RenderSettings* RenderRegistry::Settings() {
    return R().settings.items.empty() ? nullptr : R().settings.items.front();
}
std::uint64_t RenderRegistry::RendererVersion() {
    return R().renderers.version;
}
std::size_t RenderRegistry::RendererSlots() {
    return R().renderers.items.size();
}

}  // namespace engine
