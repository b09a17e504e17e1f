/*
 * Holds the surface settings a renderer draws with and supplies them from three sources: built-in
 * presets, data files and shared defaults. A loader registered at static initialisation sends
 * names starting with "Builtin/" to the presets and other names to a content file. Colours and
 * textures can also be reached by shader-style property names: well-known names map to fields, the
 * rest to lists searched in order. Each constructed material takes a fresh id, copies included, so
 * an id never stands for two objects.
 */
#include "engine/render/Material.h"

#include <atomic>

#include "engine/io/ContentPaths.h"
#include "engine/io/FileReader.h"
#include "engine/render/AssetLookup.h"
#include "engine/scene/Resources.h"

namespace engine {
namespace {
// Atomic, so materials constructed on different threads still get different ids.
std::atomic<std::uint64_t> nextMaterialId{1};

// Starts from a plain Material, which already is the lit preset, and changes only what differs. An
// unknown name gives null, which LoadMaterial turns into an error.
std::shared_ptr<Material> Builtin(const std::string& name) {
    auto m = std::make_shared<Material>();
    m->SetName(name);
    if (name == "Builtin/Lit") {
        return m;
    }
    if (name == "Builtin/LitCutout") {
        m->renderMode = RenderMode::Cutout;
        m->doubleSided = true;
    } else if (name == "Builtin/LitTransparent") {
        m->renderMode = RenderMode::Transparent;
    } else if (name == "Builtin/Unlit") {
        m->unlit = true;
    } else if (name == "Builtin/UnlitTransparent") {
        m->unlit = true;
        m->renderMode = RenderMode::Transparent;
    } else if (name == "Builtin/Additive") {
        m->unlit = true;
        m->renderMode = RenderMode::Additive;
        m->doubleSided = true;
    } else {
        return nullptr;
    }
    return m;
}

std::shared_ptr<void> LoadMaterial(const std::string& name, ContentError& error) {
    // rfind with position 0 matches only at the start, so "Builtin/" further inside a name does
    // not count.
    if (name.rfind("Builtin/", 0) == 0) {
        if (auto m = Builtin(name)) {
            return m;
        }
        error = {name, "", "no built-in material \"" + name + "\""};
        return nullptr;
    }
    auto file = ContentPaths::Asset(name);
    std::string text, why;
    if (!FileReader::Read(file, FileReader::Kind::Content, text, why)) {
        // Only a missing file is worded as a missing material; other read failures pass on their
        // own reason.
        error = {
            file.string(), "",
            why == FileReader::kNoSuchFile ? "no material \"" + name + "\" (" + why + ")" : why};
        return nullptr;
    }
    auto loaded = Resources::ReadDataAsset(text, file.string(), &Material::StaticType(), error);
    if (loaded) {
        // The cast from void relies on the asset having been read as Material::StaticType() above.
        // The name becomes the one asked for, not the file path.
        static_cast<Material*>(loaded.get())->SetName(name);
    }
    return loaded;
}

// The comma expression exists to run the registration during static initialisation; the constant
// itself carries no information.
[[maybe_unused]] const bool kLoader =
    (Resources::RegisterLoader(Material::StaticType(), &LoadMaterial), true);

bool IsMainTex(std::string_view p) {
    return p == "_MainTex";
}
// Both spellings address the one detail slot, so a texture set as "_Detail" is found as
// "_DetailTex".
bool IsDetailTex(std::string_view p) {
    return p == "_Detail" || p == "_DetailTex";
}
}  // namespace

CROPLINE_REGISTER_ASSET(Material)

void Material::Bind(TypeBuilder<Material>& t) {
    t.Field("mainTexture", &Material::mainTexture)
        .Field("mainTextureScale", &Material::mainTextureScale)
        .Field("mainTextureOffset", &Material::mainTextureOffset)
        .Field("detailTexture", &Material::detailTexture)
        .Field("detailTextureScale", &Material::detailTextureScale)
        .Field("color", &Material::color)
        .Field("emission", &Material::emission)
        .Field("renderMode", &Material::renderMode)
        .Field("alphaCutoff", &Material::alphaCutoff)
        .Field("unlit", &Material::unlit)
        .Field("doubleSided", &Material::doubleSided)
        .Field("fog", &Material::fog)
        .Field("colors", &Material::colors);
}

Material::Material() : id_(nextMaterialId++) {}

// Written out by hand because the id must be new. A new look field has to be added here and in
// operator=, or copies silently lose it. The state used by LookupOnce is not copied.
Material::Material(const Material& o)
    : mainTexture(o.mainTexture),
      mainTextureScale(o.mainTextureScale),
      mainTextureOffset(o.mainTextureOffset),
      detailTexture(o.detailTexture),
      detailTextureScale(o.detailTextureScale),
      color(o.color),
      emission(o.emission),
      renderMode(o.renderMode),
      alphaCutoff(o.alphaCutoff),
      unlit(o.unlit),
      doubleSided(o.doubleSided),
      fog(o.fog),
      colors(o.colors),
      textures_(o.textures_),
      name_(o.name_),
      id_(nextMaterialId++) {}

Material& Material::operator=(const Material& o) {
    // Takes the other's look; keeps its own identity (id and name).
    mainTexture = o.mainTexture;
    mainTextureScale = o.mainTextureScale;
    mainTextureOffset = o.mainTextureOffset;
    detailTexture = o.detailTexture;
    detailTextureScale = o.detailTextureScale;
    color = o.color;
    emission = o.emission;
    renderMode = o.renderMode;
    alphaCutoff = o.alphaCutoff;
    unlit = o.unlit;
    doubleSided = o.doubleSided;
    fog = o.fog;
    colors = o.colors;
    textures_ = o.textures_;
    return *this;
}

// The two fixed names write the fields directly. Another name overwrites its entry in colors or is
// appended, so setting it twice leaves one entry.
void Material::SetColor(std::string_view property, Color value) {
    if (property == "_Color") {
        color = value;
        return;
    }
    if (property == "_EmissionColor") {
        emission = value;
        return;
    }
    for (MaterialColor& c : colors) {
        if (c.name == property) {
            c.value = value;
            return;
        }
    }
    colors.push_back({std::string(property), value});
}

Color Material::GetColor(std::string_view property) const {
    if (property == "_Color") {
        return color;
    }
    if (property == "_EmissionColor") {
        return emission;
    }
    for (const MaterialColor& c : colors) {
        if (c.name == property) {
            return c.value;
        }
    }
    // An unset name reads as transparent black, just like a colour set to that value; HasColor
    // tells the two apart.
    return {0, 0, 0, 0};
}

bool Material::HasColor(std::string_view property) const {
    if (property == "_Color" || property == "_EmissionColor") {
        return true;
    }
    for (const MaterialColor& c : colors) {
        if (c.name == property) {
            return true;
        }
    }
    return false;
}

// Unlike GetColor, an unset tint gives white, which changes nothing when multiplied in.
Color Material::TintColor() const {
    for (const MaterialColor& c : colors) {
        if (c.name == "_TintColor") {
            return c.value;
        }
    }
    return Color::White();
}

// Follows the same scheme as SetColor. Textures under other names go to textures_, which Bind does
// not expose, so they are set from code and not from a material file.
void Material::SetTexture(std::string_view property, AssetRef<Texture> texture) {
    if (IsMainTex(property)) {
        mainTexture = std::move(texture);
        return;
    }
    if (IsDetailTex(property)) {
        detailTexture = std::move(texture);
        return;
    }
    for (NamedTexture& t : textures_) {
        if (t.name == property) {
            t.texture = std::move(texture);
            return;
        }
    }
    textures_.push_back({std::string(property), std::move(texture)});
}

void Material::SetTexture(std::string_view property, std::shared_ptr<const Texture> texture) {
    // The name is copied out before the pointer is moved from; argument evaluation order would not
    // guarantee that inside the call. A null texture stores an empty reference.
    std::string name = texture ? texture->Name() : std::string();
    SetTexture(property, texture ? AssetRef<Texture>(std::move(texture), std::move(name))
                                 : AssetRef<Texture>());
}

const Texture* Material::GetTexture(std::string_view property) const {
    if (IsMainTex(property)) {
        return mainTexture.Get();
    }
    if (IsDetailTex(property)) {
        return detailTexture.Get();
    }
    for (const NamedTexture& t : textures_) {
        if (t.name == property) {
            return t.texture.Get();
        }
    }
    return nullptr;
}

// Goes through LookupOnce with a state member of its own, whereas GetTexture asks the reference
// directly.
const Texture* Material::MainTexture() const {
    return LookupOnce(mainTexture, missingMain_);
}
const Texture* Material::DetailTexture() const {
    return LookupOnce(detailTexture, missingDetail_);
}

// The copy constructor supplies the new id, so changes to the clone leave this object's own fields
// alone. "Grass" becomes "Grass (Instance)", and cloning that adds the suffix again.
std::shared_ptr<Material> Material::Clone() const {
    auto m = std::make_shared<Material>(*this);
    m->name_ = name_ + " (Instance)";
    return m;
}

// A change made through this pointer shows wherever the same material is used; Clone gives a
// separate one.
Material* Material::Shared(const AssetRef<Material>& ref) {
    // Materials are made as mutable objects by the resource cache; the reference only
    // hands them out as const.
    return const_cast<Material*>(ref.Get());
}

// Built on the first call and kept until the program ends. Callers share the one object, so
// changing it changes them all; the other defaults below work alike.
const std::shared_ptr<Material>& Material::Default() {
    static const std::shared_ptr<Material> m = [] {
        auto d = std::make_shared<Material>();
        d->SetName("Default");
        return d;
    }();
    return m;
}

// Unlit and double-sided, so a sprite keeps its colours and stays visible from behind.
const std::shared_ptr<Material>& Material::DefaultSprite() {
    static const std::shared_ptr<Material> m = [] {
        auto d = std::make_shared<Material>();
        d->SetName("Default Sprite");
        d->unlit = true;
        d->renderMode = RenderMode::Transparent;
        d->doubleSided = true;
        return d;
    }();
    return m;
}

const std::shared_ptr<Material>& Material::DefaultText() {
    static const std::shared_ptr<Material> m = [] {
        auto d = std::make_shared<Material>();
        d->SetName("Default Text");
        d->unlit = true;
        // This is the one setting that differs from the sprite default: text keeps its colour at a
        // distance instead of fading into fog.
        d->fog = false;
        d->renderMode = RenderMode::Transparent;
        d->doubleSided = true;
        return d;
    }();
    return m;
}

// Has the same settings as DefaultSprite but is a separate object with its own id, so changing one
// leaves the other as it is.
const std::shared_ptr<Material>& Material::DefaultParticle() {
    static const std::shared_ptr<Material> m = [] {
        auto d = std::make_shared<Material>();
        d->SetName("Default Particle");
        d->unlit = true;
        d->renderMode = RenderMode::Transparent;
        d->doubleSided = true;
        return d;
    }();
    return m;
}

}  // namespace engine
