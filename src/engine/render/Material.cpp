/*
 * Gives a material's fields their names and reaches its colour by property name.
 */
#include "engine/render/Material.h"

#include <fmt/format.h>

namespace Engine {
namespace {

void ExpectColorProperty(std::string_view property) {
    if (property != "_Color") throw std::invalid_argument(fmt::format("a material has no colour \"{}\"", property));
}

}  // namespace

void Material::Describe(Fields<Material>& fields) {
    fields.Field("color", &Material::color).Field("lit", &Material::lit).Field("gloss", &Material::gloss);
}

void Material::SetColor(std::string_view property, Color value) {
    // Throws std::invalid_argument for another name before the colour is touched, so a failed set
    // changes nothing.
    ExpectColorProperty(property);
    color = value;
}

Color Material::GetColor(std::string_view property) const {
    ExpectColorProperty(property);
    return color;
}

}  // namespace Engine
