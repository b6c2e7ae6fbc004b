// The recommended security build.
#include "cities/SecurityBuild.h"

#include "report/TextRules.h"

#include <algorithm>

namespace zm {

Figure UnlimitedBuild(Figure partisans, Figure security, Figure level) {
    // Integer division truncates toward zero, as Trunc of the real quotient does.
    return partisans != 0 ? partisans - ((2 * level + 100) * security - 2000) / 1000 : -((security - 10) / 10);
}

Figure RecommendedBuild(Figure partisans, Figure security, Figure level) {
    return std::clamp<Figure>(UnlimitedBuild(partisans, security, level), -kBuildLimit, kBuildLimit);
}

std::string BuildText(Figure build) {
    // Built by appending: a literal + temporary string trips a false -Wrestrict in GCC 12.
    if (build < 0) return NumberText(build, 6);
    std::string text(build > 0 ? " =>" : " ");
    text.append(NumberText(build, build > 0 ? 3 : 5));
    return text;
}

} // namespace zm
