// The main window: the pages, filled from the loaded report, and the commands
// behind the menu, each carried out by the part of the window that does it.
#include "shell/window/Form1.h"

#include "findings/Finding.h"
#include "load/ReportLoader.h"
#include "networks/NetworkPageFill.h"
#include "report/Messages.h"
#include "shell/changes/ChangesPage.h"
#include "shell/check/ReportCheckPage.h"
#include "shell/common/ChoiceList.h"
#include "shell/common/Dialogs.h"
#include "shell/common/DisplayText.h"
#include "shell/common/GridCopy.h"
#include "shell/common/GridModel.h"
#include "shell/common/MainPages.h"
#include "shell/common/Messages.h"
#include "shell/common/PageWidgets.h"
#include "shell/common/ProgramIcon.h"
#include "shell/common/ReportBanner.h"
#include "shell/dialogs/AboutBox.h"
#include "shell/dialogs/ConfigureForm.h"
#include "shell/dialogs/Form2.h"
#include "shell/dialogs/Form3.h"
#include "shell/explain/ExplainPanel.h"
#include "shell/nextturn/NextTurnMessages.h"
#include "shell/nextturn/NextTurnPage.h"
#include "shell/pages/FindBar.h"
#include "shell/pages/GridFilter.h"
#include "shell/print/PrintingHandlerQt.h"
#include "shell/team/TeamWindow.h"
#include "shell/trends/TrendsWindow.h"
#include "shell/window/AicMapEditor.h"
#include "shell/window/ExportAndPrint.h"
#include "shell/window/FindAndGoTo.h"
#include "shell/window/MainMenu.h"
#include "shell/window/ReportLoad.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSettings>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>

#include <algorithm>

#include <malloc.h>

namespace zm::shell {

void GiveFreedMemoryBack() { malloc_trim(0); }

namespace {

// Qt's own settings store holds the window's place; config.zol keeps its five lines.
constexpr const char* kWindowPlaceKey = "MainWindow/geometry";
QSettings WindowPlaceSettings() { return QSettings(QStringLiteral("zolmark"), QStringLiteral("zolmark-manager")); }

// A caption as it shows: each "&" that marks an access key gone, "&&" one "&".
QString ShownCaption(QString caption) {
    return caption.replace(QStringLiteral("&&"), QStringLiteral("\x01"))
        .remove(QLatin1Char('&'))
        .replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

} // namespace

TForm1::TForm1(ShellServices services)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                               Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      services_(std::move(services)), pages_(PreparedPages()) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(Text(kApplicationTitle));
    setWindowIcon(ProgramIcon());
    menu_ = std::make_unique<MainMenu>(*this);
    load_ = std::make_unique<ReportLoad>(ReportLoad::Services{*this, services_.dialogs, services_.memory,
                                                              services_.settingsWrite, menu_->RecentItems(),
                                                              [this] { FileOpened(); }});
    print_ = std::make_unique<ExportAndPrint>(ExportAndPrint::Sources{
        *this, services_.dialogs, services_.printing, [this]() -> Pages& { return ShownPages(); },
        [this] { return network_.ComboBox1->currentIndex(); }, [this](int index) { ShowNetwork(index); },
        [this] { return changesPage_->Comparison(); }, [this] { return PrintedProjection(); }});

    auto* client = new QWidget(this);
    auto* clientLayout = new QGridLayout(client);
    clientLayout->setContentsMargins(0, 0, 0, 0);
    Label21 = new QLabel(Text(kApplicationTitle), client);
    Label21->setObjectName(QStringLiteral("Label21"));
    QFont title(QStringLiteral("Arial"));
    title.setPixelSize(Scaled(*this, 32));
    title.setBold(true);
    title.setItalic(true);
    title.setUnderline(true);
    Label21->setFont(title);
    QPalette blue = Label21->palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
    Label21->setPalette(blue);
    Label21->setAlignment(Qt::AlignCenter);
    // Above the pages: a report that is not as the game wrote it says so.
    banner_ = new ReportBanner(client);
    clientLayout->addWidget(banner_, 0, 0);
    clientLayout->addWidget(Label21, 1, 0);

