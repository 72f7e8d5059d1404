/*
 * Defines small mapped documents whose members cover the shapes a server object can hold: plain
 * values, optionals, shared objects, lists, string-keyed tables and nestings of these. Each
 * AddMappings ties a JSON key to a member, and the UPLOADABLE flag marks the keys that an upload
 * may carry. Defaults such as -1 and {9} differ from what an empty answer would give, so a test
 * can tell an untouched member from a parsed one.
 */
#pragma once

#include "backend/objects/AddMapping.h"
#include "backend/objects/ServerObjectDocument.h"

namespace Testing::Records {

template <class T>
using Dictionary = Platform::OrderedMap<std::string, T>;

// The text must hold a JSON object, because the result of If is dereferenced unchecked; a list or
// a bare number has no table to return.
inline Platform::JsonTable Table(std::string_view json) {
    return *Platform::ParseJson(json).If<Platform::JsonTable>();
}

struct Part : TQServer::Requests::ServerObjectBase {
    int32_t x = 0;
    std::vector<int32_t> marks;

    void AddMappings() override {
        // Only x may be uploaded, so a part with x 2 and marks [3] goes up as {"x":2}.
        AddMapping("x", &Part::x, UPLOADABLE);
        AddMapping("marks", &Part::marks);
    }
};

/// A document with a member of every kind.
struct Crate : TQServer::Requests::ServerObjectDocument {
    bool flag = false;
    int32_t count = -1;
    int64_t big = -1;
    float ratio = -1;
    std::optional<std::string> name;
    std::optional<Platform::JsonTable> raw;
    std::shared_ptr<Part> part;
    std::vector<int32_t> numbers = {9};
    std::optional<std::vector<std::shared_ptr<Part>>> parts;
    std::vector<std::optional<std::vector<int32_t>>> rows;
    std::optional<Dictionary<int32_t>> scores;
    Dictionary<std::shared_ptr<Part>> byName;
    Dictionary<Dictionary<std::vector<Part>>> deep;

    void AddMappings() override {
        // The base keys are mapped first, so they precede the document's own. The order below
        // matters too: parsing follows it, not the order of the JSON text.
        ServerObjectDocument::AddMappings();
        AddMapping("flag", &Crate::flag);
        AddMapping("count", &Crate::count);
        AddMapping("big", &Crate::big);
        AddMapping("ratio", &Crate::ratio);
        AddMapping("name", &Crate::name, UPLOADABLE);
        AddMapping("raw", &Crate::raw);
        AddMapping("part", &Crate::part, UPLOADABLE);
        AddMapping("numbers", &Crate::numbers);
        AddMapping("parts", &Crate::parts, UPLOADABLE);
        AddMapping("rows", &Crate::rows);
        AddMapping("scores", &Crate::scores, UPLOADABLE);
        AddMapping("byName", &Crate::byName);
        AddMapping("deep", &Crate::deep);
    }
};

struct SealedCrate : Crate {
    bool DisableOverwriteCache() const override { return true; }
};

/// Depends on the document that it names.
struct Label : TQServer::Requests::ServerObjectDocument {
    std::string crate;

    // The single dependency is whatever crate holds at the time of the call, so it is an empty
    // name until that member is set.
    std::vector<std::string> GetCacheDependecies() override { return {crate}; }
    void AddMappings() override {
        ServerObjectDocument::AddMappings();
        AddMapping("crate", &Label::crate);
    }
};

}  // namespace Testing::Records
