#include "platform/config/Configuration.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/data/Quoting.h"
#include "platform/internal/Xdg.h"
#include "platform/net/Url.h"
#include "platform/storage/Files.h"

namespace Platform {
namespace {

enum class Form { Text, Address, BaseAddress };

struct Member {
    std::string_view name;
    std::string Configuration::*field;
    Form form = Form::Text;
};

constexpr Member MEMBERS[] = {
    {"liveBaseUrl", &Configuration::liveBaseUrl, Form::BaseAddress},
    {"testBaseUrl", &Configuration::testBaseUrl, Form::BaseAddress},
    {"contentBaseUrl", &Configuration::contentBaseUrl, Form::BaseAddress},
    {"uploadUrl", &Configuration::uploadUrl, Form::Address},
    {"caFile", &Configuration::caFile},
    {"mediationSdkKey", &Configuration::mediationSdkKey},
    {"firstInterstitialUnitId", &Configuration::firstInterstitialUnitId},
    {"secondInterstitialUnitId", &Configuration::secondInterstitialUnitId},
    {"rewardedUnitId", &Configuration::rewardedUnitId},
    {"bannerUnitId", &Configuration::bannerUnitId},
    {"attributionDevKey", &Configuration::attributionDevKey},
};

std::string ValueOf(const Member& member, const Json& value) {
    const auto* text = value.If<std::string>();
    if (!text) throw ConfigurationError(fmt::format("{} must be a string", Quoted(member.name)));
    if (member.form == Form::Text) return *text;

    // Signing keys and players' data travel to these.
    const std::optional<Url> url = Url::Parse(*text);
    if (!url || (url->scheme != "https" && !url->IsLoopback())) {
        throw ConfigurationError(fmt::format("{} must be an https address", Quoted(member.name)));
    }
    return member.form == Form::BaseAddress && !text->ends_with('/') ? *text + '/' : *text;
}

}  // namespace

std::filesystem::path Configuration::DefaultFile() {
    return XdgFolder("XDG_CONFIG_HOME", ".config") / "config.json";
}

void Configuration::Apply(const Json& members) {
    const auto* table = members.If<JsonTable>();
    if (!table) throw ConfigurationError("expected a JSON object");
    for (const auto& [name, value] : *table) {
        const Member* member = std::ranges::find(MEMBERS, name, &Member::name);
        if (member == std::end(MEMBERS)) throw ConfigurationError(fmt::format("unknown member {}", Quoted(name)));
        this->*member->field = ValueOf(*member, value);
    }
}

void Configuration::ApplyFile(const std::filesystem::path& file) {
    try {
        const Json members = ParseJson(ReadNamedFile(file));
        Apply(members);
        if (members.Find("caFile") && !caFile.empty()) {
            caFile = file.parent_path() / caFile;
            try {
                ReadNamedFile(caFile);
            } catch (const FileError& error) {
                throw ConfigurationError(fmt::format("\"caFile\" {}: {}", QuotedPath(caFile), error.what()));
            }
        }
    } catch (const std::runtime_error& error) {
        throw ConfigurationError(fmt::format("{}: {}", QuotedPath(file), error.what()));
    }
}

}  // namespace Platform
