/*
 * Turns the live canvases into one flat list of graphics in draw order. Update walks each root
 * canvas depth-first through Visit, which works out an object's placement, alpha and clip from its
 * parent's Context and hands the result down. Nested canvases with their own sorting are put aside
 * during that walk and visited after the roots. Each walk fills a Segment, and the sorted segments
 * are joined into the shared LayoutState. The raycasts read that list backwards, so they use the
 * placements of the last Update.
 */
#include "engine/ui/UILayout.h"

#include <algorithm>

#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// What an object inherits from above. Visit changes its own copy, so a group or mask affects its
// descendants and not its siblings.
struct Context {
    Affine2 screen;
    RectF rect;
    RectF clip;
    bool clipped = false;
    float alpha = 1.0f;
    bool blocks = true;
    float pixelScale = 1.0f;
};

struct Segment {
    int sortingOrder = 0;
    std::size_t discovered = 0;
    std::vector<UIElement> elements;
};

// Holds the parent context by value, since the Visit call that built it has returned before the
// canvas is walked.
struct Deferred {
    SceneObject* object;
    Context parent;
};

struct Pass {
    std::uint64_t stamp = 0;
    std::vector<Segment> segments;
    std::vector<Deferred> deferred;
};

struct LayoutState {
    std::vector<UIElement> elements;
    std::uint64_t stamp = 0;
};

LayoutState& L() {
    static LayoutState s;
    return s;
}

// Runs before Place, because it rewrites the anchors and size of the RectTransform. Every mode but
// Unconstrained is handled alike: the preferred size is taken.
void ApplyFitter(const ContentSizeFitter& fit, RectTransform& rt, const SceneObject& o) {
    if (fit.horizontalFit == FitMode::Unconstrained && fit.verticalFit == FitMode::Unconstrained) {
        return;
    }
    Vector2 preferred;
    // An enabled layout group decides the size even when the object also has a graphic. If neither
    // offers a size, the rectangle stays as it was.
    if (const LayoutGroup* g = o.GetComponent<LayoutGroup>(); g && g->Enabled()) {
        preferred = g->PreferredSize();
    } else if (const Graphic* gr = o.GetComponent<Graphic>();
               !(gr && gr->Enabled() && gr->PreferredSize(preferred))) {
        return;
    }
    if (fit.horizontalFit != FitMode::Unconstrained) {
        // Bringing the anchors together leaves no stretched span on this axis, so the preferred
        // width is not added to a share of the parent's.
        rt.anchorMax.x = rt.anchorMin.x;
        rt.sizeDelta.x = preferred.x;
    }
    if (fit.verticalFit != FitMode::Unconstrained) {
        rt.anchorMax.y = rt.anchorMin.y;
        rt.sizeDelta.y = preferred.y;
    }
}

// A canvas root is already placed as the screen; a sorted nested canvas is placed in its
// parent like any widget, but drawn in its own place in the order.
enum class Mode { Child, CanvasRoot, SortedCanvas };

void Visit(SceneObject& o, const Context& parent, Pass& pass, Segment& seg, Mode mode);

void VisitChildren(SceneObject& o, const Context& ctx, Pass& pass, Segment& seg) {
    for (const auto& child : o.Children()) {
        Visit(*child, ctx, pass, seg, Mode::Child);
    }
}