    BuildPages(client);
    clientLayout->addWidget(TabbedNotebook1, 1, 0);
    find_ = std::make_unique<FindAndGoTo>(
        *client, FindAndGoTo::PageControls{*TabbedNotebook1, pages_, facts_, partisans_, imdlAdl_, network_, *map_,
                                           [this](int index) { ShowNetwork(index); },
                                           [this](const QString& line) { statusBar()->showMessage(line); }});
    clientLayout->addWidget(&find_->Bar(), 2, 0);
    clientLayout->setRowStretch(1, 1);
    connect(TabbedNotebook1, &QTabWidget::currentChanged, this, [this](int index) {
        menu_->PreviewPossible(index < static_cast<int>(kReportTexts.size()) ||
                               TabbedNotebook1->widget(index) == changesPage_ ||
                               TabbedNotebook1->widget(index) == nextTurn_);
    });
    setCentralWidget(client);
    FillPages();
    Explain1 = new ExplainPanel(*this, menu_->View(), *TabbedNotebook1, pages_, facts_,
                                [this] { return network_.ComboBox1->currentIndex(); });
    for (const PageGrid& grid : grids_) Explain1->Watch(grid.view, grid.name);
    for (const auto& [label, name] : PageLabels()) Explain1->Watch(label, name);
    Explain1->ExplainPageWith(nextTurn_, [this] { nextTurn_->ExplainCurrentFigure(); });
    CheckSummary1 = new QLabel(statusBar());
    CheckSummary1->setObjectName(QStringLiteral("CheckSummary1"));
    // Permanent: a menu's status tips and the finder's notes do not take it away.
    statusBar()->addPermanentWidget(CheckSummary1);
    resize(DefaultSize().expandedTo(minimumSizeHint()));
}

QSize TForm1::DefaultSize() const {
    const QTabBar& tabs = *TabbedNotebook1->tabBar();
    QStringList captions;
    for (int i = 0; i < tabs.count(); ++i) captions << tabs.tabText(i);
    // The Changes tab comes with the first comparison.
    captions << Text(kChangesPage);
    const QFontMetrics metrics = tabs.fontMetrics();
    const int padding = Scaled(*this, 32); // a tab's frame beside its caption
    int tabsWidth = 0;
    for (const QString& caption : captions) tabsWidth += metrics.horizontalAdvance(ShownCaption(caption)) + padding;
    const int margins = Scaled(*this, 48);
    // The pages keep two thirds when the "Why?" panel takes its share.
    const int width = std::max(Scaled(*this, 1024), (tabsWidth + margins) * 3 / 2);
    return {width, Scaled(*this, 720)};
}

void TForm1::closeEvent(QCloseEvent* event) {
    WindowPlaceSettings().setValue(QString::fromLatin1(kWindowPlaceKey), saveGeometry());
    QMainWindow::closeEvent(event);
}

TForm1::~TForm1() {
    // The pages' views read pages_, which goes before the base class takes the
    // children down: take the views down first.
    delete takeCentralWidget();
}

void TForm1::BuildPages(QWidget* client) {
    TabbedNotebook1 = new QTabWidget(client);
    TabbedNotebook1->setObjectName(QStringLiteral("TabbedNotebook1"));
    const PageContext context{*this, pages_, facts_,
                              [this](QWidget* page, GridName grid, QList<int> designWidths, bool showAllRows) {
                                  return AddGrid(page, grid, std::move(designWidths), showAllRows);
                              }};
    partisans_ = BuildPartisansPage(context);
    aicMap_ = BuildAicMapPage(context);
    imdlAdl_ = BuildImdlAdlPage(context);
    national_ = BuildNationalPage(context);
    network_ = BuildNetworkPage(context);
    TabbedNotebook1->addTab(partisans_.page, Text(kPartisansPage));
    TabbedNotebook1->addTab(aicMap_.page, Text(kAicMapPage));
    TabbedNotebook1->addTab(imdlAdl_.page, Text(kImdlAdlPage));
    TabbedNotebook1->addTab(national_.page, Text(kNationalPage));
    TabbedNotebook1->addTab(network_.page, Text(kNetworkPage));
    CheckPage =
        new ReportCheckPage(*TabbedNotebook1, [this](std::string_view city, std::size_t line, FoundPlace::Page page) {
            return find_->GoToCityOn(city, line, page);
        });
    TabbedNotebook1->addTab(CheckPage, Text(kReportCheckPage));
    // The turn the report leads to; its Why? goes to the panel beside the pages.
    nextTurn_ = new NextTurnPage(TabbedNotebook1, services_.dialogs,
                                 [this](const Explanation& e) { Explain1->ShowWorkedOut(e); });
    TabbedNotebook1->addTab(nextTurn_, Text(kNextTurnPage));
    // The page says when its projection can be printed, exported and planned:
    // at a load from the report's season, before the projection is made.
    connect(nextTurn_, &NextTurnPage::ProjectionAvailable, this,
            [this](bool available) { menu_->ProjectionShown(available); });
    map_ = std::make_unique<AicMapEditor>(*aicMap_.Memo3, pages_, facts_);
    // Only the user's choice fills the page; the program's selection does not.
    connect(network_.ComboBox1, &QComboBox::activated, this, &TForm1::ComboBox1Change);
    // A page of its own after the five, in the notebook from the first comparison on.
    changesPage_ = new ChangesPage(
        TabbedNotebook1, [this](const std::string& city) { find_->GoToCityOn(city, 0, FoundPlace::Page::Partisans); });
    changesPage_->hide();
    TabbedNotebook1->hide();
}

void TForm1::SetWindows(TForm2* form2, TAboutBox* aboutBox, TConfigureForm* configureForm, TForm3* form3) {
    Form2 = form2;
    AboutBox = aboutBox;
    ConfigureForm = configureForm;
    Form3 = form3;
    load_->SetProgressWindow(form2);
}

QTableView* TForm1::AddGrid(QWidget* page, GridName grid, QList<int> designWidths, bool showAllRows) {
    auto* model = new GridModel(GridOf(pages_, grid), this);
    const std::string name(NameOf(grid));
    QTableView* view = NewGrid(page, name.c_str(), model, std::move(designWidths), showAllRows);
    grids_.append({view, model, grid});
    return view;
}

void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!shown_) {
        shown_ = true;
        FormShow();
    }
}

