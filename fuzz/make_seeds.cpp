// Writes the starting corpus of a fuzz target into a folder: generated reports
// of many shapes for the load and the line reader, settings texts for the
// settings reader. Built without instrumentation; fuzz/run uses it.
#include "tools/ReportDamage.h"
#include "tools/ReportGenerator.h"

#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

void Write(const std::string& dir, const std::string& name, const std::string& bytes) {
    std::ofstream(dir + "/" + name, std::ios::binary) << bytes;
}

std::vector<zm::tools::GeneratorOptions> ReportShapes() {
    std::vector<zm::tools::GeneratorOptions> shapes;
    const zm::tools::Season seasons[] = {zm::tools::Season::Spring, zm::tools::Season::Summer,
                                         zm::tools::Season::Autumn, zm::tools::Season::Winter};
    // Small reports mutate fastest; a few larger ones reach the deeper tables.
    const int cityCounts[] = {0, 1, 2, 3, 5, 8, 12, 20, 40, 120};
    std::uint64_t seed = 1;
    for (int cities : cityCounts) {
        zm::tools::GeneratorOptions o;
        o.cities = cities;
        o.seed = seed++;
        o.networks = cities == 0 ? 0 : 1 + cities / 4;
        o.season = seasons[seed % 4];
        o.turn = static_cast<int>(seed % 99) + 1;
        o.securityLevel = static_cast<int>(seed % 10);
        o.occupied = cities % 2 == 0;
        o.missingDetailPercent = cities > 10 ? 20 : 0;
        o.endWithCtrlZ = cities % 3 == 0;
        shapes.push_back(o);
        o.networks = 0; // every city at AIC level 0
        o.seed = seed++;
        shapes.push_back(o);
    }
    return shapes;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: zm_fuzz_seeds TARGET DIR\n";
        return 2;
    }
    const std::string target = argv[1], dir = argv[2];
    if (target == "settings") {
        Write(dir, "first-run", "[AIR FACTORIES]\r\n20\r\n[FILES]\r\n(empty)\r\n(empty)\r\n");
        Write(dir, "recent", "[AIR FACTORIES]\r\n10\r\n[FILES]\r\n/home/p/turn12\r\n/home/p/turn11\r\n");
        Write(dir, "lf-only", "[AIR FACTORIES]\n$14\n[FILES]\nC:\\ZOL\\T1\n");
        Write(dir, "three-lines", "[AIR FACTORIES]\r\n-20\r\n[FILES]\r\n");
        Write(dir, "ctrl-z", "[AIR FACTORIES]\r\n20\x1a\r\n[FILES]\r\n");
        return 0;
    }
    if (target == "compare") {
        // Pairs of turns of one country, earlier and later, a form feed between.
        int n = 0;
        for (auto shape : ReportShapes()) {
            std::string earlier = zm::tools::GenerateReport(shape);
            shape.turn = shape.turn % 99 + 1;
            // Half of the pairs draw new cities, half only move the turn on.
            if (n % 2 == 1) shape.seed += 1000;
            Write(dir, "turns-" + std::to_string(n++), earlier + "\f" + zm::tools::GenerateReport(shape));
        }
        return 0;
    }
    if (target == "repair") {
        // Every damage kind, on small generated reports and a larger one.
        int n = 0;
        for (const auto& shape : ReportShapes()) {
            if (shape.cities > 40 || n++ % 3 != 0) continue;
            const std::string report = zm::tools::GenerateReport(shape);
            for (zm::tools::Damage damage : zm::tools::AllDamages()) {
                Write(dir, std::string(zm::tools::DamageName(damage)) + "-" + std::to_string(n),
                      zm::tools::Damaged(report, damage));
            }
        }
        return 0;
    }
    if (target != "load" && target != "export" && target != "check" && target != "line_reader") {
        std::cerr << "zm_fuzz_seeds: no seeds for " << target << "\n";
        return 2;
    }
    int n = 0;
    for (const auto& shape : ReportShapes()) {
        Write(dir, "generated-" + std::to_string(n++), zm::tools::GenerateReport(shape));
    }
    if (target == "line_reader") {
        Write(dir, "mixed-ends",
              "a\r\nb\nc\rd\n\re\r\r\n\x1a"
              "f");
        Write(dir, "long-line", std::string(300, 'L') + "\r\nnext\r\n");
    }
    return 0;
}
