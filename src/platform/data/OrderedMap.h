#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Platform {

/// A map that keeps its entries in insertion order. Lookups are linear: it is meant for up to a few hundred entries.
/// Adding or erasing an entry invalidates pointers to the others.
template <class Key, class Value>
class OrderedMap {
public:
    using value_type = std::pair<Key, Value>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries) Set(key, value);
    }

    template <class K>
    const Value* Find(const K& key) const {
        for (const value_type& entry : m_entries) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }

    template <class K>
    Value* Find(const K& key) {
        return const_cast<Value*>(std::as_const(*this).Find(key));
    }

    template <class K>
    bool Contains(const K& key) const {
        return Find(key) != nullptr;
    }

    template <class K>
    const Value& At(const K& key) const {
        if (const Value* value = Find(key)) return *value;
        throw std::out_of_range("no such key");
    }

    /// A key that is already there keeps its place.
    Value& Set(Key key, Value value) {
        if (Value* existing = Find(key)) return *existing = std::move(value);
        return m_entries.emplace_back(std::move(key), std::move(value)).second;
    }

    /// Adds the entry unless the key is already there.
    bool TryAdd(Key key, Value value) {
        if (Contains(key)) return false;
        m_entries.emplace_back(std::move(key), std::move(value));
        return true;
    }

    Value& FindOrAdd(const Key& key) {
        Value* existing = Find(key);
        return existing ? *existing : m_entries.emplace_back(key, Value{}).second;
    }

    template <class K>
    bool Erase(const K& key) {
        const auto entry = std::find_if(begin(), end(), [&](const value_type& each) { return each.first == key; });
        if (entry == end()) return false;
        m_entries.erase(entry);
        return true;
    }

    template <class Predicate>
    void EraseIf(Predicate predicate) {
        std::erase_if(m_entries, predicate);
    }

    void clear() { m_entries.clear(); }
    size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    iterator begin() { return m_entries.begin(); }
    iterator end() { return m_entries.end(); }
    const_iterator begin() const { return m_entries.begin(); }
    const_iterator end() const { return m_entries.end(); }

    /// Order counts.
    bool operator==(const OrderedMap& other) const { return m_entries == other.m_entries; }

private:
    std::vector<value_type> m_entries;
};

}  // namespace Platform
