#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/scene/assets/FieldReaders.h"

namespace Engine {

/// The named fields and operations of one class, with the class itself erased.
class FieldTable {
public:
    /// Sets the fields that the table `json` names, in its order. An unknown name is an error.
    void Read(void* target, const Platform::Json& json, const FieldContext& context) const;
    /// False when the class has no such operation.
    bool Call(void* target, std::string_view operation, const Platform::Json& argument,
              const FieldContext& context) const;
    bool HasOperation(std::string_view operation) const { return m_operations.Contains(operation); }

protected:
    using Entry = std::function<void(void* target, const Platform::Json&, const FieldContext&)>;

    void AddField(const char* name, Entry entry);
    void AddOperation(const char* name, Entry entry);
    void Include(const FieldTable& base, void* (*toBase)(void*));

private:
    Platform::OrderedMap<std::string, Entry> m_fields;
    Platform::OrderedMap<std::string, Entry> m_operations;
};

template <class T>
const FieldTable& FieldsOf();

/// What a class tells asset files about itself, in its `static void Describe(Fields<T>& fields)`:
///
///     fields.Inherit<PopUpBase>().Field("title", &Shop::m_title).Operation("OnBuyPressed", &Shop::OnBuyPressed);
///
/// A field's name is the member's without "m_". A class with no `Describe` of its own has that of its base.
template <class T>
class Fields : public FieldTable {
public:
    /// `member` is a data member, or a setter.
    template <class Member>
    Fields& Field(const char* name, Member member) {
        AddField(name, MakeEntry(member));
        return *this;
    }

    /// A method that buttons, clips and messages call by name. It takes one argument at most.
    template <class Method>
    Fields& Operation(const char* name, Method method) {
        AddOperation(name, MakeEntry(method));
        return *this;
    }

    template <class Base>
    Fields& Inherit() {
        Include(FieldsOf<Base>(), [](void* target) -> void* { return static_cast<Base*>(static_cast<T*>(target)); });
        return *this;
    }

private:
    template <class Owner, class Value>
    requires std::is_object_v<Value>
    static Entry MakeEntry(Value Owner::*member) {
        return [member](void* target, const Platform::Json& json, const FieldContext& context) {
            ReadField(json, static_cast<T*>(target)->*member, context);
        };
    }

    template <class Owner, class Result>
    static Entry MakeEntry(Result (Owner::*method)()) {
        return [method](void* target, const Platform::Json&, const FieldContext&) {
            (static_cast<T*>(target)->*method)();
        };
    }

    template <class Owner, class Result, class Argument>
    static Entry MakeEntry(Result (Owner::*method)(Argument)) {
        return [method](void* target, const Platform::Json& json, const FieldContext& context) {
            std::remove_cvref_t<Argument> argument{};
            ReadField(json, argument, context);
            (static_cast<T*>(target)->*method)(std::move(argument));
        };
    }
};

template <class T>
concept Described = requires {
    &T::Describe;
};

template <class T, class Describer>
void ApplyDescription(Fields<T>& fields, void (*describe)(Fields<Describer>&)) {
    if constexpr (std::same_as<T, Describer>) {
        describe(fields);
    } else {
        fields.template Inherit<Describer>();
    }
}

template <class T>
const FieldTable& FieldsOf() {
    static const Fields<T> table = [] {
        Fields<T> fields;
        if constexpr (Described<T>) ApplyDescription(fields, &T::Describe);
        return fields;
    }();
    return table;
}

/// A described struct is written as a table of its fields.
template <Described T>
void ReadField(const Platform::Json& json, T& value, const FieldContext& context) {
    FieldsOf<T>().Read(&value, json, context);
}

/// The shared, read-only `T` of a resource path: read from the document there, or made by the class's own
/// `static std::shared_ptr<T> Load(const std::string& path)`. Throws AssetError.
template <class T>
std::shared_ptr<const T> LoadAsset(const std::string& path) {
    return Assets::Get().Cached<T>(path, [&] {
        if constexpr (requires { T::Load(path); }) {
            return T::Load(path);
        } else {
            const auto document = Assets::Get().Document(path);
            auto asset = std::make_shared<T>();
            try {
                ReadField(*document, *asset, FieldContext{});
            } catch (const AssetError& error) {
                throw AssetError(path + ".json: " + error.what());
            }
            return asset;
        }
    });
}

/// An asset is written as its resource path, as null for none or, when it is described, as a table in place.
template <class T>
void ReadField(const Platform::Json& json, std::shared_ptr<const T>& value, const FieldContext& context) {
    if (json.IsNull()) {
        value = nullptr;
    } else if (const auto* path = json.If<std::string>()) {
        value = LoadAsset<T>(*path);
    } else if constexpr (Described<T>) {
        auto asset = std::make_shared<T>();
        ReadField(json, *asset, context);
        value = std::move(asset);
    } else {
        ThrowExpected("a resource path", json);
    }
}

}  // namespace Engine
