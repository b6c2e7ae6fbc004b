// The main window: menu, pages, and the commands behind them.
#include "shell/Form1.h"

#include "base/LoadError.h"
#include "load/ReportLoader.h"
#include "networks/NetworkPageFill.h"
#include "report/Messages.h"
#include "settings/Messages.h"
#include "shell/AboutBox.h"
#include "shell/ConfigureForm.h"
#include "shell/Dialogs.h"
#include "shell/DisplayText.h"
#include "shell/Form2.h"
#include "shell/Form3.h"
#include "shell/GridModel.h"
#include "shell/Messages.h"
#include "shell/PageWidgets.h"
#include "shell/ProgramIcon.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTextDocument>
#include <QVBoxLayout>

namespace zm::shell {

// The progress window and the menu switches of a load as the core reports them.
class TForm1::LoadProgress final : public LoadObserver {
public:
    // Keeps only a reference to the form. LoadReportFile makes this object on the stack for one
    // load, so the form outlives it.
    explicit LoadProgress(TForm1& form) : form_(form) {}
    void ProgressShown(bool shown) override {
        if (shown) {
            form_.Form2->ShowProgress();
        } else {
            form_.Form2->CloseProgress();
        }
    }
    void ProgressCaption(std::string_view caption) override {
        // The length is passed along because a string_view need not end in a null character.
        form_.Form2->SetCaption(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
    }
    void ProgressGauge(int value) override { form_.Form2->SetGauge(value); }
    // Hands over to the form, which changes the menu and sets the hourglass that BusyPointer later
    // takes off.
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

// A page of the notebook: its labels are bold, as the design's page font is.
QWidget* NewPage(QWidget* parent) {
    auto* page = new QWidget(parent);
    QFont bold = page->font();
    bold.setBold(true);
    page->setFont(bold);
    return page;
}

// The two pages of a grid with its instructions: the grid on the left, the
// instructions column beside it taking the rest of the width.
void LayOutGridAndInstructions(const QWidget& window, QWidget* page, QTableView* grid, QLayout* instructions) {
    auto* layout = new QHBoxLayout(page);
    const int margin = Scaled(window, 16);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->addWidget(grid, 0);
    layout->addSpacing(Scaled(window, 31));
    layout->addLayout(instructions, 1);
}

// The main window's mouse pointer shows the hourglass while a load reads the
// file, and the normal pointer again however the load ends.
class BusyPointer {
public:
    // Leaves the pointer alone: TForm1::FileOpened sets the hourglass when the loader reports the
    // file open. The destructor removes it on every way out of the block, an exception included,
    // and does no harm when it was never set.
    explicit BusyPointer(QWidget& window) : window_(window) {}
    ~BusyPointer() { window_.unsetCursor(); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;

private:
    QWidget& window_;
};

} // namespace

// Builds the menu and the notebook pages. pages_ gets its value before the pages are built,
// because each grid model reads a grid inside it, and FillPages comes last because it needs the
// labels, Memo3 and ComboBox1 that the Build methods create. The window flags leave out the
// maximize button.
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
    TabbedNotebook1->addTab(BuildPartisansPage(), Text(kPartisansPage));
    TabbedNotebook1->addTab(BuildAicMapPage(), Text(kAicMapPage));
    TabbedNotebook1->addTab(BuildImdlAdlPage(), Text(kImdlAdlPage));
    TabbedNotebook1->addTab(BuildNationalPage(), Text(kNationalPage));
    TabbedNotebook1->addTab(BuildNetworkPage(), Text(kNetworkPage));
    // The notebook shares cell 0, 0 with the title label. It stays hidden until ShowLoadedPages
    // hides the label and shows the notebook in its place.
    TabbedNotebook1->hide();
    clientLayout->addWidget(TabbedNotebook1, 0, 0);
    setCentralWidget(client);
    FillPages();
    // The scaled 640 by 480 is a lower limit: where the contents ask for more in either direction,
    // the window takes their minimum size there.
    resize(QSize(Scaled(*this, 640), Scaled(*this, 480)).expandedTo(minimumSizeHint()));
}

TForm1::~TForm1() {
    // The pages' views read pages_, which goes before the base class takes the
    // children down: take the views down first.
    delete takeCentralWidget();
}

// Stores the pointers only. Call it before the window is first shown: FormShow passes the
// production choice to ConfigureForm if there is one, while the load and the menu commands use
// their windows without a test for null.
void TForm1::SetWindows(TForm2* form2, TAboutBox* aboutBox, TConfigureForm* configureForm, TForm3* form3) {
    Form2 = form2;
    AboutBox = aboutBox;
    ConfigureForm = configureForm;
    Form3 = form3;
}

// Items appear in the order in which they are added here. The commands are connected at once, but
// the recent files and the print submenu get their real state only in FormShow.
void TForm1::BuildMenu() {
    QMenu* file = menuBar()->addMenu(Text(kFileMenu));
    file->setObjectName(QStringLiteral("File1"));
    file->menuAction()->setObjectName(QStringLiteral("File1"));
    Open1 = NewAction(file, "Open1", kOpenFile);
    connect(Open1, &QAction::triggered, this, &TForm1::Open1Click);

    Printreport1 = file->addMenu(Text(kPrintReport));
    Printreport1->setObjectName(QStringLiteral("Printreport1"));
    Printreport1->menuAction()->setObjectName(QStringLiteral("Printreport1"));
    const struct {
        const char* name;
        const char* caption;
        ReportKind kind;
    } reports[] = {{"PartisansSec1", kPrintPartisansSec, ReportKind::PartisansSecurity},
                   {"AICnetworkmap1", kPrintAicNetworkMap, ReportKind::AicNetworkMap},
                   {"IMDLADL1", kPrintImdlAdl, ReportKind::ImdlAdl},
                   {"Natsummary1", kPrintNatSummary, ReportKind::NationalSummary},
                   {"Networksummary1", kPrintNetworkSummary, ReportKind::NetworkSummary}};
    for (const auto& report : reports) {
        QAction* item = NewAction(Printreport1, report.name, report.caption);
        item->setCheckable(true);
        // The lambda outlives this loop and the local reports array, so it captures copies of the
        // kind and the item pointer and no reference to the array entry.
        const ReportKind kind = report.kind;
        connect(item, &QAction::triggered, this, [this, kind, item] { PrintReportClick(kind, item); });
    }

    QAction* printerSetup = NewAction(file, "Printersetup1", kPrinterSetup);
    connect(printerSetup, &QAction::triggered, this, &TForm1::Printersetup1Click);
    Configuration1 = NewAction(file, "Configuration1", kConfigure);
    Configuration1->setShortcut(QKeySequence(Text(kConfigureShortcut)));
    connect(Configuration1, &QAction::triggered, this, &TForm1::Configuration1Click);
    file->addSeparator()->setObjectName(QStringLiteral("N1"));
    QAction* exit = NewAction(file, "Exit1", kExit);
    exit->setShortcut(QKeySequence(Text(kExitShortcut)));
    connect(exit, &QAction::triggered, this, &TForm1::Exit1Click);
    file->addSeparator()->setObjectName(QStringLiteral("N2"));
    exfile1 = NewAction(file, "exfile1", "");
    exfile2 = NewAction(file, "exfile2", "");
    // Both items show the design caption and stay disabled until UpdateRecentItems has settings to
    // take their names from.
    for (QAction* item : {exfile1, exfile2}) {
        item->setText(QString::fromUtf8(zm::kRecentFileDesignCaption.data(),
                                        static_cast<qsizetype>(zm::kRecentFileDesignCaption.size())));
        item->setEnabled(false);
    }
    connect(exfile1, &QAction::triggered, this, &TForm1::exfile1Click);
    connect(exfile2, &QAction::triggered, this, &TForm1::exfile2Click);

    QMenu* help = menuBar()->addMenu(Text(kHelpMenu));
    help->setObjectName(QStringLiteral("Help1"));
    help->menuAction()->setObjectName(QStringLiteral("Help1"));
    connect(NewAction(help, "ViewREADMEZOL1", kViewReadme), &QAction::triggered, this, &TForm1::ViewREADMEZOL1Click);
    connect(NewAction(help, "About1", kAbout), &QAction::triggered, this, &TForm1::About1Click);
}

// The grid passed in must be a member of pages_. The model is made once and keeps reading that
// same grid; a load assigns new contents to pages_ in place, and RefreshGrids then goes through
// the pairs in grids_. A grid made without this method would miss that refresh.
QTableView* TForm1::AddGrid(QWidget* page, const char* name, const Grid& grid, QList<int> designWidths,
                            bool showAllRows) {
    auto* model = new GridModel(grid, this);
    QTableView* view = NewGrid(page, name, model, std::move(designWidths), showAllRows);
    grids_.append({view, model});
    return view;
}

// Label22 starts empty. FillPages finds it by its object name and writes the level into it, so the
// name must stay the same in both places.
QWidget* TForm1::BuildPartisansPage() {
    QWidget* page = NewPage(this);
    QTableView* grid = AddGrid(page, "StringGrid1", pages_.StringGrid1, {139, 52, 54, 52}, false);
    QLabel* levelCaption = NewLabel(page, "Label20", Text(kSecurityTrainingLevel), Bold);
    QLabel* level = NewLabel(page, "Label22", QString(), Bold | Blue);
    QFrame* bevel = NewBevel(page, "Bevel2");
    QLabel* heading = NewLabel(bevel, "Label2", Text(kInstructions), Bold | Blue | Underlined);
    QLabel* text = NewLabel(bevel, "Label3", Text(kSecurityInstructions), Bold | Wrapped);
    // A wrapped label can shrink to a very narrow column, so its width gets a lower limit.
    text->setMinimumWidth(Scaled(*this, 193));
    auto* bevelLayout = new QVBoxLayout(bevel);
    bevelLayout->setContentsMargins(Scaled(*this, 24), Scaled(*this, 40), Scaled(*this, 16), Scaled(*this, 40));
    bevelLayout->addWidget(heading);
    bevelLayout->addSpacing(Scaled(*this, 16));
    bevelLayout->addWidget(text);
    bevelLayout->addStretch();

    auto* levelRow = new QHBoxLayout;
    levelRow->addWidget(levelCaption);
    levelRow->addSpacing(Scaled(*this, 8));
    levelRow->addWidget(level);
    levelRow->addStretch();
    auto* side = new QVBoxLayout;
    side->addSpacing(Scaled(*this, 32));
    side->addLayout(levelRow);
    side->addSpacing(Scaled(*this, 32));
    side->addWidget(bevel);
    side->addStretch();
    LayOutGridAndInstructions(*this, page, grid, side);
    return page;
}

QWidget* TForm1::BuildAicMapPage() {
    QWidget* page = NewPage(this);
    Memo3 = new QPlainTextEdit(page);
    Memo3->setObjectName(QStringLiteral("Memo3"));
    Memo3->setFont(FixedFont());
    Memo3->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo3->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Lets eventFilter see the memo being shown, when a waiting map is filled in, and its claims
    // on shortcut keys.
    Memo3->installEventFilter(this);
    // Wide enough for an AIC3 line: 28 blanks and a 17-character name.
    const QFontMetrics fixed(FixedFont());
    // The 28 blanks and 17 characters make 45; 46 digits are measured, which leaves one to spare.
    // The scroll bar, which is always on, and 16 pixels are added, and the larger of this sum and
    // the scaled design width of 409 wins.
    Memo3->setMinimumWidth(std::max(Scaled(*this, 409), fixed.horizontalAdvance(QString(46, QLatin1Char('0'))) +
                                                            style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 16));
    QLabel* headings = NewLabel(page, "Label1", Text(kMapHeadings), Bold | Fixed);
    // Over the memo's text, which starts inside its frame and margin.
    headings->setIndent(Memo3->frameWidth() + static_cast<int>(Memo3->document()->documentMargin()));
    auto* layout = new QGridLayout(page);
    layout->setContentsMargins(Scaled(*this, 16), Scaled(*this, 16), Scaled(*this, 16), Scaled(*this, 16));
    layout->addWidget(headings, 0, 0);
    layout->addWidget(Memo3, 1, 0);
    // Column 1 holds no widget. It takes one part of the spare width to the memo's two, so the
    // memo does not fill a wide window.
    layout->setColumnStretch(0, 2);
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(1, 1);
    return page;
}

// The labels on this page have fixed texts, so after a load only its grid needs new contents.
QWidget* TForm1::BuildImdlAdlPage() {
    QWidget* page = NewPage(this);
    QTableView* grid = AddGrid(page, "StringGrid2", pages_.StringGrid2, {140, 39, 39, 38, 75}, false);
    QFrame* bevel = NewBevel(page, "Bevel3");
    QLabel* heading = NewLabel(bevel, "Label4", Text(kInstructions), Bold | Blue | Underlined);
    QLabel* text = NewLabel(bevel, "Label5", Text(kDefenceInstructions), Bold | Wrapped);
    QLabel* note = NewLabel(bevel, "Label6", Text(kOneLevelPerTurn), Bold | Wrapped);
    text->setMinimumWidth(Scaled(*this, 177));
    auto* bevelLayout = new QVBoxLayout(bevel);
    bevelLayout->setContentsMargins(Scaled(*this, 16), Scaled(*this, 24), Scaled(*this, 8), Scaled(*this, 16));
    bevelLayout->addWidget(heading);
    bevelLayout->addSpacing(Scaled(*this, 16));
    bevelLayout->addWidget(text);
    bevelLayout->addSpacing(Scaled(*this, 8));
    bevelLayout->addWidget(note);
    bevelLayout->addStretch();
    auto* side = new QVBoxLayout;
    side->addSpacing(Scaled(*this, 24));
    side->addWidget(bevel);
    side->addStretch();
    LayOutGridAndInstructions(*this, page, grid, side);
    return page;
}

// The labels made here with an empty text (8, 10, 14 to 16, 18 and 19) are filled by FillPages,
// which looks them up by these names. Renaming one means changing the list there as well.
QWidget* TForm1::BuildNationalPage() {
    QWidget* page = NewPage(this);
    QTableView* stocks = AddGrid(page, "StringGrid4", pages_.StringGrid4, {90, 74}, true);
    QTableView* balance = AddGrid(page, "StringGrid5", pages_.StringGrid5, {94, 100, 101, 91}, true);
    QTableView* factories = AddGrid(page, "StringGrid3", pages_.StringGrid3, {94, 83, 83}, true);

    QFrame* employment = NewBevel(page, "Bevel4", Text(kEmploymentHint));
    auto* employmentLayout = new QVBoxLayout(employment);
    employmentLayout->setContentsMargins(Scaled(*this, 20), Scaled(*this, 24), Scaled(*this, 12), Scaled(*this, 16));
    employmentLayout->addWidget(NewLabel(employment, "Label11", Text(kEmployment), Bold | Blue));
    employmentLayout->addSpacing(Scaled(*this, 16));
    employmentLayout->addWidget(NewLabel(employment, "Label8", QString(), Bold));
    employmentLayout->addWidget(NewLabel(employment, "Label10", QString(), Bold));
    employmentLayout->addStretch();

    QFrame* country = NewBevel(page, "Bevel6", Text(kCountryHint));
    auto* countryLayout = new QVBoxLayout(country);
    countryLayout->setContentsMargins(Scaled(*this, 16), Scaled(*this, 6), Scaled(*this, 8), Scaled(*this, 6));
    countryLayout->addWidget(NewLabel(country, "Label18", QString(), Bold | Blue));
    countryLayout->addWidget(NewLabel(country, "Label19", QString(), Bold));

    QFrame* bases = NewBevel(page, "Bevel5", Text(kBasesHint));
    auto* basesLayout = new QGridLayout(bases);
    basesLayout->setContentsMargins(Scaled(*this, 36), Scaled(*this, 6), Scaled(*this, 8), Scaled(*this, 6));
    basesLayout->setHorizontalSpacing(Scaled(*this, 24));
    basesLayout->addWidget(NewLabel(bases, "Label7", Text(kBases), Bold | Blue), 0, 0);
    const char* headings[][2] = {{"Label17", kAirBases}, {"Label12", kNavalBases}, {"Label13", kSubsBases}};
    const char* totals[] = {"Label14", "Label15", "Label16"};
    // Column 0 belongs to Label7, hence i + 1. For i = 0 the heading Label17 goes to row 0, column
    // 1, and its total Label14 right below it in row 1.
    for (int i = 0; i < 3; ++i) {
        basesLayout->addWidget(NewLabel(bases, headings[i][0], Text(headings[i][1]), Bold), 0, i + 1);
        basesLayout->addWidget(NewLabel(bases, totals[i], QString(), Bold), 1, i + 1);
    }
    basesLayout->setColumnStretch(4, 1);

    auto* layout = new QGridLayout(page);
    layout->setContentsMargins(Scaled(*this, 16), Scaled(*this, 16), Scaled(*this, 16), Scaled(*this, 16));
    layout->setHorizontalSpacing(Scaled(*this, 23));
    layout->setVerticalSpacing(Scaled(*this, 15));
    // The stocks grid spans rows 0 and 1, beside the balance grid in the upper row and the
    // factories in the lower. The balance grid in turn spans columns 1 and 2, above both the
    // factories and the employment box.
    layout->addWidget(stocks, 0, 0, 2, 1, Qt::AlignTop);
    layout->addWidget(balance, 0, 1, 1, 2, Qt::AlignTop | Qt::AlignLeft);
    layout->addWidget(factories, 1, 1, Qt::AlignTop);
    layout->addWidget(employment, 1, 2);
    layout->addWidget(country, 2, 0);
    layout->addWidget(bases, 2, 1, 1, 2);
    // Row 3 and column 3 are empty and take all the spare room, which keeps the groups together at
    // the top left when the window grows.
    layout->setRowStretch(3, 1);
    layout->setColumnStretch(3, 1);
    return page;
}

// The three grids show one network at a time. A choice in ComboBox1 goes through ComboBox1Change
// to ShowNetwork, which has pages_ brought to that network and then refreshes the grids.
QWidget* TForm1::BuildNetworkPage() {
    QWidget* page = NewPage(this);
    QTableView* stocks = AddGrid(page, "StringGrid6", pages_.StringGrid6, {90, 81}, true);
    QTableView* balance = AddGrid(page, "StringGrid7", pages_.StringGrid7, {94, 75, 74, 69, 66}, true);
    QTableView* factories = AddGrid(page, "StringGrid8", pages_.StringGrid8, {94, 83, 83}, true);

    QFrame* chooser = NewBevel(page, "Bevel1", Text(kNetworkHint));
    ComboBox1 = new QComboBox(chooser);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(false);
    ComboBox1->setFont(FixedFont());
    ComboBox1->setMinimumWidth(Scaled(*this, 185));
    // FillPages replaces the names at run time, so the box must follow its contents each time and
    // not only when it is first shown.
    ComboBox1->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Only the user's choice fills the page; the program's selection does not.
    connect(ComboBox1, &QComboBox::activated, this, &TForm1::ComboBox1Change);
    auto* chooserLayout = new QHBoxLayout(chooser);
    chooserLayout->setContentsMargins(Scaled(*this, 40), Scaled(*this, 14), Scaled(*this, 40), Scaled(*this, 14));
    chooserLayout->addWidget(NewLabel(chooser, "Label9", Text(kSelectNetwork), Bold | Blue));
    chooserLayout->addSpacing(Scaled(*this, 24));
    chooserLayout->addWidget(ComboBox1);
    chooserLayout->addStretch();

    auto* layout = new QGridLayout(page);
    layout->setContentsMargins(Scaled(*this, 16), Scaled(*this, 16), Scaled(*this, 16), Scaled(*this, 16));
    layout->setHorizontalSpacing(Scaled(*this, 31));
    layout->setVerticalSpacing(Scaled(*this, 15));
    layout->addWidget(stocks, 0, 0, 2, 1, Qt::AlignTop);
    layout->addWidget(balance, 0, 1, Qt::AlignTop | Qt::AlignLeft);
    layout->addWidget(factories, 1, 1, Qt::AlignTop | Qt::AlignLeft);
    layout->addWidget(chooser, 2, 0, 1, 2);
    layout->setRowStretch(3, 1);
    layout->setColumnStretch(2, 1);
    return page;
}

// A window can be shown more than once, for example after being hidden. The shown_ flag lets
// FormShow run the first time only, so the settings are not read again and the print menu is not
// switched off after a load.
void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!shown_) {
        shown_ = true;
        FormShow();
    }
}

