// The resources and the factory kinds as typed ids, their names, and the
// orders in which the report's lines and the pages list them. Every list of
// resources or kinds elsewhere is one of these orders.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace zm {

enum class Resource : std::uint8_t {
    MONEY,
    HVY,
    LGT,
    PET,
    ENERGY,
    COAL,
    FUEL,
    MUN,
    GEN,
    AIR,
    ARM,
    SHIP,
    CP,
    FOOD,
    AR,
    IR
};
enum class FactoryKind : std::uint8_t { AIR, ARM, HVY, SHIP, GEN, MUN, OIL };

inline constexpr std::array<std::string_view, 16> kResourceNames = {"MONEY", "HVY",  "LGT", "PET", "ENERGY", "COAL",
                                                                    "FUEL",  "MUN",  "GEN", "AIR", "ARM",    "SHIP",
                                                                    "CP",    "FOOD", "AR",  "IR"};
inline constexpr std::array<std::string_view, 7> kFactoryKindNames = {"AIR", "ARM", "HVY", "SHIP", "GEN", "MUN", "OIL"};

constexpr std::string_view NameOf(Resource r) { return kResourceNames[static_cast<std::size_t>(r)]; }
constexpr std::string_view NameOf(FactoryKind k) { return kFactoryKindNames[static_cast<std::size_t>(k)]; }

std::optional<Resource> ResourceNamed(std::string_view name);
std::optional<FactoryKind> FactoryKindNamed(std::string_view name);

// A city's line of the stock table, and of the factory table.
inline constexpr std::array<Resource, 14> kCityStockOrder = {
    Resource::AIR,  Resource::ARM,  Resource::CP,  Resource::FUEL, Resource::MUN, Resource::GEN, Resource::SHIP,
    Resource::COAL, Resource::FOOD, Resource::HVY, Resource::LGT,  Resource::PET, Resource::AR,  Resource::IR};
inline constexpr std::array<FactoryKind, 7> kCityFactoryOrder = {FactoryKind::AIR, FactoryKind::ARM, FactoryKind::GEN,
                                                                 FactoryKind::HVY, FactoryKind::MUN, FactoryKind::OIL,
                                                                 FactoryKind::SHIP};
// The National page: its stock rows, its balance rows, its factory rows.
inline constexpr std::array<Resource, 15> kNationalStockOrder = {
    Resource::MONEY, Resource::HVY, Resource::LGT,  Resource::PET, Resource::COAL,
    Resource::FUEL,  Resource::MUN, Resource::GEN,  Resource::AIR, Resource::ARM,
    Resource::SHIP,  Resource::CP,  Resource::FOOD, Resource::AR,  Resource::IR};
inline constexpr std::array<Resource, 6> kNationalBalanceOrder = {Resource::MONEY, Resource::HVY,    Resource::LGT,
                                                                  Resource::PET,   Resource::ENERGY, Resource::FOOD};
inline constexpr std::array<FactoryKind, 7> kFactoryOrder = {FactoryKind::AIR,  FactoryKind::ARM, FactoryKind::HVY,
                                                             FactoryKind::SHIP, FactoryKind::GEN, FactoryKind::MUN,
                                                             FactoryKind::OIL};
// The network page: the National page's rows without MONEY.
inline constexpr std::array<Resource, 14> kNetworkStockOrder = {
    Resource::HVY, Resource::LGT, Resource::PET,  Resource::COAL, Resource::FUEL, Resource::MUN, Resource::GEN,
    Resource::AIR, Resource::ARM, Resource::SHIP, Resource::CP,   Resource::FOOD, Resource::AR,  Resource::IR};
inline constexpr std::array<Resource, 5> kNetworkBalanceOrder = {Resource::HVY, Resource::LGT, Resource::PET,
                                                                 Resource::ENERGY, Resource::FOOD};
// What a city's resource line makes (its alternative energy is a field of its own).
inline constexpr std::array<Resource, 5> kCityProductionOrder = kNetworkBalanceOrder;

// The names of an order, in that order.
template <typename Id, std::size_t N>
constexpr std::array<std::string_view, N> NamesOf(const std::array<Id, N>& order) {
    std::array<std::string_view, N> names{};
    for (std::size_t i = 0; i < N; ++i) names[i] = NameOf(order[i]);
    return names;
}

// Where an id stands in an order; none when the order does not hold it.
template <typename Id, std::size_t N>
constexpr std::optional<std::size_t> PlaceIn(const std::array<Id, N>& order, Id id) {
    for (std::size_t i = 0; i < N; ++i)
        if (order[i] == id) return i;
    return std::nullopt;
}

} // namespace zm
