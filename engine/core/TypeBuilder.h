#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/AssetRef.h"
#include "engine/core/ComponentRef.h"
#include "engine/core/Event.h"
#include "engine/core/TypeInfo.h"

// Reflection bindings: how a C++ field type maps to a FieldKind and to and from Value,
// and the builder that each registered type's Bind() fills.

namespace engine {

class Component;
class SceneObject;

// Helpers defined with the object model, so this header needs only declarations.
Component* FindComponentOfType(SceneObject* object, const TypeInfo& type);
const TypeInfo& TypeOfComponent(const Component& component);

template <typename T>
class TypeBuilder;

// The contract of the specialisations below: Desc() returns a descriptor that lives as long as the
// process, To() makes a Value from a member, and From() writes one back. On a mismatch From()
// returns false with the reason in `error` and leaves `out` untouched. A new specialisation has to
// keep that, because FieldInfo::set promises it to its callers.
template <typename T, typename = void>
struct ValueTraits;

// Enums opt in with CROPLINE_ENUM, which defines CroplineEnumInfo(E) for lookup by ADL.
template <typename T>
concept ReflectedEnum = std::is_enum_v<T> && requires(T e) {
    { CroplineEnumInfo(e) } -> std::same_as<const EnumInfo&>;
};

// Plain records opt in with a static Bind(TypeBuilder<T>&) and CROPLINE_RECORD.
template <typename T>
concept ReflectedRecord = !std::is_base_of_v<Component, T> && requires {
    { T::StaticType() } -> std::same_as<const TypeInfo&>;
};

namespace detail {
// One static descriptor per kind, shared by the field types that need nothing beyond the kind.
// FieldInfo::type and TypeDesc::element hold its address, so it must not be a temporary.
template <FieldKind K>
const TypeDesc& SimpleDesc() {
    static const TypeDesc desc{K};
    return desc;
}

// For types that a Value stores as they are. Only the exact kind is accepted: a bool field refuses
// the int 1, although ConvertArgument() takes it for a bool method argument.
template <typename T, FieldKind K>
struct DirectTraits {
    static const TypeDesc& Desc() { return SimpleDesc<K>(); }
    static Value To(const T& v) { return Value(v); }
    static bool From(const Value& in, T& out, std::string& error) {
        if (const T* p = in.As<T>()) {
            out = *p;
            return true;
        }
        // The two names come from different tables, one for field kinds and one for values. A
        // Quaternion field given text reports "expected rotation, found string".
        error = std::string("expected ") + FieldKindName(K) + ", found " + in.KindName();
        return false;
    }
};
}  // namespace detail

template <>
struct ValueTraits<bool> : detail::DirectTraits<bool, FieldKind::Bool> {};
template <>
struct ValueTraits<std::string> : detail::DirectTraits<std::string, FieldKind::String> {};
template <>
struct ValueTraits<Vector2> : detail::DirectTraits<Vector2, FieldKind::Vector2> {};
template <>
struct ValueTraits<Vector3> : detail::DirectTraits<Vector3, FieldKind::Vector3> {};
template <>
struct ValueTraits<Quaternion> : detail::DirectTraits<Quaternion, FieldKind::Quaternion> {};
template <>
struct ValueTraits<Color> : detail::DirectTraits<Color, FieldKind::Color> {};

// Numbers do not use DirectTraits because they convert into each other where nothing is lost in
// the int direction: this one takes 3.0 as 3 but refuses 2.5.
template <>
struct ValueTraits<std::int32_t> {
    static const TypeDesc& Desc() { return detail::SimpleDesc<FieldKind::Int>(); }
    static Value To(std::int32_t v) { return Value(v); }
    static bool From(const Value& in, std::int32_t& out, std::string& error) {
        if (in.ToInt(out)) {
            return true;
        }
        // The value is quoted as well as its kind, since "found float" alone would not explain why
        // 3.0 passes and 2.5 does not. The latter gives "expected a whole number, found float
        // 2.5".
        error = std::string("expected a whole number, found ") + in.KindName() + " " + in.ToText();
        return false;
    }
};

// Accepts an int as well as a float, so content may write 2 for 2.0. Text and bool are refused.
template <>
struct ValueTraits<float> {
    static const TypeDesc& Desc() { return detail::SimpleDesc<FieldKind::Float>(); }
    static Value To(float v) { return Value(v); }
    static bool From(const Value& in, float& out, std::string& error) {
        if (in.ToFloat(out)) {
            return true;
        }
        error = std::string("expected a number, found ") + in.KindName();
        return false;
    }
};

// Enums travel as their number but may be written by name too. Either way the result has to be one
// of the values listed in CROPLINE_ENUM, so a number outside the list never reaches the field.
template <ReflectedEnum E>
struct ValueTraits<E> {
    static const TypeDesc& Desc() {
        // E{} only selects the right CroplineEnumInfo overload by its type; the value passed is
        // ignored.
        static const TypeDesc desc{FieldKind::Enum, nullptr, nullptr, &CroplineEnumInfo(E{})};
        return desc;
    }
    static Value To(E v) { return Value(static_cast<std::int32_t>(v)); }
    static bool From(const Value& in, E& out, std::string& error) {
        const EnumInfo& info = CroplineEnumInfo(E{});
        int v = 0;
        // Text is only looked up as a name. "4" in quotes is not tried as a number.
        if (const std::string* name = in.As<std::string>()) {
            if (info.ValueOf(*name, v)) {
                out = static_cast<E>(v);
                return true;
            }
            error = "\"" + *name + "\" is not a value of " + info.name;
            return false;
        }
        // `i` starts uninitialised and is read only once ToInt() has succeeded, so the order of
        // the two tests matters. With {"A", 0}, {"B", 4} the number 4 is accepted and 3 fails with
        // "3 is not a value of" and the enum's name.
        std::int32_t i;
        if (in.ToInt(i) && info.NameOf(i)) {
            out = static_cast<E>(i);
            return true;
        }
        error = in.ToText() + " is not a value of " + info.name;
        return false;
    }
};

// Takes none, an object handle, or a component handle, which stands for the object that owns the
// component.
template <>
struct ValueTraits<ObjectHandle> {
    static const TypeDesc& Desc() { return detail::SimpleDesc<FieldKind::Object>(); }
    static Value To(const ObjectHandle& h) { return Value(h); }
    static bool From(const Value& in, ObjectHandle& out, std::string& error) {
        if (in.IsNone()) {
            out = ObjectHandle{};
            return true;
        }
        if (const ObjectHandle* h = in.As<ObjectHandle>()) {
            out = *h;
            return true;
        }
        if (const ComponentHandle* c = in.As<ComponentHandle>()) {
            // A component that Get() no longer finds gives an empty reference and still counts as
            // success, so a dangling handle does not make the whole write fail.
            Component* comp = c->Get();
            out = comp ? ObjectHandle(ComponentOwnerId(*comp)) : ObjectHandle{};
            return true;
        }
        error = std::string("expected an object reference, found ") + in.KindName();
        return false;
    }
    // Declared only, because Component is an incomplete type in this header and its owner cannot
    // be read here.
    static HandleTable::Id ComponentOwnerId(const Component& c);
};

// A reference to a component of type C or a type derived from it. It can be set from none, from a
// component handle, or from an object, in which case a matching component is looked up on that
// object.
template <typename C>
struct ValueTraits<ComponentRef<C>> {
    static const TypeDesc& Desc() {
        // Stores the address of StaticType without calling it. A component with a ComponentRef to
        // its own type gets here while its own StaticType() is still initialising its static, and
        // calling it again at that point is undefined behaviour.
        static const TypeDesc desc{FieldKind::Component, nullptr, &C::StaticType};
        return desc;
    }
    static Value To(const ComponentRef<C>& r) { return Value(r.Raw()); }
    static bool From(const Value& in, ComponentRef<C>& out, std::string& error) {
        if (in.IsNone()) {
            out = ComponentRef<C>{};
            return true;
        }
        if (const ComponentHandle* h = in.As<ComponentHandle>()) {
            // ComponentHandle does not carry C in its type, so the check has to happen before
            // SetRaw(). A handle whose Get() gives null has no type to check and is stored as it
            // is.
            Component* c = h->Get();
            if (c && !TypeOfComponent(*c).IsA(C::StaticType())) {
                error =
                    "component " + TypeOfComponent(*c).name + " is not a " + C::StaticType().name;
                return false;
            }
            out.SetRaw(*h);
            return true;
        }
        if (const ObjectHandle* o = in.As<ObjectHandle>()) {
            // An object handle that leads to no object clears the reference. That differs from a
            // live object without a matching component, which is an error.
            if (o->Get() == nullptr) {
                out = ComponentRef<C>{};
                return true;
            }
            Component* c = FindComponentOfType(o->Get(), C::StaticType());
            if (!c) {
                error = "the object has no " + C::StaticType().name + " component";
                return false;
            }
            out.SetRaw(ComponentHandle(c));
            return true;
        }
        error = std::string("expected a reference to a ") + C::StaticType().name + ", found " +
                in.KindName();
        return false;
    }
};

// Holds an asset by name. From() takes an AssetName or plain text and checks only the kind of the
// value, so it reports no error of its own for a name that matches no asset.
template <typename A>
struct ValueTraits<AssetRef<A>> {
    static const TypeDesc& Desc() {
        static const TypeDesc desc{FieldKind::Asset, nullptr, &A::StaticType};
        return desc;
    }
    static Value To(const AssetRef<A>& r) { return Value(AssetName{r.Name()}); }
    static bool From(const Value& in, AssetRef<A>& out, std::string& error) {
        if (in.IsNone()) {
            out = AssetRef<A>{};
            return true;
        }
        if (const AssetName* a = in.As<AssetName>()) {
            out.SetName(a->name);
            return true;
        }
        if (const std::string* s = in.As<std::string>()) {
            out.SetName(*s);
            return true;
        }
        error = std::string("expected an asset name, found ") + in.KindName();
        return false;
    }
};

// Converts element by element through ValueTraits<E>, so lists of lists and lists of records work
// without further code. E must be default constructible, because the new vector is sized before
// its elements are filled.
template <typename E>
struct ValueTraits<std::vector<E>> {
    static const TypeDesc& Desc() {
        static const TypeDesc desc{FieldKind::List, &ValueTraits<E>::Desc()};
        return desc;
    }
    static Value To(const std::vector<E>& v) {
        ValueList list;
        list.items.reserve(v.size());
        for (const E& e : v) {
            list.items.push_back(ValueTraits<E>::To(e));
        }
        return Value(std::move(list));
    }
    static bool From(const Value& in, std::vector<E>& out, std::string& error) {
        if (in.IsNone()) {
            out.clear();
            return true;
        }
        const ValueList* list = in.AsList();
        if (!list) {
            error = std::string("expected a list, found ") + in.KindName();
            return false;
        }
        // Filled on the side and moved in at the end. If element 3 fails, elements 0 to 2 must not
        // already have replaced those in `out`.
        std::vector<E> result(list->items.size());
        for (std::size_t i = 0; i < list->items.size(); ++i) {
            if (!ValueTraits<E>::From(list->items[i], result[i], error)) {
                // Each level puts its index in front of the inner message, so a fault in the first
                // item of the third inner list reads "[2]: [0]: expected ...".
                error = "[" + std::to_string(i) + "]: " + error;
                return false;
            }
        }
        out = std::move(result);
        return true;
    }
};

// Writes the record's fields named in `in` onto `object`, leaving the others as they are:
// a record read from content starts from the value its member already holds.
bool ApplyRecord(const TypeInfo& type, void* object, const ValueRecord& in, std::string& error);
// `object` must point to an object of the type described, because the accessors made by Field()
// cast the void pointer back without a check.
ValueRecord ReadRecord(const TypeInfo& type, const void* object);

template <ReflectedRecord R>
struct ValueTraits<R> {
    static const TypeDesc& Desc() {
        static const TypeDesc desc{FieldKind::Record, nullptr, &R::StaticType};
        return desc;
    }
    static Value To(const R& r) { return Value(ReadRecord(R::StaticType(), &r)); }
    static bool From(const Value& in, R& out, std::string& error) {
        if (in.IsNone()) {
            out = R{};
            return true;
        }
        const ValueRecord* rec = in.AsRecord();
        if (!rec) {
            error = std::string("expected a record, found ") + in.KindName();
            return false;
        }
        // The fields the content leaves out keep the value the member holds: on a new
        // object that is the default its embedding member gives it (a sound record inside
        // a style starts with PlayOnCreate off), which may differ from the type's own.
        R result = out;
        if (!ApplyRecord(R::StaticType(), &result, *rec, error)) {
            return false;
        }
        out = std::move(result);
        return true;
    }
};

// Events with different Args share one descriptor, so the descriptor does not tell what arguments
// an event passes.
template <typename... Args>
struct ValueTraits<Event<Args...>> {
    static const TypeDesc& Desc() { return detail::SimpleDesc<FieldKind::Event>(); }
    static Value To(const Event<Args...>& e) {
        return Value(PersistentCallList{e.PersistentCalls()});
    }
    static bool From(const Value& in, Event<Args...>& out, std::string& error) {
        if (in.IsNone()) {
            out.SetPersistentCalls({});
            return true;
        }
        const PersistentCallList* calls = in.AsCalls();
        if (!calls) {
            error = std::string("expected a list of calls, found ") + in.KindName();
            return false;
        }
        // Replaces the persistent calls as a whole; they are not merged with those already there.
        // From() itself does not check that their targets or methods exist.
        out.SetPersistentCalls(calls->calls);
        return true;
    }
};

// Method arguments and results.
template <typename A>
struct ArgTraits;
// Each specialisation names the kind a parameter takes and unpacks it. Get() dereferences the
// result of As() unchecked, so the Value must already hold exactly that kind: callers of
// MethodInfo::invoke have to go through ConvertArgument() or ArgumentFits() first.
template <>
struct ArgTraits<bool> {
    static constexpr ArgKind kind = ArgKind::Bool;
    static bool Get(const Value& v) { return *v.As<bool>(); }
};
template <>
struct ArgTraits<int> {
    static constexpr ArgKind kind = ArgKind::Int;
    static int Get(const Value& v) { return *v.As<std::int32_t>(); }
};
template <>
struct ArgTraits<float> {
    static constexpr ArgKind kind = ArgKind::Float;
    static float Get(const Value& v) { return *v.As<float>(); }
};
template <>
struct ArgTraits<std::string> {
    static constexpr ArgKind kind = ArgKind::String;
    // Returns a reference into the Value, which must outlive the call. A method that takes const
    // std::string& thus receives the text without a copy.
    static const std::string& Get(const Value& v) { return *v.As<std::string>(); }
};
template <>
struct ArgTraits<SceneObject*> {
    static constexpr ArgKind kind = ArgKind::Object;
    // May be null: ConvertArgument() turns none into an empty handle, so bound methods that take
    // an object have to expect a null pointer.
    static SceneObject* Get(const Value& v) { return v.As<ObjectHandle>()->Get(); }
};
template <>
struct ArgTraits<Vector2> {
    static constexpr ArgKind kind = ArgKind::Vector2;
    static Vector2 Get(const Value& v) { return *v.As<Vector2>(); }
};
template <>
struct ArgTraits<Vector3> {
    static constexpr ArgKind kind = ArgKind::Vector3;
    static Vector3 Get(const Value& v) { return *v.As<Vector3>(); }
};
template <>
struct ArgTraits<Color> {
    static constexpr ArgKind kind = ArgKind::Color;
    static Color Get(const Value& v) { return *v.As<Color>(); }
};

// A void call has no result to wrap, so it runs f and returns an empty Value. For other types
// Value must be constructible from the result, or binding the method does not compile.
template <typename R, typename F>
Value CallReturning(F&& f) {
    if constexpr (std::is_void_v<R>) {
        f();
        return Value();
    } else {
        return Value(f());
    }
}

// Writes into a TypeInfo owned elsewhere. The calls return the builder itself so that Bind() can
// chain them.
template <typename T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    // C is deduced as the class that declares the member, which may be a base of T; the assertion
    // rejects members of unrelated classes.
    template <typename M, typename C>
    TypeBuilder& Field(const char* name, M C::*member) {
        static_assert(std::is_base_of_v<C, T>, "the field belongs to another type");
        FieldInfo f;
        f.name = name;
        f.type = &ValueTraits<M>::Desc();
        // The accessors keep only the member pointer and trust `object` to be the address of a T.
        // Passing an object of another type is undefined behaviour.
        f.get = [member](const void* object) -> Value {
            return ValueTraits<M>::To(static_cast<const T*>(object)->*member);
        };
        f.set = [member](void* object, const Value& value, std::string& error) -> bool {
            return ValueTraits<M>::From(value, static_cast<T*>(object)->*member, error);
        };
        // A name already present is replaced in place, so a derived type can redefine an inherited
        // field without changing the field order, and names stay unique for FindField().
        for (FieldInfo& existing : info_.fields) {
            if (existing.name == f.name) {
                existing = std::move(f);
                return *this;
            }
        }
        info_.fields.push_back(std::move(f));
        return *this;
    }

