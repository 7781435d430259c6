// How a component tells layouts and clips what they may set and call.
//
//     REGISTER_COMPONENT(RatingContainer);
//
//     void RatingContainer::Describe(Binder<RatingContainer>& bind) {
//         bind.Field("stars", &RatingContainer::stars);       // a member, or a setter
//         bind.Handler("OnSend", &RatingContainer::OnSend);   // may take arguments; may be a task
//     }
#pragma once

#include <map>
#include <span>
#include <tuple>

#include "platform/core/Color.h"
#include "platform/core/Component.h"

/// Resolves the names in a layout or a clip. Both throw `ContentError`.
class FieldContext {
public:
    virtual ~FieldContext() = default;
    /// `reference` is as written, such as "@Stars".
    virtual Node& FindNode(std::string_view reference) const = 0;
    /// `call` is as written, such as "OnTab(2)".
    virtual Action FindHandler(std::string_view call) const = 0;
};

/// An attribute's value as written.
struct FieldText {
    std::string_view text;
    const FieldContext& context;

    /// The trimmed pieces between separators; none for an empty text.
    std::vector<FieldText> Split(char separator = ',') const;
    /// The text's index among `names`.
    int Choose(std::span<const char* const> names) const;
    [[noreturn]] void Reject(const std::string& expected) const;
};

// A type can be a field's once `ParseField` is overloaded for it. These throw `ContentError`.

void ParseField(FieldText field, bool& value);
void ParseField(FieldText field, int& value);
void ParseField(FieldText field, float& value);
void ParseField(FieldText field, std::string& value);
/// "x,y", or one number for both.
void ParseField(FieldText field, Vec2& value);
/// "x,y,width,height"
void ParseField(FieldText field, Rect& value);
void ParseField(FieldText field, Color& value);
void ParseField(FieldText field, Layer& value);
void ParseField(FieldText field, LayerMask& value);

/// An enum names its members, in order, beside its definition:
/// `constexpr std::array<const char*, 2> FieldNames(Axis) { return {"horizontal", "vertical"}; }`
template <class Enum>
    requires std::is_enum_v<Enum>
void ParseField(FieldText field, Enum& value) {
    value = static_cast<Enum>(field.Choose(FieldNames(Enum{})));
}

template <class T>
void ParseField(FieldText field, Ref<T>& value) {
    Node& node = field.context.FindNode(field.text);
    if constexpr (std::is_same_v<T, Node>) {
        value = node;
    } else if (!(value = node.TryGet<T>())) {
        field.Reject("a node with a " + detail::NameOfType(typeid(T)));
    }
}

/// Handlers separated by semicolons.
template <class... Args>
void ParseField(FieldText field, Event<Args...>& event) {
    event.Clear();
    for (FieldText call : field.Split(';')) {
        event.Add([action = field.context.FindHandler(call.text)](Args...) { action(); });
    }
}

template <class T>
void ParseField(FieldText field, std::optional<T>& value) {
    ParseField(field, value.emplace());
}

template <class T>
void ParseField(FieldText field, std::vector<T>& values) {
    values.clear();
    for (FieldText item : field.Split()) ParseField(item, values.emplace_back());
}

/// What is known of a registered component class.
struct ComponentClass {
    struct Field {
        std::function<void(Component&, FieldText)> set;
        /// Only for a bool, int or float (1 number), a `Vec2` (2) or a `Color` (4): sets it without parsing.
        std::function<void(Component&, const float*)> animate;
        int numberCount = 0;
    };
    /// Makes the callback for a call with these arguments.
    using Handler = std::function<Action(Component&, std::span<const FieldText>)>;

    std::string name;
    std::unique_ptr<Component> (*make)() = nullptr;
    std::map<std::string, Field, std::less<>> fields;
    std::map<std::string, Handler, std::less<>> handlers;

    /// Null for a class that is not registered.
    static const ComponentClass* Named(std::string_view name);
    static const ComponentClass* Of(const Component& component);
    static bool Register(const char* name, const std::type_info& type, void (*describe)(ComponentClass&));
};