// Creates settings_, which the other methods test before use, then reads the file and passes the
// results to the Configure dialog and the recent-file items. The order matters: both take their
// values from what ReadSettings has found.
void TForm1::FormShow() {
    CenterForm(*this);
    Printreport1->menuAction()->setEnabled(false);
    // An empty startupDir means the current directory. It is taken once, as a full path, so a
    // later change of the current directory moves neither the settings file nor the folder where
    // the Open dialog starts.
    startupDir_ = FileNameBytes(services_.startupDir.isEmpty() ? QDir::currentPath() : services_.startupDir);
    settings_.emplace(startupDir_, services_.settingsWrite);
    DialogMessages messages(*this);
    settings_->ReadSettings(messages);
    if (ConfigureForm != nullptr) ConfigureForm->SetTenPerTurn(settings_->TenPerTurn());
    UpdateRecentItems();
}

// Before FormShow there are no settings, and the items keep their design caption. Afterwards the
// text and the enabled state both come from the session, so switches set elsewhere on these items
// are overwritten.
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

// Acts on Memo3 alone. After filling a stale map the Show event still goes on to the base class
// and the editor; only the shortcut claim for the exit key is held back.
bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    // Ctrl+X is File, "&Exit" everywhere, also in the map memo, which would
    // otherwise take it for Cut.
    if (watched == Memo3 && event->type() == QEvent::Show && memo3Stale_) FillMemo3();
    if (watched == Memo3 && event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (QKeySequence(key->keyCombination()) == QKeySequence(Text(kExitShortcut))) {
            // Ignored, the event tells Qt that the editor does not claim the key, so the menu
            // shortcut gets it. Returning true keeps the event from the editor, which would accept
            // it and cut the selected text.
            event->ignore();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::PrepareLoad() {
    // Every load starts from the design pages with their fixed headings.
    pages_ = PreparedPages();
    FillPages();
}

// The pages are reset before the dialog opens, so a cancelled choice leaves them in the design
// state. No loaded report is lost by this, because ShowLoadedPages disables the command after a
// successful load.
void TForm1::Open1Click() {
    PrepareLoad();
    const QString filter = Text(kDataFilesFilter) + QStringLiteral(";;") + Text(kAllFilesFilter);
    const QString chosen =
        services_.dialogs.OpenFileName(this, Text(kOpenDialogCaption), FileNameText(startupDir_), filter);
    if (chosen.isEmpty()) return;
    LoadReportFile(FileNameBytes(chosen));
}

// Takes the name from the session and not from the menu item, whose text has been changed to show
// each "&" literally and would not serve as a file name.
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

// Called by the loader through LoadProgress. BusyPointer undoes only the pointer at the end of the
// load; the two menu switches stay as set here.
void TForm1::FileOpened() {
    Printreport1->menuAction()->setEnabled(true);
    Configuration1->setEnabled(false);
    setCursor(Qt::WaitCursor);
}

// The result is collected in a local and reaches pages_ only after success, so a failed load
// leaves the pages as PrepareLoad made them. Success goes on to ShowLoadedPages; failure ends with
// the error message.
void TForm1::LoadReportFile(const std::string& fileName) {
    LoadProgress progress(*this);
    LoadServices services{progress, services_.memory};
    LoadOptions options;
    // The production rule is copied at the start of the load, and FileOpened then disables
    // Configure, so the rule cannot be changed from the menu for a report already read with it.
    options.AirFactoryProduction = settings_ ? settings_->AirFactoryProduction() : 0;
    std::optional<Pages> loaded;
    QString failure;
    {
        // The inner block ends before the failure message and before the pages are shown, so the
        // normal pointer is back by then.
        BusyPointer busy(*this);
        try {
            loaded = zm::LoadReportFile(fileName, options, services);
        } catch (const std::exception& e) {
            // LoadError carries the exact message; anything else the system's.
            failure = QString::fromUtf8(e.what());
        }
        // Runs after success and after a caught exception alike, since a load that throws may not
        // have reported the end of its progress.
        Form2->CloseProgress();
    }
    if (!loaded) {
        services_.dialogs.Error(this, failure);
        return;
    }
    ShowLoadedPages(std::move(*loaded));
}

// Assigns into the existing pages_ member, so the grid models and their views stay valid and need
// only a refresh. The notebook is filled while still hidden, then takes the place of the title
// label.
void TForm1::ShowLoadedPages(Pages loaded) {
    pages_ = std::move(loaded);
    // The first page first, so that the map is built only once it is shown.
    TabbedNotebook1->setCurrentIndex(0);
    // The map page is not visible at this point, so FillPages only marks the map as stale; the
    // memo's first Show event builds it.
    FillPages();
    Label21->hide();
    TabbedNotebook1->show();
    // With the two recent items disabled below, no command for opening a report is left in the
    // menu after a successful load.
    Open1->setEnabled(false);
    if (settings_) {
        DialogMessages messages(*this);
        settings_->UpdateRecentFiles(pages_.ReportFileName, messages);
    }
    UpdateRecentItems();
    // Must follow UpdateRecentItems, which sets the enabled state from the settings and would
    // switch the items on again.
    exfile1->setEnabled(false);
    exfile2->setEnabled(false);
}

// Each model is refreshed before its view is fitted, so that the fit works with the new contents.
void TForm1::RefreshGrids() {
    for (auto& [view, model] : grids_) {
        model->Refresh();
        FitGrid(*view);
    }
}

// Brings every widget in line with pages_. The labels are looked up by object name and used
// without a test, so each name in the list must belong to a label that a Build method has created.
void TForm1::FillPages() {
    RefreshGrids();
    const struct {
        const char* name;
        const std::string& text;
    } labels[] = {{"Label22", pages_.Label22}, {"Label8", pages_.Label8},   {"Label10", pages_.Label10},
                  {"Label14", pages_.Label14}, {"Label15", pages_.Label15}, {"Label16", pages_.Label16},
                  {"Label18", pages_.Label18}, {"Label19", pages_.Label19}};
    for (const auto& label : labels) {
        findChild<QLabel*>(QString::fromLatin1(label.name))->setText(DisplayText(label.text));
    }
    // A visible memo is filled at once. A hidden one keeps the mark, and eventFilter fills it when
    // it is shown, which spares the work for a map nobody looks at.
    memo3Stale_ = true;
    if (Memo3->isVisible()) {
        FillMemo3();
    } else if (!Memo3->document()->isEmpty()) {
        Memo3->clear(); // no earlier report's map in the meantime
    }
    // The names go in by the order of pages_.ComboBox1. ShowNetwork uses the position in the box
    // as an index into pages_.Networks, so the two lists must run in the same order.
    ComboBox1->clear();
    QStringList names;
    names.reserve(static_cast<qsizetype>(pages_.ComboBox1.size()));
    for (const std::string& name : pages_.ComboBox1) names << DisplayText(name);
    ComboBox1->addItems(names);
    ComboBox1->setCurrentIndex(pages_.ComboBox1Index);
    setWindowTitle(DisplayText(pages_.Caption));
}

void TForm1::ComboBox1Change() { ShowNetwork(ComboBox1->currentIndex()); }

// Serves both the user's choice in the box and the printing, which gets it as showNetwork. An
// index outside the list changes nothing.
void TForm1::ShowNetwork(int index) {
    // By position: two networks of the same name are both reachable.
    if (index < 0 || index >= static_cast<int>(pages_.Networks.size())) return;
    pages_.ComboBox1Index = index;
    zm::ComboBox1Change(pages_);
    // After the user's choice the box already stands at the index; a call from printing has to
    // move it. Setting the index from code does not emit activated, so this does not come back
    // here.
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
    // QPlainTextEdit accepts only a document with this kind of layout, so it must be in place
    // before setDocument.
    document->setDocumentLayout(new QPlainTextDocumentLayout(document));
    document->setDefaultFont(Memo3->document()->defaultFont());
    document->setPlainText(lines.join(QLatin1Char('\n')));
    // ShownPages takes the modified flag as the sign of the user's edits, so it must be clear once
    // the program's own text is in.
    document->setModified(false);
    // The editor's own first document goes with the change; one of these is ours.
    QTextDocument* previous = Memo3->document();
    // Asked before setDocument, because that call deletes the editor's own first document and the
    // pointer may not be used afterwards. A document made by an earlier call here has Memo3 as its
    // parent; the editor does not delete it, so without the deleteLater below old maps would pile
    // up until the memo goes.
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
        // Splitting an empty text would give one empty line; the test leaves the list with no
        // lines. Otherwise blank lines are kept: "A", a blank line and "B" come back as three
        // entries.
        if (!text.isEmpty()) {
            for (const QString& line : text.split(QLatin1Char('\n'))) pages_.Memo3.push_back(Cp1252Bytes(line));
        }
        // The edits are now in pages_, so the next call copies nothing until the user types again.
        Memo3->document()->setModified(false);
    }
    return pages_;
}

void TForm1::PrintReportClick(ReportKind kind, QAction* item) {
    // The toolkit toggled the mark on the click; only a report that begins sets it.
    item->setChecked(!item->isChecked());
    // Without a printing service the click does nothing, and the mark is already back where it
    // was.
    if (services_.printing == nullptr) return;
    // Called for its effect: it brings the user's edits of the map into pages_ before the request
    // below points to it.
    ShownPages();
    PrintRequest request;
    request.parent = this;
    request.dialogs = &services_.dialogs;
    request.pages = &pages_;
    request.menuItem = item;
    request.selectedNetwork = ComboBox1->currentIndex();
    // Switching the network changes the same pages_ that request.pages points to, so the printing
    // sees that network's figures after the call, and the window shows them too.
    request.showNetwork = [this](int index) { ShowNetwork(index); };
    services_.printing->PrintReport(kind, request);
}

void TForm1::Printersetup1Click() {
    if (services_.printing != nullptr) services_.printing->PrinterSetup(this, services_.dialogs);
}

void TForm1::Configuration1Click() { ConfigureForm->exec(); }

// With no settings yet there is nothing to write, and the answer is true. Otherwise it is false
// when the file could not be written; the error has then been shown and the old production rule
// still holds.
bool TForm1::ConfigureOk(bool tenPerTurn) {
    if (!settings_) return true;
    DialogMessages messages(*this);
    return settings_->Configure(tenPerTurn, messages);
}

// Takes the same way as the close button in the title bar, with a close event.
void TForm1::Exit1Click() { close(); }

// Like the About and Configure commands, this runs the dialog modally and returns only when it is
// closed.
void TForm1::ViewREADMEZOL1Click() { Form3->exec(); }

void TForm1::About1Click() { AboutBox->exec(); }

} // namespace zm::shell