    // Binds a method without parameters; the argument passed to invoke is ignored. Const member
    // functions match neither overload of Method().
    template <typename R, typename C>
    TypeBuilder& Method(const char* name, R (C::*fn)()) {
        static_assert(std::is_base_of_v<C, T>, "the method belongs to another type");
        return AddMethod(name, ArgKind::None, [fn](void* object, const Value&) -> Value {
            T* self = static_cast<T*>(object);
            return CallReturning<R>([&] { return (self->*fn)(); });
        });
    }

    // Binds a method with one parameter. References and const are stripped to find the traits, so
    // const std::string& and std::string both use ArgTraits<std::string>.
    template <typename R, typename C, typename A>
    TypeBuilder& Method(const char* name, R (C::*fn)(A)) {
        static_assert(std::is_base_of_v<C, T>, "the method belongs to another type");
        using Arg = std::remove_cvref_t<A>;
        return AddMethod(name, ArgTraits<Arg>::kind, [fn](void* object, const Value& arg) -> Value {
            T* self = static_cast<T*>(object);
            return CallReturning<R>([&] { return (self->*fn)(ArgTraits<Arg>::Get(arg)); });
        });
    }

    // Start, update and the other hooks of this type run before those of types with a
    // higher order, and after those with a lower one; 0 by default. Every order used is a
    // row of engine/core/FrameOrder.h.
    TypeBuilder& ExecutionOrder(int order) {
        info_.executionOrder = order;
        return *this;
    }

