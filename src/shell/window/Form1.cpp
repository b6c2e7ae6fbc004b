// The main window: menu, pages, and the commands behind them.
#include "shell/window/Form1.h"

#include "base/LoadError.h"
#include "export/CsvFiles.h"
#include "load/ReportLoader.h"
#include "networks/NetworkPageFill.h"
#include "report/Messages.h"
#include "settings/Messages.h"
#include "shell/dialogs/AboutBox.h"
#include "shell/changes/ChangesPage.h"
#include "shell/dialogs/ConfigureForm.h"
#include "shell/common/Dialogs.h"
#include "shell/common/DisplayText.h"
#include "shell/explain/ExplainPanel.h"
#include "shell/pages/FindBar.h"
#include "shell/dialogs/Form2.h"
#include "shell/dialogs/Form3.h"
#include "shell/common/GridCopy.h"
#include "shell/pages/GridFilter.h"
#include "shell/common/GridModel.h"
#include "shell/common/Messages.h"
#include "shell/pages/PageBuilders.h"
#include "shell/common/PageWidgets.h"
#include "shell/common/ProgramIcon.h"
#include "shell/check/ReportCheckPage.h"
#include "shell/trends/TrendsMessages.h"
#include "shell/trends/TrendsWindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextBlock>
#include <QTextDocument>

#include <filesystem>

namespace zm::shell {

// The progress window and the menu switches of a load as the core reports them.
class TForm1::LoadProgress final : public LoadObserver {
public:
    explicit LoadProgress(TForm1& form) : form_(form) {}
    void ProgressShown(bool shown) override {
        if (shown) {
            form_.Form2->ShowProgress();
        } else {
            form_.Form2->CloseProgress();
        }
    }
    void ProgressCaption(std::string_view caption) override {
        form_.Form2->SetCaption(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
    }
    void ProgressGauge(int value) override { form_.Form2->SetGauge(value); }
    void FileOpened() override { form_.FileOpened(); }
    void Warning(const std::string& message) override {
        form_.services_.dialogs.Error(&form_, QString::fromStdString(message));
    }

private:
    TForm1& form_;
};

// The settings commands' messages as message dialogs over the main window.
class TForm1::DialogMessages final : public SettingsMessages {
public:
    explicit DialogMessages(TForm1& form) : form_(form) {}
    void Information(const std::string& message) override {
        form_.services_.dialogs.Information(&form_, QString::fromStdString(message));
    }
    void Error(const std::string& message) override {
        form_.services_.dialogs.Error(&form_, QString::fromStdString(message));
    }

private:
    TForm1& form_;
};

namespace {

QString Text(const char* text) { return QString::fromUtf8(text); }

QAction* NewAction(QMenu* menu, const char* objectName, const char* caption) {
    QAction* action = menu->addAction(Text(caption));
    action->setObjectName(QString::fromLatin1(objectName));
    return action;
}

// The main window's mouse pointer shows the hourglass while a load reads the
// file, and the normal pointer again however the load ends.
class BusyPointer {
public:
    explicit BusyPointer(QWidget& window) : window_(window) {}
    ~BusyPointer() { window_.unsetCursor(); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;

private:
    QWidget& window_;
};

// The folder of the report file as the file system names it; "" when the
// name has none.
std::string FolderOf(const std::string& fileName) { return std::filesystem::path(fileName).parent_path().string(); }

} // namespace

TForm1::TForm1(ShellServices services)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                               Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      services_(std::move(services)), pages_(PreparedPages()) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromUtf8(kApplicationTitle.data(), static_cast<qsizetype>(kApplicationTitle.size())));
    setWindowIcon(ProgramIcon());
    BuildMenu();

    auto* client = new QWidget(this);
    auto* clientLayout = new QGridLayout(client);
    clientLayout->setContentsMargins(0, 0, 0, 0);
    Label21 = new QLabel(Text(kTitleLabel), client);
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
    clientLayout->addWidget(Label21, 0, 0);

