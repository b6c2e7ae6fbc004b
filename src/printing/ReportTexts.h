// Every text of the printed reports, spelled exactly: the report name texts
// that open the titles, the closing messages and the names of the PDF files.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace zm {

// The five reports of the pages, then the Changes report of a comparison of
// two turns (printed from the comparison, not from the pages), the
// projection of the next turn (printed from the projection) and the Team
// report of allies' reports of one turn (printed from the team).
enum class ReportId {
    PartisansSecurity,
    AicNetworkMap,
    ImdlAdl,
    NationalSummary,
    NetworkSummary,
    Changes,
    Projection,
    Team
};

struct ReportTexts {
    ReportId Id;
    // Padded with blanks so that the country name in the proportional title
    // font stands to the right.
    std::string_view NameText;
    // As the message dialog is given it: "&&" shows as one "&".
    std::string_view ClosingMessage;
    // The file a PDF export writes the report to.
    std::string_view PdfFileName;
};

inline constexpr std::string_view kPartisansNameText =
    "Zolmark! Manager:  Partisans & Security overview                         ";
inline constexpr std::string_view kAicMapNameText =
    "Zolmark! Manager:  AIC network map                                       ";
inline constexpr std::string_view kImdlAdlNameText =
    "Zolmark! Manager:  IMDL & ADL overview                              ";
inline constexpr std::string_view kNationalNameText =
    "Zolmark! Manager:  National Summary                                      ";
inline constexpr std::string_view kNetworkNameText =
    "Zolmark! Manager:  Network Summary                                       ";
static_assert(kPartisansNameText.size() == 73 && kAicMapNameText.size() == 73 && kImdlAdlNameText.size() == 68 &&
              kNationalNameText.size() == 73 && kNetworkNameText.size() == 73);

inline constexpr std::array<ReportTexts, 5> kReportTexts = {{
    {ReportId::PartisansSecurity, kPartisansNameText,
     "Please wait, the Partisans && Security overview is being printed...", "partisans-security.pdf"},
    {ReportId::AicNetworkMap, kAicMapNameText, "Please wait, the AIC network map is being printed...",
     "aic-network-map.pdf"},
    {ReportId::ImdlAdl, kImdlAdlNameText, "Please wait, the IMDL && ADL overview is being printed...", "imdl-adl.pdf"},
    {ReportId::NationalSummary, kNationalNameText, "Please wait, the National summary is being printed...",
     "national-summary.pdf"},
    {ReportId::NetworkSummary, kNetworkNameText, "Please wait, the Network summary is being printed...",
     "network-summary.pdf"},
}};

inline constexpr std::string_view kChangesNameText = "Zolmark! Manager:  Changes  ";
inline constexpr ReportTexts kChangesTexts = {ReportId::Changes, kChangesNameText,
                                              "Please wait, the Changes report is being printed...", "changes.pdf"};

// The title says what the report is not (Windows-1252: 0x97 is the dash).
inline constexpr std::string_view kProjectionNameText = "Zolmark! Manager:  Projection \x97 not a game result  ";
inline constexpr ReportTexts kProjectionTexts = {ReportId::Projection, kProjectionNameText,
                                                 "Please wait, the Projection is being printed...", "projection.pdf"};

inline constexpr std::string_view kTeamNameText = "Zolmark! Manager:  Team  ";
inline constexpr ReportTexts kTeamTexts = {ReportId::Team, kTeamNameText,
                                           "Please wait, the Team report is being printed...", "team.pdf"};

constexpr const ReportTexts& TextsOf(ReportId id) {
    if (id == ReportId::Changes) return kChangesTexts;
    if (id == ReportId::Projection) return kProjectionTexts;
    if (id == ReportId::Team) return kTeamTexts;
    return kReportTexts[static_cast<std::size_t>(id)];
}

// Between the report name text and the turn in every title.
inline constexpr std::string_view kTitlePeriod = ", period ";

// The text a message dialog shows for a message written with "&&".
std::string ShownMessage(std::string_view message);

} // namespace zm