    TypeInfo& Info() { return info_; }

private:
    TypeBuilder& AddMethod(const char* name, ArgKind arg,
                           std::function<Value(void*, const Value&)> invoke) {
        auto m = std::make_unique<MethodInfo>();
        m->name = name;
        m->arg = arg;
        m->invoke = std::move(invoke);
        // The map must take the pointer and the name before `m` is moved away on the next line.
        // Each MethodInfo has its own allocation, so the pointer stays valid as ownMethods grows.
        // An inherited entry of the same name now leads to the new method, while the base's
        // description still owns the old one.
        info_.methods[m->name] = m.get();
        info_.ownMethods.push_back(std::move(m));
        return *this;
    }

    TypeInfo& info_;
};

// Starts a type's description from its base's, then lets the type add its own.
void InheritType(TypeInfo& info, const TypeInfo* base);

// Bind() is optional. One inherited from a base takes a TypeBuilder of that base, does not match
// here and is skipped, so its fields are not bound twice. A Bind() that is inaccessible or has
// another signature is skipped just as silently.
template <typename T>
void CallBind(TypeBuilder<T>& builder) {
    if constexpr (requires { T::Bind(builder); }) {
        T::Bind(builder);
    }
}

// Which frame hooks T overrides (TypeInfo::k*Hook bits). A hook T only inherits from
// Component keeps Component as the class of its member pointer; one T or a base between
// declares has that class instead. A hook declared where this cannot see it (private)
// counts as overridden. A friend of Component, so it may name the protected hooks.
struct FrameHookProbe {
    template <typename T>
    static constexpr unsigned Of() {
        unsigned hooks = 0;
        if constexpr (requires { &T::FixedUpdate; }) {
            hooks |= std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()> ? 0u : 1u;
        } else {
            hooks |= 1u;
        }
        if constexpr (requires { &T::Update; }) {
            hooks |= std::is_same_v<decltype(&T::Update), void (Component::*)()> ? 0u : 2u;
        } else {
            hooks |= 2u;
        }
        if constexpr (requires { &T::LateUpdate; }) {
            hooks |= std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()> ? 0u : 4u;
        } else {
            hooks |= 4u;
        }
        return hooks;
    }
};