void TForm1::FormShow() {
    // Where the last run left the window, else its default size centred.
    const QByteArray place = WindowPlaceSettings().value(QString::fromLatin1(kWindowPlaceKey)).toByteArray();
    if (place.isEmpty() || !restoreGeometry(place)) CenterForm(*this);
    menu_->FormShow();
    load_->ReadSettings(services_.startupDir);
    if (ConfigureForm != nullptr) ConfigureForm->SetTenPerTurn(load_->Settings()->TenPerTurn());
}

bool TForm1::FirstRun() const { return load_->Settings() != nullptr && load_->Settings()->FirstRun(); }

const SettingsSession* TForm1::Settings() const { return load_->Settings(); }

void TForm1::PrepareLoad() {
    // Every load starts from the design pages with their fixed headings, shown
    // in report order, and no facts of the report before: two large reports
    // are never held at once, and one that cannot be read leaves nothing of it.
    CheckPage->Clear();
    nextTurn_->Clear();
    facts_ = {};
    pages_ = PreparedPages();
    for (const PageGrid& grid : grids_) ShowInReportOrder(*grid.view);
    FillPages();
    banner_->Clear();
    errorsSummary_.clear();
    statusBar()->clearMessage();
    CheckSummary1->clear();
    // A comparison was of the report before.
    changesPage_->Clear(*TabbedNotebook1);
    menu_->ComparisonShown(false);
    if (Explain1 != nullptr) Explain1->TurnChanged();
}