    TabbedNotebook1 = new QTabWidget(client);
    TabbedNotebook1->setObjectName(QStringLiteral("TabbedNotebook1"));
    const PageContext context{
        *this, pages_,
        [this](QWidget* page, const char* name, const Grid& grid, QList<int> designWidths, bool showAllRows) {
            return AddGrid(page, name, grid, std::move(designWidths), showAllRows);
        }};
    TabbedNotebook1->addTab(BuildPartisansPage(context), Text(kPartisansPage));
    TabbedNotebook1->addTab(BuildAicMapPage(context), Text(kAicMapPage));
    TabbedNotebook1->addTab(BuildImdlAdlPage(context), Text(kImdlAdlPage));
    TabbedNotebook1->addTab(BuildNationalPage(context), Text(kNationalPage));
    TabbedNotebook1->addTab(BuildNetworkPage(context), Text(kNetworkPage));
    CheckPage = new ReportCheckPage(
        *TabbedNotebook1, [this](std::string_view city, FoundPlace::Page page) { return GoToCityOn(city, page); });
    TabbedNotebook1->addTab(CheckPage, Text(kReportCheckPage));
    Memo3 = TabbedNotebook1->findChild<QPlainTextEdit*>(QStringLiteral("Memo3"));
    Memo3->installEventFilter(this);
    ComboBox1 = TabbedNotebook1->findChild<QComboBox*>(QStringLiteral("ComboBox1"));
    // Only the user's choice fills the page; the program's selection does not.
    connect(ComboBox1, &QComboBox::activated, this, &TForm1::ComboBox1Change);
    // A page of its own after the five, in the notebook from the first comparison on.
    changesPage_ = new ChangesPage(TabbedNotebook1);
    changesPage_->hide();
    TabbedNotebook1->hide();
    clientLayout->addWidget(TabbedNotebook1, 0, 0);
    FindBar1 = new FindBar(client, [this](const QString& name) { FindCity(name); });
    clientLayout->addWidget(FindBar1, 1, 0);
    clientLayout->setRowStretch(0, 1);
    connect(TabbedNotebook1, &QTabWidget::currentChanged, this,
            [this](int index) { Printpreview1->setEnabled(index < static_cast<int>(kReportTexts.size())); });
    AddPageKeys();
    setCentralWidget(client);
    FillPages();
    Explain1 = new ExplainPanel(*this, *TabbedNotebook1, pages_, facts_, [this] { return ComboBox1->currentIndex(); });
    for (const auto& grid : grids_) Explain1->Watch(grid.first);
    resize(QSize(Scaled(*this, 640), Scaled(*this, 480)).expandedTo(minimumSizeHint()));
}

TForm1::~TForm1() {
    // The pages' views read pages_, which goes before the base class takes the
    // children down: take the views down first.
    delete takeCentralWidget();
}

void TForm1::SetWindows(TForm2* form2, TAboutBox* aboutBox, TConfigureForm* configureForm, TForm3* form3) {
    Form2 = form2;
    AboutBox = aboutBox;
    ConfigureForm = configureForm;
    Form3 = form3;
}

void TForm1::BuildMenu() {
    QMenu* file = menuBar()->addMenu(Text(kFileMenu));
    file->setObjectName(QStringLiteral("File1"));
    file->menuAction()->setObjectName(QStringLiteral("File1"));
    Open1 = NewAction(file, "Open1", kOpenFile);
    connect(Open1, &QAction::triggered, this, &TForm1::Open1Click);
    connect(NewAction(file, "Openhistory1", kOpenHistory), &QAction::triggered, this, &TForm1::Openhistory1Click);
    Comparewithearlierturn1 = NewAction(file, "Comparewithearlierturn1", kCompareWithEarlier);
    Comparewithearlierturn1->setEnabled(false);
    connect(Comparewithearlierturn1, &QAction::triggered, this, &TForm1::Comparewithearlierturn1Click);

    Printreport1 = file->addMenu(Text(kPrintReport));
    Printreport1->setObjectName(QStringLiteral("Printreport1"));
    Printreport1->menuAction()->setObjectName(QStringLiteral("Printreport1"));
    const struct {
        const char* name;
        const char* caption;
        ReportId id;
    } reports[] = {{"PartisansSec1", kPrintPartisansSec, ReportId::PartisansSecurity},
                   {"AICnetworkmap1", kPrintAicNetworkMap, ReportId::AicNetworkMap},
                   {"IMDLADL1", kPrintImdlAdl, ReportId::ImdlAdl},
                   {"Natsummary1", kPrintNatSummary, ReportId::NationalSummary},
                   {"Networksummary1", kPrintNetworkSummary, ReportId::NetworkSummary}};
    for (const auto& report : reports) {
        QAction* item = NewAction(Printreport1, report.name, report.caption);
        item->setCheckable(true);
        const ReportId id = report.id;
        connect(item, &QAction::triggered, this, [this, id, item] { PrintReportClick(id, item); });
    }
    Changes1 = NewAction(Printreport1, "Changes1", kPrintChanges);
    Changes1->setCheckable(true);
    Changes1->setEnabled(false);
    connect(Changes1, &QAction::triggered, this, [this] { PrintReportClick(ReportId::Changes, Changes1); });
    Printreport1->addSeparator();
    connect(NewAction(Printreport1, "Allreports1", kPrintAllReports), &QAction::triggered, this,
            &TForm1::PrintAllClick);
    Printpreview1 = NewAction(Printreport1, "Printpreview1", kPrintPreview);
    Printpreview1->setShortcut(QKeySequence::Print);
    connect(Printpreview1, &QAction::triggered, this, &TForm1::PrintPreviewClick);
    // The view's order is the player's; the print's is the report's.
    Printreport1->setToolTipsVisible(true);
    for (QAction* item : Printreport1->actions()) item->setToolTip(Text(kPrintsReportOrder));
    QMenu* exportMenu = file->addMenu(Text(kExportMenu));
    exportMenu->setObjectName(QStringLiteral("Export1"));
    exportMenu->menuAction()->setObjectName(QStringLiteral("Export1"));
    PagesasCSV1 = NewAction(exportMenu, "PagesasCSV1", kPagesAsCsv);
    PagesasCSV1->setEnabled(false);
    connect(PagesasCSV1, &QAction::triggered, this, &TForm1::PagesasCSV1Click);

    QAction* printerSetup = NewAction(file, "Printersetup1", kPrinterSetup);
    connect(printerSetup, &QAction::triggered, this, &TForm1::Printersetup1Click);
    Configuration1 = NewAction(file, "Configuration1", kConfigure);
    Configuration1->setShortcut(QKeySequence(Text(kConfigureShortcut)));
    connect(Configuration1, &QAction::triggered, this, &TForm1::Configuration1Click);
    file->addSeparator()->setObjectName(QStringLiteral("N1"));
    QAction* exit = NewAction(file, "Exit1", kExit);
    // Ctrl+X as the program always had it, and the desktop's own Ctrl+Q.
    exit->setShortcuts({QKeySequence(Text(kExitShortcut)), QKeySequence(QKeySequence::Quit)});
    connect(exit, &QAction::triggered, this, &TForm1::Exit1Click);
    file->addSeparator()->setObjectName(QStringLiteral("N2"));
    exfile1 = NewAction(file, "exfile1", "");
    exfile2 = NewAction(file, "exfile2", "");
    for (QAction* item : {exfile1, exfile2}) {
        item->setText(QString::fromUtf8(zm::kRecentFileDesignCaption.data(),
                                        static_cast<qsizetype>(zm::kRecentFileDesignCaption.size())));
        item->setEnabled(false);
    }
    connect(exfile1, &QAction::triggered, this, &TForm1::exfile1Click);
    connect(exfile2, &QAction::triggered, this, &TForm1::exfile2Click);

    BuildEditMenu();

    QMenu* help = menuBar()->addMenu(Text(kHelpMenu));
    help->setObjectName(QStringLiteral("Help1"));
    help->menuAction()->setObjectName(QStringLiteral("Help1"));
    connect(NewAction(help, "ViewREADMEZOL1", kViewReadme), &QAction::triggered, this, &TForm1::ViewREADMEZOL1Click);
    connect(NewAction(help, "About1", kAbout), &QAction::triggered, this, &TForm1::About1Click);
}

void TForm1::BuildEditMenu() {
    Edit1 = menuBar()->addMenu(Text(kEditMenu));
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->menuAction()->setObjectName(QStringLiteral("Edit1"));
    QAction* copy = NewAction(Edit1, "Copy1", kCopy);
    copy->setShortcut(QKeySequence::Copy);
    connect(copy, &QAction::triggered, this, &TForm1::Copy1Click);
    connect(NewAction(Edit1, "Copypage1", kCopyPage), &QAction::triggered, this, &TForm1::Copypage1Click);
    Edit1->addSeparator();
    QAction* find = NewAction(Edit1, "Findcity1", kFindCity);
    find->setShortcut(QKeySequence::Find);
    connect(find, &QAction::triggered, this, &TForm1::Findcity1Click);
    QAction* next = NewAction(Edit1, "Findnext1", kFindNext);
    next->setShortcut(QKeySequence(Qt::Key_F3));
    connect(next, &QAction::triggered, this, &TForm1::Findnext1Click);
    // Nothing to copy or find before a report is loaded.
    Edit1->menuAction()->setEnabled(false);
}

void TForm1::AddPageKeys() {
    const struct {
        const char* name;
        const char* caption;
        int step;
        QList<QKeySequence> keys;
    } turns[] = {
        {"Nextpage1", kNextPage, 1, {QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)}},
        {"Previouspage1",
         kPreviousPage,
         -1,
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab),
          QKeySequence(Qt::CTRL | Qt::Key_PageUp)}}};
    for (const auto& turn : turns) {
        // On the window, not in a menu: the keys work from every control, a grid included.
        auto* action = new QAction(Text(turn.caption), this);
        action->setObjectName(QString::fromLatin1(turn.name));
        action->setShortcuts(turn.keys);
        action->setShortcutContext(Qt::WindowShortcut);
        const int step = turn.step;
        connect(action, &QAction::triggered, this, [this, step] { TurnPage(step); });
        addAction(action);
    }
}