void Visit(SceneObject& o, const Context& parent, Pass& pass, Segment& seg, Mode mode) {
    if (!o.ActiveSelf()) {
        return;
    }
    RectTransform* rt = nullptr;
    CanvasGroup* group = nullptr;
    LayoutGroup* layout = nullptr;
    ContentSizeFitter* fitter = nullptr;
    bool mask = false;
    Canvas* nested = nullptr;
    Graphic* graphics[4];
    int graphicCount = 0;
    for (const auto& c : o.Components()) {
        const TypeInfo& type = c->Type();
        // Taken before the enabled test below, so placement does not depend on that flag.
        if (type.IsA(RectTransform::StaticType())) {
            rt = static_cast<RectTransform*>(c.get());
            continue;
        }
        if (!c->Enabled()) {
            continue;
        }
        if (type.IsA(Graphic::StaticType())) {
            // An object lists at most four enabled graphics, in component order.
            if (graphicCount < 4) {
                graphics[graphicCount++] = static_cast<Graphic*>(c.get());
            }
        } else if (type.IsA(CanvasGroup::StaticType())) {
            group = static_cast<CanvasGroup*>(c.get());
        } else if (type.IsA(LayoutGroup::StaticType())) {
            layout = static_cast<LayoutGroup*>(c.get());
        } else if (type.IsA(ContentSizeFitter::StaticType())) {
            fitter = static_cast<ContentSizeFitter*>(c.get());
        } else if (type.IsA(RectMask2D::StaticType())) {
            mask = true;
        } else if (type.IsA(Canvas::StaticType())) {
            nested = static_cast<Canvas*>(c.get());
        }
    }
    // Put aside before placement, with the parent's context intact. The later visit uses
    // SortedCanvas mode, which skips this branch; in Child mode the canvas would be deferred again
    // without end.
    if (mode == Mode::Child && nested && nested->overrideSorting) {
        pass.deferred.push_back({&o, parent});
        return;
    }
    Context ctx = parent;
    if (mode == Mode::CanvasRoot) {
        if (rt) {
            rt->PlaceRoot(ctx.rect, ctx.screen, pass.stamp);
        }
    } else if (rt) {
        if (fitter) {
            ApplyFitter(*fitter, *rt, o);
        }
        rt->Place(parent.rect, parent.screen, pass.stamp);
        ctx.screen = rt->ScreenMatrix();
        ctx.rect = rt->Rect();
    } else {
        // Without a RectTransform only the matrix moves on; children are still laid out against
        // the parent's rectangle.
        Vector3 p = o.GetTransform().LocalPosition();
        ctx.screen = parent.screen * LocalAffine(o.GetTransform(), {p.x, p.y});
    }
    if (group) {
        // Under an inherited alpha of 0.5, a group of 0.5 gives 0.25, or 0.5 when it ignores its
        // parents. Ignoring them can also turn hits back on below a group that blocked them.
        if (group->ignoreParentGroups) {
            ctx.alpha = group->alpha;
            ctx.blocks = group->blocksRaycasts;
        } else {
            ctx.alpha *= group->alpha;
            ctx.blocks = ctx.blocks && group->blocksRaycasts;
        }
    }
    // Done before the graphics are listed, so a mask also clips graphics on its own object. Nested
    // masks can only narrow the clip.
    if (mask && rt) {
        RectF bounds = rt->ScreenBounds();
        ctx.clip = ctx.clipped ? RectF::Intersect(ctx.clip, bounds) : bounds;
        ctx.clipped = true;
    }
    // Listed ahead of the children, so an object's own graphics lie beneath them.
    for (int i = 0; i < graphicCount; ++i) {
        UIElement e;
        e.graphic = graphics[i];
        e.handle = ComponentHandle(graphics[i]);
        e.screen = ctx.screen;
        e.rect = ctx.rect;
        e.clip = ctx.clip;
        e.clipped = ctx.clipped;
        e.alpha = ctx.alpha;
        e.blocksRaycasts = ctx.blocks;
        e.pixelScale = ctx.pixelScale;
        seg.elements.push_back(e);
    }
    // Needs this object's final rectangle, and must precede the children's visits, where their own
    // placement is worked out.
    if (layout) {
        layout->Arrange(ctx.rect);
    }
    VisitChildren(o, ctx, pass, seg);
}

// Builds a canvas space centred on the screen with y up. At 1920 x 1080 and scale 2 the rectangle
// is (-480, -270, 960, 540), and the negative y scale takes its top-right corner (480, 270) to
// pixel (1920, 0).
Context RootContext(Canvas& canvas) {
    float w = static_cast<float>(Screen::Width());
    float h = static_cast<float>(Screen::Height());
    const CanvasScaler* scaler = canvas.Owner().GetComponent<CanvasScaler>();
    float s = (scaler && scaler->Enabled()) ? scaler->ScaleFor(w, h) : 1.0f;
    // Written as a negation so that NaN falls back to 1 as well as zero and negative scales; the
    // sizes below are divided by it.
    if (!(s > 0.0f)) {
        s = 1.0f;
    }
    canvas.SetScaleFactor(s);
    Context ctx;
    ctx.rect = {-w / s * 0.5f, -h / s * 0.5f, w / s, h / s};
    ctx.screen = {s, 0.0f, 0.0f, -s, w * 0.5f, h * 0.5f};
    ctx.pixelScale = s;
    return ctx;
}

}  // namespace

