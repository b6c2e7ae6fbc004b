// The recommended security build.
#include "cities/SecurityBuild.h"

#include "report/TextRules.h"

#include <algorithm>

namespace zm {

Figure RecommendedBuild(Figure partisans, Figure security, Figure level) {
    // Integer division truncates toward zero, as Trunc of the real quotient does.
    const Figure build = partisans != 0
                             ? partisans - ((2 * level + 100) * security - 2000) / 1000
                             : -((security - 10) / 10);
    return std::clamp<Figure>(build, -3, 3);
}

std::string BuildText(Figure build) {
    if (build > 0) return " =>" + NumberText(build, 3);
    if (build == 0) return " " + NumberText(build, 5);
    return NumberText(build, 6);
}

} // namespace zm