template <typename T>
const TypeInfo& BuildComponentType(const char* name) {
    auto* info = new TypeInfo();  // lives as long as the process, like the type itself
    info->name = name;
    info->kind = TypeKind::Component;
    InheritType(*info, &T::Super::StaticType());
    // A base without a public default constructor (an abstract shape, a pattern the named
    // components configure) is described but never created from content.
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
        info->createComponent = [] { return std::unique_ptr<Component>(new T()); };
    }
    info->cppType = &typeid(T);
    info->frameHooks = FrameHookProbe::Of<T>();
    TypeBuilder<T> builder(*info);
    CallBind(builder);
    return *info;
}

// Serves types that are not components; `base` may be null, as CROPLINE_RECORD passes it. A type
// that is not abstract must be default constructible here, or it does not compile.
template <typename T>
const TypeInfo& BuildRecordType(const char* name, TypeKind kind, const TypeInfo* base) {
    auto* info = new TypeInfo();
    info->name = name;
    info->kind = kind;
    InheritType(*info, base);
    if constexpr (!std::is_abstract_v<T>) {
        // The shared_ptr<void> still destroys a T properly, because make_shared recorded the real
        // type before it was erased.
        info->createObject = [] { return std::shared_ptr<void>(std::make_shared<T>()); };
    }
    TypeBuilder<T> builder(*info);
    CallBind(builder);
    return *info;
}

}  // namespace engine

