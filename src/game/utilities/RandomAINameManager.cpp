/*
 * Hands out names from two tables, stepping one shared index that wraps at the end. The tables are
 * a copy held in app state, and shuffling reorders that copy.
 */
#include "game/utilities/RandomAINameManager.h"

#include "game/utilities/Helpers.h"

namespace Trackmire {

namespace RandomAINameManager {
namespace {

struct Tables {
    static void Describe(Engine::Fields<Tables>& fields) {
        fields.Field("nameList", &Tables::nameList).Field("nameListRestricted", &Tables::nameListRestricted);
    }

    std::vector<std::string> nameList;
    std::vector<std::string> nameListRestricted;
};

struct Names : Engine::AppState<Names> {
    Tables tables = *Engine::LoadAsset<Tables>("Configs/OpponentNames");
    size_t currentIndex = 0;
};

std::string TakeNext(const std::vector<std::string>& list) {
    size_t& index = Names::Get().currentIndex;
    // The index may come from the other, longer list: 7 is past the end of a list of five, so it
    // starts again at 0. An empty list makes the lookup below throw.
    if (index >= list.size()) index = 0;
    const std::string& name = list.at(index);
    index = (index + 1) % list.size();
    return name;
}

}  // namespace

void ShuffleList(int newSeed) {
    if (newSeed > 0) Engine::Random::Seed(newSeed);
    // Each call reorders what the last one left, so a seed repeats an order only from the same
    // starting order. The index is not reset.
    ListExtensions::Shuffle(Names::Get().tables.nameList);
    ListExtensions::Shuffle(Names::Get().tables.nameListRestricted);
}

std::string GetRandomName() {
    return TakeNext(Names::Get().tables.nameList);
}

std::string GetRandomNameRestricted() {
    return TakeNext(Names::Get().tables.nameListRestricted);
}

}  // namespace RandomAINameManager

}  // namespace Trackmire