void TForm1::Open1Click() {
    const QString chosen = services_.dialogs.OpenFileName(this, Text(kOpenDialogCaption),
                                                          FileNameText(load_->DialogFolder(pages_.ReportFileName)),
                                                          Text(kReportFilesFilters));
    if (chosen.isEmpty()) return;
    PrepareLoad();
    LoadReportFile(FileNameBytes(chosen));
}

void TForm1::OpenHistory() {
    if (trends_ == nullptr) {
        const auto options = [this] { return load_->Options(); };
        trends_ = new TrendsWindow(
            {services_.dialogs, options, FileNameText(load_->DialogFolder(pages_.ReportFileName))}, this);
        // A history of many large reports is hundreds of megabytes: closing the
        // window gives them back, the next opening loads afresh.
        trends_->setAttribute(Qt::WA_DeleteOnClose);
        connect(trends_, &QObject::destroyed, this, [this] { services_.giveFreedMemoryBack(); });
    }
    trends_->ChooseFolder();
}

void TForm1::OpenTeam() {
    if (team_ == nullptr) {
        const auto options = [this] { return load_->Options(); };
        team_ = new TeamWindow(
            {services_.dialogs, services_.printing, options, FileNameText(load_->DialogFolder(pages_.ReportFileName))},
            this);
        // Closing the window gives the countries' facts back.
        team_->setAttribute(Qt::WA_DeleteOnClose);
        connect(team_, &QObject::destroyed, this, [this] { services_.giveFreedMemoryBack(); });
    }
    team_->ChooseFiles();
}

void TForm1::OpenRecentFile(int index) {
    const std::optional<std::string> fileName = load_->RecentFile(index);
    if (!fileName) return;
    PrepareLoad();
    LoadReportFile(*fileName);
}

void TForm1::FileOpened() {
    menu_->FileOpened();
    setCursor(Qt::WaitCursor);
}

void TForm1::LoadReportFile(const std::string& fileName) {
    std::optional<LoadedTurn> loaded = load_->LoadWithProgress(fileName);
    if (!loaded) {
        LoadFailed(fileName);
        return;
    }
    facts_ = std::move(loaded->facts);
    ShowLoadedPages(std::move(loaded->pages));
    nextTurn_->Show(facts_, static_cast<std::size_t>(
                                std::count_if(loaded->findings.begin(), loaded->findings.end(),
                                              [](const Finding& f) { return SeverityOf(f.kind) == Severity::Error; })));
    Explain1->TurnChanged();
    CheckSummary1->setText(FindingsSummary(loaded->findings));
    banner_->Show(loaded->findings);
    errorsSummary_ = ErrorsSummary(loaded->findings, "The later report");
    CheckPage->Show(std::move(loaded->findings), fileName, facts_.tables);
}

void TForm1::ExportPagesAsCsv() { print_->ExportPagesAsCsv(facts_, load_->DialogFolder(pages_.ReportFileName)); }

std::optional<ProjectionPrintout> TForm1::PrintedProjection() {
    // A projection that cannot be made has its reason on its page.
    std::optional<ProjectionPrintout> printout = nextTurn_->Printout();
    if (!printout) TabbedNotebook1->setCurrentWidget(nextTurn_);
    return printout;
}

void TForm1::ExportProjectionAsCsv() {
    if (nextTurn_->Shown() == nullptr) {
        TabbedNotebook1->setCurrentWidget(nextTurn_);
        return;
    }
    const std::string folder = load_->DialogFolder(pages_.ReportFileName);
    const std::string name = FileNameBytes(SuggestedPdfName(pages_, Text(kProjectionCsvName)));
    print_->ExportProjectionAsCsv([this](std::ostream& out) { nextTurn_->WriteCsv(out); },
                                  folder.empty() ? name : folder + "/" + name);
}

void TForm1::SavePlan() { nextTurn_->SavePlan(pages_.ReportFileName); }

void TForm1::OpenPlan() {
    nextTurn_->OpenPlan(pages_.ReportFileName);
    TabbedNotebook1->setCurrentWidget(nextTurn_);
}