QTableView* TForm1::AddGrid(QWidget* page, const char* name, const Grid& grid, QList<int> designWidths,
                            bool showAllRows) {
    auto* model = new GridModel(grid, this);
    QTableView* view = NewGrid(page, name, model, std::move(designWidths), showAllRows);
    grids_.append({view, model});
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
    CenterForm(*this);
    Printreport1->menuAction()->setEnabled(false);
    startupDir_ = FileNameBytes(services_.startupDir.isEmpty() ? QDir::currentPath() : services_.startupDir);
    settings_.emplace(startupDir_, services_.settingsWrite);
    DialogMessages messages(*this);
    settings_->ReadSettings(messages);
    if (ConfigureForm != nullptr) ConfigureForm->SetTenPerTurn(settings_->TenPerTurn());
    UpdateRecentItems();
}

void TForm1::UpdateRecentItems() {
    if (!settings_) return;
    QAction* items[] = {exfile1, exfile2};
    for (int i = 0; i < 2; ++i) {
        const RecentFileItem recent = settings_->RecentFile(i);
        // The whole name, each "&" shown as itself.
        items[i]->setText(LiteralCaption(FileNameText(recent.Caption)));
        items[i]->setEnabled(recent.Enabled);
    }
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    // Ctrl+X is File, "&Exit" everywhere, also in the map memo, which would
    // otherwise take it for Cut.
    if (watched == Memo3 && event->type() == QEvent::Show && memo3Stale_) FillMemo3();
    if (watched == Memo3 && event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (QKeySequence(key->keyCombination()) == QKeySequence(Text(kExitShortcut))) {
            event->ignore();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::PrepareLoad() {
    // Every load starts from the design pages with their fixed headings, shown
    // in report order.
    pages_ = PreparedPages();
    for (auto& [view, model] : grids_) ShowInReportOrder(*view);
    FillPages();
    CheckPage->Clear();
    statusBar()->clearMessage();
    if (Explain1 != nullptr) Explain1->TurnChanged();
}

void TForm1::Open1Click() {
    PrepareLoad();
    const QString filter = Text(kDataFilesFilter) + QStringLiteral(";;") + Text(kAllFilesFilter);
    const QString chosen =
        services_.dialogs.OpenFileName(this, Text(kOpenDialogCaption), FileNameText(startupDir_), filter);
    if (chosen.isEmpty()) return;
    LoadReportFile(FileNameBytes(chosen));
}

void TForm1::Openhistory1Click() {
    if (trends_ == nullptr) {
        const auto options = [this] {
            LoadOptions load;
            load.AirFactoryProduction = settings_ ? settings_->AirFactoryProduction() : 0;
            return load;
        };
        trends_ = new TrendsWindow({services_.dialogs, options, FileNameText(startupDir_)}, this);
    }
    trends_->ChooseFolder();
}

void TForm1::exfile1Click() {
    if (!settings_) return;
    PrepareLoad();
    LoadReportFile(settings_->RecentFile(0).Caption);
}

void TForm1::exfile2Click() {
    if (!settings_) return;
    PrepareLoad();
    LoadReportFile(settings_->RecentFile(1).Caption);
}

void TForm1::ShowPagesState(bool loaded) {
    Printreport1->menuAction()->setEnabled(loaded);
    Configuration1->setEnabled(!loaded);
    Edit1->menuAction()->setEnabled(loaded);
}

void TForm1::FileOpened() {
    Printreport1->menuAction()->setEnabled(true);
    Configuration1->setEnabled(false);
    setCursor(Qt::WaitCursor);
}

std::optional<LoadedTurn> TForm1::LoadWithProgress(const std::string& fileName) {
    LoadProgress progress(*this);
    LoadServices services{progress, services_.memory};
    LoadOptions options;
    options.AirFactoryProduction = settings_ ? settings_->AirFactoryProduction() : 0;
    std::optional<LoadedTurn> loaded;
    QString failure;
    {
        BusyPointer busy(*this);
        try {
            loaded = zm::LoadTurnFile(fileName, options, services);
        } catch (const std::exception& e) {
            // LoadError carries the exact message; anything else the system's.
            failure = QString::fromUtf8(e.what());
        }
        Form2->CloseProgress();
    }
    if (!loaded) services_.dialogs.Error(this, failure);
    return loaded;
}

void TForm1::LoadReportFile(const std::string& fileName) {
    std::optional<LoadedTurn> loaded = LoadWithProgress(fileName);
    if (!loaded) {
        LoadFailed(fileName);
        return;
    }
    facts_ = std::move(loaded->facts);
    ShowLoadedPages(std::move(loaded->pages));
    Explain1->TurnChanged();
    statusBar()->showMessage(FindingsSummary(loaded->findings));
    CheckPage->Show(std::move(loaded->findings), fileName);
}

void TForm1::PagesasCSV1Click() {
    const std::string reportFolder = FolderOf(pages_.ReportFileName);
    const QString folder = services_.dialogs.ExistingFolder(
        this, Text(kCsvFolderCaption), FileNameText(reportFolder.empty() ? startupDir_ : reportFolder));
    if (folder.isEmpty()) return;
    try {
        BusyPointer busy(*this);
        setCursor(Qt::WaitCursor);
        WriteCsvFiles(facts_, FileNameBytes(folder), false);
    } catch (const LoadError& e) {
        services_.dialogs.Error(this, QString::fromUtf8(e.what()));
    }
}

void TForm1::Comparewithearlierturn1Click() {
    const QString filter = Text(kDataFilesFilter) + QStringLiteral(";;") + Text(kAllFilesFilter);
    const QString chosen =
        services_.dialogs.OpenFileName(this, Text(kCompareDialogCaption), FileNameText(startupDir_), filter);
    if (!chosen.isEmpty()) CompareWithEarlierTurn(FileNameBytes(chosen));
}

void TForm1::CompareWithEarlierTurn(const std::string& fileName) {
    const std::optional<LoadedTurn> earlier = LoadWithProgress(fileName);
    if (!earlier) return;
    std::optional<TurnComparison> comparison;
    try {
        comparison = CompareTurns(earlier->facts, facts_);
    } catch (const std::exception& e) {
        services_.dialogs.Error(this, QString::fromUtf8(e.what()));
        return;
    }
    changesPage_->Show(std::move(*comparison), *TabbedNotebook1, Text(kChangesPage));
    Changes1->setEnabled(true);
}

void TForm1::LoadFailed(const std::string& fileName) {
    // As before any load: nothing to print, and the AIR rule can still be set.
    ShowPagesState(false);
    // A recent file that is gone can never be opened: the menu stops offering it.
    if (!settings_) return;
    std::error_code ec;
    const bool listed = settings_->RecentFile(0).Caption == fileName || settings_->RecentFile(1).Caption == fileName;
    if (listed && !std::filesystem::exists(std::filesystem::symlink_status(fileName, ec))) {
        DialogMessages messages(*this);
        settings_->ForgetRecentFile(fileName, messages);
        UpdateRecentItems();
    }
}

void TForm1::ShowLoadedPages(Pages loaded) {
    pages_ = std::move(loaded);
    // The first page first, so that the map is built only once it is shown.
    TabbedNotebook1->setCurrentIndex(0);
    FillPages();
    Label21->hide();
    TabbedNotebook1->show();
    Open1->setEnabled(false);
    PagesasCSV1->setEnabled(true);
    Comparewithearlierturn1->setEnabled(true);
    if (settings_) {
        DialogMessages messages(*this);
        settings_->UpdateRecentFiles(pages_.ReportFileName, messages);
    }
    UpdateRecentItems();
    exfile1->setEnabled(false);
    exfile2->setEnabled(false);
    ShowPagesState(true);
    FocusPage(0);
}

void TForm1::RefreshGrids() {
    for (auto& [view, model] : grids_) {
        model->Refresh();
        FitGrid(*view);
    }
}

void TForm1::FillPages() {
    RefreshGrids();
    const struct {
        const char* name;
        const std::string& text;
    } labels[] = {{"Label22", pages_.Label22}, {"Label8", pages_.Label8},   {"Label10", pages_.Label10},
                  {"Label14", pages_.Label14}, {"Label15", pages_.Label15}, {"Label16", pages_.Label16},
                  {"Label18", pages_.Label18}, {"Label19", pages_.Label19}};
    for (const auto& label : labels) {
        // A heading the report lacks shows empty, not the label's design name.
        const bool designName = label.text == label.name;
        findChild<QLabel*>(QString::fromLatin1(label.name))->setText(designName ? QString() : DisplayText(label.text));
    }
    memo3Stale_ = true;
    if (Memo3->isVisible()) {
        FillMemo3();
    } else if (!Memo3->document()->isEmpty()) {
        Memo3->clear(); // no earlier report's map in the meantime
    }
    ComboBox1->clear();
    QStringList names;
    names.reserve(static_cast<qsizetype>(pages_.ComboBox1.size()));
    for (const std::string& name : pages_.ComboBox1) names << DisplayText(name);
    ComboBox1->addItems(names);
    ComboBox1->setCurrentIndex(pages_.ComboBox1Index);
    setWindowTitle(DisplayText(pages_.Caption));
    for (GridFilterBar* filter : findChildren<GridFilterBar*>()) filter->Reset();
    QStringList cities;
    for (const std::string& name : CityNames(pages_)) cities << DisplayText(name);
    FindBar1->SetNames(cities);
    places_.clear();
    place_ = -1;
}

void TForm1::ComboBox1Change() { ShowNetwork(ComboBox1->currentIndex()); }

void TForm1::ShowNetwork(int index) {
    // By position: two networks of the same name are both reachable.
    if (index < 0 || index >= static_cast<int>(pages_.Networks.size())) return;
    pages_.ComboBox1Index = index;
    zm::ComboBox1Change(pages_);
    if (ComboBox1->currentIndex() != index) ComboBox1->setCurrentIndex(index);
    RefreshGrids();
}

void TForm1::FillMemo3() {
    QStringList lines;
    lines.reserve(static_cast<qsizetype>(pages_.Memo3.size()));
    for (std::string_view line : pages_.Memo3) lines << DisplayText(line);
    // Built apart from the editor, which would otherwise follow every line
    // with its cursor and layout.
    auto* document = new QTextDocument(Memo3);
    document->setDocumentLayout(new QPlainTextDocumentLayout(document));
    document->setDefaultFont(Memo3->document()->defaultFont());
    document->setPlainText(lines.join(QLatin1Char('\n')));
    document->setModified(false);
    // The editor's own first document goes with the change; one of these is ours.
    QTextDocument* previous = Memo3->document();
    const bool ours = previous->parent() == Memo3;
    Memo3->setDocument(document);
    if (ours) previous->deleteLater();
    memo3Stale_ = false;
}

const Pages& TForm1::ShownPages() {
    // A map not yet shown is not edited: pages_.Memo3 holds it.
    if (!memo3Stale_ && Memo3->document()->isModified()) {
        pages_.Memo3.clear();
        const QString text = Memo3->toPlainText();
        if (!text.isEmpty()) {
            for (const QString& line : text.split(QLatin1Char('\n'))) pages_.Memo3.push_back(Cp1252Bytes(line));
        }
        Memo3->document()->setModified(false);
    }
    return pages_;
}

PrintRequest TForm1::MakePrintRequest(QAction* item) {
    ShownPages();
    PrintRequest request;
    request.parent = this;
    request.dialogs = &services_.dialogs;
    request.pages = &pages_;
    request.menuItem = item;
    request.selectedNetwork = ComboBox1->currentIndex();
    request.showNetwork = [this](int index) { ShowNetwork(index); };
    request.comparison = changesPage_->Comparison();
    return request;
}

void TForm1::PrintReportClick(ReportId report, QAction* item) {
    // The toolkit toggled the mark on the click; only a report that begins sets it.
    item->setChecked(!item->isChecked());
    if (services_.printing == nullptr) return;
    services_.printing->PrintReport(report, MakePrintRequest(item));
}

void TForm1::PrintAllClick() {
    if (services_.printing != nullptr) services_.printing->PrintAllReports(MakePrintRequest(nullptr));
}

void TForm1::PrintPreviewClick() {
    // Each of the five pages has its report, in the same order.
    const int page = TabbedNotebook1->currentIndex();
    if (services_.printing == nullptr || page < 0 || page >= static_cast<int>(kReportTexts.size())) return;
    services_.printing->PreviewReport(kReportTexts[static_cast<std::size_t>(page)].Id, MakePrintRequest(nullptr));
}

void TForm1::Copy1Click() {
    auto* grid = qobject_cast<QTableView*>(QApplication::focusWidget());
    if (grid == nullptr || !grid->isVisible()) grid = qobject_cast<QTableView*>(focusWidget());
    if (grid == nullptr) return;
    const QString text = SelectionAsTsv(*grid);
    if (!text.isEmpty()) QApplication::clipboard()->setText(text);
}

void TForm1::Copypage1Click() {
    if (!TabbedNotebook1->isVisible() || TabbedNotebook1->currentWidget() == nullptr) return;
    QApplication::clipboard()->setText(PageAsText(*TabbedNotebook1->currentWidget()));
}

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

void TForm1::Findcity1Click() {
    if (TabbedNotebook1->isVisible()) FindBar1->Open();
}

void TForm1::FindCity(const QString& name) {
    places_ = PlacesOf(pages_, Cp1252Bytes(name));
    place_ = -1;
    if (places_.empty()) {
        FindBar1->SetResult(Text(kFindNothing));
        return;
    }
    Findnext1Click();
}

void TForm1::Findnext1Click() {
    if (places_.empty()) {
        if (TabbedNotebook1->isVisible() && !FindBar1->Name().isEmpty()) FindCity(FindBar1->Name());
        return;
    }
    place_ = (place_ + 1) % static_cast<int>(places_.size());
    const FoundPlace& place = places_[static_cast<std::size_t>(place_)];
    GoToPlace(place);
    const char* pageNames[] = {kFindPartisans, kFindMap, kFindImdlAdl, kFindNetwork};
    FindBar1->SetResult(
        Text(kFindPlace).arg(place_ + 1).arg(places_.size()).arg(Text(pageNames[static_cast<int>(place.page)])));
}

bool TForm1::GoToCityOn(std::string_view city, FoundPlace::Page page) {
    const std::vector<FoundPlace> places = PlacesOf(pages_, city);
    // The map lists every city of the city table, the other pages not all.
    for (const FoundPlace::Page wanted : {page, FoundPlace::Page::Map}) {
        for (const FoundPlace& place : places) {
            if (place.page != wanted) continue;
            GoToPlace(place);
            return true;
        }
    }
    return false;
}

void TForm1::GoToPlace(const FoundPlace& place) {
    switch (place.page) {
    case FoundPlace::Page::Partisans:
    case FoundPlace::Page::ImdlAdl: {
        const bool partisans = place.page == FoundPlace::Page::Partisans;
        TabbedNotebook1->setCurrentIndex(partisans ? 0 : 2);
        auto* grid = findChild<QTableView*>(QString::fromLatin1(partisans ? "StringGrid1" : "StringGrid2"));
        GridView& view = ViewOf(*grid);
        // A row the filter hides is shown again with all the others.
        if (view.ViewRow(place.index) < 0) {
            findChild<GridFilterBar*>(QString::fromLatin1(partisans ? "FilterBar1" : "FilterBar2"))->ShowAll();
        }
        const int row = view.ViewRow(place.index);
        grid->setCurrentIndex(view.index(row, 0));
        grid->selectRow(row);
        grid->scrollTo(view.index(row, 0), QAbstractItemView::PositionAtCenter);
        grid->setFocus();
        break;
    }
    case FoundPlace::Page::Map: {
        TabbedNotebook1->setCurrentIndex(1);
        if (memo3Stale_) FillMemo3();
        QTextCursor cursor(Memo3->document()->findBlockByNumber(place.index));
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        Memo3->setTextCursor(cursor);
        Memo3->centerCursor();
        Memo3->setFocus();
        break;
    }
    case FoundPlace::Page::Network:
        TabbedNotebook1->setCurrentIndex(4);
        ShowNetwork(place.index);
        ComboBox1->setFocus();
        break;
    }
}

void TForm1::Printersetup1Click() {
    if (services_.printing != nullptr) services_.printing->PrinterSetup(this, services_.dialogs);
}

void TForm1::Configuration1Click() { ConfigureForm->exec(); }

bool TForm1::ConfigureOk(bool tenPerTurn) {
    if (!settings_) return true;
    DialogMessages messages(*this);
    return settings_->Configure(tenPerTurn, messages);
}

void TForm1::Exit1Click() { close(); }

void TForm1::ViewREADMEZOL1Click() { Form3->exec(); }

void TForm1::About1Click() { AboutBox->exec(); }

} // namespace zm::shell