// Inside a component class: declares its type description. `BaseName` is the component
// type it derives from (engine::Component at the root).
#define CROPLINE_COMPONENT(TypeName, BaseName)        \
public:                                               \
    using Super = BaseName;                           \
    static const ::engine::TypeInfo& StaticType();    \
    const ::engine::TypeInfo& Type() const override { \
        return StaticType();                          \
    }                                                 \
                                                      \
private:

// In the component's .cpp, in its namespace: builds and registers the description.
#define CROPLINE_REGISTER_COMPONENT(TypeName) CROPLINE_REGISTER_COMPONENT_AS(TypeName, #TypeName)

// The same under a registered name other than the C++ one: the name content, stored files
// and messages use, where it is not a legal or fitting C++ name ("_GameSaveLoad").
#define CROPLINE_REGISTER_COMPONENT_AS(TypeName, RegisteredName)     \
    const ::engine::TypeInfo& TypeName::StaticType() {               \
        static const ::engine::TypeInfo& info =                      \
            ::engine::BuildComponentType<TypeName>(RegisteredName);  \
        return info;                                                 \
    }                                                                \
    namespace {                                                      \
    [[maybe_unused]] const bool kCroplineRegistered##TypeName =      \
        (::engine::TypeRegistry::Add(TypeName::StaticType()), true); \
    }

// Inside a plain record (a struct of fields that lists and other records hold).
#define CROPLINE_RECORD(TypeName)                                                                \
public:                                                                                          \
    static const ::engine::TypeInfo& StaticType() {                                              \
        static const ::engine::TypeInfo& info =                                                  \
            ::engine::BuildRecordType<TypeName>(#TypeName, ::engine::TypeKind::Record, nullptr); \
        return info;                                                                             \
    }

// Names the values of an enum for content and messages: CROPLINE_ENUM(E, "A", "B", ...)
// for 0, 1, ..., or CROPLINE_ENUM(E, {"A", 0}, {"B", 4}) for chosen values. Put it in the
// enum's namespace.
#define CROPLINE_ENUM(EnumName, ...)                                                               \
    inline const ::engine::EnumInfo& CroplineEnumInfo(EnumName) {                                  \
        static const ::engine::EnumInfo info = ::engine::EnumInfo::Make(#EnumName, {__VA_ARGS__}); \
        return info;                                                                               \
    }