void TForm1::ChooseEarlierTurn() {
    const QString chosen = services_.dialogs.OpenFileName(this, Text(kCompareDialogCaption),
                                                          FileNameText(load_->DialogFolder(pages_.ReportFileName)),
                                                          Text(kReportFilesFilters));
    if (!chosen.isEmpty()) CompareWithEarlierTurn(FileNameBytes(chosen));
}

void TForm1::CompareWithEarlierTurn(const std::string& fileName) {
    const std::optional<LoadedTurn> earlier = load_->LoadWithProgress(fileName);
    if (!earlier) return;
    std::optional<TurnComparison> comparison;
    try {
        comparison = CompareTurns(earlier->facts, facts_);
    } catch (const std::exception& e) {
        services_.dialogs.Error(this, QString::fromUtf8(e.what()));
        return;
    }
    // The reports' errors head the warnings: no figures of a damaged report
    // are compared without saying so.
    std::vector<std::string> errors;
    for (const std::string& summary : {ErrorsSummary(earlier->findings, "The earlier report"), errorsSummary_}) {
        if (!summary.empty()) errors.push_back(summary);
    }
    comparison->warnings.insert(comparison->warnings.begin(), errors.begin(), errors.end());
    changesPage_->Show(std::move(*comparison), *TabbedNotebook1, Text(kChangesPage), errors.size());
    menu_->ComparisonShown(true);
}

void TForm1::LoadFailed(const std::string& fileName) {
    // As before any load: nothing to print, and the AIR rule can still be set.
    menu_->ShowPagesState(false);
    TabbedNotebook1->hide();
    find_->Bar().hide();
    Label21->show();
    load_->ForgetIfGone(fileName);
}

void TForm1::ShowLoadedPages(Pages loaded) {
    pages_ = std::move(loaded);
    // The first page first, so that the map is built only once it is shown.
    TabbedNotebook1->setCurrentIndex(PageIndex(MainPage::PartisansSecurity));
    FillPages();
    Label21->hide();
    TabbedNotebook1->show();
    load_->Remember(pages_.ReportFileName);
    menu_->ShowPagesState(true);
    FocusPage(PageIndex(MainPage::PartisansSecurity));
}

void TForm1::RefreshGrids() {
    for (const PageGrid& grid : grids_) {
        grid.model->Refresh();
        FitGrid(*grid.view);
    }
}

std::vector<std::pair<QLabel*, LabelName>> TForm1::PageLabels() const {
    return {{national_.Label8, LabelName::Label8},   {national_.Label10, LabelName::Label10},
            {national_.Label14, LabelName::Label14}, {national_.Label15, LabelName::Label15},
            {national_.Label16, LabelName::Label16}, {national_.Label18, LabelName::Label18},
            {national_.Label19, LabelName::Label19}, {partisans_.Label22, LabelName::Label22}};
}

void TForm1::FillLabels() {
    for (const auto& [label, name] : PageLabels()) {
        // A heading the report lacks shows empty, not the label's design name.
        const std::string& text = LabelOf(pages_, name);
        label->setText(text == NameOf(name) ? QString() : DisplayText(text));
    }
}

void TForm1::FillPages() {
    RefreshGrids();
    FillLabels();
    map_->PagesFilled();
    QComboBox* comboBox1 = network_.ComboBox1;
    // Thousands of networks in a large report: the names are made as the list shows them.
    network_.names->Reset(static_cast<int>(pages_.ComboBox1.size()), [this](int row) {
        const auto at = static_cast<std::size_t>(row);
        return at < pages_.ComboBox1.size() ? DisplayText(pages_.ComboBox1[at]) : QString();
    });
    // One character of the report a character shown.
    std::size_t longest = 0;
    for (const std::string& name : pages_.ComboBox1) longest = std::max(longest, name.size());
    comboBox1->setMinimumContentsLength(static_cast<int>(longest));
    comboBox1->setCurrentIndex(pages_.ComboBox1Index);
    // The caption's fields keep the report's blanks ("turn  8"); the title shows one.
    setWindowTitle(DisplayText(pages_.Caption).simplified());
    partisans_.FilterBar1->Reset();
    imdlAdl_.FilterBar2->Reset();
    find_->PagesFilled();
}

