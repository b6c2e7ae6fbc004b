// The resources and the factory kinds as typed ids, their names, and the
// orders in which the report's lines and the pages list them. Every list of
// resources or kinds elsewhere is one of these orders.
#pragma once

#include "base/Figure.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>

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
// An order without its first id (MONEY, which the heading gives).
template <typename Id, std::size_t N>
constexpr std::array<Id, N - 1> WithoutFirst(const std::array<Id, N>& order) {
    std::array<Id, N - 1> rest{};
    for (std::size_t i = 1; i < N; ++i) rest[i - 1] = order[i];
    return rest;
}
// The network page: the National page's rows without MONEY.
inline constexpr std::array<Resource, 14> kNetworkStockOrder = WithoutFirst(kNationalStockOrder);
inline constexpr std::array<Resource, 5> kNetworkBalanceOrder = WithoutFirst(kNationalBalanceOrder);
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

// The figures of a record in one of the orders above: `of(id)` for each id.
// Written out id by id: for an order known when the program is built, each
// `of(id)` is then resolved there, not chosen again for every record.
template <typename Id, std::size_t N, typename Of>
constexpr std::array<Figure, N> InOrder(const std::array<Id, N>& order, Of of) {
    return [&]<std::size_t... I>(std::index_sequence<I...>) { return std::array<Figure, N>{of(order[I])...}; }
    (std::make_index_sequence<N>{});
}

// The member of a record that holds one factory kind, for every record whose
// members are named after the kinds (the factory line, the sums of factory
// figures): the one place that turns a typed kind into a record's member.
template <typename Record>
constexpr auto& KindMember(Record& r, FactoryKind kind) {
    switch (kind) {
    case FactoryKind::AIR: return r.AIR;
    case FactoryKind::ARM: return r.ARM;
    case FactoryKind::HVY: return r.HVY;
    case FactoryKind::SHIP: return r.SHIP;
    case FactoryKind::GEN: return r.GEN;
    case FactoryKind::MUN: return r.MUN;
    case FactoryKind::OIL: return r.OIL;
    }
    throw std::out_of_range("not a factory kind");
}

// The member that holds one stocked resource (the fourteen of a city's stock
// line) of a record named after them; MONEY and ENERGY are no city's stock.
template <typename Record>
constexpr auto& StockMember(Record& r, Resource resource) {
    switch (resource) {
    case Resource::AIR: return r.AIR;
    case Resource::ARM: return r.ARM;
    case Resource::CP: return r.CP;
    case Resource::FUEL: return r.FUEL;
    case Resource::MUN: return r.MUN;
    case Resource::GEN: return r.GEN;
    case Resource::SHIP: return r.SHIP;
    case Resource::COAL: return r.COAL;
    case Resource::FOOD: return r.FOOD;
    case Resource::HVY: return r.HVY;
    case Resource::LGT: return r.LGT;
    case Resource::PET: return r.PET;
    case Resource::AR: return r.AR;
    case Resource::IR: return r.IR;
    case Resource::MONEY:
    case Resource::ENERGY: break;
    }
    throw std::out_of_range("not a stocked resource");
}

// The member that holds one resource a city's resource line makes (HVY, LGT,
// PET, ENERGY, FOOD) of a record named after them.
template <typename Record>
constexpr auto& MadeMember(Record& r, Resource resource) {
    switch (resource) {
    case Resource::HVY: return r.HVY;
    case Resource::LGT: return r.LGT;
    case Resource::PET: return r.PET;
    case Resource::ENERGY: return r.ENERGY;
    case Resource::FOOD: return r.FOOD;
    default: break;
    }
    throw std::out_of_range("not a resource a city makes");
}

} // namespace zm