void UILayout::Update() {
    LayoutState& state = L();
    Pass pass;
    pass.stamp = ++state.stamp;
    std::vector<Canvas*> roots;
    for (Canvas* c : Canvas::All()) {
        // Canvases below another canvas are reached by the walk from their root, so listing them
        // here would draw them twice.
        if (!c->HasCanvasAbove() && c->Owner().ActiveInHierarchy()) {
            roots.push_back(c);
        }
    }
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder != b->sortingOrder ? a->sortingOrder < b->sortingOrder
                                                  : a->Sequence() < b->Sequence();
    });
    std::size_t discovered = 0;
    for (Canvas* c : roots) {
        Segment seg;
        seg.sortingOrder = c->sortingOrder;
        seg.discovered = discovered++;
        Visit(c->Owner(), RootContext(*c), pass, seg, Mode::CanvasRoot);
        pass.segments.push_back(std::move(seg));
    }
    // Canvases with their own sorting, found inside others (a dropdown's list), each in
    // its own place in the order. They keep their parents' placement.
    for (std::size_t i = 0; i < pass.deferred.size(); ++i) {
        // A copy, because Visit may append further canvases to the vector and move its storage.
        // The loop rereads the size, so those are visited too.
        Deferred d = pass.deferred[i];
        Canvas* c = d.object->GetComponent<Canvas>();
        Segment seg;
        seg.sortingOrder = c ? c->sortingOrder : 0;
        seg.discovered = discovered++;
        Visit(*d.object, d.parent, pass, seg, Mode::SortedCanvas);
        pass.segments.push_back(std::move(seg));
    }
    // Equal orders keep discovery order, so a nested canvas of order 5 is drawn over a root of
    // order 5 but under a root of order 6.
    std::stable_sort(pass.segments.begin(), pass.segments.end(),
                     [](const Segment& a, const Segment& b) {
                         return a.sortingOrder != b.sortingOrder ? a.sortingOrder < b.sortingOrder
                                                                 : a.discovered < b.discovered;
                     });
    state.elements.clear();
    for (Segment& s : pass.segments) {
        state.elements.insert(state.elements.end(), s.elements.begin(), s.elements.end());
    }
}

// The reference stays valid, but the next Update replaces the contents, so iterators and element
// pointers must not be kept across it.
const std::vector<UIElement>& UILayout::Elements() {
    return L().elements;
}

std::uint64_t UILayout::Stamp() {
    return L().stamp;
}

void UILayout::RaycastAll(Vector2 screen, std::vector<Graphic*>& out) {
    out.clear();
    const auto& elements = L().elements;
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        const UIElement& e = *it;
        if (!e.blocksRaycasts) {
            continue;
        }
        // Goes through the handle and not the raw pointer, since the graphic may have been
        // destroyed after the list was built. The target and active flags are read live.
        auto* g = static_cast<Graphic*>(e.handle.Get());
        if (!g || !g->raycastTarget || !g->IsActiveAndEnabled()) {
            continue;
        }
        // The clip is in screen pixels, so it is tested before the point is taken into local
        // units.
        if (e.clipped && !e.clip.Contains(screen)) {
            continue;
        }
        Affine2 inv;
        // A matrix flattened by a zero scale has no inverse, and such a graphic takes no hits.
        if (!e.screen.Inverse(inv)) {
            continue;
        }
        Vector2 local = inv.Apply(screen);
        if (!e.rect.Contains(local) || !g->HitLocal(local, e.rect)) {
            continue;
        }
        out.push_back(g);
    }
}

Graphic* UILayout::Raycast(Vector2 screen) {
    std::vector<Graphic*> hits;
    RaycastAll(screen, hits);
    return hits.empty() ? nullptr : hits.front();
}

}  // namespace engine
