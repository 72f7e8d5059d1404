#pragma once

#include <concepts>

#include "backend/objects/ServerObjectBase.h"
#include "backend/objects/ServerObjectMappings.h"

namespace TQServer::Server {

/// How one kind of member is filled from JSON and written as JSON:
///
///     static bool Read(const Json& value, T& member, ReadMode mode);  // false when the member was left as it was
///     static Json Write(T& member, WriteMode mode);
///     static void Register();                                         // the server objects inside a T
template <class T>
struct MemberKind;

/// A null leaves the member as it is, except from the disk, where it stands for none.
template <class T>
bool ReadMember(const Platform::Json& value, T& member, ReadMode mode) {
    if (!value.IsNull()) return MemberKind<T>::Read(value, member, mode);
    if (mode != ReadMode::Disk) return false;
    member = T{};
    return true;
}

/// Numbers and texts convert into each other, or throw ServerObjectError. False for any other pair of kinds.
bool TryToCast(const Platform::Json& value, bool& member);
bool TryToCast(const Platform::Json& value, int32_t& member);
bool TryToCast(const Platform::Json& value, int64_t& member);
bool TryToCast(const Platform::Json& value, float& member);
bool TryToCast(const Platform::Json& value, std::string& member);
bool TryToCast(const Platform::Json& value, Platform::JsonTable& member);

template <class T>
concept Scalar = requires(const Platform::Json& value, T& member) {
    TryToCast(value, member);
};

template <Scalar T>
struct MemberKind<T> {
    static bool Read(const Platform::Json& value, T& member, ReadMode) { return TryToCast(value, member); }
    static Platform::Json Write(const T& member, WriteMode) { return member; }
    static void Register() {}
};

struct NestedObject {
    /// Anything but a table counts as an empty one.
    static bool Read(const Platform::Json& value, Requests::ServerObjectBase& object, ReadMode mode);
    static Platform::Json Write(Requests::ServerObjectBase& object, WriteMode mode);
    /// Inside a list or a dictionary an object must be a table or null.
    static void CheckElement(const Platform::Json& value);
};

template <std::derived_from<Requests::ServerObjectBase> T>
struct MemberKind<T> : NestedObject {
    static void Register() { T().RegisterMappings(); }
};

template <class T>
struct MemberKind<std::shared_ptr<T>> : MemberKind<T> {
    static bool Read(const Platform::Json& value, std::shared_ptr<T>& member, ReadMode mode) {
        const auto object = member ? member : std::make_shared<T>();
        NestedObject::Read(value, *object, mode);
        member = object;
        return true;
    }
    static Platform::Json Write(const std::shared_ptr<T>& member, WriteMode mode) {
        if (member) return NestedObject::Write(*member, mode);
        return mode == WriteMode::Disk ? Platform::Json() : Platform::Json(Platform::JsonTable());
    }
};

/// What lists and dictionaries have in common.
template <class T>
struct ElementKind {
    static constexpr bool IS_OBJECT = std::derived_from<MemberKind<T>, NestedObject>;

    static bool ReadElement(const Platform::Json& value, T& element, ReadMode mode) {
        if constexpr (IS_OBJECT) NestedObject::CheckElement(value);
        return ReadMember(value, element, mode);
    }
    static Platform::Json WriteElement(T& element, WriteMode mode) {
        if constexpr (requires { element.use_count(); }) {
            if (!element) return nullptr;
        }
        return MemberKind<T>::Write(element, mode);
    }
    static void Register() { MemberKind<T>::Register(); }
};

template <class T>
struct MemberKind<std::vector<T>> : ElementKind<T> {
    static constexpr bool IS_ARRAY = true;

    static bool Read(const Platform::Json& value, std::vector<T>& member, ReadMode mode) {
        const auto* list = value.If<Platform::JsonList>();
        const size_t size = list ? list->size() : 0;
        if (size == 0 && mode == ReadMode::Update) return false;
        std::vector<T> array;
        array.reserve(size);
        for (size_t i = 0; i < size; ++i) {
            T element{};
            ElementKind<T>::ReadElement((*list)[i], element, mode);
            array.push_back(std::move(element));
        }
        member = std::move(array);
        return true;
    }
    static Platform::Json Write(std::vector<T>& member, WriteMode mode) {
        Platform::JsonList list;
        for (auto&& element : member) {
            if constexpr (std::same_as<T, bool>) {
                list.emplace_back(static_cast<bool>(element));
            } else {
                list.push_back(ElementKind<T>::WriteElement(element, mode));
            }
        }
        return list;
    }
};

template <class T>
concept ArrayKind = MemberKind<T>::IS_ARRAY;
template <class T>
concept DictionaryKind = MemberKind<T>::IS_DICTIONARY;

template <class T>
requires(!std::same_as<T, Platform::Json>) struct MemberKind<Platform::OrderedMap<std::string, T>> : ElementKind<T> {
    using Dictionary = Platform::OrderedMap<std::string, T>;
    static constexpr bool IS_DICTIONARY = true;

    static bool Read(const Platform::Json& value, Dictionary& member, ReadMode mode) {
        if (mode == ReadMode::Disk) member.clear();
        if (const auto* table = value.If<Platform::JsonTable>()) {
            for (const auto& [key, entry] : *table) {
                T fresh{};
                T* held = member.Find(key);
                if (ReadEntry(entry, held ? *held : fresh, mode) && !held) member.Set(key, std::move(fresh));
            }
        }
        return true;
    }
    static Platform::Json Write(Dictionary& member, WriteMode mode) {
        Platform::JsonTable table;
        for (auto& [key, entry] : member) table.Set(key, ElementKind<T>::WriteElement(entry, mode));
        return table;
    }

private:
    static bool ReadEntry(const Platform::Json& value, T& entry, ReadMode mode) {
        // An inner array or dictionary gets its entry whatever the value is, even a null.
        if constexpr (ArrayKind<T> || DictionaryKind<T>) {
            if (mode != ReadMode::Disk) return MemberKind<T>::Read(value, entry, ReadMode::InitEmptyArrays);
        }
        return ElementKind<T>::ReadElement(value, entry, mode);
    }
};

template <class T>
struct MemberKind<std::optional<T>> : MemberKind<T> {
    static bool Read(const Platform::Json& value, std::optional<T>& member, ReadMode mode) {
        if (member) return MemberKind<T>::Read(value, *member, mode);
        T fresh{};
        if (MemberKind<T>::Read(value, fresh, mode)) member = std::move(fresh);
        return member.has_value();
    }
    static Platform::Json Write(std::optional<T>& member, WriteMode mode) {
        if (member) return MemberKind<T>::Write(*member, mode);
        return DictionaryKind<T> && mode != WriteMode::Disk ? Platform::Json(Platform::JsonTable()) : Platform::Json();
    }
};

}  // namespace TQServer::Server
