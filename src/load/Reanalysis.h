// The pages' analysis run again on turn facts whose city inputs were changed:
// the city and resource records are rebuilt from the facts (the report is not
// read again), and the economy passes and the network accounting run on them
// as the load runs them, so that a changed figure moves exactly as it would
// in a report that held it.
#pragma once

#include "cities/CityRecord.h"
#include "facts/TurnFacts.h"
#include "national/CityIndexPass.h"
#include "national/ResourceRecord.h"
#include "report/LoadServices.h"

#include <string_view>
#include <vector>

namespace zm {

// The national and network figures of one run of the passes.
struct AnalysedFigures {
    NationalFacts national;
    std::vector<NetworkFacts> networks; // in the network list's order, without their members
};

class TurnRecords {
public:
    // The records of `facts`' cities, joined as the city index of the load
    // joined them. `facts` must outlive the records.
    explicit TurnRecords(const TurnFacts& facts);
    TurnRecords(const TurnRecords&) = delete;
    TurnRecords& operator=(const TurnRecords&) = delete;

    // The figures the National and Network pages show for these cities under
    // the season `seasonText`: the MONEY row is the report's own, the cities
    // stay in the networks the load placed them in.
    AnalysedFigures Analyse(std::string_view seasonText, LoadServices& services) const;

private:
    const TurnFacts& facts_;
    CityList cities_;
    ResourceList resources_;
    CityIndex index_;
};

} // namespace zm
