// Reading the settings file.
#include "settings/SettingsFile.h"

#include "report/LoadError.h"
#include "report/TextRules.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace zm {

Figure SettingsLines::AirFactoryProduction() const { return ToInteger(Lines[1]); }

SettingsLines ParseSettings(std::string_view text) {
    const std::size_t ctrlZ = text.find('\x1a');
    if (ctrlZ != std::string_view::npos) text = text.substr(0, ctrlZ);
    SettingsLines settings;
    std::size_t pos = 0;
    for (std::string& line : settings.Lines) {
        if (pos >= text.size()) break;
        const std::size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string_view::npos) {
            line = text.substr(pos);
            pos = text.size();
            break;
        }
        line = text.substr(pos, end - pos);
        pos = end + 1;
        if (text[end] == '\r' && pos < text.size() && text[pos] == '\n') ++pos;
    }
    return settings;
}

SettingsLines ReadSettingsFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw LoadError("Cannot read the settings file \"" + path + "\": " + std::strerror(errno));
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) throw LoadError("Cannot read the settings file \"" + path + "\": " + std::strerror(errno));
    return ParseSettings(text.str());
}

} // namespace zm
