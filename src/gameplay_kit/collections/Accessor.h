/*
 * Reads and moves through a list by a position that outlives the run. `GetCurrent` loads the saved
 * position and passes it to `Get`, which fits it to the list by looping, clamping or neither
 * before the checked lookup in `At`. `Init` must run before the position is read or written, since
 * it fetches the key parts and picks the store.
 */
#pragma once

#include "core/facade/Vodevudu.h"
#include "core/facade/access/CoreAccess.h"
#include "core/scene/MonoSingleton.h"
#include "gameplay_kit/collections/LoopIndex.h"
#include "platform/storage/Preferences.h"

namespace TQGameplay {

/// Base of a singleton `Owner` that holds a list and a saved position in it. Asking for an element that the list does
/// not have throws.
template <class Owner, class Element>
class Accessor : public TQCore::Utils::MonoSingleton<Owner> {
public:
    const std::vector<Element>& GetList() const { return m_list; }
    void SetList(std::vector<Element> list) { m_list = std::move(list); }
    void Add(Element item) { m_list.push_back(std::move(item)); }
    void Add(const std::vector<Element>& items) { m_list.insert(m_list.end(), items.begin(), items.end()); }
    /// Only the first occurrence.
    void Remove(const Element& item) {
        if (const auto found = std::ranges::find(m_list, item); found != m_list.end()) m_list.erase(found);
    }
    void Remove(const std::vector<Element>& items) {
        // Takes away one occurrence per entry given: {a, a, b} less {a} leaves {a, b}.
        for (const Element& item : items) Remove(item);
    }

    const Element& Get(int index) const {
        // Looping wins over clamping when both are set. With 5 entries and `m_loopLastX` 2, index
        // 5 gives 3, 6 gives 4 and 7 gives 3 again; with WHOLE_LIST, 7 gives 2.
        if (m_loop) return At(LoopIndex(index, Count(), m_loopLastX == WHOLE_LIST ? Count() : m_loopLastX));
        return At(m_clamp ? std::min(index, Count() - 1) : index);
    }
    const Element& GetCurrent() const { return Get(GetIndex(0)); }
    const Element& GetRandom() const { return At(Engine::Random::Range(0, Count())); }

    int GetIndex(int defaultValue) const {
        if (m_useBuckets) return TQCore::Vodevudu::Core()->GetInt(m_saveKey, defaultValue, m_saveSubKey);
        return Engine::State<Platform::Preferences>().GetInt(m_saveKey + m_saveSubKey, defaultValue);
    }
    void SetIndex(int value) {
        if (m_useBuckets) return TQCore::Vodevudu::Core()->SetInt(m_saveKey, value, m_saveSubKey);
        Engine::State<Platform::Preferences>().SetInt(m_saveKey + m_saveSubKey, value);
    }
    // Saves the raw sum, which may run past the end; `Get` fits it to the list on reading.
    void IncrementIndex(int increment) { SetIndex(GetIndex(0) + increment); }

protected:
    static constexpr int WHOLE_LIST = -1;

    void Init() override {
        // Virtual calls, so they belong here and not in a constructor, where the overrides of
        // `Owner` would not be reached.
        m_saveKey = SetIndexSaveKey();
        m_saveSubKey = SetIndexSaveSubKey();
        m_useBuckets = UseBuckets();
    }
    /// Where the position is saved: among the saved values, or in the plain preferences.
    virtual std::string SetIndexSaveKey() const { return {}; }
    virtual std::string SetIndexSaveSubKey() const { return {}; }
    virtual bool UseBuckets() const { return false; }

    std::vector<Element> m_list;
    bool m_clamp = false;
    bool m_loop = true;
    int m_loopLastX = WHOLE_LIST;

private:
    int Count() const { return static_cast<int>(m_list.size()); }
    const Element& At(int index) const { return m_list.at(static_cast<size_t>(index)); }

    std::string m_saveKey;
    std::string m_saveSubKey;
    bool m_useBuckets = false;
};

}  // namespace TQGameplay