void TForm1::ComboBox1Change() { ShowNetwork(network_.ComboBox1->currentIndex()); }

void TForm1::ShowNetwork(int index) {
    // By position: two networks of the same name are both reachable.
    if (index < 0 || index >= static_cast<int>(pages_.Networks.size())) return;
    pages_.ComboBox1Index = index;
    zm::ComboBox1Change(pages_);
    if (network_.ComboBox1->currentIndex() != index) network_.ComboBox1->setCurrentIndex(index);
    RefreshGrids();
}

Pages& TForm1::ShownPages() {
    map_->ReadEdits();
    return pages_;
}

void TForm1::PrintReport(ReportId report, QAction* item) { print_->PrintReport(report, item); }

void TForm1::PrintAllReports() { print_->PrintAllReports(); }

void TForm1::PreviewReport() {
    // The Changes tab's place follows the tabs before it; the page itself says it is shown.
    const bool changes = changesPage_ != nullptr && TabbedNotebook1->currentWidget() == changesPage_;
    const bool nextTurn = TabbedNotebook1->currentWidget() == nextTurn_;
    print_->PreviewReport(changes    ? static_cast<int>(MainPage::Changes)
                          : nextTurn ? static_cast<int>(MainPage::NextTurn)
                                     : TabbedNotebook1->currentIndex());
}

void TForm1::Printersetup1Click() { print_->PrinterSetup(); }

QTableView* TForm1::FocusedGrid() const {
    auto* grid = qobject_cast<QTableView*>(QApplication::focusWidget());
    if (grid == nullptr || !grid->isVisible()) grid = qobject_cast<QTableView*>(focusWidget());
    return grid;
}

void TForm1::CopySelection() {
    QTableView* grid = FocusedGrid();
    if (grid == nullptr) return;
    const QString text = SelectionAsTsv(*grid);
    if (!text.isEmpty()) QApplication::clipboard()->setText(text);
}

void TForm1::CopySelectionAsNumbers() {
    QTableView* grid = FocusedGrid();
    if (grid == nullptr) return;
    const QString text =
        SelectionAsTsv(*grid, [this, grid](const QModelIndex& cell) { return Explain1->NumberAt(*grid, cell); });
    if (!text.isEmpty()) QApplication::clipboard()->setText(text);
}

void TForm1::CopyPage() {
    if (!TabbedNotebook1->isVisible() || TabbedNotebook1->currentWidget() == nullptr) return;
    QApplication::clipboard()->setText(PageAsText(*TabbedNotebook1->currentWidget()));
}

void TForm1::FindCity() { find_->Open(); }

void TForm1::FindNext() { find_->Next(); }

void TForm1::TurnPage(int step) {
    if (!TabbedNotebook1->isVisible()) return;
    const int count = TabbedNotebook1->count();
    FocusPage((TabbedNotebook1->currentIndex() + step + count) % count);
}

void TForm1::FocusPage(int index) {
    TabbedNotebook1->setCurrentIndex(index);
    QWidget* page = TabbedNotebook1->currentWidget();
    // The page's first control that the keyboard reaches: its first grid, or the map.
    for (QWidget* next = page->nextInFocusChain(); next != page; next = next->nextInFocusChain()) {
        if (page->isAncestorOf(next) && next->isVisibleTo(page) && next->isEnabled() &&
            (next->focusPolicy() & Qt::TabFocus) != 0) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void TForm1::Configuration1Click() { ConfigureForm->exec(); }

bool TForm1::ConfigureOk(bool tenPerTurn) { return load_->Configure(tenPerTurn); }

void TForm1::Exit1Click() { close(); }

void TForm1::ViewREADMEZOL1Click() { Form3->exec(); }

void TForm1::About1Click() { AboutBox->exec(); }

} // namespace zm::shell