template <class T>
class Binder {
public:
    explicit Binder(ComponentClass& target) : target_(target) {}

    /// Takes over what a base class describes. A class without a `Describe` of its own does so by itself.
    template <class Parent>
    void Base() {
        Include(&Parent::Describe);
    }

    template <class Value, class Owner>
        requires(!std::is_function_v<Value>)
    void Field(const char* name, Value Owner::*member) {
        Field<Value>(name, [member](T& owner, Value value) { owner.*member = std::move(value); });
    }

    template <class Value, class Owner>
    void Field(const char* name, void (Owner::*setter)(Value)) {
        Field<std::remove_cvref_t<Value>>(name, std::mem_fn(setter));
    }

    /// `bind.Field<float>("alpha", [](Widget& widget, float alpha) { ... });`
    template <class Value, class Setter>
        requires std::is_class_v<Setter>
    void Field(const char* name, Setter setter) {
        using Parsed = std::conditional_t<std::is_same_v<Value, std::string_view>, std::string, Value>;
        ComponentClass::Field& field = target_.fields[name] = {};
        field.set = [setter](Component& owner, FieldText text) {
            Parsed value{};
            ParseField(text, value);
            setter(static_cast<T&>(owner), std::move(value));
        };
        if constexpr (kNumberCount<Value> > 0) {
            field.numberCount = kNumberCount<Value>;
            field.animate = [setter](Component& owner, const float* numbers) {
                setter(static_cast<T&>(owner), FromNumbers<Value>(numbers));
            };
        }
    }

    template <class Result, class Owner, class... Params>
    void Handler(const char* name, Result (Owner::*method)(Params...)) {
        AddHandler<std::remove_cvref_t<Params>...>(name, method);
    }

    template <class Result, class Owner, class... Params>
    void Handler(const char* name, Result (Owner::*method)(Params...) const) {
        AddHandler<std::remove_cvref_t<Params>...>(name, method);
    }

private:
    template <class Value>
    static constexpr int kNumberCount = std::is_arithmetic_v<Value>    ? 1
                                        : std::is_same_v<Value, Vec2>  ? 2
                                        : std::is_same_v<Value, Color> ? 4
                                                                       : 0;

    template <class Value>
    static Value FromNumbers(const float* n) {
        if constexpr (std::is_same_v<Value, Color>) {
            return {n[0], n[1], n[2], n[3]};
        } else if constexpr (std::is_same_v<Value, Vec2>) {
            return {n[0], n[1]};
        } else {
            return static_cast<Value>(std::is_integral_v<Value> ? std::round(n[0]) : n[0]);
        }
    }

    template <class Parent>
    void Include(void (*describe)(Binder<Parent>&)) {
        Binder<Parent> parent(target_);
        describe(parent);
    }

    template <class... Params, class Method>
    void AddHandler(const char* name, Method method) {
        target_.handlers[name] = [method](Component& owner, std::span<const FieldText> texts) -> Action {
            if (texts.size() != sizeof...(Params)) {
                throw ContentError("the handler takes " + std::to_string(sizeof...(Params)) + " arguments");
            }
            return std::apply(
                [&](Params... values) {
                    [[maybe_unused]] std::size_t next = 0;
                    (ParseField(texts[next++], values), ...);
                    return owner.Bind(method, values...);
                },
                std::tuple<Params...>{});
        };
    }

    ComponentClass& target_;
};

/// Lets layouts name a component class. Write it once, in the class's source file and inside its namespace.
#define REGISTER_COMPONENT(Type)                                                   \
    [[maybe_unused]] static const bool is##Type##Registered =                      \
        ComponentClass::Register(#Type, typeid(Type), [](ComponentClass& target) { \
            target.make = &Component::Make<Type>;                                  \
            Binder<Type> bind(target);                                             \
            bind.Base<Component>();                                                \
            bind.Base<Type>();                                                     \
        })
